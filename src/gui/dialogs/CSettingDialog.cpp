// The settings dialog: the profile into the controls on Show, the live
// handlers while open, the preview loops of a slider drag, and the profile
// written on OK or re-applied otherwise.

#include "gui/dialogs/CSettingDialog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CStatusCheck.h"
#include "objects/CEventsManager.h"
#include "platform/Platform.h"
#include "scene/CGammaCorrection.h"
#include "xml/GameParams.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/services/MainMenu.h"
#include "gui/services/TranslationTable.h"

namespace {

constexpr const char* kSdlgMusicSlider = "music_status_check";
constexpr const char* kSdlgSoundSlider = "sound_status_check";
constexpr const char* kSdlgEffectsSlider = "sound_effects_status_check";
constexpr const char* kSdlgEnvironmentSlider = "sound_enveronment_status_check";
constexpr const char* kSdlgVoiceSlider = "sound_voice_status_check";
constexpr const char* kSdlgGammaSlider = "gamma_correction_status_check";
// The interface slot of the main menu, whose difficulty choice the dialog
// listens to.
constexpr int kSdlgMenuSlot = 1;

// The sliders of the preview slots, in slot order.
constexpr const char* kSdlgPreviewSliders[CSettingDialog::kPreviewCount] = {
    kSdlgMusicSlider, kSdlgEffectsSlider, kSdlgEnvironmentSlider, kSdlgVoiceSlider};

CSettingDialog* SdlgDialogOf(void* context)
{
    return static_cast<CSettingDialog*>(static_cast<CEventObject*>(context));
}

Profile* SdlgProfile()
{
    return ProfileManager::GetCurrentProfile();
}

// A slider may hand out anything a drag or a scaled track click produced;
// the profile only ever holds 0..100.
int32_t SdlgStoredPercent(float value)
{
    return std::clamp(static_cast<int32_t>(value), 0, 100);
}

std::wstring SdlgNumberText(int value, bool withPercent)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, withPercent ? "%d%%" : "%d", value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

bool SdlgIsChecked(CBaseGui* control)
{
    auto* box = dynamic_cast<CButton*>(control);
    return box && box->IsDown();
}

// The desktop has the default window's shape: a wide-screen stretch would
// change nothing. Compared as single-precision ratios, as the screen mode
// code does.
bool SdlgDesktopHasDefaultAspect()
{
    int width = 0;
    int height = 0;
    platform::GetDesktopSize(&width, &height);
    if (height == 0 || g_gameParams.default_window_height == 0)
        return false;
    const float desktop = static_cast<float>(width) / static_cast<float>(height);
    const float window = static_cast<float>(g_gameParams.default_window_width) /
                         static_cast<float>(g_gameParams.default_window_height);
    return desktop == window;
}

bool SdlgIsWindowed()
{
    return g_pHGE && g_pHGE->System_GetStateBool(HGE_WINDOWED);
}

// Reading the pointer and writing it back makes the platform redraw the
// cursor at once in its new look.
void SdlgResetPointer()
{
    if (!g_pHGE)
        return;
    float x = 0.0f;
    float y = 0.0f;
    g_pHGE->Input_GetMousePos(&x, &y);
    g_pHGE->Input_SetMousePos(x, y, false);
}

}  // namespace

CSettingDialog::CSettingDialog() = default;

CSettingDialog::~CSettingDialog()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
    for (PreviewSlot& slot : m_aPreviews) {
        if (slot.channel)
            CSoundSystem::StopChannel(slot.channel);
        slot.channel = nullptr;
    }
}

CBaseGui* CSettingDialog::Clone()
{
    auto* copy = new CSettingDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}

void CSettingDialog::Subscribe(const char* control, int event, void (*handler)(void*, void*))
{
    if (CBaseGui* sender = FindControl(control))
        CEventsManager::AddListener(0, event, sender, static_cast<CEventObject*>(this), handler, false);
}

