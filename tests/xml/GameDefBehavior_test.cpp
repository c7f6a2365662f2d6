// The behaviour file records: names, defaults, the misspelt condition names
// and their aliases, list item names, nested records and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/GameDefBehavior.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Write;
using schemakit::Kind;

namespace {

// The automatic test's options hold their control points in a list.
struct ControlPoints {
    std::vector<ControlObjectPoint> control_points;
};

}  // namespace

void DeclareXml(pugi::XmlDecl<ControlPoints>& d)
{
    d.List("control_points", &ControlPoints::control_points);
}

TEST(GameDefBehavior, MemberTables)
{
    schemakit::CheckTable<Condition>({
        {"object", Kind::Text},
        {"min_satate", Kind::Int, "0", nullptr, nullptr, "min_state"},
        {"max_satate", Kind::Int, "0", nullptr, nullptr, "max_state"},
    });
    // Read under the second spelling, written under both.
    schemakit::CheckTable<Condition>({
        {"object", Kind::Text},
        {"min_state", Kind::Int, "0", nullptr, nullptr, "min_satate"},
        {"max_state", Kind::Int, "0", nullptr, nullptr, "max_satate"},
    });
    schemakit::CheckTable<FinalObject>({
        {"object", Kind::Text},
        {"state", Kind::Int, "0"},
    });
    schemakit::CheckTable<SpawnObject>({
        {"name", Kind::Text},
        {"count", Kind::Int, "0"},
        {"identificators", Kind::TextList},
        {"clone_pos", Kind::VectorList},
        {"clone_rot", Kind::NumList},
        {"clone_scale", Kind::VectorList},
        {"clone_alpha", Kind::NumList},
        {"clone_states", Kind::NumList},
        {"clone_layers", Kind::NumList},
        {"clone_parents", Kind::TextList},
    });
    schemakit::CheckTable<ControlObjectPoint>({
        {"object", Kind::Text},
        {"state", Kind::Int, "0"},
        {"stop", Kind::Bool, "0"},
    });
    schemakit::CheckTable<GameDefBehavior>({
        {"conditions", Kind::Custom, "", "<c><object>door</object><min_state>1</min_state></c>",
         "<conditions size=\"1\"><condition><max_satate>0</max_satate><max_state>0</max_state>"
         "<min_satate>1</min_satate><min_state>1</min_state><object>door</object></condition></conditions>"},
        {"final_object", Kind::Custom, "", "<object>chest</object><state>2</state>",
         "<final_object><object>chest</object><state>2</state></final_object>"},
        {"puzzle_objects", Kind::TextList},
        {"spawn_objects", Kind::Custom, "", "<x><name>coin</name><count>3</count></x>",
         "<spawn_objects size=\"1\"><object><clone_alpha size=\"0\"/><clone_layers size=\"0\"/>"
         "<clone_parents size=\"0\"/><clone_pos size=\"0\"/><clone_rot size=\"0\"/>"
         "<clone_scale size=\"0\"/><clone_states size=\"0\"/><count>3</count>"
         "<identificators size=\"0\"/><name>coin</name></object></spawn_objects>"},
        {"skip_condition_iterations", Kind::Bool, "0"},
        {"do_not_iterate_before", Kind::Bool, "0"},
        {"params", Kind::Custom, "", "<g><name>Swap</name></g>", nullptr},
        {"params2", Kind::Custom, "", "<g><name>Swap</name></g>", nullptr},
        {"params3", Kind::Custom, "", "<g><name>Swap</name></g>", nullptr},
        {"params4", Kind::Custom, "", "<g><name>Swap</name></g>", nullptr},
    });
}

TEST(GameDefBehavior, ParameterListsHoldGroupsNamedParam)
{
    // Each of the four lists reads into its own member, items "param".
    const char* names[] = {"params", "params2", "params3", "params4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        std::string xml = std::string("<Behavior><") + names[i] + "><g><name>Swap</name><speed>2</speed></g></" +
                          names[i] + "></Behavior>";
        GameDefBehavior b = Read<GameDefBehavior>(xml);
        const std::vector<TParam>* lists[] = {&b.params, &b.params2, &b.params3, &b.params4};
        for (int j = 0; j < 4; ++j) {
            ASSERT_EQ(lists[j]->size(), i == j ? 1u : 0u) << names[j];
        }
        EXPECT_EQ(lists[i]->front().m_Name, "Swap");
        EXPECT_EQ(lists[i]->front().FindStrParam("speed"), "2");
        std::string written = Write(b, "Behavior");
        std::string open = std::string("<") + names[i] + " size=\"1\"><param>";
        EXPECT_NE(written.find(open), std::string::npos) << written;
    }
}

