// Event-bound object actions: name tables, firing order, what each action
// asks of the game, the GUI, movies and scene objects, parameter access and
// reading actions from XML.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/services/Service.h"
#include "objects/GuiMessage.h"
#include "objects/CActionHolder.h"
#include "objects/CActionHooks.h"
#include "xml/PuXmlBinding.h"
#include "xml/TActionXml.h"

namespace {

// Records every outside effect of the actions as one line each.
class RecordingHooks : public CActionHooks {
public:
    std::vector<std::string> log;
    std::vector<GuiMessage> messages;
    bool controlCenter = false;
    int skin = 0;
    int runningMovies = 0;
    bool sceneObjectExists = false;
    bool guiElementExists = false;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    std::map<std::string, int> messageCodes;
    std::function<void(const std::string&)> onIterate;

    bool HasControlCenter() override { return controlCenter; }
    void PlayParallelGame() override { log.push_back("PlayParallelGame"); }
    void SetBlackoutAlpha(float alpha) override { log.push_back("SetBlackoutAlpha " + std::to_string(int(alpha))); }
    void PlayLinkedGame(int n) override { log.push_back("PlayLinkedGame " + std::to_string(n)); }
    void HandleEngineMessage(const GuiMessage& m) override { Message("Engine", m); }
    int GetSkin(const CActionHolder&) override { return skin; }
    void SetSkin(CActionHolder&, int s) override { log.push_back("SetSkin " + std::to_string(s)); }
    int CountRunningMovies(const CActionHolder&, const std::string& name) override
    {
        log.push_back("Count " + name);
        return runningMovies;
    }
    void DisableClick(CActionHolder&) override { log.push_back("DisableClick"); }
    void ProcessMessage(CActionHolder&, const GuiMessage& m) override { Message("Self", m); }
    bool SendToGuiElement(const std::string& name, const GuiMessage& m) override
    {
        log.push_back("AskGui " + name);
        if (guiElementExists)
            Message("Gui " + name, m);
        return guiElementExists;
    }
    int GuiMessageCode(const std::string& name) override
    {
        auto it = messageCodes.find(name);
        return it == messageCodes.end() ? 0 : it->second;
    }
    void GetMousePos(float& x, float& y) override
    {
        x = mouseX;
        y = mouseY;
    }
    void FinishMovie(const std::string& name) override { log.push_back("FinishMovie " + name); }
    void IterateObjects(const std::string& name) override
    {
        log.push_back("Iterate " + name);
        if (onIterate)
            onIterate(name);
    }
    bool SendToSceneObject(const std::string& name, const GuiMessage& m) override
    {
        log.push_back("AskObject " + name);
        if (sceneObjectExists)
            Message("Object " + name, m);
        return sceneObjectExists;
    }

private:
    void Message(const std::string& receiver, const GuiMessage& m)
    {
        log.push_back(receiver + " " + std::to_string(m.code));
        messages.push_back(m);
    }
};

TAction MakeAction(const std::string& event, const std::string& type,
                   const std::map<std::string, std::string>& children = {},
                   const std::map<std::string, std::string>& attributes = {})
{
    TAction action;
    action.event = event;
    action.type = type;
    for (const auto& [key, text] : children)
        action.params.m_elements[key] = text;
    for (const auto& [key, text] : attributes)
        action.params.m_attributes[key] = text;
    return action;
}

using Log = std::vector<std::string>;

class ActionTest : public ::testing::Test {
protected:

    // Runs one action on a fresh holder of the given kind.
    Log Run(const TAction& action, int kind = CActionHolder::HOLDER_OBJECT)
    {
        CActionHolder holder;
        holder.SetHolderKind(kind);
        holder.RunAction(action);
        return hooks.log;
    }

