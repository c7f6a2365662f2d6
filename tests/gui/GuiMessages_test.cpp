// GUI messages: delivery to one element, the action hooks' GUI answers, and
// a world object's state messages going to the GUI element first, then the
// world objects of that name, then the control center.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "gui/core/GuiActionHooks.h"
#include "gui/core/GuiMessages.h"
#include "media/CMovieImpl.h"
#include "media/MovieRef.h"
#include "objects/ref_counter.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "objects/GuiMessage.h"
#include "xml/THOScene.h"

namespace {

// Who received what, in order, across elements, world objects and the
// control center.
std::vector<std::string>& MsgDeliveries()
{
    static std::vector<std::string> deliveries;
    return deliveries;
}

// An element that records the messages it is given.
class MsgProbeElement : public CBaseGui {
public:
    explicit MsgProbeElement(const std::string& name) { SetName(name); }
    bool ProcessMessage(const GuiMessage& message) override
    {
        codes.push_back(message.code);
        MsgDeliveries().push_back("element " + GetName() + " " + message.name);
        return true;
    }
    void SetCurrentSkinForTest(int skin) { m_nCurrentSkin = skin; }
    std::vector<int> codes;
};

// A registered world object that records the messages it is given.
class MsgProbeObject : public CWorldObject {
public:
    MsgProbeObject(SceneGame* game, std::string name) : CWorldObject(game), m_probeName(std::move(name))
    {
        MarkNotCounted();
    }
    const std::string& GetName() const override { return m_probeName; }
    bool OnMessage(const Msg& message) override
    {
        MsgDeliveries().push_back("object " + m_probeName + " " + message.name);
        return true;
    }
    std::string m_probeName;
};

// A game whose display root carries the active flag.
class MsgProbeGame : public SceneGame {
public:
    MsgProbeGame() : root(new BaseObject()) {}
    BaseObject* GetRootObject() override { return root.get(); }
    intrusive_ptr<BaseObject> root;
};

// The GUI hooks with the element search replaced by a table: the manager's
// search belongs to the manager's own tests.
class MsgRoutingHooks : public GuiActionHooks {
public:
    void HandleEngineMessage(const GuiMessage& message) override
    {
        MsgDeliveries().push_back("engine " + message.name);
    }
    std::map<std::string, CBaseGui*> elements;

protected:
    CBaseGui* FindTarget(const std::string& name) override
    {
        auto it = elements.find(name);
        return it == elements.end() ? nullptr : it->second;
    }
};

class GuiMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_guiManager = std::make_unique<CGuiManager>();
        MsgDeliveries().clear();
        description.name = "switch";
        description.states.resize(1);
        sender = intrusive_ptr<CWorldObject>(new CWorldObject(nullptr));
        sender->m_pDescription = &description;
        sender->m_nCurrentState = 0;
    }
    void TearDown() override
    {
        CWorldObjectRegistry::ReleaseAllGames();
        CWorldObjectRegistry::Clear();
        for (MsgProbeElement* element : m_elements)
            DestroyElement(element);
        g_guiManager.reset();
        MsgDeliveries().clear();
    }

    MsgProbeElement* AddElement(const std::string& name)
    {
        auto* element = new MsgProbeElement(name);
        m_elements.push_back(element);
        hooks.elements[name] = element;
        return element;
    }
    void AddObject(const std::string& name, SceneGame* game)
    {
        GameEntry* entry = CWorldObjectRegistry::AddGame(TWorldField(), game);
        entry->objects.push_back(new MsgProbeObject(game, name));
    }
    void AddMessage(const std::string& target, const std::string& name)
    {
        Msg message;
        message.target = target;
        message.name = name;
        description.states[0].messages.push_back(message);
    }

    MsgRoutingHooks hooks;
    MsgProbeGame activeGame;
    MsgProbeGame idleGame;
    THidingObjectDesc description;
    intrusive_ptr<CWorldObject> sender;

private:
    ScopedBind<CActionHooks> m_hooksBind{hooks};
    std::vector<MsgProbeElement*> m_elements;
};

TEST_F(GuiMessagesTest, DispatchLooksUpTheCodeExactlyAndStoresItInTheListedMessage)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"GBM_VISIBLE", 13},      {"GM_SET_EXTRA_LEVEL", 92}, {"gbm_visible", 0},
        {"GMB_MOVE", 43},         {"GBM_MOVE", 0},            {"", 0},
    };
    MsgProbeElement* panel = AddElement("panel");
    for (const auto& c : cases)
        AddMessage("panel", c.name);
    // A stale code from an earlier dispatch is looked up again.
    description.states[0].messages[2].code = 77;

    EXPECT_TRUE(DispatchWorldObjectMessages(sender.get()));

    ASSERT_EQ(panel->codes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(panel->codes[i], cases[i].code);
        EXPECT_EQ(description.states[0].messages[i].code, cases[i].code);
    }
}