bool CSettingDialog::Init()
{
    if (!CXDialog::Init())
        return false;
    m_nMusicPercId = GetChildIdByName("music_perc");
    m_nMusicSliderId = GetChildIdByName(kSdlgMusicSlider);
    m_nSoundPercId = GetChildIdByName("sound_perc");
    m_nSoundSliderId = GetChildIdByName(kSdlgSoundSlider);

    Subscribe(kSdlgMusicSlider, GUI_EVENT_VALUE_CHANGED, &OnMusicChanged);
    Subscribe(kSdlgSoundSlider, GUI_EVENT_VALUE_CHANGED, &OnSoundChanged);
    Subscribe(kSdlgEffectsSlider, GUI_EVENT_VALUE_CHANGED, &OnEffectsChanged);
    Subscribe(kSdlgEnvironmentSlider, GUI_EVENT_VALUE_CHANGED, &OnEnvironmentChanged);
    Subscribe(kSdlgVoiceSlider, GUI_EVENT_VALUE_CHANGED, &OnVoiceChanged);
    Subscribe(kSdlgGammaSlider, GUI_EVENT_VALUE_CHANGED, &OnGammaChanged);

    using Handler = void (*)(void*, void*);
    const Handler starts[kPreviewCount] = {&OnMusicDragStart, &OnEffectsDragStart, &OnEnvironmentDragStart,
                                           &OnVoiceDragStart};
    const Handler ends[kPreviewCount] = {&OnMusicDragEnd, &OnEffectsDragEnd, &OnEnvironmentDragEnd, &OnVoiceDragEnd};
    for (int slot = 0; slot < kPreviewCount; ++slot) {
        CBaseGui* slider = FindControl(kSdlgPreviewSliders[slot]);
        if (!slider)
            continue;
        m_aPreviews[slot].sound = slider->GetParamValue("on_change_sound");
        // A slider without a preview sound has nothing to pause the game for.
        if (!m_aPreviews[slot].sound.empty()) {
            Subscribe(kSdlgPreviewSliders[slot], GUI_EVENT_DRAG_STARTED, starts[slot]);
            Subscribe(kSdlgPreviewSliders[slot], GUI_EVENT_DRAG_ENDED, ends[slot]);
        }
    }

    Subscribe("ch_custom_cur", GUI_EVENT_CLICKED, &OnCustomCursor);
    Subscribe("ch_fullscreen", GUI_EVENT_CLICKED, &OnFullScreen);
    Subscribe("ch_widescreen", GUI_EVENT_CLICKED, &OnWideScreen);
    Subscribe("button_authors", GUI_EVENT_CLICKED, &OnAuthors);
    Subscribe("button_play_mode", GUI_EVENT_CLICKED, &OnPlayMode);
    Subscribe("ch_special_effects", GUI_EVENT_CLICKED, &OnSpecialEffects);
    Subscribe("ch_click_effect", GUI_EVENT_CLICKED, &OnClickEffect);
    Subscribe("sound_mute", GUI_EVENT_CLICKED, &OnMute);
    if (g_guiManager) {
        if (CBaseGui* offer = g_guiManager->GetControl(kSdlgMenuSlot, "offer_dialog"))
            CEventsManager::AddListener(0, GUI_EVENT_DIALOG_CLOSED, offer, static_cast<CEventObject*>(this),
                                        &OnOfferClosed, false);
    }
    return true;
}

// ---------------------------------------------------------------- Show --

void CSettingDialog::SetStatusCheckValue(const char* name, int value)
{
    // A slider made by its class name carries no kind: its class says it.
    auto* slider = dynamic_cast<CStatusCheck*>(FindControl(name));
    if (!slider)
        return;
    slider->SetPercent(static_cast<float>(value));
    if (CBaseGui* label = FindControl(slider->GetParamValue("percentage_text").c_str()))
        label->SetText(SdlgNumberText(value, false));
}

