// The dialog base: a GUI element (kind 2, type "Dialog") that opens over
// the game, stacks above the dialogs already open, may block the scene
// below, and closes with a result code. Every dialog of the game derives
// from it.
//
// States: 3 closed -> Show -> 0 opening (while its "tween_open_dialog"
// runs) -> 1 open -> Close -> 2 closing (while "tween_close_dialog" runs)
// or 4 waiting ("pause_before_closing") -> 3. While between Show and the
// end of OnClosed the dialog sits in the GUI manager's open-dialog map.
//
// Events (group 0, the dialog as sender): 9 shown; 10 closed with a
// non-zero result or 11 with 0; then 12. The world-object registry hears
// kind 13 with the name when shown and kind 14 when closed.
//
// Ownership: created by the interface loader like any element, never
// destroyed by closing. The emitters and the arrow animation belong to the
// dialog that made them; a clone makes its own at its Init.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"
#include "objects/ref_counter.h"

class BaseObject;
class CXDialog;
class SoundChannel;

// An integer rectangle of a dialog's client area.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CXDialog : public CBaseGui {
public:
    static constexpr int kOpening = 0;
    static constexpr int kOpen = 1;
    static constexpr int kClosing = 2;
    static constexpr int kClosed = 3;
    static constexpr int kWaiting = 4;
    // "time_deactivate" unset: the dialog never closes by itself.
    static constexpr float kNoAutoClose = -9999.0f;

    CXDialog();
    ~CXDialog() override;

    // ------------------------------------------------ element operations
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;

    // ------------------------------------------------ dialog operations
    // Closes after the "pause_before_closing" when usePause is set and the
    // parameter is given; nothing for a hidden or waiting dialog.
    virtual void RequestClose(int result, bool usePause);
    virtual void Close(int result);
    virtual bool ShowWithArg(const std::string& argument);
    virtual void Show();
    // Moves the scene's blackout under the dialog that stays below.
    virtual void ReleaseBlackout();
    // Non-modal dialogs leave the scene below playable.
    virtual bool IsNonModal() const { return m_bNonModal; }
    // The argument of a "WatchMovie" opening that the dialog does not use.
    virtual void IgnoreArgument(std::string argument) { (void)argument; }
    virtual bool ContainsPoint(const hgeVector& point);
    virtual bool PlaysAppearSound() { return true; }
    virtual void CloneSubDialog(const char* name, CXDialog*& dialog);
    virtual bool FadesToBlackScreen() { return m_bFadeToBlackScreen; }
    virtual bool CanOpen() { return true; }
    // The rectangle of the first BackGround control of the child interface;
    // (0, 0, 0, 0) when there is none.
    virtual void GetClientRect(DialogRect& rect);
    virtual void OnClosed();
    // Plays a sound once; every sound the dialog starts by name goes here.
    virtual void PlaySoundOnce(const std::string& name);

    // ---------------------------------------------------------- queries
    int GetState() const { return m_nState; }
    bool IsOpen() const { return m_nState == kOpen; }
    void SetNonModal(bool nonModal) { m_bNonModal = nonModal; }
    int GetResult() const { return m_nResult; }
    int GetBlackout() const { return m_nBlackout; }
    void SetBlackout(int blackout) { m_nBlackout = blackout; }
    bool IsFullyShown() const;
    CBaseGui* GetOkButton() { return GetChildById(m_nOkId); }
    const std::string& GetArgument() const { return m_srArgument; }
    void SetPlaySoundOnce(bool once) { m_bPlaySoundOnce = once; }
    bool ClosesOnClickOutside() const { return m_bCloseOnClick; }
    bool ClosesOnEscape() const { return m_bCloseOnEscape; }
    float GetAutoCloseTime() const { return m_fAutoCloseTime; }

    // Ends the opening: open state, scale 1, opacity 255.
    void OnOpened();
    // Skips the open animation (callers pass 255 and 100 right after Show):
    // a scale above 1 is taken as 1, so no frame is drawn enlarged.
    void ShowInstantly(uint8_t opacity, float scale, bool keepBlackout);
    // Drops an open dialog without the closing ceremony (the manager's
    // CloseDialogsExcept): tweens stopped, hidden, disabled, detached and
    // closed, so that a later Show opens it again; no events, no sounds.
    void Dismiss();

    void PauseSoundLists(bool showing);
    void PlaySoundList(bool showing);
    void StopSoundList();

    static void OnOkClicked(void* sender, void* dialog);
    static void OnCancelClicked(void* sender, void* dialog);

    // The element's description and every field of the dialog. The copy
    // makes emitters and an arrow animation of its own from the same
    // parameters: handles are never shared, so each is freed once.
    using CBaseGui::CopyFrom;
    void CopyFrom(const CXDialog& source);
    const std::vector<int>& GetParticleHandles() const { return m_vParticleHandles; }
    int GetArrowAnimation() const { return m_nArrowAnimation; }

protected:
    void CopyDialogFields(const CXDialog& source);
    // The dialog's own emitters of that particle, replacing any it holds.
    void MakeEmitters(const std::string& particle, size_t count);
    // The outside-click arrow animation, when the dialog has none yet.
    void MakeArrowAnimation();
    bool HasTween(const char* name) const;
    void StopDialogTweens();
    static hgeVector MousePosition();
    static bool LeftButtonWentDown();

    int32_t m_nState = kClosed;
    int32_t m_nSavedState = kWaiting;
    int32_t m_nOkId = -1;
    int32_t m_nCancelId = -1;
    bool m_bFadeToBlackScreen = true;
    int32_t m_nOpenEffect = 0;
    int32_t m_nCloseEffect = 0;
    hgeVector m_vAnchor;
    uint8_t m_nResult = 0;
    std::vector<int> m_vParticleHandles;
    hgeVector m_vHomePosition;
    float m_fParticleAlpha = 0.0f;
    float m_fParticleTimeLeft = 0.0f;
    float m_fParticleTime = 0.0f;
    hgeVector m_vParticleOffset;
    bool m_bCloseOnClick = false;
    bool m_bCloseOnEscape = false;
    float m_fAutoCloseTime = kNoAutoClose;
    float m_fOpenTime = 0.0f;
    bool m_bOutsideArrow = false;
    bool m_bMouseInside = false;
    int32_t m_nArrowAnimation = -1;
    std::string m_srOutsideCursor;
    bool m_bCloseOnAnyClick = false;
    std::string m_srDataFile;
    std::string m_srOpenSound;
    std::string m_srCloseSound;
    std::string m_srBackMusic;
    std::string m_srCloseBackMusic;
    std::string m_srMusicToRestore;
    std::string m_srPauseList;
    std::string m_srPauseOnCloseList;
    std::string m_srMuteList;
    std::string m_srPlayList;
    std::string m_srStopList;
    bool m_bPlaySoundOnce = false;
    std::string m_srOpenTween;
    std::string m_srCloseTween;
    bool m_bNonModal = false;
    std::vector<intrusive_ptr<SoundChannel>> m_vKeptChannels;
    int32_t m_nSpareWord = 0;
    int32_t m_nBlackout = 128;
    float m_fPauseBeforeClosing = 0.0f;
    std::string m_srArgument;
};
