// The sign plate: fitting the plate and its background to the text, the
// background read from the interface file, drawing and copying.

#include "gui/widgets/CSignPlate.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CNineSliceSprite.h"
#include "objects/RenderState.h"

namespace {

// Wide enough that the text is laid out on the lines it asks for, not on
// the lines the plate's last width allowed.
constexpr int kPlateUnboundWidth = 9999;

}  // namespace

CSignPlate::CSignPlate()
{
    SetClassName("CSignPlate");
}

CSignPlate::~CSignPlate() = default;

bool CSignPlate::Init()
{
    return CBaseGui::Init();
}

void CSignPlate::Render(const RenderState& state)
{
    if (m_pBackground) {
        // The background frames the text with the spacing around it.
        RenderState backState = state;
        const float x = -static_cast<float>(m_spacing.left);
        const float y = -static_cast<float>(m_spacing.top);
        backState.m[4] = state.MapX(x, y);
        backState.m[5] = state.MapY(x, y);
        m_pBackground->Render(backState);
    }
    CTextBox::Render(state);
}

void CSignPlate::SetPlateWidth(int width)
{
    SetIntegerSize(width, -1);
    SetSize(static_cast<float>(width), GetHeight());
}

void CSignPlate::SetText(const std::wstring& text)
{
    // The anchor keeps its place relative to the plate's size: a plate
    // pinned by its centre grows to both sides.
    const ObjectRect& rect = GetHitRect();
    const hgeVector anchor = GetAnchor();
    const float ax = rect.width != 0 ? anchor.x / static_cast<float>(rect.width) : 0.0f;
    const float ay = rect.height != 0 ? anchor.y / static_cast<float>(rect.height) : 0.0f;

    SetPlateWidth(kPlateUnboundWidth);
    CTextBox::SetText(text);

    const hgeVector minimum = m_pBackground ? m_pBackground->GetMinSize() : hgeVector(0.0f, 0.0f);
    hgeVector extent;
    GetTextExtent(extent);
    const float inner = minimum.x - static_cast<float>(m_spacing.left) - static_cast<float>(m_spacing.right);
    if (inner > extent.x)
        extent.x = inner;

    SetPlateWidth(static_cast<int>(extent.x));
    const ObjectRect& fitted = GetHitRect();
    SetAnchorXY(static_cast<float>(fitted.width) * ax, static_cast<float>(fitted.height) * ay);
    Rebuild();

    // Only the width follows the text; a text of several lines overflows
    // the background's height.
    if (m_pBackground) {
        const float width = static_cast<float>(m_spacing.left) + extent.x + static_cast<float>(m_spacing.right);
        m_pBackground->SetSize(std::max(minimum.x, width), minimum.y);
    }
}

void CSignPlate::GetTextExtent(hgeVector& out) const
{
    GetMaxTextWidth(out.x, out.y);
}

void CSignPlate::ReadXmlParam(const pugi::xml_node& node)
{
    if (std::strcmp(node.name(), "background") == 0) {
        const pugi::xml_node gridNode = node.child("grid");
        hgeResourceManager* resources = GetSpriteSource();
        const char* spriteName = node.attribute("sprite").as_string();
        hgeSprite* sprite = resources && *spriteName ? resources->GetSprite(spriteName) : nullptr;
        if (!sprite || !gridNode)
            return;
        CNineSliceSprite::Grid grid;
        grid.left = gridNode.attribute("left").as_float();
        grid.top = gridNode.attribute("top").as_float();
        grid.right = gridNode.attribute("right").as_float();
        grid.bottom = gridNode.attribute("bottom").as_float();
        m_pBackground = std::make_unique<CNineSliceSprite>(sprite->GetTexture(), grid);
    } else if (std::strcmp(node.name(), "spacing") == 0) {
        m_spacing.left = node.attribute("left").as_int();
        m_spacing.top = node.attribute("top").as_int();
        m_spacing.right = node.attribute("right").as_int();
        m_spacing.bottom = node.attribute("bottom").as_int();
    }
}

void CSignPlate::CloneSignPlate(const std::string& name, CSignPlate*& out)
{
    if (!out) {
        auto* copy = new CSignPlate();
        copy->CBaseGui::CopyFrom(*this);
        copy->CTextBox::CopyFrom(*this);
        copy->m_spacing = m_spacing;
        if (m_pBackground)
            copy->m_pBackground = std::make_unique<CNineSliceSprite>(*m_pBackground);
        copy->SetName(name);
        FinishClone(copy);
        out = copy;
    }
    out->ClearLines();
    out->Rebuild();
    CBaseGui* element = out;
    CBaseGui::CloneTree(name, element);
}
