// The interface loader: interface files, states, controls, skins, the
// common parameters, nested files and control patch files.
//
// A "ctrl" is described entirely by child elements, applied in document
// order, so a later child overrides what an earlier one set. The loader
// creates and fills elements but never initialises them: that is the
// interface's Init, after the whole file is read.

#include "gui/core/CGuiManager.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/files/GameFiles.h"
#include "engine/geometry/movement_helpers.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/BaseObject.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/PuXmlBinding.h"
#include "xml/StaticText.h"
#include "xml/TActionXml.h"
#include "xml/TSoundDesc.h"

namespace {

constexpr float kLoaderPi = 3.1415927f;

// True once a chain of nested files went too deep; every further nested
// file of the same outermost load is refused, so a file that includes
// itself several times cannot multiply the work before the limit stops it.
bool g_loaderNestedOverflow = false;

// The text of a node: its first character-data child ("" without one).
const char* LoaderText(const pugi::xml_node& node)
{
    return node.child_value();
}

// Numbers of parameter texts: the leading decimal number, 0 without one.
int LoaderInt(const char* text)
{
    return text ? std::atoi(text) : 0;
}

float LoaderFloat(const char* text)
{
    return text ? std::strtof(text, nullptr) : 0.0f;
}

hgeVector LoaderAttrVector(const pugi::xml_node& node)
{
    return hgeVector(node.attribute("x").as_float(), node.attribute("y").as_float());
}

// Stops a particle list and lets its systems go before it is refilled.
void LoaderDropParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& particle : list) {
        particle.Stop();
        particle.Release();
    }
    list.clear();
}

void LoaderReadParticles(const pugi::xml_node& node, const char* itemName, std::vector<TMagicParticleDescStruct>& list)
{
    for (pugi::xml_node item = node.child(itemName); item; item = item.next_sibling(itemName)) {
        TMagicParticleDescStruct particle;
        particle.ReadFromXml(item);
        list.push_back(std::move(particle));
    }
}

void LoaderStartParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& particle : list)
        particle.Start();
}

void LoaderReadSounds(const pugi::xml_node& node, CBaseGui* element)
{
    std::vector<TSoundDesc>& entries = element->GetSoundEntries().entries;
    for (TSoundDesc& sound : entries)
        sound.Stop(0);
    entries.clear();
    for (pugi::xml_node item = node.child("sound"); item; item = item.next_sibling("sound")) {
        TSoundDesc sound;
        if (const char* text = LoaderText(item.child("name")); *text)
            sound.m_srSoundName = text;
        if (const char* text = LoaderText(item.child("loop")); *text)
            sound.loop = LoaderInt(text) != 0;
        if (const char* text = LoaderText(item.child("period_min")); *text)
            sound.period_min = LoaderFloat(text);
        if (const char* text = LoaderText(item.child("period_max")); *text)
            sound.period_max = LoaderFloat(text);
        if (const char* text = LoaderText(item.child("catch_sound")); *text)
            sound.catch_sound = LoaderInt(text) != 0;
        entries.push_back(std::move(sound));
    }
}

void LoaderReadMovies(const pugi::xml_node& node, CBaseGui* element)
{
    element->ReleaseMovies();
    for (pugi::xml_node item = node.child("instance"); item; item = item.next_sibling("instance")) {
        const char* name = LoaderText(item.child("movie"));
        CMovieImpl* movie = CMovieManager::Instance().CreateMovie(name);
        if (!movie) {
            if (g_pHGE)
                g_pHGE->System_Log("Can't load movie: %s", name);
            continue;
        }
        if (const char* text = LoaderText(item.child("enabled")); *text)
            movie->SetEnabled(text[0] != '0');
        const pugi::xml_node before = item.child("before_draw");
        const bool drawBefore = before && StringToBool(LoaderText(before));
        int playState = 0;
        if (const char* text = LoaderText(item.child("type_play")); *text)
            playState = LoaderInt(text);
        element->AddMovie(movie, drawBefore, playState);
    }
}

// Lists read through the binding layer replace the member only when every
// item reads.
void LoaderReadMessages(const pugi::xml_node& node, CBaseGui* element)
{
    std::vector<GuiMessage> messages;
    if (pugi::GetPuXmlBinding<std::vector<GuiMessage>>()->fromXml(node, &messages, pugi::XmlParams{}))
        element->GetMessages() = std::move(messages);
}

