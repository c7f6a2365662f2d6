#include "gui/dialogs/CExpandingDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CTextBox.h"
#include "gui/fonts/TextLayout.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/ExpandingSprite.h"

namespace {

enum class ExpandAlign { Start, Centre, End, Auto, CentreOnHotSpot };

// Gives a control its text anew, so that it is laid out at its present size.
void ExpandRelayText(CBaseGui* control, const std::wstring& text)
{
    control->SetText(std::wstring());
    control->SetText(text);
}

ExpandAlign ExpandHorizontalToken(const std::string& token)
{
    if (token == "LEFT")
        return ExpandAlign::Start;
    if (token == "CENTERWHOTSPOT")
        return ExpandAlign::CentreOnHotSpot;
    if (token == "RIGHT")
        return ExpandAlign::End;
    if (token == "AUTO")
        return ExpandAlign::Auto;
    return ExpandAlign::Centre;
}

ExpandAlign ExpandVerticalToken(const std::string& token)
{
    if (token == "TOP")
        return ExpandAlign::Start;
    if (token == "MIDDLEWHOTSPOT" || token == "CENTERWHOTSPOT")
        return ExpandAlign::CentreOnHotSpot;
    if (token == "BOTTOM")
        return ExpandAlign::End;
    if (token == "AUTO")
        return ExpandAlign::Auto;
    return ExpandAlign::Centre;
}

// Without a designer's word, a control off the designed middle holds to the
// nearer edge of the picture; one on the middle stays centred.
ExpandAlign ExpandDerivedAlign(float origin, int savedStart, int savedSize, int currentSize)
{
    const int savedHalf = (savedSize - savedStart) / 2;
    if (origin == static_cast<float>(savedHalf))
        return ExpandAlign::Centre;
    return origin > static_cast<float>(currentSize / 2) ? ExpandAlign::End : ExpandAlign::Start;
}

// One coordinate of a control in the picture grown by the scale.
float ExpandPlace(ExpandAlign align, float origin, float size, float scale, float controlSize)
{
    switch (align) {
    case ExpandAlign::Start:
        return origin;
    case ExpandAlign::Centre:
        return size * scale * 0.5f;
    case ExpandAlign::End:
        return size * scale - (size - origin);
    case ExpandAlign::Auto:
        return (std::ceil(scale * 100.0f) + 5.0f) / 100.0f * origin;
    case ExpandAlign::CentreOnHotSpot:
        return size * scale * 0.5f - controlSize * 0.5f;
    }
    return origin;
}

}  // namespace

CExpandingDialog::CExpandingDialog() = default;

CExpandingDialog::~CExpandingDialog()
{
    if (m_pExpandingSprite)
        m_pExpandingSprite->RemoveFromParent();
    m_pExpandingSprite = nullptr;
}

CBaseGui* CExpandingDialog::FindScaleControl()
{
    const std::string& name = GetParamValue("scale_ctrl_name");
    return name.empty() ? nullptr : GetChild(name, true);
}

BaseObject* CExpandingDialog::MeasuredObject()
{
    // A dialog drawn without a separate picture grows its own rectangle.
    return m_pBackControl ? static_cast<BaseObject*>(m_pBackControl) : static_cast<BaseObject*>(this);
}

bool CExpandingDialog::Init()
{
    const bool result = CXDialog::Init();

    m_pScaleControl = FindScaleControl();
    if (m_pScaleControl)
        m_rcSavedScale = m_pScaleControl->GetHitRect();

    if (CInterface* childInterface = GetChildInterface()) {
        for (CBaseGui* control : childInterface->m_vControls) {
            if (!control)
                continue;
            LayoutRecord& record = m_mapLayout[control];
            record.x = control->GetPosition().x;
            record.y = control->GetPosition().y;
        }
    }
    LayoutRecord& own = m_mapLayout[this];
    own.x = GetPosition().x;
    own.y = GetPosition().y;
    own.width = static_cast<float>(GetHitRect().width);
    own.height = static_cast<float>(GetHitRect().height);

    const std::string& backName = GetParamValue("back_ctrl_name");
    if (!backName.empty())
        m_pBackControl = FindControl(backName.c_str());
    m_rcSavedBack = MeasuredObject()->GetHitRect();

    if (m_pBackControl) {
        if (hgeSprite* frame = m_pBackControl->GetCurrentFrame()) {
            if (m_pExpandingSprite)
                m_pExpandingSprite->RemoveFromParent();
            m_pExpandingSprite = new ExpandingSprite(frame->GetTexture());
            m_pExpandingSprite->SetName("expanding(Dialog)");
            m_pExpandingSprite->SetLayer(m_pBackControl->GetLayer());
            m_pExpandingSprite->AttachTo(this);
            m_pBackControl->SetVisible(false);
        }
    }
    return result;
}

