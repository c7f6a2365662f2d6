#include "gui/core/GuiCommonParams.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "xml/PuXmlBinding.h"
#include "xml/TActionXml.h"
#include "xml/TSoundDesc.h"

namespace {

constexpr float kCpmPi = 3.1415927f;

// The common parameters, grouped by the step that reads them.
enum class CpmParam {
    // identity
    Name,
    Id,
    Type,
    UniqueName,
    TutorialIgnore,
    TimerUpdateId,
    GameType,
    // placement
    Pos,
    Size,
    Width,
    Height,
    DeltaSecond,
    Anchor,
    AnchorCoef,
    RenderClipPos,
    RenderClipSize,
    ParallaxFactor,
    Rotation,
    Angle,
    Layer,
    TextareaRect,
    // glide
    CoeffIntSecond,
    CoeffIntSecondIn,
    CoeffIntSecondOut,
    // availability
    Enable,
    ResEnable,
    ResVisible,
    Visible,
    // look
    Font,
    Style,
    Text,
    Sprites,
    SpriteMaska,
    MaskSprite,
    Tooltip,
    TooltipPosition,
    Cursor,
    CursorAngle,
    // media
    Sounds,
    Particles,
    ParticlesUnder,
    Movies,
    // behaviour
    Actions,
    Messages,
    AdditionalParams,
};

enum class CpmStep { Identity, Placement, Glide, Availability, Look, Media, Behaviour };

CpmStep CpmStepOf(CpmParam param)
{
    if (param <= CpmParam::GameType)
        return CpmStep::Identity;
    if (param <= CpmParam::TextareaRect)
        return CpmStep::Placement;
    if (param <= CpmParam::CoeffIntSecondOut)
        return CpmStep::Glide;
    if (param <= CpmParam::Visible)
        return CpmStep::Availability;
    if (param <= CpmParam::CursorAngle)
        return CpmStep::Look;
    if (param <= CpmParam::Movies)
        return CpmStep::Media;
    return CpmStep::Behaviour;
}

const std::unordered_map<std::string_view, CpmParam>& CpmTable()
{
    static const std::unordered_map<std::string_view, CpmParam> table = {
        {"name", CpmParam::Name},
        {"id", CpmParam::Id},
        {"type", CpmParam::Type},
        {"unique_name", CpmParam::UniqueName},
        {"tutorial_ignore", CpmParam::TutorialIgnore},
        {"timer_update_id", CpmParam::TimerUpdateId},
        {"game_type", CpmParam::GameType},
        {"pos", CpmParam::Pos},
        {"size", CpmParam::Size},
        {"width", CpmParam::Width},
        {"height", CpmParam::Height},
        {"delta_second", CpmParam::DeltaSecond},
        {"anchor", CpmParam::Anchor},
        {"anchor_coef", CpmParam::AnchorCoef},
        {"render_clip_pos", CpmParam::RenderClipPos},
        {"render_clip_size", CpmParam::RenderClipSize},
        {"mouse_move_parallax_factor", CpmParam::ParallaxFactor},
        {"rotation", CpmParam::Rotation},
        {"angle", CpmParam::Angle},
        {"layer", CpmParam::Layer},
        {"textarea_rect", CpmParam::TextareaRect},
        {"coeff_int_second", CpmParam::CoeffIntSecond},
        {"coeff_int_second_in", CpmParam::CoeffIntSecondIn},
        {"coeff_int_second_out", CpmParam::CoeffIntSecondOut},
        {"enable", CpmParam::Enable},
        {"res_enable", CpmParam::ResEnable},
        {"res_visible", CpmParam::ResVisible},
        {"visible", CpmParam::Visible},
        {"font", CpmParam::Font},
        {"style", CpmParam::Style},
        {"text", CpmParam::Text},
        {"sprites", CpmParam::Sprites},
        {"sprite_maska", CpmParam::SpriteMaska},
        {"mask_sprite", CpmParam::MaskSprite},
        {"tooltip", CpmParam::Tooltip},
        {"tooltip_position", CpmParam::TooltipPosition},
        {"cursor", CpmParam::Cursor},
        {"cursor_angle", CpmParam::CursorAngle},
        {"sounds", CpmParam::Sounds},
        {"particles", CpmParam::Particles},
        {"particles_under", CpmParam::ParticlesUnder},
        {"movies", CpmParam::Movies},
        {"actions", CpmParam::Actions},
        {"messages", CpmParam::Messages},
        {"additional_params", CpmParam::AdditionalParams},
    };
    return table;
}

// A node as a step reads it: which parameter it is, and its value (its
// text, null when empty).
struct CpmNode {
    const pugi::xml_node& node;
    CpmParam param;
    const char* value;
};

// The node's parameter, when it is a common one.
bool CpmFind(const pugi::xml_node& node, CpmParam* param)
{
    if (!node || !*node.name())
        return false;
    const auto& table = CpmTable();
    const auto found = table.find(node.name());
    if (found == table.end())
        return false;
    *param = found->second;
    return true;
}

// Numbers of parameter texts: the leading decimal number, 0 without one.
int CpmInt(const char* text)
{
    return text ? std::atoi(text) : 0;
}

float CpmFloat(const char* text)
{
    return text ? std::strtof(text, nullptr) : 0.0f;
}

hgeVector CpmVector(const pugi::xml_node& node)
{
    return hgeVector(node.attribute("x").as_float(), node.attribute("y").as_float());
}

// Stops a particle list and lets its systems go before it is refilled.
void CpmDropParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& particle : list) {
        particle.Stop();
        particle.Release();
    }
    list.clear();
}

