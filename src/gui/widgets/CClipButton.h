// The clip button: a push button that shows how far it has charged. Only
// the charged part of the button is drawn, cut by a clip rectangle that
// grows with the charge (or, with "FillStrike", as a row of strikes), over
// an optional disabled look. The game screen's hint and skip buttons are
// clip buttons: the charge comes from the hint recharge time or the skip
// charge percentage. While charging a charge movie plays; once charged, a
// charge-end movie plays once and an idle movie loops. A click on a button
// that is not charged shows a bubble text and reports GUI event 3; one
// while it is charged (but disabled by the game) reports event 2.
//
// What the charge and the game look depend on comes through services: the
// hint recharge time spent and the skip charge from HintCharges, the
// running hidden-object game from ControlCenterGui. Unbound, they answer as
// a game with nothing running: charged, and no game look.
//
// Ownership: the three clip movies belong to the button (their display
// objects are its children while they play); the extend movie and the
// linked element are borrowed. A clone is a plain push button. Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/widgets/CButton.h"

class BaseMovie;
class CClipButton;
class CMovieImpl;

// A movie the clip button plays on itself: "name|covers|layer offset".
class ClipMovie {
public:
    ClipMovie(const std::string& text, CClipButton* owner);
    ~ClipMovie();
    ClipMovie(const ClipMovie&) = delete;
    ClipMovie& operator=(const ClipMovie&) = delete;

    void Play();
    bool IsPlaying() const;
    bool IsCovering() const { return m_bCovers && IsPlaying(); }
    void Stop();
    bool HasDisplay() const { return m_pMovie != nullptr; }

    const std::string& GetName() const { return m_srName; }
    bool Covers() const { return m_bCovers; }
    int GetLayerOffset() const { return m_nLayerOffset; }

private:
    std::string m_srName;
    int m_nLayerOffset = 10;
    bool m_bCovers = false;
    CClipButton* m_pOwner = nullptr;
    BaseMovie* m_pMovie = nullptr;  // counted: one reference held here
};

class CClipButton : public CButton {
public:
    enum ChargeKind { kNoCharge = 0, kHintCharge = 1, kSkipCharge = 2, kCollectables = 3 };
    struct ClipRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    CClipButton();
    ~CClipButton() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    void Reset() override;
    bool CanReceiveInput() override;

    // Stops the charge movie and plays the charge-end movie, else the idle
    // movie: what a button does the moment it is charged.
    virtual void PlayChargeEnd();

    // The hint recharge spent over the profile's recharge time (the game
    // parameter's without a profile); 1 when that time is 0 or no game
    // reports a recharge.
    static float GetHintChargeFraction();
    void ShowNotReadyText();
    void DrawFillStrikes(RenderState state, float charge, int count);

    // The rectangle the last frame drew the charged part in.
    const ClipRect& GetFrameClip() const { return m_frameClip; }
    const ClipRect& GetClipRect() const { return m_clip; }
    float GetCharge() const { return m_fCharge; }
    bool IsFull() const { return m_bFull; }
    int GetChargeKind() const { return m_nChargeKind; }
    bool IsHorizontal() const { return m_bHorizontal; }
    bool IsReverse() const { return m_bReverse; }
    ClipMovie* GetChargeMovie() const { return m_pChargeMovie.get(); }
    ClipMovie* GetChargeEndMovie() const { return m_pChargeEndMovie.get(); }
    ClipMovie* GetIdleMovie() const { return m_pIdleMovie.get(); }
    void SetLinkedElement(CBaseGui* element) { m_pLinkedElement = element; }

private:
    static void OnMovieFinished(void* sender, void* context);
    void ReleaseClipMovies();
    void SetExtendMovie(const std::string& name, const std::string& delay);
    void LoadStrikePoints(const std::string& path);
    float ComputeCharge() const;
    void ApplyGameLook();
    bool RechargeSwitchOn() const;
    void PlayIdleUnlessEnding();

    CBaseGui* m_pLinkedElement = nullptr;
    std::string m_srCollectables;
    std::string m_srClipRectText;
    std::string m_srRHoverSound;
    ClipRect m_clip;
    int m_nMaxCount = 0;
    int m_nChargeKind = kNoCharge;
    float m_fCharge = 1.0f;
    int m_nFillAnimation = 0;
    bool m_bHorizontal = true;
    bool m_bReverse = false;
    bool m_bDrawLabel = false;
    bool m_bLabelOverAll = false;
    bool m_bHoverLeavePending = false;
    bool m_bFull = false;
    bool m_bOverRedraw = false;
    bool m_bAlwaysActive = false;
    std::string m_srDisableText;
    bool m_bClipOn = true;
    bool m_bFillStrikes = false;
    std::unique_ptr<ClipMovie> m_pChargeEndMovie;
    std::unique_ptr<ClipMovie> m_pChargeMovie;
    std::unique_ptr<ClipMovie> m_pIdleMovie;
    CMovieImpl* m_pExtendMovie = nullptr;
    float m_fExtendDelay = 0.0f;
    int m_nStrikeCount = 0;
    bool m_bStrikeAlpha = false;
    std::vector<hgeVector> m_vStrikePoints;
    ClipRect m_frameClip;
};
