// The push button: state machine, click reaction, hit tests and label.

#include "gui/widgets/CButton.h"

#include <type_traits>

#include "gui/widgets/CTextBox.h"

CButton::CButton() = default;

CButton::~CButton() = default;

bool CButton::HitTest(const hgeVector& point)
{
    (void)point;
    return false;
}

bool CButton::Init()
{
    return false;
}

void CButton::Update(float dt)
{
    (void)dt;
}

void CButton::Animate(float dt)
{
    (void)dt;
}

void CButton::Render(const RenderState& state)
{
    (void)state;
}

bool CButton::SwapWith(CAnimObject* other, int childState)
{
    (void)other;
    (void)childState;
    return false;
}

CBaseGui* CButton::Clone()
{
    return nullptr;
}

hgeSprite* CButton::GetMaskSprite()
{
    return nullptr;
}

bool CButton::IsUnderMouse()
{
    return false;
}

void CButton::OnClick()
{
}

void CButton::SetEnable(bool enable)
{
    (void)enable;
}

void CButton::SetText(const std::wstring& text)
{
    (void)text;
}

void CButton::SetTextColor(uint32_t value)
{
    (void)value;
}

void CButton::SetFontName(const std::string& name)
{
    (void)name;
}

void CButton::SetTextAlign(const std::string& style)
{
    (void)style;
}

int CButton::IsHighlighted()
{
    return -1;
}

void CButton::ReadXmlParam(const pugi::xml_node& node)
{
    (void)node;
}

bool CButton::IsIdle()
{
    return false;
}

bool CButton::IsHovered()
{
    return false;
}

void CButton::SetState(int state)
{
    SetAnimation(state);
    m_nState = state;
}

std::string CButton::GetTooltipAt(float x, float y)
{
    (void)x;
    (void)y;
    return {};
}

std::string CButton::GetTooltipFor(const std::string& text)
{
    (void)text;
    return {};
}

void CButton::OnPressed()
{
}

bool CButton::HitTestOpaque(float x, float y, bool useElementMask)
{
    (void)x;
    (void)y;
    (void)useElementMask;
    return false;
}

void CButton::EnableTextPadding()
{
}

CButton::LabelRect CButton::GetLabelRect()
{
    return {};
}

void CButton::ApplyStateTextStyle()
{
}

void CButton::AlignLabel()
{
}

void CButton::ApplyTextParams(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    (void)pairs;
}

void CButton::ApplyLabelParams(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    (void)pairs;
}

void CButton::ReadLabelXml(const pugi::xml_node& node)
{
    (void)node;
}

void CButton::CopyFrom(CButton* other)
{
    (void)other;
}

void CButton::DrawLabel(const RenderState& state)
{
    (void)state;
}

void CButton::DrawLabelAtPosition(const RenderState& state)
{
    (void)state;
}

const CButton::StateTextStyle& CButton::GetStateTextStyle(int state) const
{
    (void)state;
    static const StateTextStyle none;
    return none;
}

CTextBox* CButton::EnsureLabel()
{
    return nullptr;
}

void CButton::CheckTextOverflow(float dt)
{
    (void)dt;
}

void CButton::DrawPaddingOutlines(const RenderState& state)
{
    (void)state;
}
