// The hidden-object description: its member table with every default, the
// store of undeclared names, the states list and its nested records, and a
// round trip over a filled description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xml/BoundRecordKit.h"
#include "xml/SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

using boundkit::Read;
using boundkit::Text;
using boundkit::Write;
using schemakit::Kind;
using schemakit::Row;

TEST(THidingObjectDesc, MemberTable)
{
    schemakit::CheckTable<THidingObjectDesc>({
            {"name", Kind::Text},
            {"name_desc", Kind::Text},
            {"name_desc_sprite", Kind::Text},
            {"type", Kind::Text},
            {"global_desc", Kind::Text},
            {"on_get_desc", Kind::Text},
            {"on_get_desc_sprite", Kind::Text},
            {"states", Kind::Custom, "", "<state><jump_to_state>2</jump_to_state></state>", nullptr},
            {"inventory_slot", Kind::Int, "0"},
            {"particle_to_inventory", Kind::Text},
            {"drag_particle_inventory", Kind::Text},
            {"gui_get_object_particle", Kind::Text},
            {"get_object_particle_pos", Kind::Vector, "0,0"},
            {"particle_get_scale", Kind::Float, "1"},
            {"particle_get_layer_delta", Kind::Int, "0"},
            {"particle_hover_scale", Kind::Float, "1"},
            {"particle_idle_scale", Kind::Float, "1"},
            {"particle_drag_scale", Kind::Float, "1"},
            {"morph_tween", Kind::Int, "-1"},
            {"particle_to_inventory_delta", Kind::Vector, "0,0"},
            {"particle_to_inventory_drag_delta", Kind::Vector, "0,0"},
            {"particle_to_inventory_drop_delta", Kind::Vector, "0,0"},
            {"particle_to_inventory_hover_delta", Kind::Vector, "0,0"},
            {"particle_combine_objects", Kind::Text},
            {"particle_inventory_kill", Kind::Custom, "", "<name>smoke</name>", nullptr},
            {"particle_inventory_add", Kind::Custom, "", "<name>sparks</name>", nullptr},
            {"type_accept_effect", Kind::Int, "0"},
            {"accept_no_effect", Kind::Bool, "0"},
            {"take_sound", Kind::Text},
            {"inventory_combi", Kind::Text},
            {"combi_result", Kind::Text},
            {"sprite", Kind::Text},
            {"mask_sprite", Kind::Text},
            {"to_image_anim", Kind::Text},
            {"to_shirt_anim", Kind::Text},
            {"animation_descs", Kind::Custom, "", "<a><name>wave</name><states><s>1</s></states></a>",
             "<animation_descs size=\"1\"><animation><name>wave</name><states size=\"1\"><action>1</action></states>"
             "<states_second size=\"0\"/></animation></animation_descs>"},
            {"left_gui_norm_spt", Kind::Text},
            {"left_gui_back_spt", Kind::Text},
            {"sprite_silhouette", Kind::Text},
            {"sprite_desc", Kind::Text},
            {"sprite_path", Kind::Text},
            {"sprite_icon", Kind::Text},
            {"single_sprite_icon", Kind::Text},
            {"get_video", Kind::Text},
            {"inventory_obj_sprite_icons", Kind::TextList},
            {"inventory_multiobj_desc", Kind::TextList},
            {"inventory_obj_intersect_movies", Kind::TextList},
            {"inventory_obj_intersect_movie", Kind::Text},
            {"inventory_obj_drag_movie", Kind::Text},
            {"inventory_obj_can_cast_movie", Kind::Text},
            {"morph_is_useful_movie", Kind::Text},
            {"inventory_obj_idle_movies", Kind::TextList},
            {"inventory_add_cnt", Kind::Int, "1"},
            {"tween_over_type", Kind::Int, "0"},
            {"tween_over_name", Kind::Text},
            {"sprite_icon_add", Kind::Text},
            {"sprite_icon_back", Kind::Text},
            {"drag_spt", Kind::Text},
            {"drag_on_target_spt", Kind::Text},
            {"drag_mask_spt", Kind::Text},
            {"drag_delta", Kind::Vector, "0,0"},
            {"tame_drag", Kind::Bool, "0"},
            {"window_spt", Kind::Text},
            {"fly_spt", Kind::Text},
            {"last_multi_spt", Kind::Text},
            {"clip_textures", Kind::Bool, "0"},
            {"inventory_max_parts", Kind::Int, "0"},
            {"inventory_obj_multisprite_icons", Kind::Text},
            {"complete_inv_obj", Kind::Text},
            {"text_inv_desc", Kind::Text},
            {"text_inv_desc_sprite", Kind::Text},
            {"text_inv_bbt", Kind::Text},
            {"sprite_inventory_popup_text", Kind::Text},
            {"on_get_title", Kind::Text},
            {"global_inventory_object", Kind::Bool, "0"},
            {"parts_names", Kind::TextList},
            {"general_object_name", Kind::Text},
            {"layer", Kind::Int, "1"},
            {"decor", Kind::Bool, "1"},
            {"hide_alpha", Kind::Int, "255"},
            {"search_magnifier", Kind::Bool, "0"},
            {"part_of_global_obj", Kind::Bool, "0"},
            {"alternative_font", Kind::Text},
            {"accept_particle", Kind::Text},
            {"start_fly_pos", Kind::Vector, "9999,9999"},
            {"delta_accept_particle", Kind::Vector, "0,0"},
            {"fallen_down", Kind::Bool, "0"},
            {"blocked", Kind::Bool, "0"},
            {"hard_blocked", Kind::Bool, "0"},
            {"artefact", Kind::Bool, "0"},
            {"wall", Kind::Bool, "0"},
            {"mutex", Kind::Int, "0"},
            {"radius_effect", Kind::Int, "0"},
            {"move_particle", Kind::Text},
            {"inventory_obj", Kind::Bool, "0"},
            {"inventory_need_obj", Kind::Text},
            {"inventory_need_objects", Kind::TextList},
            {"combine_inventory_objects", Kind::TextList},
            {"inventory_need_cnt", Kind::Int, "0"},
            {"inventory_use_cnt", Kind::Int, "0"},
            {"one_use_one_object", Kind::Bool, "0"},
            {"inventory_drug_save", Kind::Bool, "0"},
            {"inventory_move_object", Kind::Bool, "0"},
            {"inventory_use_hide_timer", Kind::Float, "-1"},
            {"inventory_move_fx", Kind::Text},
            {"inventory_move_fx_delta", Kind::Vector, "0,0"},
            {"inventory_move_sound", Kind::Text},
            {"text_next_location", Kind::Text},
            {"delta_text_next_location", Kind::Vector, "0,0"},
            {"force_show_text", Kind::Bool, "0"},
            {"sleep_tiegel", Kind::Float, "0"},
            {"start_game", Kind::Int, "-1"},
            {"particle_fly", Kind::Text},
            {"offset_particle_fly", Kind::Vector, "0,0"},
            {"drag", Kind::Bool, "1"},
            {"inv_onmouse_aftercast", Kind::Bool, "0"},
            {"decorate", Kind::Bool, "0"},
            {"no_check", Kind::Bool, "0"},
            {"match3_autofind_delete_object", Kind::Bool, "1"},
            {"anchor", Kind::Vector, "0,0"},
            {"particle_in_drag", Kind::Text},
            {"particle_in_drag_pos", Kind::Vector, "0,0"},
            {"kill_sound_state", Kind::Int, "-1"},
            {"kill_sound_list", Kind::Text},
            {"skip_trans_blocking", Kind::Bool, "0"},
            {"particle_under", Kind::Bool, "0"},
            {"hide_in_open_frame", Kind::Bool, "0"},
            {"soulbound", Kind::Text},
            {"watch_drag", Kind::Text},
            {"reverse_soulbound", Kind::TextList},
            {"special_hint", Kind::Custom, "", "<h><name>key</name><shift x=\"1\" y=\"2\"/></h>",
             "<special_hint size=\"1\"><special_hint><name>key</name><shift x=\"1\" y=\"2\"><x>1</x><y>2</y></shift>"
             "</special_hint></special_hint>"},
            {"bound_pos", Kind::Vector, "9999,9999"},
            {"bound_obj", Kind::Text},
            {"angler", Kind::Bool, "0"},
            {"magnet", Kind::Text},
            {"underlying_spt", Kind::Text},
            {"disable_missclick_HO", Kind::Bool, "0"},
    });
}

