// The global map, global object, map dialog and transition sign records:
// member tables with their defaults, item names of the lists, nested
// records and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TGlobalMapDesc.h"

using boundkit::Read;
using boundkit::Text;
using boundkit::Write;
using schemakit::Kind;
using schemakit::Row;

TEST(TGlobalMapDesc, MemberTables)
{
    {
        SCOPED_TRACE("TGlobalMapDesc");
        schemakit::CheckTable<TGlobalMapDesc>({
            {"room_id", Kind::Int, "-1"},
            {"transitions", Kind::Custom, "", "<transition><dst_room>4</dst_room></transition>", nullptr},
            {"map_desc", Kind::Text},
            {"back_sprite", Kind::Text},
            {"location", Kind::Custom, "", "<entry><n>2</n></entry>", nullptr},
        });
    }
    {
        SCOPED_TRACE("TGlobalMapSub");
        schemakit::CheckTable<TGlobalMapSub>({
            {"name", Kind::Text},
            {"sub_location", Kind::Int, "-1"},
            {"start_game", Kind::Int, "-1"},
            {"default_name_desc", Kind::Text},
            {"n", Kind::Int, "-1"},
            {"state_general", Kind::Custom, "", "<sprite>a</sprite><font>f</font>",
             "<state_general><font>f</font><sprite>a</sprite></state_general>"},
            {"state_over", Kind::Custom, "", "<sprite>b</sprite><font>g</font>",
             "<state_over><font>g</font><sprite>b</sprite></state_over>"},
            {"state_inactive", Kind::Custom, "", "<font>c</font><sprite>s</sprite>",
             "<state_inactive><font>c</font><sprite>s</sprite></state_inactive>"},
            {"state_no_finished", Kind::Custom, "", "<sprite>d</sprite><font>h</font>",
             "<state_no_finished><font>h</font><sprite>d</sprite></state_no_finished>"},
            {"over_cursor_name", Kind::Text},
            {"position", Kind::Vector, "0,0"},
            {"text_position", Kind::Vector, "0,0"},
            {"rect", Kind::Custom, "", "<left>1</left><bottom>4</bottom>",
             "<rect><bottom>4</bottom><left>1</left><right>0</right><top>0</top></rect>"},
            {"disable_caption", Kind::Text},
            {"disable_text", Kind::Text},
            {"finish_caption", Kind::Text},
            {"finish_text", Kind::Text},
            {"transition", Kind::Custom, "", "<click_radius>12</click_radius>", nullptr},
            {"is_match3", Kind::Bool, "0"},
        });
    }
    {
        SCOPED_TRACE("TTransitionGlobalMap");
        schemakit::CheckTable<TTransitionGlobalMap>({
            {"particle", Kind::Text},
            {"position", Kind::Vector, "0,0"},
            {"click_radius", Kind::Float, "0"},
            {"dst_room", Kind::Int, "-1"},
            {"sprite_select", Kind::Text},
            {"sprite_position", Kind::Vector, "0,0"},
        });
    }
    {
        SCOPED_TRACE("TGlobalObject");
        schemakit::CheckTable<TGlobalObject>({
            {"name", Kind::Text},
            {"name_desc", Kind::Text},
            {"parts", Kind::TextList},
            {"sprite", Kind::Text},
            {"desc", Kind::Text},
        });
    }
    {
        SCOPED_TRACE("TImage");
        schemakit::CheckTable<TImage>({
            {"part_name", Kind::Text},
            {"sprite", Kind::Text},
            {"draw_layer", Kind::Int, "0"},
            {"pos", Kind::Vector, "0,0"},
            {"start_time", Kind::Float, "0"},
            {"life_time", Kind::Float, "0"},
            {"coeff_int", Kind::Float, "0"},
            {"sound", Kind::Custom, "", "<name>bell</name>", nullptr},
            {"off_button_skip", Kind::Bool, "0"},
        });
    }
    {
        SCOPED_TRACE("TElementGlobalMap");
        schemakit::CheckTable<TElementGlobalMap>({
            {"min_level", Kind::Int, "0"},
            {"max_level", Kind::Int, "0"},
            {"back_spt", Kind::Text},
            {"pos", Kind::Vector, "-1000,-1000"},
            {"text", Kind::Text},
        });
    }
    {
        SCOPED_TRACE("TransitionSignParam");
        schemakit::CheckTable<TransitionSignParam>({
            {"sign_plate", Kind::Text},
            {"sign_plate_delta", Kind::Vector, "0,0"},
            {"sign_plate_alpha", Kind::Int, "128"},
            {"sign_plate_alpha_over", Kind::Int, "255"},
            {"sign_arrow", Kind::Text},
            {"sign_arrow_anchor", Kind::Vector, "0,0"},
            {"sign_arrow_delta", Kind::Vector, "0,0"},
            {"sign_arrow_alpha", Kind::Int, "128"},
            {"sign_arrow_alpha_over", Kind::Int, "0"},
            {"change_time", Kind::Int, "0"},
            {"tween_show", Kind::Text},
            {"show_time", Kind::Float, "0"},
        });
    }
}