    RecordingHooks hooks;

private:
    ScopedBind<CActionHooks> m_bind{hooks};
};

struct NameCase {
    const char* name;
    int code;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '[' << c.name << "] -> " << c.code; }

class EventNameTest : public ::testing::TestWithParam<NameCase> {};
TEST_P(EventNameTest, MapsToCode) { EXPECT_EQ(CActionHolder::EventCodeFromName(GetParam().name), GetParam().code); }
INSTANTIATE_TEST_SUITE_P(Names, EventNameTest,
                         ::testing::Values(NameCase{"Click", 0}, NameCase{"OnSkinChanged", 1},
                                           NameCase{"OnMouseIntersect", 2}, NameCase{"OnMouseIntersectLost", 3},
                                           NameCase{"Press", 4}, NameCase{"press", 0}, NameCase{"", 0},
                                           NameCase{"Press ", 0}));

class ActionNameTest : public ::testing::TestWithParam<NameCase> {};
TEST_P(ActionNameTest, MapsToCode) { EXPECT_EQ(CActionHolder::ActionCodeFromName(GetParam().name), GetParam().code); }
INSTANTIATE_TEST_SUITE_P(Names, ActionNameTest,
                         ::testing::Values(NameCase{"StartParallelGame", 0}, NameCase{"StartGame", 1},
                                           NameCase{"SetSkin", 2}, NameCase{"PlayMovie", 3}, NameCase{"StopMovie", 4},
                                           NameCase{"IterateState", 5}, NameCase{"message", 6},
                                           NameCase{"Message", 0}, NameCase{"", 0}));

TEST(ActionNameTablesTest, AnUnknownNameLookedUpFirstLeavesTheTablesWhole)
{
    // No holder exists yet in this process: an unknown name that joins a
    // table first must not keep the known names out of it.
    EXPECT_EQ(CActionHolder::EventCodeFromName("DoubleClick"), 0);
    EXPECT_EQ(CActionHolder::EventCodeFromName("DoubleClick"), 0);
    EXPECT_EQ(CActionHolder::EventCodeFromName("Press"), 4);
    EXPECT_EQ(CActionHolder::ActionCodeFromName("Teleport"), 0);
    EXPECT_EQ(CActionHolder::ActionCodeFromName("message"), 6);
}

TEST_F(ActionTest, FiresTheEventsActionsInFileOrder)
{
    CActionHolder holder;
    holder.actions = {
        MakeAction("Click", "IterateState", {{"name", "first"}}),
        MakeAction("Press", "IterateState", {{"name", "pressed"}}),
        MakeAction("click", "IterateState", {{"name", "lower case"}}),
        MakeAction("Click", "IterateState", {{"name", "second"}}),
        MakeAction("Tap", "IterateState", {{"name", "unknown event"}}),
        MakeAction("OnMouseIntersectLost", "IterateState", {{"name", "lost"}}),
    };
    holder.FireEvent(ACTION_EVENT_CLICK);
    EXPECT_EQ(hooks.log, (Log{"Iterate first", "Iterate lower case", "Iterate second", "Iterate unknown event"}));

    hooks.log.clear();
    holder.FireEvent(ACTION_EVENT_PRESS);
    holder.OnEvent(ACTION_EVENT_ON_MOUSE_INTERSECT_LOST);
    holder.FireEvent(ACTION_EVENT_ON_MOUSE_INTERSECT);
    EXPECT_EQ(hooks.log, (Log{"Iterate pressed", "Iterate lost"}));
}

struct SkinCase {
    int kind;
    const char* skinId;  // null: no skin_id attribute
    int currentSkin;
    bool runs;
};

void PrintTo(const SkinCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << ", skin_id " << (c.skinId ? c.skinId : "none") << ", skin " << c.currentSkin;
}

class SkinFilterTest : public ActionTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinFilterTest, OnSkinChangedRunsOnlyForTheMatchingSkinOfAGuiElement)
{
    const SkinCase& c = GetParam();
    std::map<std::string, std::string> attributes;
    if (c.skinId)
        attributes["skin_id"] = c.skinId;
    CActionHolder holder;
    holder.SetHolderKind(c.kind);
    holder.actions = {MakeAction("OnSkinChanged", "IterateState", {{"name", "obj"}}, attributes)};
    hooks.skin = c.currentSkin;
    holder.FireEvent(ACTION_EVENT_ON_SKIN_CHANGED);
    EXPECT_EQ(hooks.log, c.runs ? Log{"Iterate obj"} : Log{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinFilterTest,
                         ::testing::Values(SkinCase{1, "2", 2, true}, SkinCase{1, "2", 1, false},
                                           SkinCase{1, nullptr, 0, true}, SkinCase{1, nullptr, 1, false},
                                           SkinCase{1, "", 0, true}, SkinCase{0, "2", 2, false},
                                           SkinCase{0, nullptr, 0, false}));

TEST_F(ActionTest, SkinIdAsAChildElementDoesNotFilter)
{
    // The filter reads the attribute only; a child "skin_id" is the SetSkin
    // parameter and leaves the filter at 0.
    CActionHolder holder;
    holder.SetHolderKind(CActionHolder::HOLDER_GUI);
    holder.actions = {MakeAction("OnSkinChanged", "IterateState", {{"name", "obj"}, {"skin_id", "2"}})};
    hooks.skin = 2;
    holder.FireEvent(ACTION_EVENT_ON_SKIN_CHANGED);
    EXPECT_TRUE(hooks.log.empty());
    hooks.skin = 0;
    holder.FireEvent(ACTION_EVENT_ON_SKIN_CHANGED);
    EXPECT_EQ(hooks.log, Log{"Iterate obj"});
}

TEST_F(ActionTest, MissingOrMisspeltTypeRunsAsStartParallelGame)
{
    EXPECT_TRUE(Run(MakeAction("Click", "")).empty());  // no control center: nothing
    hooks.controlCenter = true;
    EXPECT_EQ(Run(MakeAction("Click", "")), Log{"PlayParallelGame"});
    hooks.log.clear();
    EXPECT_EQ(Run(MakeAction("Click", "startgame", {{"game_n", "3"}})), Log{"PlayParallelGame"});
}

TEST_F(ActionTest, StartParallelGameBlacksOutOnlyForInstantStartOne)
{
    hooks.controlCenter = true;
    const std::vector<std::pair<const char*, Log>> cases = {
        {nullptr, {"PlayParallelGame"}},
        {"1", {"PlayParallelGame", "SetBlackoutAlpha 255"}},
        {"2", {"PlayParallelGame"}},
        {"0", {"PlayParallelGame"}},
    };
    for (const auto& [instant, expected] : cases) {
        hooks.log.clear();
        std::map<std::string, std::string> children;
        if (instant)
            children["instant_start"] = instant;
        EXPECT_EQ(Run(MakeAction("Click", "StartParallelGame", children)), expected) << (instant ? instant : "none");
    }
}

TEST_F(ActionTest, StartGameNeedsAControlCenter)
{
    EXPECT_TRUE(Run(MakeAction("Click", "StartGame", {{"game_n", "3"}})).empty());
    hooks.controlCenter = true;
    EXPECT_EQ(Run(MakeAction("Click", "StartGame", {{"game_n", "3"}})), Log{"PlayLinkedGame 3"});
    hooks.log.clear();
    EXPECT_EQ(Run(MakeAction("Click", "StartGame")), Log{"PlayLinkedGame 0"});
}

TEST_F(ActionTest, SetSkinActsOnGuiElementsOnly)
{
    EXPECT_TRUE(Run(MakeAction("Click", "SetSkin", {{"skin_id", "2"}})).empty());
    EXPECT_EQ(Run(MakeAction("Click", "SetSkin", {{"skin_id", "2"}}), CActionHolder::HOLDER_GUI), Log{"SetSkin 2"});
}

TEST_F(ActionTest, PlayMovieSendsTheMovieMessageToItsElement)
{
    hooks.mouseX = 100.0f;
    hooks.mouseY = 50.0f;
    const TAction action = MakeAction("Click", "PlayMovie",
                                      {{"movie_name", "sparkle"},
                                       {"block_click", "true"},
                                       {"movie_pos_type", "mouse_pos"},
                                       {"movie_pos_offset_x", "10"},
                                       {"movie_pos_offset_y", "-5"},
                                       {"hide_other_movies", "a;b"},
                                       {"before_draw", "1"},
                                       {"change_skin", "4"},
                                       {"stop_other_movies", "1"}});
    EXPECT_EQ(Run(action, CActionHolder::HOLDER_GUI), (Log{"DisableClick", "Self 36"}));
    ASSERT_EQ(hooks.messages.size(), 1u);
    const GuiMessage& m = hooks.messages[0];
    EXPECT_EQ(m.code, GUI_MESSAGE_PLAY_MOVIE);
    EXPECT_FLOAT_EQ(m.float1, 110.0f);
    EXPECT_FLOAT_EQ(m.float2, 45.0f);
    EXPECT_EQ(m.str1, "sparkle");
    EXPECT_EQ(m.str2, "a;b");
    EXPECT_EQ(m.str3, "stop");
    EXPECT_EQ(m.int1, 1);
    EXPECT_EQ(m.int2, 4);
}

TEST_F(ActionTest, PlayMovieDefaultsAndNearMisses)
{
    hooks.mouseX = 100.0f;
    // Texts must match exactly: "True", "mouse", "yes" and a negative skin
    // change all count as off.
    const TAction action = MakeAction("Click", "PlayMovie",
                                      {{"movie_name", "sparkle"},
                                       {"block_click", "True"},
                                       {"movie_pos_type", "mouse"},
                                       {"movie_pos_offset_x", "7"},
                                       {"before_draw", "true"},
                                       {"change_skin", "-3"},
                                       {"stop_other_movies", "yes"}});
    EXPECT_EQ(Run(action, CActionHolder::HOLDER_GUI), Log{"Self 36"});
    ASSERT_EQ(hooks.messages.size(), 1u);
    const GuiMessage& m = hooks.messages[0];
    EXPECT_FLOAT_EQ(m.float1, 7.0f);
    EXPECT_FLOAT_EQ(m.float2, 0.0f);
    EXPECT_EQ(m.str2, "");
    EXPECT_EQ(m.str3, "");
    EXPECT_EQ(m.int1, 0);
    EXPECT_EQ(m.int2, 0);
}

TEST_F(ActionTest, PlayMovieStopsAtItsLimitWithoutANameOrOutsideTheGui)
{
    const TAction limited = MakeAction("Click", "PlayMovie", {{"movie_name", "sparkle"}, {"movies_max_count", "1"}});
    hooks.runningMovies = 1;
    EXPECT_EQ(Run(limited, CActionHolder::HOLDER_GUI), Log{"Count sparkle"});
    hooks.log.clear();
    hooks.runningMovies = 0;
    EXPECT_EQ(Run(limited, CActionHolder::HOLDER_GUI), (Log{"Count sparkle", "Self 36"}));

    hooks.log.clear();
    EXPECT_TRUE(Run(MakeAction("Click", "PlayMovie", {{"block_click", "true"}}), CActionHolder::HOLDER_GUI).empty());
    EXPECT_TRUE(Run(MakeAction("Click", "PlayMovie", {{"movie_name", "sparkle"}})).empty());
}

TEST_F(ActionTest, StopMovieMarksTheLiveMovieOrMessagesTheElement)
{
    const TAction action = MakeAction("Click", "StopMovie", {{"movie_name", "intro"}});
    EXPECT_EQ(Run(action), Log{"FinishMovie intro"});
    hooks.log.clear();
    EXPECT_EQ(Run(action, CActionHolder::HOLDER_GUI), Log{"Self 37"});
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].str1, "intro");

