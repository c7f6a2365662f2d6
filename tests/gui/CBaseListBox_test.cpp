// The list box and its rows: scrolling by held buttons, the rows a pass
// draws, double clicks, dragging, selection by click, editing a row in
// place, and the row operations. The pointer comes from the object hooks'
// mouse slot; presses and releases are built as the window procedure
// builds them, so that "went down this frame" holds for one frame. Rows
// that are drawn show it on the control they are linked to, whose opacity
// follows the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CText.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "support/EngineFixture.h"
#include "support/ScreenServicesKit.h"

namespace {

constexpr int kListTestTextId = 1;
constexpr int kListTestEditId = 2;
constexpr int kListTestUpId = 3;
constexpr int kListTestDownId = 4;

hgeVector g_listTestMouse;

void ListTestMousePos(float* x, float* y)
{
    *x = g_listTestMouse.x;
    *y = g_listTestMouse.y;
}

// What a listener saw: the event and the sender's event data then.
struct ListTestSeen {
    int id = 0;
    void* data = nullptr;
    std::wstring rowText;
};

class BaseListBoxTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        g_listTestMouse = hgeVector(-100.0f, -100.0f);
        HGE_ImplTestAccess::ClearQueue(engine);
        m_wasActive = HGE_ImplTestAccess::SetActive(engine, true);
    }

    void TearDown() override
    {
        HGE_ImplTestAccess::ClearQueue(engine);
        HGE_ImplTestAccess::SetActive(engine, m_wasActive);
        engine->Input_InjectKeyState(HGEK_LBUTTON, false);
        for (CBaseGui* element : m_made) {
            CEventsManager::RemoveSender(element);
            DestroyTree(element);
        }
        for (CBaseGui* element : m_loose)
            DestroyElement(element);
        g_pHGE = m_previousEngine;
        ElemFixture::TearDown();
    }

    // A list of 200 x 35 at the origin whose rows are 10 high, with a row
    // template of 150 x 10, an edit field, two scroll buttons and the
    // parameters, initialised. Its events land in `seen`.
    CBaseListBox* Make(const std::vector<std::pair<const char*, const char*>>& params)
    {
        auto* list = new CBaseListBox();
        m_made.push_back(list);
        list->SetName("list");
        ObjectRect rect;
        rect.width = 200;
        rect.height = 35;
        list->SetHitRect(rect);
        list->SetParamValue("text_id", "1");
        list->SetParamValue("edit_id", "2");
        list->SetParamValue("button1", "3");
        list->SetParamValue("button2", "4");
        list->SetParamValue("height_step", "10");
        for (const auto& [key, value] : params)
            list->SetParamValue(key, value);

        rowTemplate = new CText();
        rowTemplate->SetControlId(kListTestTextId);
        ObjectRect textRect;
        textRect.width = 150;
        textRect.height = 10;
        rowTemplate->SetHitRect(textRect);
        edit = new CEditField();
        edit->SetControlId(kListTestEditId);
        edit->SetParamValue("available_chars", "Tom");
        edit->Init();
        up = new CButton();
        up->SetControlId(kListTestUpId);
        down = new CButton();
        down->SetControlId(kListTestDownId);
        GiveChildren(list, {rowTemplate, edit, up, down});
        list->Init();
        for (int id : {7, 13, 18, 22, 23, 24})
            CEventsManager::AddListener(0, id, list, &seen, Listener(id), false);
        return list;
    }

    static void Log(int which, void* sender, void* context)
    {
        auto* list = static_cast<CBaseListBox*>(static_cast<CEventObject*>(sender));
        CListBoxBaseElement* row = list->GetEventRow();
        static_cast<std::vector<ListTestSeen>*>(context)->push_back(
            {which, list->GetEventData(), row ? row->text : std::wstring()});
    }

    static CEventsManager::Callback Listener(int id)
    {
        switch (id) {
            case 7: return [](void* s, void* c) { Log(7, s, c); };
            case 13: return [](void* s, void* c) { Log(13, s, c); };
            case 18: return [](void* s, void* c) { Log(18, s, c); };
            case 22: return [](void* s, void* c) { Log(22, s, c); };
            case 23: return [](void* s, void* c) { Log(23, s, c); };
            default: return [](void* s, void* c) { Log(24, s, c); };
        }
    }

    std::vector<int> SeenIds() const
    {
        std::vector<int> ids;
        for (const ListTestSeen& s : seen)
            ids.push_back(s.id);
        return ids;
    }

    // Rows r0, r1, ... with user data pointing into `data`.
    void AddRows(CBaseListBox* list, int count)
    {
        for (int i = 0; i < count; ++i)
            list->AddItem(L"r" + std::to_wstring(i), &data[i], nullptr, nullptr);
    }

    // One frame: the pointer at (x, y), a press or release built when asked,
    // the time advanced, then the list's update and its row pass.
    void Frame(CBaseListBox* list, float x, float y, bool press = false, bool release = false, float dt = 0.05f)
    {
        g_listTestMouse = hgeVector(x, y);
        if (press)
            HGE_ImplTestAccess::BuildEvent(engine, INPUT_MBUTTONDOWN, HGEK_LBUTTON);
        if (release)
            HGE_ImplTestAccess::BuildEvent(engine, INPUT_MBUTTONUP, HGEK_LBUTTON);
        HGE_ImplTestAccess::AdvanceTimers(engine, dt);
        list->Update(dt);
        list->RenderItems(RenderState());
        HGE_ImplTestAccess::ClearQueue(engine);
    }

    // A control whose opacity shows whether its row was drawn (0 before).
    CBaseGui* Marker()
    {
        CBaseGui* marker = MakeElement("marker");
        m_loose.push_back(marker);
        g_guiManager->RegisterElement(marker);
        marker->SetOpacity(0);
        return marker;
    }

    HGE_Impl* engine = nullptr;
    CText* rowTemplate = nullptr;
    CEditField* edit = nullptr;
    CButton* up = nullptr;
    CButton* down = nullptr;
    std::vector<ListTestSeen> seen;
    int data[8] = {};

