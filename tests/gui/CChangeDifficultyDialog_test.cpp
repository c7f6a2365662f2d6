// The custom difficulty dialog: its check boxes and sliders shown from the
// settings record, clicks and slider moves written back into it (the boxes
// are clicked as a check box reports it: new state, then event 1; a slider
// move is event 20), the pairs that exclude each other, slider ranges, and
// the record read from the current profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "gamedata/Profile.h"
#include "gui/dialogs/CChangeDifficultyDialog.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStatusCheck.h"
#include "support/ProfileTestKit.h"

namespace {

const char* const kDiffTestBoxes[] = {
    "button_tutorial", "button_tutorial_only_special", "button_hint", "button_skip_puzzle",
    "button_hard_difficulty_mg", "button_easy_difficulty_mg", "hide_task_panel",
};

class CustomDifficultyTest : public DlgFixture {
protected:
    void TearDown() override
    {
        test::ClearProfiles();
        DlgFixture::TearDown();
    }

    CCustomDifficultyDialog* MakeDialog(const std::vector<std::pair<std::string, std::string>>& params = {},
                                        bool withEasy = true)
    {
        std::vector<CBaseGui*> controls;
        for (const char* name : kDiffTestBoxes) {
            if (!withEasy && std::string(name) == "button_easy_difficulty_mg")
                continue;
            auto* box = new CButton();
            box->SetName(name);
            controls.push_back(box);
        }
        for (const char* name : {"hint_recharge_status_check", "skip_recharge_status_check"}) {
            auto* slider = new CStatusCheck();
            slider->SetName(name);
            controls.push_back(slider);
        }
        for (const char* name : {"hint_recharge_value_text", "skip_puzzle_recharge_value_text"}) {
            auto* text = new CBaseGui();
            text->SetName(name);
            controls.push_back(text);
        }
        return Make<CCustomDifficultyDialog>("CustomDifficlutyDialog", params, controls);
    }

    static CButton* Box(CCustomDifficultyDialog* dialog, const char* name)
    {
        return static_cast<CButton*>(dialog->FindControl(name));
    }

    // The player's click on a check box: its new state, then its click.
    static void Click(CCustomDifficultyDialog* dialog, const char* name)
    {
        CButton* box = Box(dialog, name);
        box->SetState(box->IsDown() ? CButton::kNormal : CButton::kPressed);
        box->FireEvent(1);
    }

    static void MoveSlider(CCustomDifficultyDialog* dialog, const char* name, float percent)
    {
        auto* slider = static_cast<CStatusCheck*>(dialog->FindControl(name));
        slider->SetPercent(percent);
        slider->FireEvent(20);
    }

