// The base element's messages (state, skins, action parameters, manual
// particles), the recording of control states in the profile, the glide to
// the second position and back with its events, and the show and hide
// fades.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiMessageNames.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"
#include "objects/GuiMessage.h"

namespace {

// An element whose showing is the flag alone (attaching to the display
// tree is not what these tests look at), with the glide and fade steps
// open to the tests.
class MessagesElement : public CBaseGui {
public:
    using CBaseGui::StepFades;
    using CBaseGui::StepSecondPosition;
    void SetVisible(bool visible) override { BaseObject::SetVisible(visible); }
    void OnClick() override { ++clicks; }
    bool IsForcedOver() const { return m_bForcedOver; }
    int clicks = 0;
};

GuiMessage MessagesNamed(const char* name)
{
    GuiMessage message(GuiMessageCodeFromName(name));
    message.name = name;
    return message;
}

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_guiManager = std::make_unique<CGuiManager>();
        savedRecorded = g_gameParams.save_gui_objects;
        g_gameParams.save_gui_objects = {"door", "lever"};
        profile = &test::UseProfile();
    }
    void TearDown() override
    {
        for (MessagesElement* element : made) {
            CEventsManager::RemoveSender(element);
            DestroyElement(element);
        }
        test::ClearProfiles();
        g_gameParams.save_gui_objects = savedRecorded;
        g_guiManager.reset();
    }

    MessagesElement* Make(const std::string& name)
    {
        auto* element = new MessagesElement();
        element->SetName(name);
        made.push_back(element);
        return element;
    }
    const NamedEntry* Record(const std::string& name) const
    {
        const auto& entries = profile->GetProgress().m_mapNamedEntries;
        auto found = entries.find(name);
        return found == entries.end() ? nullptr : &found->second;
    }

    std::vector<std::string> savedRecorded;
    Profile* profile = nullptr;
    std::vector<MessagesElement*> made;
};

TEST_F(MessagesTest, StateMessagesChangeTheElementAndRecordListedNames)
{
    struct Case {
        const char* message;
        bool visible;
        bool enabled;
    };
    // Applied in order to one element that starts shown and enabled.
    const Case cases[] = {
        {"GBM_HIDE", false, true},
        {"GBM_DISABLE", false, false},
        {"GBM_VISIBLE", true, false},
        {"GBM_ENABLE", true, true},
        {"GBM_HIDE", false, true},
    };
    MessagesElement* door = Make("door");
    MessagesElement* window = Make("window");
    for (const Case& c : cases) {
        for (MessagesElement* element : {door, window}) {
            EXPECT_TRUE(element->ProcessMessage(MessagesNamed(c.message))) << c.message;
            EXPECT_EQ(element->IsVisible(), c.visible) << c.message;
            EXPECT_EQ(element->IsEnabled(), c.enabled) << c.message;
        }
        const NamedEntry* record = Record("door");
        ASSERT_NE(record, nullptr) << c.message;
        EXPECT_EQ(record->flagA, c.visible ? 1 : 0) << c.message;
        EXPECT_EQ(record->flagB, c.enabled ? 1 : 0) << c.message;
    }
    EXPECT_EQ(Record("window"), nullptr) << "a name not listed leaves the profile alone";
}

TEST_F(MessagesTest, NothingIsRecordedWithoutAProfile)
{
    test::ClearProfiles();
    MessagesElement* door = Make("door");
    EXPECT_TRUE(door->ProcessMessage(MessagesNamed("GBM_HIDE")));
    EXPECT_FALSE(door->IsVisible());
    profile = &test::UseProfile();
    EXPECT_EQ(Record("door"), nullptr);
}

TEST_F(MessagesTest, SkinMessagesWrapAndRecordTheSkin)
{
    MessagesElement* lever = Make("lever");
    for (int i = 0; i < 3; ++i)
        lever->GetSkins()[i].number = i;

    GuiMessage setSkin = MessagesNamed("GBM_SETSKIN");
    setSkin.int1 = 3;
    EXPECT_FALSE(lever->ProcessMessage(setSkin));
    EXPECT_EQ(Record("lever"), nullptr) << "a refused skin is not recorded";
    setSkin.int1 = 2;
    EXPECT_TRUE(lever->ProcessMessage(setSkin));
    EXPECT_EQ(lever->GetCurrentSkin(), 2);
    ASSERT_NE(Record("lever"), nullptr);
    EXPECT_EQ(Record("lever")->value, 2u);

    EXPECT_TRUE(lever->ProcessMessage(MessagesNamed("GBM_SETNEXTSKIN")));
    EXPECT_EQ(lever->GetCurrentSkin(), 0) << "the last skin wraps to 0";
    EXPECT_EQ(Record("lever")->value, 0u);
    EXPECT_TRUE(lever->ProcessMessage(MessagesNamed("GBM_SETNEXTSKIN")));
    EXPECT_EQ(lever->GetCurrentSkin(), 1);

    MessagesElement* plain = Make("door");
    EXPECT_TRUE(plain->ProcessMessage(MessagesNamed("GBM_SETNEXTSKIN"))) << "true even without skins";
    EXPECT_EQ(plain->GetCurrentSkin(), 0);
}

