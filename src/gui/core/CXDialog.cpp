#include "gui/core/CXDialog.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/CursorSprites.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "scene/CWorldObjectRegistry.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/GameParams.h"
#include "gui/core/GuiEvents.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/services/DialogRecord.h"

namespace {

constexpr const char* kDlgOpenTween = "tween_open_dialog";
constexpr const char* kDlgCloseTween = "tween_close_dialog";
// The world-object registry's events for a dialog shown and closed.
constexpr int kDlgRegistryShown = 13;
constexpr int kDlgRegistryClosed = 14;

std::vector<std::string> DlgSplitList(const std::string& list)
{
    std::vector<std::string> names;
    if (!list.empty())
        SplitString(names, list, ";");
    return names;
}

// The dialogs that vanish without the "splash_disapear" sound: maps and
// the dialog lists animate their own way out, the hint splash is silent.
bool DlgClosesSilently(const std::string& name)
{
    return name == "global_map_dialog" || name == "global_map_dialog_locations" || name == "hint_splash" ||
           name == "dialog_dialogs_obj" || name == "dialog_dialogs";
}

}  // namespace

CXDialog::CXDialog()
{
    m_nKind = 2;
    m_nBlackout = static_cast<int>(g_gameParams.black_alpha);
}

CXDialog::~CXDialog()
{
    Service<AchievementPopups>::Get().ForgetPopup(this);
    for (int& handle : m_vParticleHandles)
        ParticleSystems::Destroy(handle);
    if (m_nArrowAnimation != -1)
        CAnimationLibrary::Instance().ReleaseInstance(m_nArrowAnimation, true);
}

// ------------------------------------------------------------ helpers

hgeVector CXDialog::MousePosition()
{
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    return mouse;
}

bool CXDialog::LeftButtonWentDown()
{
    return g_pHGE && g_pHGE->Input_KeyDown(1);
}

bool CXDialog::HasTween(const char* name) const
{
    return FindTween(name) != nullptr;
}

void CXDialog::StopDialogTweens()
{
    StopTweensNamed(kDlgOpenTween, false);
    StopTweensNamed(kDlgCloseTween, false);
}

void CXDialog::PlaySoundOnce(const std::string& name)
{
    if (!name.empty())
        CSoundSystem::PlaySound(name, false, "CXDialog");
}

// --------------------------------------------------------------- Init

bool CXDialog::Init()
{
    if (!CBaseGui::Init())
        return false;
    if (IsVisible() && IsEnabled())
        m_nState = kOpen;

    auto param = [this](const char* name) -> const std::string& { return GetParamValue(name); };
    auto set = [&](const char* name) { return !param(name).empty(); };

    if (set("ok_id"))
        m_nOkId = std::atoi(param("ok_id").c_str());
    if (set("no_dep"))
        m_bNonModal = true;
    if (set("cancel_id"))
        m_nCancelId = std::atoi(param("cancel_id").c_str());
    if (m_nOkId != -1) {
        if (CBaseGui* ok = GetChildById(m_nOkId))
            CEventsManager::AddListener(0, 1, ok, static_cast<CEventObject*>(this), &CXDialog::OnOkClicked, true);
    }
    if (m_nCancelId != -1) {
        if (CBaseGui* cancel = GetChildById(m_nCancelId))
            CEventsManager::AddListener(0, 1, cancel, static_cast<CEventObject*>(this), &CXDialog::OnCancelClicked,
                                        true);
    }
    m_nOpenEffect = std::atoi(param("effect_active").c_str());
    m_nCloseEffect = std::atoi(param("effect_deactive").c_str());
    m_srOpenTween = param("tween_open_dialog");
    m_srCloseTween = param("tween_close_dialog");
    const std::string particle = param("particle");
    const int density = std::atoi(param("density_particle").c_str());
    if (set("time_deactivate"))
        m_fAutoCloseTime = static_cast<float>(std::atof(param("time_deactivate").c_str()));
    if (!particle.empty())
        MakeEmitters(particle, static_cast<size_t>(std::max(1, density)));
    m_fParticleTime = static_cast<float>(std::atof(param("effect_active").c_str()));
    m_vParticleOffset.x = static_cast<float>(std::atof(param("particle_delta_x").c_str()));
    m_vParticleOffset.y = static_cast<float>(std::atof(param("particle_delta_y").c_str()));
    // Any value turns closing by an outside click on, "0" included: the
    // designers write the key alone to mean it.
    if (set("close_on_click")) {
        m_bCloseOnClick = true;
        if (set("close_on_click_cursor_anim")) {
            m_bOutsideArrow = true;
            MakeArrowAnimation();
        }
        m_srOutsideCursor = param("close_on_click_cursor");
    }
    if (set("close_on_any_click"))
        m_bCloseOnAnyClick = true;
    if (set("close_on_escape")) {
        const std::string& value = param("close_on_escape");
        m_bCloseOnEscape = value != "0" && value != "false";
    }
    m_srDataFile = param("data_file");
    m_srOpenSound = param("sound_open");
    m_srCloseSound = param("sound_close");
    m_srBackMusic = param("back_music");
    m_srCloseBackMusic = param("close_back_music");
    m_srPauseList = param("pause_sounds");
    m_srMuteList = param("mute_sounds");
    m_srStopList = param("stop_sounds");
    m_srPauseOnCloseList = param("pause_exit_sounds");
    m_srPlayList = param("play_sounds");
    if (set("fade_to_blackscreen"))
        m_bFadeToBlackScreen = std::atoi(param("fade_to_blackscreen").c_str()) != 0;
    if (set("blackout"))
        m_nBlackout = std::atoi(param("blackout").c_str());
    if (set("render"))
        m_pLinkedObject = FindControl(param("render").c_str());

    if (m_nState == kOpen && g_guiManager)
        g_guiManager->AddOpenDialog(this);
    m_vHomePosition = GetPosition();
    return true;
}

