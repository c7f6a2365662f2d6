// The timer and number labels: the clock's count-down and count-up, its
// single report of the limit, its mm:ss text, and labels without controls.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "scene/NumberLabel.h"
#include "scene/services/GuiQueries.h"
#include "scene/TimerLabel.h"

namespace {

// A GUI control as the labels see it through the GUI queries.
struct LabelFakeControl {
    std::string text;
    bool shown = false;
    std::map<std::string, LabelFakeControl*> below;
};

LabelFakeControl* AsFake(const CBaseGui* control)
{
    return reinterpret_cast<LabelFakeControl*>(const_cast<CBaseGui*>(control));
}

CBaseGui* AsGui(LabelFakeControl* control)
{
    return reinterpret_cast<CBaseGui*>(control);
}

class LabelGui : public GuiQueries {
public:
    CBaseGui* FindChild(CBaseGui* parent, const char* name) override
    {
        auto& below = AsFake(parent)->below;
        auto it = below.find(name);
        return it == below.end() ? nullptr : AsGui(it->second);
    }
    void SetText(CBaseGui* control, const std::string& text) override { AsFake(control)->text = text; }
    bool IsShown(const CBaseGui* control) override { return AsFake(control)->shown; }
    void ShowControl(CBaseGui* control, bool shown) override { AsFake(control)->shown = shown; }
};

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.below = {{"Time", &time}, {"TimerBackGround", &back}, {"TimerBackGround_TimeIsOver", &over}};
        over.shown = true;
    }

    LabelFakeControl panel, time, back, over;

private:
    LabelGui m_gui;
    ScopedBind<GuiQueries> m_guiBind{m_gui};
};

TEST_F(LabelTest, InitShowsThePanelAndTheNormalBackground)
{
    TimerLabel timer;
    timer.Init(AsGui(&panel));
    EXPECT_TRUE(panel.shown);
    EXPECT_TRUE(back.shown);
    EXPECT_FALSE(over.shown);

    // Without a "Time" text the panel stays as it was.
    LabelFakeControl bare;
    TimerLabel other;
    other.Init(AsGui(&bare));
    EXPECT_FALSE(bare.shown);
}

TEST_F(LabelTest, CountDownShowsZeroThenReportsTheLimitOnce)
{
    TimerLabel timer;
    timer.Init(AsGui(&panel)).SetCountDown(true);
    timer.SetStart(10);
    timer.SetLimit(0);
    for (int step = 1; step <= 25; ++step) {
        const bool over = timer.Advance(0.5f);
        EXPECT_EQ(over, step == 20) << step;
        if (step >= 19)
            EXPECT_EQ(time.text, "00:00") << step;
        else
            EXPECT_NE(time.text, "00:00") << step;
    }
    EXPECT_EQ(timer.GetCurrent(), 0.0f);
    EXPECT_EQ(timer.GetRemainingSeconds(), 0);
    EXPECT_EQ(timer.GetElapsedSeconds(), 10);
}

TEST_F(LabelTest, LimitReachedWhileHiddenIsNeverReported)
{
    TimerLabel timer;
    timer.Init(AsGui(&panel)).SetCountDown(true);
    timer.SetStart(1);
    timer.SetVisible(false);
    EXPECT_FALSE(timer.Advance(5.0f));
    EXPECT_TRUE(timer.IsTimeOver());
    timer.SetVisible(true);
    EXPECT_FALSE(timer.Advance(0.1f));
    EXPECT_EQ(time.text, "");  // nothing was shown while hidden, and nothing after
}

TEST_F(LabelTest, CountUpRunsPastItsLimitWithoutReporting)
{
    TimerLabel timer;
    timer.Init(AsGui(&panel));
    timer.SetLimit(60);
    for (int i = 0; i < 151; ++i)
        EXPECT_FALSE(timer.Advance(0.5f));
    EXPECT_EQ(time.text, "01:15");
    EXPECT_EQ(timer.GetText(), "01:15");
    EXPECT_EQ(timer.GetElapsedSeconds(), 75);
    EXPECT_EQ(timer.GetRemainingSeconds(), 0);  // past the limit: never negative
    timer.AddTime(-30.0f);
    EXPECT_EQ(timer.GetRemainingSeconds(), 14);
}

TEST(TimerLabelFormat, MinutesAndSecondsZeroFilled)
{
    const std::vector<std::pair<float, const char*>> cases = {
        {0.0f, "00:00"}, {9.99f, "00:09"}, {75.5f, "01:15"}, {599.0f, "09:59"}, {3600.0f, "60:00"}, {6000.0f, "100:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerLabel::FormatTime(seconds), text) << seconds;
}

TEST_F(LabelTest, ClearedOrDetachedTimerTouchesNoControl)
{
    TimerLabel timer;
    timer.Init(AsGui(&panel));
    timer.SetStart(5);
    timer.Detach();
    EXPECT_FALSE(timer.Advance(1.0f));
    timer.SetVisible(false);
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(time.text, "");

    timer.Clear();
    EXPECT_EQ(timer.GetCurrent(), 0.0f);
    EXPECT_EQ(timer.GetPanel(), nullptr);
    EXPECT_FALSE(timer.IsTimeOver());
}

TEST_F(LabelTest, NumberLabelShowsDigitsAndIgnoresCallsWithoutControl)
{
    NumberLabel label(AsGui(&time));
    EXPECT_EQ(time.text, "0");
    label.SetNumber(4294967295u);
    EXPECT_EQ(time.text, "4294967295");
    label.SetVisible(true);
    EXPECT_TRUE(time.shown);

    label.Detach();
    label.SetNumber(7);
    label.SetVisible(false);
    EXPECT_EQ(time.text, "4294967295");
    EXPECT_TRUE(time.shown);

    NumberLabel none(nullptr);
    none.SetNumber(3);
    none.SetVisible(true);
    EXPECT_EQ(none.GetText(), "");
}

}  // namespace
