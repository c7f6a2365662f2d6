// A scratch profiles folder for the profile manager's tests: the fixture
// (user data folder, game parameters, the manager and the stored-file layer
// put back after each test) and its files and folders read and written
// straight through the file system (never through the game's resolver), so
// a test sees exactly the names and bytes on disk.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "app/RunServices.h"
#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"

namespace test {

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, exactly as spelled on disk.
inline std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

inline std::set<std::string> FoldersIn(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory()) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Profiles under <scratch>/Game/Profiles, the services of a run bound.
class ProfileFolderFixture : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        m_runServices = std::make_unique<RunServices>();
        m_root = ScratchDir(false);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        ResetState();
        m_profiles = m_root + "/Game/Profiles";
        std::filesystem::create_directories(m_profiles);
    }
    void TearDown() override { ResetState(); }

    static void ResetState()
    {
        g_gameParams = TGameParams();
        g_gameParams.game_tech_name = L"Game";
        g_gameParams.default_player_name = "Player";
        ResetAppFlags();
        ResetGamePathCache();
        ProfileManager::Reset();
        g_extraContentPlay = 0;
        g_gameStateSavingAllowed = 1;
        SetStoredFileFaultHook({});
        ClearKeptStoredFiles();
    }

    // A profile in memory only.
    static Profile& Add(const std::wstring& name)
    {
        Profile& profile = ProfileManager::profiles[name];
        profile.name = name;
        return profile;
    }
    // A profile made as the game makes one: written to disk and inserted.
    static void Make(const std::wstring& name)
    {
        ASSERT_TRUE(ProfileManager::CreateProfile(&name, "Recruit")) << WideToUtf8(name);
    }
    // Forgets everything and starts up again from the disk.
    static void Restart()
    {
        ProfileManager::Reset();
        ProfileManager::LoadAll();
    }
    std::string Folder(const std::string& name) const { return m_profiles + "/" + name; }
    std::string Prf(const std::string& name) const { return Folder(name) + "/" + name + ".prf"; }
    static bool Has(const std::wstring& name) { return ProfileManager::profiles.count(name) != 0; }

    std::string m_root;
    std::string m_profiles;
};

}  // namespace test