void CpmReadParticles(const pugi::xml_node& node, const char* itemName, std::vector<TMagicParticleDescStruct>& list)
{
    for (pugi::xml_node item = node.child(itemName); item; item = item.next_sibling(itemName)) {
        TMagicParticleDescStruct particle;
        particle.ReadFromXml(item);
        list.push_back(std::move(particle));
    }
}

void CpmStartParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& particle : list)
        particle.Start();
}

void CpmReadSounds(const pugi::xml_node& node, CBaseGui& element)
{
    std::vector<TSoundDesc>& entries = element.GetSoundEntries().entries;
    for (TSoundDesc& sound : entries)
        sound.Stop(0);
    entries.clear();
    for (pugi::xml_node item = node.child("sound"); item; item = item.next_sibling("sound")) {
        TSoundDesc sound;
        if (const char* text = item.child("name").child_value(); *text)
            sound.m_srSoundName = text;
        if (const char* text = item.child("loop").child_value(); *text)
            sound.loop = CpmInt(text) != 0;
        if (const char* text = item.child("period_min").child_value(); *text)
            sound.period_min = CpmFloat(text);
        if (const char* text = item.child("period_max").child_value(); *text)
            sound.period_max = CpmFloat(text);
        if (const char* text = item.child("catch_sound").child_value(); *text)
            sound.catch_sound = CpmInt(text) != 0;
        entries.push_back(std::move(sound));
    }
}

void CpmReadMovies(const pugi::xml_node& node, CBaseGui& element)
{
    element.ReleaseMovies();
    for (pugi::xml_node item = node.child("instance"); item; item = item.next_sibling("instance")) {
        const char* name = item.child("movie").child_value();
        CMovieImpl* movie = CMovieManager::Instance().CreateMovie(name);
        if (!movie) {
            if (g_pHGE)
                g_pHGE->System_Log("Can't load movie: %s", name);
            continue;
        }
        if (const char* text = item.child("enabled").child_value(); *text)
            movie->SetEnabled(text[0] != '0');
        const pugi::xml_node before = item.child("before_draw");
        const bool drawBefore = before && StringToBool(before.child_value());
        int playState = 0;
        if (const char* text = item.child("type_play").child_value(); *text)
            playState = CpmInt(text);
        element.AddMovie(movie, drawBefore, playState);
    }
}

