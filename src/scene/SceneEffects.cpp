#include "scene/SceneEffects.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/resources/xml_value_readers.h"
#include "media/ParticleSystems.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/StageLink.h"

SceneEffectManager g_sceneEffects;

namespace {

constexpr const char* kSceneEffectsFile = "Data/Scripts/Game/SceneEffects.xml";
constexpr int kMatchThreeFromHidden = 65;
constexpr int kMatchThreeForMini = 5000;

int CurrentCursorKind()
{
    return Service<StageLink>::Get().CursorKind();
}

void RemoveFrom(std::vector<CSceneEffect*>& list, CSceneEffect* effect)
{
    list.erase(std::remove(list.begin(), list.end(), effect), list.end());
}

bool Contains(const std::vector<CSceneEffect*>& list, const CSceneEffect* effect)
{
    return std::find(list.begin(), list.end(), effect) != list.end();
}

// A black quad over a rectangle of the logical screen, through the screen
// mapping.
void DrawDarkQuad(float x, float y, float width, float height, uint32_t alpha)
{
    hgeQuad quad{};
    const float xs[4] = {x, x + width, x + width, x};
    const float ys[4] = {y, y, y + height, y + height};
    for (int k = 0; k < 4; ++k) {
        quad.v[k].x = xs[k];
        quad.v[k].y = ys[k];
        quad.v[k].z = 0.5f;
        quad.v[k].col = (alpha & 0xFFu) << 24;
    }
    quad.tex = nullptr;
    quad.blend = BLEND_ALPHABLEND;
    RenderQuadTransformed(quad);
}

}  // namespace

// ---------------------------------------------------------- CSceneEffect --

CSceneEffect::CSceneEffect(SceneEffectManager* manager, const std::string& name) : m_manager(manager), m_name(name) {}

CSceneEffect::~CSceneEffect()
{
    if (m_linkToGame && m_game)
        m_game->RemoveDelegate(this);
}

void CSceneEffect::Render(const RenderState& state)
{
    if (SceneEffectManager::IsMatchThreeRunning())
        return;
    if (m_manager && m_manager->IsMouseOverGui() && !m_ignoreGuiInterface)
        return;
    if (m_cursorActive && CurrentCursorKind() == SceneEffectManager::kTransitionCursor)
        return;
    if (m_clip.size() == 4) {
        SetClippingXYWH(m_clip[0], m_clip[1], m_clip[2], m_clip[3]);
        Draw(state);
        ResetClipping();
    } else {
        Draw(state);
    }
}

void CSceneEffect::UpdateEffect(float) {}
void CSceneEffect::OnValues(int, int) {}
void CSceneEffect::OnCommand(const std::string&) {}
void CSceneEffect::Draw(const RenderState&) {}

void CSceneEffect::Attach()
{
    m_state = kStateAttached;
    AttachTo(Service<StageLink>::Get().SceneRoot());
}

void CSceneEffect::Detach()
{
    m_state = kStateDetached;
    RemoveFromParent();
}

void CSceneEffect::LoadParams(const pugi::xml_node& params)
{
    m_ignoreGuiInterface = XmlReadChildBool(params, "ignore_gui_interface", false);
    m_linkToGame = XmlReadChildBool(params, "link_to_game", false);
}

void CSceneEffect::SetGame(SceneGame* game)
{
    if (m_game)
        m_game->RemoveDelegate(this);
    m_game = game;
    if (m_game)
        m_game->AddDelegate(this);
}

void CSceneEffect::OnGameReleased()
{
    if (m_game)
        m_game->RemoveDelegate(this);
    m_game = nullptr;
    if (m_manager)
        m_manager->Deactivate(this);
}

// ------------------------------------------------ CSceneEffectFlashlight --

CSceneEffectFlashlight::CSceneEffectFlashlight(SceneEffectManager* manager, const std::string& name)
    : CSceneEffect(manager, name)
{
    m_type = SceneEffectManager::kTypeFlashlight;
    SetLayer(kDisplayLayer);
}

CSceneEffectFlashlight::~CSceneEffectFlashlight()
{
    ParticleSystems::Destroy(m_particle);
}

void CSceneEffectFlashlight::LoadParams(const pugi::xml_node& params)
{
    CSceneEffect::LoadParams(params);
    m_spriteName = XmlReadChildString(params, "spt_name");
    m_particleName = XmlReadChildString(params, "particle");
    m_particleOffset = XmlReadChildVector(params, "pos", hgeVector(0.0f, 0.0f));
    m_quadAlpha = XmlReadChildInt(params, "quad_alpha", 0);
}

void CSceneEffectFlashlight::Attach()
{
    CSceneEffect::Attach();
    if (!m_spriteName.empty() && m_resources)
        m_sprite = m_resources->GetSprite(m_spriteName.c_str());
    m_lightFactor = 1.0f;
    m_disableSpeed = -1;
}

