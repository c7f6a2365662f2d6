// The list box: a scrollable list of rows (one or more columns) drawn with
// one row template, the label its child interface names by "text_id". The
// child interface may also hold an edit field for renaming a row in place
// ("edit_id"), two scroll buttons ("button1", "button2"), a tooltip
// ("tool_tip_id") and a linked list box ("listbox_id") that shows the
// children of an expanded row. The find list of the hidden-object scene and
// the profile list use it; the game listens to its GUI events: 7 double
// click, 13 edit accepted, 18 row about to be removed, 22 row dropped, 23
// row dragged, 24 hovered row changed. Listeners read the sender's event
// row and event data.
//
// Interface files make it by the class names "CBaseListBox" and
// "CCompositeListBox" or the type "ListBox".
//
// Ownership: the list owns its rows; user data, icons, fonts, sprites and
// the controls of the child interface are not its own. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <string>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"
#include "gui/widgets/CListBoxBaseElement.h"

class CEditField;
class CText;
class hgeFont;
class hgeSprite;

class CBaseListBox : public CBaseGui {
public:
    // Interaction states.
    static constexpr int kIdle = 0;
    static constexpr int kEditing = 1;
    static constexpr int kBeginEdit = 2;
    static constexpr int kPressPending = 3;
    static constexpr int kDragging = 4;
    static constexpr int kDropping = 5;

    CBaseListBox();
    ~CBaseListBox() override;

    bool HitTest(const hgeVector& screenPoint) override;
    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    void OnInterfaceReleased() override { Clear(); }

    // ------------------------------------------------------------ rows
    CListBoxBaseElement* AddItem(const std::wstring& text, void* userData, BitMapFont* font, hgeFont* secondFont);
    CListBoxBaseElement* AddItemForObject(const std::wstring& text, void* object, const std::string& pictureName,
                                          BitMapFont* font, hgeFont* secondFont, int count);
    CListBoxBaseElement* AddItemForControl(CBaseGui* control, void* userData);
    // Appends a copy of the row (filling a list from a row's children).
    CListBoxBaseElement* AppendRow(const CListBoxBaseElement& row);
    void InsertNewItemAndEdit();
    CListBoxBaseElement* GetItem(int index);
    CListBoxBaseElement* FindItemByText(const std::wstring& text);
    // Where the first drawn row whose user data has this name sits, for an
    // object flying to its line; (0, 0) when none. nameOf reads the name of
    // a row's user data, which only its owner knows the type of.
    using UserDataName = std::string (*)(const void* userData);
    hgeVector GetItemPositionByName(const std::string& name, UserDataName nameOf);
    void RemoveAt(int index);
    void RemoveSelected();
    void RemoveSelectedSilently();
    void Clear();
    void ClearSelectedText();
    std::wstring GetEditText();
    void AcceptEdit(bool cancelled);
    int GetItemCount() const { return static_cast<int>(m_lRows.size()); }

    // ------------------------------------------------ scrolling and hits
    void Scroll(float delta);
    int HitTestItem(float x, float y, CListBoxBaseElement** row);
    CListBoxBaseElement* GetItemAt(float x, float y);
    void RenderItems(const RenderState& state);
    // Marks a refresh; the list has no images to cross-fade.
    void RenderToTarget();

    // ------------------------------------------------------ layout stacks
    void PushTextX(float x);
    void PopTextX();
    void PushTextY(float y);
    void PopTextY();
    void PushMaxInColumn(int count);
    void PopMaxInColumn();
    void PushWidthStep(float step);
    void PopWidthStep();
    void PushHeightStep(float step);
    void PopHeightStep();

