// The current profile behind sound and particles: its settings, its name and
// the progress entries that keep the important back music, read from the
// profile manager's current profile at the time of asking.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "media/CurrentProfileMedia.h"
#include "objects/CEventsManager.h"
#include "support/ProfileTestKit.h"

namespace {

class CurrentProfileMediaTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearProfiles(); }
    void TearDown() override
    {
        test::ClearProfiles();
        // A new resource is announced on the event bus; with nobody
        // listening the bus keeps its arguments for the next event: spend
        // them here.
        if (CEventsManager::GroupCount() == 0)
            CEventsManager::RemoveAll();
    }

    CurrentProfileMedia media;
};

TEST_F(CurrentProfileMediaTest, WithoutAProfileNothingIsAnsweredOrKept)
{
    SoundProfileVolumes volumes;
    volumes.music = 33;
    EXPECT_FALSE(media.Volumes(&volumes));
    EXPECT_EQ(volumes.music, 33) << "left as it was";
    std::wstring name = L"kept";
    EXPECT_FALSE(media.PlayerName(&name));
    EXPECT_EQ(name, L"kept");
    ParticleProfileFilter filter;
    EXPECT_FALSE(media.ParticleFilter(&filter));
    media.AddProgressEntry("Music->a");
    media.RemoveProgressEntries("Music->");
    std::string taken;
    EXPECT_FALSE(media.TakeProgressEntry("Music->", &taken));
    EXPECT_TRUE(taken.empty());
}

TEST_F(CurrentProfileMediaTest, SettingsAndNameComeFromTheProfileCurrentWhenAsked)
{
    Profile& first = test::UseProfile(L"Anna");
    ProfileSettings& s = first.settings;
    s.sound_volume = 90;
    s.sound_effects_volume = 80;
    s.sound_envirinment_volume = 70;
    s.sound_voice_volume = 60;
    s.music_volume = 50;
    s.sound_mute = 1;
    s.level_difficulty = 2;
    s.sparkles_on_active_areas = 0;
    s.sparkles_on_hidden_objects = 1;
    s.special_effects = 0;

    SoundProfileVolumes v;
    ASSERT_TRUE(media.Volumes(&v));
    EXPECT_EQ(v.sound, 90);
    EXPECT_EQ(v.effects, 80);
    EXPECT_EQ(v.environment, 70);
    EXPECT_EQ(v.voice, 60);
    EXPECT_EQ(v.music, 50);
    EXPECT_TRUE(v.muted);
    ParticleProfileFilter f;
    ASSERT_TRUE(media.ParticleFilter(&f));
    EXPECT_EQ(f.levelDifficulty, 2);
    EXPECT_FALSE(f.sparklesOnActiveAreas);
    EXPECT_TRUE(f.sparklesOnHiddenObjects);
    EXPECT_FALSE(f.specialEffects);
    std::wstring name;
    ASSERT_TRUE(media.PlayerName(&name));
    EXPECT_EQ(name, L"Anna");

    // Another profile becomes current: the answers follow it.
    Profile& second = test::UseProfile(L"Ben");
    second.settings.music_volume = 10;
    ASSERT_TRUE(media.Volumes(&v));
    EXPECT_EQ(v.music, 10);
    ASSERT_TRUE(media.PlayerName(&name));
    EXPECT_EQ(name, L"Ben");
}

TEST_F(CurrentProfileMediaTest, ProgressEntriesAreAddedRemovedByPrefixAndTakenInNameOrder)
{
    Profile& profile = test::UseProfile(L"Anna");
    const std::map<std::string, ResourceState>& entries = profile.GetProgress().m_mapResources;
    media.AddProgressEntry("Music->b-->2.00");
    media.AddProgressEntry("Music->a-->1.00");
    media.AddProgressEntry("Other");
    ASSERT_EQ(entries.size(), 3u);

    std::string taken;
    ASSERT_TRUE(media.TakeProgressEntry("Music->", &taken));
    EXPECT_EQ(taken, "Music->a-->1.00") << "the first in name order";
    EXPECT_EQ(entries.count("Music->a-->1.00"), 0u) << "a taken entry is gone";

    media.AddProgressEntry("Music->c-->3.00");
    media.RemoveProgressEntries("Music->");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, "Other");
    EXPECT_FALSE(media.TakeProgressEntry("Music->", &taken));
}

}  // namespace