TEST_F(MessagesTest, ActionParametersAndManualParticlesAreKeptInTheRecord)
{
    MessagesElement* door = Make("door");
    TAction action;
    action.type = "PlayMovie";
    door->actions = {action};
    TMagicParticleDescStruct sparks;
    sparks.name = "sparks";
    door->GetManualParticles() = {sparks};

    GuiMessage param = MessagesNamed("GBM_SET_ACTION_PARAM");
    param.str1 = "PlayMovie";
    param.str2 = "movie_name";
    param.str3 = "opened";
    EXPECT_TRUE(door->ProcessMessage(param));
    EXPECT_EQ(door->actions[0].params.getMemberAsSrString("movie_name"), "opened");

    GuiMessage play = MessagesNamed("GBM_PLAY_PARTICLE_MANUAL");
    play.str1 = "sparks";
    EXPECT_FALSE(door->ProcessMessage(play));
    play.str1 = "smoke";
    EXPECT_FALSE(door->ProcessMessage(play));
    ASSERT_NE(Record("door"), nullptr);
    EXPECT_EQ(Record("door")->names,
              (std::vector<std::string>{"action_param:PlayMovie|movie_name|opened", "particle_instance_manual:sparks"}));

    // Hidden and shown again, a running manual particle starts again; shown
    // while visible, nothing restarts.
    door->ProcessMessage(MessagesNamed("GBM_VISIBLE"));
    EXPECT_EQ(Record("door")->names.size(), 2u);
    door->ProcessMessage(MessagesNamed("GBM_HIDE"));
    door->ProcessMessage(MessagesNamed("GBM_VISIBLE"));
    EXPECT_EQ(Record("door")->names.size(), 3u);

    // Stopping needs an emitter; a stopped particle stays off on showing.
    door->GetManualParticles()[0].m_nHandle = 424242;
    GuiMessage stop = MessagesNamed("GBM_STOP_PARTICLE_MANUAL");
    stop.str1 = "sparks";
    EXPECT_FALSE(door->ProcessMessage(stop));
    EXPECT_TRUE(door->GetManualParticles()[0].m_bStopped);
    EXPECT_EQ(Record("door")->names,
              (std::vector<std::string>{"action_param:PlayMovie|movie_name|opened", "particle_instance_manual:sparks"}));
    door->ProcessMessage(MessagesNamed("GBM_HIDE"));
    door->ProcessMessage(MessagesNamed("GBM_VISIBLE"));
    EXPECT_EQ(Record("door")->names.size(), 2u);
    door->GetManualParticles()[0].m_nHandle = -1;
}

TEST_F(MessagesTest, OtherCodesAnswerFalse)
{
    MessagesElement* button = Make("button");
    GuiMessage over = MessagesNamed("BTM_FORCE_OVER");
    over.int1 = 1;
    EXPECT_FALSE(button->ProcessMessage(over));
    EXPECT_TRUE(button->IsForcedOver());
    over.int1 = 0;
    button->ProcessMessage(over);
    EXPECT_FALSE(button->IsForcedOver());
    EXPECT_FALSE(button->ProcessMessage(MessagesNamed("BTM_FORCE_CLICK")));
    EXPECT_EQ(button->clicks, 1);
    for (const char* name : {"GBM_PLAYMOVIE", "GBM_STOPMOVIE", "GBM_PLAY_PARTICLE_MANUAL", "GM_PLAYCE", "NO_SUCH"})
        EXPECT_FALSE(button->ProcessMessage(MessagesNamed(name))) << name;
    EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(button->IsEnabled());
}

// ------------------------------------------------------------------ glide --

struct MessagesEventLog {
    std::vector<int> events;
    static void At26(void*, void* context) { static_cast<MessagesEventLog*>(context)->events.push_back(26); }
    static void At27(void*, void* context) { static_cast<MessagesEventLog*>(context)->events.push_back(27); }
};

