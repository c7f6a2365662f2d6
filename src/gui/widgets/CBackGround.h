// The background element: the plain picture of the interface files (kind
// 0, "BackGround"). Dialog backgrounds, panels, frames and decorations are
// made of it. It hit-tests by pixel, has an optional click mask, an
// optional selection highlight shared by all selectable backgrounds, click
// and hover events and actions, a popup hint, and a picture chosen by the
// player's progress.
//
// Main thread; the selected background is one plain global.
#pragma once

#include <cstdint>

#include "gui/core/CBaseGui.h"

class hgeSprite;

class CBackGround : public CBaseGui {
public:
    CBackGround();
    ~CBackGround() override;

    bool HitTest(const hgeVector& screenPoint) override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    bool SwapWith(CAnimObject* other, int childState) override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;
    CBaseGui* Clone() override;
    bool IsUnderMouse() override;

    // The picture is opaque at the screen point (mode 0 tests pixels).
    virtual bool HitTestPixels(float x, float y, int mode, int spareA, int spareB);
    // The click sprite is opaque at the screen point.
    virtual bool HitTestClickMask(float x, float y);

    bool IsSelectable() const { return m_bSelectable; }
    hgeSprite* GetSelectionSprite() const { return m_pSelectSprite; }
    hgeSprite* GetClickMask() const { return m_pClickMask; }

    // The selected background of the whole game, or null.
    static CBackGround* GetSelected();
    static void SetSelected(CBackGround* background);

private:
    void CopyBackgroundFields(const CBackGround& source);
    void ApplyProgressPicture();

    bool m_bSelectable = false;
    int32_t m_nMutex = -1;
    hgeSprite* m_pSelectSprite = nullptr;
    hgeSprite* m_pClickMask = nullptr;
};

// Shows one sprite as the element's only animation; nothing for null.
void SetSprite(CAnimObject* object, hgeSprite* sprite);
// The sprite of the second name from the object's resource group; with fit
// the new picture is scaled over the old bounding rectangle.
void SetSpriteByName(CAnimObject* object, const std::string& controlName, const std::string& spriteName, bool fit);