private:
    HGE* m_previousEngine = nullptr;
    bool m_wasActive = false;
    test::BoundPointer m_pointer{ListTestMousePos};
    std::vector<CBaseGui*> m_made;
    std::vector<CBaseGui*> m_loose;
};

TEST_F(BaseListBoxTest, AHeldScrollButtonMovesAPixelAFrameUpToTheEnd)
{
    struct Case {
        int rows;
        float expectedMax;  // content 10 + (rows - 1) x 10 less the list's 35
    };
    const Case cases[] = {{5, 15.0f}, {3, 0.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        CBaseListBox* list = Make({});
        AddRows(list, c.rows);
        down->SetState(2);
        std::vector<float> offsets;
        for (int frame = 0; frame < 20; ++frame) {
            Frame(list, -100.0f, -100.0f);
            offsets.push_back(list->GetScrollOffset());
        }
        EXPECT_FLOAT_EQ(offsets.back(), c.expectedMax);
        if (c.expectedMax > 0.0f) {
            EXPECT_FLOAT_EQ(offsets[0], 1.0f);
            EXPECT_FLOAT_EQ(offsets[4], 5.0f);
            EXPECT_FLOAT_EQ(offsets[14], 15.0f);
        }
        down->SetState(0);
        up->SetState(3);  // pressed and checked holds as well
        for (int frame = 0; frame < 4; ++frame)
            Frame(list, -100.0f, -100.0f);
        EXPECT_FLOAT_EQ(list->GetScrollOffset(), std::max(0.0f, c.expectedMax - 4.0f));
        up->SetState(1);  // hovered only: no scrolling
        Frame(list, -100.0f, -100.0f);
        EXPECT_FLOAT_EQ(list->GetScrollOffset(), std::max(0.0f, c.expectedMax - 4.0f));
        up->SetState(0);
    }
}

TEST_F(BaseListBoxTest, MaxVisibleLimitsTheRowsDrawnButNotTheRowsHit)
{
    CBaseListBox* list = Make({{"max_visible", "3"}});
    std::vector<CBaseGui*> markers;
    for (int i = 0; i < 5; ++i) {
        markers.push_back(Marker());
        list->AddItemForControl(markers.back(), &data[i])->text = L"r" + std::to_wstring(i);
    }
    list->RenderItems(RenderState());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(markers[i]->GetAlpha(), i < 3 ? 255 : 0) << "row " << i;
    EXPECT_EQ(rowTemplate->GetText(), L"r2") << "the last row drawn";
    EXPECT_FALSE(rowTemplate->IsVisible()) << "the template is hidden after the pass";
    EXPECT_EQ(list->HitTestItem(10.0f, 34.0f, nullptr), 3) << "hit tests still see row 3";
    EXPECT_NE(list->GetItem(4), nullptr);
}

TEST_F(BaseListBoxTest, RowPositionsByNameFollowColumnsAndMaxVisible)
{
    static const char* const names[] = {"cup", "key", "hat", "map", "pen", "owl"};
    auto nameOf = [](const void* userData) -> std::string { return *static_cast<const char* const*>(userData); };
    CBaseListBox* list = Make({{"max_in_column", "4"}, {"width_step", "30"}});
    list->SetPosition(0.0f, 0.0f);
    rowTemplate->SetPosition(5.0f, 0.0f);
    for (const char* const& name : names)
        list->AddItem(L"row", const_cast<const char**>(&name), nullptr, nullptr);
    struct Case {
        const char* name;
        float x;
        float y;
    };
    // Template x 5, half a column 15; row 5 is in column 1 at the height of row 1.
    const Case cases[] = {{"cup", 20.0f, 0.0f}, {"map", 20.0f, 30.0f}, {"pen", 50.0f, 0.0f},
                          {"owl", 50.0f, 10.0f}, {"none", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const hgeVector at = list->GetItemPositionByName(c.name, nameOf);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
    CBaseListBox* limited = Make({{"max_visible", "3"}});
    for (const char* const& name : names)
        limited->AddItem(L"row", const_cast<const char**>(&name), nullptr, nullptr);
    EXPECT_FLOAT_EQ(limited->GetItemPositionByName("hat", nameOf).y, 20.0f);
    EXPECT_FLOAT_EQ(limited->GetItemPositionByName("map", nameOf).y, 0.0f) << "row 3 is not shown";
}

TEST_F(BaseListBoxTest, AnInactiveRowDrawsItsTextInvisible)
{
    CBaseListBox* list = Make({});
    CBaseGui* activeMarker = Marker();
    CBaseGui* inactiveMarker = Marker();
    list->AddItemForControl(activeMarker, nullptr)->text = L"found";
    list->AddItemForControl(inactiveMarker, nullptr)->text = L"gone";
    list->GetItem(1)->active = false;
    list->SetAlpha(200);
    list->RenderItems(RenderState());
    EXPECT_EQ(activeMarker->GetAlpha(), 200) << "an active row follows the list's opacity";
    EXPECT_EQ(inactiveMarker->GetAlpha(), 0);
}

TEST_F(BaseListBoxTest, TwoNearPressesFireDoubleClicksUntilTheWindowCloses)
{
    struct Case {
        const char* what;
        float secondX;
        float gap;  // seconds between the presses
        bool fires;
    };
    const Case cases[] = {
        {"near and quick", 13.0f, 0.1f, true},
        {"4 px away", 14.0f, 0.1f, false},
        {"too slow", 10.0f, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseListBox* list = Make({});
        AddRows(list, 3);
        list->SetSelectedIndex(1);
        Frame(list, 10.0f, 15.0f);  // hover over row 1
        Frame(list, 10.0f, 15.0f, true, false, 0.0f);
        Frame(list, 10.0f, 15.0f, false, true, c.gap / 2.0f);
        Frame(list, c.secondX, 15.0f, true, false, c.gap / 2.0f);
        seen.clear();
        std::vector<int> perFrame;
        for (int frame = 0; frame < 8; ++frame) {
            const size_t before = seen.size();
            Frame(list, c.secondX, 15.0f, false, frame == 0, 0.06f);
            perFrame.push_back(static_cast<int>(seen.size() - before));
        }
        if (c.fires) {
            // 0.06 s a frame after the press: the window closes after 0.30 s;
            // the first frame after the press still settles the pending press.
            EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen[0].id, 7);
            EXPECT_EQ(seen[0].data, &data[1]) << "the selected row's data";
            EXPECT_EQ(seen[0].rowText, L"r1");
        } else {
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST_F(BaseListBoxTest, ADragReportsDraggedThenDropped)
{
    CBaseListBox* list = Make({});
    AddRows(list, 3);
    Frame(list, 10.0f, 5.0f);
    Frame(list, 10.0f, 5.0f, true);  // press on row 0
    EXPECT_EQ(list->GetState(), CBaseListBox::kPressPending);
    Frame(list, 10.0f, 25.0f);  // moved 20 px with the button held
    EXPECT_EQ(list->GetState(), CBaseListBox::kDragging);
    EXPECT_EQ(list->GetDraggedIndex(), 0);
    EXPECT_FLOAT_EQ(list->GetDragImagePosition().y, 20.0f) << "the dragged row follows the pointer";
    Frame(list, 10.0f, 25.0f, true);
    Frame(list, 10.0f, 25.0f, false, true);
    EXPECT_EQ(list->GetState(), CBaseListBox::kDropping);
    Frame(list, 10.0f, 25.0f);
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);
    EXPECT_EQ(list->GetDraggedIndex(), -1);
    ASSERT_EQ(SeenIds(), (std::vector<int>{23, 22}));
    for (const ListTestSeen& s : seen) {
        EXPECT_EQ(s.data, &data[0]);
        EXPECT_EQ(s.rowText, L"r0");
    }
    EXPECT_EQ(list->GetEventRow(), nullptr) << "cleared after the drop";

    seen.clear();
    Frame(list, 10.0f, 5.0f, true);
    Frame(list, 12.0f, 7.0f, false, true);  // under 5 px: no drag
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);
    list->SetDragEnabled(false);
    Frame(list, 10.0f, 5.0f, true);
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);
    EXPECT_TRUE(seen.empty());
}

TEST_F(BaseListBoxTest, AReleaseOverARowSelectsIt)
{
    CBaseListBox* list = Make({});
    AddRows(list, 3);
    Frame(list, 10.0f, 25.0f);
    EXPECT_EQ(list->GetSelectedIndex(), -1) << "hovering selects nothing";
    Frame(list, 10.0f, 25.0f, false, true);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    Frame(list, 10.0f, 25.0f, false, true);
    EXPECT_EQ(list->GetSelectedIndex(), 2) << "without a linked list the row stays selected";
    EXPECT_EQ(list->GetRefreshState(), 1);
    EXPECT_FALSE(list->GetItem(2)->expanded);
    Frame(list, 190.0f, 5.0f, false, true);  // right of the template's width
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    list->SetSelectable(false);
    Frame(list, 10.0f, 5.0f, false, true);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
}

TEST_F(BaseListBoxTest, EditingANewRowInPlace)
{
    CBaseListBox* list = Make({});
    AddRows(list, 2);
    list->InsertNewItemAndEdit();
    EXPECT_EQ(list->GetState(), CBaseListBox::kBeginEdit);
    Frame(list, -100.0f, -100.0f);
    EXPECT_EQ(list->GetState(), CBaseListBox::kEditing);
    EXPECT_TRUE(edit->IsEditing());
    EXPECT_EQ(edit->GetText(), L"|");

    // Cancelled: a row nobody backs goes.
    edit->FireEvent(14);
    EXPECT_EQ(SeenIds(), std::vector<int>{18});
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItem(0)->text, L"r0");
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);

    // Accepted: the typed name stays, with event 13 while it is selected.
    seen.clear();
    list->InsertNewItemAndEdit();
    Frame(list, -100.0f, -100.0f);
    for (int unit : {int('T'), int('o'), int('m'), 13})
        edit->OnChar(unit);
    EXPECT_EQ(SeenIds(), std::vector<int>{13});
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItem(0)->text, L"Tom");
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(list->GetState(), CBaseListBox::kIdle);

    // A cancelled rename of a backed row keeps it.
    seen.clear();
    list->SetSelectedIndex(1);
    list->SetState(CBaseListBox::kBeginEdit);
    Frame(list, -100.0f, -100.0f);
    EXPECT_EQ(edit->GetText(), L"r0|");
    EXPECT_FLOAT_EQ(edit->GetY(), 10.0f) << "the field stands on the row";
    edit->FireEvent(14);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(BaseListBoxTest, RowOperations)
{
    CBaseListBox* list = Make({});
    EXPECT_EQ(list->AddItem(L"", &data[0], nullptr, nullptr), nullptr);
    EXPECT_EQ(list->AddItemForControl(nullptr, nullptr), nullptr);
    AddRows(list, 4);
    EXPECT_EQ(list->GetItem(-1), nullptr);
    EXPECT_EQ(list->GetItem(4), nullptr);

    // Wide text compares by UTF-16 units.
    list->AddItem(L"\u00C9l\u00E8ve", nullptr, nullptr, nullptr);
    EXPECT_EQ(list->FindItemByText(L"\u00C9l\u00E8ve"), list->GetItem(4));
    EXPECT_EQ(list->FindItemByText(L"El\u00E8ve"), nullptr);
    EXPECT_EQ(list->FindItemByText(L"r"), nullptr);

    list->SetSelectedIndex(2);
    list->RemoveSelectedSilently();
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_EQ(list->GetItem(2)->text, L"r3") << "the index now names the next row";
    EXPECT_TRUE(seen.empty());

    list->RemoveAt(9);
    EXPECT_EQ(list->GetSelectedIndex(), -1) << "even a missing row resets the selection";
    EXPECT_TRUE(seen.empty());
    list->SetSelectedIndex(0);
    list->RemoveSelected();
    EXPECT_EQ(SeenIds(), std::vector<int>{18});
    EXPECT_EQ(list->GetItem(0)->text, L"r1");

    list->PushHeightStep(20.0f);
    list->PushHeightStep(30.0f);
    list->PopHeightStep();
    EXPECT_FLOAT_EQ(list->GetHeightStep(), 20.0f);
    list->PopHeightStep();
    list->PopHeightStep();
    EXPECT_FLOAT_EQ(list->GetHeightStep(), 10.0f);
    list->PushTextX(40.0f);
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 40.0f);
    list->PopTextX();
    EXPECT_FLOAT_EQ(rowTemplate->GetX(), 0.0f);

    auto* copy = dynamic_cast<CBaseListBox*>(list->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetItemCount(), list->GetItemCount());
    EXPECT_EQ(copy->GetItem(0)->text, L"r1");
    copy->Clear();
    EXPECT_EQ(list->GetItemCount(), 3) << "the copy's rows are its own";
    DestroyElement(copy);

    list->Clear();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->HitTestItem(10.0f, 5.0f, nullptr), -1);
}

}  // namespace
