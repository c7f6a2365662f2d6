// The base game scene (kind 2): the main interface with its menu and
// settings buttons, its hint and skip clip buttons charged from the scene's
// start, the image box filled with the world objects the layout marks for
// it, the resource pop-up its button shows, the game the "G1" to "G6" buttons started, and a brown
// overlay while that game asks for it. Without packs (development data on
// disk) it shows "edit_mode" and samples the editing keys.
//
// Also the two initialisation scenes, which only make sure the screen
// background is set; the hidden-object scene derives from the second.
//
// Owned by the scene switcher; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/CBaseScene.h"
#include "engine/services/Service.h"
#include "gui/services/HintCharges.h"

class CResourceObtainDialog;
struct THOScene;

class CBaseGameScene : public CBaseScene {
public:
    static constexpr float kOverlayTarget = 76.8f;
    static constexpr float kOverlaySpeed = 500.0f;
    static constexpr const char* kOverlaySprite = "spt_brown";
    static constexpr const char* kMenuSound = "menu_btn_press";
    static constexpr const char* kMenuRolloverSound = "menu_btn_rollover";
    // The resource and count the interface's resource button announces.
    static constexpr const char* kDemoResource = "gold";
    static constexpr const char* kImageBoxName = "collected_items";
    // How the scene lays out its image box's row.
    static constexpr float kImageBoxGap = 24.0f;
    static constexpr float kImageBoxSpeed = 600.0f;

    CBaseGameScene() = default;
    ~CBaseGameScene() override;

    bool Create(const char* scriptPath) override;
    void Update(float dt) override;
    void RenderBack() override;
    void Release() override;

    // The game flow's mode; 1 darkens the picture. Set by the game that
    // plays in this scene.
    void SetBehaviorMode(int mode) { m_nBehaviorMode = mode; }
    int GetBehaviorMode() const { return m_nBehaviorMode; }
    float GetOverlayAlpha() const { return m_fOverlayAlpha; }
    hgeSprite* GetOverlaySprite() const { return m_pOverlay; }
    // The copy of the resource pop-up on the screen, if any.
    CResourceObtainDialog* GetResourcePopup() const { return m_pResourcePopup; }
    void ShowResourcePopup();

    // Seconds the hint and skip charges have run since the scene started;
    // the clip buttons read them through the HintCharges service, which the
    // scene answers from Create to Release (the hint system is not built).
    static float GetChargeSeconds();

private:
    int m_nBehaviorMode = 0;
    hgeSprite* m_pOverlay = nullptr;
    float m_fOverlayAlpha = 0.0f;
    float m_fOverlayTarget = kOverlayTarget;
    CResourceObtainDialog* m_pResourcePopup = nullptr;

    // The charges the clip buttons show while the scene runs.
    class Charges : public HintCharges {
    public:
        std::optional<float> HintRechargeElapsed() override;
        float SkipChargePercent() override;
    };
    Charges m_charges;
    std::optional<ScopedBind<HintCharges>> m_chargesBind;

    // The objects of the world's layout: those marked go into the image
    // box's row, and the random find list names the first three.
    void FillFromWorldLayout(THOScene& layout);
    void DropResourcePopup();
};

// The editing keys "1", "2", "D" and "C" as sampled by the base game scene
// on development data, and a fifth flag cleared with them.
extern uint8_t g_editKeyFlags[5];

class CBaseInitializatorScene : public CBaseScene {
public:
    // The base creation, then the default background unless an earlier
    // scene set one.
    bool Create(const char* scriptPath) override;
};

class CBaseGameInitializatorScene : public CBaseInitializatorScene {
};
