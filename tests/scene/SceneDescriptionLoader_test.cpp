// Where a scene's layout comes from: its scene file read once and then
// copied from the cache, the top scene for minigame files and unplayed
// games of type 3000, and the profile's second saved text, whose broken
// copies are written to "fields_bug.log" while the scene falls back to its
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "scene/SceneDescriptionLoader.h"
#include "scene/services/ControlCenterLink.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "xml/THOScene.h"
#include "xml/TGame.h"

namespace {

std::string SceneWithObject(const std::string& name)
{
    return "<Scene><fields><field><index>0</index><objects><object><name>" + name +
           "</name></object></objects></field></fields></Scene>";
}

// The name of the first object of a layout, or "" when it has none.
std::string FirstObject(const THOScene& scene)
{
    if (scene.fields.empty() || scene.fields[0].objects.empty())
        return "";
    return scene.fields[0].objects[0].name;
}

class StatusCenter : public ControlCenterLink {
public:
    int GameStatus(int gameNumber) override { return gameNumber == 7 ? status : -1; }
    int status = -1;
};

class SceneDescriptionLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousDir = std::filesystem::current_path();
        test::ScratchDir(true);
        ClearSceneDescriptionCache();
        m_previousSubLocation = PlayState::currentSubLocation;
        PlayState::currentSubLocation = 4;
    }
    void TearDown() override
    {
        PlayState::currentSubLocation = m_previousSubLocation;
        ClearSceneDescriptionCache();
        test::ClearProfiles();
        std::filesystem::current_path(m_previousDir);
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::vector<std::string> BugLogLines()
    {
        std::vector<std::string> lines;
        std::ifstream in(kSceneTextBugLog);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path m_previousDir;
    int m_previousSubLocation = 0;
};

TEST_F(SceneDescriptionLoaderTest, ASceneFileIsReadOnceAndThenCopiedFromTheCache)
{
    Write("room.xml", SceneWithObject("vase"));
    TGame entry;
    entry.path = "room.xml";
    THOScene first;
    ASSERT_TRUE(LoadSceneDescription(entry, first));
    EXPECT_EQ(FirstObject(first), "vase");

    // The file changes (or goes): the cached layout still answers, as a copy.
    Write("room.xml", SceneWithObject("lamp"));
    first.fields.clear();
    THOScene second;
    ASSERT_TRUE(LoadSceneDescription(entry, second));
    EXPECT_EQ(FirstObject(second), "vase");
    std::filesystem::remove("room.xml");
    THOScene third;
    EXPECT_TRUE(LoadSceneDescription(entry, third));
    EXPECT_EQ(FirstObject(third), "vase");
    EXPECT_EQ(SceneDescriptionCacheSize(), 1u);
}

TEST_F(SceneDescriptionLoaderTest, WhichFileGivesTheLayout)
{
    Write("scene.xml", SceneWithObject("own"));
    Write("top.xml", SceneWithObject("top"));
    Write("words.xml", "<TWordsDesc/>");
    Write("behavior.xml", "<Behavior/>");
    Write("other.xml", "<Something/>");
    Write("broken.xml", "<Scene><fields>");
    Write("top_other.xml", "<Behavior/>");
    struct Case {
        const char* path;
        const char* top;
        int type;
        int status;
        bool loads;
        const char* object;
    };
    const Case cases[] = {
        {"scene.xml", "top.xml", 0, -1, true, "own"},
        {"words.xml", "top.xml", 0, -1, true, "top"},
        {"behavior.xml", "top.xml", 0, -1, true, "top"},
        {"behavior.xml", "", 0, -1, false, ""},
        {"behavior.xml", "top_other.xml", 0, -1, false, ""},
        {"other.xml", "top.xml", 0, -1, false, ""},
        {"broken.xml", "top.xml", 0, -1, false, ""},
        {"missing.xml", "top.xml", 0, -1, false, ""},
        // A game of type 3000 shows its top scene until it has been played.
        {"scene.xml", "top.xml", 3000, 0, true, "top"},
        {"scene.xml", "top.xml", 3000, -1, true, "top"},
        {"scene.xml", "top.xml", 3000, 1, true, "own"},
    };
    StatusCenter center;
    ScopedBind<ControlCenterLink> bind{center};
    for (const Case& c : cases) {
        ClearSceneDescriptionCache();
        center.status = c.status;
        TGame entry;
        entry.n = 7;
        entry.path = c.path;
        entry.path_top = c.top;
        entry.game_type = c.type;
        THOScene scene;
        EXPECT_EQ(LoadSceneDescription(entry, scene), c.loads) << c.path << " type " << c.type;
        EXPECT_EQ(FirstObject(scene), c.object) << c.path << " type " << c.type;
    }
}

TEST_F(SceneDescriptionLoaderTest, TheSavedSecondTextOfTheGameInTheCurrentSubLocation)
{
    TGame entry;
    entry.n = 3;
    THOScene scene;
    EXPECT_FALSE(LoadSavedSceneText(entry, scene)) << "no profile";

    ProfileProgress& progress = test::UseProfile().GetProgress();
    EXPECT_FALSE(LoadSavedSceneText(entry, scene)) << "no saved text";
    progress.m_mapGameStates[4].m_mapGameSceneText2[3] = "";
    EXPECT_FALSE(LoadSavedSceneText(entry, scene)) << "an empty text is none";
    progress.m_mapGameStates[5].m_mapGameSceneText2[3] = SceneWithObject("elsewhere");
    EXPECT_FALSE(LoadSavedSceneText(entry, scene)) << "another sub-location's text";
    EXPECT_FALSE(std::filesystem::exists(kSceneTextBugLog));

    progress.m_mapGameStates[4].m_mapGameSceneText2[3] = SceneWithObject("saved");
    ASSERT_TRUE(LoadSavedSceneText(entry, scene));
    EXPECT_EQ(FirstObject(scene), "saved");
    EXPECT_FALSE(std::filesystem::exists(kSceneTextBugLog));
}

TEST_F(SceneDescriptionLoaderTest, ABrokenSavedTextIsLoggedAndTheFilesTakeOver)
{
    Write("scene.xml", SceneWithObject("from_file"));
    const std::string cut = "<Scene><fields><field><index>0</index>";
    test::UseProfile().GetProgress().m_mapGameStates[4].m_mapGameSceneText2[3] = cut;
    TGame entry;
    entry.n = 3;
    entry.path = "scene.xml";
    THOScene scene;
    if (!LoadSavedSceneText(entry, scene)) {
        ASSERT_TRUE(LoadSceneDescription(entry, scene));
    }
    EXPECT_EQ(FirstObject(scene), "from_file");

    const std::vector<std::string> lines = BugLogLines();
    ASSERT_EQ(lines.size(), 2u);
    // "h:m:s.ms : , text " with the local time.
    const std::string::size_type mark = lines[0].find(" : , ");
    ASSERT_NE(mark, std::string::npos) << lines[0];
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].begin() + static_cast<long>(mark), ':'), 2) << lines[0];
    EXPECT_NE(lines[0].find('.'), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].substr(mark), " : , bad data inside: ");
    EXPECT_EQ(lines[1].substr(lines[1].find(" : , ")), " : , " + cut + " ");

    // Each failure appends its two lines.
    EXPECT_FALSE(LoadSavedSceneText(entry, scene));
    EXPECT_EQ(BugLogLines().size(), 4u);
}

}  // namespace