TEST(THidingObjectDesc, SmallRecordTables)
{
    {
        SCOPED_TRACE("TWorldAnimBind");
        schemakit::CheckTable<TWorldAnimBind>({
            {"name", Kind::Text},
            {"states", Kind::TextList},
            {"states_second", Kind::TextList},
        });
    }
    {
        SCOPED_TRACE("SpecHintObj");
        schemakit::CheckTable<SpecHintObj>({
            {"name", Kind::Text},
            {"shift", Kind::Vector, "0,0"},
        });
    }
}

// A description built without a file (as a movie object's own) and one read
// from an element that names only a few members hold the same defaults.
TEST(THidingObjectDesc, EmptyElementGivesTheDefaults)
{
    struct Case {
        const char* source;
        THidingObjectDesc d;
    };
    const Case cases[] = {
        {"built", THidingObjectDesc{}},
        {"<object/>", Read<THidingObjectDesc>("<object/>")},
        {"name and sprite", Read<THidingObjectDesc>("<object><name>lamp</name><sprite>lamp_spr</sprite></object>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const THidingObjectDesc& d = c.d;
        EXPECT_EQ(d.layer, 1);
        EXPECT_EQ(d.hide_alpha, 255);
        EXPECT_TRUE(d.decor);
        EXPECT_TRUE(d.drag);
        EXPECT_TRUE(d.match3_autofind_delete_object);
        EXPECT_EQ(d.inventory_add_cnt, 1);
        EXPECT_EQ(Text(d.start_fly_pos), "9999,9999");
        EXPECT_EQ(Text(d.bound_pos), "9999,9999");
        EXPECT_EQ(d.inventory_use_hide_timer, -1.0f);
        EXPECT_EQ(d.morph_tween, -1);
        EXPECT_EQ(d.start_game, -1);
        EXPECT_EQ(d.kill_sound_state, -1);
        EXPECT_EQ(d.particle_get_scale, 1.0f);
        EXPECT_TRUE(d.states.empty());
        EXPECT_TRUE(d.m_unregisteredObjectDescParams.empty());
        // The nested particle records carry their own defaults.
        EXPECT_TRUE(d.particle_inventory_add.loop);
        EXPECT_FALSE(d.particle_inventory_kill.loop);
        EXPECT_EQ(d.particle_inventory_add.m_nHandle, -1);
        EXPECT_TRUE(d.particle_inventory_add.name.empty());
        EXPECT_EQ(d.particle_hover_scale, 1.0f);
        EXPECT_EQ(d.particle_idle_scale, 1.0f);
        EXPECT_EQ(d.particle_drag_scale, 1.0f);
        EXPECT_EQ(d.inventory_slot, 0);
        EXPECT_FALSE(d.inventory_obj);
        EXPECT_TRUE(d.animation_descs.empty());
        // The sprites are resolved by the scene, never by a read.
        for (const hgeSprite* sprite : {d.m_pSprite, d.m_pMaskSprite, d.m_pDragMaskSprite, d.m_pSilhouetteSprite,
                                        d.m_pLeftGuiNormSprite, d.m_pLeftGuiBackSprite})
            EXPECT_EQ(sprite, nullptr);
    }
    EXPECT_EQ(cases[2].d.name, "lamp");
    EXPECT_EQ(cases[2].d.sprite, "lamp_spr");
}

TEST(THidingObjectDesc, UndeclaredNamesGoToTheStore)
{
    THidingObjectDesc d = Read<THidingObjectDesc>(
        "<object kind=\"vase\"><name>vase</name><speed>3.5</speed><Layer>4</Layer><layer>2</layer></object>");
    EXPECT_EQ(d.name, "vase");
    EXPECT_EQ(d.layer, 2);
    const UnregisteredMembers& store = d.m_unregisteredObjectDescParams;
    EXPECT_EQ(store.getMemberAsSrString("speed"), "3.5");
    // Letter case counts: "Layer" is not the declared "layer".
    EXPECT_EQ(store.getMemberAsSrString("Layer"), "4");
    EXPECT_EQ(store.m_attributes.at("kind"), "vase");

    // Written back after the declared members, and read into the store again.
    const std::string written = Write(d, "object");
    EXPECT_EQ(written.rfind("<Layer>4</Layer>"), written.find("<Layer>4</Layer>"));
    EXPECT_LT(written.find("<wall>"), written.find("<Layer>4</Layer>"));
    EXPECT_EQ(written.rfind("<object kind=\"vase\">", 0), 0u) << written.substr(0, 40);
    THidingObjectDesc back = Read<THidingObjectDesc>(written);
    EXPECT_EQ(back.m_unregisteredObjectDescParams.getMemberAsSrString("speed"), "3.5");

    // Each description keeps its own names.
    THidingObjectDesc other = Read<THidingObjectDesc>("<object><radius>9</radius></object>");
    EXPECT_EQ(other.m_unregisteredObjectDescParams.getMemberAsSrString("speed"), "");
    EXPECT_EQ(d.m_unregisteredObjectDescParams.getMemberAsSrString("radius"), "");
}

TEST(THidingObjectDesc, StatesListTakesEveryChild)
{
    const THidingObjectDesc d = Read<THidingObjectDesc>(
        "<object><states size=\"7\"><state><jump_to_state>3</jump_to_state></state>"
        "<anything/><states><jump_to_state>1</jump_to_state></states></states></object>");
    ASSERT_EQ(d.states.size(), 3u);
    EXPECT_EQ(d.states[0].jump_to_state, 3);
    EXPECT_EQ(d.states[1].jump_to_state, -1);
    EXPECT_EQ(d.states[2].jump_to_state, 1);

    const std::string written = Write(d, "object");
    EXPECT_NE(written.find("<states size=\"3\"><states>"), std::string::npos) << written.substr(0, 200);

    // A copy carries its states.
    THidingObjectDesc copy = d;
    copy.states[0].jump_to_state = 8;
    EXPECT_EQ(d.states[0].jump_to_state, 3);
    EXPECT_EQ(copy.states.size(), 3u);
}

TEST(THidingObjectDesc, RoundTripOfAFilledDescription)
{
    THidingObjectDesc d;
    d.name = "key";
    d.type = "inventory";
    d.inventory_slot = 3;
    d.get_object_particle_pos = {4.0f, -5.0f};
    d.particle_get_scale = 0.5f;
    d.particle_inventory_kill.name = "poof";
    d.particle_inventory_kill.position = {1.0f, 2.0f};
    d.particle_inventory_kill.sound.m_srSoundName = "poof_snd";
    d.particle_inventory_add.name = "sparkle";
    d.particle_inventory_add.loop = false;
    d.animation_descs = {TWorldAnimBind{"wave", {"1", "2"}, {"3"}}};
    d.inventory_obj_idle_movies = {"idle1", "idle2"};
    d.layer = 7;
    d.decor = false;
    d.hide_alpha = 100;
    d.start_fly_pos = {10.0f, 20.0f};
    d.inventory_use_hide_timer = 2.5f;
    d.drag = false;
    d.special_hint = {SpecHintObj{"hint", {6.0f, 7.0f}}, SpecHintObj{"h2", {}}};
    d.reverse_soulbound = {"a"};
    d.disable_missclick_HO = true;
    d.states.resize(2);
    d.states[1].jump_to_state = 4;
    d.m_unregisteredObjectDescParams.SetElement("speed", "12");
    d.m_unregisteredObjectDescParams.SetAttribute("tag", "x");
    boundkit::ExpectRoundTrip(d, "object");

    const THidingObjectDesc back = Read<THidingObjectDesc>(Write(d, "object"));
    EXPECT_EQ(back.layer, 7);
    EXPECT_FALSE(back.decor);
    EXPECT_EQ(back.particle_inventory_kill.sound.m_srSoundName, "poof_snd");
    EXPECT_FALSE(back.particle_inventory_add.loop);
    ASSERT_EQ(back.states.size(), 2u);
    EXPECT_EQ(back.states[1].jump_to_state, 4);
    ASSERT_EQ(back.special_hint.size(), 2u);
    EXPECT_EQ(Text(back.special_hint[0].shift), "6,7");
}
