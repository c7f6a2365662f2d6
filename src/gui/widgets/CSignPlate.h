// The sign plate: a text box drawn on a nine-slice background that
// stretches to its text. Setting a text makes the plate as wide as the text
// (never narrower than the background's corners allow, less the spacing)
// and keeps its anchor at the same relative place, so a label pinned by its
// centre stays centred. Interface files make it by the class name
// "CSignPlate" with "background" (a sprite and its "grid") and "spacing"
// children; scene code copies template plates with CloneSignPlate.
//
// Ownership: the plate owns its background; the background's texture
// belongs to the resource manager. A plain CloneTree copy is a text box
// without background. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/geometry/hgeVector.h"
#include "gui/widgets/CTextBox.h"

class CNineSliceSprite;

class CSignPlate : public CTextBox {
public:
    CSignPlate();
    ~CSignPlate() override;

    // ------------------------------------------- element base overrides
    // The element base only: a plate takes its font from the interface's
    // "font" and none of the text box's keys.
    bool Init() override;
    void Render(const RenderState& state) override;
    void SetText(const std::wstring& text) override;
    void ReadXmlParam(const pugi::xml_node& node) override;

    // ---------------------------------------------- the plate's own
    // The laid-out text's size: the widest line, and the line count times
    // the line step.
    virtual void GetTextExtent(hgeVector& out) const;

    // A plate copy with its own background; out is made when null, named,
    // laid out again and given copies of the children.
    void CloneSignPlate(const std::string& name, CSignPlate*& out);

    CNineSliceSprite* GetBackground() const { return m_pBackground.get(); }
    struct Spacing {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };
    const Spacing& GetSpacing() const { return m_spacing; }
    void SetSpacing(const Spacing& spacing) { m_spacing = spacing; }

private:
    // The width of both integer size records and of the display size.
    void SetPlateWidth(int width);

    std::unique_ptr<CNineSliceSprite> m_pBackground;
    Spacing m_spacing;
};