void LoaderReadAdditionalParams(const pugi::xml_node& node, CBaseGui* element)
{
    std::vector<CParams> pairs;
    if (!pugi::GetPuXmlBinding<std::vector<CParams>>()->fromXml(node, &pairs, pugi::XmlParams{}))
        return;
    auto& out = element->GetAdditionalPairs();
    out.clear();
    out.reserve(pairs.size());
    for (CParams& pair : pairs)
        out.emplace_back(std::move(pair.parameter), std::move(pair.value));
}

bool LoaderHasResource(const char* name)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile && profile->GetProgress().GetResourceCount(name, true) != 0;
}

// The common parameters, in the order the interface format lists them.
enum class LoaderParam {
    Name,
    Id,
    ExtPath,
    Type,
    Pos,
    Size,
    DeltaSecond,
    Anchor,
    AnchorCoef,
    RenderClipPos,
    RenderClipSize,
    CoeffIntSecond,
    CoeffIntSecondIn,
    CoeffIntSecondOut,
    ParallaxFactor,
    Width,
    Height,
    Enable,
    ResEnable,
    ResVisible,
    Visible,
    UniqueName,
    TutorialIgnore,
    TimerUpdateId,
    Rotation,
    Angle,
    Font,
    Style,
    Text,
    Sprites,
    SpriteMaska,
    MaskSprite,
    Tooltip,
    TooltipPosition,
    Sounds,
    Particles,
    ParticlesUnder,
    GameType,
    Cursor,
    CursorAngle,
    Movies,
    Actions,
    Messages,
    AdditionalParams,
    Layer,
    TextareaRect,
};

const std::unordered_map<std::string_view, LoaderParam>& LoaderParamTable()
{
    static const std::unordered_map<std::string_view, LoaderParam> table = {
        {"name", LoaderParam::Name},
        {"id", LoaderParam::Id},
        {"ext_path", LoaderParam::ExtPath},
        {"type", LoaderParam::Type},
        {"pos", LoaderParam::Pos},
        {"size", LoaderParam::Size},
        {"delta_second", LoaderParam::DeltaSecond},
        {"anchor", LoaderParam::Anchor},
        {"anchor_coef", LoaderParam::AnchorCoef},
        {"render_clip_pos", LoaderParam::RenderClipPos},
        {"render_clip_size", LoaderParam::RenderClipSize},
        {"coeff_int_second", LoaderParam::CoeffIntSecond},
        {"coeff_int_second_in", LoaderParam::CoeffIntSecondIn},
        {"coeff_int_second_out", LoaderParam::CoeffIntSecondOut},
        {"mouse_move_parallax_factor", LoaderParam::ParallaxFactor},
        {"width", LoaderParam::Width},
        {"height", LoaderParam::Height},
        {"enable", LoaderParam::Enable},
        {"res_enable", LoaderParam::ResEnable},
        {"res_visible", LoaderParam::ResVisible},
        {"visible", LoaderParam::Visible},
        {"unique_name", LoaderParam::UniqueName},
        {"tutorial_ignore", LoaderParam::TutorialIgnore},
        {"timer_update_id", LoaderParam::TimerUpdateId},
        {"rotation", LoaderParam::Rotation},
        {"angle", LoaderParam::Angle},
        {"font", LoaderParam::Font},
        {"style", LoaderParam::Style},
        {"text", LoaderParam::Text},
        {"sprites", LoaderParam::Sprites},
        {"sprite_maska", LoaderParam::SpriteMaska},
        {"mask_sprite", LoaderParam::MaskSprite},
        {"tooltip", LoaderParam::Tooltip},
        {"tooltip_position", LoaderParam::TooltipPosition},
        {"sounds", LoaderParam::Sounds},
        {"particles", LoaderParam::Particles},
        {"particles_under", LoaderParam::ParticlesUnder},
        {"game_type", LoaderParam::GameType},
        {"cursor", LoaderParam::Cursor},
        {"cursor_angle", LoaderParam::CursorAngle},
        {"movies", LoaderParam::Movies},
        {"actions", LoaderParam::Actions},
        {"messages", LoaderParam::Messages},
        {"additional_params", LoaderParam::AdditionalParams},
        {"layer", LoaderParam::Layer},
        {"textarea_rect", LoaderParam::TextareaRect},
    };
    return table;
}

