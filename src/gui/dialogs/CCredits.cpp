#include "gui/dialogs/CCredits.h"

#include <algorithm>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/services/Service.h"
#include "gamedata/Localization.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CRichText.h"
#include "media/SoundSystemState.h"
#include "media/services/AppFocus.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "xml/bound_xml_loader.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

namespace {

constexpr int kCreditsGameGroup = 1;
// Where a shared text control waits between two entries: below any screen.
constexpr float kCreditsParkedY = 1000.0f;

// The credits lay their text out in the scroll area's width, flush with
// its left edge.
void CreditsSizeText(CBaseGui* control, int width)
{
    if (auto* rich = dynamic_cast<CRichText*>(control)) {
        rich->SetElementWidth(width);
        rich->SetShiftRight(0);
    }
}

uint8_t CreditsOpacity(float entryAlpha, uint8_t dialogAlpha)
{
    const int entry = static_cast<int>(std::clamp(entryAlpha, 0.0f, 255.0f));
    return static_cast<uint8_t>(std::min(entry, static_cast<int>(dialogAlpha)));
}

RenderState CreditsStateAt(const RenderState& state, float x, float y)
{
    RenderState at = state;
    at.m[4] = x;
    at.m[5] = y;
    return at;
}

}  // namespace

CCredits::CCredits()
{
    SetClassName("CCredits");
}

CCredits::~CCredits() = default;

bool CCredits::Init()
{
    const bool result = CXDialog::Init();
    m_mapControls.clear();
    m_pTopMask = FindControl("top_alpha_mask");
    m_pBottomMask = FindControl("bottom_alpha_mask");
    for (CBaseGui* mask : {m_pTopMask, m_pBottomMask}) {
        if (mask)
            mask->SetVisible(false);
    }
    LoadCredits();
    return result;
}

void CCredits::LoadCredits()
{
    // A second Init reads the file afresh instead of adding to the list.
    m_Credits = TCredits();
    if (!LoadBoundFile(m_Credits, kCreditsPath, "Credits")) {
        m_Credits = TCredits();
        return;
    }
    for (TUniVec& entry : m_Credits.pair_string_array) {
        entry.wtext_title = Localization::GetText(entry.text_title.c_str());
        entry.wtext_desc = Localization::GetText(entry.text_desc.c_str());
        for (const std::string* name : {&entry.ctrl_title, &entry.ctrl_desc}) {
            CBaseGui* control = FindControl(name->c_str());
            if (!control)
                continue;
            control->SetPos(control->GetPosition().x, kCreditsParkedY);
            CreditsSizeText(control, m_Credits.rect.right);
            m_mapControls[*name] = control;
        }
    }
    m_nSpeed = m_Credits.params.int_value;
    m_fGap = m_Credits.params.float_value;
    m_fSpacingExtra = m_Credits.params.float_value2;
}

void CCredits::Show()
{
    CXDialog::Show();
    m_bFinished = false;
    m_fScroll = static_cast<float>(m_Credits.rect.bottom) + 10.0f;
    for (TUniVec& entry : m_Credits.pair_string_array)
        entry.float_value = 255.0f;
    for (CBaseGui* mask : {m_pTopMask, m_pBottomMask}) {
        if (mask)
            mask->SetVisible(true);
    }
    if (CInterface* controls = GetChildInterface()) {
        for (CBaseGui* control : controls->m_vControls) {
            if (control)
                control->SetVisible(true);
        }
    }
    // The entry controls and the masks are drawn by the roll, clipped and
    // in order; the stage drawing them once more would show the last entry
    // unclipped and the masks twice as dark.
    for (const auto& [name, control] : m_mapControls)
        control->SetDrawable(false);
    for (CBaseGui* mask : {m_pTopMask, m_pBottomMask}) {
        if (mask)
            mask->SetDrawable(false);
    }
    Service<AchievementPopups>::Get().CloseAllPopups();
}

float CCredits::RollStep(float dt)
{
    return g_pHGE ? g_pHGE->Timer_GetDelta(1) : dt;
}

