// The movie records: member names, defaults, the own-text volume
// reduction, nested records, list item names and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TVeskarMovie.h"

using boundkit::ExpectRoundTrip;
using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;
using schemakit::Kind;

namespace {

std::string ReduceText(const TVeskarMovieVolumeReduce& r)
{
    return Text(r.value) + "," + Text(r.reduce_speed) + "," + Text(r.restore_speed);
}

// A movie with every member away from its default, down to the nested
// layers, answers, affine steps and tween queues.
TVeskarMovie FullMovie()
{
    TVeskarMovie m;
    m.name = "intro";
    m.template_name = "base";
    m.top_video = m.always_play = m.fast_stop = m.block_exit = m.hide_frame = true;
    m.hide_button_close = m.killer_click = m.hide_gui_element = m.can_operate_with_hide_gui = true;
    m.life_time = 12.5f;
    m.close_dialog = "dlg_close";
    m.hide_gui_element_by_name = "toolbar";
    m.disable_intersect_elements = "inv";
    m.activate_bbt = "bbt";
    m.activate_bbt_start = "bbt0";
    m.check_dialog_over = "over";
    m.activate_dialog_start.name = "start_dlg";
    m.activate_dialog_start.params = "a;b";
    m.activate_dialog_start.m_unregistered.SetAttribute("mode", "2");
    m.activate_dialog_end.name = "end_dlg";
    m.activate_dialog_end.m_unregistered.SetElement("delay", "3");
    m.no_bbt = "none";
    m.block_scene = true;
    m.volume_back_music_reduce = {40, 2.0f, 3.0f};
    m.volume_surround_sound_reduce = {0, -1.0f, 4.5f};
    m.volume_effects_sound_reduce = {100, 1.0f, -1.0f};
    m.limit_group = {"group", 3, 2};
    m.button_skip = 4.0f;
    m.button_continue = 1.5f;
    m.render_objects_lock = m.disable_game_object_test = m.check_volume_music_after_end = true;
    m.cut_scene = m.continue_music = m.is_zoom_scene = m.close_frames = true;
    m.start_music_after_end = "theme";
    m.param_movie = 3;
    m.btn_click_to_continue = {{"btn", "ok"}, {"cursor", "hand"}};
    m.start_music_after_start = "theme2";
    m.start_music_after_start_fade = 0.5f;
    m.render_clip_pos = hgeVector(10.0f, 20.0f);
    m.render_clip_size = hgeVector(300.0f, 200.0f);
    m.mute_sounds = {"rain", "wind"};
    m.kill_sounds = {"bell"};
    m.kill_sounds_after_end = {"drum", "horn"};
    m.scene_scale_pos = hgeVector(5.0f, 6.0f);
    m.scene_scale_max = 2.0f;
    m.scene_scale_speed_open = 50.0f;
    m.scene_scale_speed_close = 25.0f;
    m.black_alpha_max = 128;
    m.common_alpha_coeff = 0.25f;
    m.common_alpha_coeff_dis = 0.75f;
    m.HACK_LoadfadeSound = 1.25f;
    m.time_hide_cursor = 0.0f;
    m.keep_disable_ctrls = {"menu"};

    TLayerMovie layer;
    layer.resource = "spr_back";
    layer.parent = 2;
    layer.create_position = hgeVector(1.0f, 2.0f);
    layer.particle = "smoke";
    layer.create_fx_position = hgeVector(3.0f, 4.0f);
    layer.animation = "walk";
    layer.anim_loop = layer.hot_spot = layer.fix_movie_avi_sound_life_time = true;
    layer.fast_alpha = layer.loop = layer.affine_together = true;
    layer.resource_text_from_last_answer = layer.click_to_continue = layer.dimand_sound_stop = true;
    layer.movie_avi = "clip.ogv";
    layer.movie_sprite_mask = "mask";
    layer.create_anim_position = hgeVector(5.0f, 6.0f);
    layer.hot_spot_position = hgeVector(7.0f, 8.0f);
    layer.hot_spot_position_fx = hgeVector(9.0f, 10.0f);
    layer.movie_avi_hot_spot = hgeVector(11.0f, 12.0f);
    layer.movie_avi_wait_min_limit = 1.0f;
    layer.movie_avi_wait_max_limit = 2.0f;
    layer.enable_time = 0.5f;
    layer.enable_condition_end_layer = {0, 3};
    layer.life_time = 7.0f;
    layer.alpha_enable_coeff = 50.0f;
    layer.alpha_disable_coeff = 60.0f;
    layer.start_global_music = "m1";
    layer.stop_global_music = "m2";
    TAffineBehavior step;
    step.on_time = 1.0f;
    step.on_end_last_action = true;
    step.type = "move";
    step.coeff = 0.5f;
    step.move_position = hgeVector(-4.0f, 8.0f);
    step.rotation = 90.0f;
    step.scale = 1.5f;
    step.alpha = 128.0f;
    layer.affine_behavior = {step, TAffineBehavior{}};
    layer.sound.m_srSoundName = "whoosh";
    layer.sound.loop = true;
    layer.default_resource_text = "tok_default";
    layer.resource_text = "tok";
    layer.resource_text_font = "font_main";
    layer.resource_text_align = "center";
    layer.resource_text_pos_offset = hgeVector(1.5f, -1.5f);
    layer.resource_text_size = hgeVector(200.0f, 50.0f);
    layer.param_movie = 1;
    layer.global_sound = "gs";
    layer.textbox = {{"w", "100"}};
    layer.click_to_continue_cursor = "cur";
    layer.dialog.answers = {{"btn1", "tok1", "movie_a", "last1"}, {"btn2", "tok2", "", ""}};
    layer.dialog.one_answer = true;
    layer.dialog.dop_fon_num = 2;
    layer.dialog.extralevel_dialog = true;
    layer.dialog.extralevel_dialog_name = "extra";
    TweenTransform t;
    t.type = "alpha";
    t.param1 = "0";
    t.duration = 300.0f;
    layer.tweens_loop = {{t, t}, {}};
    layer.tweens_play = {{t}};
    layer.start_clip_pos = hgeVector(0.0f, 0.0f);
    layer.clip_param = hgeVector(64.0f, 32.0f);
    layer.virtual_video_size = hgeVector(1024.0f, 768.0f);
    layer.show_gui = "gui_tpl";
    m.Layers = {layer, TLayerMovie{}};
    return m;
}

// Lists of specific dialogs and of video parameters, declared as their
// owners declare them (item names come from the item type).
struct DialogHolder {
    std::vector<SpecificDialog> dlgs;
    std::vector<TVideoParams> videos;
};

}  // namespace