// --------------------------------------------------------------- Show

void CXDialog::Show()
{
    CursorSprites::Select(0);
    if (m_nState != kClosing && m_nState != kClosed)
        return;

    const bool blocking = !IsNonModal();
    CXDialog* top = g_guiManager ? g_guiManager->GetTopDialog(blocking) : nullptr;
    if (top)
        BaseObject::SetLayer(GetLayerOffset() + top->GetLayer() + 1000);
    else
        BaseObject::SetLayer(GetLayerOffset() + (blocking ? 30000 : 8000));
    if (blocking && top)
        SetActive(top, false);

    if (!g_guiManager || !g_guiManager->AddOpenDialog(this)) {
        // Another dialog holds the layer: this one cannot open, and must
        // stay closed so that a later Show can try again.
        if (g_pHGE)
            g_pHGE->System_Log("CXDialog::Show -> %s: layer %d is taken, the dialog stays closed", GetName().c_str(),
                               GetLayer());
        if (blocking && top)
            SetActive(top, true);
        m_nState = kClosed;
        return;
    }

    m_vAnchor = hgeVector(-1.0f, -1.0f);
    if (m_nOpenEffect == 0 || m_nOpenEffect == 1) {
        m_nState = kOpening;
    } else if (m_nOpenEffect == 2) {
        m_vAnchor = MousePosition();
        m_nState = kOpening;
    }
    m_fParticleAlpha = 0.0f;
    if (BaseObject* root = Service<StageLink>::Get().SceneRoot()) {
        if (GetParent() != root && !m_pParentElement)
            root->AddChild(this);
    }

    if (CInterface* childInterface = GetChildInterface()) {
        if (childInterface->m_vOffset.x != 0.0f || childInterface->m_vOffset.y != 0.0f)
            SetPosition(childInterface->m_vOffset);
        const std::vector<CBaseGui*> controls = childInterface->m_vControls;
        int index = 0;
        for (CBaseGui* control : controls) {
            if (control) {
                control->BaseObject::SetLayer(control->GetLayerOffset() + 1 + GetLayer() + index);
                control->SetActiveFlag(true);
                AddChild(control);
                control->OnDialogShown(0);
            }
            ++index;
        }
    }
    if (blocking)
        SetActiveExclusive(this, false);
    SetActiveFlag(true);
    Service<DialogRecord>::Get().Opened(GetUniqueName());
    m_fParticleTimeLeft = m_fParticleTime;
    if (PlaysAppearSound() && Service<CurrentScene>::Get().IsReady())
        PlaySoundOnce("splash_apear");

    FireEvent(GUI_EVENT_DIALOG_SHOWN);
    CWorldObjectRegistry::FireEvent(kDlgRegistryShown, GetName(), std::string());
    PlaySoundOnce(m_srOpenSound);

    if (!m_srBackMusic.empty()) {
        m_srMusicToRestore = CSoundSystem::GetCurrentMusicName();
        const bool hiddenObject = Service<CurrentScene>::Get().IsHiddenObjectGame();
        if (hiddenObject && m_srMusicToRestore == "DefaultBackMusic")
            m_srMusicToRestore.clear();
        if (!m_srCloseBackMusic.empty())
            m_srMusicToRestore = m_srCloseBackMusic;
        CSoundSystem::PlayMusic(m_srBackMusic, 0.0f, true, false, false);
    }
    PauseSoundLists(true);
    StopSoundList();
    PlaySoundList(true);

    SetUniformScale(0.0f);
    SetOpacity(0);
    RunTweenTemplate(m_srOpenTween, kDlgOpenTween, nullptr);
    CBaseGui::Animate(0.0f);
}