void CSettingDialog::Show()
{
    CXDialog::Show();
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    const ProfileSettings& s = profile->settings;
    SetStatusCheckValue(kSdlgMusicSlider, s.music_volume);
    SetStatusCheckValue(kSdlgSoundSlider, s.sound_volume);
    SetStatusCheckValue(kSdlgEffectsSlider, s.sound_effects_volume);
    SetStatusCheckValue(kSdlgEnvironmentSlider, s.sound_envirinment_volume);
    SetStatusCheckValue(kSdlgVoiceSlider, s.sound_voice_volume);
    SetStatusCheckValue(kSdlgGammaSlider, s.gamma_correction);

    const struct {
        const char* name;
        bool checked;
    } boxes[] = {
        {"ch_fullscreen", s.full_screen != 0},
        {"ch_custom_cur", s.custom_cursor != 0},
        {"ch_play_back", s.play_back != 0},
        {"ch_widescreen", s.wide_screen != 0},
        {"ch_mode1", s.mode == 0},
        {"ch_mode2", s.mode == 1},
        {"ch_mode3", s.mode == 2},
        {"ch_special_effects", s.special_effects != 0},
        {"ch_click_effect", s.click_effect != 0},
        {"sound_mute", s.sound_mute != 0},
    };
    for (const auto& box : boxes) {
        if (auto* check = dynamic_cast<CCheckBox*>(FindControl(box.name)))
            check->SetChecked(box.checked);
    }
    UpdatePlayModeText();
    UpdateWideScreenBox(true);
}

void CSettingDialog::UpdateWideScreenBox(bool fromShow)
{
    auto* box = dynamic_cast<CCheckBox*>(FindControl("ch_widescreen"));
    if (!box)
        return;
    if (SdlgIsWindowed()) {
        // Show leaves a windowed box alone; the next frame settles it.
        if (!fromShow) {
            box->SetChecked(false);
            box->SetEnable(false);
        }
        return;
    }
    if (fromShow) {
        box->SetEnable(false);
        if (SdlgDesktopHasDefaultAspect())
            box->SetChecked(false);
        return;
    }
    if (box->IsEnabled())
        return;
    if (SdlgDesktopHasDefaultAspect()) {
        box->SetChecked(false);
        return;
    }
    box->SetEnable(true);
    const Profile* profile = SdlgProfile();
    box->SetChecked(profile && profile->settings.wide_screen != 0);
}

void CSettingDialog::UpdatePlayModeText()
{
    Profile* profile = SdlgProfile();
    CBaseGui* text = FindControl("text_play_mode");
    if (!profile || !text)
        return;
    static const char* const kTokens[] = {"DifficultyEasy", "DifficultyNormal", "DifficultyHard", "DifficultyCustom"};
    static const wchar_t* const kWords[] = {L"easy", L"normal", L"hard", L"custom"};
    const int difficulty = profile->settings.level_difficulty;
    if (difficulty < 0 || difficulty > 3) {
        text->SetText(std::wstring());
        text->StoreTextToken(std::string());
        return;
    }
    const char* token = kTokens[difficulty];
    std::wstring word = Service<TranslationTable>::Get().Translate(token);
    if (word.empty()) {
        word = Localization::GetText(token);
        // The table answers an unknown token with the token itself: no text.
        if (word == std::wstring(token, token + std::char_traits<char>::length(token)))
            word.clear();
    }
    if (word.empty())
        word = kWords[difficulty];
    text->SetText(word);
    text->StoreTextToken(token);
}

// -------------------------------------------------------------- sliders --

void CSettingDialog::OnSliderValue(void* sender, int32_t ProfileSettings::*field)
{
    auto* slider = EventObjectCast<CStatusCheck>(sender);
    if (!slider)
        return;
    const float value = slider->GetPercent();
    const std::string& labelName = slider->GetParamValue("percentage_text");
    if (!labelName.empty()) {
        CBaseGui* root = slider->GetRootElement();
        if (CBaseGui* label = root ? root->FindControl(labelName.c_str()) : nullptr)
            label->SetText(SdlgNumberText(static_cast<int>(value), false));
    }
    if (Profile* profile = SdlgProfile())
        profile->settings.*field = SdlgStoredPercent(value);
}

void CSettingDialog::OnMusicChanged(void* sender, void* context)
{
    CSettingDialog* self = SdlgDialogOf(context);
    self->OnSliderValue(sender, &ProfileSettings::music_volume);
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    SetChannelVolumePercent(CSoundSystem::GetMusicChannelState(), profile->settings.music_volume);
    if (const SoundChannelPtr& preview = self->m_aPreviews[kMusicPreview].channel)
        SetChannelVolumePercent(preview, profile->settings.music_volume);
}