void DeclareXml(pugi::XmlDecl<DialogHolder>& d)
{
    d.List("specific_dlg_list", &DialogHolder::dlgs);
    d.List("videos", &DialogHolder::videos);
}

TEST(TMovieDescStr, MovieListReadsEntriesAndWritesMovieItems)
{
    schemakit::CheckTable<TMovieDesc>({{"Name", Kind::Text}, {"Dir", Kind::Text}});

    const TMovieDescStr list = Read<TMovieDescStr>(
        "<Movies><Movies_array size=\"9\"><Movie><Name>intro</Name><Dir>movies/intro.xml</Dir></Movie>"
        "<entry><Name>outro</Name></entry></Movies_array></Movies>");
    ASSERT_EQ(list.Movies_array.size(), 2u);
    EXPECT_EQ(list.Movies_array[0].Name, "intro");
    EXPECT_EQ(list.Movies_array[0].Dir, "movies/intro.xml");
    EXPECT_EQ(list.Movies_array[1].Name, "outro");
    EXPECT_EQ(list.Movies_array[1].Dir, "");
    EXPECT_EQ(Write(list, "Movies"),
              "<Movies><Movies_array size=\"2\"><Movie><Dir>movies/intro.xml</Dir><Name>intro</Name></Movie>"
              "<Movie><Dir></Dir><Name>outro</Name></Movie></Movies_array></Movies>");
}

