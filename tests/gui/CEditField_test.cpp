// The edit field: the caret mark through typing and the caret keys, the
// events each step raises, the limit and the accepted characters, the
// press that starts or ends editing, and copies. Events are caught on the
// bus as the dialogs catch them; the pointer comes from the object hooks'
// mouse slot and the left button from the engine's injected key state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CEditField.h"
#include "objects/CEventsManager.h"
#include "support/EngineFixture.h"
#include "support/ScreenServicesKit.h"

namespace {

constexpr int kEditTestEnd = 0x23;
constexpr int kEditTestHome = 0x24;
constexpr int kEditTestLeft = 0x25;
constexpr int kEditTestRight = 0x27;
constexpr int kEditTestDelete = 0x2E;

hgeVector g_editTestMouse;

void EditTestMousePos(float* x, float* y)
{
    *x = g_editTestMouse.x;
    *y = g_editTestMouse.y;
}

class EditFieldTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        g_editTestMouse = hgeVector(0.0f, 0.0f);
    }

    void TearDown() override
    {
        if (m_engine)
            m_engine->Input_InjectKeyState(HGEK_LBUTTON, false);
        for (CBaseGui* element : m_made) {
            CEventsManager::RemoveSender(element);
            DestroyTree(element);
        }
        if (m_engine)
            g_pHGE = m_previousEngine;
        ElemFixture::TearDown();
    }

    // A field of 100 x 20 at the origin with the parameters, initialised,
    // whose events land in `events`.
    CEditField* Make(const std::vector<std::pair<const char*, const char*>>& params, const wchar_t* text = L"")
    {
        auto* field = new CEditField();
        m_made.push_back(field);
        field->SetName("edit");
        ObjectRect rect;
        rect.width = 100;
        rect.height = 20;
        field->SetHitRect(rect);
        field->SetParamValue("available_chars", "abcdefghijklmnopqrstuvwxyzK\xC3\xA9\xE2\x82\xAC|");
        for (const auto& [key, value] : params)
            field->SetParamValue(key, value);
        field->Init();
        field->SetText(text);
        for (int id : {13, 15, 16, 17})
            CEventsManager::AddListener(0, id, field, &events, EventCallback(id), false);
        return field;
    }

    static CEventsManager::Callback EventCallback(int id)
    {
        switch (id) {
            case 13: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(13); };
            case 15: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(15); };
            case 16: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(16); };
            default: return [](void*, void* log) { static_cast<std::vector<int>*>(log)->push_back(17); };
        }
    }

    void UseEngine()
    {
        m_engine = test::SharedEngine();
        ASSERT_NE(m_engine, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = m_engine;
    }

    // One frame with the pointer at (x, y) and the left button as given.
    void Frame(CEditField* field, float x, float y, bool held)
    {
        g_editTestMouse = hgeVector(x, y);
        m_engine->Input_InjectKeyState(HGEK_LBUTTON, held);
        field->Update(0.02f);
    }

    std::vector<int> events;

private:
    test::BoundPointer m_pointer{EditTestMousePos};
    HGE_Impl* m_engine = nullptr;
    HGE* m_previousEngine = nullptr;
    std::vector<CBaseGui*> m_made;
};

TEST_F(EditFieldTest, CaretKeysWalkTheMarkThroughTheText)
{
    CEditField* field = Make({}, L"ab");
    field->BeginEdit();
    EXPECT_EQ(field->GetText(), L"ab|");
    EXPECT_EQ(field->GetCaret(), 2);
    EXPECT_TRUE(field->HasFocus());

    struct Step {
        bool isChar;
        int code;
        const wchar_t* text;
        int caret;
        std::vector<int> events;
    };
    const Step steps[] = {
        {false, kEditTestLeft, L"a|b", 1, {17}},
        {true, 8, L"|b", 0, {16}},
        {true, 8, L"|b", 0, {}},                // nothing before the caret
        {false, kEditTestHome, L"|b", 0, {}},   // already at the start
        {false, kEditTestLeft, L"|b", 0, {}},
        {false, kEditTestEnd, L"b|", 1, {17}},
        {false, kEditTestEnd, L"b|", 1, {}},    // already at the end
        {false, kEditTestRight, L"b|", 1, {}},
        {false, kEditTestHome, L"|b", 0, {17}},
        {false, kEditTestRight, L"b|", 1, {17}},
        {true, 'c', L"bc|", 2, {15}},
        {false, 0x41, L"bc|", 2, {}},           // any other key does nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.isChar ? "char " : "key ") + std::to_string(step.code));
        events.clear();
        if (step.isChar)
            field->OnChar(step.code);
        else
            field->OnKey(step.code);
        EXPECT_EQ(field->GetText(), step.text);
        EXPECT_EQ(field->GetCaret(), step.caret);
        EXPECT_EQ(events, step.events);
    }
    EXPECT_EQ(field->GetPlainText(), L"bc");
}

TEST_F(EditFieldTest, EnterKeepsThePlainTextAndReleasesTheFocus)
{
    CEditField* field = Make({}, L"ab");
    field->BeginEdit();
    field->OnKey(kEditTestLeft);
    field->OnKey(kEditTestLeft);
    EXPECT_EQ(field->GetText(), L"|ab");
    events.clear();
    field->OnChar(13);
    EXPECT_EQ(field->GetText(), L"ab");
    EXPECT_EQ(field->GetPlainText(), L"ab");
    EXPECT_EQ(events, std::vector<int>{13});
    EXPECT_FALSE(field->IsEditing());
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(g_guiManager->GetFocus(), nullptr);

    events.clear();
    field->OnChar('x');
    field->OnKey(kEditTestLeft);
    EXPECT_EQ(field->GetText(), L"ab") << "no typing once editing ended";
    EXPECT_TRUE(events.empty());
}

