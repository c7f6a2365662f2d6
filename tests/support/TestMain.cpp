// The main of every test program: GoogleTest with the harness's process
// set-up (scratch user data folder), the checks and resets between tests
// (TestEnvironment.h), the GPU kit's window dropped after each test suite
// and, at exit, the shutdown of the shared engine.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/EngineFixture.h"
#include "support/GpuTestKit.h"
#include "support/TestEnvironment.h"

namespace {

class HarnessEnvironment : public ::testing::Environment {
public:
    // Runs only when tests run (not when they are merely listed), so a
    // listing leaves no temporary folders behind.
    void SetUp() override { test::SetUpProcess(); }
    void TearDown() override { test::TearDownProcess(); }
};

// The GPU kit's window lives for one test suite, so that the next suite
// finds the windowing system as it would in a process of its own: no stray
// main window, and nothing of the kit's for a video shutdown to pull away.
class GpuKitWindowPerSuite : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { gputest::ReleaseWindow(); }
};

}  // namespace

// The headless settings, for test programs started by hand; CTest and
// scripts/test set the same.
static void SetHeadlessDefaults()
{
    static const char* const kDefaults[][2] = {
        {"SDL_VIDEODRIVER", "offscreen"},
        {"LIBGL_ALWAYS_SOFTWARE", "1"},
        {"MESA_GL_VERSION_OVERRIDE", "3.3"},
        {"MESA_GLSL_VERSION_OVERRIDE", "330"},
        {"ALSOFT_DRIVERS", "null"},
        {"QUORVANE_HEADLESS", "1"},
        {"QUORVANE_NO_VSYNC", "1"},
    };
    for (const auto& entry : kDefaults) {
        setenv(entry[0], entry[1], 0);
    }
}

int main(int argc, char** argv)
{
    SetHeadlessDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns registered environments and deletes them at exit.
    ::testing::AddGlobalTestEnvironment(new HarnessEnvironment);
    test::InstallTestEnvironment();
    ::testing::UnitTest::GetInstance()->listeners().Append(new GpuKitWindowPerSuite);
    return RUN_ALL_TESTS();
}
