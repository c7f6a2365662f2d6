// The scene and the interface around it: which points are the interface's
// (so the scene leaves clicks there alone), the global-object dialog, and
// whether a location's games are all done.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "game/CGameControlCenter.h"
#include "gamedata/GameSaveRecord.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CToolbarPanel.h"
#include "media/CSoundSystem.h"
#include "objects/services/LogicalPointer.h"
#include "scene/THidingObjectDesc.h"
#include "support/ProfileTestKit.h"
#include "xml/TGlobalMapDesc.h"
#include "xml/TLocation.h"

namespace {

// The mouse stays far from every control unless a test moves it.
class InterfaceTestPointer : public LogicalPointer {
public:
    void GetPos(float* x, float* y) override
    {
        *x = at.x;
        *y = at.y;
    }
    hgeVector at{5000.0f, 5000.0f};
};

class FindObjectInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGui = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(2);
        CSoundSystem::ResetState();
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(2)->m_vControls.clear();
        m_toolbarPanels.m_vControls.clear();
        m_controls.clear();
        g_guiManager = std::move(m_savedGui);
        CSoundSystem::ResetState();
        CGameControlCenter::m_pCurrentLocationDesc = nullptr;
        test::ClearProfiles();
    }

    // A control of the hidden-object interface at (x, y) of that size.
    template <class Control = CBaseGui>
    Control* AddControl(const std::string& name, float x, float y, int width, int height)
    {
        intrusive_ptr<Control> control(new Control());
        control->SetName(name);
        control->SetPosition(hgeVector(x, y));
        control->SetHitRect(ObjectRect{0, 0, width, height});
        g_guiManager->GetInterface(2)->m_vControls.push_back(control.get());
        m_controls.push_back(control);
        return control.get();
    }

    // A display child of `parent`, found by name as a dialog's parts are.
    CBaseGui* AddPart(CBaseGui* parent, const std::string& name)
    {
        intrusive_ptr<CBaseGui> part(new CBaseGui());
        part->SetName(name);
        AddChild(parent, part.get());
        m_controls.push_back(part);
        return part.get();
    }

    // The tool bar with its find-list panel over (0, 0)-(200, 300).
    CToolbarPanel* AddToolbar()
    {
        CToolbarPanel* toolbar = AddControl<CToolbarPanel>("toolbar_panel", 0.0f, 0.0f, 0, 0);
        intrusive_ptr<CBaseGui> list(new CBaseGui());
        list->SetName("list_game");
        list->SetHitRect(ObjectRect{0, 0, 200, 300});
        m_controls.push_back(list);
        m_toolbarPanels.m_vControls.push_back(list.get());
        toolbar->SetChildInterfaceId(CInterface::kNestedId);
        toolbar->SetChildInterfaceCache(&m_toolbarPanels);
        return toolbar;
    }

    static int Played(const std::string& sound)
    {
        int count = 0;
        for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
            count += label.text == sound ? 1 : 0;
        return count;
    }

    InterfaceTestPointer pointer;
    ScopedBind<LogicalPointer> pointerBind{pointer};

private:
    std::unique_ptr<CGuiManager> m_savedGui;
    std::vector<intrusive_ptr<CBaseGui>> m_controls;
    CInterface m_toolbarPanels;
};

TEST_F(FindObjectInterface, AVisibleMinigameButtonOverTheSceneTakesThePoint)
{
    CBaseGui* reset = AddControl("MiniGameReset", 100.0f, 100.0f, 50, 40);
    EXPECT_TRUE(CFindObject::IsPointOverInterface(120.0f, 120.0f, false));
    EXPECT_TRUE(CFindObject::IsPointOverInterface(120.0f, 120.0f, true));
    EXPECT_FALSE(CFindObject::IsPointOverInterface(300.0f, 120.0f, false)) << "beside the button: the scene's";

    // The mouse form asks for the pointer's place.
    EXPECT_FALSE(CFindObject::IsMouseOverInterface(false));
    pointer.at = hgeVector(130.0f, 110.0f);
    EXPECT_TRUE(CFindObject::IsMouseOverInterface(false));

    reset->SetVisible(false);
    EXPECT_FALSE(CFindObject::IsPointOverInterface(120.0f, 120.0f, false)) << "a hidden button stops nothing";
}

TEST_F(FindObjectInterface, ButtonsInsidePanelsAreTestedWhereTheyShow)
{
    // The skip button of the hint splash stands at (10, 10) inside a splash
    // at (400, 300): on screen it covers (410, 310)-(440, 330).
    CBaseGui* splash = AddControl("hint_splash", 400.0f, 300.0f, 0, 0);
    intrusive_ptr<CBaseGui> skip(new CBaseGui());
    skip->SetName("button_skip");
    skip->SetPosition(hgeVector(10.0f, 10.0f));
    skip->SetHitRect(ObjectRect{0, 0, 30, 20});
    skip->SetParentElement(splash);
    CInterface inside;
    inside.m_vControls.push_back(skip.get());
    splash->SetChildInterfaceId(CInterface::kNestedId);
    splash->SetChildInterfaceCache(&inside);

    EXPECT_TRUE(CFindObject::IsPointOverInterface(420.0f, 315.0f, false));
    EXPECT_FALSE(CFindObject::IsPointOverInterface(20.0f, 15.0f, false)) << "not where it stands in its panel";
    EXPECT_EQ(skip->GetPosition().x, 10.0f) << "the button goes back to its place";
    splash->SetVisible(false);
    EXPECT_FALSE(CFindObject::IsPointOverInterface(420.0f, 315.0f, false));
    inside.m_vControls.clear();
    splash->SetChildInterfaceCache(nullptr);
}