namespace {

void SdlgApplyGroupVolumes()
{
    if (const Profile* profile = SdlgProfile()) {
        const ProfileSettings& s = profile->settings;
        CSoundSystem::ApplyVolumes(s.sound_volume, s.sound_effects_volume, s.sound_envirinment_volume,
                                   s.sound_voice_volume);
    }
}

}  // namespace

void CSettingDialog::OnSoundChanged(void* sender, void* context)
{
    SdlgDialogOf(context)->OnSliderValue(sender, &ProfileSettings::sound_volume);
    SdlgApplyGroupVolumes();
}

void CSettingDialog::OnEffectsChanged(void* sender, void* context)
{
    SdlgDialogOf(context)->OnSliderValue(sender, &ProfileSettings::sound_effects_volume);
    SdlgApplyGroupVolumes();
}

void CSettingDialog::OnEnvironmentChanged(void* sender, void* context)
{
    SdlgDialogOf(context)->OnSliderValue(sender, &ProfileSettings::sound_envirinment_volume);
    SdlgApplyGroupVolumes();
}

void CSettingDialog::OnVoiceChanged(void* sender, void* context)
{
    SdlgDialogOf(context)->OnSliderValue(sender, &ProfileSettings::sound_voice_volume);
    SdlgApplyGroupVolumes();
}

void CSettingDialog::OnGammaChanged(void* sender, void* context)
{
    SdlgDialogOf(context)->OnSliderValue(sender, &ProfileSettings::gamma_correction);
    if (!SdlgProfile())
        return;
    if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
        gamma->SetLevel(EventObjectCast<CStatusCheck>(sender)->GetPercent());
}

// ------------------------------------------------------------- previews --

void CSettingDialog::StartPreviewDrag(Preview slot)
{
    // In the main menu the menu music itself is the music preview: nothing
    // to pause for it.
    const bool pause = slot != kMusicPreview || !Service<MainMenu>::Get().IsShown();
    if (pause && CSoundSystem::GetSystemState() != 3) {
        CSoundSystem::Suspend();
        m_bSoundsSuspended = true;
    }
    m_aPreviews[slot].dragging = true;
    Profile* profile = SdlgProfile();
    if (profile && profile->settings.sound_mute) {
        profile->settings.sound_mute = 0;
        if (auto* box = dynamic_cast<CCheckBox*>(FindControl("sound_mute")))
            box->SetChecked(false);
        if (g_pHGE)
            g_pHGE->Sound_SetMuted(false);
    }
}

void CSettingDialog::EndPreviewDrag(Preview slot)
{
    if (m_bSoundsSuspended) {
        m_bSoundsSuspended = false;
        CSoundSystem::ResumeAll(false);
    }
    m_aPreviews[slot].dragging = false;
}

void CSettingDialog::OnMusicDragStart(void*, void* context) { SdlgDialogOf(context)->StartPreviewDrag(kMusicPreview); }
void CSettingDialog::OnMusicDragEnd(void*, void* context) { SdlgDialogOf(context)->EndPreviewDrag(kMusicPreview); }
void CSettingDialog::OnEffectsDragStart(void*, void* context) { SdlgDialogOf(context)->StartPreviewDrag(kEffectsPreview); }
void CSettingDialog::OnEffectsDragEnd(void*, void* context) { SdlgDialogOf(context)->EndPreviewDrag(kEffectsPreview); }
void CSettingDialog::OnEnvironmentDragStart(void*, void* context)
{
    SdlgDialogOf(context)->StartPreviewDrag(kEnvironmentPreview);
}
void CSettingDialog::OnEnvironmentDragEnd(void*, void* context)
{
    SdlgDialogOf(context)->EndPreviewDrag(kEnvironmentPreview);
}
void CSettingDialog::OnVoiceDragStart(void*, void* context) { SdlgDialogOf(context)->StartPreviewDrag(kVoicePreview); }
void CSettingDialog::OnVoiceDragEnd(void*, void* context) { SdlgDialogOf(context)->EndPreviewDrag(kVoicePreview); }

void CSettingDialog::StopPreviews()
{
    for (PreviewSlot& slot : m_aPreviews) {
        if (slot.channel)
            CSoundSystem::StopChannel(slot.channel);
        slot.channel = nullptr;
        slot.dragging = false;
    }
}