// A parameter the loader does not apply itself is remembered for the
// element's class: first the chain of first children as "name_child" keys,
// then the parameter's own text. Earlier entries of a key stay.
void LoaderRecordParam(const pugi::xml_node& node, CBaseGui* element, const char* value)
{
    const std::string name = node.name();
    if (node.first_child()) {
        auto& nested = element->GetNestedParams();
        for (pugi::xml_node n = node.first_child(); n; n = n.first_child()) {
            const bool text = n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
            nested.emplace(name + "_" + n.name(), text ? n.value() : "");
        }
    }
    element->GetLooseParams().emplace(name, value ? value : "");
}

// Frees an interface the loader gave up on, with whatever it already holds.
void LoaderDiscard(CInterface* interface)
{
    ReleaseInterface(interface, true);
    delete interface;
}

// Reads a whole file through the file system and parses it in place; the
// buffer stays with the caller until the document is no longer needed.
struct LoaderFile {
    void* buffer = nullptr;
    pugi::xml_document doc;
    pugi::xml_parse_result result;

    LoaderFile() = default;
    LoaderFile(const LoaderFile&) = delete;
    LoaderFile& operator=(const LoaderFile&) = delete;
    ~LoaderFile()
    {
        if (buffer)
            VfsFreeFile(buffer);
    }

    bool Load(const char* path)
    {
        uint32_t size = 0;
        buffer = VfsLoadFile(path, &size);
        if (!buffer)
            return false;
        result = doc.load_buffer_inplace(buffer, size);
        return true;
    }

    // The corrupt-file box of the interface files: the load goes on with
    // whatever was parsed.
    void ReportCorrupt(const char* path) const
    {
        if (result)
            return;
        ShowMessage("Error opening XML file",
                    std::string("File ") + path + " corrupted.\nErrore: " + result.description(),
                    platform::MessageIcon::Warning);
    }
};

// Offsets, resources and controls of an interface from its "gui" node;
// false when the node lacks what an interface needs.
bool LoaderReadInterfaceBody(CGuiManager& manager, const pugi::xml_node& root, CInterface* interface)
{
    const pugi::xml_node resources = root.child("Resources");
    if (!resources)
        return false;
    if (const pugi::xml_node pos = root.child("pos"))
        interface->m_vOffset = LoaderAttrVector(pos);
    interface->m_pResources = g_pHGE ? g_pHGE->Resource_LoadScript(LoaderText(resources)) : nullptr;
    if (const pugi::xml_node states = root.child("states"))
        return manager.ParseStates(states, interface, interface->m_pResources);
    const pugi::xml_node ctrls = root.child("ctrls");
    if (!ctrls)
        return false;
    manager.ParseControls(ctrls, interface, interface->m_vControls, interface->m_pResources, nullptr);
    return true;
}

}  // namespace

CInterface* CGuiManager::LoadInterfaceFile(int id, const char* path)
{
    if (!path)
        return nullptr;
    LoaderFile file;
    if (!file.Load(path))
        return nullptr;
    file.ReportCorrupt(path);
    const pugi::xml_node root = file.doc.child("gui");
    if (!root)
        return nullptr;
    auto* interface = new CInterface();
    interface->m_nId = id;
    interface->m_srName = root.attribute("name").value();
    interface->ReadParallax(root);
    if (!LoaderReadInterfaceBody(*this, root, interface)) {
        LoaderDiscard(interface);
        return nullptr;
    }
    return interface;
}

bool CGuiManager::LoadNestedInterface(CBaseGui* owner, const pugi::xml_node& root, CInterface* parent)
{
    auto* interface = new CInterface();
    interface->m_nId = CInterface::kNestedId;
    interface->m_srName = root.attribute("name").value();
    interface->m_pParent = parent;
    interface->m_pOwner = owner;
    if (!LoaderReadInterfaceBody(*this, root, interface)) {
        LoaderDiscard(interface);
        return false;
    }
    const int id = RegisterNested(interface);
    if (owner)
        owner->SetChildInterfaceId(id);
    return true;
}

