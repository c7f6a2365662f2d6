// The hidden-object scene: its objects from its scene file, its state as a
// "Scene" text and back, its extensions, its state lists and its debug dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/CFindObject.h"
#include "gamedata/GameSaveRecord.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileProgress.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "support/ProfileTestKit.h"
#include "xml/TGame.h"

namespace {

const char* const kSceneText =
    "<Scene><fields><field><index>0</index><objects>"
    "<object><name>vase</name><position x=\"100\" y=\"200\"/></object>"
    "<object><name>door</name><position x=\"300\" y=\"50\"/><current_state>1</current_state>"
    "<visible>false</visible></object>"
    "</objects></field></fields></Scene>";

class FindObjectScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile = &test::UseProfile();
        PlayState::currentPlayer = 0;
        for (const char* name : {"vase", "door"}) {
            THidingObjectDesc& description = descriptions[name];
            description.name = name;
            description.type = std::string(name) + "_item";
            description.states.resize(3);
            table[name] = &description;
        }
        SetFactoryDescriptions(&table);
    }
    void TearDown() override
    {
        SetFactoryDescriptions(nullptr);
        test::ClearProfiles();
    }

    static std::vector<CWorldObject*> ObjectsOf(const SceneGame* game)
    {
        std::vector<CWorldObject*> out;
        for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries())
            if (entry.game == game)
                out.insert(out.end(), entry.objects.begin(), entry.objects.end());
        return out;
    }
    const std::string& Log() { return profile->GetProgress().m_srProgressLog; }

    Profile* profile = nullptr;
    std::map<std::string, THidingObjectDesc> descriptions;
    std::map<std::string, THidingObjectDesc*> table;
};