TEST(TVeskarMovie, MemberTable)
{
    schemakit::CheckTable<TVeskarMovie>({
        {"top_video", Kind::Bool, "0"},
        {"always_play", Kind::Bool, "0"},
        {"life_time", Kind::Float, "0"},
        {"fast_stop", Kind::Bool, "0"},
        {"block_exit", Kind::Bool, "0"},
        {"hide_frame", Kind::Bool, "0"},
        {"hide_button_close", Kind::Bool, "0"},
        {"killer_click", Kind::Bool, "0"},
        {"close_dialog", Kind::Text},
        {"hide_gui_element", Kind::Bool, "0"},
        {"can_operate_with_hide_gui", Kind::Bool, "0"},
        {"hide_gui_element_by_name", Kind::Text},
        {"disable_intersect_elements", Kind::Text},
        {"activate_bbt", Kind::Text},
        {"activate_bbt_start", Kind::Text},
        {"check_dialog_over", Kind::Text},
        {"activate_dialog_start", Kind::Custom, "", "<page>2</page>",
         "<activate_dialog_start name=\"\" params=\"\"><page>2</page></activate_dialog_start>"},
        {"activate_dialog_end", Kind::Custom, "", "<page>3</page>",
         "<activate_dialog_end name=\"\" params=\"\"><page>3</page></activate_dialog_end>"},
        {"no_bbt", Kind::Text},
        {"block_scene", Kind::Bool, "0"},
        {"volume_back_music_reduce", Kind::Custom, "", "40",
         "<volume_back_music_reduce reduce_speed=\"-1\" restore_speed=\"-1\">40</volume_back_music_reduce>"},
        {"volume_surround_sound_reduce", Kind::Custom, "", "41",
         "<volume_surround_sound_reduce reduce_speed=\"-1\" restore_speed=\"-1\">41</volume_surround_sound_reduce>"},
        {"volume_effects_sound_reduce", Kind::Custom, "", "42",
         "<volume_effects_sound_reduce reduce_speed=\"-1\" restore_speed=\"-1\">42</volume_effects_sound_reduce>"},
        {"limit_group", Kind::Custom, "", "<name>g</name>",
         "<limit_group><close_type>1</close_type><max_count>1</max_count><name>g</name></limit_group>"},
        {"button_skip", Kind::Float, "99999"},
        {"button_continue", Kind::Float, "0"},
        {"render_objects_lock", Kind::Bool, "0"},
        {"disable_game_object_test", Kind::Bool, "0"},
        {"start_music_after_end", Kind::Text},
        {"check_volume_music_after_end", Kind::Bool, "0"},
        {"cut_scene", Kind::Bool, "0"},
        {"param_movie", Kind::Int, "0"},
        {"btn_click_to_continue", Kind::Custom, "", "<o parameter=\"p\" value=\"v\"/>", nullptr},
        {"Layers", Kind::Custom, "", "<x><resource>r</resource></x>", nullptr},
        {"start_music_after_start", Kind::Text},
        {"start_music_after_start_fade", Kind::Float, "-1"},
        {"continue_music", Kind::Bool, "0"},
        {"render_clip_pos", Kind::Vector, "9999,9999"},
        {"render_clip_size", Kind::Vector, "9999,9999"},
        {"mute_sounds", Kind::TextList},
        {"kill_sounds", Kind::TextList},
        {"kill_sounds_after_end", Kind::TextList},
        {"is_zoom_scene", Kind::Bool, "0"},
        {"close_frames", Kind::Bool, "0"},
        {"scene_scale_pos", Kind::Vector, "9999,9999"},
        {"scene_scale_max", Kind::Float, "1"},
        {"scene_scale_speed_open", Kind::Float, "100"},
        {"scene_scale_speed_close", Kind::Float, "100"},
        {"black_alpha_max", Kind::Int, "-1"},
        {"common_alpha_coeff", Kind::Float, "-1"},
        {"common_alpha_coeff_dis", Kind::Float, "-1"},
        {"HACK_LoadfadeSound", Kind::Float, "-1"},
        {"time_hide_cursor", Kind::Float, "2"},
        {"keep_disable_ctrls", Kind::TextList},
    });
}