TEST(GameDefBehavior, OnlyParamsLeavesEverythingElseEmpty)
{
    GameDefBehavior b = Read<GameDefBehavior>(
        "<Behavior><params><param><name>Extension</name><value>x</value></param></params>"
        "<unknown>1</unknown></Behavior>");
    EXPECT_TRUE(b.conditions.empty());
    EXPECT_TRUE(b.spawn_objects.empty());
    EXPECT_TRUE(b.puzzle_objects.empty());
    EXPECT_EQ(b.final_object.object, "");
    EXPECT_EQ(b.final_object.state, 0);
    EXPECT_EQ(b.final_object.m_pObject, nullptr);
    EXPECT_FALSE(b.skip_condition_iterations);
    EXPECT_FALSE(b.do_not_iterate_before);
    ASSERT_EQ(b.params.size(), 1u);
    EXPECT_EQ(b.params[0].m_Name, "Extension");
    EXPECT_EQ(b.params[0].m_Value, "x");
    // No store: the undeclared element is dropped.
    EXPECT_EQ(Write(b, "Behavior").find("unknown"), std::string::npos);
}

TEST(GameDefBehavior, ConditionStateNamesAndRange)
{
    struct Case {
        const char* xml;
        int min, max;
    };
    const Case cases[] = {
        {"<c><min_satate>2</min_satate><min_state>3</min_state></c>", 3, 0},
        {"<c><min_state>3</min_state><min_satate>2</min_satate></c>", 2, 0},
        {"<c><min_state>1</min_state><max_state>4</max_state></c>", 1, 4},
        {"<c><min_satate>-1</min_satate><max_satate>5</max_satate><max_state>6</max_state></c>", -1, 6},
        {"<c><Min_State>7</Min_State></c>", 0, 0},  // letter case counts
        {"<c/>", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        Condition cond = Read<Condition>(c.xml);
        EXPECT_EQ(cond.min_state, c.min);
        EXPECT_EQ(cond.max_state, c.max);
        EXPECT_EQ(cond.m_pObject, nullptr);
    }
    Condition range = Read<Condition>("<c><min_state>1</min_state><max_state>4</max_state></c>");
    EXPECT_FALSE(range.Holds(0));
    EXPECT_TRUE(range.Holds(1));
    EXPECT_TRUE(range.Holds(4));
    EXPECT_FALSE(range.Holds(5));
    // Without a highest state only state 0 (or below the lowest) fits.
    Condition none = Read<Condition>("<c><object>door</object></c>");
    EXPECT_TRUE(none.Holds(0));
    EXPECT_FALSE(none.Holds(1));
}

TEST(GameDefBehavior, ListsTakeAllOrNothing)
{
    // An empty item element fails the whole list.
    GameDefBehavior b = Read<GameDefBehavior>(
        "<Behavior><puzzle_objects size=\"2\"><action>door|1</action><action/></puzzle_objects></Behavior>");
    EXPECT_TRUE(b.puzzle_objects.empty());

    // Over a list read before, the failed one keeps the earlier content; a
    // repeated list element replaces it.
    ReadInto("<Behavior><puzzle_objects><a>door</a><b>box | 2 | 10x20</b></puzzle_objects></Behavior>", b);
    ASSERT_EQ(b.puzzle_objects, (std::vector<std::string>{"door", "box | 2 | 10x20"}));
    ReadInto("<Behavior><puzzle_objects><a>lamp</a><b></b></puzzle_objects></Behavior>", b);
    EXPECT_EQ(b.puzzle_objects, (std::vector<std::string>{"door", "box | 2 | 10x20"}));
    ReadInto("<Behavior><puzzle_objects><a>one</a></puzzle_objects>"
             "<puzzle_objects><a>two</a><a>three</a></puzzle_objects></Behavior>",
             b);
    EXPECT_EQ(b.puzzle_objects, (std::vector<std::string>{"two", "three"}));

    // An empty final object element resets it to its defaults.
    ReadInto("<Behavior><final_object><object>chest</object><state>3</state></final_object></Behavior>", b);
    EXPECT_EQ(b.final_object.state, 3);
    ReadInto("<Behavior><final_object/></Behavior>", b);
    EXPECT_EQ(b.final_object.object, "");
    EXPECT_EQ(b.final_object.state, 0);
}

TEST(GameDefBehavior, SpawnObjectsWithClonePlacement)
{
    GameDefBehavior b = Read<GameDefBehavior>(
        "<Behavior><spawn_objects size=\"1\"><object>"
        "<name>coin</name><count>2</count>"
        "<identificators><action>coin_a</action></identificators>"
        "<clone_pos><hge_vector x=\"10\" y=\"20\"/><hge_vector><x>30</x><y>40</y></hge_vector></clone_pos>"
        "<clone_rot><param>0.5</param></clone_rot>"
        "<clone_scale><hge_vector x=\"2\" y=\"3\"/></clone_scale>"
        "<clone_alpha><param>128</param><param>255</param></clone_alpha>"
        "<clone_states><param>1</param><param>-1</param></clone_states>"
        "<clone_layers><param>7</param></clone_layers>"
        "<clone_parents><action>table</action></clone_parents>"
        "</object></spawn_objects></Behavior>");
    ASSERT_EQ(b.spawn_objects.size(), 1u);
    const SpawnObject& s = b.spawn_objects[0];
    EXPECT_EQ(s.name, "coin");
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.identificators, (std::vector<std::string>{"coin_a"}));
    ASSERT_EQ(s.clone_pos.size(), 2u);
    EXPECT_EQ(s.clone_pos[1].x, 30.0f);
    EXPECT_EQ(s.clone_pos[1].y, 40.0f);
    EXPECT_EQ(s.clone_rot, (std::vector<float>{0.5f}));
    ASSERT_EQ(s.clone_scale.size(), 1u);
    EXPECT_EQ(s.clone_scale[0].y, 3.0f);
    EXPECT_EQ(s.clone_alpha, (std::vector<float>{128.0f, 255.0f}));
    EXPECT_EQ(s.clone_states, (std::vector<int>{1, -1}));
    EXPECT_EQ(s.clone_layers, (std::vector<int>{7}));
    EXPECT_EQ(s.clone_parents, (std::vector<std::string>{"table"}));
}