// The list-only records: each list writes its items under the item type's
// name, whatever the file named them.
TEST(TGlobalMapDesc, ListsWriteTheirItemNames)
{
    struct Case {
        std::string in;
        std::string out;
        std::string (*roundTrip)(const std::string&);
    };
    auto room = [](const std::string& xml) { return Write(Read<TGlobalRoomDesc>(xml)); };
    auto objs = [](const std::string& xml) { return Write(Read<TGlobalObjectStr>(xml)); };
    auto adv = [](const std::string& xml) { return Write(Read<TGlobalMapAdvanced>(xml)); };
    auto sign = [](const std::string& xml) { return Write(Read<TransitionParam>(xml)); };
    const std::vector<Case> cases = {
        {"<r><Rooms><x><room_id>3</room_id></x></Rooms></r>",
         "", room},
        {"<r><Images><pic><draw_layer>2</draw_layer></pic></Images></r>", "", objs},
        {"<r><Movies><m><min_level>1</min_level></m><m/></Movies></r>", "", adv},
        {"<r><transition_sign><sign_plate>p</sign_plate></transition_sign></r>", "", sign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string written = c.roundTrip(c.in);
        if (!c.out.empty()) {
            EXPECT_EQ(written, c.out);
        }
        EXPECT_EQ(c.roundTrip(written), written);
    }
    const std::string rooms = room(cases[0].in);
    EXPECT_NE(rooms.find("<Rooms size=\"1\"><room><back_sprite"), std::string::npos) << rooms;
    EXPECT_NE(rooms.find("<room_id>3</room_id>"), std::string::npos) << rooms;
    EXPECT_NE(objs(cases[1].in).find("<Images size=\"1\"><image>"), std::string::npos);
    const std::string movies = adv(cases[2].in);
    EXPECT_NE(movies.find("<Movies size=\"2\"><element>"), std::string::npos) << movies;
    EXPECT_NE(movies.find("<BackGrounds size=\"0\"/>"), std::string::npos) << movies;

    TransitionParam p = Read<TransitionParam>(cases[3].in);
    EXPECT_EQ(p.transition_sign.sign_plate, "p");
    EXPECT_EQ(p.transition_sign.sign_plate_alpha, 128);
    EXPECT_EQ(p.transition_sign.sign_plate_alpha_over, 255);
    EXPECT_EQ(p.transition_sign.sign_arrow_alpha, 128);
    EXPECT_EQ(p.transition_sign.sign_arrow_alpha_over, 0);
}

TEST(TGlobalMapDesc, RoomWithEntriesAndTransitions)
{
    const std::string xml = R"(<map>
        <room_id>2</room_id>
        <back_sprite>map_back</back_sprite>
        <transitions size="9">
            <transition><dst_room>5</dst_room><position x="10" y="20"/><click_radius>30</click_radius></transition>
            <tranisition><particle>glow</particle></tranisition>
        </transitions>
        <location>
            <sub><n>1</n><name>harbour</name><rect><left>5</left><right>50</right></rect>
                 <state_over><sprite>h_over</sprite></state_over>
                 <transition><dst_room>7</dst_room></transition></sub>
            <sub><name>mill</name><is_match3>1</is_match3></sub>
        </location>
    </map>)";
    TGlobalMapDesc room = Read<TGlobalMapDesc>(xml);
    EXPECT_EQ(room.room_id, 2);
    EXPECT_EQ(room.back_sprite, "map_back");
    ASSERT_EQ(room.transitions.size(), 2u);
    EXPECT_EQ(room.transitions[0].dst_room, 5);
    EXPECT_EQ(Text(room.transitions[0].position), "10,20");
    EXPECT_EQ(room.transitions[0].click_radius, 30.0f);
    EXPECT_EQ(room.transitions[1].particle, "glow");
    EXPECT_EQ(room.transitions[1].dst_room, -1);
    ASSERT_EQ(room.location.size(), 2u);
    const TGlobalMapSub& a = room.location[0];
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(a.rect.left, 5);
    EXPECT_EQ(a.rect.right, 50);
    EXPECT_EQ(a.rect.top, 0);
    EXPECT_EQ(a.state_over.sprite, "h_over");
    EXPECT_EQ(a.transition.dst_room, 7);
    const TGlobalMapSub& b = room.location[1];
    EXPECT_EQ(b.n, -1);
    EXPECT_EQ(b.sub_location, -1);
    EXPECT_EQ(b.start_game, -1);
    EXPECT_TRUE(b.is_match3);
    EXPECT_EQ(b.transition.dst_room, -1);
    // The run-time fields start as the map dialog expects them.
    EXPECT_FALSE(b.open);
    EXPECT_FALSE(b.passed);
    EXPECT_TRUE(b.m_bRunFlagA);
    EXPECT_FALSE(b.m_bRunFlagB);
    EXPECT_EQ(b.transition.m_nRunValue, 0);
    EXPECT_TRUE(b.transition.m_bRunFlag);

    const std::string written = Write(room);
    EXPECT_NE(written.find("<transitions size=\"2\"><tranisition>"), std::string::npos) << written;
    const size_t from = written.find("<transitions");
    const std::string list = written.substr(from, written.find("</transitions>") - from);
    EXPECT_EQ(list.find("<transition>"), std::string::npos) << list;
    EXPECT_NE(written.find("<transition><click_radius>0</click_radius><dst_room>7</dst_room>"), std::string::npos)
        << "an entry's own transition keeps its member name";
    EXPECT_NE(written.find("<location size=\"2\"><sub>"), std::string::npos) << written;
}