void CSceneEffectFlashlight::Detach()
{
    CSceneEffect::Detach();
    ParticleSystems::Destroy(m_particle);
    // A light with a fade keeps shining on the active list (out of the
    // display tree) until the fade is over.
    if (m_disableSpeed != -1)
        m_state = kStateFadingOut;
}

void CSceneEffectFlashlight::OnCommand(const std::string& command)
{
    std::vector<std::string> pieces;
    SplitParamString(command, ",", pieces, false);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        SplitParamString(piece, ":", parts, false);
        if (parts.size() >= 2 && parts[0] == "disable_speed")
            m_disableSpeed = std::atoi(parts[1].c_str());
    }
}

void CSceneEffectFlashlight::UpdateEffect(float seconds)
{
    Service<LogicalPointer>::Get().GetPos(&m_mouse.x, &m_mouse.y);
    if (!m_particleName.empty()) {
        if (m_particle == -1) {
            m_particle = ParticleSystems::Create(m_particleName, false);
            ParticleSystems::Start(m_particle);
        }
        if (m_particle != -1)
            ParticleSystems::Update(seconds, m_particle);
    }
    if (m_state == kStateFadingOut) {
        float hundredths = m_lightFactor * 100.0f;
        const bool moving = MoveTowardsValue(hundredths, 0.0f, static_cast<float>(m_disableSpeed));
        m_lightFactor = hundredths / 100.0f;
        if (!moving)
            m_state = kStateDetached;
    }
}

void CSceneEffectFlashlight::Draw(const RenderState&)
{
    if (!m_sprite)
        return;
    const uint32_t light = static_cast<uint32_t>(static_cast<int>(m_lightFactor * 255.0f) & 0xFF) << 24 | 0x00FFFFFFu;
    RenderSprite(m_sprite, m_mouse.x, m_mouse.y, 0.0f, 1.0f, 1.0f, &light);
    if (ParticleSystems::IsAlive(m_particle)) {
        ParticleSystems::Move(m_particle, hgeVector(m_mouse.x + m_particleOffset.x, m_mouse.y + m_particleOffset.y),
                              true);
        ParticleSystems::Render(m_particle, -1, false);
    }
    // Four dark quads close the screen around the sprite's rectangle, which
    // the sprite itself fills.
    const uint32_t dark = static_cast<uint32_t>(static_cast<int>(static_cast<float>(m_quadAlpha) * m_lightFactor));
    float hotX = 0.0f, hotY = 0.0f;
    m_sprite->GetHotSpot(&hotX, &hotY);
    const float w = m_sprite->GetWidth();
    const float h = m_sprite->GetHeight();
    const float left = m_mouse.x - hotX;
    const float top = m_mouse.y - hotY;
    DrawDarkQuad(left, top - 800.0f, 1600.0f, 800.0f, dark);
    DrawDarkQuad(left, top + h, 1600.0f, 800.0f, dark);
    DrawDarkQuad(left + w, top, 1280.0f, h, dark);
    DrawDarkQuad(left - 1280.0f, top - 800.0f, 1280.0f, 2200.0f, dark);
}

// ---------------------------------------------------- SceneEffectManager --

SceneEffectManager::~SceneEffectManager()
{
    // Whatever is still held goes without touching the display tree, which
    // may be gone at exit.
    m_active.clear();
    m_suspended.clear();
    m_removal.clear();
}

void SceneEffectManager::Init()
{
    if (m_loaded)
        return;
    m_typeNames["FLASHLIGHT"] = kTypeFlashlight;
    m_layerNames["RENDER_AFTER_SCENE_OBJECTS"] = kLayerAfterSceneObjects;
    m_loaded = Load(kSceneEffectsFile);
}

bool SceneEffectManager::Load(const char* path)
{
    if (!path || !*path)
        return false;
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path, &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    const pugi::xml_node root = doc.child("SceneEffects");
    if (!parsed || !root) {
        VfsFreeFile(buffer);
        return false;
    }
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const std::string element = child.name();
        if (element == "resources") {
            const std::string script = child.text().get();
            if (!m_resources && !script.empty() && g_pHGE)
                m_resources = g_pHGE->Resource_LoadScript(script.c_str());
        } else if (element == "scene_effect") {
            ReadEffect(child);
        }
    }
    VfsFreeFile(buffer);
    return true;
}

void SceneEffectManager::ReadEffect(const pugi::xml_node& entry)
{
    const std::string name = XmlReadChildString(entry, "name");
    const std::string type = XmlReadChildString(entry, "type");
    const std::string layer = XmlReadChildString(entry, "render_layer");
    if (name.empty() || type.empty() || layer.empty())
        return;
    CSceneEffect* effect = CreateEffect(name, type);
    if (!effect)
        return;
    std::vector<int> clip;
    SplitToInts(XmlReadChildString(entry, "clipping_points"), "|", clip);
    effect->SetClip(clip);
    // Any text at all switches the cursor hiding on ("0" too).
    effect->SetCursorActive(!XmlReadChildString(entry, "cursor_active").empty());
    effect->SetResources(m_resources);
    effect->LoadParams(entry.child("params"));
}