bool CGuiManager::LoadNestedInterfaceFile(CBaseGui* owner, const char* path, CInterface* parent)
{
    if (!path || !*path)
        return false;
    if (m_nNestedFileDepth == 0)
        g_loaderNestedOverflow = false;
    if (g_loaderNestedOverflow)
        return false;
    if (m_nNestedFileDepth >= kMaxNestedFileDepth) {
        // A file that includes itself, directly or through others, would
        // never end: the chain stops here, once, for the whole load.
        g_loaderNestedOverflow = true;
        LogDataLine("Interface files nested deeper than %d at %s: not loaded", kMaxNestedFileDepth, path);
        return false;
    }
    LoaderFile file;
    if (!file.Load(path))
        return false;
    bool loaded = false;
    if (const pugi::xml_node root = file.doc.child("gui")) {
        ++m_nNestedFileDepth;
        loaded = LoadNestedInterface(owner, root, parent);
        --m_nNestedFileDepth;
    }
    return loaded;
}

bool CGuiManager::ParseStates(const pugi::xml_node& node, CInterface* interface, hgeResourceManager* resources)
{
    if (!node)
        return false;
    for (pugi::xml_node state = node.child("state"); state; state = state.next_sibling("state")) {
        const pugi::xml_attribute idAttr = state.attribute("id");
        const int id = idAttr ? idAttr.as_int() : -1;
        if (id == -1 || interface->m_mapStates.count(id))
            continue;
        const std::vector<CBaseGui*>* base = nullptr;
        if (const pugi::xml_attribute inherit = state.attribute("inherit_from_id")) {
            // Only a state read before this one can be a base.
            const int baseId = inherit.as_int();
            auto it = interface->m_mapStates.find(baseId);
            if (baseId == -1 || it == interface->m_mapStates.end())
                continue;
            base = &it->second;
        }
        const pugi::xml_node ctrls = state.child("ctrls");
        if (!ctrls)
            continue;
        std::vector<CBaseGui*> list;
        ParseControls(ctrls, interface, list, resources, base);
        interface->m_mapStates[id] = std::move(list);
    }
    interface->SetState(0);
    return true;
}

bool CGuiManager::ParseControls(const pugi::xml_node& node, CInterface* interface, std::vector<CBaseGui*>& out,
                                hgeResourceManager* resources, const std::vector<CBaseGui*>* templates)
{
    if (!node)
        return false;
    if (templates)
        out = *templates;
    // Top-level controls of a slot interface join the scene as they load;
    // nested and stand-alone interfaces and sub-controls do not.
    BaseObject* sceneRoot = nullptr;
    if (std::strcmp(node.name(), "ctrls") == 0 && interface && interface->m_nId != CInterface::kNestedId)
        sceneRoot = Service<StageLink>::Get().SceneRoot();
    for (pugi::xml_node ctrl = node.child("ctrl"); ctrl; ctrl = ctrl.next_sibling("ctrl")) {
        CBaseGui* matched = nullptr;
        CBaseGui* element = ParseControl(ctrl, interface, resources, templates, &matched);
        if (!element)
            continue;
        if (matched) {
            // The re-declared control takes its base's place.
            for (CBaseGui*& entry : out) {
                if (entry && entry->GetName() == matched->GetName()) {
                    entry = element;
                    break;
                }
            }
        } else {
            out.push_back(element);
        }
        if (sceneRoot)
            AddChild(sceneRoot, element);
    }
    return true;
}