TEST_F(GuiMessagesTest, ReceiversAreTriedElementThenWorldObjectsThenEngine)
{
    idleGame.root->SetActiveFlag(false);
    AddElement("door");
    AddObject("door", nullptr);
    AddObject("chest", nullptr);
    AddObject("chest", &activeGame);
    AddObject("chest", &idleGame);
    AddElement("");
    AddMessage("door", "GM_SETNEXTSTATE");
    AddMessage("chest", "GBM_HIDE");
    AddMessage("", "GBM_VISIBLE");
    AddMessage("ENGINE", "GM_STARTGAME");
    AddMessage("nobody", "GBM_HIDE");

    EXPECT_TRUE(DispatchWorldObjectMessages(sender.get()));

    const std::vector<std::string> expected = {
        "element door GM_SETNEXTSTATE",  // the element wins over the world object "door"
        "object chest GBM_HIDE",         // no game
        "object chest GBM_HIDE",         // an active game; the idle game's object gets nothing
        "engine GM_STARTGAME",
    };
    EXPECT_EQ(MsgDeliveries(), expected);
}

TEST_F(GuiMessagesTest, WorldObjectsNamedEngineTakeItsMessages)
{
    AddObject("ENGINE", nullptr);
    AddMessage("ENGINE", "GM_STARTGAME");
    DispatchWorldObjectMessages(sender.get());
    EXPECT_EQ(MsgDeliveries(), std::vector<std::string>{"object ENGINE GM_STARTGAME"});
}

TEST_F(GuiMessagesTest, DispatchAnswersFalseOnlyWithoutAnObject)
{
    EXPECT_FALSE(DispatchWorldObjectMessages(nullptr));
    THidingObjectDesc stateless;
    intrusive_ptr<CWorldObject> bare(new CWorldObject(nullptr));
    bare->m_pDescription = &stateless;
    EXPECT_TRUE(DispatchWorldObjectMessages(bare.get()));
    EXPECT_TRUE(MsgDeliveries().empty());
}

TEST_F(GuiMessagesTest, SendGuiMessageHandsTheMessageToTheElement)
{
    MsgProbeElement* panel = AddElement("panel");
    SendGuiMessage(nullptr, GuiMessage(13));
    SendGuiMessage(panel, GuiMessage(14));
    EXPECT_EQ(panel->codes, std::vector<int>{14});
}

TEST_F(GuiMessagesTest, HooksAnswerForGuiElements)
{
    MsgProbeElement* panel = AddElement("panel");
    panel->SetCurrentSkinForTest(2);
    CActionHooks& actionHooks = hooks;
    EXPECT_EQ(actionHooks.GetSkin(*panel), 2);
    intrusive_ptr<BaseObject> other(new BaseObject());
    BaseObject& plain = *other;
    EXPECT_EQ(actionHooks.GetSkin(plain), 0) << "not an element";

    GuiMessage show(13);
    show.name = "GBM_VISIBLE";
    actionHooks.ProcessMessage(*panel, show);
    actionHooks.ProcessMessage(plain, show);
    EXPECT_TRUE(actionHooks.SendToGuiElement("panel", show));
    EXPECT_FALSE(actionHooks.SendToGuiElement("missing", show));
    EXPECT_EQ(panel->codes, (std::vector<int>{13, 13}));
}

TEST_F(GuiMessagesTest, UnknownTargetsAreNotFoundByTheRealHooks)
{
    GuiActionHooks real;
    EXPECT_FALSE(real.SendToGuiElement("nowhere", GuiMessage(13)));
    EXPECT_EQ(FindGuiTarget(""), nullptr);
    g_guiManager.reset();
    EXPECT_EQ(FindGuiTarget("nowhere"), nullptr) << "no manager";
}

TEST_F(GuiMessagesTest, RunningMoviesAreCountedByExactNameUntilFinished)
{
    MsgProbeElement* panel = AddElement("panel");
    std::vector<intrusive_ptr<CMovieImpl>> movies;
    auto play = [&](const std::string& name, bool finished) {
        intrusive_ptr<CMovieImpl> movie(new CMovieImpl());
        movie->SetMovieName(name);
        movie->SetFinished(finished);
        movies.push_back(movie);
        GuiMovieRef ref;
        ref.ref = std::make_unique<MovieRef>(movie.get());
        panel->GetPlayedMovies().push_back(std::move(ref));
    };
    play("intro", false);
    play("intro", true);
    play("intro", false);
    play("Intro", false);
    play("outro", false);
    panel->GetPlayedMovies().emplace_back();  // an empty holder

    EXPECT_EQ(hooks.CountRunningMovies(*panel, "intro"), 2);
    EXPECT_EQ(hooks.CountRunningMovies(*panel, "credits"), 0);
    // The holders do not own the movies; the test does.
    panel->GetPlayedMovies().clear();
}

}  // namespace

namespace {

// The real lookup: an element "door" of the current interface slot takes a
// state message before the world object "door".
TEST_F(GuiMessagesTest, TheManagersElementWinsOverAWorldObjectOfTheSameName)
{
    GuiActionHooks real;
    ScopedBind<CActionHooks> realBind(real);
    auto* door = new MsgProbeElement("door");
    g_guiManager->SetCurrentInterface(0);
    g_guiManager->GetInterface(0)->m_vControls.push_back(door);
    AddObject("door", nullptr);
    AddMessage("door", "GBM_VISIBLE");

    EXPECT_TRUE(DispatchWorldObjectMessages(sender.get()));
    EXPECT_EQ(door->codes, std::vector<int>{13});
    EXPECT_EQ(MsgDeliveries(), std::vector<std::string>{"element door GBM_VISIBLE"});

    g_guiManager->GetInterface(0)->m_vControls.clear();
    DestroyElement(door);
}

}  // namespace