bool CXDialog::ShowWithArg(const std::string& argument)
{
    Show();
    m_srArgument = argument;
    return true;
}

void CXDialog::ShowInstantly(uint8_t opacity, float scale, bool keepBlackout)
{
    StopDialogTweens();
    SetOpacity(opacity);
    // Callers pass 100 meaning "full size"; drawn as given, the dialog
    // would flash a hundred times too big for a frame.
    SetUniformScale(std::min(scale, 1.0f));
    if (!keepBlackout)
        m_nBlackout = 0;
    m_nState = kOpening;
}

void CXDialog::OnOpened()
{
    m_nState = kOpen;
    m_fParticleTimeLeft = m_fParticleTime;
    StopDialogTweens();
    SetUniformScale(1.0f);
    SetOpacity(255);
    m_fOpenTime = 0.0f;
    for (int handle : m_vParticleHandles) {
        const ParticleDescription* description = ParticleSystems::GetDescription(handle);
        if (description)
            PlaySoundOnce(description->sound_fx);
    }
}

bool CXDialog::IsFullyShown() const
{
    return IsVisible() && !HasTween(kDlgOpenTween);
}

// -------------------------------------------------------------- Close

void CXDialog::RequestClose(int result, bool usePause)
{
    if ((!IsVisible() && !IsEnabled()) || m_nState == kWaiting)
        return;
    const std::string& pause = GetParamValue("pause_before_closing");
    if (usePause && !pause.empty())
        m_fPauseBeforeClosing = static_cast<float>(std::atof(pause.c_str()));
    Close(result);
}

void CXDialog::Close(int result)
{
    if (HasTween(kDlgCloseTween))
        return;
    if (!IsVisible() && !IsEnabled())
        return;
    Service<DialogRecord>::Get().Closed(GetName());
    if (m_nState == kWaiting)
        return;
    if (m_fPauseBeforeClosing > 0.0f) {
        m_nSavedState = m_nState;
        m_nState = kWaiting;
        return;
    }
    m_nResult = static_cast<uint8_t>(result);
    ReleaseBlackout();

    if (m_nCloseEffect == 1 || m_nCloseEffect == 2) {
        m_nState = kClosing;
        if (m_vAnchor.x == -1.0f && m_vAnchor.y == -1.0f)
            m_vAnchor = MousePosition();
        RunTweenTemplate(m_srCloseTween, kDlgCloseTween, nullptr);
        return;
    }
    if (m_nCloseEffect == 0) {
        if (RunTweenTemplate(m_srCloseTween, kDlgCloseTween, nullptr)) {
            m_nState = kClosing;
            return;
        }
        m_nState = kClosed;
    }
    const std::string& blackout = GetParamValue("blackout");
    m_nBlackout = !blackout.empty() ? std::atoi(blackout.c_str()) : static_cast<int>(g_gameParams.black_alpha_frames);
    OnClosed();
}

void CXDialog::ReleaseBlackout()
{
    if (g_guiManager)
        g_guiManager->LowerBlackout(this);
}