// Lists read through the binding layer replace the member only when every
// item reads.
void CpmReadMessages(const pugi::xml_node& node, CBaseGui& element)
{
    std::vector<GuiMessage> messages;
    if (pugi::GetPuXmlBinding<std::vector<GuiMessage>>()->fromXml(node, &messages, pugi::XmlParams{}))
        element.GetMessages() = std::move(messages);
}

void CpmReadAdditionalParams(const pugi::xml_node& node, CBaseGui& element)
{
    std::vector<CParams> pairs;
    if (!pugi::GetPuXmlBinding<std::vector<CParams>>()->fromXml(node, &pairs, pugi::XmlParams{}))
        return;
    auto& out = element.GetAdditionalPairs();
    out.clear();
    out.reserve(pairs.size());
    for (CParams& pair : pairs)
        out.emplace_back(std::move(pair.parameter), std::move(pair.value));
}

// The current profile holds the resource; an empty name counts as no
// parameter at all.
bool CpmHasResource(const char* name)
{
    if (!name)
        return false;
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile && profile->GetProgress().GetResourceCount(name, true) != 0;
}

void CpmIdentity(const CpmNode& in, CBaseGui& element)
{
    const char* value = in.value;
    switch (in.param) {
    case CpmParam::Name:
        element.SetName(value ? value : "");
        break;
    case CpmParam::Id:
        element.SetControlId(CpmInt(value));
        break;
    case CpmParam::Type:
        element.SetKind(value ? CGuiManager::GetTypeIndex(value) : -1);
        break;
    case CpmParam::UniqueName:
        element.SetUniqueName(value ? value : "");
        break;
    case CpmParam::TutorialIgnore:
        element.SetTutorialIgnore(CpmInt(value) != 0);
        break;
    case CpmParam::TimerUpdateId:
        element.SetTimerUpdateId(CpmInt(value));
        break;
    case CpmParam::GameType:
        element.SetGameType(CpmInt(value));
        break;
    default:
        break;
    }
}

// The anchor moves the element (and its child interface) by a point of its
// own: "anchor" in pixels, "anchor_coef" in parts of its hit rectangle. An
// element with a child interface and a coefficient anchor moves only its
// children.
void CpmAnchor(const CpmNode& in, CBaseGui& element)
{
    hgeVector anchor = CpmVector(in.node);
    const bool coef = in.param == CpmParam::AnchorCoef;
    if (coef) {
        const ObjectRect& rect = element.GetHitRect();
        anchor = hgeVector(static_cast<float>(rect.width) * anchor.x, static_cast<float>(rect.height) * anchor.y);
    }
    element.SetAnchorXY(anchor.x, anchor.y);
    CInterface* child = element.GetChildInterface();
    if (child)
        child->m_vOffset = child->m_vOffset + anchor;
    if (!coef || !child)
        element.SetPos(element.GetPosition() + anchor);
}

