// Paths, folders, listings and the single-instance lock.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Names(const std::vector<platform::FolderEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    return names;
}

// A data tree as it arrives: mixed case, and two folders whose names differ
// only in case.
void MakeMixedTree(const fs::path& root) {
    WriteFile(root / "DATA/Sub/file.TXT", "payload");
    WriteFile(root / "Music/Track.ogg", "upper");
    WriteFile(root / "music/other.ogg", "lower");
}

TEST(PlatformFiles, ResolvePathMatchesEachComponentIgnoringCase) {
    const std::string root = test::ScratchDir(true);  // relative paths resolve here
    MakeMixedTree(root);

    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"DATA\\Sub\\file.TXT", "DATA/Sub/file.TXT"},
        {"data\\sub\\FILE.txt", "DATA/Sub/file.TXT"},
        {"Data/SUB/File.Txt", "DATA/Sub/file.TXT"},
        {"data/sub/", "DATA/Sub/"},
        // An exact name wins over a name that differs only in case.
        {"Music/Track.ogg", "Music/Track.ogg"},
        {"music/other.ogg", "music/other.ogg"},
        // Without an exact name, the first in listing order.
        {"MUSIC/new.ogg", "Music/new.ogg"},
        // Missing parts are kept as given, the rest still resolves.
        {"data\\Missing\\Deeper.TXT", "DATA/Missing/Deeper.TXT"},
        {"nothing/at/all", "nothing/at/all"},
        {"./data/./sub/../SUB/file.txt", "./DATA/./Sub/../Sub/file.TXT"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ResolvePath(c.in), c.out) << c.in;

    // Absolute paths resolve below the root that exists as given.
    EXPECT_EQ(platform::ResolvePath(root + "\\data\\SUB\\FILE.TXT"), root + "/DATA/Sub/file.TXT");

    EXPECT_TRUE(platform::FileExists("data\\sub\\file.txt"));
    EXPECT_FALSE(platform::FolderExists("data\\sub\\file.txt"));
    EXPECT_TRUE(platform::FolderExists("data\\SUB"));
    EXPECT_FALSE(platform::FileExists("data\\SUB"));
    EXPECT_FALSE(platform::FileExists("data\\sub\\none.txt"));
}

TEST(PlatformFiles, CreateFoldersReusesFoldersOfAnyCase) {
    const fs::path root = test::ScratchDir();
    MakeMixedTree(root);

    ASSERT_TRUE(platform::CreateFolders((root / "data\\SUB\\New\\Deeper").string()));
    EXPECT_TRUE(fs::is_directory(root / "DATA/Sub/New/Deeper"));
    EXPECT_FALSE(fs::exists(root / "data"));
    EXPECT_FALSE(fs::exists(root / "DATA/SUB"));

    // Already there: still true, nothing new.
    EXPECT_TRUE(platform::CreateFolders((root / "DATA/Sub").string()));
    EXPECT_TRUE(platform::CreateFolders((root / "data/sub/new/").string()));
    EXPECT_FALSE(fs::exists(root / "DATA/Sub/new"));

    // A file in the way is not a folder.
    EXPECT_FALSE(platform::CreateFolders((root / "DATA/Sub/file.TXT/inner").string()));
    EXPECT_EQ(ReadFile(root / "DATA/Sub/file.TXT"), "payload");
}

TEST(PlatformFiles, ListFolderSortsIgnoringCaseAndMatchesWildcards) {
    const fs::path root = test::ScratchDir();
    for (const char* name : {"b.txt", "A.TXT", "a.txt", "_under.txt", "c", "Zeta.xml"})
        WriteFile(root / "List" / name, name);
    fs::create_directories(root / "List/Folder");

    // Names fold to upper case for the order, so '_' sorts after letters;
    // names differing only in case keep a fixed order.
    const std::vector<std::string> all = {"A.TXT", "a.txt", "b.txt", "c", "Folder", "Zeta.xml", "_under.txt"};

    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"*", all},
        {"*.*", all},  // also names without a dot
        {"*.txt", {"A.TXT", "a.txt", "b.txt", "_under.txt"}},
        {"?.TXT", {"A.TXT", "a.txt", "b.txt"}},
        {"*.XML", {"Zeta.xml"}},
        {"z*", {"Zeta.xml"}},
        {"c.*", {"c"}},
        {"*e*", {"Folder", "Zeta.xml", "_under.txt"}},
        {"??", {}},
        {"nothing*", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(platform::ListFolder((root / "list").string(), c.pattern)), c.names) << c.pattern;

    for (const auto& entry : platform::ListFolder((root / "List").string()))
        EXPECT_EQ(entry.isFolder, entry.name == "Folder") << entry.name;

    EXPECT_TRUE(platform::ListFolder((root / "Missing").string()).empty());
}

