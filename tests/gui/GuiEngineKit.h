// The base of GUI test fixtures that draw or load pictures: the shared
// engine in force as the game's engine, with a loader that reads resource
// scripts and pictures from disk, for the time of one test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/RenderTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "support/EngineFixture.h"

class GuiEngineFixture : public ::testing::Test {
protected:
    // False when the shared engine could not start.
    bool EnterEngine()
    {
        engine = test::SharedEngine();
        if (!engine)
            return false;
        m_previousEngine = g_pHGE;
        g_pHGE = engine;
        loader = std::make_unique<rtest::DiskLoader>(engine);
        return true;
    }
    // Puts the previous engine back; the loader goes first.
    void LeaveEngine()
    {
        loader.reset();
        if (engine)
            g_pHGE = m_previousEngine;
    }

    HGE_Impl* engine = nullptr;
    std::unique_ptr<rtest::DiskLoader> loader;

private:
    HGE* m_previousEngine = nullptr;
};
