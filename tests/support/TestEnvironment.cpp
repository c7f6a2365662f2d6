#include "support/TestEnvironment.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CommandLine.h"
#include "engine/particles/MagicParticles.h"
#include "engine/services/Service.h"
#include "support/EngineFixture.h"

namespace test {
namespace {

struct ResetEntry {
    const char* name;
    int rank;
    ResetFunction reset;
};

std::vector<ResetEntry>& Resets()
{
    static std::vector<ResetEntry> resets;
    return resets;
}

using Bindings = std::map<std::type_index, std::vector<void*>>;

Bindings NoteBindings()
{
    Bindings noted;
    for (const service_registry::Entry& entry : service_registry::All())
        noted[std::type_index(*entry.type)] = entry.bindings();
    return noted;
}

// A service first bound after the note was taken had no bindings then.
void CheckBindings(const Bindings& noted, const char* who)
{
    for (const service_registry::Entry& entry : service_registry::All()) {
        const auto found = noted.find(std::type_index(*entry.type));
        const std::vector<void*> before = found == noted.end() ? std::vector<void*>() : found->second;
        const std::vector<void*> now = entry.bindings();
        if (now == before)
            continue;
        ADD_FAILURE() << who << " left the service " << service_registry::NameOf(*entry.type) << " with "
                      << now.size() << " binding(s) where it found " << before.size()
                      << " (bind by scope); the bindings it found are put back";
        entry.restore(before);
    }
}

void RunResets()
{
    // Stable: resets of one rank run in the order they were registered.
    std::vector<ResetEntry> resets = Resets();
    std::stable_sort(resets.begin(), resets.end(),
                     [](const ResetEntry& a, const ResetEntry& b) { return a.rank > b.rank; });
    for (const ResetEntry& entry : resets)
        entry.reset();
    RestoreSharedEngineStates();
}

class BetweenTests : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override { m_suite = NoteBindings(); }
    void OnTestStart(const ::testing::TestInfo&) override { m_test = NoteBindings(); }
    // Runs after the fixture is gone, while failures still count for the
    // test. The resets go first: what they release (the run's scene, the
    // screen gamma) unbinds itself, and what is still bound then was left
    // by the test.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        RunResets();
        CheckBindings(m_test, "The test");
    }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { CheckBindings(m_suite, "The test suite"); }

private:
    Bindings m_suite;
    Bindings m_test;
};

// The particle library: its open effect files (the next file is handle 1
// again) and the atlas changes nobody collected.
const bool kEngineParticleResets = AddResetBetweenTests("particle library", kResetEngine, [] {
    Magic_CloseAllFiles();
    MagicAtlasChange change;
    while (Magic_GetNextAtlasChange(&change) == kMagicSuccess) {
    }
});

// The command line's flags (a test of start-up parses "cheats_on").
const bool kEngineFlagResets = AddResetBetweenTests("application flags", kResetEngine, [] { ResetAppFlags(); });

}  // namespace

bool AddResetBetweenTests(const char* name, int rank, ResetFunction reset)
{
    Resets().push_back({name, rank, reset});
    return true;
}

void InstallTestEnvironment()
{
    // GoogleTest owns the listener and deletes it at exit.
    ::testing::UnitTest::GetInstance()->listeners().Append(new BetweenTests);
}

}  // namespace test