void CXDialog::OnClosed()
{
    const bool blocking = !IsNonModal();
    if (blocking && g_guiManager && g_guiManager->GetBlockingDialogCount() <= 1)
        SetActiveExclusive(this, true);
    if (g_guiManager)
        g_guiManager->RemoveDialog(this);
    if (blocking && g_guiManager) {
        if (CXDialog* top = g_guiManager->GetTopDialog(true))
            SetActive(top, true);
    }
    if (CInterface* childInterface = GetChildInterface()) {
        const std::vector<CBaseGui*> controls = childInterface->m_vControls;
        for (CBaseGui* control : controls) {
            if (control)
                control->OnDialogHidden(0);
        }
    }
    PlaySoundOnce(m_srCloseSound);
    if (!m_srBackMusic.empty() && !m_srMusicToRestore.empty())
        CSoundSystem::PlayMusic(m_srMusicToRestore, 0.0f, true, false, false);
    PauseSoundLists(false);
    PlaySoundList(false);

    StopDialogTweens();
    SetUniformScale(0.0f);
    SetOpacity(0);
    m_nState = kClosed;
    m_fParticleAlpha = 0.0f;

    FireEvent(m_nResult == 0 ? GUI_EVENT_DIALOG_CLOSED_CANCEL : GUI_EVENT_DIALOG_CLOSED_OK);
    Service<DialogRecord>::Get().Closed(GetUniqueName());
    if (!DlgClosesSilently(GetName()))
        PlaySoundOnce("splash_disapear");
    FireEvent(GUI_EVENT_DIALOG_CLOSED);
    CWorldObjectRegistry::FireEvent(kDlgRegistryClosed, GetName(), std::string());
}

void CXDialog::Dismiss()
{
    StopDialogTweens();
    SetEnable(false);
    SetVisible(false);
    RemoveFromParent();
    m_nState = kClosed;
    m_nSavedState = kWaiting;
    m_fPauseBeforeClosing = 0.0f;
}

void CXDialog::OnOkClicked(void* sender, void* dialog)
{
    (void)sender;
    auto* self = static_cast<CXDialog*>(static_cast<CEventObject*>(dialog));
    if (!self->GetParamValue("pause_before_closing").empty())
        self->RequestClose(1, true);
    else
        self->Close(1);
}

void CXDialog::OnCancelClicked(void* sender, void* dialog)
{
    (void)sender;
    static_cast<CXDialog*>(static_cast<CEventObject*>(dialog))->Close(0);
}

// ------------------------------------------------------- sound lists

void CXDialog::PauseSoundLists(bool showing)
{
    for (const std::string& name : DlgSplitList(m_srPauseList)) {
        if (showing)
            CSoundSystem::PauseSound(name);
        else
            CSoundSystem::ResumeSound(name);
    }
    if (!showing) {
        for (const std::string& name : DlgSplitList(m_srPauseOnCloseList))
            CSoundSystem::PauseSound(name);
    }
    for (const std::string& name : DlgSplitList(m_srMuteList))
        CSoundSystem::SetSoundVolumeFactor(name, showing ? 0.0f : 1.0f);
}

void CXDialog::StopSoundList()
{
    for (const std::string& name : DlgSplitList(m_srStopList)) {
        if (SoundChannelPtr channel = CSoundSystem::FindPlayingChannel(name))
            m_vKeptChannels.push_back(channel);
    }
    for (const SoundChannelPtr& channel : m_vKeptChannels)
        CSoundSystem::StopChannel(channel);
    m_vKeptChannels.clear();
}

void CXDialog::PlaySoundList(bool showing)
{
    if (showing) {
        for (const std::string& name : DlgSplitList(m_srPlayList)) {
            if (SoundChannelPtr channel = CSoundSystem::PlaySound(name, true, "CXDialog"))
                m_vKeptChannels.push_back(channel);
        }
        return;
    }
    for (const SoundChannelPtr& channel : m_vKeptChannels)
        CSoundSystem::StopChannel(channel);
    m_vKeptChannels.clear();
}

// ------------------------------------------------------------- frame

void CXDialog::Update(float dt)
{
    const hgeVector mouse = MousePosition();
    if (m_bCloseOnClick && !m_srOutsideCursor.empty() && !HitTest(mouse)) {
        const int cursor = CursorSprites::FindIndex(m_srOutsideCursor);
        if (cursor != -1)
            CursorSprites::Select(cursor);
    }
    if (LeftButtonWentDown()) {
        if (HitTest(mouse))
            SetFocus();
        if (m_bCloseOnClick) {
            const bool inside = IsMouseInside(false);
            if (!inside && m_bOutsideArrow && m_nArrowAnimation != -1)
                CAnimationLibrary::Instance().Update(m_nArrowAnimation, dt);
            // A click while the dialog still grows in belongs to whatever
            // was under it a moment ago, not to this dialog.
            if (IsVisible() && !HasTween(kDlgOpenTween) && !inside)
                Close(1);
        }
        if (m_bCloseOnAnyClick)
            Close(1);
    }
    CBaseGui::Update(dt);
    m_bMouseInside = IsMouseInside(false);
    for (int& handle : m_vParticleHandles)
        ParticleSystems::Update(dt, handle);
    ApproachValue(m_fParticleAlpha, 255.0f, 500.0f, dt);
    m_vHomePosition = GetPosition();
    m_fParticleTimeLeft -= dt;
    if (m_fParticleTimeLeft <= 0.0f) {
        for (int handle : m_vParticleHandles)
            ParticleSystems::Stop(handle, false);
    }
}

