// The push button: state machine, click reaction, hit tests and copies.
// The label's configuration and drawing live in CButtonLabel.cpp.

#include "gui/widgets/CButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/core/StringUtils.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/core/GuiFrameState.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/PopupDialogs.h"
#include "objects/STDMaterial.h"
#include "objects/TweenPresets.h"
#include "objects/names/GuiTypeNames.h"
#include "objects/tween_templates.h"
#include "scene/CWorldObjectRegistry.h"
#include "platform/Platform.h"
#include "scene/ObjectHints.h"
#include "gui/core/GuiEvents.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/services/DesktopBrowser.h"
#include "gui/services/GuiDebugView.h"
#include "gui/services/TutorialHints.h"

namespace {

// Action events of the button's bound actions.
constexpr int kBtnActionClick = 0;
constexpr int kBtnActionIntersect = 2;
constexpr int kBtnActionIntersectLost = 3;
// The world-object event a button's press and click report.
constexpr int kBtnWorldEventButton = 15;
constexpr int kBtnKeyLeft = 1;
constexpr int kBtnKeyA = 65;

// Hands an address from data to the browser: only http(s), through the
// desktop's browser service; anything else is logged and left alone, since data
// must never start programs.
void BtnOpenWebAddress(const std::string& url, const char* source)
{
    if (!platform::IsOpenableUrl(url)) {
        if (g_pHGE)
            g_pHGE->System_Log("CButton: %s '%s' is no http(s) address, ignored", source, url.c_str());
        return;
    }
    Service<DesktopBrowser>::Get().Open(url);
}

// The address a link file holds: its text up to the first line end.
std::string BtnReadLinkFile(const std::string& path)
{
    std::string text;
    uint32_t size = 0;
    if (void* data = g_pHGE ? g_pHGE->Resource_Load(path.c_str(), &size) : nullptr) {
        text.assign(static_cast<const char*>(data), size);
        g_pHGE->Resource_Free(data);
    } else {
        // Without the file system a link file is read from the disk as named.
        std::ifstream file(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    const size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos)
        text.resize(end);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0' || text.back() == '\t'))
        text.pop_back();
    return text;
}

}  // namespace

CButton::CButton()
{
    m_nKind = EGT_Button;
    SetCursorName("spt_cursor_hand-finger");
}

CButton::~CButton()
{
    if (m_pOverChannel)
        CSoundSystem::StopChannel(m_pOverChannel);
    m_pOverChannel.reset();
    m_pOverSprite = nullptr;
    ShareLabel(nullptr);
}

void CButton::ShareLabel(CTextBox* label)
{
    if (label == m_pLabel)
        return;
    if (label)
        label->AddRef();
    CTextBox* old = m_pLabel;
    m_pLabel = label;
    if (old)
        old->ReleaseRef();
}

// ------------------------------------------------------------- hit tests

bool CButton::HitTest(const hgeVector& point)
{
    return HitTestOpaque(point.x, point.y, true);
}

bool CButton::IsUnderMouse()
{
    float x = 0.0f;
    float y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    return HitTest(hgeVector(x, y));
}

hgeSprite* CButton::GetMaskSprite()
{
    if (m_bUseAlternativeMask && m_pAlternativeMask)
        return m_pAlternativeMask;
    return m_pMask;
}

bool CButton::HitTestOpaque(float x, float y, bool useElementMask)
{
    if (!IsPickable() || GetScaleX() == 0.0f || GetScaleY() == 0.0f)
        return false;
    hgeVector point(x, y);
    const bool hasParent = GetParent() != nullptr;
    if (hasParent)
        point = GlobalToLocal(point);

    FrameAnimation* anim = m_bFirstAnimationTest ? GetFirstAnimation() : GetCurrentAnimation();
    const int frame = GetCurrentFrameIndex();
    const bool frameInside = anim && frame >= 0 && frame < static_cast<int>(anim->frames.size());
    hgeSprite* frameSprite = frameInside ? anim->frames[frame].sprite : nullptr;

    bool shapeTest;
    if (m_bPixelTestOnly)
        shapeTest = false;
    else if (anim && !frameInside)
        shapeTest = true;
    else
        shapeTest = m_bShapeTestFirst;

    // Pictures are tested in the button's own frame: a button outside the
    // display tree (a movie's continue button) stands at its position.
    const hgeVector pixelPoint = hasParent ? point : point - GetPosition();
    auto pixelTest = [&](hgeSprite* sprite) {
        float hx = 0.0f;
        float hy = 0.0f;
        sprite->GetHotSpot(&hx, &hy);
        return SpriteHitTest(sprite, hgeVector(pixelPoint.x + hx, pixelPoint.y + hy), false);
    };

    hgeSprite* elementMask = GetMaskSprite();
    if (!shapeTest || elementMask) {
        hgeSprite* sprite = nullptr;
        if (anim && anim->mask && !elementMask)
            sprite = anim->mask;
        else if (elementMask && useElementMask)
            sprite = elementMask;
        else
            sprite = frameSprite;
        bool hit = false;
        if (sprite)
            hit = pixelTest(sprite);
        if (!shapeTest)
            return hit;
    }

    if (m_nShape == 1) {
        const hgeVector centre = GetCenter();
        const float dx = point.x - (hasParent ? GetWidth() * 0.5f : centre.x);
        const float dy = point.y - (hasParent ? GetHeight() * 0.5f : centre.y);
        const float radius = static_cast<float>(static_cast<int>(GetWidth())) * 0.5f;
        return std::sqrt(dx * dx + dy * dy) <= radius;
    }
    if (m_nShape == 0) {
        hgeSprite* sprite = anim && anim->mask ? anim->mask : (elementMask ? elementMask : frameSprite);
        if (sprite)
            return pixelTest(sprite);
        const auto w = static_cast<float>(GetHitRect().width);
        const auto h = static_cast<float>(GetHitRect().height);
        if (hasParent)
            return point.x >= 0.0f && point.x <= w && point.y >= 0.0f && point.y <= h;
        const hgeVector& pos = GetPosition();
        return point.x >= pos.x && point.x <= pos.x + w && point.y >= pos.y && point.y <= pos.y + h;
    }
    return false;
}

// ------------------------------------------------------------- set-up

bool CButton::Init()
{
    CBaseGui::Init();
    // The hit rectangle starts as the element's own: interface files give
    // it with the size, code that only sized the button gets it here.
    ObjectRect hit = GetHitRect();
    if (hit.width == 0 && hit.height == 0) {
        hit.width = static_cast<int32_t>(GetWidth());
        hit.height = static_cast<int32_t>(GetHeight());
    }

    const std::string& subtype = GetParamValue("subtype");
    if (subtype == "circle")
        m_nShape = 1;
    else if (subtype == "box")
        m_nShape = 0;
    if (GetParamValue("subsubtype") == "pressed")
        m_nStickyPress = 1;
    if (const std::string& v = GetParamValue("client_width"); !v.empty())
        hit.width = GuiParamInt(v);
    if (const std::string& v = GetParamValue("client_height"); !v.empty())
        hit.height = GuiParamInt(v);
    SetHitRect(hit);
    if (const std::string& v = GetParamValue("standart"); !v.empty())
        m_bShapeTestFirst = GuiParamInt(v) != 0;
    if (const std::string& v = GetParamValue("special"); !v.empty())
        m_bPixelTestOnly = GuiParamInt(v) != 0;
    if (const std::string& v = GetParamValue("hover_group"); !v.empty())
        m_srHoverGroup = v;

    hgeResourceManager* sprites = GetSpriteSource();
    auto findSprite = [&](const std::string& name) -> hgeSprite* {
        return sprites && !name.empty() ? sprites->GetSprite(name.c_str()) : nullptr;
    };
    if (const std::string& v = GetParamValue("mask_sprite"); !v.empty()) {
        std::string name = v;
        if (GetSkinCount() > 1) {
            const GuiSkin* skin = GetCurrentSkinRecord();
            name = skin ? skin->maskSprite : std::string();
        }
        m_pMask = findSprite(name);
    }
    if (const std::string& v = GetParamValue("mask_sprite2"); !v.empty())
        m_pMask = findSprite(v);
    if (const std::string& v = GetParamValue("alternative_mask_sprite"); !v.empty())
        m_pAlternativeMask = findSprite(v);
    if (const std::string& v = GetParamValue("first_frame_test"); !v.empty())
        m_bFirstAnimationTest = GuiParamInt(v) != 0;
    if (const std::string& v = GetParamValue("over_sound"); !v.empty())
        m_srOverSnd = v;
    if (const std::string& v = GetParamValue("press_sound"); !v.empty())
        m_srPressSnd = v;
    if (const std::string& v = GetParamValue("invis_if_disable"); !v.empty())
        m_bHiddenWhenDisabled = GuiParamInt(v) != 0;
    if (const std::string& v = GetParamValue("over_btn_sprite"); !v.empty() && !m_pOverSprite) {
        m_pOverSprite = findSprite(v);
        std::vector<std::string> pos;
        SplitString(pos, GetParamValue("over_btn_sprite_pos"), "|");
        if (pos.size() == 2)
            m_vOverSpriteOffset = hgeVector(GuiParamFloat(pos[0]), GuiParamFloat(pos[1]));
    }
    if (const std::string& v = GetParamValue("state"); !v.empty()) {
        SetState(GuiParamInt(v));
        ApplyStateTextStyle();
    }
    if (const std::string& v = GetParamValue("btn_disabled_dialog"); !v.empty() && g_guiManager) {
        m_pDisabledDialog = g_guiManager->FindElement(v);
        if (m_pDisabledDialog)
            SetEnable(IsEnabled());
    }
    if (const std::string& v = GetParamValue("open_dialog_by_click"); !v.empty())
        m_srOpenDialogs = v;
    if (const std::string& v = GetParamValue("open_dialog_by_click_param"); !v.empty())
        m_srOpenDialogArg = v;
    if (const std::string& v = GetParamValue("close_dialog_by_click"); !v.empty())
        m_srCloseDialogs = v;
    return true;
}

// ------------------------------------------------------------- the frame

void CButton::Update(float dt)
{
    CBaseGui::Update(dt);
    CheckTextOverflow(dt);
    if (!IsEnabled())
        return;

    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    bool inside = HitTest(hgeVector(mx, my));
    bool down = g_pHGE && g_pHGE->Input_KeyDown(kBtnKeyLeft);
    const bool held = g_pHGE && g_pHGE->Input_GetKeyState(kBtnKeyLeft);
    bool up = g_pHGE && g_pHGE->Input_KeyUp(kBtnKeyLeft);

    if (m_bClickRequest) {
        m_bClickRequest = false;
        m_nState = kHover;
        inside = true;
        down = true;
    }
    if (!Service<TutorialHints>::Get().AllowsInput(this)) {
        inside = false;
        down = false;
        up = false;
    }
    if (GuiFrameState::IsHoverClaimed() || !IsVisible())
        inside = false;
    else if (inside)
        GuiFrameState::ClaimHover();

    StepState(inside, down, held, up);
}

void CButton::StepState(bool inside, bool down, bool held, bool up)
{
    bool finish = true;  // false: skip clearing the armed flag (step 9 alone)
    if (m_nState == kNormal) {
        if (inside) {
            OnEvent(kBtnActionIntersect);
            FireEvent(GUI_EVENT_ENTERED);
            SetState(kHover);
            if (!m_srOverSnd.empty())
                m_pOverChannel = CSoundSystem::PlaySound(m_srOverSnd, false, GetName());
        }
    }
    if (m_nState == kHover) {
        if (!inside) {
            if (m_pOverChannel)
                CSoundSystem::StopChannel(m_pOverChannel);
            OnEvent(kBtnActionIntersectLost);
            SetState(kNormal);
        } else {
            const std::string& tooltip = GetTooltip();
            if (!tooltip.empty()) {
                std::vector<std::string> parts;
                SplitString(parts, tooltip, "|");
                if (parts.size() == 2) {
                    PopupRequest request;
                    request.name = parts[0];
                    request.text = parts[1];
                    request.fadeTime = 0.2f;
                    const hgeVector& at = GetTooltipPosition();
                    if (at.x == 9999.0f && at.y == 9999.0f) {
                        request.x = request.y = 9999.0f;
                        request.relative = true;
                    } else {
                        const hgeVector anchor = GetGlobalAnchor();
                        request.x = anchor.x + at.x;
                        request.y = anchor.y + at.y;
                        request.relative = false;
                    }
                    if (PopupDialogs* popups = GetPopupDialogs())
                        popups->Display(request);
                }
            }
            if (down)
                OnWentDown();
            else if (!up)
                finish = false;
            else if (m_bArmed)
                OnPressed();
        }
    } else if (m_nState == kPressed) {
        if (inside) {
            if (up)
                OnPressed();
            else
                finish = false;
        } else if (!(m_bKeepPressedOutside && held)) {
            OnEvent(kBtnActionIntersectLost);
            SetState(kNormal);
        }
    }
    if (finish && up)
        m_bArmed = false;
    m_bUpdated = true;
}

void CButton::OnWentDown()
{
    m_bArmed = true;
    SetState(kPressed);
    CWorldObjectRegistry::FireEvent(kBtnWorldEventButton, GetName(), "");
    if (!m_srPressSnd.empty())
        CSoundSystem::PlaySound(m_srPressSnd, false, GetName());
    Service<TutorialHints>::Get().NotePressed(GetUniqueName());
    FireEvent(GUI_EVENT_PRESSED);
    OpenClickLinks();
}

void CButton::OpenClickLinks()
{
    if (const std::string& file = GetParamValue("url_file"); !file.empty())
        BtnOpenWebAddress(BtnReadLinkFile(file), "url_file");
    if (const std::string& link = GetParamValue("open_url_link_by_click"); !link.empty())
        BtnOpenWebAddress(link, "open_url_link_by_click");
}

void CButton::OnPressed()
{
    if (m_nStickyPress == 0) {
        SetState(kHover);
        if (m_srPressSnd.empty())
            CSoundSystem::PlaySound("button_click", false, GetName());
        OnClickFeedback(1);
    }
    if (m_bClickEnabled) {
        ApplyClickParams();
    } else if (auto* dialog = dynamic_cast<CXDialog*>(m_pDisabledDialog)) {
        dialog->Show();
    }
    Service<ControlCenterGui>::Get().GuardSceneClick();
    FinishClick(m_bClickEnabled);
}

void CButton::ApplyClickParams()
{
    CBaseGui* container = GetParentElement();
    if (IsVisible() && IsEnabled() && container) {
        for (const std::string& item : SplitNonEmpty(GetParamValue("visible_enable"), "|")) {
            const std::vector<std::string> parts = SplitNonEmpty(item, ":");
            if (parts.size() != 3)
                continue;
            if (CBaseGui* control = container->FindControl(parts[0].c_str())) {
                control->SetVisible(GuiParamInt(parts[1]) == 1);
                control->SetEnable(GuiParamInt(parts[2]) == 1);
            }
        }
        for (const std::string& item : SplitNonEmpty(GetParamValue("apply_tween"), "|")) {
            const std::vector<std::string> parts = SplitNonEmpty(item, ":");
            if (parts.size() != 2)
                continue;
            CBaseGui* control = container->FindControl(parts[0].c_str());
            const TweensPool* preset = TweenPresets::Find(parts[1]);
            if (control && preset)
                ApplyTweenPreset(preset, "", control, {});
        }
    }
    if (!g_guiManager)
        return;
    const int slot = g_guiManager->GetCurrentInterface();
    for (const std::string& name : SplitNonEmpty(m_srOpenDialogs, "|")) {
        if (auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(slot, name))) {
            if (!m_srOpenDialogArg.empty())
                dialog->ShowWithArg(m_srOpenDialogArg);
            else
                dialog->Show();
        }
    }
    for (const std::string& name : SplitNonEmpty(m_srCloseDialogs, "|")) {
        if (auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(slot, name)))
            dialog->Close(1);
    }
}