void CpmPlacement(const CpmNode& in, CBaseGui& element)
{
    const char* value = in.value;
    switch (in.param) {
    case CpmParam::Pos: {
        const hgeVector pos = CpmVector(in.node);
        element.SetPos(pos.x, pos.y);
        element.SetOriginPosition(pos);
        break;
    }
    case CpmParam::Size:
        element.SetIntegerSize(in.node.attribute("x").as_int(), in.node.attribute("y").as_int());
        break;
    case CpmParam::Width: {
        const int width = CpmInt(value);
        element.SetIntegerSize(width, -1);
        element.SetWidth(static_cast<float>(width));
        break;
    }
    case CpmParam::Height: {
        const int height = CpmInt(value);
        element.SetIntegerSize(-1, height);
        element.SetHeight(static_cast<float>(height));
        break;
    }
    case CpmParam::DeltaSecond:
        element.SetSecondDelta(CpmVector(in.node));
        break;
    case CpmParam::Anchor:
    case CpmParam::AnchorCoef:
        CpmAnchor(in, element);
        break;
    case CpmParam::RenderClipPos:
        element.SetRenderClipPos(CpmVector(in.node));
        break;
    case CpmParam::RenderClipSize:
        element.SetRenderClipSize(CpmVector(in.node));
        break;
    case CpmParam::ParallaxFactor:
        element.SetParallaxFactor(CpmFloat(value));
        break;
    case CpmParam::Rotation:
        element.SetRotation(WrapAngle(CpmFloat(value)));
        break;
    case CpmParam::Angle:
        if (value)
            element.SetRotation(WrapAngle(CpmFloat(value) * kCpmPi / 180.0f));
        break;
    case CpmParam::Layer:
        // An empty layer is no layer: the element keeps the one it has.
        if (value) {
            const int layer = CpmInt(value);
            element.SetLayerOffset(layer);
            element.SetLayer(layer);
        }
        break;
    case CpmParam::TextareaRect:
        GuiCommonParams::ReadContentArea(in.node, element);
        break;
    default:
        break;
    }
}

void CpmGlide(const CpmNode& in, CBaseGui& element)
{
    const float speed = CpmFloat(in.value);
    if (in.param != CpmParam::CoeffIntSecondOut)
        element.SetSpeedToSecond(speed);
    if (in.param != CpmParam::CoeffIntSecondIn)
        element.SetSpeedBack(speed);
}

void CpmAvailability(const CpmNode& in, CBaseGui& element)
{
    const char* value = in.value;
    switch (in.param) {
    case CpmParam::Enable:
        element.SetEnable(CpmInt(value) != 0);
        break;
    case CpmParam::ResEnable:
        if (CpmHasResource(value))
            element.SetEnable(true);
        break;
    case CpmParam::ResVisible:
        if (CpmHasResource(value))
            element.SetVisible(true);
        break;
    case CpmParam::Visible:
        // The flag alone: showing attaches, which the loader leaves to Init.
        element.BaseObject::SetVisible(CpmInt(value) != 0);
        break;
    default:
        break;
    }
}

void CpmLook(const CpmNode& in, CBaseGui& element)
{
    const char* value = in.value;
    switch (in.param) {
    case CpmParam::Font:
        if (value) {
            element.SetFontName(value);
            element.SetParamValue("default_font", value);
        }
        break;
    case CpmParam::Style:
        element.SetStyle(value ? value : "");
        break;
    case CpmParam::Text:
        element.SetTextToken(value ? value : "");
        break;
    case CpmParam::Sprites: {
        element.RemoveAllAnimations();
        auto& names = element.SpriteNames();
        names.clear();
        for (pugi::xml_node spt = in.node.child("spt"); spt; spt = spt.next_sibling("spt")) {
            names.emplace_back(spt.child_value());
            element.AddAnimation({names.back()});
            element.SetAnimation(0);
        }
        break;
    }
    case CpmParam::SpriteMaska:
    case CpmParam::MaskSprite:
        if (value) {
            element.SetMaskSpriteName(value);
            element.CAnimObject::SetMaskSprite(value);
        }
        break;
    case CpmParam::Tooltip:
        element.SetTooltip(value ? value : "");
        break;
    case CpmParam::TooltipPosition:
        element.SetTooltipPosition(CpmVector(in.node));
        break;
    case CpmParam::Cursor:
        element.SetCursorName(value ? value : "");
        break;
    case CpmParam::CursorAngle:
        // An empty angle is no angle: the one set before stays.
        if (value)
            element.SetCursorAngle(static_cast<float>(CpmInt(value)) * kCpmPi / 180.0f);
        break;
    default:
        break;
    }
}