CBaseGui* CGuiManager::ParseControl(const pugi::xml_node& ctrl, CInterface* interface, hgeResourceManager* resources,
                                    const std::vector<CBaseGui*>* templates, CBaseGui** matched)
{
    CBaseGui* element = nullptr;
    CBaseGui* base = nullptr;
    if (templates) {
        const pugi::xml_node nameNode = ctrl.child("name");
        const char* name = LoaderText(nameNode);
        if (nameNode && *name) {
            for (CBaseGui* candidate : *templates) {
                if (candidate && candidate->GetName() == name) {
                    base = candidate;
                    break;
                }
            }
        }
        if (base) {
            if (matched)
                *matched = base;
            base->CloneTree(base->GetName(), element);
        }
    }
    if (!element) {
        // A class name that is not known is not retried by type.
        if (const pugi::xml_node className = ctrl.child("class_name"))
            element = CreateControl(LoaderText(className));
        else if (const pugi::xml_node type = ctrl.child("type"))
            element = CreateControlByType(LoaderText(type));
    }
    if (!element)
        return nullptr;
    RegisterElement(element);
    element->SetSpriteSource(resources);
    if (interface)
        element->SetParentElement(interface->m_pOwner);
    for (pugi::xml_node n = ctrl.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || !*n.name())
            continue;
        if (ReadCommonParam(n, element, interface))
            continue;
        const char* text = LoaderText(n);
        if (*text)
            element->SetParamValue(n.name(), text);
        else
            element->ReadXmlParam(n);
    }
    if (base) {
        // A clone that declared its own sprites shows them in its own look.
        auto& skins = element->GetSkins();
        auto it = skins.find(0);
        if (it != skins.end())
            it->second.sprites = element->GetSpriteNames();
    }
    if (const pugi::xml_node skins = ctrl.child("skins"))
        ParseSkins(skins, element);
    if (const pugi::xml_node childs = ctrl.child("childs")) {
        std::vector<CBaseGui*> children;
        ParseControls(childs, interface, children, resources, nullptr);
        for (size_t i = 0; i < children.size(); ++i) {
            CBaseGui* child = children[i];
            child->SetLayer(child->GetLayerOffset() + element->GetLayer() + static_cast<int>(i) + 1);
            AddChild(element, child);
            // No interface lists a "childs" control: its parent element owns
            // it through the display tree and lets it go when it releases.
            child->DropSelfReference();
        }
    }
    return element;
}

bool CGuiManager::ParseSkins(const pugi::xml_node& node, CBaseGui* element)
{
    if (!node || !element)
        return false;
    auto& skins = element->GetSkins();
    if (node.child("skin")) {
        // Skin 0 is the look the element has now.
        skins.clear();
        GuiSkin own;
        own.number = 0;
        own.sprites = element->GetSpriteNames();
        own.maskSprite = element->GetMaskSpriteName();
        own.parameters = element->GetParams();
        own.actions = element->GetActions();
        skins[0] = std::move(own);
    }
    for (pugi::xml_node skin = node.child("skin"); skin; skin = skin.next_sibling("skin")) {
        const pugi::xml_attribute id = skin.attribute("id");
        if (!id)
            break;
        GuiSkin record;
        record.number = id.as_int();
        if (const pugi::xml_node actions = skin.child("actions")) {
            std::vector<TAction> loaded;
            if (pugi::GetPuXmlBinding<std::vector<TAction>>()->fromXml(actions, &loaded, pugi::XmlParams{}))
                record.actions = std::move(loaded);
        }
        // The sprite names sit in "sprites", or straight in the skin.
        pugi::xml_node sprites = skin.child("sprites");
        if (!sprites)
            sprites = skin;
        for (pugi::xml_node spt = sprites.child("spt"); spt; spt = spt.next_sibling("spt"))
            record.sprites.emplace_back(LoaderText(spt));
        record.maskSprite = LoaderText(skin.child("mask_sprite"));
        for (pugi::xml_node p = skin.child("parameters").first_child(); p; p = p.next_sibling()) {
            if (p.type() == pugi::node_element)
                record.parameters[p.name()] = LoaderText(p);
        }
        skins[record.number] = std::move(record);
    }
    return true;
}

