#include "gui/dialogs/CToolTip.h"

#include <algorithm>

#include "engine/render/hgeSprite.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CText.h"
#include "xml/GameParams.h"

namespace {

// The height of an element's stored rectangle.
float ToolTipRectHeight(const CBaseGui* element)
{
    const ObjectEdges& rect = element->GetFitRect();
    return static_cast<float>(rect.bottom - rect.top);
}

}  // namespace

bool CToolTip::Init()
{
    CXDialog::Init();
    m_pUp = FindControl("up");
    m_pMiddle = FindControl("middle");
    m_pDown = FindControl("down");
    m_pPicture = FindControl("spt_desc");
    m_pTitle = FindControl("title_text");
    m_pDesc = FindControl("desc_text");
    m_pExtra = FindControl("extra_text");
    return true;
}

void CToolTip::Show()
{
    // Above every open dialog, as an opening dialog goes: a tip asked for by
    // a page that blocks the screen would otherwise lie hidden under it.
    int layer = 8000;
    if (g_guiManager) {
        for (const bool blocking : {true, false}) {
            const CXDialog* top = g_guiManager->GetTopDialog(blocking);
            if (top && top != this)
                layer = std::max(layer, top->GetLayer() + 1000);
        }
    }
    BaseObject::SetLayer(GetLayerOffset() + layer);
    CBaseGui::SetVisible(true);
    if (g_guiManager)
        g_guiManager->AddOpenDialog(this);
}

void CToolTip::Close(int result)
{
    (void)result;
    CBaseGui::SetVisible(false);
    if (g_guiManager)
        g_guiManager->RemoveDialog(this);
}

int CToolTip::TipHook(int first, int second)
{
    (void)first;
    (void)second;
    return 0;
}

void CToolTip::MoveTo(float x, float y)
{
    SetClampedPosition(x, y);
}

void CToolTip::SetClampedPosition(float x, float y)
{
    const ObjectEdges& rect = GetFitRect();
    const float right = static_cast<float>(g_gameParams.default_window_width - rect.right);
    const float bottom = static_cast<float>(g_gameParams.default_window_height - rect.bottom);
    SetPosition(std::min(std::max(x, 0.0f), right), std::min(std::max(y, 0.0f), bottom));
}

void CToolTip::SetPicture(const std::string& picture)
{
    (void)picture;
}

void CToolTip::SetTitleText(const std::wstring& text)
{
    if (m_pTitle)
        m_pTitle->SetText(text);
}

void CToolTip::SetDescText(const std::wstring& text)
{
    if (!m_pDesc)
        return;
    m_pDesc->SetText(text);
    m_fTextBottom = ToolTipRectHeight(m_pDesc) + m_pDesc->GetY();
}

void CToolTip::SetExtraText(const std::wstring& text)
{
    auto* extra = dynamic_cast<CText*>(m_pExtra);
    if (!extra)
        return;
    extra->SetTextW(text.c_str());
    // A rich text reports the height of its lines; another text its own.
    auto* rich = dynamic_cast<CRichText*>(extra);
    const float height = rich ? rich->GetUtf8LinesHeight() : ToolTipRectHeight(extra);
    m_fTextBottom = height + extra->GetY();
}

void CToolTip::SetPicture(hgeSprite* sprite)
{
    if (!m_pPicture)
        return;
    m_pPicture->RemoveAllAnimations();
    if (!sprite)
        return;
    m_pPicture->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
    m_pPicture->SetAnimation(0);
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    sprite->GetTextureRect(&x, &y, &width, &height);
    m_pPicture->SetTextureRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                               static_cast<int>(height));
}

void CToolTip::Render(const RenderState& state)
{
    CXDialog::Render(state);
    if (!m_pUp || !m_pMiddle || !m_pDown)
        return;
    // The pieces overlap by a pixel so that no seam shows between them.
    m_pUp->SetPosition(0.0f, 0.0f);
    ObjectEdges middle = m_pMiddle->GetFitRect();
    middle.bottom = static_cast<int>(m_fTextBottom);
    m_pMiddle->SetFitRect(middle);
    // The stage draws a piece at its own size through its transform: the
    // middle strip is stretched down to the grown height.
    if (hgeSprite* strip = m_pMiddle->GetCurrentFrame()) {
        if (strip->GetHeight() > 0.0f)
            m_pMiddle->SetScale(1.0f, static_cast<float>(middle.bottom - middle.top) / strip->GetHeight());
    } else {
        m_pMiddle->SetTextureRect(middle.left, middle.top, middle.right, middle.bottom);
    }
    const float upBottom = static_cast<float>(m_pUp->GetFitRect().bottom);
    m_pMiddle->SetPosition(0.0f, upBottom - 1.0f);
    m_pDown->SetPosition(0.0f, upBottom - 1.0f + static_cast<float>(middle.bottom) - 1.0f);
}

CBaseGui* CToolTip::Clone()
{
    auto* copy = new CToolTip();
    copy->CopyFrom(*this);
    copy->m_fTextBottom = m_fTextBottom;
    FinishClone(copy);
    return copy;
}