TEST_F(FindObjectInterface, TheToolBarTakesThePointOnlyWhileItShows)
{
    CToolbarPanel* toolbar = AddToolbar();
    EXPECT_TRUE(CFindObject::IsPointOverInterface(50.0f, 50.0f, false));
    EXPECT_FALSE(CFindObject::IsPointOverInterface(250.0f, 50.0f, false));
    toolbar->SetVisible(false);
    EXPECT_FALSE(CFindObject::IsPointOverInterface(50.0f, 50.0f, false)) << "a hidden tool bar leaves the scene alone";
}

TEST_F(FindObjectInterface, EachPartOfAGlobalObjectIsShownOnceAndTheLastShowsTheWhole)
{
    Profile& profile = test::UseProfile();
    CBaseGui* dialog = AddControl("find_global_obj_dialog", 0.0f, 0.0f, 0, 0);
    dialog->SetVisible(false);
    CBaseGui* desc = AddPart(dialog, "rich_text_desc");
    AddPart(dialog, "rich_text_congratulation");
    AddPart(dialog, "Data_Spt");

    TGlobalObject vase;
    vase.name = "vase";
    vase.parts = {"shard_a", "shard_b"};
    vase.desc = "The whole vase";
    THidingObjectDesc shardA;
    shardA.name = "shard_a";
    shardA.global_desc = "A first shard";
    THidingObjectDesc shardB;
    shardB.name = "shard_b";
    shardB.global_desc = "A second shard";

    CFindObject::ShowGlobalObjectFound(&vase, &shardA);
    EXPECT_EQ(Played("find_global_object"), 1);
    EXPECT_EQ(Played("find_global_object_full"), 0);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(desc->GetText(), L"A first shard");
    EXPECT_EQ(profile.GetProgress().m_mapNameSets["vase"], (std::set<std::string>{"shard_a"}));

    // Found again (a replayed scene): nothing shows, nothing plays.
    dialog->SetVisible(false);
    desc->SetText(L"");
    CFindObject::ShowGlobalObjectFound(&vase, &shardA);
    EXPECT_EQ(Played("find_global_object"), 1);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_EQ(desc->GetText(), L"");

    CFindObject::ShowGlobalObjectFound(&vase, &shardB);
    EXPECT_EQ(Played("find_global_object_full"), 1);
    EXPECT_EQ(Played("find_global_object"), 1);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(desc->GetText(), L"The whole vase");
    EXPECT_EQ(profile.GetProgress().m_mapNameSets["vase"].size(), 2u);

    // Without a part nothing is noted.
    CFindObject::ShowGlobalObjectFound(&vase, nullptr);
    EXPECT_EQ(Played("find_global_object_full"), 1);
}

TEST_F(FindObjectInterface, TheDialogIsOptionalTheProfileIsNot)
{
    TGlobalObject lamp;
    lamp.name = "lamp";
    lamp.parts = {"bulb", "shade"};
    THidingObjectDesc bulb;
    bulb.name = "bulb";

    CFindObject::ShowGlobalObjectFound(&lamp, &bulb);
    EXPECT_EQ(Played("find_global_object"), 0) << "no profile: nothing to note it in";

    Profile& profile = test::UseProfile();
    CFindObject::ShowGlobalObjectFound(&lamp, &bulb);
    EXPECT_EQ(Played("find_global_object"), 1) << "the sound plays without the dialog";
    EXPECT_EQ(profile.GetProgress().m_mapNameSets["lamp"], (std::set<std::string>{"bulb"}));
}

TEST_F(FindObjectInterface, ALocationIsDoneWhenEveryGameOfItIs)
{
    TLocation location;
    location.Location.resize(2);
    location.Location[0].n = 1;
    location.Location[0].Games.resize(2);
    location.Location[0].Games[0].n = 10;
    location.Location[0].Games[1].n = 11;
    location.Location[1].n = 2;
    location.Location[1].Games.resize(1);
    location.Location[1].Games[0].n = 20;
    CGameControlCenter::m_pCurrentLocationDesc = &location;
    EXPECT_FALSE(CFindObject::AreLocationGamesDone()) << "no profile";

    ProfileProgress& progress = test::UseProfile().GetProgress();
    EXPECT_FALSE(CFindObject::AreLocationGamesDone()) << "nothing played yet";
    progress.m_mapGameStates[1].m_mapGameProgress = {{10, 2}, {11, 2}};
    progress.m_mapGameStates[2].m_mapGameProgress = {{20, 1}};
    EXPECT_FALSE(CFindObject::AreLocationGamesDone()) << "game 20 is still in play";
    progress.m_mapGameStates[2].m_mapGameProgress[20] = 2;
    EXPECT_TRUE(CFindObject::AreLocationGamesDone());

    CGameControlCenter::m_pCurrentLocationDesc = nullptr;
    EXPECT_FALSE(CFindObject::AreLocationGamesDone()) << "no current location";
}

}  // namespace