bool CGuiManager::ReadCommonParam(const pugi::xml_node& node, CBaseGui* element, CInterface* interface)
{
    if (!node || !element)
        return false;
    const char* name = node.name();
    if (!*name)
        return false;
    const char* text = LoaderText(node);
    // The value of a parameter: its text, missing when empty.
    const char* value = *text ? text : nullptr;
    const auto& table = LoaderParamTable();
    auto found = table.find(name);
    if (found == table.end()) {
        LoaderRecordParam(node, element, value);
        return false;
    }
    switch (found->second) {
    case LoaderParam::Name:
        element->SetName(value ? value : "");
        break;
    case LoaderParam::Id:
        element->SetControlId(LoaderInt(value));
        break;
    case LoaderParam::ExtPath:
        if (value)
            LoadNestedInterfaceFile(element, value, interface);
        break;
    case LoaderParam::Type:
        element->SetKind(value ? GetTypeIndex(value) : -1);
        break;
    case LoaderParam::Pos: {
        const hgeVector pos = LoaderAttrVector(node);
        element->SetPos(pos.x, pos.y);
        element->SetOriginPosition(pos);
        break;
    }
    case LoaderParam::Size: {
        const int width = node.attribute("x").as_int();
        const int height = node.attribute("y").as_int();
        element->SetIntegerSize(width, height);
        break;
    }
    case LoaderParam::DeltaSecond:
        element->SetSecondDelta(LoaderAttrVector(node));
        break;
    case LoaderParam::Anchor:
    case LoaderParam::AnchorCoef: {
        hgeVector anchor = LoaderAttrVector(node);
        const bool coef = found->second == LoaderParam::AnchorCoef;
        if (coef) {
            const ObjectRect& rect = element->GetHitRect();
            anchor = hgeVector(static_cast<float>(rect.width) * anchor.x, static_cast<float>(rect.height) * anchor.y);
        }
        element->SetAnchorXY(anchor.x, anchor.y);
        CInterface* child = element->GetChildInterface();
        if (child)
            child->m_vOffset = child->m_vOffset + anchor;
        if (!coef || !child)
            element->SetPos(element->GetPosition() + anchor);
        break;
    }
    case LoaderParam::RenderClipPos:
        element->SetRenderClipPos(LoaderAttrVector(node));
        break;
    case LoaderParam::RenderClipSize:
        element->SetRenderClipSize(LoaderAttrVector(node));
        break;
    case LoaderParam::CoeffIntSecond:
        element->SetSpeedToSecond(LoaderFloat(value));
        element->SetSpeedBack(LoaderFloat(value));
        break;
    case LoaderParam::CoeffIntSecondIn:
        element->SetSpeedToSecond(LoaderFloat(value));
        break;
    case LoaderParam::CoeffIntSecondOut:
        element->SetSpeedBack(LoaderFloat(value));
        break;
    case LoaderParam::ParallaxFactor:
        element->SetParallaxFactor(LoaderFloat(value));
        break;
    case LoaderParam::Width: {
        const int width = LoaderInt(value);
        element->SetIntegerSize(width, -1);
        element->SetWidth(static_cast<float>(width));
        break;
    }
    case LoaderParam::Height: {
        const int height = LoaderInt(value);
        element->SetIntegerSize(-1, height);
        element->SetHeight(static_cast<float>(height));
        break;
    }
    case LoaderParam::Enable:
        element->SetEnable(LoaderInt(value) != 0);
        break;
    // An empty resource name counts as no parameter at all.
    case LoaderParam::ResEnable:
        if (value && LoaderHasResource(value))
            element->SetEnable(true);
        break;
    case LoaderParam::ResVisible:
        if (value && LoaderHasResource(value))
            element->SetVisible(true);
        break;
    case LoaderParam::Visible:
        // The flag alone: showing attaches, which the loader leaves to Init.
        element->BaseObject::SetVisible(LoaderInt(value) != 0);
        break;
    case LoaderParam::UniqueName:
        element->SetUniqueName(value ? value : "");
        break;
    case LoaderParam::TutorialIgnore:
        element->SetTutorialIgnore(LoaderInt(value) != 0);
        break;
    case LoaderParam::TimerUpdateId:
        element->SetTimerUpdateId(LoaderInt(value));
        break;
    case LoaderParam::Rotation:
        element->SetRotation(WrapAngle(LoaderFloat(value)));
        break;
    case LoaderParam::Angle:
        if (value)
            element->SetRotation(WrapAngle(LoaderFloat(value) * kLoaderPi / 180.0f));
        break;
    case LoaderParam::Font:
        if (value) {
            element->SetFontName(value);
            element->SetParamValue("default_font", value);
        }
        break;
    case LoaderParam::Style:
        element->SetStyle(value ? value : "");
        break;
    case LoaderParam::Text:
        element->SetTextToken(value ? value : "");
        break;
    case LoaderParam::Sprites: {
        element->RemoveAllAnimations();
        auto& names = element->SpriteNames();
        names.clear();
        for (pugi::xml_node spt = node.child("spt"); spt; spt = spt.next_sibling("spt")) {
            names.emplace_back(LoaderText(spt));
            element->AddAnimation({names.back()});
            element->SetAnimation(0);
        }
        break;
    }
    case LoaderParam::SpriteMaska:
    case LoaderParam::MaskSprite:
        if (value) {
            element->SetMaskSpriteName(value);
            element->CAnimObject::SetMaskSprite(value);
        }
        break;
    case LoaderParam::Tooltip:
        element->SetTooltip(value ? value : "");
        break;
    case LoaderParam::TooltipPosition:
        element->SetTooltipPosition(LoaderAttrVector(node));
        break;
    case LoaderParam::Sounds:
        LoaderReadSounds(node, element);
        break;
    case LoaderParam::Particles:
        LoaderDropParticles(element->GetParticles());
        LoaderReadParticles(node, "instance", element->GetParticles());
        LoaderStartParticles(element->GetParticles());
        LoaderDropParticles(element->GetManualParticles());
        LoaderReadParticles(node, "instance_manual", element->GetManualParticles());
        break;
    case LoaderParam::ParticlesUnder:
        LoaderDropParticles(element->GetParticlesUnder());
        LoaderReadParticles(node, "instance", element->GetParticlesUnder());
        LoaderStartParticles(element->GetParticlesUnder());
        break;
    case LoaderParam::GameType:
        element->SetGameType(LoaderInt(value));
        break;
    case LoaderParam::Cursor:
        element->SetCursorName(value ? value : "");
        break;
    case LoaderParam::CursorAngle:
        // An empty angle is no angle: the one set before stays.
        if (value)
            element->SetCursorAngle(static_cast<float>(LoaderInt(value)) * kLoaderPi / 180.0f);
        break;
    case LoaderParam::Movies:
        LoaderReadMovies(node, element);
        break;
    case LoaderParam::Actions:
        LoadActions(*element, node);
        break;
    case LoaderParam::Messages:
        LoaderReadMessages(node, element);
        break;
    case LoaderParam::AdditionalParams:
        LoaderReadAdditionalParams(node, element);
        break;
    case LoaderParam::Layer:
        // An empty layer is no layer: the element keeps the one it has.
        if (value) {
            const int layer = LoaderInt(value);
            element->SetLayerOffset(layer);
            element->SetLayer(layer);
        }
        break;
    case LoaderParam::TextareaRect:
        ReadPadding(node, element);
        break;
    }
    return true;
}