void CButton::FinishClick(bool sendClickEvent)
{
    if (sendClickEvent)
        FireEvent(GUI_EVENT_CLICKED);
    OnEvent(kBtnActionClick);
    GuiFrameState::ClickedControls().insert(GetUniqueName());
    CWorldObjectRegistry::FireEvent(kBtnWorldEventButton, GetName(), "");
}

void CButton::OnClick()
{
    CSoundSystem::PlaySound("button_click", false, GetName());
    OnClickFeedback(1);
    if (g_guiManager) {
        // A click from a message names its dialogs with the whole text.
        const int slot = g_guiManager->GetCurrentInterface();
        if (!m_srOpenDialogs.empty()) {
            if (auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(slot, m_srOpenDialogs))) {
                if (!m_srOpenDialogArg.empty())
                    dialog->ShowWithArg(m_srOpenDialogArg);
                else
                    dialog->Show();
            }
        }
        if (!m_srCloseDialogs.empty()) {
            if (auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->GetControl(slot, m_srCloseDialogs)))
                dialog->Close(1);
        }
    }
    FinishClick(true);
}

void CButton::Animate(float dt)
{
    CBaseGui::Animate(dt);
    CheckTextOverflow(dt);
    if (g_appFlags.debug && g_pHGE && g_pHGE->Input_KeyUp(kBtnKeyA) && IsUnderMouse()) {
        // A developer revives any disabled button this way.
        SetState(kNormal);
        SetEnable(true);
    }
    ShowPlayerHint();
}