TEST_F(FindObjectScene, ObjectsComeFromTheSceneFileOfItsDescription)
{
    const std::string path = ::testing::TempDir() + "find_object_scene.xml";
    std::ofstream(path) << kSceneText;
    TGame description;
    description.path = path;
    CFindObject game;
    game.SetGameDesc(&description);
    ASSERT_TRUE(game.InitFromDescription());
    std::remove(path.c_str());

    CWorldObject* vase = game.FindObjectByName("vase");
    CWorldObject* door = game.FindObjectByName("door");
    ASSERT_NE(vase, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(vase->GetPosition().x, 100.0f);
    EXPECT_EQ(vase->GetPosition().y, 200.0f);
    EXPECT_EQ(door->GetStateIndex(), 1);
    EXPECT_FALSE(door->IsVisible());
    EXPECT_EQ(game.FindObjectByName("lamp"), nullptr);

    TGame missing;
    missing.path = ::testing::TempDir() + "no_such_scene.xml";
    CFindObject other;
    other.SetGameDesc(&missing);
    EXPECT_FALSE(other.InitFromDescription());
    CFindObject bare;
    EXPECT_FALSE(bare.InitFromDescription());
}

TEST_F(FindObjectScene, StateSavesAsSceneXmlAndComesBack)
{
    GameSaveRecord record;
    {
        CFindObject game;
        ASSERT_TRUE(game.LoadSceneXml(kSceneText));
        CWorldObject* vase = game.FindObjectByName("vase");
        ASSERT_NE(vase, nullptr);
        vase->SetPosition(hgeVector(150.0f, 250.0f));
        vase->SetState(2, true);
        game.FindObjectByName("door")->SetVisible(true);
        ASSERT_TRUE(game.SaveState(record));
        ASSERT_TRUE(game.SaveSceneXml(record));
    }
    // The game's objects leave with it.
    EXPECT_TRUE(CWorldObjectRegistry::GetEntries().empty());
    EXPECT_NE(record.m_srSceneState.find("<Scene"), std::string::npos);
    EXPECT_EQ(record.m_srSceneStateAlone, record.m_srSceneState);
    EXPECT_EQ(record.m_srSceneStateFind, record.m_srSceneState);

    CFindObject again;
    ASSERT_TRUE(again.LoadState(record));
    CWorldObject* vase = again.FindObjectByName("vase");
    CWorldObject* door = again.FindObjectByName("door");
    ASSERT_NE(vase, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(vase->GetPosition().x, 150.0f);
    EXPECT_EQ(vase->GetPosition().y, 250.0f);
    EXPECT_EQ(vase->GetStateIndex(), 2);
    EXPECT_TRUE(door->IsVisible());
    EXPECT_EQ(ObjectsOf(&again).size(), 2u);
}

TEST_F(FindObjectScene, EmptyOrBrokenStateLoadsNothing)
{
    CFindObject game;
    GameSaveRecord empty;
    EXPECT_FALSE(game.SaveState(empty));  // no objects: nothing to write
    EXPECT_TRUE(empty.m_srSceneState.empty());
    EXPECT_FALSE(game.LoadState(empty));
    GameSaveRecord broken;
    broken.m_srSceneState = "<Scene><fields>";
    EXPECT_FALSE(game.LoadState(broken));
    EXPECT_TRUE(ObjectsOf(&game).empty());
}

TEST_F(FindObjectScene, ExtensionsLoadInTheOrderOfTheirParameters)
{
    CFindObject game;
    game.SetParamStrings({"ext_path:first.xml", "find_count:3", "ext_path:", "ext_path:second.xml"});
    game.LoadExtensions();
    const size_t first = Log().find("ext_path:first.xml");
    const size_t second = Log().find("ext_path:second.xml");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // "ext_path:" with nothing after it asks for no file at all.
    EXPECT_EQ(Log().find("ext_path:#"), std::string::npos);
    size_t asked = 0;
    for (size_t at = Log().find("ext_path:"); at != std::string::npos; at = Log().find("ext_path:", at + 1))
        ++asked;
    EXPECT_EQ(asked, 2u);
}

TEST_F(FindObjectScene, StateListsGoToTheProfileSets)
{
    THidingObjectDesc& vase = descriptions["vase"];
    TStateHidingObjDesc& state = vase.states[1];
    state.activated_objects.push_back({"lamp", 4, -1, false, true});
    state.iterated_objects.push_back({"door", 4, 2, true, false});
    state.accepted_objects.push_back({"key", 5, -1, false, true});
    state.kill_inventory.push_back({"coin_item", -1, -1, false, true});
    profile->GetProgress().GetOrAddGameRecord(0).items.Add("coin_item", -1, 1, 0, -1, 1, "coin");

    CFindObject game;
    game.ApplyStateObjectLists(&vase, 0);  // a state with empty lists
    game.ApplyStateObjectLists(&vase, 7);  // past the last state
    EXPECT_TRUE(profile->GetProgress().m_mapGameNamesA.empty());
    game.ApplyStateObjectLists(&vase, 1);

    ProfileProgress& progress = profile->GetProgress();
    EXPECT_EQ(progress.m_mapGameNamesA[4].count("lamp"), 1u);
    EXPECT_EQ(progress.m_mapGameNamesB[5].count("key"), 1u);
    const ObjectFlags& door = progress.m_mapGameObjectFlags[4]["door"];
    EXPECT_EQ(door.valueB, 2);
    EXPECT_EQ(door.flagA, 1);
    EXPECT_EQ(door.flagB, 0);
    EXPECT_EQ(progress.GetOrAddGameRecord(0).items.Find("coin_item"), nullptr);
}

TEST_F(FindObjectScene, ObjectPositionsDumpRelativeToTheOrigin)
{
    const std::string path = ::testing::TempDir() + "find_object_positions.xml";
    std::remove(path.c_str());
    EXPECT_FALSE(CFindObject::WriteObjectPositions({}, path, hgeVector()));
    EXPECT_FALSE(std::ifstream(path).good());

    CFindObject game;
    ASSERT_TRUE(game.LoadSceneXml(kSceneText));
    ASSERT_TRUE(
        CFindObject::WriteObjectPositions({game.FindObjectByName("vase"), nullptr}, path, hgeVector(10.0f, 20.0f)));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::remove(path.c_str());
    EXPECT_NE(text.str().find("<objects>"), std::string::npos);
    EXPECT_NE(text.str().find("\t<hge_vector name=\"vase\" clone_id=\"original\" rotation=\"0\" x=\"90\" y=\"180\""),
              std::string::npos);
}

TEST_F(FindObjectScene, CompletionFlagsDoNotCountForALocation)
{
    TGame description;
    CFindObject game;
    game.SetGameDesc(&description);
    game.SetComplete(true);
    game.m_bAllFound = 1;
    EXPECT_TRUE(game.IsComplete());
    EXPECT_TRUE(game.IsWinConditionMet());
    description.Location = true;
    EXPECT_FALSE(game.IsComplete());
    EXPECT_FALSE(game.IsWinConditionMet());
    EXPECT_TRUE(game.IsFindGame());
}

}  // namespace