    hooks.log.clear();
    EXPECT_TRUE(Run(MakeAction("Click", "StopMovie")).empty());
    EXPECT_TRUE(Run(MakeAction("Click", "StopMovie"), CActionHolder::HOLDER_GUI).empty());
}

TEST_F(ActionTest, IterateStateNeedsAName)
{
    EXPECT_TRUE(Run(MakeAction("Click", "IterateState")).empty());
    EXPECT_TRUE(Run(MakeAction("Click", "IterateState", {{"name", ""}})).empty());
    EXPECT_EQ(Run(MakeAction("Click", "IterateState", {{"name", "door"}})), Log{"Iterate door"});
}

TEST_F(ActionTest, MessageCarriesEveryParameter)
{
    hooks.messageCodes["GBM_VISIBLE"] = 12;
    hooks.sceneObjectExists = true;
    const TAction action = MakeAction("Click", "message",
                                      {{"msg", "GBM_VISIBLE"},
                                       {"target", "door"},
                                       {"int1", "3"},
                                       {"int2", "-4"},
                                       {"float1", "1.5"},
                                       {"float2", "2.25"},
                                       {"str1", "a"},
                                       {"str2", "b"},
                                       {"str3", "c"},
                                       {"wstr1", "gr\xc3\xbc\xc3\x9f"},
                                       {"extra", "x"}},
                                      {{"event_note", "y"}});
    EXPECT_EQ(Run(action), (Log{"AskObject door", "Object door 12"}));
    ASSERT_EQ(hooks.messages.size(), 1u);
    const GuiMessage& m = hooks.messages[0];
    EXPECT_EQ(m.code, 12);
    EXPECT_EQ(m.int1, 3);
    EXPECT_EQ(m.int2, -4);
    EXPECT_FLOAT_EQ(m.float1, 1.5f);
    EXPECT_FLOAT_EQ(m.float2, 2.25f);
    EXPECT_EQ(m.str1, "a");
    EXPECT_EQ(m.str2, "b");
    EXPECT_EQ(m.str3, "c");
    EXPECT_EQ(m.wstr1, L"gr\u00fc\u00df");
    // Both maps, "msg" and "target" included.
    EXPECT_EQ(m.parameters.m_elements, action.params.m_elements);
    EXPECT_EQ(m.parameters.m_attributes, action.params.m_attributes);
}

