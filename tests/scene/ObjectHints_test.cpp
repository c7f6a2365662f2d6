// The hint button's modes against the profile's hint rules and the hint
// charge, and which hint dialog an object hint opens.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/Profile.h"
#include "scene/ObjectHints.h"
#include "engine/services/Service.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"

namespace {

// Stand-ins for GUI controls: only their addresses are used.
struct FakeControl {
    bool visible = false;
    bool enabled = false;
    int state = -1;
    int dialogState = 3;
    std::string shownWith;
    int shows = 0;
    int closedWith = -1;
    int clipSteps = 0;
};

class RecordingHintGui : public HintGui {
public:
    static FakeControl& Of(CBaseGui* control) { return *reinterpret_cast<FakeControl*>(control); }
    static CBaseGui* Handle(FakeControl& control) { return reinterpret_cast<CBaseGui*>(&control); }

    CBaseGui* FindHintButton() override { return hasButton ? Handle(button) : nullptr; }
    CBaseGui* FindElement(const std::string& name) override
    {
        return name == "BBTDialog" && hasTextDialog ? Handle(textDialog) : nullptr;
    }
    CBaseGui* GetControl(int slot, const std::string& name) override
    {
        return slot == 2 && name == "hint_obj_dialog" && hasObjectDialog ? Handle(objectDialog) : nullptr;
    }
    void SetVisible(CBaseGui* c, bool v) override { Of(c).visible = v; }
    void SetEnable(CBaseGui* c, bool e) override { Of(c).enabled = e; }
    bool IsVisible(const CBaseGui* c) override { return Of(const_cast<CBaseGui*>(c)).visible; }
    bool IsEnabled(const CBaseGui* c) override { return Of(const_cast<CBaseGui*>(c)).enabled; }
    void SetState(CBaseGui* c, int s) override { Of(c).state = s; }
    void StepClip(CBaseGui* c) override { ++Of(c).clipSteps; }
    bool IsSuspended() override { return suspended; }
    int GetDialogState(const CBaseGui* d) override { return Of(const_cast<CBaseGui*>(d)).dialogState; }
    void CloseDialog(CBaseGui* d, int result) override { Of(d).closedWith = result; }
    void ShowDialog(CBaseGui* d) override { ++Of(d).shows; }
    void ShowDialogWithText(CBaseGui* d, const std::string& text) override
    {
        ++Of(d).shows;
        Of(d).shownWith = text;
    }
    bool LoadObjectHint(CBaseGui* d, const std::string& path) override
    {
        loadedPaths.push_back(path);
        return path != "missing.xml";
    }
    float GetHintChargeTimer() override { return chargeTimer; }

    FakeControl button, textDialog, objectDialog;
    bool hasButton = true, hasTextDialog = true, hasObjectDialog = true, suspended = false;
    float chargeTimer = 1000.0f;
    std::vector<std::string> loadedPaths;
};

class ObjectHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiBind.emplace(gui);
        profile = &test::UseProfile();
        profile->settings.hint = 1;
        profile->settings.hint_recharge = 30.0f;
        m_firstCharge = g_gameParams.first_hint_charge_time;
        g_gameParams.first_hint_charge_time = 10.0f;
        FindHintButton();
        SetHintButtonMode(0);
    }
    void TearDown() override
    {
        SetHintButtonMode(0);
        ForgetHintButton();
        guiBind.reset();
        g_gameParams.first_hint_charge_time = m_firstCharge;
        test::ClearProfiles();
    }
    RecordingHintGui gui;
    std::optional<ScopedBind<HintGui>> guiBind;
    Profile* profile = nullptr;
    float m_firstCharge = 0.0f;
};

