// The game's window in a mini window: its back and state frames, the blackout over the scene below, the exit mask and the opening and closing effects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/services/GameWindowHost.h"
#include "gamedata/ProfileManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/Tween.h"
#include "objects/TweenPresets.h"
#include "objects/TweenQueue.h"
#include "objects/TweenT.h"
#include "objects/TweensPool.h"
#include "objects/services/LogicalPointer.h"
#include "objects/tween_templates.h"
#include "scene/BaseSprite.h"
#include "scene/ExpandingSprite.h"
#include "scene/services/StageLink.h"
#include "xml/GameParams.h"
#include "xml/TGame.h"
#include "xml/TSubGameDesc.h"

namespace {

constexpr const char* kFrameOpenEffect = "frame_open_effect";
constexpr const char* kFrameCloseEffect = "frame_close_effect";
constexpr const char* kWindowBackName = "back_for_game";
// A frame this high belongs to an overlay of its own, never to the window.
constexpr int kWindowFrameTopLayer = 9000;

bool IsOpeningPointUnset(const hgeVector& point)
{
    return point.x == 9999.0f && point.y == 9999.0f;
}

// Milliseconds of a step as the tweens count them: truncated, and a value
// no int holds counts as nothing rather than as undefined behaviour.
int64_t WindowStepMilliseconds(float value)
{
    if (value > -2147483648.0f && value < 2147483648.0f)
        return static_cast<int64_t>(value);
    return 0;
}

// The game a display object is the root node of; null for any other object
// and for a root whose game has been released.
CBaseGame* GameOfRootNode(BaseObject* object)
{
    auto* root = dynamic_cast<BaseGameRender*>(object);
    return root ? root->m_pGame : nullptr;
}

// Called when a tween ends, with the object it ran on.
struct WindowTweenDone {
    std::function<void(BaseObject*)> callback;
    BaseObject* object = nullptr;  // not counted: it holds the tween that holds this
};

void CallWindowTweenDone(void* context, Event*)
{
    auto* done = static_cast<WindowTweenDone*>(context);
    if (done->callback)
        done->callback(done->object);
}

void OnWindowTweenEnd(Tween& tween, BaseObject* object, std::function<void(BaseObject*)> callback)
{
    auto context = std::make_shared<WindowTweenDone>();
    context->callback = std::move(callback);
    context->object = object;
    WindowTweenDone* raw = context.get();
    tween.OnComplete(EventListener(raw, &CallWindowTweenDone, std::move(context)));
}

// The closing effect's end: the control center closes the game's mini
// window. A game released meanwhile is not asked for again.
void CloseWindowOfRoot(BaseObject* root)
{
    if (CBaseGame* game = GameOfRootNode(root))
        Service<GameWindowHost>::Get().CloseMiniWindow(game, false, false);
}

// The sub-game entry of the game, else of its linked game.
const TSubGameDesc* FindWindowEntry(CBaseGame& game)
{
    GameWindowHost& host = Service<GameWindowHost>::Get();
    if (const TSubGameDesc* entry = host.FindSubGameEntry(game.GetGameNumber()))
        return entry;
    if (game.m_pLinkedGame)
        return host.FindSubGameEntry(game.m_pLinkedGame->GetGameNumber());
    return nullptr;
}

hgeVector PositionPlusAnchor(const BaseObject& object)
{
    return hgeVector(object.GetPosition().x + object.GetAnchor().x, object.GetPosition().y + object.GetAnchor().y);
}

// A state frame over a texture of that name (nine slices), else over a
// sprite of that name; null when neither exists.
intrusive_ptr<ExpandingSprite> MakeWindowFrame(const std::string& name, void* resources)
{
    auto* manager = static_cast<hgeResourceManager*>(resources);
    if (!manager)
        manager = Service<StageLink>::Get().Resources();
    if (!manager || name.empty())
        return nullptr;
    if (HTEXTURE texture = manager->GetTexture(name.c_str()))
        return intrusive_ptr<ExpandingSprite>(new ExpandingSprite(texture));
    if (hgeSprite* sprite = manager->GetSprite(name.c_str()))
        return intrusive_ptr<ExpandingSprite>(new ExpandingSprite(sprite));
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------- tween preset

void CBaseGame::PlayFrameTweenPreset(const TweensPool* preset, BaseObject* target, const std::string& name,
                                     const std::function<void(CBaseGame*)>& callback)
{
    if (!preset || !target)
        return;
    int64_t longest = 0;
    for (const std::vector<TweenTransform>& steps : preset->queue_array) {
        intrusive_ptr<TweenQueue> queue(new TweenQueue);
        int64_t length = 0;
        for (const TweenTransform& step : steps) {
            // Every step of a window effect runs once, one way.
            AddTweenStep(*queue, *target, step, TweenStepMode::Once);
            length += WindowStepMilliseconds(step.delay) + WindowStepMilliseconds(step.duration);
        }
        queue->SetName(name);
        target->AddTween(queue);
        longest = std::max(longest, length);
    }

    // The timer that stands for the whole preset: it ends with the longest
    // list, whatever its steps are, and is the target's newest tween.
    const int duration = static_cast<int>(std::clamp<int64_t>(longest, 0, std::numeric_limits<int32_t>::max()));
    intrusive_ptr<Tween> timer(new Tween);
    timer->Init(duration, 1, false, 0, kEaseLinear);
    timer->SetName(name);
    OnWindowTweenEnd(*timer, target, [callback](BaseObject* object) {
        if (callback)
            callback(GameOfRootNode(object));
    });
    target->AddTween(timer);
}

// ---------------------------------------------------------------- the scene

void CBaseGame::ShowInScene(bool show)
{
    m_bShown = show ? 1 : 0;
    if (!m_pRootNode)
        return;
    m_pRootNode->SetActiveFlag(show);
    if (!show) {
        if (m_pRootNode->GetParent())
            m_pRootNode->RemoveFromParent();
        if (m_pBlackout && m_pBlackout->GetParent())
            m_pBlackout->RemoveFromParent();
        return;
    }

    if (BaseObject* closeButton = Service<GameWindowHost>::Get().MiniWindowCloseButton())
        AddChild(m_pRootNode.get(), closeButton);
    BaseObject* sceneRoot = Service<StageLink>::Get().SceneRoot();
    if (sceneRoot)
        AddChild(sceneRoot, m_pRootNode.get());

    // Only games over another one darken what lies below them; the
    // coincidence variant of type 2000 only when it asks for it.
    const TGame* description = m_pGameDesc;
    const bool wanted = description && !description->no_blackout && description->game_type != 0 &&
                        (description->game_type != 2000 || !description->GetParam("simulate_blackout").empty());
    if (!wanted)
        return;
    if (m_pBlackout) {
        if (sceneRoot)
            AddChild(sceneRoot, m_pBlackout.get());
        return;
    }
    float width = 0.0f;
    float height = 0.0f;
    GetDesignSize(&width, &height);
    auto* sprite = new hgeSprite(0, 0.0f, 0.0f, width, height);
    sprite->SetColor(0x00000000u);
    intrusive_ptr<BaseSprite> blackout(new BaseSprite());
    blackout->m_pSprite = sprite;
    blackout->m_bOwnsSprite = true;
    blackout->SetName("blackout_frame");
    blackout->SetLayer(m_pRootNode->GetLayer() - 30);
    m_pBlackout = blackout;
    if (sceneRoot)
        AddChild(sceneRoot, m_pBlackout.get());
    UpdateBlackoutAlpha();
}

void CBaseGame::UpdateBlackoutAlpha()
{
    if (!m_pBlackout || !m_pRootNode)
        return;
    float strength = g_gameParams.black_alpha_frames;
    if (m_pGameDesc && m_pGameDesc->blackout != -1)
        strength = static_cast<float>(m_pGameDesc->blackout);
    const float alpha = m_pRootNode->GetOpacity() / 255.0f * strength;
    m_pBlackout->SetOpacity(static_cast<uint8_t>(static_cast<int>(alpha)));
}

// ------------------------------------------------------------ back and frames

void CBaseGame::SetBackSprites(const std::vector<hgeSprite*>& sprites)
{
    if (!m_pWindowBackObject) {
        m_pWindowBackObject = new BaseSprites();
        m_pWindowBackObject->SetName(kWindowBackName);
    }
    if (auto* back = dynamic_cast<BaseSprites*>(m_pWindowBackObject.get()))
        back->m_sprites = sprites;
    if (m_pRootNode)
        AddChild(m_pRootNode.get(), m_pWindowBackObject.get());
    UpdateBackObject();
}

void CBaseGame::SetBackSprite(hgeSprite* sprite)
{
    m_pWindowBackSprite = sprite;
    if (!m_pWindowBackObject) {
        m_pWindowBackObject = new BaseSprites();
        m_pWindowBackObject->SetName(kWindowBackName);
    }
    if (Service<GameWindowHost>::Get().IsGameDone(this)) {
        if (m_pGameDesc && m_pGameDesc->easy_game != -1 && m_pWindowBackEasyDoneSprite)
            sprite = m_pWindowBackEasyDoneSprite;
        else if (m_pWindowBackDoneSprite)
            sprite = m_pWindowBackDoneSprite;
    }
    auto* back = dynamic_cast<BaseSprite*>(m_pWindowBackObject.get());
    if (!back || back->m_pSprite == sprite)
        return;
    back->SetName("!" + std::string(kWindowBackName));
    back->m_pSprite = sprite;
    UpdateBackObject();
    if (m_pRootNode)
        AddChild(m_pRootNode.get(), back);
}

void CBaseGame::UpdateBackObject()
{
    if (!m_pWindowBackObject || !m_pRootNode)
        return;
    m_pWindowBackObject->SetLayer(m_pRootNode->GetLayer());
    const float alpha = m_fWindowBackAlpha != -1.0f ? m_fWindowBackAlpha : m_pRootNode->GetOpacity();
    m_pWindowBackObject->SetOpacityF(alpha);
    m_pWindowBackObject->SetPos(m_vWindowOrigin);
    m_pWindowBackObject->SetUniformScale(m_fWindowScale);
}

namespace {

// Makes one state frame: named "expanding", sized, on its layer (kept as
// its stored layer too). The old frame stays when no picture has the name.
bool MakeStateFrame(intrusive_ptr<BaseObject>& slot, const std::string& name, void* resources, float width,
                    float height, int layer)
{
    intrusive_ptr<ExpandingSprite> frame = MakeWindowFrame(name, resources);
    if (frame) {
        if (slot && slot->GetParent())
            slot->RemoveFromParent();
        slot = frame;
    }
    auto* current = dynamic_cast<ExpandingSprite*>(slot.get());
    if (!current)
        return false;
    current->SetName("expanding");
    current->SetWidth(width);
    current->SetHeight(height);
    current->SetLayer(layer);
    current->SetLayerTag(layer);
    return true;
}

}  // namespace

void CBaseGame::SetMainFrame(const std::string& name, void* resources, float width, float height,
                             const hgeVector& offset, int layer)
{
    const int rootLayer = m_pRootNode ? m_pRootNode->GetLayer() : 0;
    if (MakeStateFrame(m_pStateFrames[1], name, resources, width, height, layer + rootLayer))
        m_vFrameOffset = offset;
    if (m_pRootNode)
        m_pRootNode->SetAnchor(hgeVector(width * 0.5f, height * 0.5f));
}

void CBaseGame::SetBeforeFrame(const std::string& name, void* resources, float width, float height,
                               const hgeVector& offset, int layer)
{
    if (MakeStateFrame(m_pStateFrames[0], name, resources, width, height, layer))
        m_vFrameOffset = offset;
}

void CBaseGame::SetAfterFrame(const std::string& name, void* resources, float width, float height,
                              const hgeVector& offset, int layer)
{
    if (MakeStateFrame(m_pStateFrames[2], name, resources, width, height, layer))
        m_vFrameOffset = offset;
}

void CBaseGame::UpdateStateFrame()
{
    intrusive_ptr<BaseObject> selected;
    SelectStateObject(selected);
    auto* frame = dynamic_cast<ExpandingSprite*>(selected.get());
    if (!frame || !m_pRootNode)
        return;

    // The frames of the other play states leave the window: only the
    // current state's frame is shown.
    for (intrusive_ptr<BaseObject>& other : m_pStateFrames)
        if (other && other.get() != frame && other->GetParent() == m_pRootNode.get())
            other->RemoveFromParent();

    const bool originSet = m_vWindowOrigin.x != 0.0f || m_vWindowOrigin.y != 0.0f;
    if (m_bFrameShown && originSet && frame->GetLayerTag() < kWindowFrameTopLayer) {
        if (!frame->GetParent())
            AddChild(m_pRootNode.get(), frame);
    } else if (frame->GetParent()) {
        frame->RemoveFromParent();
    }

    frame->ApplyAlpha(static_cast<uint8_t>(static_cast<int>(m_pRootNode->GetOpacity())));
    frame->SetUniformScale(m_fWindowScale);
    frame->SetPos(hgeVector(m_vWindowOrigin.x + m_vFrameOffset.x, m_vWindowOrigin.y + m_vFrameOffset.y));
    m_pRootNode->SetAnchor(hgeVector(frame->GetWidth(), frame->GetHeight()));
}

void CBaseGame::SetWindowLayer(int layer)
{
    if (m_pRootNode)
        m_pRootNode->SetLayer(layer);
    if (m_pTopNode)
        m_pTopNode->SetLayer(layer + 700);
}

void CBaseGame::SetAlpha(float alpha)
{
    const float truncated = std::trunc(alpha);
    const int value = truncated > -2147483648.0f && truncated < 2147483648.0f ? static_cast<int>(truncated) : 0;
    const auto opacity = static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
    if (m_pRootNode)
        m_pRootNode->SetOpacity(opacity);
    if (m_pWindowBackObject)
        m_pWindowBackObject->SetOpacity(opacity);
}

bool CBaseGame::IsPointInWindow(const hgeVector& point) const
{
    float width = 0.0f;
    float height = 0.0f;
    GetDesignSize(&width, &height);
    return point.x >= m_vWindowOrigin.x && point.x < m_vWindowOrigin.x + width && point.y >= m_vWindowOrigin.y &&
           point.y < m_vWindowOrigin.y + height;
}

BaseObject* CBaseGame::SelectStateObject()
{
    intrusive_ptr<BaseObject> frame;
    SelectStateObject(frame);
    return frame.get();
}

void CBaseGame::SelectStateObject(intrusive_ptr<BaseObject>& out)
{
    out = m_pStateFrames[1];
    if (m_nFrameState == 0 && m_pStateFrames[0])
        out = m_pStateFrames[0];
    else if (m_nFrameState == 2 && m_pStateFrames[2])
        out = m_pStateFrames[2];
}

void CBaseGame::SetFrameShown(bool flag)
{
    const uint8_t value = flag ? 1 : 0;
    if (value == m_bFrameShown)
        return;
    m_bFrameShown = value;
    UpdateStateFrame();
}

// --------------------------------------------------- opening and closing

void CBaseGame::PlayOpenEffect()
{
    m_nWindowState = 1;
    if (!m_pRootNode)
        return;
    BaseGameRender& root = *m_pRootNode;
    const TSubGameDesc* entry = FindWindowEntry(*this);
    if (!entry) {
        root.SetOriginPosition(PositionPlusAnchor(root));
        m_nWindowState = 2;
        return;
    }

    const TSubGameBlock& block = entry->sub_game_block;
    const size_t tweensBefore = root.GetTweens().size();
    PlayFrameTweenPreset(TweenPresets::Find(block.tween_open), &root, kFrameOpenEffect, [](CBaseGame* game) {
        if (game)
            game->OnFrameOpened();
    });
    if (root.GetTweens().size() == tweensBefore) {
        // Without its opening preset nothing would ever end the opening,
        // and whatever waits for the window would wait for ever.
        LogDataLine("Game %d: the window's opening preset \"%s\" does not exist; the window opens at once",
                    GetGameNumber(), block.tween_open.c_str());
        root.SetOriginPosition(PositionPlusAnchor(root));
        FinishOpenEffect();
        return;
    }

    if (!Service<StageLink>::Get().SceneRoot() || root.GetTweens().empty())
        return;
    if (IsOpeningPointUnset(m_vOpeningPoint)) {
        root.SetPos(PositionPlusAnchor(root));
        return;
    }
    int duration = block.time_open_move;
    if (duration == -1)
        duration = root.GetTweens().back()->GetDuration() / 3 * 2;
    const hgeVector origin = PositionPlusAnchor(root);
    root.SetOriginPosition(origin);
    root.SetPos(m_vOpeningPoint);
    intrusive_ptr<Tween> flight(
        CreatePositionTween(origin, duration, 1, false, 0, EaseTypeFromName("ease_inOutQuad")));
    flight->SetName(kFrameOpenEffect);
    root.AddTween(flight);
}

void CBaseGame::FinishOpenEffect()
{
    if (m_pRootNode) {
        BaseGameRender& root = *m_pRootNode;
        root.StopTweensNamed(kFrameOpenEffect, false);
        root.StopTweensNamed(kFrameCloseEffect, false);
        root.SetOpacity(255);
        root.SetUniformScale(1.0f);
        const hgeVector& origin = root.GetOriginPosition();
        if (origin.x != 0.0f || origin.y != 0.0f)
            root.SetPos(origin);
    }
    OnFrameOpened();
}

void CBaseGame::PlayFrameEffect(bool immediate)
{
    if (!m_pRootNode) {
        m_nWindowState = 3;
        return;
    }
    // The root is held here: the window may be closed, and the game let
    // go, by the end of this call.
    intrusive_ptr<BaseGameRender> root = m_pRootNode;
    root->StopTweensNamed(kFrameOpenEffect, false);
    root->StopTweensNamed(kFrameCloseEffect, false);
    m_nWindowState = 3;

    if (const TSubGameDesc* entry = FindWindowEntry(*this)) {
        const TSubGameBlock& block = entry->sub_game_block;
        PlayFrameTweenPreset(TweenPresets::Find(block.tween_close), root.get(), kFrameCloseEffect,
                             [](CBaseGame* game) {
                                 if (game)
                                     Service<GameWindowHost>::Get().CloseMiniWindow(game, false, false);
                             });
        if (Service<StageLink>::Get().SceneRoot() && !root->GetTweens().empty()) {
            // Opened in place: the preset alone closes the window.
            if (IsOpeningPointUnset(m_vOpeningPoint))
                return;
            int duration = block.time_open_move;
            if (duration == -1)
                duration = root->GetTweens().back()->GetDuration();
            intrusive_ptr<Tween> flight(
                CreatePositionTween(m_vOpeningPoint, duration, 1, false, 0, EaseTypeFromName("ease_inOutQuad")));
            flight->SetName(kFrameCloseEffect);
            root->AddTween(flight);
            const std::string sound = GetParam("close_sound");
            if (!sound.empty())
                CSoundSystem::PlaySound(sound, false, std::string());
            if (!immediate)
                return;
        }
    }

    // No effect to play, or no time for it: the window closes with the
    // next tween step.
    root->StopAllTweens(false);
    intrusive_ptr<Tween> close(new Tween);
    close->Init(0, 1, false, 0, kEaseLinear);
    close->SetName(kFrameCloseEffect);
    OnWindowTweenEnd(*close, root.get(), &CloseWindowOfRoot);
    root->AddTween(close);
}

bool CBaseGame::ShowExitMask(bool hidden)
{
    m_fExitMaskAlpha = hidden ? 0.0f : 255.0f;
    m_fExitMaskAngle = hidden ? 0.0f : 3.14159274f;
    float x = 0.0f;
    float y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    m_vExitMaskMouse = hgeVector(x, y);
    m_bExitMaskShown = hidden ? 0 : 1;
    if (hidden)
        return false;
    if (m_nExitMaskParticle == -1 && m_pGameDesc && !m_pGameDesc->mask_exit_fx.empty()) {
        m_nExitMaskParticle = ParticleSystems::Create(m_pGameDesc->mask_exit_fx, false);
        if (m_nExitMaskParticle != -1) {
            ParticleSystems::SetPosition(m_nExitMaskParticle, m_pGameDesc->mask_exit_fx_pos);
            ParticleSystems::Start(m_nExitMaskParticle);
        }
    }
    m_bExitMaskKeepAlive = 1;
    return true;
}
