// Reading effect files: a strict reader, so that a typing slip in an effect
// shows as a refused file rather than as a silently different effect.
#include "engine/particles/MagicEffectFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

namespace {

// Reads the floats of a text separated by spaces; false when a piece is no
// number or the count differs.
bool ReadEffectFloats(const char* text, float* out, int count)
{
    const char* p = text;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        errno = 0;
        const float v = std::strtof(p, &end);
        if (end == p || errno == ERANGE || !std::isfinite(v))
            return false;
        out[i] = v;
        p = end;
    }
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    return *p == '\0';
}

// Splits a curve text into its "t:v" pieces (or one bare value).
std::vector<std::string> SplitEffectWords(const char* text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char* p = text;; ++p) {
        if (*p == '\0' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
            if (*p == '\0')
                break;
        } else {
            word += *p;
        }
    }
    return words;
}

// Splits "t:value" into t and the value's text; a bare value has t 0.
bool SplitCurvePoint(const std::string& word, bool single, float* t, std::string* value)
{
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        if (!single)
            return false;
        *t = 0.0f;
        *value = word;
        return true;
    }
    const std::string time = word.substr(0, colon);
    if (!ReadEffectFloats(time.c_str(), t, 1) || *t < 0.0f || *t > 1.0f)
        return false;
    *value = word.substr(colon + 1);
    return true;
}