TEST(TVeskarMovie, NameAndTemplateAreAttributesAndNestedDefaultsHold)
{
    const TVeskarMovie m = Read<TVeskarMovie>(
        "<Scene name=\"intro\" template=\"base\"><name>ignored</name><life_time>3</life_time></Scene>");
    EXPECT_EQ(m.name, "intro");
    EXPECT_EQ(m.template_name, "base");
    EXPECT_EQ(m.life_time, 3.0f);
    // Members the file does not name keep their defaults.
    EXPECT_EQ(m.param_movie, 0u);
    EXPECT_EQ(ReduceText(m.volume_back_music_reduce), "-1,-1,-1");
    EXPECT_EQ(ReduceText(m.volume_surround_sound_reduce), "-1,-1,-1");
    EXPECT_EQ(ReduceText(m.volume_effects_sound_reduce), "-1,-1,-1");
    EXPECT_EQ(m.limit_group.name, "");
    EXPECT_EQ(m.limit_group.max_count, 1);
    EXPECT_EQ(m.limit_group.close_type, 1);
    EXPECT_TRUE(m.Layers.empty());

    const std::string written = Write(m, "Scene");
    EXPECT_EQ(written.rfind("<Scene name=\"intro\" template=\"base\">", 0), 0u) << written;
    // Child elements are written in byte order: uppercase names first.
    EXPECT_LT(written.find("<HACK_LoadfadeSound>"), written.find("<Layers "));
    EXPECT_LT(written.find("<Layers "), written.find("<activate_bbt>"));
}

TEST(TVeskarMovieVolumeReduce, OwnTextAndAttributes)
{
    struct Case {
        const char* xml;
        const char* expected;  // value, reduce_speed, restore_speed
    };
    const Case cases[] = {
        {"<v reduce_speed=\"3\">50</v>", "50,3,-1"},
        {"<v reduce_speed=\"2\" restore_speed=\"2.5\">40</v>", "40,2,2.5"},
        {"<v/>", "0,-1,-1"},                      // present without text: 0
        {"<v restore_speed=\"\">7</v>", "7,-1,-1"},  // an empty attribute leaves the member
        {"<v>12<x>99</x></v>", "12,-1,-1"},        // child elements are not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(ReduceText(Read<TVeskarMovieVolumeReduce>(c.xml)), c.expected);
    }

    // In a movie: a present empty element gives 0, an absent one keeps -1.
    const TVeskarMovie m = Read<TVeskarMovie>("<Scene><volume_back_music_reduce/></Scene>");
    EXPECT_EQ(m.volume_back_music_reduce.value, 0);
    EXPECT_EQ(m.volume_effects_sound_reduce.value, -1);

    EXPECT_EQ(Write(TVeskarMovieVolumeReduce{40, 2.0f, -1.0f}, "volume_back_music_reduce"),
              "<volume_back_music_reduce reduce_speed=\"2\" restore_speed=\"-1\">40</volume_back_music_reduce>");
}

