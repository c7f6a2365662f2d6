// XML binding speed: a generated scene file of about 5 MB (objects with
// attributes, points, rectangles, nested state records, lists of texts,
// numbers and points, and undeclared names for the stores) is loaded into
// records through the binding layer, and, for comparison, parsed and
// walked node by node with the XML parser alone. Prints both times and
// their ratio; the goal is a binding load at most 2.5 times the plain walk.
// Also times loading the demo's complete game parameters file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "engine/geometry/hgeVector.h"
#include "xml/GameParams.h"
#include "xml/GenericRecords.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"
#include "BestTimeReporter.h"

namespace {

struct BenchState {
    std::string name;
    int mode = 0;
    float delay = 0.0f;
    bool visible = true;
    hgeVector pos;
    std::vector<std::string> actions;
    std::vector<int> frames;
    UnregisteredMembers store;
};

struct BenchObject {
    std::string name;
    std::string type;
    int layer = 0;
    float alpha = 1.0f;
    bool active = false;
    hgeVector pos;
    hgeVector size;
    TRECT area;
    std::vector<BenchState> states;
    std::vector<hgeVector> path;
    UnregisteredMembers store;
};

struct BenchScene {
    std::string name;
    std::vector<BenchObject> objects;
};

void DeclareXml(pugi::XmlDecl<BenchState>& d)
{
    d.Attribute("name", &BenchState::name);
    d.Element("mode", &BenchState::mode);
    d.Element("delay", &BenchState::delay);
    d.Element("visible", &BenchState::visible);
    d.Element("pos", &BenchState::pos);
    d.List("actions", &BenchState::actions, "action");
    d.List("frames", &BenchState::frames, "param");
    d.Store(&BenchState::store);
}

void DeclareXml(pugi::XmlDecl<BenchObject>& d)
{
    d.Attribute("name", &BenchObject::name);
    d.Attribute("type", &BenchObject::type);
    d.Element("layer", &BenchObject::layer);
    d.Element("alpha", &BenchObject::alpha);
    d.Element("active", &BenchObject::active);
    d.Element("pos", &BenchObject::pos);
    d.Element("size", &BenchObject::size);
    d.Element("area", &BenchObject::area);
    d.List("states", &BenchObject::states, "state");
    d.List("path", &BenchObject::path, "hge_vector");
    d.Store(&BenchObject::store);
}

void DeclareXml(pugi::XmlDecl<BenchScene>& d)
{
    d.Element("name", &BenchScene::name);
    d.List("objects", &BenchScene::objects, "object");
}

BenchObject MakeObject(int n)
{
    BenchObject o;
    o.name = "object_" + std::to_string(n);
    o.type = (n % 3) ? "sprite" : "anim";
    o.layer = n % 17;
    o.alpha = 0.25f * static_cast<float>(n % 5);
    o.active = (n % 2) != 0;
    o.pos = hgeVector(static_cast<float>(n % 1024) + 0.5f, static_cast<float>(n % 768));
    o.size = hgeVector(64, 48);
    o.area = TRECT{n % 100, n % 50, n % 100 + 64, n % 50 + 48};
    for (int s = 0; s < 3; ++s) {
        BenchState st;
        st.name = "state" + std::to_string(s);
        st.mode = s;
        st.delay = 125.5f * static_cast<float>(s);
        st.visible = s != 2;
        st.pos = hgeVector(static_cast<float>(s * 10), static_cast<float>(n % 300));
        st.actions = {"play_sound click", "set_state " + std::to_string(s + 1)};
        st.frames = {s, s + 1, s + 2, s + 3};
        st.store.SetElement("sound", ("Data/Sounds/s" + std::to_string(n % 40) + ".ogg").c_str());
        st.store.SetAttribute("hint", std::to_string(n % 9).c_str());
        o.states.push_back(std::move(st));
    }
    o.path = {hgeVector(1, 2), hgeVector(3, 4)};
    o.store.SetElement("particle", "sparkle");
    return o;
}

std::string WriteScene(const BenchScene& scene)
{
    pugi::xml_document doc;
    pugi::toXml(doc, "Scene", scene);
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    doc.save(writer);
    return writer.out;
}

// Written through the binding itself, so the file has exactly the shape of
// a saved scene.
std::string MakeSceneXml(size_t targetBytes)
{
    BenchScene scene;
    scene.name = "bench_scene";
    const int sample = 100;
    for (int n = 0; n < sample; ++n)
        scene.objects.push_back(MakeObject(n));
    const size_t perObject = WriteScene(scene).size() / sample;
    const int total = static_cast<int>(targetBytes / perObject) + 1;
    for (int n = sample; n < total; ++n)
        scene.objects.push_back(MakeObject(n));
    return WriteScene(scene);
}

const std::string& SceneXml()
{
    static const std::string xml = MakeSceneXml(5u << 20);
    return xml;
}

// Parses the text and binds its root element into a fresh record of type
// Root (anything with an `objects` list) on every iteration.
template <class Root>
void RunBindingLoad(benchmark::State& state, const std::string& xml, const char* rootName)
{
    size_t objects = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(xml.data(), xml.size());
        Root root;
        pugi::fromXml(doc.child(rootName), root);
        objects = root.objects.size();
        benchmark::DoNotOptimize(root.objects.data());
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
    state.counters["objects"] = static_cast<double>(objects);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

void BM_BindingLoad(benchmark::State& state)
{
    RunBindingLoad<BenchScene>(state, SceneXml(), "Scene");
}
BENCHMARK(BM_BindingLoad)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Touches every node, attribute name and value, as a hand-written reader
// would at the least.
size_t Walk(pugi::xml_node node)
{
    size_t sum = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        sum += static_cast<unsigned char>(a.name()[0]) + static_cast<unsigned char>(a.value()[0]);
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        sum += static_cast<unsigned char>(c.name()[0]) + static_cast<unsigned char>(c.value()[0]) + Walk(c);
    return sum;
}

// The floor the binding is measured against: parsing the same text and
// touching every node, with nothing bound.
void ParseAndWalk(benchmark::State& state, const std::string& xml)
{
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(xml.data(), xml.size());
        benchmark::DoNotOptimize(Walk(doc));
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

void BM_PugiParseWalk(benchmark::State& state)
{
    ParseAndWalk(state, SceneXml());
}
BENCHMARK(BM_PugiParseWalk)->Repetitions(5)->Unit(benchmark::kMillisecond);

// ---- Hidden-object descriptions: 500 objects, each with its states, its
// nested particle records, lists and undeclared settings, loaded through
// the binding as the scene object registry loads them, against parsing
// and walking the same text.

struct BenchObjectDescs {
    std::vector<THidingObjectDesc> objects;
};

void DeclareXml(pugi::XmlDecl<BenchObjectDescs>& d)
{
    d.List("objects", &BenchObjectDescs::objects, "object");
}

THidingObjectDesc MakeObjectDesc(int n)
{
    THidingObjectDesc o;
    const std::string id = std::to_string(n);
    o.name = "obj_" + id;
    o.name_desc = "TXT_OBJ_" + id;
    o.type = (n % 4) ? "hidden" : "inventory";
    o.sprite = "spr_obj_" + id;
    o.mask_sprite = "mask_obj_" + id;
    o.sprite_icon = "icon_obj_" + id;
    o.inventory_slot = n % 12;
    o.layer = n % 20;
    o.decor = (n % 3) == 0;
    o.start_fly_pos = hgeVector(static_cast<float>(n % 1024), static_cast<float>(n % 768));
    o.particle_inventory_add.name = "sparkle";
    o.particle_inventory_add.sound.m_srSoundName = "add_item";
    o.inventory_need_objects = {"key_" + id, "rope"};
    o.animation_descs = {TWorldAnimBind{"wave_" + id, {"1", "2"}, {}}};
    o.special_hint = {SpecHintObj{"hint_" + id, hgeVector(3, 4)}};
    for (int s = 0; s < 3; ++s) {
        TStateHidingObjDesc st;
        st.jump_to_state = (s + 1) % 3;
        st.m_unregisteredStateParams.SetElement("sprite", ("state_" + id + "_" + std::to_string(s)).c_str());
        st.m_unregisteredStateParams.SetElement("cursor", "hand");
        o.states.push_back(std::move(st));
    }
    o.m_unregisteredObjectDescParams.SetElement("speed", std::to_string(n % 7).c_str());
    return o;
}

const std::string& ObjectDescsXml()
{
    static const std::string xml = [] {
        BenchObjectDescs all;
        for (int n = 0; n < 500; ++n)
            all.objects.push_back(MakeObjectDesc(n));
        pugi::xml_document doc;
        pugi::toXml(doc, "Objects", all);
        struct Writer : pugi::xml_writer {
            std::string out;
            void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
        } writer;
        doc.save(writer);
        return writer.out;
    }();
    return xml;
}

void BM_ObjectDescBindingLoad(benchmark::State& state)
{
    RunBindingLoad<BenchObjectDescs>(state, ObjectDescsXml(), "Objects");
}
BENCHMARK(BM_ObjectDescBindingLoad)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_ObjectDescPugiParseWalk(benchmark::State& state)
{
    ParseAndWalk(state, ObjectDescsXml());
}
BENCHMARK(BM_ObjectDescPugiParseWalk)->Repetitions(5)->Unit(benchmark::kMillisecond);

// ---- The demo's complete game parameters file: every key of the record,
// nested settings and edge mask, lists; parsed and bound as start-up does.

std::string ReadDemoGameParams()
{
    // The demo lives beside this source folder.
    std::string path = __FILE__;
    path = path.substr(0, path.find_last_of('/') + 1) + "../demo/Data/game_param.xml";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_GameParamsLoad(benchmark::State& state)
{
    static const std::string xml = ReadDemoGameParams();
    if (xml.empty()) {
        state.SkipWithError("demo/Data/game_param.xml not found");
        return;
    }
    for (auto _ : state) {
        TGameParams params;
        if (!LoadBoundString(params, xml.c_str(), "Game_Params")) {
            state.SkipWithError("the demo's game parameters did not load");
            break;
        }
        benchmark::DoNotOptimize(&params);
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_GameParamsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);

    const auto bound = reporter.seconds.find("BM_BindingLoad/repeats:5");
    const auto plain = reporter.seconds.find("BM_PugiParseWalk/repeats:5");
    if (bound != reporter.seconds.end() && plain != reporter.seconds.end() && plain->second > 0) {
        std::printf("file %.2f MB: binding load %.1f ms, parse + walk %.1f ms, ratio %.2f (goal <= 2.5)\n",
                    static_cast<double>(SceneXml().size()) / (1024.0 * 1024.0), bound->second * 1000.0,
                    plain->second * 1000.0, bound->second / plain->second);
    }
    const auto descBound = reporter.seconds.find("BM_ObjectDescBindingLoad/repeats:5");
    const auto descPlain = reporter.seconds.find("BM_ObjectDescPugiParseWalk/repeats:5");
    if (descBound != reporter.seconds.end() && descPlain != reporter.seconds.end() && descPlain->second > 0) {
        std::printf("object descriptions (500, %.2f MB): binding load %.2f ms, parse + walk %.2f ms, ratio %.2f\n",
                    static_cast<double>(ObjectDescsXml().size()) / (1024.0 * 1024.0), descBound->second * 1000.0,
                    descPlain->second * 1000.0, descBound->second / descPlain->second);
    }
    return 0;
}