TEST(PlatformFiles, DeleteFolderTreeNeverFollowsLinks) {
    const fs::path root = test::ScratchDir();
    const fs::path outside = root / "outside";
    WriteFile(outside / "keep.txt", "keep");
    WriteFile(outside / "inner/keep2.txt", "keep2");

    const fs::path victim = root / "Victim";
    WriteFile(victim / "plain.txt", "x");
    WriteFile(victim / "sub/readonly.txt", "ro");
    fs::permissions(victim / "sub/readonly.txt", fs::perms::owner_read);
    WriteFile(victim / "locked/inside.txt", "in");
    fs::permissions(victim / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directory_symlink(outside, victim / "dirlink");
    fs::create_directory_symlink(outside, victim / "sub/dirlink2");
    fs::create_symlink(outside / "keep.txt", victim / "filelink");
    fs::create_symlink(root / "gone", victim / "dangling");

    ASSERT_TRUE(platform::DeleteFolderTree((root / "victim").string()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(victim)));
    EXPECT_EQ(ReadFile(outside / "keep.txt"), "keep");
    EXPECT_EQ(ReadFile(outside / "inner/keep2.txt"), "keep2");

    // A link given as the folder: the link goes, its target stays.
    const fs::path link = root / "toplink";
    fs::create_directory_symlink(outside, link);
    EXPECT_TRUE(platform::DeleteFolderTree(link.string()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(ReadFile(outside / "keep.txt"), "keep");

    // Not a folder, or nothing there.
    EXPECT_FALSE(platform::DeleteFolderTree((outside / "keep.txt").string()));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(platform::DeleteFolderTree((root / "missing").string()));
}

TEST(PlatformFiles, DeleteFileRemovesFilesOnly) {
    const fs::path root = test::ScratchDir();
    WriteFile(root / "Saves/Slot1.dat", "x");
    fs::permissions(root / "Saves/Slot1.dat", fs::perms::owner_read);
    EXPECT_TRUE(platform::DeleteFile((root / "saves\\slot1.DAT").string()));
    EXPECT_FALSE(fs::exists(root / "Saves/Slot1.dat"));
    EXPECT_FALSE(platform::DeleteFile((root / "saves/slot1.dat").string()));
    EXPECT_FALSE(platform::DeleteFile((root / "Saves").string()));
    EXPECT_TRUE(fs::is_directory(root / "Saves"));
}

TEST(PlatformFiles, LockFileIsExclusiveAndGoneAfterRelease) {
    const fs::path lock = fs::path(test::ScratchDir()) / "lock";
    // A stale file from a crashed run does not block, and is emptied.
    WriteFile(lock, "stale contents");

    bool busy = true;
    const int handle = platform::AcquireLockFile(lock.string(), &busy);
    ASSERT_GE(handle, 0);
    EXPECT_FALSE(busy);
    EXPECT_EQ(fs::file_size(lock), 0u);

    // The holder writes into its file; a refused second try must not
    // truncate it.
    WriteFile(lock, "held");

    // A second open file description in this process.
    busy = false;
    EXPECT_EQ(platform::AcquireLockFile(lock.string(), &busy), -1);
    EXPECT_TRUE(busy);
    EXPECT_EQ(ReadFile(lock), "held");

    // Another process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool childBusy = false;
        const int h = platform::AcquireLockFile(lock.string(), &childBusy);
        _exit(h == -1 && childBusy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    platform::ReleaseLockFile(handle, lock.string());
    EXPECT_FALSE(fs::exists(lock));

    const int again = platform::AcquireLockFile(lock.string(), &busy);
    EXPECT_GE(again, 0);
    EXPECT_FALSE(busy);
    platform::ReleaseLockFile(again, lock.string());

    // A folder that cannot hold the file: failure, but not busy.
    busy = true;
    EXPECT_EQ(platform::AcquireLockFile((lock.parent_path() / "no/such/lock").string(), &busy), -1);
    EXPECT_FALSE(busy);
}

TEST(PlatformFiles, UserDataRootFollowsXdgDataHome) {
    const std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ASSERT_FALSE(home.empty());
    const std::string homeShare = home + (home.back() == '/' ? "" : "/") + ".local/share/";

    setenv("XDG_DATA_HOME", "/var/tmp/xdg", 1);
    EXPECT_EQ(platform::GetUserDataRoot(), "/var/tmp/xdg/");
    setenv("XDG_DATA_HOME", "/var/tmp/xdg/", 1);
    EXPECT_EQ(platform::GetUserDataRoot(), "/var/tmp/xdg/");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(platform::GetUserDataRoot(), homeShare);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::GetUserDataRoot(), homeShare);

    setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(PlatformFiles, ProgramFolderHoldsTheRunningProgram) {
    const std::string folder = platform::GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(platform::FileExists(folder + "test_platform"));
}

}  // namespace