TEST(TLayerMovie, MemberTable)
{
    schemakit::CheckTable<TLayerMovie>({
        {"resource", Kind::Text},
        {"parent", Kind::Int, "0"},
        {"create_position", Kind::Vector, "0,0"},
        {"particle", Kind::Text},
        {"create_fx_position", Kind::Vector, "0,0"},
        {"animation", Kind::Text},
        {"anim_loop", Kind::Bool, "0"},
        {"movie_avi", Kind::Text},
        {"movie_sprite_mask", Kind::Text},
        {"create_anim_position", Kind::Vector, "0,0"},
        {"hot_spot", Kind::Bool, "0"},
        {"hot_spot_position", Kind::Vector, "0,0"},
        {"hot_spot_position_fx", Kind::Vector, "0,0"},
        {"movie_avi_hot_spot", Kind::Vector, "0,0"},
        {"movie_avi_wait_min_limit", Kind::Float, "-1"},
        {"movie_avi_wait_max_limit", Kind::Float, "-1"},
        {"enable_time", Kind::Float, "0"},
        {"enable_condition_end_layer", Kind::NumList},
        {"life_time", Kind::Float, "0"},
        {"alpha_enable_coeff", Kind::Float, "100"},
        {"alpha_disable_coeff", Kind::Float, "100"},
        {"fix_movie_avi_sound_life_time", Kind::Bool, "0"},
        {"start_global_music", Kind::Text},
        {"stop_global_music", Kind::Text},
        {"fast_alpha", Kind::Bool, "0"},
        {"loop", Kind::Bool, "0"},
        {"affine_together", Kind::Bool, "0"},
        {"affine_behavior", Kind::Custom, "", "<step><type>move</type></step>", nullptr},
        {"sound", Kind::Custom, "", "<name>door</name>", nullptr},
        {"default_resource_text", Kind::Text},
        {"resource_text", Kind::Text},
        {"resource_text_from_last_answer", Kind::Bool, "0"},
        {"resource_text_font", Kind::Text},
        {"resource_text_align", Kind::Text},
        {"resource_text_pos_offset", Kind::Vector, "0,0"},
        {"resource_text_size", Kind::Vector, "0,0"},
        {"param_movie", Kind::Int, "-1"},
        {"global_sound", Kind::Text},
        {"textbox", Kind::Custom, "", "<o><parameter>p</parameter></o>", nullptr},
        {"click_to_continue", Kind::Bool, "0"},
        {"click_to_continue_cursor", Kind::Text},
        {"dialog", Kind::Custom, "", "<dop_fon_num>4</dop_fon_num>", nullptr},
        {"tweens_loop", Kind::Custom, "", "<q><t><type>alpha</type></t></q>", nullptr},
        {"tweens_play", Kind::Custom, "", "<q><t><type>scale</type></t></q>", nullptr},
        {"start_clip_pos", Kind::Vector, "9999,9999"},
        {"clip_param", Kind::Vector, "9999,9999"},
        {"virtual_video_size", Kind::Vector, "9999,9999"},
        {"dimand_sound_stop", Kind::Bool, "0"},
        {"show_gui", Kind::Text},
    });
}