void CButton::ShowPlayerHint()
{
    const std::string& name = GetName();
    const bool first = name == "ButtonPlayer1";
    if (!first && name != "ButtonPlayer2")
        return;
    if (!g_pHGE || !g_pHGE->Input_KeyUp(kBtnKeyLeft) || !g_guiManager)
        return;
    if (g_guiManager->GetBlockingDialogCount() != 0)
        return;
    if (!Service<ControlCenterGui>::Get().PlayerHintsAllowed())
        return;
    if (!IsVisible() || (m_nState != kPressed && m_nState != kDisabled) || !IsUnderMouse())
        return;
    auto* other = g_guiManager->FindElement(first ? "ButtonPlayer2" : "ButtonPlayer1");
    if (!other)
        return;
    const bool o = other->IsVisible(true);
    const int s = GetCurrentSkin();
    const int t = other->GetCurrentSkin();
    const char* param = nullptr;
    if (s == 0)
        param = !o ? "disabled_state_bbt0" : (t == 0 ? "disabled_state_bbt1" : "disabled_state_bbt3");
    else if (first ? (o && t == 0) : o)
        param = "disabled_state_bbt2";
    if (!param)
        return;
    if (const std::string& text = GetParamValue(param); !text.empty())
        ShowObjectHint(text);
}

