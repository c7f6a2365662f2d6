// The deluxe button: skin 1 comes back on every Animate; a mouse click
// (also one that only opens the disabled dialog) tells the extra-level
// controller the level is opened and handed out, a click from a message
// or on a disabled button does not; a clone and its source each keep a
// label of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "gui/widgets/CDeluxeButton.h"
#include "gui/widgets/CTextBox.h"
#include "engine/services/Service.h"
#include "gui/services/ExtraLevels.h"

namespace {

std::vector<std::string> g_dlxCalls;

// The extra-level controller notes what it is told.
class DlxTestExtras : public ExtraLevels {
public:
    void SetOpened(bool v) override { g_dlxCalls.push_back(v ? "opened" : "closed"); }
    void SetContentGiven(bool v) override { g_dlxCalls.push_back(v ? "given" : "taken"); }
};

class DeluxeButtonTest : public BtnKitFixture {
protected:
    void SetUp() override
    {
        BtnKitFixture::SetUp();
        g_dlxCalls.clear();
    }

    CDeluxeButton* MakeDeluxe(const std::vector<std::pair<const char*, const char*>>& params = {})
    {
        CDeluxeButton* button = Track(new CDeluxeButton(), "deluxe");
        for (int number : {0, 1, 2})
            button->GetSkins()[number].number = number;
        for (const auto& [key, value] : params)
            button->SetParamValue(key, value);
        button->Init();
        Journal(button, {1});
        return button;
    }

private:
    DlxTestExtras m_extras;
    ScopedBind<ExtraLevels> m_extrasBind{m_extras};
};

TEST_F(DeluxeButtonTest, AnimateBringsSkinOneBack)
{
    CDeluxeButton* button = MakeDeluxe();
    for (int skin : {0, 2}) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(button->SetSkin(skin, false));
        EXPECT_EQ(button->GetCurrentSkin(), skin) << "in effect until the next Animate";
        button->Animate(0.02f);
        EXPECT_EQ(button->GetCurrentSkin(), 1);
    }
}

TEST_F(DeluxeButtonTest, OnlyAMouseClickOpensTheExtraLevel)
{
    struct Case {
        const char* title;
        bool withDisabledDialog;
        bool disable;
        bool byMessage;
        const char* calls;
        const char* events;
    } cases[] = {
        {"a mouse click", false, false, false, "opened given", "deluxe:1"},
        {"a click that opens the disabled dialog", true, true, false, "opened given", ""},
        {"a click from a message", false, false, true, "", "deluxe:1"},
        {"a disabled button", false, true, false, "", ""},
    };
    auto* blocked = Make<CXDialog>("blocked");
    g_guiManager->RegisterElement(blocked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        g_dlxCalls.clear();
        CDeluxeButton* button =
            c.withDisabledDialog ? MakeDeluxe({{"btn_disabled_dialog", "blocked"}}) : MakeDeluxe();
        if (c.disable)
            button->SetEnable(false);
        DlgJournal().clear();
        if (c.byMessage)
            button->OnClick();
        else
            Click(150.0f, 120.0f, {button});
        std::string calls;
        for (const std::string& call : g_dlxCalls)
            calls += (calls.empty() ? "" : " ") + call;
        EXPECT_EQ(calls, c.calls);
        std::string journal = TakeJournal();
        if (c.withDisabledDialog) {
            EXPECT_NE(journal.find("blocked:9"), std::string::npos) << journal;
            blocked->Close(1);
            journal.clear();
        }
        EXPECT_EQ(journal, c.events);
        button->SetVisible(false);
        button->SetEnable(false);
    }
}

TEST_F(DeluxeButtonTest, ACloneAndItsSourceKeepLabelsOfTheirOwn)
{
    CDeluxeButton* button = MakeDeluxe();
    button->ApplyLabelParams({{"text_align", "center"}});
    CTextBox* original = button->GetLabel();
    ASSERT_NE(original, nullptr);
    CBaseGui* made = button->Clone();
    auto* copy = dynamic_cast<CDeluxeButton*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLabel(), original) << "the copy keeps the label it was handed";
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_NE(button->GetLabel(), original);
    button->SetTextColor(0xFF00FF00);
    EXPECT_NE(copy->GetLabel(), button->GetLabel());
    DestroyElement(made);
    // The source's new label outlives the copy and still draws.
    button->SetText(L"still here");
    EXPECT_EQ(button->GetLabel()->GetText(), L"still here");
}

}  // namespace