// --------------------------------------------------------------- frame --

void CSettingDialog::Update(float dt)
{
    CXDialog::Update(dt);
    UpdateWideScreenBox(false);
    const bool mainMenu = Service<MainMenu>::Get().IsShown();
    for (int i = 0; i < kPreviewCount; ++i) {
        PreviewSlot& slot = m_aPreviews[i];
        const bool playing = IsChannelPlaying(slot.channel);
        if (slot.dragging && !playing) {
            if (i == kMusicPreview && mainMenu)
                continue;
            slot.channel = CSoundSystem::PlaySound(slot.sound, true, "on_change_sound");
        } else if (!slot.dragging && playing) {
            CSoundSystem::StopChannel(slot.channel);
            slot.channel = nullptr;
        }
    }
}

void CSettingDialog::Render(const RenderState& state)
{
    const std::pair<int, int> pairs[] = {{m_nMusicPercId, m_nMusicSliderId}, {m_nSoundPercId, m_nSoundSliderId}};
    for (const auto& [labelId, sliderId] : pairs) {
        CBaseGui* label = GetChildById(labelId);
        auto* slider = dynamic_cast<CStatusCheck*>(GetChildById(sliderId));
        if (label && slider)
            label->SetText(SdlgNumberText(static_cast<int>(slider->GetPercent()), true));
    }
    CXDialog::Render(state);
}

// --------------------------------------------------------------- close --

void CSettingDialog::Close(int result)
{
    StopPreviews();
    // Closing hides the dialog at once when it has no closing tween: ask
    // before whether there was anything to close.
    const bool wasShown = IsVisible() || IsEnabled();
    CXDialog::Close(result);
    if (!wasShown)
        return;
    if (result != 0) {
        SaveControls();
        return;
    }
    ApplyProfileSettings(SdlgProfile());
}

void CSettingDialog::SaveControls()
{
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    ProfileSettings copy = profile->settings;
    const struct {
        const char* name;
        int32_t ProfileSettings::*field;
    } sliders[] = {
        {kSdlgMusicSlider, &ProfileSettings::music_volume},
        {kSdlgSoundSlider, &ProfileSettings::sound_volume},
        {kSdlgEffectsSlider, &ProfileSettings::sound_effects_volume},
        {kSdlgEnvironmentSlider, &ProfileSettings::sound_envirinment_volume},
        {kSdlgVoiceSlider, &ProfileSettings::sound_voice_volume},
        {kSdlgGammaSlider, &ProfileSettings::gamma_correction},
    };
    for (const auto& entry : sliders) {
        if (auto* slider = dynamic_cast<CStatusCheck*>(FindControl(entry.name)))
            copy.*entry.field = SdlgStoredPercent(slider->GetPercent());
    }
    CBaseGui* fullScreen = FindControl("ch_fullscreen");
    if (fullScreen)
        copy.full_screen = SdlgIsChecked(fullScreen);
    if (CBaseGui* box = FindControl("ch_play_back"))
        copy.play_back = SdlgIsChecked(box);
    if (CBaseGui* box = FindControl("sound_mute"))
        copy.sound_mute = SdlgIsChecked(box);
    CBaseGui* wide = FindControl("ch_widescreen");
    if (wide && wide->IsEnabled())
        copy.wide_screen = SdlgIsChecked(wide);
    if (SdlgIsChecked(FindControl("ch_mode3")))
        copy.mode = 2;
    else if (SdlgIsChecked(FindControl("ch_mode2")))
        copy.mode = 1;
    else if (SdlgIsChecked(FindControl("ch_mode1")))
        copy.mode = 0;
    // A disabled full-screen box means the game cannot run in a window.
    if (fullScreen && !fullScreen->IsEnabled())
        copy.full_screen = 1;
    profile->ApplySettings(copy);
    // The dialog closes either way; a profile that could not be written
    // keeps its previous file, and the log says why the change is gone
    // after a restart.
    if (!profile->Save())
        LogDataLine("Settings dialog: the settings could not be saved to the profile \"%s\"",
                    WideToUtf8(profile->name).c_str());
}

// ---------------------------------------------------------- check boxes --

