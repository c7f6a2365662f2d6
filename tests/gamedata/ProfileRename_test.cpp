// What a killed process leaves in the profiles folder, and what the next
// start makes of it: stale temporaries go, an interrupted rename keeps
// exactly one of its two names with all of the player's files. A child
// process is killed (SIGKILL) just before a chosen step of the stored-file
// layer, every step in turn, and the manager then starts over the folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "gamedata/ProfileFolderKit.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"

namespace fs = std::filesystem;

namespace {

using test::NamesIn;
using test::ReadWholeFile;
using test::WriteWholeFile;

// Every "*.tmp" under the folder, at any depth.
std::set<std::string> TemporariesUnder(const std::string& folder)
{
    std::set<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".tmp") {
            found.insert(entry.path().string());
        }
    }
    return found;
}

std::set<std::wstring> Listed()
{
    std::set<std::wstring> names;
    for (const auto& [name, profile] : ProfileManager::profiles) {
        names.insert(name);
    }
    return names;
}

enum class ChildEnd { Killed, RanThrough, Other };

// Runs `act` in a child process that is killed just before its stored-file
// step number `killAt` (from 1). Only the steps after which the disk may
// differ are counted: opening (a file may be created), the first write,
// moving into place and deleting; a flush or close of a written file
// changes nothing a kill before it would not also leave.
ChildEnd RunKilledAtStep(int killAt, const std::function<void()>& act)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int steps = 0;
        SetStoredFileFaultHook([&steps, killAt](StoredFileStep step, const std::string&) {
            if (step != StoredFileStep::Flush && step != StoredFileStep::Close && ++steps == killAt) {
                raise(SIGKILL);
            }
            return false;
        });
        act();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return ChildEnd::Other;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return ChildEnd::Killed;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::RanThrough : ChildEnd::Other;
}

// No write or rename takes anywhere near this many steps.
constexpr int kMostSteps = 400;

class ProfileRenameTest : public test::ProfileFolderFixture {
protected:
    // An empty profiles folder.
    void Wipe()
    {
        ProfileManager::Reset();
        fs::remove_all(m_profiles);
        fs::create_directories(m_profiles);
    }

    // The game as it stands after a start over the folder, kept to be put
    // back before each kill: the files, and the manager's profiles.
    void TakeSnapshot()
    {
        Restart();
        m_savedProfiles = ProfileManager::profiles;
        m_savedCurrent = ProfileManager::currentName;
        fs::remove_all(Snapshot());
        fs::copy(m_profiles, Snapshot(), fs::copy_options::recursive);
    }
    void PutSnapshotBack()
    {
        fs::remove_all(m_profiles);
        fs::copy(Snapshot(), m_profiles, fs::copy_options::recursive);
        ProfileManager::Reset();
        ProfileManager::profiles = m_savedProfiles;
        ProfileManager::currentName = m_savedCurrent;
    }
    std::string Snapshot() const { return m_root + "/snapshot"; }

    ProfileMap m_savedProfiles;
    std::wstring m_savedCurrent;
};

// Stale temporaries go at start-up, and a folder that held nothing else
// goes with them, so its name can be made or renamed to again.
TEST_F(ProfileRenameTest, StartRemovesStaleTemporariesAndFoldersOfNothingElse)
{
    Wipe();
    Make(L"Ann");
    ProfileManager::SelectProfile(L"Ann");
    WriteWholeFile(Folder("Bob") + "/Bob.prf.tmp", "half a profile");
    WriteWholeFile(Folder("Carl") + "/Carl.prf.tmp", "");
    WriteWholeFile(Folder("Carl") + "/Carl.tmp", "half a save");
    fs::create_directories(Folder("Empty"));
    WriteWholeFile(Folder("Ann") + "/Ann.prf.tmp", "half a profile");
    WriteWholeFile(Folder("Ann") + "/Ann.tmp", "half a save");
    WriteWholeFile(Folder("Ann") + "/screen.tmp", "half a picture");
    WriteWholeFile(Folder("Dan") + "/notes.txt", "someone's");
    WriteWholeFile(Folder("Dan") + "/Dan.prf.tmp", "half a profile");
    WriteWholeFile(Folder("Eve.corrupt") + "/Eve.prf.tmp", "kept for a look");
    WriteWholeFile(m_profiles + "/options.cfg.tmp", "half the options");
    WriteWholeFile(m_profiles + "/rename.journal.tmp", "half a journal");

    Restart();
    EXPECT_EQ(Listed(), std::set<std::wstring>{L"Ann"});
    EXPECT_EQ(ProfileManager::GetCurrentProfile()->name, L"Ann");
    EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{"Ann", "Dan", "Eve.corrupt", "options.cfg"}));
    EXPECT_EQ(NamesIn(Folder("Ann")), std::set<std::string>{"Ann.prf"});
    EXPECT_EQ(NamesIn(Folder("Dan")), std::set<std::string>{"notes.txt"});
    EXPECT_EQ(ReadWholeFile(Folder("Eve.corrupt") + "/Eve.prf.tmp"), "kept for a look");

    // The names are free again, for a rename as for a new profile.
    ASSERT_TRUE(ProfileManager::RenameProfile(L"Ann", L"Bob"));
    Make(L"Carl");
    Restart();
    EXPECT_EQ(Listed(), (std::set<std::wstring>{L"Bob", L"Carl"}));
}