void CExpandingDialog::Show()
{
    if (m_bLaidOut)
        return;
    m_bLaidOut = true;

    if (m_pScaleControl)
        m_pScaleControl->SetIntegerSize(m_rcSavedScale.width, m_rcSavedScale.height);
    for (const auto& [object, record] : m_mapLayout) {
        if (record.x != 9999.0f || record.y != 9999.0f)
            object->SetPos(record.x, record.y);
    }
    const LayoutRecord& own = m_mapLayout[this];
    SetPos(own.x, own.y);
    SetIntegerSize(static_cast<int>(own.width), static_cast<int>(own.height));

    if (m_pScaleControl) {
        const std::wstring text = m_pScaleControl->GetText();
        ExpandRelayText(m_pScaleControl, text);
    }

    CXDialog::Show();

    const float fit = ComputeFitScale();
    const float sx = fit + GuiParamFloat(GetParamValue("add_scale_factorX")) / 100.0f;
    const float sy = fit + GuiParamFloat(GetParamValue("add_scale_factorY")) / 100.0f;
    LayoutChildren(sx, sy);

    if (m_pExpandingSprite) {
        m_pExpandingSprite->SetLayer(m_pBackControl->GetLayer());
        m_pExpandingSprite->AttachTo(this);
    }
}

void CExpandingDialog::Close(int result)
{
    CXDialog::Close(result);
    m_bLaidOut = false;
}

float CExpandingDialog::ComputeFitScale()
{
    if (!m_pScaleControl || m_pScaleControl->GetKind() != EGT_TextBox)
        return 1.0f;
    auto* box = dynamic_cast<CTextBox*>(m_pScaleControl);
    // A box designed with no width or height has no hundredth to grow by:
    // it keeps its size rather than growing forever.
    if (!box || m_rcSavedScale.width <= 0 || m_rcSavedScale.height <= 0)
        return 1.0f;

    const std::wstring text = box->GetText();
    const int stepWidth = static_cast<int>(std::ceil(static_cast<float>(m_rcSavedScale.width) / 100.0f));
    const int stepHeight = static_cast<int>(std::ceil(static_cast<float>(m_rcSavedScale.height) / 100.0f));
    for (int step = 0; step < kMaxFitSteps; ++step) {
        box->SetIntegerSize(box->GetHitRect().width + stepWidth, box->GetHitRect().height + stepHeight);
        ExpandRelayText(box, text);
        float width = 0.0f;
        float height = 0.0f;
        box->GetMaxTextWidth(width, height);
        if (static_cast<float>(box->GetHitRect().width) > width && static_cast<float>(box->GetHitRect().height) > height)
            break;
    }
    return static_cast<float>(box->GetHitRect().width) / static_cast<float>(m_rcSavedScale.width);
}

void CExpandingDialog::LayoutChildren(float sx, float sy)
{
    BaseObject* measured = MeasuredObject();
    const float backWidth = static_cast<float>(measured->GetHitRect().width);
    const float backHeight = static_cast<float>(measured->GetHitRect().height);

    if (CInterface* childInterface = GetChildInterface()) {
        for (CBaseGui* control : childInterface->m_vControls) {
            if (!control || control == m_pBackControl)
                continue;
            const hgeVector origin = control->GetPosition();
            ExpandAlign horizontal;
            ExpandAlign vertical;
            if (control->GetParamValue("expand_align").empty()) {
                horizontal = ExpandDerivedAlign(origin.x, m_rcSavedBack.x, m_rcSavedBack.width,
                                                measured->GetHitRect().width);
                vertical = ExpandDerivedAlign(origin.y, m_rcSavedBack.y, m_rcSavedBack.height,
                                              measured->GetHitRect().height);
            } else {
                horizontal = ExpandHorizontalToken(control->GetParamValue("expand_align_H"));
                vertical = ExpandVerticalToken(control->GetParamValue("expand_align_V"));
            }
            const float controlWidth = static_cast<float>(control->GetHitRect().width) * control->GetScaleX();
            const float controlHeight = static_cast<float>(control->GetHitRect().height) * control->GetScaleY();
            control->SetPos(ExpandPlace(horizontal, origin.x, backWidth, sx, controlWidth),
                            ExpandPlace(vertical, origin.y, backHeight, sy, controlHeight));
        }
    }

    if (m_pBackControl && m_pExpandingSprite) {
        m_pExpandingSprite->SetWidth(backWidth * sx);
        m_pExpandingSprite->SetHeight(backHeight * sy);
    }

    const hgeVector position = GetPosition();
    const float width = static_cast<float>(GetHitRect().width);
    const float height = static_cast<float>(GetHitRect().height);
    SetPos(position.x + width * 0.5f - width * sx * 0.5f, position.y + height * 0.5f - height * sy * 0.5f);
    SetIntegerSize(static_cast<int>(width * sx), static_cast<int>(height * sy));
}

void CExpandingDialog::Animate(float dt)
{
    CXDialog::Animate(dt);
    if (m_pExpandingSprite && m_pBackControl) {
        m_pExpandingSprite->SetPos(m_pBackControl->GetPosition());
        m_pExpandingSprite->SetUniformScale(m_pBackControl->GetScaleX());
    }
}

void CExpandingDialog::Render(const RenderState& state)
{
    CXDialog::Render(state);
}

CBaseGui* CExpandingDialog::Clone()
{
    // The layout, the controls and the frame are the copy's own: its Init
    // records and makes them again.
    auto* copy = new CExpandingDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
