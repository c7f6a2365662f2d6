// Test kit of the element base and cloning tests: a fixture that gives each
// test a fresh GUI manager (slot 0 current, so nested interfaces register),
// a counted element class that can clone itself, and builders of panels
// with sub-controls.
//
// Everything a test builds is torn down by the test (DestroyTree); the
// fixture puts the manager, the scene-root hook and the debug selection
// back as it found them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GuiTreeKit.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "support/StageDouble.h"

// A plain element that copies itself as the game's classes do, and counts
// its deaths so that a test can tell what was destroyed.
class ElemCopyable : public CBaseGui {
public:
    static inline int s_destroyed = 0;

    ~ElemCopyable() override { ++s_destroyed; }

    CBaseGui* Clone() override
    {
        auto* copy = new ElemCopyable();
        copy->CopyFrom(*this);
        FinishClone(copy);
        return copy;
    }

    // The "intersect_movie_enable" switch, read from the parameters when the
    // element initialises.
    void SetHoverNeedsEnabled(bool on) { m_bHoverMovieNeedsEnabled = on; }
    // What "BTM_FORCE_OVER" sets.
    void SetForcedOver(bool on) { m_bForcedOver = on; }
};

class ElemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(0);
        m_savedSelection = g_pDebugSelectedElement;
    }

    void TearDown() override
    {
        g_pDebugSelectedElement = m_savedSelection;
        g_guiManager = std::move(m_savedManager);
    }

    static ElemCopyable* MakeElement(const std::string& name)
    {
        auto* element = new ElemCopyable();
        element->SetName(name);
        return element;
    }

    // Gives the element a child interface registered in the current slot
    // and holding the controls, each with the element as parent.
    static CInterface* GiveChildren(CBaseGui* owner, const std::vector<CBaseGui*>& controls)
    {
        return GiveChildInterface(owner, controls);
    }

    // A panel with sub-controls of the given names.
    static ElemCopyable* MakePanel(const std::string& name, const std::vector<std::string>& childNames)
    {
        ElemCopyable* panel = MakeElement(name);
        std::vector<CBaseGui*> controls;
        for (const std::string& childName : childNames)
            controls.push_back(MakeElement(childName));
        GiveChildren(panel, controls);
        return panel;
    }

    // Destroys the element with its whole tree of child interfaces.
    static void DestroyTree(CBaseGui* element)
    {
        element->RemoveFromParent();
        element->DestroyChildren();
        DestroyElement(element);
    }

    // The stage: no scene root until a test gives one.
    test::BoundStage m_stage;

private:
    std::unique_ptr<CGuiManager> m_savedManager;
    CBaseGui* m_savedSelection = nullptr;
};
