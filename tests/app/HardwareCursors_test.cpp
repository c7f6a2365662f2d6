// The hardware cursors: cursor files read through the file system, frames
// from images on disk, the animation at the file's frame rate, the system
// fallbacks with the custom cursor off, and what is ignored.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "support/EngineFixture.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace {

constexpr int kCursorTestArrow = 32512;
constexpr int kCursorTestMove = 32646;

class HardwareCursorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_tree.Engine())
            GTEST_SKIP() << "no engine";
        m_savedCustom = g_gameParams.default_settings.custom_cursor;
        g_gameParams.default_settings.custom_cursor = true;
        g_cursorVisible = true;
        MouseOver();
    }
    void TearDown() override
    {
        HardwareCursors::Destroy();
        g_gameParams.default_settings.custom_cursor = m_savedCustom;
        g_cursorVisible = true;
    }

    // Puts the system pointer inside the window and lets the engine notice.
    void MouseOver()
    {
        m_tree.Engine()->Input_SetMousePos(100, 100, false);
        test::RunFrames(1);
    }

    void WritePng(const std::string& path) const
    {
        const std::vector<uint8_t> rgba(4 * 4 * 4, 0xFF);
        std::vector<uint8_t> bytes;
        stbi_write_png_to_func(
            [](void* ctx, void* data, int size) {
                auto* out = static_cast<std::vector<uint8_t>*>(ctx);
                out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
            },
            &bytes, 4, 4, 4, rgba.data(), 16);
        m_tree.WriteFile(path, bytes);
    }

    // A cursor file with the given frames (images under the cursor folder);
    // the images named in `present` are written.
    void WriteCursor(const std::string& file, const std::string& fps, const std::vector<std::string>& frames,
                     const std::vector<std::string>& present)
    {
        std::string xml = "<cursor xhot=\"3\" yhot=\"4\"" + (fps.empty() ? "" : " fps=\"" + fps + "\"") + ">";
        for (const std::string& f : frames)
            xml += "<frame path=\"" + f + "\"/>";
        xml += "</cursor>";
        m_tree.WriteText("data/hardware_cursors/" + file, xml);
        for (const std::string& p : present)
            WritePng("data/hardware_cursors/" + p);
    }

    test::SoundDataTree m_tree;
    bool m_savedCustom = false;
};

TEST_F(HardwareCursorsTest, FrameRateFromTheFileCyclesTheFrames)
{
    WriteCursor("hand.xml", "2.5", {"a.png", "b.png", "c.png"}, {"a.png", "b.png", "c.png"});
    HardwareCursors::LoadAll();
    ASSERT_EQ(HardwareCursors::GetFrameCount(1), 3);
    HardwareCursors::Select(1);
    ASSERT_EQ(HardwareCursors::GetSelected(), 1);

    // 2.5 frames a second: each frame stays 0.4 s, then back to frame 0.
    const struct {
        float dt;
        int frame;
    } steps[] = {{0.39f, 0}, {0.02f, 1}, {0.38f, 1}, {0.02f, 2}, {0.35f, 2}, {0.06f, 0}};
    for (const auto& step : steps) {
        HardwareCursors::Update(step.dt);
        EXPECT_EQ(HardwareCursors::GetFrame(), step.frame) << "after +" << step.dt;
    }

    // Selecting the shown type again does not restart it.
    HardwareCursors::Update(0.41f);
    ASSERT_EQ(HardwareCursors::GetFrame(), 1);
    HardwareCursors::Select(1);
    EXPECT_EQ(HardwareCursors::GetFrame(), 1);
}