TEST(GameDefBehavior, FilledRecordRoundTrips)
{
    GameDefBehavior b;
    Condition c;
    c.object = "door";
    c.min_state = 1;
    c.max_state = 3;
    b.conditions = {c, Condition{}};
    SpawnObject s;
    s.name = "coin";
    s.count = 2;
    s.identificators = {"a", "b"};
    s.clone_pos = {hgeVector(1.5f, 2), hgeVector(-3, 4)};
    s.clone_rot = {0.25f};
    s.clone_scale = {hgeVector(2, 2)};
    s.clone_alpha = {100};
    s.clone_states = {1, 2};
    s.clone_layers = {5};
    s.clone_parents = {"shelf"};
    b.spawn_objects = {s};
    b.final_object.object = "chest";
    b.final_object.state = 4;
    b.puzzle_objects = {"door", "box|2|10x20"};
    b.skip_condition_iterations = true;
    b.do_not_iterate_before = true;
    TParam g;
    g.m_Name = "Swap";
    g.m_Value = "1";
    g.m_unregisteredTParams.SetElement("speed", "3");
    b.params = {g};
    b.params2 = {g, g};
    b.params4 = {g};
    boundkit::ExpectRoundTrip(b, "Behavior");

    GameDefBehavior back = Read<GameDefBehavior>(Write(b, "Behavior"));
    ASSERT_EQ(back.conditions.size(), 2u);
    EXPECT_EQ(back.conditions[0].object, "door");
    EXPECT_EQ(back.conditions[0].min_state, 1);
    EXPECT_EQ(back.conditions[0].max_state, 3);
    EXPECT_EQ(back.params2.size(), 2u);
    EXPECT_TRUE(back.params3.empty());
    EXPECT_EQ(back.params4[0].FindStrParam("speed"), "3");
    EXPECT_EQ(back.puzzle_objects, b.puzzle_objects);
    EXPECT_TRUE(back.skip_condition_iterations);
    EXPECT_TRUE(back.do_not_iterate_before);
}

TEST(GameDefBehavior, ControlPointsAreWrittenAsPoint)
{
    ControlPoints cp = Read<ControlPoints>(
        "<autotest><control_points><any><object>door</object><state>2</state><stop>yes</stop></any>"
        "<point><object>lamp</object></point></control_points></autotest>");
    ASSERT_EQ(cp.control_points.size(), 2u);
    EXPECT_EQ(cp.control_points[0].object, "door");
    EXPECT_EQ(cp.control_points[0].state, 2);
    EXPECT_TRUE(cp.control_points[0].stop);
    EXPECT_EQ(cp.control_points[1].state, 0);
    EXPECT_FALSE(cp.control_points[1].stop);
    EXPECT_EQ(Write(cp, "autotest"),
              "<autotest><control_points size=\"2\">"
              "<point><object>door</object><state>2</state><stop>1</stop></point>"
              "<point><object>lamp</object><state>0</state><stop>0</stop></point>"
              "</control_points></autotest>");
}

TEST(GameDefBehavior, LoadingNeedsTheBehaviorElement)
{
    GameDefBehavior b;
    b.puzzle_objects = {"kept"};
    // Not directly under the document, or under another name: false, and
    // the record keeps what it had.
    EXPECT_FALSE(LoadBoundString(b, "<Game><Behavior><puzzle_objects><a>x</a></puzzle_objects></Behavior></Game>",
                                 "Behavior"));
    EXPECT_FALSE(LoadBoundString(b, "<behavior><puzzle_objects><a>x</a></puzzle_objects></behavior>", "Behavior"));
    EXPECT_FALSE(LoadBoundString(b, "<Behavior><puzzle_objects>", "Behavior"));
    EXPECT_EQ(b.puzzle_objects, (std::vector<std::string>{"kept"}));

    EXPECT_TRUE(LoadBoundString(
        b, "<?xml version=\"1.0\"?><Behavior><puzzle_objects><a>x</a></puzzle_objects></Behavior>", "Behavior"));
    EXPECT_EQ(b.puzzle_objects, (std::vector<std::string>{"x"}));
}