void CButton::Render(const RenderState& state)
{
    if ((m_bHiddenWhenDisabled && m_nState == kDisabled) || !IsVisible())
        return;
    CBaseGui::Render(state);
    if (m_bUpdated && !GetCursorName().empty() &&
        (m_nState == kHover || m_nState == kPressed || m_nState == kPressedChecked)) {
        const int cursor = CursorSprites::FindIndex(GetCursorName());
        if (cursor >= 0) {
            CursorSprites::Select(cursor);
            GuiFrameState::RecordFrameCursor(cursor);
        }
    }
    if (m_pOverSprite && state.material) {
        RenderState moved = state;
        moved.m[4] += state.m[0] * m_vOverSpriteOffset.x + state.m[2] * m_vOverSpriteOffset.y;
        moved.m[5] += state.m[1] * m_vOverSpriteOffset.x + state.m[3] * m_vOverSpriteOffset.y;
        state.material->DrawSprite(m_pOverSprite, moved);
    }
    m_bUpdated = false;
    if (!(m_bHiddenWhenDisabled && m_nState == kDisabled))
        DrawLabel(state);
    if (Service<GuiDebugView>::Get().MaskViewOn() && state.material) {
        hgeSprite* mask = GetMaskSprite();
        if (mask && mask->GetWidth() > 0.0f && mask->GetHeight() > 0.0f) {
            // Stretched over the button, so a mask of another size shows
            // where it really tests.
            RenderState stretched = state;
            const float sx = GetWidth() / mask->GetWidth();
            const float sy = GetHeight() / mask->GetHeight();
            stretched.m[0] *= sx;
            stretched.m[1] *= sx;
            stretched.m[2] *= sy;
            stretched.m[3] *= sy;
            state.material->DrawSprite(mask, stretched);
        }
    }
    DrawPaddingOutlines(state);
}