TEST_F(ActionTest, MessageWithoutParametersIsAllZero)
{
    hooks.guiElementExists = true;
    EXPECT_EQ(Run(MakeAction("Click", "message")), (Log{"AskObject ", "AskGui ", "Gui  0"}));
    const GuiMessage& m = hooks.messages.at(0);
    EXPECT_EQ(m.int1, 0);
    EXPECT_FLOAT_EQ(m.float1, 0.0f);
    EXPECT_TRUE(m.str1.empty());
    EXPECT_TRUE(m.wstr1.empty());
}

struct TargetCase {
    const char* target;
    int kind;
    bool controlCenter;
    bool sceneObject;
    bool guiElement;
    Log expected;
};

void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.target << ", kind " << c.kind << (c.controlCenter ? ", center" : "") << (c.sceneObject ? ", object" : "")
        << (c.guiElement ? ", element" : "");
}

class MessageTargetTest : public ActionTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(MessageTargetTest, ReachesTheRightReceiver)
{
    const TargetCase& c = GetParam();
    hooks.controlCenter = c.controlCenter;
    hooks.sceneObjectExists = c.sceneObject;
    hooks.guiElementExists = c.guiElement;
    EXPECT_EQ(Run(MakeAction("Click", "message", {{"target", c.target}}), c.kind), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageTargetTest,
    ::testing::Values(
        // "ENGINE": the control center, else a GUI element itself, else nobody.
        TargetCase{"ENGINE", 0, true, true, true, {"Engine 0"}},
        TargetCase{"ENGINE", 1, true, true, true, {"Engine 0"}},
        TargetCase{"ENGINE", 1, false, true, true, {"Self 0"}},
        TargetCase{"ENGINE", 0, false, true, true, {}},
        // Any other spelling is a name: scene object first, then GUI element.
        TargetCase{"Engine", 0, true, false, false, {"AskObject Engine", "AskGui Engine"}},
        TargetCase{"Engine", 1, true, false, true, {"AskObject Engine", "AskGui Engine", "Gui Engine 0"}},
        TargetCase{"door", 1, false, true, true, {"AskObject door", "Object door 0"}}));

TEST_F(ActionTest, ActionParametersByTypeName)
{
    CActionHolder holder;
    holder.actions = {
        MakeAction("Click", "StartGame", {}, {{"game_n", "7"}}),
        MakeAction("Click", "StartGame", {{"game_n", "5"}}),
        MakeAction("Click", "PlayMovie", {{"movie_name", "m"}}),
    };
    std::string text = "untouched";
    // The first StartGame has the key only as an attribute, which counts.
    EXPECT_TRUE(holder.GetActionParam("StartGame", "game_n", text));
    EXPECT_EQ(text, "7");
    holder.actions[0].params.m_elements["game_n"] = "6";
    EXPECT_TRUE(holder.GetActionParam("StartGame", "game_n", text));
    EXPECT_EQ(text, "6");  // child element before attribute
    text = "untouched";
    EXPECT_FALSE(holder.GetActionParam("StartGame", "movie_name", text));
    EXPECT_FALSE(holder.GetActionParam("startgame", "game_n", text));
    EXPECT_EQ(text, "untouched");

    holder.SetActionParam("StartGame", "game_n", "9");
    holder.SetActionParam("PlayMovie", "block_click", "true");
    holder.SetActionParam("StopMovie", "movie_name", "x");
    EXPECT_EQ(holder.actions[0].params.getMemberAsSrString("game_n"), "9");
    EXPECT_EQ(holder.actions[0].params.m_attributes.at("game_n"), "7");
    EXPECT_EQ(holder.actions[1].params.getMemberAsSrString("game_n"), "5");
    EXPECT_EQ(holder.actions[2].params.getMemberAsSrString("block_click"), "true");
    EXPECT_EQ(holder.actions.size(), 3u);
}

TEST_F(ActionTest, CopiesAreDeep)
{
    CActionHolder holder;
    holder.SetHolderKind(CActionHolder::HOLDER_GUI);
    holder.actions = {MakeAction("Click", "StartGame", {{"game_n", "1"}})};
    CActionHolder copy(holder);
    copy.SetActionParam("StartGame", "game_n", "2");
    EXPECT_EQ(copy.GetHolderKind(), CActionHolder::HOLDER_GUI);
    EXPECT_EQ(holder.actions[0].params.getMemberAsSrString("game_n"), "1");
    EXPECT_EQ(copy.actions[0].params.getMemberAsSrString("game_n"), "2");
}

TEST_F(ActionTest, AnActionMayReplaceTheListWhileItRuns)
{
    // An action whose effect hands the holder a new list (as a skin with
    // actions of its own does) must not leave the walk on freed items.
    CActionHolder holder;
    holder.actions = {
        MakeAction("Click", "IterateState", {{"name", std::string(64, 'a')}}),
        MakeAction("Click", "IterateState", {{"name", "b"}}),
    };
    hooks.onIterate = [&](const std::string& name) {
        if (name[0] == 'a')
            holder.actions = {MakeAction("Press", "IterateState", {{"name", "c"}})};
    };
    holder.FireEvent(ACTION_EVENT_CLICK);
    EXPECT_EQ(hooks.log, Log{"Iterate " + std::string(64, 'a')});
    ASSERT_EQ(holder.actions.size(), 1u);
    EXPECT_EQ(holder.actions[0].event, "Press");
}

std::string NodeXml(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST_F(ActionTest, LoadsActionsFromXmlAndFiresThemInFileOrder)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<control>
  <actions size="3">
    <actions event="Click" skin_id="2" note="n"><type>StartGame</type><game_n>3</game_n></actions>
    <anything event="Press"><type>message</type><msg>GBM_VISIBLE</msg><target>door</target><empty/></anything>
    <actions><game_n>4</game_n></actions>
  </actions>
</control>)"));
    CActionHolder holder;
    holder.actions = {MakeAction("Click", "IterateState", {{"name", "old"}})};
    LoadActions(holder, doc.child("control").child("actions"));