    static std::wstring TextOf(CCustomDifficultyDialog* dialog, const char* name)
    {
        return dialog->FindControl(name)->GetText();
    }
};

TEST_F(CustomDifficultyTest, SliderPositionBecomesWholeSecondsInRange)
{
    struct Case {
        const char* min;
        const char* max;
        float percent;
        int seconds;
    };
    const Case cases[] = {
        {"", "", 50.0f, 45}, {"", "", 33.3f, 30}, {"", "", 0.0f, 0}, {"", "", 100.0f, 90}, {"10", "40", 50.0f, 25},
    };
    for (const Case& c : cases) {
        CCustomDifficultyDialog* dialog = MakeDialog({{"hint_charge_min", c.min}, {"hint_charge_max", c.max}});
        MoveSlider(dialog, "hint_recharge_status_check", c.percent);
        EXPECT_EQ(dialog->settings.hint_recharge, c.seconds) << c.min << "-" << c.max << " at " << c.percent;
        EXPECT_EQ(TextOf(dialog, "hint_recharge_value_text"), std::to_wstring(c.seconds));
    }
}

TEST_F(CustomDifficultyTest, RangeWithoutWidthShowsSliderAtZero)
{
    for (const auto& [min, max] : std::vector<std::pair<std::string, std::string>>{{"60", "60"}, {"90", "30"}}) {
        CCustomDifficultyDialog* dialog = MakeDialog({{"skip_charge_min", min}, {"skip_charge_max", max}});
        dialog->settings.skip_recharge = 75;
        dialog->Show();
        auto* slider = static_cast<CStatusCheck*>(dialog->FindControl("skip_recharge_status_check"));
        EXPECT_EQ(slider->GetPercent(), 0.0f) << min << "-" << max;
        EXPECT_EQ(dialog->settings.skip_recharge, std::stoi(min)) << "the slider's value is the range's start";
        EXPECT_EQ(TextOf(dialog, "skip_puzzle_recharge_value_text"), std::to_wstring(std::stoi(min)));
    }
    EXPECT_EQ(CCustomDifficultyDialog::RangePercent(45.0f, 0.0f, 90.0f), 50.0f);
}

TEST_F(CustomDifficultyTest, ShowSetsControlsFromTheRecordSilently)
{
    CCustomDifficultyDialog* dialog = MakeDialog();
    int clicks = 0;
    CEventsManager::AddListener(0, 1, Box(dialog, "button_hint"), &clicks,
                                [](void*, void* count) { ++*static_cast<int*>(count); }, false);
    dialog->settings.tutorial = 0;
    dialog->settings.tutorial_only_special = 1;
    dialog->settings.hint = 0;
    dialog->settings.hint_recharge = 45;
    dialog->settings.hard_difficulty_mg = 1;
    dialog->settings.hide_task_panel = 1;

    dialog->Show();

    EXPECT_FALSE(Box(dialog, "button_tutorial")->IsDown());
    EXPECT_TRUE(Box(dialog, "button_tutorial_only_special")->IsDown());
    EXPECT_FALSE(Box(dialog, "button_hint")->IsDown()) << "showing the slider does not switch the hint on";
    EXPECT_TRUE(Box(dialog, "button_skip_puzzle")->IsDown());
    EXPECT_TRUE(Box(dialog, "button_hard_difficulty_mg")->IsDown());
    EXPECT_FALSE(Box(dialog, "button_easy_difficulty_mg")->IsDown());
    EXPECT_TRUE(Box(dialog, "hide_task_panel")->IsDown());
    EXPECT_FLOAT_EQ(static_cast<CStatusCheck*>(dialog->FindControl("hint_recharge_status_check"))->GetPercent(), 50.0f);
    EXPECT_EQ(TextOf(dialog, "hint_recharge_value_text"), L"45");
    EXPECT_EQ(TextOf(dialog, "skip_puzzle_recharge_value_text"), L"90");
    EXPECT_EQ(dialog->settings.hint, 0);
    EXPECT_EQ(clicks, 0);
    CEventsManager::RemoveContext(&clicks, -1);
}

TEST_F(CustomDifficultyTest, TutorialBoxesExcludeEachOtherOnlyWhenChecked)
{
    CCustomDifficultyDialog* dialog = MakeDialog();
    dialog->Show();
    ASSERT_TRUE(Box(dialog, "button_tutorial")->IsDown());

    Click(dialog, "button_tutorial_only_special");
    EXPECT_FALSE(Box(dialog, "button_tutorial")->IsDown());
    EXPECT_EQ(dialog->settings.tutorial, 0);
    EXPECT_EQ(dialog->settings.tutorial_only_special, 1);

    Click(dialog, "button_tutorial_only_special");
    EXPECT_FALSE(Box(dialog, "button_tutorial")->IsDown()) << "unchecking leaves the other as it was";
    EXPECT_EQ(dialog->settings.tutorial_only_special, 0);

    Click(dialog, "hide_task_panel");
    EXPECT_EQ(dialog->settings.hide_task_panel, 1);
}

TEST_F(CustomDifficultyTest, MinigameBoxesKeepOneChecked)
{
    CCustomDifficultyDialog* dialog = MakeDialog();
    dialog->settings.hard_difficulty_mg = 1;
    dialog->Show();

    Click(dialog, "button_hard_difficulty_mg");
    EXPECT_FALSE(Box(dialog, "button_hard_difficulty_mg")->IsDown());
    EXPECT_TRUE(Box(dialog, "button_easy_difficulty_mg")->IsDown());
    EXPECT_EQ(dialog->settings.hard_difficulty_mg, 0);

    Click(dialog, "button_easy_difficulty_mg");
    EXPECT_TRUE(Box(dialog, "button_hard_difficulty_mg")->IsDown());
    EXPECT_EQ(dialog->settings.hard_difficulty_mg, 1);

    CCustomDifficultyDialog* alone = MakeDialog({}, false);
    alone->Show();
    Click(alone, "button_hard_difficulty_mg");
    EXPECT_EQ(alone->settings.hard_difficulty_mg, 1) << "without its partner the hard box alone decides";
}

TEST_F(CustomDifficultyTest, MovingASliderSwitchesItsAssistanceOn)
{
    CCustomDifficultyDialog* dialog = MakeDialog();
    dialog->settings.skip_puzzle = 0;
    dialog->Show();
    int clicks = 0;
    CEventsManager::AddListener(0, 1, Box(dialog, "button_skip_puzzle"), &clicks,
                                [](void*, void* count) { ++*static_cast<int*>(count); }, false);

    MoveSlider(dialog, "skip_recharge_status_check", 50.0f);

    EXPECT_TRUE(Box(dialog, "button_skip_puzzle")->IsDown());
    EXPECT_EQ(dialog->settings.skip_puzzle, 1);
    EXPECT_EQ(dialog->settings.skip_recharge, 45);
    EXPECT_EQ(clicks, 1) << "the box reports a click";

    MoveSlider(dialog, "skip_recharge_status_check", 60.0f);
    EXPECT_EQ(clicks, 1) << "a checked box is left alone";
    CEventsManager::RemoveContext(&clicks, -1);
}

TEST_F(CustomDifficultyTest, RecordReadsTheCurrentProfile)
{
    DifficultySettings record;
    record.hint_recharge = 12;
    ReadDifficultySettings(record);
    EXPECT_EQ(record.hint_recharge, 12) << "no profile: nothing read";

    Profile& profile = test::UseProfile(L"Ann");
    profile.settings.hint_recharge = 37.9f;
    profile.settings.skip_recharge = 60.5f;
    profile.settings.tutorial_only_special = 1;
    profile.settings.hard_difficulty_mg = 1;
    profile.settings.extra_indicator = 0;
    ReadDifficultySettings(record);
    EXPECT_EQ(record.hint_recharge, 37);
    EXPECT_EQ(record.skip_recharge, 60);
    EXPECT_EQ(record.tutorial_only_special, 1);
    EXPECT_EQ(record.hard_difficulty_mg, 1);
    EXPECT_EQ(record.extra_indicator, 0);
}

}  // namespace
