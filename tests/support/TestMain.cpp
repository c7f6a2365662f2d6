// The main of every test program: GoogleTest with the harness's process
// set-up (scratch user data folder) and, at exit, the shutdown of the
// shared engine.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class HarnessEnvironment : public ::testing::Environment {
public:
    // Runs only when tests run (not when they are merely listed), so a
    // listing leaves no temporary folders behind.
    void SetUp() override { test::SetUpProcess(); }
    void TearDown() override { test::TearDownProcess(); }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns registered environments and deletes them at exit.
    ::testing::AddGlobalTestEnvironment(new HarnessEnvironment);
    return RUN_ALL_TESTS();
}
