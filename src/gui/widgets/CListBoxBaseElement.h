// One row of a list box: its text (or picture name and count), the
// caller's object it stands for, fonts, icon, opacities, a library
// animation (the find list's strike-through) and a particle (its sparkle),
// and the drawing of the row with the list's one row template, a label the
// list moves from row to row.
//
// Ownership: rows are kept by value in their list box and copied with it;
// a row owns its text, picture name and children, never its user data,
// icon, fonts, animation instance or particle system (handles are copied as
// numbers). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class BitMapFont;
class CBaseGui;
class CBaseListBox;
class CText;
class hgeFont;
class hgeSprite;
struct RenderState;

class CListBoxBaseElement {
public:
    CListBoxBaseElement() = default;
    CListBoxBaseElement(const CListBoxBaseElement&) = default;
    CListBoxBaseElement& operator=(const CListBoxBaseElement&) = default;
    virtual ~CListBoxBaseElement() = default;

    // Draws the row with the template at (x, y); drawOffset, when given,
    // moves the icon (a dragged row's icon follows the pointer).
    virtual void Draw(CBaseListBox* list, CText* rowTemplate, float x, float y, int templateWidth,
                      const RenderState& state, const hgeVector* drawOffset);

    // Creates the looping animation once; an unknown name leaves none.
    void SetAnimation(const char* name);
    // A particle that lives for two seconds of drawing.
    void StartParticle(const std::string& name);
    void AddChild(const std::wstring& text, void* userData);
    CListBoxBaseElement* AddChildWithIcon(hgeSprite* icon, void* userData);
    void AddChildForControl(CBaseGui* control, void* userData);
    // Replaces the rows of the list by copies of the children.
    void FillList(CBaseListBox* list) const;

    int32_t linkedControlId = -1;
    std::wstring text;
    std::string pictureName;
    int32_t count = -1;
    void* userData = nullptr;
    std::vector<CListBoxBaseElement> children;
    bool expanded = false;
    hgeSprite* icon = nullptr;
    hgeVector textOffset;
    bool active = true;
    bool animationStarted = false;
    float opacity = 255.0f;
    float secondOpacity = 255.0f;
    int32_t particle = -1;
    bool ownFonts = true;
    BitMapFont* font = nullptr;
    hgeFont* secondFont = nullptr;
    int32_t animation = -1;
    hgeVector animationOffset;
    float particleTime = 0.0f;
    float animationDelay = 0.5f;
};
