// The check box as scripted frames: a click toggles it and reports event
// 1; radio boxes of one container exclude each other whatever their
// "mutex" numbers, while "mutex" 0 stays free and a disabled partner keeps
// its state; "disable_check_off" blocks unchecking by click only; a box
// that starts checked unchecks its partners; SetChecked is silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "gui/widgets/CCheckBox.h"
#include "engine/services/Service.h"
#include "gui/services/TutorialHints.h"

namespace {

std::vector<std::string> g_chkNoted;

// The tutorial notes every box gone down.
class ChkNotingHints : public TutorialHints {
public:
    void NotePressed(const std::string& uniqueName) override { g_chkNoted.push_back(uniqueName); }
};

class CheckBoxTest : public BtnKitFixture {
protected:
    void SetUp() override
    {
        BtnKitFixture::SetUp();
        g_chkNoted.clear();
    }

    ChkNotingHints hints;
    ScopedBind<TutorialHints> hintsBind{hints};

    // A box at (x, 100) with the parameters, initialised, its events 1 and
    // 6 journalled.
    CCheckBox* MakeBox(const std::string& name, float x, const std::vector<std::pair<const char*, const char*>>& params)
    {
        CCheckBox* box = Track(new CCheckBox(), name, x, 100.0f);
        for (const auto& [key, value] : params)
            box->SetParamValue(key, value);
        box->Init();
        Journal(box, {1, 6});
        return box;
    }
};

TEST_F(CheckBoxTest, ClickingARadioBoxUnchecksTheEnabledRadioBoxesOfItsContainer)
{
    struct Case {
        const char* title;
        const char* mutexClicked;
        const char* mutexPartner;
        bool partnerEnabled;
        bool partnerStaysChecked;
    } cases[] = {
        {"different group numbers still exclude each other", "1", "2", true, false},
        {"same group", "1", "1", true, false},
        {"a partner with mutex 0 stays free", "1", "0", true, true},
        {"a box with mutex 0 unchecks nobody", "0", "1", true, true},
        {"a disabled partner keeps its state", "1", "2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CCheckBox* clicked = MakeBox("a", 100.0f, {{"mutex", c.mutexClicked}});
        CCheckBox* partner = MakeBox("b", 300.0f, {{"mutex", c.mutexPartner}});
        g_guiManager->GetInterface(0)->m_vControls = {clicked, partner};
        partner->SetChecked(true);
        if (!c.partnerEnabled) {
            partner->SetEnable(false);
            partner->SetState(CButton::kPressed);
        }
        DlgJournal().clear();

        Click(150.0f, 120.0f, {clicked, partner});
        EXPECT_EQ(clicked->GetState(), CButton::kPressed);
        EXPECT_EQ(TakeJournal(), "a:6 a:1");
        EXPECT_EQ(partner->IsDown(), c.partnerStaysChecked);
        EXPECT_EQ(partner->IsChecked(), c.partnerStaysChecked);

        Frame(150.0f, 120.0f, false, false, false, {clicked, partner});
        EXPECT_EQ(clicked->GetState(), CButton::kPressedChecked) << "checked under the mouse";
        EXPECT_EQ(TakeJournal(), "a:6");
        g_guiManager->GetInterface(0)->m_vControls.clear();
        clicked->SetEnable(false);
        partner->SetEnable(false);
    }
}

TEST_F(CheckBoxTest, DisableCheckOffBlocksUncheckingByClickOnly)
{
    struct Case {
        const char* value;
        int stateAfterClick;
        const char* events;
    } cases[] = {
        {"1", CButton::kPressedChecked, ""},
        {"0", CButton::kNormal, "box:1"},
        {"2", CButton::kNormal, "box:1"},  // only 1 sets it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CCheckBox* box = MakeBox("box", 100.0f, {{"disable_check_off", c.value}});
        box->SetChecked(true);
        Frame(150.0f, 120.0f, false, false, false, {box});
        ASSERT_EQ(box->GetState(), CButton::kPressedChecked);
        DlgJournal().clear();
        Frame(150.0f, 120.0f, true, true, false, {box});
        Frame(150.0f, 120.0f, false, false, true, {box});
        EXPECT_EQ(box->GetState(), c.stateAfterClick);
        EXPECT_EQ(TakeJournal(), c.events);

        box->SetChecked(false);
        EXPECT_FALSE(box->IsDown()) << "SetChecked still unchecks";
        box->SetEnable(false);
    }
}

TEST_F(CheckBoxTest, ABoxStartingCheckedUnchecksItsPartnersDuringInit)
{
    CCheckBox* partner = MakeBox("partner", 300.0f, {{"mutex", "1"}});
    CCheckBox* box = Track(new CCheckBox(), "box", 100.0f, 100.0f);
    g_guiManager->GetInterface(0)->m_vControls = {partner, box};
    partner->SetChecked(true);
    box->SetParamValue("mutex", "2");
    box->SetParamValue("state", "2");
    box->Init();
    EXPECT_TRUE(box->IsDown());
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(partner->GetState(), CButton::kNormal);
    EXPECT_FALSE(partner->IsChecked());
}

TEST_F(CheckBoxTest, SetCheckedIsSilentWhileAClickReports)
{
    CCheckBox* box = MakeBox("box", 100.0f, {});
    Journal(box, {0});
    box->SetChecked(true);
    EXPECT_EQ(box->GetState(), CButton::kPressed);
    box->SetChecked(false);
    EXPECT_EQ(box->GetState(), CButton::kNormal);
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_TRUE(g_chkNoted.empty());

    box->ClickChecked(true);
    EXPECT_EQ(TakeJournal(), "box:1");
    EXPECT_EQ(g_chkNoted, std::vector<std::string>{"box"});
}

TEST_F(CheckBoxTest, ADisabledBoxIgnoresTheMouseAndComesBackUnchecked)
{
    CCheckBox* box = MakeBox("box", 100.0f, {});
    box->SetChecked(true);
    box->SetEnable(false);
    DlgJournal().clear();
    Click(150.0f, 120.0f, {box});
    EXPECT_EQ(box->GetState(), CButton::kDisabled);
    EXPECT_EQ(TakeJournal(), "");
    box->SetEnable(true);
    EXPECT_EQ(box->GetState(), CButton::kNormal);

    // Its update does not test visibility: a hidden box is still clicked.
    box->BaseObject::SetVisible(false);
    Click(150.0f, 120.0f, {box});
    EXPECT_TRUE(box->IsDown());
}

TEST_F(CheckBoxTest, ACloneKeepsTheRadioGroupAndTheLock)
{
    CCheckBox* box = MakeBox("box", 100.0f, {{"mutex", "3"}, {"disable_check_off", "1"}});
    CBaseGui* made = box->Clone();
    auto* copy = dynamic_cast<CCheckBox*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRadioGroup(), 3);
    EXPECT_TRUE(copy->IsDisableCheckOff());
    DestroyElement(made);
}

}  // namespace