void CXDialog::Animate(float dt)
{
    // The opening runs on its own clock: a paused game must not freeze it.
    if (m_nState == kOpening && g_pHGE)
        dt = g_pHGE->Timer_GetDelta(1);
    CBaseGui::Animate(dt);
    switch (m_nState) {
    case kOpening:
        if (!HasTween(kDlgOpenTween))
            OnOpened();
        break;
    case kOpen:
        if (m_fAutoCloseTime != kNoAutoClose) {
            m_fOpenTime += dt;
            if (m_fOpenTime > m_fAutoCloseTime)
                Close(1);
        }
        break;
    case kClosing:
        if (!HasTween(kDlgCloseTween))
            OnClosed();
        break;
    case kWaiting:
        m_fPauseBeforeClosing -= dt;
        if (m_fPauseBeforeClosing <= 0.0f) {
            m_nState = m_nSavedState;
            m_fPauseBeforeClosing = 0.0f;
            m_nSavedState = kWaiting;
            Close(1);
        }
        break;
    default:
        break;
    }
}

void CXDialog::Render(const RenderState& state)
{
    hgeVector saved = GetPosition();
    const int effect = (m_nState == kOpening || m_nState == kOpen) ? m_nOpenEffect : m_nCloseEffect;
    if (effect == 0 || effect == 1 || m_nState == kWaiting) {
        const float width = static_cast<float>(static_cast<int>(GetWidth()));
        const float height = static_cast<float>(static_cast<int>(GetHeight()));
        SetPosition(saved.x + (1.0f - GetScaleX()) * width / 2.0f, saved.y + (1.0f - GetScaleY()) * height / 2.0f);
    } else if (effect == 2) {
        const hgeVector& origin = GetOriginPosition();
        const float s = GetScaleX();
        saved = hgeVector(m_vAnchor.x - s * (m_vAnchor.x - origin.x), m_vAnchor.y - s * (m_vAnchor.y - origin.y));
    }
    CBaseGui::Render(state);
    SetPosition(saved);

    if (!m_vParticleHandles.empty()) {
        hgeVector base;
        if (CInterface* childInterface = GetChildInterface()) {
            base = childInterface->m_vOffset;
            for (CBaseGui* control : childInterface->m_vControls) {
                if (control && control->GetKind() == 0) {
                    base = base + control->GetPosition();
                    break;
                }
            }
        }
        for (int handle : m_vParticleHandles) {
            ParticleSystems::Move(handle, base + m_vHomePosition + m_vParticleOffset, true);
            ParticleSystems::Render(handle, static_cast<int>(m_fParticleAlpha), false);
        }
    }
    if (m_bOutsideArrow && m_nArrowAnimation != -1 && !m_bMouseInside) {
        CursorSprites::Select(-1);
        const hgeVector mouse = MousePosition();
        CAnimationLibrary::Instance().Render(m_nArrowAnimation, mouse.x, mouse.y, 3.14159274f);
    }
}

// ----------------------------------------------------------- geometry

void CXDialog::GetClientRect(DialogRect& rect)
{
    rect = DialogRect{};
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (control && control->GetKind() == 0) {
            rect.x = static_cast<int>(control->GetX());
            rect.y = static_cast<int>(control->GetY());
            rect.width = static_cast<int>(control->GetWidth());
            rect.height = static_cast<int>(control->GetHeight());
            return;
        }
    }
}

bool CXDialog::ContainsPoint(const hgeVector& point)
{
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return false;
    DialogRect rect;
    GetClientRect(rect);
    const int left = static_cast<int>(childInterface->m_vOffset.x + GetX());
    const int top = static_cast<int>(GetY() + childInterface->m_vOffset.y);
    const int px = static_cast<int>(point.x);
    const int py = static_cast<int>(point.y);
    return left <= px && px <= left + rect.width && top <= py && py <= top + rect.height;
}

// ------------------------------------------------------------- clones

CBaseGui* CXDialog::Clone()
{
    auto* copy = new CXDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}

void CXDialog::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        element = Clone();
        if (element)
            element->SetName(name);
    }
    CBaseGui::CloneTree(name, element);
}