    // --------------------------------------------------------- accessors
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    int GetSelectedIndex() const { return m_nSelected; }
    void SetSelectedIndex(int index) { m_nSelected = index; }
    int GetHoverIndex() const { return m_nHover; }
    int GetDraggedIndex() const { return m_nDragged; }
    float GetScrollOffset() const { return m_fScroll; }
    int GetRefreshState() const { return m_nRefreshState; }
    bool IsDragEnabled() const { return m_bDragEnabled; }
    void SetDragEnabled(bool enabled) { m_bDragEnabled = enabled; }
    void SetSelectable(bool selectable) { m_bSelectable = selectable; }
    void SetTooltipsEnabled(bool enabled) { m_bTooltipsEnabled = enabled; }
    bool IsLinkedList() const { return m_bIsLinkedList; }
    int GetMaxVisible() const { return m_nMaxVisible; }
    void SetMaxVisible(int count) { m_nMaxVisible = count; }
    int GetMaxInColumn() const { return m_nMaxInColumn; }
    float GetWidthStep() const { return m_fWidthStep; }
    float GetHeightStep() const { return m_fHeightStep; }
    hgeSprite* GetOpenSprite() const { return m_pOpenSprite; }
    hgeSprite* GetCloseSprite() const { return m_pCloseSprite; }
    const hgeVector& GetIndicatorOffset() const { return m_vIndicatorOffset; }
    const hgeVector& GetDragImagePosition() const { return m_vDragImagePos; }
    CListBoxBaseElement* GetEventRow() const { return m_pEventRow; }
    void* GetEventData() const { return m_pEventData; }
    // The row template, the edit field and the linked list, looked up in
    // the child interface; null when missing.
    CText* GetTextControl();
    CEditField* GetEditControl();
    CBaseListBox* GetLinkedList();

protected:
    void CopyFrom(const CBaseListBox& source);

private:
    std::list<CListBoxBaseElement>::iterator RowIterator(int index);
    // Fires the event about the row with its user data as the event data.
    void FireRowEvent(int eventId, CListBoxBaseElement* row, bool clearAfter = true);
    // Extra height of the expanded rows before row `index`.
    float ExpandedExtra(int index);
    void SelectionChanged(int oldIndex, CBaseListBox* linked);

    int32_t m_nDrawMode = 0;
    int32_t m_nMaxInColumn = 10000;
    float m_fWidthStep = 30.0f;
    std::string m_srChangeElemSound;
    bool m_bTooltipsEnabled = true;
    hgeVector m_vHostOffset;
    int32_t m_nMaxVisible = -1;
    bool m_bSelectable = true;
    std::deque<float> m_qSavedTextX;
    std::deque<float> m_qSavedTextY;
    std::deque<int32_t> m_qSavedMaxInColumn;
    std::deque<float> m_qSavedWidthStep;
    std::deque<float> m_qSavedHeightStep;
    int32_t m_nRefreshState = 0;
    float m_fRefreshFade = 0.0f;
    bool m_bIsLinkedList = false;
    int32_t m_nScrollUpId = 0;
    int32_t m_nScrollDownId = 0;
    hgeVector m_vDragImagePos;
    hgeSprite* m_pDraggedIcon = nullptr;
    hgeVector m_vImageOrigin;
    bool m_bDragEnabled = true;
    int32_t m_nTextId = -1;
    int32_t m_nEditId = -1;
    float m_fHeightStep = 10.0f;
    std::list<CListBoxBaseElement> m_lRows;
    bool m_bClickBlocked = false;
    int32_t m_nSelected = -1;
    int32_t m_nHover = -1;
    int32_t m_nState = kIdle;
    int32_t m_nLinkedId = -1;
    float m_fScroll = 0.0f;
    hgeVector m_vPressPoint;
    int32_t m_nDragged = -1;
    int32_t m_nPressed = -1;
    void* m_pEventData = nullptr;
    CListBoxBaseElement* m_pEventRow = nullptr;
    hgeVector m_vLastClickPoint;
    bool m_bDoubleClickArmed = false;
    float m_fLastClickTime = 0.0f;
    bool m_bEdgeScrollArmed = false;
    hgeSprite* m_pOpenSprite = nullptr;
    hgeSprite* m_pCloseSprite = nullptr;
    hgeVector m_vIndicatorOffset;
    CBaseGui* m_pTooltip = nullptr;
    int32_t m_nLastTooltip = -1;
};

// The same list under its second class name.
class CCompositeListBox : public CBaseListBox {
public:
    CCompositeListBox();
    ~CCompositeListBox() override;
    void Draw() override;
    bool Init() override;
    void Update(float dt) override;
};