// ------------------------------------------------------------- state

void CButton::SetState(int state)
{
    SetAnimation(state);
    if (state != m_nState && m_nState == kHover)
        OnEvent(kBtnActionIntersectLost);
    m_nState = state;
    if (!m_srHoverGroup.empty() && g_guiManager) {
        const int slot = g_guiManager->GetCurrentInterface();
        for (const std::string& name : SplitNonEmpty(m_srHoverGroup, "|")) {
            CBaseGui* member = g_guiManager->FindControlDeep(slot, name.c_str());
            if (!member)
                continue;
            member->SetForcedOver(state == kHover || state == kPressedChecked);
            if (auto* button = dynamic_cast<CButton*>(member)) {
                const StateTextStyle& style = button->GetStateTextStyle(state);
                button->SetFontName(style.font);
                button->SetTextColor(style.color);
            }
        }
    }
    if (m_pLabel)
        ApplyStateTextStyle();
}

void CButton::SetEnable(bool enable)
{
    const bool wasEnabled = IsEnabled();
    if (m_pDisabledDialog) {
        m_bClickEnabled = enable;
        enable = true;
    }
    CBaseGui::SetEnable(enable);
    if (wasEnabled && enable)
        return;
    SetState(enable ? kNormal : kDisabled);
}

int CButton::IsHighlighted()
{
    return m_nState >= kHover && m_nState <= kDisabled ? 1 : 0;
}