int SceneEffectManager::TypeNumber(const std::string& type) const
{
    const auto it = m_typeNames.find(type);
    return it == m_typeNames.end() ? 0 : it->second;
}

CSceneEffect* SceneEffectManager::CreateEffect(const std::string& name, const std::string& type)
{
    if (TypeNumber(type) != kTypeFlashlight)
        return nullptr;
    intrusive_ptr<CSceneEffect> effect(new CSceneEffectFlashlight(this, name));
    auto it = m_effects.find(name);
    if (it != m_effects.end()) {
        // The later entry takes the name over; the earlier one leaves every list.
        CSceneEffect* old = it->second.get();
        if (Contains(m_active, old))
            old->Detach();
        RemoveFrom(m_active, old);
        RemoveFrom(m_suspended, old);
        RemoveFrom(m_removal, old);
        it->second = effect;
    } else {
        m_effects.emplace(name, effect);
    }
    return effect.get();
}

CSceneEffect* SceneEffectManager::Find(const std::string& name) const
{
    const auto it = m_effects.find(name);
    return it == m_effects.end() ? nullptr : it->second.get();
}

void SceneEffectManager::Activate(CSceneEffect* effect)
{
    if (!effect || effect->GetState() == CSceneEffect::kStateAttached)
        return;
    effect->Attach();
    RemoveFrom(m_removal, effect);
    if (!Contains(m_active, effect))
        m_active.push_back(effect);
}

void SceneEffectManager::ActivateByName(const std::string& name)
{
    Activate(Find(name));
}

void SceneEffectManager::Deactivate(CSceneEffect* effect)
{
    if (!effect || effect->GetState() == CSceneEffect::kStateDetached)
        return;
    effect->Detach();
    if (!Contains(m_removal, effect))
        m_removal.push_back(effect);
}

void SceneEffectManager::DeactivateByName(const std::string& name)
{
    Deactivate(Find(name));
}

void SceneEffectManager::SuspendAll()
{
    const std::vector<CSceneEffect*> active = std::move(m_active);
    m_active.clear();
    for (CSceneEffect* effect : active) {
        effect->Detach();
        m_suspended.push_back(effect);
    }
}

void SceneEffectManager::Shutdown()
{
    const std::vector<CSceneEffect*> active = std::move(m_active);
    m_active.clear();
    for (CSceneEffect* effect : active)
        effect->Detach();
    m_suspended.clear();
    m_removal.clear();
    m_effects.clear();
}

bool SceneEffectManager::IsMatchThreeRunning()
{
    if (!g_pSceneGame)
        return false;
    const int type = g_pSceneGame->GetGameType();
    return type == kMatchThreeFromHidden || type == kMatchThreeForMini;
}

void SceneEffectManager::Update(float seconds)
{
    for (auto it = m_removal.begin(); it != m_removal.end();) {
        if ((*it)->GetState() == CSceneEffect::kStateDetached) {
            RemoveFrom(m_active, *it);
            it = m_removal.erase(it);
        } else {
            ++it;
        }
    }
    // Under an open blocking dialog the effects stand still (they are still
    // drawn) and leave the cursor alone.
    const bool blocked = Service<GuiQueries>::Get().BlockingDialogCount() != 0;
    if (blocked || m_active.empty())
        return;
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    m_mouseOverGui = Service<GuiQueries>::Get().IsControlAt(mouse, kGuiPickLayer);

    const bool matchThree = IsMatchThreeRunning();
    // A copy: an effect may switch itself off while it steps.
    const std::vector<CSceneEffect*> active = m_active;
    for (CSceneEffect* effect : active) {
        effect->UpdateEffect(seconds);
        if (matchThree || !effect->IsCursorActive())
            continue;
        if (m_mouseOverGui && !effect->IgnoresGui())
            continue;
        if (CurrentCursorKind() == kTransitionCursor)
            continue;
        Service<StageLink>::Get().HideFrameCursor();
        CursorSprites::Select(-1);
    }
}

void SceneEffectManager::HandleActivateMessage(const std::string& name, const std::string& command, int on,
                                               SceneGame* game)
{
    CSceneEffect* effect = Find(name);
    if (!effect)
        return;
    if (!command.empty())
        effect->OnCommand(command);
    if (on != 0) {
        Activate(effect);
        if (effect->IsLinkedToGame())
            effect->SetGame(game);
    } else {
        if (effect->IsLinkedToGame())
            effect->SetGame(nullptr);
        Deactivate(effect);
    }
}