TEST(TLayerMovie, NestedRecordsAndListItemNames)
{
    const TVeskarMovie m = Read<TVeskarMovie>(
        "<Scene><Layers size=\"1\"><Layer>"
        "<affine_behavior><a><type>rotate</type><rotation>45</rotation></a></affine_behavior>"
        "<sound><name>door</name><loop>1</loop></sound>"
        "<dialog><answers><x><button>b1</button><movie>m1</movie></x><y><text>t2</text></y></answers>"
        "<one_answer>1</one_answer></dialog>"
        "<tweens_loop><queue><transform><type>alpha</type><duration>200</duration></transform>"
        "<transform><type>scale</type></transform></queue><queue/></tweens_loop>"
        "<enable_condition_end_layer><i>2</i><i>5</i></enable_condition_end_layer>"
        "</Layer></Layers></Scene>");
    ASSERT_EQ(m.Layers.size(), 1u);
    const TLayerMovie& l = m.Layers[0];
    EXPECT_EQ(l.param_movie, -1);  // a layer without "param_movie" takes the movie's
    ASSERT_EQ(l.affine_behavior.size(), 1u);
    EXPECT_EQ(l.affine_behavior[0].type, "rotate");
    EXPECT_EQ(l.affine_behavior[0].rotation, 45.0f);
    EXPECT_EQ(l.affine_behavior[0].alpha, 255.0f);
    EXPECT_EQ(l.sound.m_srSoundName, "door");
    EXPECT_TRUE(l.sound.loop);
    ASSERT_EQ(l.dialog.answers.size(), 2u);
    EXPECT_EQ(l.dialog.answers[0].button, "b1");
    EXPECT_EQ(l.dialog.answers[0].movie, "m1");
    EXPECT_EQ(l.dialog.answers[1].text, "t2");
    EXPECT_TRUE(l.dialog.one_answer);
    ASSERT_EQ(l.tweens_loop.size(), 2u);
    ASSERT_EQ(l.tweens_loop[0].size(), 2u);
    EXPECT_EQ(l.tweens_loop[0][0].type, "alpha");
    EXPECT_EQ(l.tweens_loop[0][0].duration, 200.0f);
    EXPECT_EQ(l.tweens_loop[0][1].type, "scale");
    EXPECT_TRUE(l.tweens_loop[1].empty());
    EXPECT_EQ(l.enable_condition_end_layer, (std::vector<int>{2, 5}));

    const std::string w = Write(m, "Scene");
    EXPECT_NE(w.find("<Layers size=\"1\"><Layer>"), std::string::npos) << w;
    EXPECT_NE(w.find("<affine_behavior size=\"1\"><action>"), std::string::npos) << w;
    EXPECT_NE(w.find("<answers size=\"2\"><answer>"), std::string::npos) << w;
    EXPECT_NE(w.find("<tweens_loop size=\"2\"><queue size=\"2\"><transform>"), std::string::npos) << w;
    EXPECT_NE(w.find("<queue size=\"0\"/></tweens_loop>"), std::string::npos) << w;
    EXPECT_NE(w.find("<enable_condition_end_layer size=\"2\"><param>2</param><param>5</param>"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("<tweens_play size=\"0\"/>"), std::string::npos) << w;
}

TEST(TVeskarMovie, ListsTakeAnyItemNameAndKeepOldContentOnAFailedItem)
{
    TVeskarMovie m = Read<TVeskarMovie>(
        "<Scene><mute_sounds size=\"2\"><action>a</action><sound>b</sound></mute_sounds></Scene>");
    EXPECT_EQ(m.mute_sounds, (std::vector<std::string>{"a", "b"}));
    // A second occurrence replaces the list; an empty text item spoils it.
    ReadInto("<Scene><mute_sounds><action>c</action><action/></mute_sounds>"
             "<kill_sounds><a>x</a></kill_sounds><kill_sounds><a>y</a></kill_sounds></Scene>",
             m);
    EXPECT_EQ(m.mute_sounds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m.kill_sounds, (std::vector<std::string>{"y"}));
}

TEST(TVeskarMovie, SmallRecordTables)
{
    schemakit::CheckTable<TVeskarMovieLimitGroup>({
        {"name", Kind::Text},
        {"max_count", Kind::Int, "1"},
        {"close_type", Kind::Int, "1"},
    });
    schemakit::CheckTable<TLayerMovieDialog>({
        {"answers", Kind::Custom, "", "<a><button>b</button></a>",
         "<answers size=\"1\"><answer><button>b</button><last_phrase></last_phrase><movie></movie><text></text></answer></answers>"},
        {"one_answer", Kind::Bool, "0"},
        {"dop_fon_num", Kind::Int, "0"},
        {"extralevel_dialog", Kind::Bool, "0"},
        {"extralevel_dialog_name", Kind::Text},
    });
    schemakit::CheckTable<TLayerMovieDialogAnswer>({
        {"button", Kind::Text},
        {"text", Kind::Text},
        {"movie", Kind::Text},
        {"last_phrase", Kind::Text},
    });
    schemakit::CheckTable<TAffineBehavior>({
        {"on_time", Kind::Float, "0"},
        {"on_end_last_action", Kind::Bool, "0"},
        {"type", Kind::Text},
        {"coeff", Kind::Float, "0"},
        {"move_position", Kind::Vector, "0,0"},
        {"rotation", Kind::Float, "0"},
        {"scale", Kind::Float, "0"},
        {"alpha", Kind::Float, "255"},
    });
    schemakit::CheckTable<TVideoParams>({
        {"ctrl_name", Kind::Text},
        {"delta", Kind::Vector, "0,0"},
        {"video", Kind::Text},
    });
    // The movie-on-GUI member holds only attributes, so this table is
    // checked member by member.
    using D = SpecificDialog;
    boundkit::CheckMemberTable<D>({
        {"<path_dlg>a.xml</path_dlg>", "a.xml", &D::path_dlg},
        {"<path_dlg_after_movie>b.xml</path_dlg_after_movie>", "b.xml", &D::path_dlg_after_movie},
        {"<name_object>obj</name_object>", "obj", &D::name_object},
        {"<layer>3</layer>", "3", &D::layer},
        {"<movie>mv</movie>", "mv", &D::movie},
        {"<movie_hide_nameObject>1</movie_hide_nameObject>", "1", &D::movie_hide_nameObject},
        {"<movie_hide_this>h</movie_hide_this>", "h", &D::movie_hide_this},
        {"<movie_disable_interaction>i</movie_disable_interaction>", "i", &D::movie_disable_interaction},
        {"<hide_only_sprite>1</hide_only_sprite>", "1", &D::hide_only_sprite},
        {"<play_movie_on_gui movie=\"m\"/>", "m", [](const D& r) { return r.play_movie_on_gui.movie; }},
        {"<play_movie_on_gui ctrl_name=\"c\"/>", "c", [](const D& r) { return r.play_movie_on_gui.ctrl_name; }},
    });
    // Exactly these names, with their defaults, in byte order.
    EXPECT_EQ(Write(SpecificDialog{}),
              "<r><hide_only_sprite>0</hide_only_sprite><layer>-1</layer><movie></movie>"
              "<movie_disable_interaction></movie_disable_interaction>"
              "<movie_hide_nameObject>0</movie_hide_nameObject><movie_hide_this></movie_hide_this>"
              "<name_object></name_object><path_dlg></path_dlg><path_dlg_after_movie></path_dlg_after_movie>"
              "<play_movie_on_gui ctrl_name=\"\" movie=\"\"/></r>");
}

TEST(SpecificDialog, MovieOnGuiIsReadFromAttributes)
{
    const SpecificDialog d = Read<SpecificDialog>(
        "<specific_dlg><path_dlg>dlg.xml</path_dlg>"
        "<play_movie_on_gui movie=\"m\" ctrl_name=\"screen\"><extra/></play_movie_on_gui></specific_dlg>");
    EXPECT_EQ(d.path_dlg, "dlg.xml");
    EXPECT_EQ(d.play_movie_on_gui.movie, "m");
    EXPECT_EQ(d.play_movie_on_gui.ctrl_name, "screen");
    EXPECT_EQ(Write(d.play_movie_on_gui, "play_movie_on_gui"),
              "<play_movie_on_gui ctrl_name=\"screen\" movie=\"m\"/>");

    // Items of the lists that hold specific dialogs and video parameters.
    DialogHolder h;
    h.dlgs.resize(1);
    h.videos.resize(2);
    const std::string w = Write(h);
    EXPECT_NE(w.find("<specific_dlg_list size=\"1\"><specific_dlg>"), std::string::npos) << w;
    EXPECT_NE(w.find("<videos size=\"2\"><video_param>"), std::string::npos) << w;
}

TEST(TVeskarMovie, RoundTripOfAFullMovie)
{
    const TVeskarMovie m = FullMovie();
    ExpectRoundTrip(m, "Scene");

    const TVeskarMovie back = Read<TVeskarMovie>(Write(m, "Scene"));
    EXPECT_EQ(back.template_name, "base");
    EXPECT_EQ(back.param_movie, 3u);
    EXPECT_EQ(back.activate_dialog_start.m_unregistered.m_attributes.at("mode"), "2");
    EXPECT_EQ(back.activate_dialog_end.m_unregistered.m_elements.at("delay"), "3");
    EXPECT_EQ(ReduceText(back.volume_surround_sound_reduce), "0,-1,4.5");
    ASSERT_EQ(back.Layers.size(), 2u);
    EXPECT_EQ(back.Layers[0].dialog.extralevel_dialog_name, "extra");
    EXPECT_EQ(back.Layers[0].tweens_loop.size(), 2u);
    EXPECT_EQ(back.Layers[0].virtual_video_size.x, 1024.0f);
    EXPECT_EQ(back.Layers[1].param_movie, -1);
    // The written text differs from a default movie's in every member.
    EXPECT_NE(Write(back, "Scene"), Write(TVeskarMovie{}, "Scene"));
}