bool CButton::IsIdle()
{
    return m_nState == kNormal || (m_nState == kPressed && m_nStickyPress != 0);
}

bool CButton::IsHovered()
{
    return IsForcedOver() || m_nState == kHover || m_nState == kPressed || m_nState == kPressedChecked;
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

// ------------------------------------------------------------- copies

CBaseGui* CButton::Clone()
{
    auto* copy = new CButton();
    copy->CopyFrom(this);
    FinishClone(copy);
    return copy;
}

void CButton::CopyFrom(CButton* other)
{
    if (!other || other == this)
        return;
    CBaseGui::CopyFrom(*other);
    m_bUpdated = other->m_bUpdated;
    m_srOpenDialogs = other->m_srOpenDialogs;
    m_srOpenDialogArg = other->m_srOpenDialogArg;
    m_srCloseDialogs = other->m_srCloseDialogs;
    // The copy draws the same label; each holder keeps its own reference.
    ShareLabel(other->m_pLabel);
    m_vLabelOffset = other->m_vLabelOffset;
    m_fOverflowTimer = other->m_fOverflowTimer;
    m_padding = other->m_padding;
    m_bPaddingSet = other->m_bPaddingSet;
    m_bPaddingOverflow = other->m_bPaddingOverflow;
    m_stateStyles = other->m_stateStyles;
    m_bUseAlternativeMask = other->m_bUseAlternativeMask;
    m_bHiddenWhenDisabled = other->m_bHiddenWhenDisabled;
    m_bKeepPressedOutside = other->m_bKeepPressedOutside;
    m_bClickRequest = other->m_bClickRequest;
    m_nState = other->m_nState;
    m_nShape = other->m_nShape;
    m_nStickyPress = other->m_nStickyPress;
    m_bShapeTestFirst = other->m_bShapeTestFirst;
    m_bPixelTestOnly = other->m_bPixelTestOnly;
    m_bFirstAnimationTest = other->m_bFirstAnimationTest;
    m_srOverSnd = other->m_srOverSnd;
    m_srPressSnd = other->m_srPressSnd;
    m_bArmed = other->m_bArmed;
    m_pOverSprite = other->m_pOverSprite;
    m_vOverSpriteOffset = other->m_vOverSpriteOffset;
    m_pOverChannel = other->m_pOverChannel;
    m_bClickEnabled = other->m_bClickEnabled;
    m_pDisabledDialog = other->m_pDisabledDialog;
    m_srHoverGroup = other->m_srHoverGroup;
    m_pMask = other->m_pMask;
    m_pAlternativeMask = other->m_pAlternativeMask;
}

bool CButton::SwapWith(CAnimObject* other, int childState)
{
    CBaseGui::SwapWith(other, childState);
    auto* button = dynamic_cast<CButton*>(other);
    if (!button)
        return true;
    std::swap(m_bKeepPressedOutside, button->m_bKeepPressedOutside);
    std::swap(m_bClickRequest, button->m_bClickRequest);
    std::swap(m_nShape, button->m_nShape);
    std::swap(m_nStickyPress, button->m_nStickyPress);
    std::swap(m_bShapeTestFirst, button->m_bShapeTestFirst);
    std::swap(m_bPixelTestOnly, button->m_bPixelTestOnly);
    std::swap(m_bFirstAnimationTest, button->m_bFirstAnimationTest);
    std::swap(m_srOverSnd, button->m_srOverSnd);
    std::swap(m_srPressSnd, button->m_srPressSnd);
    std::swap(m_pMask, button->m_pMask);
    std::swap(m_pAlternativeMask, button->m_pAlternativeMask);
    std::swap(m_bArmed, button->m_bArmed);
    return true;
}
