// Searches through scene layouts, the sub-location dependency rule and the
// behaviour check of a game description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "xml/TGame.h"
#include "xml/THOScene.h"
#include "xml/TLocation.h"
#include "xml/bound_xml_loader.h"
#include "xml/services/BehaviorGames.h"

namespace {

// Field 0: a(b(dup), c), d; field 1: dup, e(f).
constexpr const char* kLayout = R"(<Scene><fields>
  <field><index>0</index><objects>
    <object><name>a</name><objects>
      <object><name>b</name><objects><object><name>dup</name><click_type>1</click_type></object></objects></object>
      <object><name>c</name></object>
    </objects></object>
    <object><name>d</name></object>
  </objects></field>
  <field><index>1</index><objects>
    <object><name>dup</name><click_type>2</click_type></object>
    <object><name>e</name><objects><object><name>f</name></object></objects></object>
  </objects></field>
</fields></Scene>)";

std::vector<std::string> Names(const std::vector<THOObject*>& objects)
{
    std::vector<std::string> names;
    for (const THOObject* o : objects)
        names.push_back(o->name);
    return names;
}

TEST(SceneLayoutLookups, SearchesGoDepthFirstInFileOrder)
{
    THOScene scene;
    ASSERT_TRUE(LoadBoundString(scene, kLayout, "Scene"));
    ASSERT_EQ(scene.fields.size(), 2u);

    THOObject* dup = scene.FindObject("dup");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->click_type, 1) << "the first in the file wins, however deep";
    EXPECT_EQ(scene.FindFieldOf("dup"), &scene.fields[0]);
    EXPECT_EQ(scene.FindFieldOf("f"), &scene.fields[1]);
    EXPECT_EQ(scene.FindObject("F"), nullptr);
    EXPECT_EQ(scene.FindFieldOf("nobody"), nullptr);
    EXPECT_EQ(scene.fields[0].objects[0].FindChild("c"), &scene.fields[0].objects[0].objects[1]);
    EXPECT_EQ(scene.fields[0].objects[0].FindChild("a"), nullptr) << "only descendants";

    std::vector<THOObject*> all;
    scene.fields[0].CollectObjects(all);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"a", "b", "dup", "c", "d"}));
    scene.fields[1].CollectObjects(all);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"dup", "e", "f"})) << "the list is cleared first";

    TWorldField empty;
    empty.CollectObjects(all);
    EXPECT_TRUE(all.empty());
}

TEST(SubLocationDependencies, OnlyDependentSubLocationsStartDisabledAndWaiting)
{
    TLocation location;
    location.Location.resize(3);
    location.Location[0].enable_dependes = {4};
    location.Location[1].enable_default = false;
    location.Location[2].enable_default = true;
    location.ApplySubLocationDependencies();
    EXPECT_FALSE(location.Location[0].enable_default);
    EXPECT_EQ(location.Location[0].m_nState, 1);
    EXPECT_FALSE(location.Location[1].enable_default);
    EXPECT_EQ(location.Location[1].m_nState, 0);
    EXPECT_TRUE(location.Location[2].enable_default);
    EXPECT_EQ(location.Location[2].m_nState, 0);
}

TEST(GameBehaviorCheck, AsksTheGameBaseOnlyWithABehaviourFile)
{
    // A game base that finds every behaviour game solved.
    class SolvedGames : public BehaviorGames {
    public:
        bool IsSolved(const std::string& path) override
        {
            asked.push_back(path);
            return true;
        }
        std::vector<std::string> asked;
    };
    TGame game;
    game.path_behavior = "data/games/lock/Behavior.xml";
    EXPECT_FALSE(game.CheckBehaviorSolved()) << "no game base";
    game.path_behavior.clear();
    SolvedGames games;
    ScopedBind<BehaviorGames> bind(games);
    EXPECT_FALSE(game.CheckBehaviorSolved());
    game.path_behavior = "data/games/lock/Behavior.xml";
    EXPECT_TRUE(game.CheckBehaviorSolved());
    EXPECT_EQ(GetGamePathBehavior(game), "data/games/lock/Behavior.xml");
    EXPECT_EQ(games.asked, std::vector<std::string>{"data/games/lock/Behavior.xml"});
}

}  // namespace
