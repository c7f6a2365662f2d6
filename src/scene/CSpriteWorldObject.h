// The ordinary object of hidden-object scenes and most minigames: a world
// object drawn from the sprites of its current state. It adds the pixel hit
// test against masks, the two-sprite swap of a state with its cross-fade,
// the cross-fade when a state change replaces the displayed sprite, the
// found effects (flight to the find list, particle burst, scale and fade),
// showing and hiding other objects, and the animations its description
// names.
//
// CSpriteWorldObject.cpp      sprites, hit test, swaps, found effects
// CSpriteWorldObjectDraw.cpp  per-frame update and drawing
//
// Main thread only.
#pragma once

#include <set>
#include <string>

#include "scene/CWorldObject.h"

class CMeshImpl;

class CSpriteWorldObject : public CWorldObject {
public:
    explicit CSpriteWorldObject(SceneGame* game);
    ~CSpriteWorldObject() override;

    // ------------------------------------------------- display object
    bool IsPickable() override;
    bool HitTest(const hgeVector& screenPoint) override;
    void Release() override;
    void Draw() override;                          // CSpriteWorldObjectDraw.cpp
    void Update(float dt) override;                // CSpriteWorldObjectDraw.cpp
    void Render(const RenderState& state) override;  // CSpriteWorldObjectDraw.cpp

    // ------------------------------------------------- world object
    void OnFound() override;
    bool SetDescription(THidingObjectDesc* description) override;
    void PlayScaleEffect() override;
    bool IsSpriteObject() const override { return true; }
    void StartMaskSwap(bool withSound) override;
    void ApplyVisibilityObjects() override;
    void IterateState(int newIndex, bool skipActions) override;
    bool IsMaskSwapping() const override { return m_pSwapFrom != nullptr || m_pSwapTo != nullptr; }
    void StopMaskSwap() override { m_pSwapFrom = m_pSwapTo = nullptr; }
    void SetOver(bool value, bool force) override;

    // ------------------------------------------------- sprites
    hgeSprite* GetCurrentSprite() const;
    hgeSprite* GetHitSprite() const;
    hgeSprite* GetOverSprite() const;
    hgeSprite* GetPressSprite() const;
    std::string GetOverSpriteSound() const;

    void IterateToNext(bool skipActions) { IterateState(-1, skipActions); }
    void StartTriangleScaleEffect(float amount);
    void KillOverParticle();
    void ClearSwapFade() { StopMaskSwap(); }
    // A wrong swap: the objects of the same game showing their second
    // sprite swap back, with the wrong-swap sound.
    void RejectSwap();
    void CheckSwapGroup();
    void PlayClickSpriteSounds();
    // The current state record (clamped index) and the sprite shown for it.
    TStateHidingObjDesc* StateRecord() const;
    hgeSprite* ShownSprite() const;

    // ------------------------------------------------- drawing steps
    void RenderSwapFade(const RenderState& state);
    void RenderBlazingSprite(TStateHidingObjDesc* state, const RenderState& renderState);

    // The sprite objects marked by the scene (the registry empties the set
    // between scenes).
    static std::set<CSpriteWorldObject*>& MarkedObjects();

public:
    float m_overAlpha = 0.0f;
    float m_lastOverAlpha = 0.0f;
    uint8_t m_overShown = 0;
    uint8_t m_prevOver = 0;
    CMeshImpl* m_pMesh = nullptr;  // owned
    float m_translateTimer = 0.0f;
    int m_hFirstAnim = -1;
    int m_hSecondAnim = -1;
    int m_hCurrentAnim = -1;
    hgeSprite* m_pSwapFrom = nullptr;
    hgeSprite* m_pSwapTo = nullptr;
    CMovieImpl* m_pSwapMovie = nullptr;
    float m_swapFade = 0.0f;
    hgeVector m_swapOffset;
    uint8_t m_maskSwap = 0;
    uint8_t m_covered = 0;
    uint8_t m_forcedOver = 0;
    hgeVector m_prevAnchor;
    hgeVector m_newAnchor;
    uint8_t m_animSelector = 1;
    uint8_t m_wantedAnimSelector = 1;
};