    ASSERT_EQ(holder.actions.size(), 3u);
    const TAction& first = holder.actions[0];
    EXPECT_EQ(first.event, "Click");
    EXPECT_EQ(first.type, "StartGame");
    EXPECT_EQ(first.params.m_elements, (UnregisteredMembers::Map{{"game_n", "3"}}));
    EXPECT_EQ(first.params.m_attributes, (UnregisteredMembers::Map{{"note", "n"}, {"skin_id", "2"}}));
    const TAction& second = holder.actions[1];
    EXPECT_EQ(second.event, "Press");
    EXPECT_EQ(second.type, "message");
    EXPECT_EQ(second.params.m_elements,
              (UnregisteredMembers::Map{{"empty", ""}, {"msg", "GBM_VISIBLE"}, {"target", "door"}}));
    EXPECT_TRUE(second.params.m_attributes.empty());
    // No event and no type: runs on Click as StartParallelGame.
    EXPECT_EQ(holder.actions[2].event, "");
    EXPECT_EQ(holder.actions[2].type, "");

    hooks.controlCenter = true;
    holder.FireEvent(ACTION_EVENT_CLICK);
    EXPECT_EQ(hooks.log, (Log{"PlayLinkedGame 3", "PlayParallelGame"}));
}

TEST_F(ActionTest, LoadActionsTakesOnlyAnActionsElement)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<root><Actions><a><type>StartGame</type></a></Actions><action><a/></action><actions/>text</root>)"));
    const pugi::xml_node root = doc.child("root");
    CActionHolder holder;
    holder.actions = {MakeAction("Click", "IterateState")};
    for (const pugi::xml_node& node :
         {root.child("Actions"), root.child("action"), pugi::xml_node(), root.last_child(), root}) {
        LoadActions(holder, node);
        ASSERT_EQ(holder.actions.size(), 1u) << node.name();
        EXPECT_EQ(holder.actions[0].type, "IterateState");
    }
    // An empty "actions" element empties the list.
    LoadActions(holder, root.child("actions"));
    EXPECT_TRUE(holder.actions.empty());
}