TEST_F(HardwareCursorsTest, LongFrameAdvancesOnceAndKeepsTheRemainder)
{
    WriteCursor("pointer.xml", "", {"a.png", "b.png", "c.png"}, {"a.png", "b.png", "c.png"});
    HardwareCursors::LoadAll();
    // LoadAll shows type 0 when the mouse is over the window.
    ASSERT_EQ(HardwareCursors::GetSelected(), 0);
    HardwareCursors::Update(0.25f);  // 10 frames a second by default
    EXPECT_EQ(HardwareCursors::GetFrame(), 1);
    HardwareCursors::Update(0.04f);  // 0.05 s kept: 0.09 is not past 0.1
    EXPECT_EQ(HardwareCursors::GetFrame(), 1);
    HardwareCursors::Update(0.02f);
    EXPECT_EQ(HardwareCursors::GetFrame(), 2);
}

TEST_F(HardwareCursorsTest, UnreadableFrameLosesOnlyItself)
{
    const bool savedDebug = g_appFlags.debug;
    for (bool cheats : {false, true}) {
        g_appFlags.debug = cheats;
        WriteCursor("hand.xml", "", {"a.png", "missing.png", "c.png", "d.png"}, {"a.png", "c.png", "d.png"});
        HardwareCursors::LoadAll();
        EXPECT_EQ(HardwareCursors::GetFrameCount(1), 3) << "cheats " << cheats;
        HardwareCursors::Destroy();
    }
    g_appFlags.debug = savedDebug;
}

TEST_F(HardwareCursorsTest, UnparsableFileIsReportedAndNeverShown)
{
    m_tree.WriteText("data/hardware_cursors/hand.xml", "<cursor xhot=\"1\"><frame path=");
    WriteCursor("gears.xml", "", {"a.png"}, {"a.png"});
    testing::internal::CaptureStdout();
    HardwareCursors::LoadAll();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("(!) can't parse data/hardware_cursors/hand.xml file"), std::string::npos) << out;
    EXPECT_FALSE(HardwareCursors::IsLoaded(1));
    // A missing file is silent.
    EXPECT_EQ(out.find("loupe.xml"), std::string::npos);

    HardwareCursors::Select(2);
    HardwareCursors::Select(1);  // never loaded: the gears stay
    EXPECT_EQ(HardwareCursors::GetSelected(), 2);
}

TEST_F(HardwareCursorsTest, CustomCursorOffShowsTheSystemFallback)
{
    WriteCursor("pointer.xml", "", {"a.png", "b.png"}, {"a.png", "b.png"});
    WriteCursor("walking/walk_down.xml", "", {"a.png", "b.png"}, {});
    g_gameParams.default_settings.custom_cursor = false;
    HardwareCursors::LoadAll();
    EXPECT_EQ(HardwareCursors::GetSelected(), 0);
    EXPECT_EQ(HardwareCursors::GetOverride(), kCursorTestArrow);
    HardwareCursors::Select(9);
    EXPECT_EQ(HardwareCursors::GetOverride(), kCursorTestMove);

    // Switched on: the next update drops the fallback.
    g_gameParams.default_settings.custom_cursor = true;
    HardwareCursors::Update(0.01f);
    EXPECT_EQ(HardwareCursors::GetOverride(), 0);
}

TEST_F(HardwareCursorsTest, HiddenInFramesWithoutCursor)
{
    WriteCursor("pointer.xml", "", {"a.png"}, {"a.png"});
    WriteCursor("hand.xml", "", {"a.png"}, {"a.png"});
    HardwareCursors::LoadAll();
    ASSERT_EQ(HardwareCursors::GetSelected(), 0);

    g_cursorVisible = false;
    HardwareCursors::Select(1);
    EXPECT_EQ(HardwareCursors::GetSelected(), 0);  // kept
    EXPECT_TRUE(HardwareCursors::IsPointerHidden());

    g_cursorVisible = true;
    HardwareCursors::Select(1);
    EXPECT_EQ(HardwareCursors::GetSelected(), 1);
    EXPECT_FALSE(HardwareCursors::IsPointerHidden());
    HardwareCursors::Select(-1);
    EXPECT_EQ(HardwareCursors::GetSelected(), -1);
    EXPECT_TRUE(HardwareCursors::IsPointerHidden());
}

}  // namespace