void CGuiManager::ReadPadding(const pugi::xml_node& node, CBaseGui* element)
{
    if (!element)
        return;
    auto all = [&node](const char* a, const char* b, const char* c, const char* d) {
        return node.attribute(a) && node.attribute(b) && node.attribute(c) && node.attribute(d);
    };
    auto number = [&node](const char* name) { return node.attribute(name).as_float(); };
    if (all("x", "y", "w", "h"))
        element->AddContentArea(number("x"), number("y"), number("w"), number("h"));
    else if (all("padding-left", "padding-top", "padding-right", "padding-bottom"))
        element->AddContentAreaFromPadding(number("padding-left"), number("padding-top"), number("padding-right"),
                                           number("padding-bottom"));
}

bool CGuiManager::LoadExternalControl(const std::string& path)
{
    LoaderFile file;
    if (!file.Load(path.c_str()))
        return false;
    file.ReportCorrupt(path.c_str());
    const pugi::xml_node root = file.doc.child("gui");
    if (!root)
        return false;
    for (pugi::xml_node ctrl = root.child("ctrl"); ctrl; ctrl = ctrl.next_sibling("ctrl"))
        ApplyControlPatch(ctrl, nullptr);
    return true;
}

bool CGuiManager::ApplyControlPatch(const pugi::xml_node& node, CBaseGui* parent)
{
    if (!node)
        return false;
    const char* name = node.attribute("name").value();
    CBaseGui* target = nullptr;
    if (parent) {
        CInterface* child = parent->GetChildInterface();
        if (!child)
            return false;
        target = child->FindControl(name);
    } else {
        target = GetControl(m_nCurrentInterface, name);
    }
    if (!target)
        return false;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), "ctrl") == 0) {
            ApplyControlPatch(c, target);
        } else if (std::strcmp(c.name(), "ext_path") != 0) {
            if (!ReadCommonParam(c, target, nullptr))
                target->SetParamValue(c.name(), LoaderText(c));
        }
    }
    return true;
}