TEST_F(ActionTest, ActionListsWriteBackInBindingOrder)
{
    std::vector<TAction> list = {MakeAction("Click", "StartGame", {{"game_n", "3"}, {"Zed", ""}}, {{"note", "n"}})};
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("actions");
    ASSERT_TRUE(pugi::GetPuXmlBinding<std::vector<TAction>>()->intoXml(element, &list, pugi::XmlParams{}));
    EXPECT_EQ(NodeXml(element), R"(<actions size="1"><actions event="Click" note="n"><type>StartGame</type>)"
                              R"(<Zed/><game_n>3</game_n></actions></actions>)");

    CActionHolder holder;
    LoadActions(holder, element);
    ASSERT_EQ(holder.actions.size(), 1u);
    EXPECT_EQ(holder.actions[0].event, "Click");
    EXPECT_EQ(holder.actions[0].type, "StartGame");
    EXPECT_EQ(holder.actions[0].params, list[0].params);
}

TEST(ActionHooksTest, DefaultsDoNothingOutsideAScene)
{
    // Without hooks of its own the holder reaches only what exists: no
    // control center, no movies, no scene objects; nothing may fail.
    ASSERT_FALSE(Service<CActionHooks>::IsBound());
    CActionHolder holder;
    holder.SetHolderKind(CActionHolder::HOLDER_GUI);
    holder.actions = {
        MakeAction("Click", "StartParallelGame", {{"instant_start", "1"}}),
        MakeAction("Click", "StartGame", {{"game_n", "1"}}),
        MakeAction("Click", "SetSkin", {{"skin_id", "1"}}),
        MakeAction("Click", "PlayMovie", {{"movie_name", "m"}, {"movie_pos_type", "mouse_pos"}}),
        MakeAction("Click", "StopMovie", {{"movie_name", "m"}}),
        MakeAction("Click", "IterateState", {{"name", "o"}}),
        MakeAction("Click", "message", {{"msg", "GBM_VISIBLE"}, {"target", "ENGINE"}}),
    };
    holder.FireEvent(ACTION_EVENT_CLICK);
    EXPECT_FALSE(Service<CActionHooks>::Get().HasControlCenter());
    EXPECT_EQ(holder.actions.size(), 7u);
}

}  // namespace