TEST_F(MessagesTest, GlideArrivesAtTheSecondPositionAndBackWithEvents)
{
    MessagesElement* panel = Make("panel");
    MessagesEventLog log;
    CEventsManager::AddListener(0, 26, panel, &log, &MessagesEventLog::At26, false);
    CEventsManager::AddListener(0, 27, panel, &log, &MessagesEventLog::At27, false);
    panel->SetFirstPosition(hgeVector(100.0f, 50.0f));
    panel->SetPos(hgeVector(100.0f, 50.0f));
    panel->SetSecondDelta(hgeVector(40.0f, 0.0f));
    panel->SetSpeedToSecond(1.0f);  // 333 units a second
    panel->SetSpeedBack(2.0f);

    GuiMessage go = MessagesNamed("GBM_SETSECONDPOS");
    go.float1 = 1.0f;
    EXPECT_FALSE(go.float2 > 0.0f);
    EXPECT_FALSE(panel->ProcessMessage(go));
    EXPECT_EQ(panel->GetSecondPositionState(), 1);
    EXPECT_TRUE(log.events.empty()) << "the glide reports on arrival, not on the message";

    // A slow frame moves no further than 0.05 s would.
    panel->StepSecondPosition(1.0f);
    EXPECT_NEAR(panel->GetPosition().x, 100.0f + 333.0f * 0.05f, 0.01f);
    EXPECT_TRUE(log.events.empty());
    int steps = 1;
    while (panel->GetSecondPositionState() != 0 && steps < 100) {
        panel->StepSecondPosition(0.05f);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(panel->GetPosition(), hgeVector(140.0f, 50.0f));
    EXPECT_TRUE(panel->IsAtSecondPosition());
    EXPECT_EQ(log.events, std::vector<int>{27});

    go.float1 = 0.0f;
    panel->ProcessMessage(go);
    EXPECT_EQ(panel->GetSecondPositionState(), 2);
    for (int i = 0; i < 100 && panel->GetSecondPositionState() != 0; ++i)
        panel->StepSecondPosition(0.05f);
    EXPECT_EQ(panel->GetPosition(), hgeVector(100.0f, 50.0f));
    EXPECT_EQ(panel->GetOffsetFromSecondPosition(), hgeVector(-40.0f, 0.0f));
    EXPECT_EQ(log.events, (std::vector<int>{27, 26}));

    panel->MoveToSecondPosition();
    EXPECT_TRUE(panel->IsAtSecondPosition());
    EXPECT_EQ(log.events.size(), 2u) << "moving there directly sends nothing";
}

// ------------------------------------------------------------------ fades --

TEST_F(MessagesTest, HideFadeEndsHiddenAndShowFadesComeBackFromTransparent)
{
    MessagesElement* hint = Make("hint");
    hint->SetOpacity(255);
    hint->SetShown(false, false);
    EXPECT_TRUE(hint->IsVisible()) << "hiding waits for the fade";
    int steps = 0;
    while (hint->GetShowState() != 0 && steps < 100) {
        hint->StepFades(0.1f);  // 100 alpha units a step at the default speed
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_EQ(hint->GetAlpha(), 0);
    EXPECT_EQ(hint->GetFadeAlpha(), 0.0f);

    // With the fade alpha at 0, keeping the alpha still fades in from 0.
    hint->SetShown(true, true);
    EXPECT_TRUE(hint->IsVisible());
    hint->StepFades(0.1f);
    EXPECT_EQ(hint->GetAlpha(), 100);
    while (hint->GetShowState() != 0 && steps < 100) {
        hint->StepFades(0.1f);
        ++steps;
    }
    EXPECT_EQ(hint->GetAlpha(), 255);

    // Without keeping it, the element turns transparent first.
    hint->SetShown(true, false);
    EXPECT_EQ(hint->GetAlpha(), 0);
    EXPECT_EQ(hint->GetFadeAlpha(), 0.0f);

    // Between fades the fade alpha follows the opacity, as a byte.
    hint->StepFades(1.0f);
    hint->StepFades(0.1f);
    EXPECT_EQ(hint->GetShowState(), 0);
    hint->SetOpacityF(77.9f);
    hint->StepFades(0.1f);
    EXPECT_EQ(hint->GetFadeAlpha(), 77.0f);
}

// "GBM_OPENDIALOG" opens a dialog of the current slot by name, with its
// argument, second-position offset and interface position; anything that
// is not a dialog stays shut.
TEST_F(MessagesTest, OpenDialogOpensOnlyDialogsOfTheCurrentSlot)
{
    class MessagesDialog : public CXDialog {
    public:
        void SetVisible(bool visible) override { BaseObject::SetVisible(visible); }
    };
    auto* dialog = new MessagesDialog();
    dialog->SetName("dlg");
    MessagesElement* plain = Make("plain");
    MessagesElement* sender = Make("sender");
    g_guiManager->SetCurrentInterface(0);
    CInterface* slot = g_guiManager->GetInterface(0);
    slot->m_vControls = {plain, dialog};

    GuiMessage open = MessagesNamed("GBM_OPENDIALOG");
    open.str1 = "plain";
    EXPECT_FALSE(sender->ProcessMessage(open));
    open.str1 = "dlg";
    open.wstr1 = L"setSecondPos";
    open.int1 = 5;
    open.int2 = 7;
    open.str2 = "from_menu";
    EXPECT_FALSE(sender->ProcessMessage(open)) << "the sender does not handle it itself";
    dialog->Animate(0.0f);  // without an open tween the opening ends on the next frame
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetArgument(), "from_menu");
    EXPECT_FLOAT_EQ(dialog->GetSecondDelta().x, 5.0f);
    EXPECT_FLOAT_EQ(dialog->GetSecondDelta().y, 7.0f);

    slot->m_vControls.clear();
    g_guiManager->GetOpenDialogs().clear();
    DestroyElement(dialog);
}

}  // namespace