bool ReadColorWord(const std::string& text, uint32_t* out)
{
    if (text.size() != 8)
        return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0')
        return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

uint8_t LerpEffectChannel(uint32_t a, uint32_t b, int shift, float f)
{
    // Runs four times for every particle drawn: rounding by adding a half,
    // not by a library call (the values are never negative).
    const float ca = static_cast<float>((a >> shift) & 0xFF);
    const float cb = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<uint8_t>(ca + (cb - ca) * f + 0.5f);
}

// Reads the attributes of one element into their fields; the first fault
// is kept in *error.
class EffectAttributeReader {
public:
    EffectAttributeReader(const pugi::xml_node& node, std::string* error) : m_node(node), m_error(error) {}

    void Floats(const char* name, float* out, int count)
    {
        const pugi::xml_attribute a = m_node.attribute(name);
        if (a && !ReadEffectFloats(a.value(), out, count))
            Fail(name);
    }
    void Int(const char* name, int* out)
    {
        const pugi::xml_attribute a = m_node.attribute(name);
        if (!a)
            return;
        char* end = nullptr;
        const long v = std::strtol(a.value(), &end, 10);
        if (end == a.value() || *end != '\0')
            Fail(name);
        else
            *out = static_cast<int>(v);
    }
    bool Curve(const char* name, MagicCurve* out)
    {
        const pugi::xml_attribute a = m_node.attribute(name);
        if (!a)
            return false;
        if (!out->Parse(a.value()))
            Fail(name);
        return true;
    }
    void Fail(const char* what)
    {
        if (m_error->empty())
            *m_error = std::string("<") + m_node.name() + " name=\"" + m_node.attribute("name").value() +
                       "\">: bad " + what;
    }

private:
    pugi::xml_node m_node;
    std::string* m_error;
};

bool ReadEffectParticleType(const pugi::xml_node& node, const MagicEffectFile& file, MagicTypeDef* type,
                      std::string* error)
{
    EffectAttributeReader r(node, error);
    type->name = node.attribute("name").value();
    float rect[4] = {0, 0, 8, 8};
    r.Floats("rect", rect, 4);
    for (float& v : rect)
        if (v < -65536.0f || v > 65536.0f) {
            r.Fail("rect");
            v = 0.0f;
        }
    type->rectX = static_cast<int>(rect[0]);
    type->rectY = static_cast<int>(rect[1]);
    type->rectW = static_cast<int>(rect[2]);
    type->rectH = static_cast<int>(rect[3]);
    if (type->rectW <= 0 || type->rectH <= 0)
        r.Fail("rect");
    if (!file.atlas.empty()) {
        if (type->rectX < 0 || type->rectY < 0 || type->rectX + type->rectW > file.atlasWidth ||
            type->rectY + type->rectH > file.atlasHeight)
            r.Fail("rect (outside the atlas)");
        type->u0 = static_cast<float>(type->rectX) / static_cast<float>(file.atlasWidth);
        type->v0 = static_cast<float>(type->rectY) / static_cast<float>(file.atlasHeight);
        type->u1 = static_cast<float>(type->rectX + type->rectW) / static_cast<float>(file.atlasWidth);
        type->v1 = static_cast<float>(type->rectY + type->rectH) / static_cast<float>(file.atlasHeight);
    }
    int intense = 0;
    r.Int("intense", &intense);
    type->intense = intense != 0;
    r.Int("cap", &type->cap);
    if (type->cap < 0)
        r.Fail("cap");
    type->diagram[kMagicDiagramNumber] = r.Curve("rate", &type->rate);
    float pair[2];
    if (node.attribute("life")) {
        pair[0] = pair[1] = 0.0f;
        r.Floats("life", pair, 2);
        type->lifeMin = pair[0];
        type->lifeMax = pair[1];
        type->diagram[kMagicDiagramLife] = true;
        if (pair[0] <= 0.0f || pair[1] < pair[0])
            r.Fail("life");
    }
    r.Floats("angle", &type->angle, 1);
    r.Floats("spread", &type->spread, 1);
    if (node.attribute("speed")) {
        pair[0] = pair[1] = 0.0f;
        r.Floats("speed", pair, 2);
        type->speedMin = pair[0];
        type->speedMax = pair[1];
        type->diagram[kMagicDiagramSpeed] = true;
    }
    pair[0] = type->gravityX;
    pair[1] = type->gravityY;
    r.Floats("gravity", pair, 2);
    type->gravityX = pair[0];
    type->gravityY = pair[1];
    pair[0] = type->spinMin;
    pair[1] = type->spinMax;
    r.Floats("spin", pair, 2);
    type->spinMin = pair[0];
    type->spinMax = pair[1];
    type->diagram[kMagicDiagramSize] = r.Curve("size", &type->size);
    if (const pugi::xml_attribute a = node.attribute("colour"); a && !type->color.Parse(a.value()))
        r.Fail("colour");
    return error->empty();
}

bool ReadEffectEmitter(const pugi::xml_node& node, const MagicEffectFile& file, MagicEmitterDef* def,
                 std::string* error)
{
    EffectAttributeReader r(node, error);
    def->name = node.attribute("name").value();
    if (def->name.empty())
        r.Fail("name");
    r.Floats("duration", &def->duration, 1);
    if (def->duration <= 0.0f)
        r.Fail("duration");
    r.Int("loop", &def->loop);
    r.Floats("interval1", &def->interval1, 1);
    if (def->interval1 < 0.0f)
        r.Fail("interval1");
    r.Floats("step", &def->step, 1);
    if (def->step <= 0.0f)
        r.Fail("step");
    int seed = static_cast<int>(def->seed);
    r.Int("seed", &seed);
    def->seed = static_cast<uint32_t>(seed);
    float area[2] = {0.0f, 0.0f};
    r.Floats("area", area, 2);
    def->areaW = area[0];
    def->areaH = area[1];
    r.Floats("direction", &def->direction, 1);
    int mode = 0;
    r.Int("position_mode", &mode);
    def->positionMode = mode != 0;
    mode = 0;
    r.Int("direction_mode", &mode);
    def->directionMode = mode != 0;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "particle") != 0) {
            EffectAttributeReader(child, error).Fail("element");
            return false;
        }
        def->types.emplace_back();
        if (!ReadEffectParticleType(child, file, &def->types.back(), error))
            return false;
    }
    if (def->types.empty())
        r.Fail("emitter (no particle type)");
    return error->empty();
}

