// The particle layer's Linux platform: its folders are strings it keeps,
// never the process's working folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "media/particles/MP_Platform_LINUX.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// Points $XDG_CACHE_HOME somewhere for one test.
class CacheHome {
public:
    explicit CacheHome(const std::string& path)
    {
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_old = old ? old : "";
        setenv("XDG_CACHE_HOME", path.c_str(), 1);
    }
    ~CacheHome() { setenv("XDG_CACHE_HOME", m_old.c_str(), 1); }

private:
    std::string m_old;
};

TEST(ParticlePlatform, TheTemporaryFolderIsMadeUnderTheCacheHomeWithoutChangingTheWorkingFolder)
{
    const std::string cache = test::ScratchDir();
    CacheHome home(cache);
    const fs::path before = fs::current_path();
    MP_Platform_LINUX platform;
    EXPECT_EQ(MP_Platform::GetPlatform(), &platform);
    EXPECT_EQ(platform.GetCurrentFolder(), "");
    platform.EnterTempFolder();
    const std::string temp = platform.GetCurrentFolder();
    EXPECT_EQ(temp, cache + "/Particles/API/");
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(temp.find('\\'), std::string::npos);
    EXPECT_EQ(fs::current_path(), before);
    platform.RestoreCurrentFolder();
    EXPECT_EQ(platform.GetCurrentFolder(), "");
}

TEST(ParticlePlatform, OneRememberedFolder_TheSecondEnterOverwritesIt)
{
    CacheHome home(test::ScratchDir());
    MP_Platform_LINUX platform;
    platform.EnterTempFolder();
    const std::string temp = platform.GetCurrentFolder();
    platform.EnterModuleFolder();
    EXPECT_EQ(platform.GetCurrentFolder(), platform::GetProgramFolder());
    platform.EnterTextureFolder();
    EXPECT_EQ(platform.GetCurrentFolder(), platform::GetProgramFolder() + "Data/Sprites/fx_textures/");
    platform.RestoreCurrentFolder();
    EXPECT_EQ(platform.GetCurrentFolder(), platform::GetProgramFolder());
    platform.RestoreCurrentFolder();   // still the one remembered place
    EXPECT_EQ(platform.GetCurrentFolder(), platform::GetProgramFolder());
    platform.EnterTempFolder();
    EXPECT_EQ(platform.GetCurrentFolder(), temp);
}

TEST(ParticlePlatform, AFolderChainThatCannotBeMadeTakesBackWhatItMade)
{
    const std::string root = test::ScratchDir();
    CacheHome home(root + "/made/" + std::string(300, 'x'));   // a name too long for the system
    MP_Platform_LINUX platform;
    EXPECT_FALSE(platform.CreateFolderChain());
    EXPECT_FALSE(fs::exists(root + "/made"));
    EXPECT_TRUE(fs::exists(root));
}

TEST(ParticlePlatform, TheEffectFileSearchListsThePtcFilesOfTheCurrentFolder)
{
    const std::string cache = test::ScratchDir();
    CacheHome home(cache);
    MP_Platform_LINUX platform;
    platform.EnterTempFolder();
    const fs::path temp = platform.GetCurrentFolder();
    for (const char* name : {"b.ptc", "a.ptc", "notes.txt"})
        std::fclose(std::fopen((temp / name).c_str(), "w"));
    fs::create_directories(temp / "folder.ptc");
    ASSERT_STREQ(platform.FindFirstEffectFile(), "a.ptc");
    ASSERT_STREQ(platform.FindNextEffectFile(), "b.ptc");
    EXPECT_EQ(platform.FindNextEffectFile(), nullptr);
    EXPECT_EQ(platform.FindNextEffectFile(), nullptr);   // closed
    platform.RestoreCurrentFolder();
}

TEST(ParticlePlatform, TheTickIsTheGamesMillisecondClock)
{
    MP_Platform_LINUX platform;
    const uint32_t before = platform::GetTicks();
    const uint32_t tick = platform.TickCount();
    EXPECT_LE(tick - before, 1000u);
}

}  // namespace