void CpmMedia(const CpmNode& in, CBaseGui& element)
{
    switch (in.param) {
    case CpmParam::Sounds:
        CpmReadSounds(in.node, element);
        break;
    case CpmParam::Particles:
        CpmDropParticles(element.GetParticles());
        CpmReadParticles(in.node, "instance", element.GetParticles());
        CpmStartParticles(element.GetParticles());
        CpmDropParticles(element.GetManualParticles());
        CpmReadParticles(in.node, "instance_manual", element.GetManualParticles());
        break;
    case CpmParam::ParticlesUnder:
        CpmDropParticles(element.GetParticlesUnder());
        CpmReadParticles(in.node, "instance", element.GetParticlesUnder());
        CpmStartParticles(element.GetParticlesUnder());
        break;
    case CpmParam::Movies:
        CpmReadMovies(in.node, element);
        break;
    default:
        break;
    }
}

void CpmBehaviour(const CpmNode& in, CBaseGui& element)
{
    switch (in.param) {
    case CpmParam::Actions:
        LoadActions(element, in.node);
        break;
    case CpmParam::Messages:
        CpmReadMessages(in.node, element);
        break;
    case CpmParam::AdditionalParams:
        CpmReadAdditionalParams(in.node, element);
        break;
    default:
        break;
    }
}

void CpmApply(CpmStep step, const CpmNode& in, CBaseGui& element)
{
    switch (step) {
    case CpmStep::Identity:
        CpmIdentity(in, element);
        break;
    case CpmStep::Placement:
        CpmPlacement(in, element);
        break;
    case CpmStep::Glide:
        CpmGlide(in, element);
        break;
    case CpmStep::Availability:
        CpmAvailability(in, element);
        break;
    case CpmStep::Look:
        CpmLook(in, element);
        break;
    case CpmStep::Media:
        CpmMedia(in, element);
        break;
    case CpmStep::Behaviour:
        CpmBehaviour(in, element);
        break;
    }
}

void CpmApplyParam(CpmParam param, const pugi::xml_node& node, CBaseGui& element)
{
    const char* text = node.child_value();
    CpmApply(CpmStepOf(param), CpmNode{node, param, *text ? text : nullptr}, element);
}

// Reads the node when it is one of the step's parameters.
bool CpmReadStep(CpmStep step, const pugi::xml_node& node, CBaseGui& element)
{
    CpmParam param{};
    if (!CpmFind(node, &param) || CpmStepOf(param) != step)
        return false;
    CpmApplyParam(param, node, element);
    return true;
}

}  // namespace

namespace GuiCommonParams {

bool ReadIdentity(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Identity, node, element);
}

bool ReadPlacement(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Placement, node, element);
}

bool ReadGlide(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Glide, node, element);
}

bool ReadAvailability(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Availability, node, element);
}

bool ReadLook(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Look, node, element);
}

bool ReadMedia(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Media, node, element);
}

bool ReadBehaviour(const pugi::xml_node& node, CBaseGui& element)
{
    return CpmReadStep(CpmStep::Behaviour, node, element);
}

bool Read(const pugi::xml_node& node, CBaseGui& element)
{
    // One look-up for the whole sequence: the node goes straight to the
    // step whose parameter it is.
    CpmParam param{};
    if (!CpmFind(node, &param))
        return false;
    CpmApplyParam(param, node, element);
    return true;
}

void ReadContentArea(const pugi::xml_node& node, CBaseGui& element)
{
    auto all = [&node](const char* a, const char* b, const char* c, const char* d) {
        return node.attribute(a) && node.attribute(b) && node.attribute(c) && node.attribute(d);
    };
    auto number = [&node](const char* name) { return node.attribute(name).as_float(); };
    if (all("x", "y", "w", "h"))
        element.AddContentArea(number("x"), number("y"), number("w"), number("h"));
    else if (all("padding-left", "padding-top", "padding-right", "padding-bottom"))
        element.AddContentAreaFromPadding(number("padding-left"), number("padding-top"), number("padding-right"),
                                          number("padding-bottom"));
}

}  // namespace GuiCommonParams
