// The list box: rows, scrolling, hit tests, selection, double clicks,
// dragging, editing in place and the row pass of its drawing.
#include "gui/widgets/CBaseListBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CText.h"
#include "media/CSoundSystem.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "objects/names/GuiTypeNames.h"
#include "gui/core/GuiEvents.h"

namespace {

// A second press within this distance and time is a double click.
constexpr float kListDoubleClickDistance = 4.0f;
constexpr float kListDoubleClickTime = 0.35f;
// The pointer must move this far from the press before a row drags.
constexpr float kListDragDistance = 5.0f;
// Edge zones that scroll the list while a linked row is dragged over it.
constexpr float kListEdgeZone = 80.0f;
// The refresh cross-fade runs at this many alpha units a second.
constexpr float kListRefreshFadeSpeed = 500.0f;

CBaseListBox* ListFromContext(void* context)
{
    return static_cast<CBaseListBox*>(static_cast<CEventObject*>(context));
}

float ListDistance(const hgeVector& a, const hgeVector& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool ListButtonHeld(CBaseGui* control)
{
    auto* button = dynamic_cast<CButton*>(control);
    if (!button)
        return false;
    const int state = button->GetState();
    return state == 2 || state == 3;
}

}  // namespace

CBaseListBox::CBaseListBox()
{
    m_nKind = EGT_ListBox;
}

CBaseListBox::~CBaseListBox() = default;

// ------------------------------------------------------------------ lookups --

CText* CBaseListBox::GetTextControl()
{
    return dynamic_cast<CText*>(GetChildById(m_nTextId));
}

CEditField* CBaseListBox::GetEditControl()
{
    return dynamic_cast<CEditField*>(GetChildById(m_nEditId));
}

CBaseListBox* CBaseListBox::GetLinkedList()
{
    if (m_nLinkedId == -1)
        return nullptr;
    return dynamic_cast<CBaseListBox*>(GetChildById(m_nLinkedId));
}

std::list<CListBoxBaseElement>::iterator CBaseListBox::RowIterator(int index)
{
    if (index < 0 || index >= static_cast<int>(m_lRows.size()))
        return m_lRows.end();
    auto it = m_lRows.begin();
    std::advance(it, index);
    return it;
}

void CBaseListBox::FireRowEvent(int eventId, CListBoxBaseElement* row, bool clearAfter)
{
    m_pEventRow = row;
    m_pEventData = row ? row->userData : nullptr;
    FireEvent(eventId);
    if (clearAfter) {
        m_pEventRow = nullptr;
        m_pEventData = nullptr;
    }
}

// --------------------------------------------------------------------- rows --

CListBoxBaseElement* CBaseListBox::AppendRow(const CListBoxBaseElement& row)
{
    m_lRows.push_back(row);
    return &m_lRows.back();
}

CListBoxBaseElement* CBaseListBox::AddItem(const std::wstring& text, void* userData, BitMapFont* font,
                                           hgeFont* secondFont)
{
    if (text.empty())
        return nullptr;
    CListBoxBaseElement row;
    row.text = text;
    row.userData = userData;
    row.font = font;
    row.secondFont = secondFont;
    return AppendRow(row);
}

CListBoxBaseElement* CBaseListBox::AddItemForObject(const std::wstring& text, void* object,
                                                    const std::string& pictureName, BitMapFont* font,
                                                    hgeFont* secondFont, int count)
{
    CListBoxBaseElement* row = AddItem(text, object, font, secondFont);
    if (row && object && !pictureName.empty()) {
        row->pictureName = pictureName;
        if (count != 1)
            row->count = count;
    }
    return row;
}

CListBoxBaseElement* CBaseListBox::AddItemForControl(CBaseGui* control, void* userData)
{
    if (!control)
        return nullptr;
    CListBoxBaseElement row;
    row.linkedControlId = control->GetUniqueId();
    row.userData = userData;
    return AppendRow(row);
}

void CBaseListBox::InsertNewItemAndEdit()
{
    m_lRows.emplace_front();
    m_nSelected = 0;
    m_nState = kBeginEdit;
}

CListBoxBaseElement* CBaseListBox::GetItem(int index)
{
    auto it = RowIterator(index);
    return it == m_lRows.end() ? nullptr : &*it;
}

CListBoxBaseElement* CBaseListBox::FindItemByText(const std::wstring& text)
{
    // One wchar_t per UTF-16 unit: equal strings have equal units.
    for (CListBoxBaseElement& row : m_lRows) {
        if (row.text == text)
            return &row;
    }
    return nullptr;
}

hgeVector CBaseListBox::GetItemPositionByName(const std::string& name, UserDataName nameOf)
{
    CText* text = GetTextControl();
    if (!nameOf)
        return hgeVector(0.0f, 0.0f);
    int i = 0;
    for (const CListBoxBaseElement& row : m_lRows) {
        if (m_nMaxVisible != -1 && i >= m_nMaxVisible)
            break;
        if (row.userData && nameOf(row.userData) == name) {
            const int column = i / m_nMaxInColumn;
            const hgeVector& at = GetPosition();
            const float textX = text ? text->GetX() : 0.0f;
            return hgeVector(textX + at.x + static_cast<float>(column) * m_fWidthStep + m_fWidthStep / 2.0f,
                             static_cast<float>(i - column * m_nMaxInColumn) * m_fHeightStep * GetScaleY() + at.y +
                                 ExpandedExtra(i) - m_fScroll);
        }
        ++i;
    }
    return hgeVector(0.0f, 0.0f);
}

void CBaseListBox::RemoveAt(int index)
{
    auto it = RowIterator(index);
    if (it != m_lRows.end()) {
        FireEvent(GUI_EVENT_ROW_REMOVING);
        // A listener may have changed the rows: find the row again.
        it = RowIterator(index);
        if (it != m_lRows.end())
            m_lRows.erase(it);
    }
    m_nSelected = -1;
}

void CBaseListBox::RemoveSelected()
{
    if (m_nSelected >= 0)
        RemoveAt(m_nSelected);
}

void CBaseListBox::RemoveSelectedSilently()
{
    auto it = RowIterator(m_nSelected);
    if (it == m_lRows.end()) {
        m_nSelected = -1;
        return;
    }
    m_lRows.erase(it);
}

void CBaseListBox::Clear()
{
    RenderToTarget();
    m_lRows.clear();
    m_nSelected = -1;
    m_nState = kIdle;
    if (CBaseListBox* linked = GetLinkedList()) {
        linked->m_nState = kIdle;
        linked->m_nSelected = -1;
        linked->m_nDragged = -1;
    }
}

void CBaseListBox::ClearSelectedText()
{
    CListBoxBaseElement* row = GetItem(m_nSelected);
    CEditField* edit = GetEditControl();
    if (!row || !edit)
        return;
    row->text.clear();
    edit->SetText(std::wstring());
}

std::wstring CBaseListBox::GetEditText()
{
    CEditField* edit = GetEditControl();
    return edit ? edit->GetPlainText() : std::wstring();
}

void CBaseListBox::AcceptEdit(bool cancelled)
{
    m_nState = kIdle;
    CEditField* edit = GetEditControl();
    CListBoxBaseElement* row = GetItem(m_nSelected);
    if (!edit || !row)
        return;
    if (!cancelled) {
        row->text = edit->GetPlainText();
        // The owner takes the typed text here and gives the row its data.
        FireEvent(GUI_EVENT_EDIT_ACCEPTED);
        return;
    }
    // A row nobody backs yet (a new one) goes with its cancelled edit.
    if (!row->userData)
        RemoveAt(m_nSelected);
}

// ----------------------------------------------------------- layout stacks --

void CBaseListBox::PushTextX(float x)
{
    if (CText* text = GetTextControl()) {
        m_qSavedTextX.push_back(text->GetX());
        text->SetPosition(x, text->GetY());
    }
}

void CBaseListBox::PopTextX()
{
    if (m_qSavedTextX.empty())
        return;
    const float x = m_qSavedTextX.back();
    m_qSavedTextX.pop_back();
    if (CText* text = GetTextControl())
        text->SetPosition(x, text->GetY());
}

void CBaseListBox::PushTextY(float y)
{
    if (CText* text = GetTextControl()) {
        m_qSavedTextY.push_back(text->GetY());
        text->SetPosition(text->GetX(), y);
    }
}

void CBaseListBox::PopTextY()
{
    if (m_qSavedTextY.empty())
        return;
    const float y = m_qSavedTextY.back();
    m_qSavedTextY.pop_back();
    if (CText* text = GetTextControl())
        text->SetPosition(text->GetX(), y);
}

void CBaseListBox::PushMaxInColumn(int count)
{
    m_qSavedMaxInColumn.push_back(m_nMaxInColumn);
    m_nMaxInColumn = count;
}

void CBaseListBox::PopMaxInColumn()
{
    if (m_qSavedMaxInColumn.empty())
        return;
    m_nMaxInColumn = m_qSavedMaxInColumn.back();
    m_qSavedMaxInColumn.pop_back();
}

void CBaseListBox::PushWidthStep(float step)
{
    m_qSavedWidthStep.push_back(m_fWidthStep);
    m_fWidthStep = step;
}

void CBaseListBox::PopWidthStep()
{
    if (m_qSavedWidthStep.empty())
        return;
    m_fWidthStep = m_qSavedWidthStep.back();
    m_qSavedWidthStep.pop_back();
}

void CBaseListBox::PushHeightStep(float step)
{
    m_qSavedHeightStep.push_back(m_fHeightStep);
    m_fHeightStep = step;
}

void CBaseListBox::PopHeightStep()
{
    if (m_qSavedHeightStep.empty())
        return;
    m_fHeightStep = m_qSavedHeightStep.back();
    m_qSavedHeightStep.pop_back();
}

// ------------------------------------------------------------------- init --

bool CBaseListBox::Init()
{
    CBaseGui::Init();
    const CEventObject* self = this;

    ReadIntParam("text_id", m_nTextId);
    ReadIntParam("edit_id", m_nEditId);
    if (!GetParamValue("edit_id").empty()) {
        if (CBaseGui* edit = GetChildById(m_nEditId)) {
            CEventsManager::AddListener(
                0, 13, edit, self, [](void*, void* context) { ListFromContext(context)->AcceptEdit(false); }, false);
            CEventsManager::AddListener(
                0, 14, edit, self, [](void*, void* context) { ListFromContext(context)->AcceptEdit(true); }, false);
        }
    }
    const std::string& tooltip = GetParamValue("tool_tip_id");
    if (!tooltip.empty())
        m_pTooltip = GetChildById(GuiParamInt(tooltip));
    hgeResourceManager* resources = GetSpriteSource();
    const std::string& openSprite = GetParamValue("open_factor_spt");
    if (!openSprite.empty() && resources)
        m_pOpenSprite = resources->GetSprite(openSprite.c_str());
    const std::string& closeSprite = GetParamValue("close_factor_spt");
    if (!closeSprite.empty() && resources)
        m_pCloseSprite = resources->GetSprite(closeSprite.c_str());
    ReadFloatParam("oc_factor_dx", m_vIndicatorOffset.x);
    ReadFloatParam("oc_factor_dy", m_vIndicatorOffset.y);
    ReadIntParam("button1", m_nScrollUpId);
    ReadIntParam("button2", m_nScrollDownId);

    const std::string& linked = GetParamValue("listbox_id");
    if (!linked.empty()) {
        m_nLinkedId = GuiParamInt(linked);
        if (CBaseListBox* list = GetLinkedList()) {
            list->m_bIsLinkedList = true;
            // The linked list's drag and double click are this list's too.
            CEventsManager::AddListener(
                0, 22, list, self,
                [](void* sender, void* context) {
                    auto* from = ListFromContext(sender);
                    ListFromContext(context)->FireRowEvent(22, from->GetItem(from->m_nDragged));
                },
                false);
            CEventsManager::AddListener(
                0, 23, list, self,
                [](void* sender, void* context) {
                    auto* from = ListFromContext(sender);
                    ListFromContext(context)->FireRowEvent(23, from->GetItem(from->m_nDragged));
                },
                false);
            CEventsManager::AddListener(
                0, 7, list, self,
                [](void* sender, void* context) {
                    auto* from = ListFromContext(sender);
                    ListFromContext(context)->FireRowEvent(7, from->GetItem(from->m_nSelected));
                },
                false);
        } else {
            m_nLinkedId = -1;
        }
    }

    ReadFloatParam("height_step", m_fHeightStep);
    ReadIntParam("max_in_column", m_nMaxInColumn);
    const std::string& sound = GetParamValue("elem_change_sound");
    if (!sound.empty())
        m_srChangeElemSound = sound;
    ReadIntParam("max_visible", m_nMaxVisible);
    ReadFloatParam("width_step", m_fWidthStep);
    // A list read as zero rows a column would divide by zero.
    if (m_nMaxInColumn <= 0)
        m_nMaxInColumn = 10000;
    RenderToTarget();
    return true;
}

// ----------------------------------------------------------------- update --

void CBaseListBox::Update(float dt)
{
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    const hgeVector mouse(mx, my);

    for (CListBoxBaseElement& row : m_lRows)
        row.animationDelay -= dt;

    // A held scroll button moves the rows a pixel a frame; the offset is
    // clamped again every frame.
    float delta = 0.0f;
    if (ListButtonHeld(GetChildById(m_nScrollUpId)))
        delta = 1.0f;
    if (ListButtonHeld(GetChildById(m_nScrollDownId)))
        delta = -1.0f;
    Scroll(delta);

    CBaseGui::Update(dt);

    if (m_nState == kBeginEdit) {
        CListBoxBaseElement* row = GetItem(m_nSelected);
        CEditField* edit = GetEditControl();
        if (row && edit) {
            // The field is drawn where the row would be, in screen
            // coordinates like the rows, wherever the list's parents put it.
            const hgeVector at = GetGlobalPosition();
            edit->SetPosition(at.x, at.y + static_cast<float>(m_nSelected) * m_fHeightStep);
            edit->SetUseMainFont(false);
            edit->SetText(row->text);
            edit->BeginEdit();
            m_nState = kEditing;
        }
    }

    const bool down = g_pHGE && g_pHGE->Input_KeyDown(HGEK_LBUTTON);
    const float now = g_pHGE ? g_pHGE->Timer_GetTime(0) : 0.0f;
    const float distance = ListDistance(mouse, m_vLastClickPoint);
    bool fire = false;
    if (down) {
        m_bDoubleClickArmed = distance < kListDoubleClickDistance && now - m_fLastClickTime < kListDoubleClickTime;
        m_vLastClickPoint = mouse;
        m_fLastClickTime = now;
    } else if (distance >= kListDoubleClickDistance) {
        m_vLastClickPoint = hgeVector(0.0f, 0.0f);
        m_fLastClickTime = 0.0f;
    } else if (m_bDoubleClickArmed) {
        fire = now - m_fLastClickTime < kListDoubleClickTime;
    }

    if (m_pTooltip)
        m_pTooltip->SetVisible(false);

    const int hover = m_nHover;
    CBaseListBox* linked = GetLinkedList();
    switch (m_nState) {
    case kIdle:
        if (hover == -1) {
            m_nLastTooltip = -1;
        } else if (m_pTooltip && m_bTooltipsEnabled) {
            m_pTooltip->SetVisible(true);
            if (hover != m_nLastTooltip) {
                m_nLastTooltip = hover;
                if (CListBoxBaseElement* row = GetItem(hover)) {
                    m_pEventData = row->userData;
                    FireEvent(GUI_EVENT_HOVERED_ROW_CHANGED);
                    m_pEventData = nullptr;
                }
            }
        }
        m_nHover = -1;
        if (fire && hover != -1) {
            if (CListBoxBaseElement* selected = GetItem(m_nSelected))
                FireRowEvent(7, selected);
        }
        if (m_bDragEnabled && down && hover != -1 && !(linked && linked->m_nState == kDragging)) {
            CListBoxBaseElement* row = GetItem(hover);
            if (row && row->active) {
                m_vPressPoint = mouse;
                m_nState = kPressPending;
                m_nPressed = hover;
            }
        }
        if (linked && linked->m_nState == kDragging) {
            if (HitTest(mouse)) {
                const hgeVector& at = GetPosition();
                const float top = my - at.y;
                const float bottom = static_cast<float>(GetHitRect().height) + at.y - my;
                float edgeDelta = 0.0f;
                if (top <= kListEdgeZone) {
                    if (m_bEdgeScrollArmed)
                        edgeDelta = 1.0f;
                } else if (bottom <= kListEdgeZone) {
                    if (m_bEdgeScrollArmed)
                        edgeDelta = -1.0f;
                } else {
                    m_bEdgeScrollArmed = true;
                }
                Scroll(edgeDelta);
            }
        } else {
            m_bEdgeScrollArmed = false;
        }
        break;
    case kPressPending:
        if (ListDistance(mouse, m_vPressPoint) < kListDragDistance) {
            m_nState = kIdle;
            if (!down)
                m_nPressed = -1;
        } else {
            m_nState = kDragging;
            m_nDragged = m_nPressed;
            m_nPressed = -1;
        }
        break;
    case kDragging:
        if (!down) {
            m_pDraggedIcon = nullptr;
            m_nState = kDropping;
        } else if (CListBoxBaseElement* row = GetItem(m_nDragged)) {
            // The listeners keep reading the dragged row afterwards.
            FireRowEvent(23, row, false);
        }
        break;
    case kDropping:
        if (CListBoxBaseElement* row = GetItem(m_nDragged)) {
            FireRowEvent(22, row);
            m_nDragged = -1;
            m_nState = kIdle;
        }
        break;
    default:
        break;
    }

    m_nDrawMode = 3;
    if (m_nRefreshState == 1) {
        RenderToTarget();
        m_nRefreshState = 2;
    }
}

// ------------------------------------------------------ scrolling and hits --

float CBaseListBox::ExpandedExtra(int index)
{
    CBaseListBox* linked = GetLinkedList();
    if (!linked)
        return 0.0f;
    float extra = 0.0f;
    int i = 0;
    for (const CListBoxBaseElement& row : m_lRows) {
        if (i++ >= index)
            break;
        if (row.expanded)
            extra += static_cast<float>(row.children.size()) * linked->m_fHeightStep;
    }
    return extra;
}

void CBaseListBox::Scroll(float delta)
{
    m_fScroll = std::max(0.0f, m_fScroll - delta);
    float content = 0.0f;
    CText* text = GetTextControl();
    const int count = static_cast<int>(m_lRows.size());
    if (text && count > 0) {
        const int last = count - 1;
        content = static_cast<float>(text->GetHitRect().height) + static_cast<float>(last) * m_fHeightStep +
                  ExpandedExtra(last + 1);
    }
    const float visible = static_cast<float>(GetHitRect().height);
    if (visible + m_fScroll > content) {
        m_fScroll = content - visible;
        delta = 0.0f;
    }
    if (visible > content)
        m_fScroll = 0.0f;
    CBaseListBox* linked = GetLinkedList();
    if (m_fScroll != 0.0f && delta != 0.0f && linked && linked->m_nState == kDragging)
        linked->m_vPressPoint.y += delta;
}

bool CBaseListBox::HitTest(const hgeVector& screenPoint)
{
    return BaseObject::HitTest(screenPoint);
}

int CBaseListBox::HitTestItem(float x, float y, CListBoxBaseElement** row)
{
    if (row)
        *row = nullptr;
    const float px = x - m_vImageOrigin.x + m_vHostOffset.x;
    const float py = y - m_vImageOrigin.y + m_vHostOffset.y;
    CText* text = GetTextControl();
    if (!HitTest(hgeVector(px, py)) || !text)
        return -1;
    const hgeVector global = GetGlobalPosition();
    const float width = static_cast<float>(text->GetHitRect().width);
    CBaseListBox* linked = GetLinkedList();
    float extra = 0.0f;
    int i = 0;
    for (CListBoxBaseElement& candidate : m_lRows) {
        const float left = global.x + m_vHostOffset.x;
        const float top = static_cast<float>(i) * m_fHeightStep + global.y + extra - m_fScroll + m_vHostOffset.y;
        if (px >= left && px <= left + width && py >= top && py <= top + m_fHeightStep) {
            if (row)
                *row = &candidate;
            return i;
        }
        if (candidate.expanded && linked)
            extra += static_cast<float>(candidate.children.size()) * linked->m_fHeightStep;
        ++i;
    }
    return -1;
}

CListBoxBaseElement* CBaseListBox::GetItemAt(float x, float y)
{
    CListBoxBaseElement* row = nullptr;
    HitTestItem(x, y, &row);
    return row;
}

// ---------------------------------------------------------------- drawing --

void CBaseListBox::SelectionChanged(int oldIndex, CBaseListBox* linked)
{
    if (!m_srChangeElemSound.empty())
        CSoundSystem::PlaySound(m_srChangeElemSound, false, std::string());
    CListBoxBaseElement* now = GetItem(m_nSelected);
    if (now && linked) {
        if (now->children.empty()) {
            m_nSelected = oldIndex;
        } else {
            now->FillList(linked);
            now->expanded = true;
            m_nRefreshState = 1;
        }
    }
    CListBoxBaseElement* old = GetItem(oldIndex);
    if (old && !(now && now->children.empty())) {
        old->expanded = false;
        m_nRefreshState = 1;
    }
}

void CBaseListBox::RenderItems(const RenderState& state)
{
    m_nHover = -1;
    const bool up = g_pHGE && g_pHGE->Input_KeyUp(HGEK_LBUTTON);
    CText* text = GetTextControl();
    CBaseListBox* linked = GetLinkedList();
    if (text) {
        const hgeVector kept = text->GetPosition();
        text->SetVisible(true);
        float mx = 0.0f;
        float my = 0.0f;
        Service<LogicalPointer>::Get().GetPos(&mx, &my);
        const hgeVector global = GetGlobalPosition();
        const float scale = GetGlobalScaleFactor();
        const int textWidth = text->GetHitRect().width;
        const int textHeight = text->GetHitRect().height;
        float extra = 0.0f;
        bool handled = false;
        CListBoxBaseElement* draggedRow = nullptr;
        hgeVector draggedAt;

        int i = 0;
        for (auto it = m_lRows.begin(); it != m_lRows.end(); ++it, ++i) {
            if (m_nMaxVisible != -1 && i >= m_nMaxVisible)
                break;
            CListBoxBaseElement& row = *it;
            const int column = i / m_nMaxInColumn;
            const float x = kept.x + global.x + static_cast<float>(column) * m_fWidthStep;
            const float y = static_cast<float>(i - column * m_nMaxInColumn) * m_fHeightStep * scale + kept.y +
                            global.y + extra - m_fScroll;
            text->SetUseMainFont(!row.expanded);

            const bool linkedBusy = linked && (linked->m_nState == kDragging || linked->m_nState == kDropping);
            if (HitTest(hgeVector(mx, my)) && !linkedBusy) {
                const int k = HitTestItem(mx, my, nullptr);
                m_nHover = k;
                if (g_guiManager) {
                    CXDialog* top = g_guiManager->GetTopDialog(true);
                    if (top && top->GetName() == "new_profile_dialog")
                        m_bClickBlocked = true;
                }
                if (k == i) {
                    if (!GetCursorName().empty()) {
                        const int cursor = CursorSprites::FindIndex(GetCursorName());
                        CursorSprites::Select(cursor);
                    }
                    if (!m_bClickBlocked && up && !handled && m_bSelectable) {
                        const int old = m_nSelected;
                        m_bClickBlocked = false;
                        if (old != i && (m_nState == kEditing || m_nState == kBeginEdit)) {
                            m_nState = kIdle;
                            m_nSelected = i;
                            SelectionChanged(old, linked);
                            handled = true;
                        } else {
                            handled = true;
                            m_nSelected = i;
                            if (old == i) {
                                // A click on the selected row opens or closes it.
                                row.expanded = !row.expanded;
                                if (row.expanded && !row.children.empty()) {
                                    if (linked)
                                        row.FillList(linked);
                                } else {
                                    row.expanded = false;
                                    m_nRefreshState = 1;
                                }
                                if (!row.expanded && linked)
                                    m_nSelected = -1;
                            } else {
                                SelectionChanged(old, linked);
                            }
                        }
                    }
                    if (m_nSelected != i)
                        text->SetUseMainFont(false);
                }
            }

            if (m_nSelected == i) {
                // The edit field stands in for the row being renamed.
                if (m_nState == kEditing)
                    continue;
                text->SetUseMainFont(false);
            }
            if (i == m_nDragged) {
                draggedRow = &row;
                draggedAt = hgeVector(x, y);
            } else {
                row.Draw(this, text, x, y, textWidth, state, nullptr);
            }

            if (m_nLinkedId != -1 && row.expanded && m_nRefreshState != 1 && linked) {
                extra += static_cast<float>(row.children.size()) * linked->m_fHeightStep;
                const hgeVector linkedAt = linked->GetPosition();
                const ObjectRect linkedRect = linked->GetHitRect();
                linked->SetPosition(linkedAt.x + x, linkedAt.y + y + static_cast<float>(textHeight));
                linked->m_vImageOrigin = hgeVector(0.0f, 0.0f);
                linked->m_vHostOffset = GetPosition();
                ObjectRect moved = linkedRect;
                const float bottom = std::trunc(GetPosition().y + static_cast<float>(GetHitRect().height));
                moved.height = static_cast<int32_t>(bottom - (linkedAt.y + y + static_cast<float>(textHeight)));
                linked->SetHitRect(moved);
                linked->SetVisible(true);
                linked->RenderItems(state);
                linked->SetHitRect(linkedRect);
                linked->SetPosition(linkedAt);
                linked->SetVisible(false);
            }
            text->SetUseMainFont(true);
        }

        if (draggedRow && m_nState == kDragging) {
            m_pDraggedIcon = draggedRow->icon;
            draggedRow->Draw(this, text, draggedAt.x, draggedAt.y, textWidth, state, nullptr);
            m_vDragImagePos = hgeVector(draggedAt.x + mx - m_vPressPoint.x, draggedAt.y + my - m_vPressPoint.y);
            if (m_pDraggedIcon)
                m_vDragImagePos = m_vDragImagePos + m_vImageOrigin;
        }

        text->SetPosition(kept);
        text->SetVisible(false);
    }
    if (m_nState == kEditing) {
        if (CEditField* edit = GetEditControl())
            edit->Draw();
    }
    if (m_bClickBlocked && up)
        m_bClickBlocked = false;
}

void CBaseListBox::Render(const RenderState& state)
{
    SetAlpha(GetAlpha());
    CBaseGui::Render(state);
    if (!m_bIsLinkedList)
        RenderItems(state);
    if (CBaseListBox* linked = GetLinkedList())
        linked->Draw();
    if (m_nRefreshState == 2) {
        const float dt = g_pHGE ? g_pHGE->Timer_GetDelta(0) : 0.0f;
        if (ApproachValue(m_fRefreshFade, 0.0f, kListRefreshFadeSpeed, dt))
            m_nRefreshState = 0;
    }
    if (m_pTooltip && m_pTooltip->IsVisible()) {
        float mx = 0.0f;
        float my = 0.0f;
        Service<LogicalPointer>::Get().GetPos(&mx, &my);
        m_pTooltip->SetPosition(mx + 38.0f, my + 35.0f);
        m_pTooltip->Draw();
    }
}

void CBaseListBox::RenderToTarget()
{
    // The list has no live or snapshot image: a refresh is only marked, and
    // the rows are drawn straight every frame.
    m_nRefreshState = 2;
    m_fRefreshFade = 255.0f;
}

// ---------------------------------------------------------------- copying --

void CBaseListBox::CopyFrom(const CBaseListBox& source)
{
    m_nDrawMode = source.m_nDrawMode;
    m_nMaxInColumn = source.m_nMaxInColumn;
    m_fWidthStep = source.m_fWidthStep;
    m_srChangeElemSound = source.m_srChangeElemSound;
    m_bTooltipsEnabled = source.m_bTooltipsEnabled;
    m_vHostOffset = source.m_vHostOffset;
    m_nMaxVisible = source.m_nMaxVisible;
    m_bSelectable = source.m_bSelectable;
    m_qSavedTextX = source.m_qSavedTextX;
    m_qSavedTextY = source.m_qSavedTextY;
    m_qSavedMaxInColumn = source.m_qSavedMaxInColumn;
    m_qSavedWidthStep = source.m_qSavedWidthStep;
    m_qSavedHeightStep = source.m_qSavedHeightStep;
    m_nRefreshState = source.m_nRefreshState;
    m_fRefreshFade = source.m_fRefreshFade;
    m_bIsLinkedList = source.m_bIsLinkedList;
    m_nScrollUpId = source.m_nScrollUpId;
    m_nScrollDownId = source.m_nScrollDownId;
    m_vDragImagePos = source.m_vDragImagePos;
    m_pDraggedIcon = source.m_pDraggedIcon;
    m_vImageOrigin = source.m_vImageOrigin;
    m_bDragEnabled = source.m_bDragEnabled;
    m_nTextId = source.m_nTextId;
    m_nEditId = source.m_nEditId;
    m_fHeightStep = source.m_fHeightStep;
    m_lRows = source.m_lRows;
    m_bClickBlocked = source.m_bClickBlocked;
    m_nSelected = source.m_nSelected;
    m_nHover = source.m_nHover;
    m_nState = source.m_nState;
    m_nLinkedId = source.m_nLinkedId;
    m_fScroll = source.m_fScroll;
    m_vPressPoint = source.m_vPressPoint;
    m_nDragged = source.m_nDragged;
    m_nPressed = source.m_nPressed;
    m_vLastClickPoint = source.m_vLastClickPoint;
    m_bDoubleClickArmed = source.m_bDoubleClickArmed;
    m_fLastClickTime = source.m_fLastClickTime;
    m_bEdgeScrollArmed = source.m_bEdgeScrollArmed;
    m_pOpenSprite = source.m_pOpenSprite;
    m_pCloseSprite = source.m_pCloseSprite;
    m_vIndicatorOffset = source.m_vIndicatorOffset;
    // The tooltip is a control of the source's own child interface.
    m_pTooltip = nullptr;
    m_nLastTooltip = source.m_nLastTooltip;
}

CBaseGui* CBaseListBox::Clone()
{
    auto* copy = new CBaseListBox();
    copy->CBaseGui::CopyFrom(*this);
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}

// -------------------------------------------------------- second class name --

CCompositeListBox::CCompositeListBox() = default;

CCompositeListBox::~CCompositeListBox() = default;

void CCompositeListBox::Draw()
{
    CAnimObject::Draw();
}

bool CCompositeListBox::Init()
{
    return CBaseListBox::Init();
}

void CCompositeListBox::Update(float dt)
{
    CBaseListBox::Update(dt);
}
