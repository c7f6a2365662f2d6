// Parameter groups: the typed lookups of free keys with their edge cases,
// reading groups (declared members, nested groups, the store) from XML,
// the tween description records, copies and moves, and picking a group
// by name.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "xml/TParam.h"
#include "xml/TweensPoolXml.h"
#include "xml/PuXmlBinding.h"

namespace {

// Reads a group from the text of its element.
TParam Read(const std::string& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    TParam group;
    pugi::fromXml(doc.document_element(), group);
    return group;
}

TParam Named(const std::string& name, const std::string& key = "", const std::string& text = "")
{
    TParam group;
    group.m_Name = name;
    if (!key.empty())
        group.m_unregisteredTParams.SetMemberString(key, text);
    return group;
}

struct ParamIntCase {
    const char* xml;
    int expected;  // FindIntParam("speed", 1)
    const char* text;  // FindStrParam("speed")
};

TEST(TParamLookups, IntegersComeFromTheTextAndTheDefaultOnlyFromAbsence)
{
    const ParamIntCase cases[] = {
        {"<p><speed>3</speed></p>", 3, "3"},
        {"<p><speed>3.7</speed></p>", 3, "3.7"},
        {"<p><speed></speed></p>", 0, ""},
        {"<p><speed/></p>", 0, ""},
        {"<p/>", 1, ""},
        {"<p><speed>12abc</speed></p>", 12, "12abc"},
        {"<p><speed>abc</speed></p>", 0, "abc"},
        {"<p><speed>  -42</speed></p>", -42, "  -42"},
        {"<p><speed>99999999999</speed></p>", INT_MAX, "99999999999"},
        {"<p><speed>-99999999999</speed></p>", INT_MIN, "-99999999999"},
        {"<p speed=\"3\"/>", 1, ""},                        // attributes are not keys
        {"<p><Speed>3</Speed></p>", 1, ""},                 // keys are case-sensitive
        {"<p><speed>3</speed><speed>5</speed></p>", 5, "5"},  // the later one wins
        {"<p><speed><![CDATA[8]]></speed></p>", 8, "8"},
    };
    for (const ParamIntCase& c : cases) {
        const TParam group = Read(c.xml);
        EXPECT_EQ(group.FindIntParam("speed", 1), c.expected) << c.xml;
        EXPECT_EQ(group.FindIntParam(std::string("speed"), 1), c.expected) << c.xml;
        EXPECT_EQ(group.FindStrParam("speed"), c.text) << c.xml;
    }
    // The attribute is still kept, in the attribute map.
    EXPECT_EQ(Read("<p speed=\"3\"/>").m_unregisteredTParams.m_attributes.at("speed"), "3");
}

TEST(TParamLookups, FloatsAndRawTexts)
{
    const TParam group = Read("<p><f>2.5</f><e>1e3</e><bad>x1</bad><empty/></p>");
    EXPECT_FLOAT_EQ(group.FindFloatParam("f", 9.0f), 2.5f);
    EXPECT_FLOAT_EQ(group.FindFloatParam("e", 9.0f), 1000.0f);
    EXPECT_FLOAT_EQ(group.FindFloatParam("bad", 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(group.FindFloatParam("empty", 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(group.FindFloatParam(std::string("missing"), 9.0f), 9.0f);

    const UnregisteredMembers& store = group.m_unregisteredTParams;
    EXPECT_EQ(store.GetMemberAsCStr("missing"), nullptr);
    ASSERT_NE(store.GetMemberAsCStr("empty"), nullptr) << "present but empty is not absent";
    EXPECT_STREQ(store.GetMemberAsCStr("empty"), "");
    EXPECT_EQ(store.getMemberAsSrString("missing"), "");
}

TEST(TParamLookups, BooleansAreFalseOnlyForFalseAndZero)
{
    const std::pair<const char*, bool> cases[] = {
        {"false", false}, {"False", false}, {"FALSE", false}, {"fAlSe", false}, {"0", false},
        {"", true},       {"no", true},     {"off", true},    {" 0", true},     {"00", true},
        {"false ", true}, {"1", true},      {"true", true},
    };
    for (const auto& [text, expected] : cases) {
        TParam group;
        group.m_unregisteredTParams.SetMemberString("flag", text);
        EXPECT_EQ(group.FindBoolParam("flag"), expected) << '"' << text << '"';
        EXPECT_EQ(group.m_unregisteredTParams.GetMemberAsBool("flag"), expected) << '"' << text << '"';
        EXPECT_EQ(GetMapValueAsBool(group.m_unregisteredTParams.m_elements, "flag"), expected) << '"' << text << '"';
    }
    EXPECT_FALSE(TParam().FindBoolParam("flag"));
    EXPECT_FALSE(TParam().FindBoolParam(std::string("flag")));
}

TEST(TParamLookups, PlainMapLookupsHaveNoDefaults)
{
    const UnregisteredMembers::Map map = {{"n", "7x"}, {"f", "0.25"}, {"s", "text"}, {"b", "FALSE"}};
    EXPECT_EQ(GetMapValueAsInt(map, "n"), 7);
    EXPECT_FLOAT_EQ(GetMapValueAsFloat(map, "f"), 0.25f);
    EXPECT_EQ(GetMapValueAsString(map, "s"), "text");
    EXPECT_STREQ(GetMapValueAsCStr(map, "s"), "text");
    EXPECT_FALSE(GetMapValueAsBool(map, "b"));
    EXPECT_TRUE(GetMapValueAsBool(map, "s"));

    EXPECT_EQ(GetMapValueAsInt(map, "absent"), 0);
    EXPECT_EQ(GetMapValueAsFloat(map, "absent"), 0.0f);
    EXPECT_EQ(GetMapValueAsString(map, "absent"), "");
    EXPECT_EQ(GetMapValueAsCStr(map, "absent"), nullptr);
    EXPECT_FALSE(GetMapValueAsBool(map, "absent"));
    EXPECT_EQ(GetMapValueAsCStr(map, nullptr), nullptr);
}

TEST(TParamXml, DeclaredMembersAreReadAndNeverReachTheStore)
{
    const TParam group = Read(
        "<param>"
        "<name>main</name><value>v1</value><value7>v7</value7>"
        "<vec_val1 x=\"1\" y=\"2\"/><vec_val5><x>5</x><y>6</y></vec_val5>"
        "<actions><action>a</action><whatever>b</whatever></actions>"
        "<actions3><action></action></actions3>"
        "<points><hge_vector x=\"1\" y=\"1\"/><p x=\"2\" y=\"3\"/></points>"
        "<tween_queue><transform><type>alpha</type><param1>128</param1><duration>250</duration></transform>"
        "</tween_queue>"
        "<tween_pool><name>pop</name><start_scale>0.5</start_scale>"
        "<queue_array><queue><transform><type>scale</type></transform><transform/></queue><queue/></queue_array>"
        "</tween_pool>"
        "<tweens><tween_queue><name>t1</name></tween_queue><x><name>t2</name><iterate>1</iterate></x></tweens>"
        "<free>text</free>"
        "</param>");
    EXPECT_EQ(group.m_Name, "main");
    EXPECT_EQ(group.m_Value, "v1");
    EXPECT_EQ(group.m_Value7, "v7");
    EXPECT_EQ(group.m_Value2, "");
    EXPECT_EQ(group.m_VecValue1.x, 1.0f);
    EXPECT_EQ(group.m_VecValue1.y, 2.0f);
    EXPECT_EQ(group.m_VecValue5.x, 5.0f);
    EXPECT_EQ(group.m_VecValue5.y, 6.0f);
    EXPECT_EQ(group.m_Actions, (std::vector<std::string>{"a", "b"})) << "items are read whatever their names";
    ASSERT_EQ(group.m_Points.size(), 2u);
    EXPECT_EQ(group.m_Points[1].y, 3.0f);
    ASSERT_EQ(group.m_TweenQueue.size(), 1u);
    EXPECT_EQ(group.m_TweenQueue[0].type, "alpha");
    EXPECT_EQ(group.m_TweenQueue[0].param1, "128");
    EXPECT_EQ(group.m_TweenQueue[0].duration, 250.0f);
    EXPECT_EQ(group.m_TweenQueue[0].type_int, "ease_outSin") << "unmentioned members keep their defaults";

    EXPECT_EQ(group.m_TweenPool.name, "pop");
    EXPECT_EQ(group.m_TweenPool.start_scale, 0.5f);
    EXPECT_EQ(group.m_TweenPool.start_alpha, kTweenValueUnset);
    ASSERT_EQ(group.m_TweenPool.queue_array.size(), 2u);
    ASSERT_EQ(group.m_TweenPool.queue_array[0].size(), 2u);
    EXPECT_EQ(group.m_TweenPool.queue_array[0][0].type, "scale");
    EXPECT_EQ(group.m_TweenPool.queue_array[0][1].duration, 1.0f);
    EXPECT_TRUE(group.m_TweenPool.queue_array[1].empty());

    ASSERT_EQ(group.m_Tweens.size(), 2u);
    EXPECT_EQ(group.m_Tweens[0].name, "t1");
    EXPECT_TRUE(group.m_Tweens[1].iterate);

    for (const char* declared : {"name", "value", "value7", "vec_val1", "actions", "points", "tween_queue",
                                 "tween_pool", "tweens", "params"})
        EXPECT_EQ(group.m_unregisteredTParams.GetMemberAsCStr(declared), nullptr) << declared;
    EXPECT_EQ(group.FindStrParam("value"), "");
    EXPECT_EQ(group.FindStrParam("name"), "");
    EXPECT_EQ(group.FindStrParam("free"), "text");
    EXPECT_EQ(group.m_unregisteredTParams.m_elements.size(), 1u);
}

TEST(TParamXml, NestedGroupsKeepTheirOwnStores)
{
    const TParam group = Read(
        "<param>"
        "<name>outer</name><before>1</before>"
        "<params>"
        "<param><name>a</name><speed>2</speed></param>"
        "<group><name>b</name><speed>3</speed><params><param><name>deep</name><speed>4</speed></param></params>"
        "<tail>b</tail></group>"
        "</params>"
        "<after>5</after>"
        "<nested_text><child>x</child></nested_text>"
        "</param>");
    EXPECT_EQ(group.m_Name, "outer");
    ASSERT_EQ(group.m_Params.size(), 2u);
    EXPECT_EQ(group.m_Params[0].m_Name, "a");
    EXPECT_EQ(group.m_Params[0].FindIntParam("speed", 0), 2);
    EXPECT_EQ(group.m_Params[1].FindIntParam("speed", 0), 3);
    EXPECT_EQ(group.m_Params[1].FindStrParam("tail"), "b") << "after its own nested groups";
    ASSERT_EQ(group.m_Params[1].m_Params.size(), 1u);
    EXPECT_EQ(group.m_Params[1].m_Params[0].FindIntParam("speed", 0), 4);
    EXPECT_EQ(group.m_Params[1].m_Params[0].FindStrParam("tail"), "");

    // Undeclared names after the nested list belong to the outer group.
    EXPECT_EQ(group.FindIntParam("after", 0), 5);
    EXPECT_EQ(group.FindIntParam("before", 0), 1);
    EXPECT_EQ(group.m_Params[1].FindStrParam("after"), "");
    EXPECT_EQ(group.FindIntParam("speed", -1), -1);
    // An undeclared element with children but no text of its own.
    ASSERT_NE(group.m_unregisteredTParams.GetMemberAsCStr("nested_text"), nullptr);
    EXPECT_EQ(group.FindStrParam("nested_text"), "");
}

TEST(TParamXml, ReadingStartsFromTheDefaultsAndWritingKeepsTheStore)
{
    // Every group in a list starts from a default group: a later item does
    // not inherit an earlier one's keys.
    TParam holder = Read("<p><params><param><k>1</k></param><param/></params></p>");
    ASSERT_EQ(holder.m_Params.size(), 2u);
    EXPECT_EQ(holder.m_Params[1].FindIntParam("k", 9), 9);

    const TParam group = Read("<param a=\"1\"><name>n</name><params><param><key>v</key></param></params>"
                              "<free>f</free></param>");
    pugi::xml_document out;
    pugi::toXml(out, "param", group);
    const TParam back = Read([&] {
        std::ostringstream text;
        out.save(text, "", pugi::format_raw);
        return text.str();
    }());
    EXPECT_EQ(back.m_Name, "n");
    EXPECT_EQ(back.FindStrParam("free"), "f");
    EXPECT_EQ(back.m_unregisteredTParams.m_attributes.at("a"), "1");
    ASSERT_EQ(back.m_Params.size(), 1u);
    EXPECT_EQ(back.m_Params[0].FindStrParam("key"), "v");
    EXPECT_EQ(back.m_Params[0].FindStrParam("free"), "");
    // Nested groups are written as "param" items.
    EXPECT_TRUE(out.child("param").child("params").child("param"));
}

TEST(TweenRecords, DefaultsMeanNothingIsSet)
{
    const TweenTransform step;
    EXPECT_EQ(step.delay, 0.0f);
    EXPECT_EQ(step.duration, 1.0f);
    EXPECT_EQ(step.type, "");
    EXPECT_EQ(step.type_int, "ease_outSin");
    const TweensPool pool;
    EXPECT_EQ(pool.type, 0);
    EXPECT_EQ(pool.start_scale, -9999.0f);
    EXPECT_EQ(pool.start_alpha, -9999.0f);
    EXPECT_EQ(pool.anchor.x, 0.0f);
    EXPECT_EQ(pool.anchor.y, 0.0f);
    EXPECT_TRUE(pool.queue_array.empty());
    EXPECT_FALSE(pool.iterate);

    // Written back, a preset's queues are "queue" items of "transform" items.
    TweensPool written;
    written.queue_array = {{TweenTransform{}, TweenTransform{}}};
    pugi::xml_document doc;
    pugi::toXml(doc, "tween_queue", written);
    const pugi::xml_node queue = doc.child("tween_queue").child("queue_array").child("queue");
    ASSERT_TRUE(queue);
    EXPECT_STREQ(queue.attribute("size").value(), "2");
    EXPECT_TRUE(queue.child("transform"));
    EXPECT_TRUE(doc.child("tween_queue").child("start_alpha"));
}

TEST(TParamValue, CopiesAreDeepAndMovesLeaveTheSourceEmpty)
{
    TParam source = Named("src", "k", "v");
    source.m_Params.push_back(Named("inner", "ik", "iv"));
    source.m_VecValue2 = hgeVector(3.0f, 4.0f);
    source.m_TweenPool.start_scale = 2.0f;

    TParam copy = source;
    copy.m_Params[0].m_unregisteredTParams.SetMemberString("ik", "changed");
    copy.m_unregisteredTParams.SetMemberString("k", "changed");
    EXPECT_EQ(source.m_Params[0].FindStrParam("ik"), "iv");
    EXPECT_EQ(source.FindStrParam("k"), "v");

    TParam moved = std::move(source);
    EXPECT_EQ(moved.m_Name, "src");
    EXPECT_EQ(moved.m_VecValue2.y, 4.0f);
    EXPECT_EQ(moved.m_Params.size(), 1u);
    EXPECT_EQ(source.m_Name, "");  // NOLINT(bugprone-use-after-move): a moved-from group is empty
    EXPECT_TRUE(source.m_Params.empty());
    EXPECT_EQ(source.m_VecValue2.y, 0.0f);
    EXPECT_EQ(source.m_TweenPool.start_scale, -9999.0f);
    EXPECT_EQ(source.FindStrParam("k"), "");

    // A nested group copied or moved over its own parent.
    TParam parent = moved;
    parent = parent.m_Params[0];
    EXPECT_EQ(parent.m_Name, "inner");
    EXPECT_EQ(parent.FindStrParam("ik"), "iv");
    EXPECT_TRUE(parent.m_Params.empty());
    TParam parent2 = moved;
    parent2 = std::move(parent2.m_Params[0]);
    EXPECT_EQ(parent2.m_Name, "inner");
    EXPECT_EQ(parent2.FindStrParam("ik"), "iv");
}

TEST(FindParamGroupTest, CopiesTheFirstGroupOfThatExactName)
{
    const std::vector<TParam> groups = {Named("Main", "n", "1"), Named("Sounds", "click", "snd"),
                                        Named("Main", "n", "2")};
    TParam out = Named("untouched", "n", "0");
    EXPECT_TRUE(FindParamGroup(groups, "Main", out));
    EXPECT_EQ(out.FindIntParam("n", -1), 1);
    EXPECT_EQ(out.m_Name, "Main");

    out = Named("untouched", "n", "0");
    EXPECT_FALSE(FindParamGroup(groups, "main", out));
    EXPECT_FALSE(FindParamGroup(groups, "", out));
    EXPECT_FALSE(FindParamGroup({}, "Main", out));
    EXPECT_EQ(out.m_Name, "untouched");
    EXPECT_EQ(out.FindIntParam("n", -1), 0);

    // The output may be a group of the list itself.
    std::vector<TParam> list = groups;
    EXPECT_TRUE(FindParamGroup(list, "Sounds", list[1]));
    EXPECT_EQ(list[1].FindStrParam("click"), "snd");
    EXPECT_TRUE(FindParamGroup(list, "Sounds", list[0]));
    EXPECT_EQ(list[0].m_Name, "Sounds");
}

}  // namespace