void CSettingDialog::OnCustomCursor(void* sender, void*)
{
    const bool checked = SdlgIsChecked(EventObjectCast<CBaseGui>(sender));
    if (g_pHGE)
        g_pHGE->System_SetStateBool(HGE_HIDEMOUSE, checked);
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    profile->settings.custom_cursor = checked;
    ApplyProfileSettings(profile);
    SdlgResetPointer();
}

void CSettingDialog::OnFullScreen(void* sender, void*)
{
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    // The render callback switches the display mode to follow the flag.
    profile->settings.full_screen = SdlgIsChecked(EventObjectCast<CBaseGui>(sender));
    ApplyProfileSettings(profile);
    SdlgResetPointer();
}

void CSettingDialog::OnWideScreen(void* sender, void*)
{
    if (Profile* profile = SdlgProfile())
        profile->settings.wide_screen = SdlgIsChecked(EventObjectCast<CBaseGui>(sender));
}

void CSettingDialog::OnSpecialEffects(void* sender, void*)
{
    if (Profile* profile = SdlgProfile())
        profile->settings.special_effects = SdlgIsChecked(EventObjectCast<CBaseGui>(sender));
}

void CSettingDialog::OnClickEffect(void* sender, void*)
{
    if (Profile* profile = SdlgProfile())
        profile->settings.click_effect = SdlgIsChecked(EventObjectCast<CBaseGui>(sender));
}

void CSettingDialog::OnMute(void* sender, void* context)
{
    SdlgDialogOf(context)->ApplyMute(SdlgIsChecked(EventObjectCast<CBaseGui>(sender)));
}

void CSettingDialog::ApplyMute(bool muted)
{
    Profile* profile = SdlgProfile();
    if (!profile)
        return;
    ProfileSettings& s = profile->settings;
    s.sound_mute = muted;
    if (g_pHGE)
        g_pHGE->Sound_SetMuted(muted);
    // Unmuting goes back to the game's defaults, not to the volumes before
    // muting.
    const TDefSettings& defaults = g_gameParams.default_settings;
    s.music_volume = muted ? 0 : defaults.music_volume;
    s.sound_volume = muted ? 0 : defaults.sound_volume;
    s.sound_effects_volume = muted ? 0 : defaults.sound_effects_volume;
    s.sound_envirinment_volume = muted ? 0 : defaults.sound_envirinment_volume;
    s.sound_voice_volume = muted ? 0 : defaults.sound_voice_volume;

    const struct {
        const char* name;
        int32_t value;
    } sliders[] = {
        {kSdlgMusicSlider, s.music_volume},
        {kSdlgSoundSlider, s.sound_volume},
        {kSdlgEffectsSlider, s.sound_effects_volume},
        {kSdlgEnvironmentSlider, s.sound_envirinment_volume},
        {kSdlgVoiceSlider, s.sound_voice_volume},
    };
    for (const auto& entry : sliders) {
        if (auto* slider = dynamic_cast<CStatusCheck*>(FindControl(entry.name)))
            slider->SetPercent(static_cast<float>(entry.value));
    }
    if (CInterface* children = GetChildInterface()) {
        for (CBaseGui* control : children->m_vControls) {
            if (!control)
                continue;
            const std::string& labelName = control->GetParamValue("percentage_text");
            if (labelName.empty())
                continue;
            if (CBaseGui* label = FindControl(labelName.c_str())) {
                const std::string& text = label->GetParamValue("default_text");
                label->SetText(ExpandTextMacros(std::wstring(text.begin(), text.end())));
            }
        }
    }
    CSoundSystem::ReapplyAllVolumes();
}

// -------------------------------------------------------------- buttons --

void CSettingDialog::OnAuthors(void*, void*)
{
    if (Service<MainMenu>::Get().IsShown())
        Service<MainMenu>::Get().ShowCredits();
    else
        Service<ControlCenterGui>::Get().ShowCredits();
}

void CSettingDialog::OnPlayMode(void*, void*)
{
    if (Service<MainMenu>::Get().IsShown())
        Service<MainMenu>::Get().OpenPlayModeChoice();
}

void CSettingDialog::OnOfferClosed(void*, void* context)
{
    SdlgDialogOf(context)->UpdatePlayModeText();
}
