// The demo's main menu played as a player plays it: a copy of the demo's
// data, profiles in a scratch user folder, the GUI world of the menu tests,
// and frames that set the pointer and the left button on the engine, draw
// the stage (hits are tested in the coordinates of the last drawing) and
// update it from the root. The demo tests of the menu, its dialogs and the
// scenes behind it derive from this fixture.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/CAuthorizeScene.h"
#include "app/RunServices.h"
#include "app/MenuGuiKit.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "app/Stage.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiFrameState.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/ScreenServicesKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace test {

class MenuDemoFixture : public ::testing::Test {
protected:
    // The run's services, as start-up binds them, for the test's scope.

    // The pointer of the simulated frames, in screen coordinates.
    static hgeVector& Mouse()
    {
        static hgeVector mouse;
        return mouse;
    }

    void SetUp() override
    {
        tree = std::make_unique<SoundDataTree>();
        ASSERT_NE(tree->Engine(), nullptr);
        tree->AddDemoData();
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previousDataHome = previous;
        setenv("XDG_DATA_HOME", ScratchDir().c_str(), 1);
        ResetGamePathCache();
        ClearProfiles();
        m_savedParams = g_gameParams;
        m_runServices = std::make_unique<RunServices>();
        // The pointer of the frames, over the logical screen's.
        m_pointer = std::make_unique<BoundPointer>([](float* x, float* y) {
            *x = Mouse().x;
            *y = Mouse().y;
        });
        // The frames draw the stage, as the game does between updates.
        if (!g_defaultMaterial) {
            g_defaultMaterial = std::make_unique<STDMaterial>();
            m_ownMaterial = true;
        }
        EnterMenuGui();
        ResetGuiFrameState();
    }

    void TearDown() override
    {
        if (!tree || !tree->Engine())
            return;
        SetLeftButton(false, false, false);
        // What a run through the menu scene leaves behind.
        SceneSwitcher::ReleaseCurrentScene();
        CEventsManager::RemoveAll();
        BrandingShown = false;
        StartScreen::ResetMovieDue();
        MenuReached = false;
        SkipNextFadeIn = false;
        MenuPlayTransitionActive = false;
        g_gameParams = m_savedParams;
        LeaveMenuGui();
        LeaveWorld();
        if (m_ownMaterial)
            g_defaultMaterial.reset();
        ResetGuiFrameState();
        m_pointer.reset();
        ClearProfiles();
        if (m_previousDataHome)
            setenv("XDG_DATA_HOME", m_previousDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePathCache();
        tree.reset();
        m_runServices.reset();
    }

    // What a fixture set up besides the menu, taken down once the GUI has
    // gone and while the engine still runs.
    virtual void LeaveWorld() {}

    HGE_Impl* Engine() { return static_cast<HGE_Impl*>(tree->Engine()); }

    void SetLeftButton(bool down, bool held, bool up)
    {
        HGE_ImplTestAccess::SetKeyEdges(Engine(), HGEK_LBUTTON, down, up);
        Engine()->Input_InjectKeyState(HGEK_LBUTTON, held);
    }

    // One frame: draw, then update with the pointer and the left button as
    // given (and the scenes, for a fixture that steps them). A frame takes
    // the fixture's frame time unless told otherwise.
    void Frame(float x, float y, bool down = false, bool held = false, bool up = false, float dt = -1.0f)
    {
        if (dt < 0.0f)
            dt = frameTime;
        ASSERT_TRUE(Engine()->Gfx_BeginScene());
        g_rootStage->Render();
        Engine()->Gfx_EndScene();
        ResetGuiFrameState();
        Mouse() = hgeVector(x, y);
        SetLeftButton(down, held, up);
        g_rootStage->Update(dt);
        if (stepScenes)
            SceneSwitcher::Update(dt);
    }

    // Hover, press, release over a screen point, then a quiet frame.
    void ClickAt(float x, float y)
    {
        Frame(x, y);
        Frame(x, y, true, true, false);
        Frame(x, y, false, false, true);
        Frame(x, y);
    }
    void ClickAt(const hgeVector& at) { ClickAt(at.x, at.y); }

    // The middle of a control on screen, wherever its parents put it.
    static hgeVector Middle(CBaseGui* control)
    {
        return control->GetGlobalTransform().Map(hgeVector(control->GetWidth() * 0.5f, control->GetHeight() * 0.5f));
    }

    void Click(CBaseGui* control)
    {
        ASSERT_NE(control, nullptr);
        ClickAt(Middle(control));
    }

    // Frames until the dialog has finished opening.
    void Settle(CXDialog* dialog)
    {
        for (int i = 0; i < 60 && dialog && !dialog->IsOpen(); ++i) {
            Frame(0.0f, 0.0f, false, false, false, 0.05f);
            dialog->Animate(0.05f);
        }
    }

    static CBaseGui* Deep(const char* name) { return g_guiManager->FindControlDeep(1, name); }
    static CXDialog* Dialog(const char* name) { return dynamic_cast<CXDialog*>(g_guiManager->GetControl(1, name)); }

    std::unique_ptr<SoundDataTree> tree;
    float frameTime = 0.02f;
    // The scene switcher (and so the scene) steps with each frame.
    bool stepScenes = false;

private:
    TGameParams m_savedParams;
    std::optional<std::string> m_previousDataHome;
    std::unique_ptr<RunServices> m_runServices;
    std::unique_ptr<BoundPointer> m_pointer;
    bool m_ownMaterial = false;
};

}  // namespace test
