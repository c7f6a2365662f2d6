// The hidden-object game scene (kind 3): every location of the game runs in
// it. It embeds the game control center, which plays the location's games,
// loads the game interface (slot 2) when it is created and lets it go when
// it is released.
//
// Owned by the scene switcher; main thread. Creation loads everything on
// the main thread: there is no loading screen yet, and no zoom.
#pragma once

#include "app/CBaseGameScene.h"
#include "game/CGameControlCenter.h"

class CHidingObjectsScene : public CBaseGameInitializatorScene {
public:
    static constexpr int kGameSlot = CGameControlCenter::kGameSlot;

    CHidingObjectsScene() = default;
    ~CHidingObjectsScene() override;

    bool Create(const char* scriptPath) override;
    void Update(float dt) override;
    void Release() override;
    bool IsGameActive() const override;
    bool IsMainMenu() const override { return false; }

    // The game flow of the scene's location.
    CGameControlCenter center;

private:
    bool m_bReleased = false;
};