void CXDialog::CloneSubDialog(const char* name, CXDialog*& dialog)
{
    if (!dialog) {
        dialog = new CXDialog();
        dialog->CopyFrom(*this);
        dialog->SetName(name ? name : "");
    }
    CBaseGui* element = dialog;
    CBaseGui::CloneTree(name ? name : "", element);
}

void CXDialog::CopyFrom(const CXDialog& source)
{
    if (&source == this)
        return;
    CBaseGui::CopyFrom(source);
    CopyDialogFields(source);
    m_nSavedState = source.m_nSavedState;
    m_vAnchor = source.m_vAnchor;
    m_nResult = source.m_nResult;
    m_vHomePosition = source.m_vHomePosition;
    m_fParticleAlpha = source.m_fParticleAlpha;
    m_fParticleTimeLeft = source.m_fParticleTimeLeft;
    m_fOpenTime = source.m_fOpenTime;
    m_bMouseInside = source.m_bMouseInside;
    m_srMusicToRestore = source.m_srMusicToRestore;
    m_fPauseBeforeClosing = source.m_fPauseBeforeClosing;

    // Emitters and the arrow animation of the copy's own, made as Init
    // makes them; the source keeps and frees its handles.
    MakeEmitters(GetParamValue("particle"), source.m_vParticleHandles.size());
    if (m_nArrowAnimation != -1)
        CAnimationLibrary::Instance().ReleaseInstance(m_nArrowAnimation, true);
    m_nArrowAnimation = -1;
    if (source.m_nArrowAnimation != -1)
        MakeArrowAnimation();
}

void CXDialog::MakeEmitters(const std::string& particle, size_t count)
{
    // Emitters made again replace the ones held: an initialised dialog
    // copied and initialised once more keeps one set.
    for (int& handle : m_vParticleHandles)
        ParticleSystems::Destroy(handle);
    m_vParticleHandles.clear();
    for (size_t i = 0; i < count; ++i) {
        const int handle = ParticleSystems::Create(particle, false);
        if (handle != -1)
            m_vParticleHandles.push_back(handle);
    }
}

void CXDialog::MakeArrowAnimation()
{
    if (m_nArrowAnimation != -1)
        return;
    m_nArrowAnimation = CAnimationLibrary::Instance().CreateInstance("translate_arrow");
    if (m_nArrowAnimation != -1)
        CAnimationLibrary::Instance().Play(m_nArrowAnimation, true, true, false);
}

void CXDialog::CopyDialogFields(const CXDialog& source)
{
    // The description travels; the state, emitters and the arrow animation
    // do not: a copy starts closed (it is in no open-dialog map) and makes
    // its own handles at Init, so no handle is ever released twice.
    m_nOkId = source.m_nOkId;
    m_nCancelId = source.m_nCancelId;
    m_bFadeToBlackScreen = source.m_bFadeToBlackScreen;
    m_nOpenEffect = source.m_nOpenEffect;
    m_nCloseEffect = source.m_nCloseEffect;
    m_fParticleTime = source.m_fParticleTime;
    m_vParticleOffset = source.m_vParticleOffset;
    m_bCloseOnClick = source.m_bCloseOnClick;
    m_bCloseOnEscape = source.m_bCloseOnEscape;
    m_fAutoCloseTime = source.m_fAutoCloseTime;
    m_bOutsideArrow = source.m_bOutsideArrow;
    m_srOutsideCursor = source.m_srOutsideCursor;
    m_bCloseOnAnyClick = source.m_bCloseOnAnyClick;
    m_srDataFile = source.m_srDataFile;
    m_srOpenSound = source.m_srOpenSound;
    m_srCloseSound = source.m_srCloseSound;
    m_srBackMusic = source.m_srBackMusic;
    m_srCloseBackMusic = source.m_srCloseBackMusic;
    m_srPauseList = source.m_srPauseList;
    m_srPauseOnCloseList = source.m_srPauseOnCloseList;
    m_srMuteList = source.m_srMuteList;
    m_srPlayList = source.m_srPlayList;
    m_srStopList = source.m_srStopList;
    m_bPlaySoundOnce = source.m_bPlaySoundOnce;
    m_srOpenTween = source.m_srOpenTween;
    m_srCloseTween = source.m_srCloseTween;
    m_bNonModal = source.m_bNonModal;
    m_nSpareWord = source.m_nSpareWord;
    m_nBlackout = source.m_nBlackout;
    m_srArgument = source.m_srArgument;
}