TEST_F(EditFieldTest, BeginEditOnAnEmptyFieldAndEndEdit)
{
    CEditField* field = Make({});
    field->BeginEdit();
    EXPECT_EQ(field->GetText(), L"|");
    EXPECT_EQ(field->GetCaret(), 0);
    field->OnChar(8);
    EXPECT_EQ(field->GetText(), L"|") << "the mark alone cannot be erased";
    field->OnChar('k');
    field->EndEdit();
    EXPECT_EQ(field->GetText(), L"");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_FALSE(field->HasFocus());
}

TEST_F(EditFieldTest, DeleteErasesAfterTheMarkSilently)
{
    CEditField* field = Make({}, L"abc");
    field->BeginEdit();
    field->OnKey(kEditTestHome);
    field->OnKey(kEditTestRight);
    ASSERT_EQ(field->GetText(), L"a|bc");
    events.clear();
    field->OnKey(kEditTestDelete);
    EXPECT_EQ(field->GetText(), L"a|c");
    EXPECT_EQ(field->GetCaret(), 1);
    field->OnKey(kEditTestEnd);
    field->OnKey(kEditTestDelete);
    EXPECT_EQ(field->GetText(), L"ac|");
    EXPECT_EQ(events, std::vector<int>{17}) << "only the End key reports";
}

TEST_F(EditFieldTest, LimitAndAcceptedCharactersFilterTyping)
{
    struct Case {
        const char* limit;
        const char* accepted;  // null: the fixture's letters
        std::vector<int> typed;
        const wchar_t* text;
        int inserted;
    };
    const Case cases[] = {
        {"3", nullptr, {'a', 'b', 'c', 'd'}, L"abc|", 3},
        {"-1", nullptr, {'a', 'b', 'c', 'd'}, L"abcd|", 4},
        {"5", "ab", {'a', 'x', 'b', 'B', ' '}, L"ab|", 2},
        {"5", "", {'a', 'b'}, L"|", 0},                           // nothing accepted
        {"2", nullptr, {0x00E9, 0x20AC, 'a'}, L"\u00E9\u20AC|", 2},  // from UTF-8, one unit each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("limit ") + c.limit);
        std::vector<std::pair<const char*, const char*>> params{{"char_count", c.limit}};
        if (c.accepted)
            params.push_back({"available_chars", c.accepted});
        CEditField* field = Make(params);
        field->BeginEdit();
        events.clear();
        for (int unit : c.typed)
            field->OnChar(unit);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(events, std::vector<int>(c.inserted, 15));
        EXPECT_EQ(field->GetCaret(), c.inserted);
    }
}

TEST_F(EditFieldTest, TypedBarIsAcceptedOnlyWhenListedAndPlainTextDropsIt)
{
    CEditField* field = Make({}, L"x");
    field->BeginEdit();
    field->OnChar('|');
    EXPECT_EQ(field->GetText(), L"x||");
    EXPECT_EQ(field->GetPlainText(), L"x");
}

TEST_F(EditFieldTest, PressesStartAndEndEditing)
{
    UseEngine();
    CEditField* autoField = Make({{"auto_edit", "1"}}, L"hi");
    Frame(autoField, 50.0f, 10.0f, false);
    EXPECT_FALSE(autoField->IsEditing()) << "hovering alone starts nothing";
    Frame(autoField, 50.0f, 10.0f, true);
    EXPECT_TRUE(autoField->IsEditing());
    EXPECT_EQ(autoField->GetText(), L"hi|");
    Frame(autoField, 50.0f, 10.0f, false);

    events.clear();
    Frame(autoField, 150.0f, 10.0f, true);
    EXPECT_FALSE(autoField->IsEditing());
    EXPECT_EQ(autoField->GetText(), L"") << "an outside press empties the field";
    EXPECT_EQ(events, std::vector<int>{13});
    EXPECT_FALSE(autoField->HasFocus());

    CEditField* kept = Make({}, L"name");
    kept->SetEndOnOutsidePress(false);
    kept->BeginEdit();
    events.clear();
    Frame(kept, 150.0f, 10.0f, true);
    EXPECT_TRUE(kept->IsEditing());
    EXPECT_EQ(kept->GetText(), L"name|");
    EXPECT_TRUE(events.empty());

    CEditField* manual = Make({}, L"ab");
    Frame(manual, 50.0f, 10.0f, true);
    EXPECT_FALSE(manual->IsEditing()) << "without auto_edit a press on the field starts nothing";
}

TEST_F(EditFieldTest, CloneTreeCopiesTheEditingState)
{
    CEditField* field = Make({{"char_count", "4"}, {"available_chars", "ab"}, {"auto_edit", "1"}}, L"ab");
    field->BeginEdit();
    field->OnKey(kEditTestLeft);
    field->SetEndOnOutsidePress(false);
    CBaseGui* made = nullptr;
    field->CloneTree("copy", made);
    auto* copy = dynamic_cast<CEditField*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "copy");
    EXPECT_EQ(copy->GetText(), L"a|b");
    EXPECT_TRUE(copy->IsEditing());
    EXPECT_EQ(copy->GetCaret(), 1);
    EXPECT_EQ(copy->GetCharLimit(), 4);
    EXPECT_TRUE(copy->GetAutoEdit());
    EXPECT_FALSE(copy->GetEndOnOutsidePress());
    copy->OnChar('b');
    copy->OnChar('x');
    EXPECT_EQ(copy->GetText(), L"ab|b") << "the copy keeps its own caret and accepted set";
    EXPECT_EQ(field->GetText(), L"a|b");
    DestroyTree(copy);
}

}  // namespace
