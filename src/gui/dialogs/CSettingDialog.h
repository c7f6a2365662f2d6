// The options dialog of the main menu and of the in-game menu
// ("setting_dialog"): five volume sliders, gamma, mute, full screen, custom
// cursor, wide screen, the three-way mode, special and click effects, the
// play-back flag, and the level difficulty shown as a word.
//
// Most controls act at once: their handlers write straight into the current
// profile in memory and re-apply what changed. OK copies the controls into
// the profile once more, applies the whole settings block and writes the
// profile file; any other close re-applies the profile's settings and
// writes nothing. While a volume slider is dragged the dialog pauses the
// game's sounds and loops that slider's preview sound.
//
// Controls are looked up by name in the dialog's child interface whenever
// they are needed; a missing control skips its step, a missing profile
// every profile step.
//
// Ownership: the controls belong to the child interface; the dialog holds
// only its four preview channels, counted. Main thread only.
#pragma once

#include <array>
#include <string>

#include "gamedata/ProfileSettings.h"
#include "gui/core/CXDialog.h"
#include "media/CSoundSystem.h"

class CSettingDialog : public CXDialog {
public:
    // The preview slots, in the order the frame serves them.
    enum Preview { kMusicPreview, kEffectsPreview, kEnvironmentPreview, kVoicePreview, kPreviewCount };

    CSettingDialog();
    ~CSettingDialog() override;

    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    void Close(int result) override;
    void Show() override;
    CBaseGui* Clone() override;

    // Shows the current profile's level difficulty as a word in
    // "text_play_mode". The menu's and the game's difficulty choices call it
    // after they changed the difficulty.
    void UpdatePlayModeText();
    // Sets the named slider silently and writes the value into the text
    // control its "percentage_text" names.
    void SetStatusCheckValue(const char* name, int value);

    bool IsPreviewDragging(Preview slot) const { return m_aPreviews[slot].dragging; }
    const SoundChannelPtr& GetPreviewChannel(Preview slot) const { return m_aPreviews[slot].channel; }
    bool HasSuspendedSounds() const { return m_bSoundsSuspended; }

private:
    struct PreviewSlot {
        bool dragging = false;
        std::string sound;
        SoundChannelPtr channel;
    };

    void Subscribe(const char* control, int event, void (*handler)(void*, void*));
    void StopPreviews();
    void UpdateWideScreenBox(bool fromShow);
    // A volume or gamma slider moved: its label, then the profile field.
    void OnSliderValue(void* sender, int32_t ProfileSettings::*field);
    void StartPreviewDrag(Preview slot);
    void EndPreviewDrag(Preview slot);
    void ApplyMute(bool muted);
    void SaveControls();

    static void OnMusicChanged(void* sender, void* context);
    static void OnSoundChanged(void* sender, void* context);
    static void OnEffectsChanged(void* sender, void* context);
    static void OnEnvironmentChanged(void* sender, void* context);
    static void OnVoiceChanged(void* sender, void* context);
    static void OnGammaChanged(void* sender, void* context);
    static void OnMusicDragStart(void* sender, void* context);
    static void OnMusicDragEnd(void* sender, void* context);
    static void OnEffectsDragStart(void* sender, void* context);
    static void OnEffectsDragEnd(void* sender, void* context);
    static void OnEnvironmentDragStart(void* sender, void* context);
    static void OnEnvironmentDragEnd(void* sender, void* context);
    static void OnVoiceDragStart(void* sender, void* context);
    static void OnVoiceDragEnd(void* sender, void* context);
    static void OnCustomCursor(void* sender, void* context);
    static void OnFullScreen(void* sender, void* context);
    static void OnWideScreen(void* sender, void* context);
    static void OnSpecialEffects(void* sender, void* context);
    static void OnClickEffect(void* sender, void* context);
    static void OnMute(void* sender, void* context);
    static void OnAuthors(void* sender, void* context);
    static void OnPlayMode(void* sender, void* context);
    static void OnOfferClosed(void* sender, void* context);

    int m_nMusicPercId = -1;
    int m_nMusicSliderId = -1;
    int m_nSoundPercId = -1;
    int m_nSoundSliderId = -1;
    std::array<PreviewSlot, kPreviewCount> m_aPreviews;
    bool m_bSoundsSuspended = false;
};