TEST_F(ObjectHints, HiddenModeIgnoresPlainVisibilityButNotAnExplicitState)
{
    SetHintButtonMode(2);
    EXPECT_EQ(GetHintButtonMode(), 2);
    EXPECT_FALSE(IsHintButtonVisible());
    EXPECT_FALSE(IsHintButtonEnabled());
    EXPECT_EQ(gui.button.state, 4);
    SetHintButtonVisible(true);
    SetHintButtonEnabled(true);
    EXPECT_FALSE(IsHintButtonVisible());
    EXPECT_FALSE(IsHintButtonEnabled());
    SetHintButtonState(true, true);
    EXPECT_TRUE(IsHintButtonVisible());
    EXPECT_TRUE(IsHintButtonEnabled());

    SetHintButtonMode(1);
    EXPECT_TRUE(IsHintButtonVisible());
    EXPECT_FALSE(IsHintButtonEnabled());
}

TEST_F(ObjectHints, NormalModeWaitsForTheChargeAndTheProfile)
{
    SetHintButtonMode(2);
    gui.chargeTimer = 39.0f;  // 30 + 10 not reached yet: charging
    SetHintButtonMode(0);
    EXPECT_EQ(GetHintButtonMode(), 2);
    EXPECT_TRUE(IsHintButtonVisible());
    EXPECT_FALSE(IsHintButtonEnabled());

    gui.chargeTimer = 40.0f;
    SetHintButtonMode(0);
    EXPECT_EQ(GetHintButtonMode(), 0);
    EXPECT_TRUE(IsHintButtonEnabled());
    EXPECT_EQ(gui.button.state, 0);

    profile->settings.hint = 0;
    RefreshHintButton(0);
    EXPECT_EQ(gui.button.state, 4);
    SetHintButtonEnabled(true);
    EXPECT_FALSE(IsHintButtonEnabled());
    RefreshHintButton(2);
    EXPECT_EQ(gui.button.state, 2);
}

TEST_F(ObjectHints, NothingMovesWhileTheGuiIsSuspendedOrWithoutAButton)
{
    gui.suspended = true;
    SetHintButtonMode(2);
    EXPECT_EQ(GetHintButtonMode(), 0);
    gui.suspended = false;

    ForgetHintButton();
    SetHintButtonMode(2);
    EXPECT_EQ(GetHintButtonMode(), 2);  // stored, nothing to show it on
    EXPECT_TRUE(gui.button.visible);
    StepHintClipButton();
    EXPECT_EQ(gui.button.clipSteps, 0);
    FindHintButton();
    StepHintClipButton();
    EXPECT_EQ(gui.button.clipSteps, 1);
}

TEST_F(ObjectHints, ObjectHintOpensTheDialogItsTextNames)
{
    EXPECT_EQ(ShowObjectHint(""), nullptr);
    EXPECT_EQ(ShowObjectHint("hints/lamp.xml"), RecordingHintGui::Handle(gui.objectDialog));
    EXPECT_EQ(gui.loadedPaths, std::vector<std::string>{"hints/lamp.xml"});
    EXPECT_EQ(gui.objectDialog.shows, 1);
    EXPECT_EQ(ShowObjectHint("missing.xml"), nullptr);
    EXPECT_EQ(gui.objectDialog.shows, 1);

    EXPECT_EQ(ShowObjectHint("Look under the lamp"), RecordingHintGui::Handle(gui.textDialog));
    EXPECT_EQ(gui.textDialog.shownWith, "Look under the lamp");
    EXPECT_EQ(ShowObjectHint(".xm"), RecordingHintGui::Handle(gui.textDialog));

    gui.textDialog.dialogState = 0;
    EXPECT_TRUE(IsHintDialogOpen());
    EXPECT_TRUE(IsHintDialogOpening());
    EXPECT_EQ(CloseHintDialogs(1), RecordingHintGui::Handle(gui.objectDialog));
    EXPECT_EQ(gui.textDialog.closedWith, 1);
    EXPECT_EQ(gui.objectDialog.closedWith, 1);
    gui.textDialog.dialogState = 3;
    EXPECT_FALSE(IsHintDialogOpen());

    guiBind.reset();
    EXPECT_EQ(ShowObjectHint("Look"), nullptr);
    EXPECT_EQ(CloseHintDialogs(0), nullptr);
    EXPECT_FALSE(IsHintDialogOpen());
}

}  // namespace