bool ReadEffectFolder(const pugi::xml_node& node, const MagicEffectFile& file, MagicFolder* folder,
                std::string* error)
{
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "folder") == 0) {
            auto sub = std::make_unique<MagicFolder>();
            sub->name = child.attribute("name").value();
            sub->parent = folder;
            if (sub->name.empty() || sub->name.find('/') != std::string::npos || sub->name == "..") {
                EffectAttributeReader(child, error).Fail("name");
                return false;
            }
            if (!ReadEffectFolder(child, file, sub.get(), error))
                return false;
            folder->entries.push_back({kMagicEntryFolder, static_cast<int>(folder->folders.size())});
            folder->folders.push_back(std::move(sub));
        } else if (std::strcmp(child.name(), "emitter") == 0) {
            auto def = std::make_shared<MagicEmitterDef>();
            if (!ReadEffectEmitter(child, file, def.get(), error))
                return false;
            folder->entries.push_back({kMagicEntryEmitter, static_cast<int>(folder->emitters.size())});
            folder->emitters.push_back(std::move(def));
        } else {
            EffectAttributeReader(child, error).Fail("element");
            return false;
        }
    }
    return true;
}

}  // namespace

bool MagicCurve::Parse(const char* text)
{
    m_points.clear();
    const std::vector<std::string> words = SplitEffectWords(text);
    for (const std::string& word : words) {
        Point p;
        std::string value;
        if (!SplitCurvePoint(word, words.size() == 1, &p.t, &value) || !ReadEffectFloats(value.c_str(), &p.v, 1))
            return false;
        if (!m_points.empty() && p.t < m_points.back().t)
            return false;
        m_points.push_back(p);
    }
    return !m_points.empty();
}

float MagicCurve::At(float t) const
{
    if (m_points.empty())
        return 0.0f;
    if (t <= m_points.front().t)
        return m_points.front().v;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Point& b = m_points[i];
        if (t <= b.t) {
            const Point& a = m_points[i - 1];
            const float span = b.t - a.t;
            return span > 0.0f ? a.v + (b.v - a.v) * (t - a.t) / span : b.v;
        }
    }
    return m_points.back().v;
}

bool MagicColorCurve::Parse(const char* text)
{
    m_points.clear();
    const std::vector<std::string> words = SplitEffectWords(text);
    for (const std::string& word : words) {
        Point p;
        std::string value;
        if (!SplitCurvePoint(word, words.size() == 1, &p.t, &value) || !ReadColorWord(value, &p.color))
            return false;
        if (!m_points.empty() && p.t < m_points.back().t)
            return false;
        m_points.push_back(p);
    }
    return !m_points.empty();
}

uint32_t MagicColorCurve::At(float t) const
{
    if (m_points.empty())
        return 0;
    if (t <= m_points.front().t)
        return m_points.front().color;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Point& b = m_points[i];
        if (t <= b.t) {
            const Point& a = m_points[i - 1];
            const float span = b.t - a.t;
            const float f = span > 0.0f ? (t - a.t) / span : 1.0f;
            return static_cast<uint32_t>(LerpEffectChannel(a.color, b.color, 24, f)) << 24 |
                   static_cast<uint32_t>(LerpEffectChannel(a.color, b.color, 16, f)) << 16 |
                   static_cast<uint32_t>(LerpEffectChannel(a.color, b.color, 8, f)) << 8 |
                   LerpEffectChannel(a.color, b.color, 0, f);
        }
    }
    return m_points.back().color;
}

bool ParseMagicEffectFile(const char* data, size_t size, MagicEffectFile* out, std::string* error)
{
    error->clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    if (!parsed) {
        *error = std::string("not XML: ") + parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "particle_effects") != 0) {
        *error = std::string("document element <") + root.name() + "> is not <particle_effects>";
        return false;
    }
    EffectAttributeReader r(root, error);
    out->atlas = root.attribute("atlas").value();
    if (!out->atlas.empty()) {
        r.Int("atlas_width", &out->atlasWidth);
        r.Int("atlas_height", &out->atlasHeight);
        if (out->atlasWidth <= 0 || out->atlasHeight <= 0)
            r.Fail("atlas size");
        if (!error->empty())
            return false;
    }
    return ReadEffectFolder(root, *out, &out->root, error);
}