void CCredits::Update(float dt)
{
    // The roll waits while the player is in another window.
    if (!Service<AppFocus>::Get().HasFocus())
        return;
    dt = RollStep(dt);
    CXDialog::Update(dt);
    MoveTowardsValueDt(m_fScroll, m_fScroll - 100.0f, static_cast<float>(m_nSpeed), dt);
}

void CCredits::Animate(float dt)
{
    if (!Service<AppFocus>::Get().HasFocus())
        return;
    CXDialog::Animate(RollStep(dt));
    if (!m_bFinished)
        return;
    m_bFinished = false;
    m_fScroll = static_cast<float>(m_Credits.rect.bottom) + 40.0f;
    for (TUniVec& entry : m_Credits.pair_string_array)
        entry.float_value = 0.0f;
    Close(1);
}

void CCredits::Render(const RenderState& state)
{
    CXDialog::Render(state);
    const TRECT& clip = m_Credits.rect_clip;
    SetClipping(hgeVector(static_cast<float>(clip.left), static_cast<float>(clip.top)),
                hgeVector(static_cast<float>(clip.right - clip.left), static_cast<float>(clip.bottom - clip.top)));

    const TRECT& area = m_Credits.rect;
    const uint8_t dialogAlpha = GetAlpha();
    float extra = 0.0f;
    float descExtra = 0.0f;
    int previousLines = 1;
    float previousHeight = 0.0f;
    const size_t count = m_Credits.pair_string_array.size();
    for (size_t i = 0; i < count; ++i) {
        TUniVec& entry = m_Credits.pair_string_array[i];
        // An entry may name a control the interface lacks: that part of the
        // entry is left out, the rest of the roll goes on.
        CBaseGui* title = CreditsControl(entry.ctrl_title);
        CBaseGui* desc = CreditsControl(entry.ctrl_desc);
        for (CBaseGui* control : {title, desc}) {
            if (control)
                CreditsSizeText(control, area.right);
        }
        if (title)
            title->SetText(entry.wtext_title);
        if (desc)
            desc->SetText(entry.wtext_desc);

        descExtra += static_cast<float>(previousLines - 1) * previousHeight;
        extra += entry.float_value4;
        float y = static_cast<float>(area.top) + (m_fGap + m_fSpacingExtra) * static_cast<float>(i) + descExtra + extra;
        const float x = static_cast<float>(area.left);
        y += m_fScroll;
        if (i + 1 == count && y < static_cast<float>(area.top))
            m_bFinished = true;

        const bool shown = entry.float_value > 0.0f;
        const uint8_t opacity = CreditsOpacity(entry.float_value, dialogAlpha);
        if (shown && title) {
            title->SetAlpha(opacity);
            title->SetPos(x, y);
            title->Render(CreditsStateAt(state, x, y));
        }
        if (!entry.bool_value2)
            y += m_fGap;
        else
            extra -= m_fGap;
        if (shown && desc) {
            const float dx = x + entry.vec_value.x;
            const float dy = y + entry.vec_value.y;
            desc->SetAlpha(opacity);
            desc->SetPos(dx, dy);
            desc->Render(CreditsStateAt(state, dx, dy));
        }

        previousHeight = 0.0f;
        previousLines = 0;
        if (!entry.bool_value2) {
            if (auto* rich = dynamic_cast<CRichText*>(desc)) {
                previousHeight = rich->GetBitmapLineHeight();
                previousLines = rich->GetLineCount();
            } else if (desc) {
                previousLines = 1;
            }
        }
    }
    ResetClipping();

    for (CBaseGui* mask : {m_pTopMask, m_pBottomMask}) {
        if (!mask)
            continue;
        const hgeVector& position = mask->GetPosition();
        const RenderState at = CreditsStateAt(state, state.MapX(position.x, position.y),
                                              state.MapY(position.x, position.y));
        mask->Render(at);
        mask->RenderParticlesUnder(at);
    }
}

CBaseGui* CCredits::CreditsControl(const std::string& name) const
{
    const auto found = m_mapControls.find(name);
    return found == m_mapControls.end() ? nullptr : found->second;
}

void CCredits::Close(int result)
{
    CXDialog::Close(result);
    if ((result & 0xFF) != 0)
        CEventsManager::SendEvent(kCreditsGameGroup, kCreditsClosedEvent, CEventsManager::AnySender);
}