// A kill anywhere in making a profile, choosing it and saving another
// player's game: the next start lists each profile whole or not at all,
// leaves no temporary behind, and the name of a profile that did not make
// it is free.
TEST_F(ProfileRenameTest, KillDuringWritesLeavesWholeProfilesOnly)
{
    Wipe();
    Make(L"Ann");
    ProfileManager::profiles[L"Ann"].main.m_srLocation = "harbour";
    ASSERT_TRUE(ProfileManager::profiles[L"Ann"].SaveOrLoadGameState(false));
    ProfileManager::SelectProfile(L"Ann");
    TakeSnapshot();

    int killAt = 1;
    bool sawNoBob = false;
    bool sawBob = false;
    for (; killAt <= kMostSteps; ++killAt) {
        SCOPED_TRACE("killed before step " + std::to_string(killAt));
        PutSnapshotBack();
        const ChildEnd end = RunKilledAtStep(killAt, [] {
            const std::wstring bob = L"Bob";
            ProfileManager::CreateProfile(&bob, "Recruit");
            ProfileManager::SelectProfile(bob);
            Profile* ann = ProfileManager::FindProfile(L"Ann");
            ann->main.m_srLocation = "lighthouse";
            ann->SaveGameState();
        });
        ASSERT_NE(end, ChildEnd::Other);

        Restart();
        EXPECT_EQ(TemporariesUnder(m_profiles), std::set<std::string>{});
        ASSERT_TRUE(Listed().count(L"Ann"));
        const std::string location = ProfileManager::profiles[L"Ann"].main.m_srLocation;
        EXPECT_TRUE(location == "harbour" || location == "lighthouse") << location;
        const bool hasBob = Listed().count(L"Bob") != 0;
        EXPECT_EQ(fs::exists(Folder("Bob")), hasBob);
        EXPECT_EQ(Listed().size(), hasBob ? 2u : 1u);
        (hasBob ? sawBob : sawNoBob) = true;
        if (!hasBob) {
            ASSERT_TRUE(ProfileManager::RenameProfile(L"Ann", L"Bob"));
        }
        if (end == ChildEnd::RanThrough) {
            EXPECT_TRUE(hasBob);
            EXPECT_EQ(location, "lighthouse");
            EXPECT_EQ(ProfileManager::currentName, L"Bob");
            break;
        }
    }
    EXPECT_LT(killAt, kMostSteps);
    EXPECT_TRUE(sawBob && sawNoBob);
}

struct KilledRename {
    const char* from;
    const char* to;
};

// A kill at every step of a rename (a new name, and a change of letter case
// only): the next start keeps exactly one of the two names, the old one
// until some point and the new one from then on, with every file of the
// player's, under that name's spelling, and nothing else.
TEST_F(ProfileRenameTest, KillDuringRenameKeepsExactlyOneWholeProfile)
{
    const KilledRename renames[] = {{"Old", "New"}, {"Alice", "ALICE"}};
    for (const KilledRename& rename : renames) {
        const std::string from = rename.from;
        const std::string to = rename.to;
        const std::wstring wideFrom = Utf8ToWide(from);
        const std::wstring wideTo = Utf8ToWide(to);
        bool sawOld = false;
        bool sawNew = false;
        int killAt = 1;
        Wipe();
        Make(wideFrom);
        Make(wideFrom + L".extra");
        ProfileManager::profiles[wideFrom].main.m_srLocation = "harbour";
        ASSERT_TRUE(ProfileManager::profiles[wideFrom].SaveOrLoadGameState(false));
        ProfileManager::SelectProfile(wideFrom);
        WriteWholeFile(Folder(from) + "/screen", "picture");
        WriteWholeFile(Folder(from) + "/data.record", "record");
        WriteWholeFile(Folder(from) + "/" + from + ".actions", "actions");
        const std::string save = ReadWholeFile(Folder(from) + "/" + from + ".save");
        TakeSnapshot();
        for (; killAt <= kMostSteps; ++killAt) {
            SCOPED_TRACE(from + " to " + to + ", killed before step " + std::to_string(killAt));
            PutSnapshotBack();
            const ChildEnd end = RunKilledAtStep(killAt, [&] { ProfileManager::RenameProfile(wideFrom, wideTo); });
            ASSERT_NE(end, ChildEnd::Other);

            Restart();
            const bool renamed = Listed().count(wideTo) != 0;
            const std::string kept = renamed ? to : from;
            const std::wstring wideKept = Utf8ToWide(kept);
            EXPECT_EQ(Listed(), (std::set<std::wstring>{wideKept, wideKept + L".extra"}));
            EXPECT_EQ(NamesIn(m_profiles), (std::set<std::string>{kept, kept + ".extra", "options.cfg"}));
            EXPECT_EQ(NamesIn(Folder(kept)), (std::set<std::string>{kept + ".prf", kept + ".save", kept + ".actions",
                                                                     "screen", "data.record"}));
            EXPECT_EQ(NamesIn(Folder(kept + ".extra")), std::set<std::string>{kept + ".extra.prf"});
            EXPECT_EQ(ReadWholeFile(Folder(kept) + "/screen"), "picture");
            EXPECT_EQ(ReadWholeFile(Folder(kept) + "/data.record"), "record");
            EXPECT_EQ(ReadWholeFile(Folder(kept) + "/" + kept + ".actions"), "actions");
            EXPECT_EQ(ReadWholeFile(Folder(kept) + "/" + kept + ".save"), save);
            EXPECT_EQ(ProfileManager::profiles[wideKept].main.m_srLocation, "harbour");
            // Once the new name has won, a later kill never brings the old back.
            EXPECT_FALSE(sawNew && !renamed);
            (renamed ? sawNew : sawOld) = true;
            if (end == ChildEnd::RanThrough) {
                EXPECT_TRUE(renamed);
                break;
            }
        }
        EXPECT_LT(killAt, kMostSteps);
        EXPECT_TRUE(sawOld && sawNew);
    }
}

}  // namespace