TEST(TGlobalMapDesc, RoundTripOfFilledRecords)
{
    TGlobalRoomDesc rooms;
    for (int i = 0; i < 2; ++i) {
        TGlobalMapDesc room;
        room.room_id = i + 10;
        room.map_desc = "desc " + std::to_string(i);
        room.back_sprite = "back";
        TTransitionGlobalMap t;
        t.particle = "p";
        t.position = {1.5f, -2.0f};
        t.click_radius = 7.25f;
        t.dst_room = 3;
        t.sprite_select = "sel";
        t.sprite_position = {4.0f, 5.0f};
        room.transitions = {t, t};
        TGlobalMapSub s;
        s.name = "lvl";
        s.n = 4;
        s.sub_location = 2;
        s.start_game = 9;
        s.default_name_desc = "d";
        s.state_general = {"g", "fg"};
        s.state_no_finished = {"nf", "fnf"};
        s.over_cursor_name = "hand";
        s.position = {100.0f, 200.0f};
        s.text_position = {110.0f, 210.0f};
        s.rect = {1, 2, 3, 4};
        s.disable_caption = "dc";
        s.finish_text = "ft";
        s.transition = t;
        s.is_match3 = true;
        room.location = {s};
        rooms.Rooms.push_back(room);
    }
    boundkit::ExpectRoundTrip(rooms);

    TGlobalObjectStr images;
    TImage img;
    img.part_name = "part";
    img.sprite = "spr";
    img.draw_layer = 3;
    img.pos = {7.0f, 8.0f};
    img.start_time = 0.5f;
    img.life_time = 2.0f;
    img.coeff_int = 1.25f;
    img.sound.m_srSoundName = "chime";
    img.sound.loop = true;
    img.off_button_skip = true;
    images.Images = {img, img};
    boundkit::ExpectRoundTrip(images);

    TGlobalObject obj{"vase", "vase_desc", {"a", "b"}, "vase_spt", "d"};
    boundkit::ExpectRoundTrip(obj);

    TGlobalMapAdvanced adv;
    adv.Level_Text = {TElementGlobalMap{1, 5, "spt", {3.0f, 4.0f}, "t"}};
    adv.Arrow_Pos = {TElementGlobalMap{}, TElementGlobalMap{2, 2, "", {0.0f, 0.0f}, ""}};
    boundkit::ExpectRoundTrip(adv);

    TransitionParam tp;
    tp.transition_sign = {"plate", {1, 2}, 10, 20, "arrow", {3, 4}, {5, 6}, 30, 40, 500, "show", 1.5f};
    boundkit::ExpectRoundTrip(tp);
    EXPECT_EQ(Read<TransitionParam>(Write(tp)).transition_sign.sign_arrow_alpha_over, 40);
}

// Undeclared names are dropped: none of these records keeps a store.
TEST(TGlobalMapDesc, UndeclaredNamesAreDropped)
{
    TGlobalMapSub s = Read<TGlobalMapSub>("<sub extra=\"1\"><N>5</N><speed>3</speed><n>6</n></sub>");
    EXPECT_EQ(s.n, 6);
    EXPECT_EQ(Write(s), Write(Read<TGlobalMapSub>("<sub><n>6</n></sub>")));
}
