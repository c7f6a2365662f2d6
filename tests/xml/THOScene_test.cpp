// The scene layout records: member tables, the "no layer" and scale
// defaults, nesting of entries, list item names and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/THOScene.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;
using schemakit::Kind;

namespace {

// The names of an entry and of its children, depth first: "a(b(c),d)".
std::string Tree(const THOObject& o)
{
    std::string out = o.name;
    if (!o.objects.empty()) {
        out.push_back('(');
        for (size_t i = 0; i < o.objects.size(); ++i) {
            if (i)
                out.push_back(',');
            out.append(Tree(o.objects[i]));
        }
        out.push_back(')');
    }
    return out;
}

}  // namespace

TEST(THOScene, MemberTables)
{
    schemakit::CheckTable<THOObject>({
        {"name", Kind::Text},
        {"click_type", Kind::Int, "0"},
        {"layer", Kind::Int, "-2147483640"},
        {"loop", Kind::Bool, "0"},
        {"position", Kind::Vector, "0,0"},
        {"size", Kind::Vector, "0,0"},
        {"rotation", Kind::Float, "0"},
        {"scale", Kind::Vector, "1,1"},
        {"hide", Kind::Bool, "0"},
        {"type", Kind::Int, "0"},
        {"anim_idle", Kind::Float, "0"},
        {"anim_begin", Kind::Float, "0"},
        {"hide_type", Kind::Int, "0"},
        {"bonus_score", Kind::Int, "0"},
        {"inventory_obj", Kind::Text},
        {"manual_render", Kind::Bool, "0"},
        {"under_gui", Kind::Bool, "0"},
        {"current_state", Kind::Int, "0"},
        {"disable", Kind::Bool, "0"},
        {"visible", Kind::Bool, "1"},
        {"flip_x", Kind::Bool, "0"},
        {"flip_Y", Kind::Bool, "0"},
        {"current_event_params", Kind::Text},
        {"first_position", Kind::Vector, "0,0"},
        {"first_scale", Kind::Vector, "1,1"},
        {"first_rotation", Kind::Float, "0"},
        {"objects", Kind::Custom, "", "<x><name>child</name></x>", nullptr},
        {"state_image_box", Kind::Int, "0"},
        {"add_save", Kind::Text},
        {"resource", Kind::Text},
        {"clipping_sprite_border_alpha", Kind::Int, "0"},
        {"clone_id", Kind::Text, "original"},
        {"anchor", Kind::Vector, "0,0"},
    });
    schemakit::CheckTable<TWorldField>({
        {"index", Kind::Int, "-1"},
        {"rect", Kind::Custom, "", "<left>1</left><bottom>-4</bottom>",
         "<rect><bottom>-4</bottom><left>1</left><right>0</right><top>0</top></rect>"},
        {"objects", Kind::Custom, "", "<x><name>lamp</name></x>", nullptr},
    });
    schemakit::CheckTable<THOScene>({
        {"fields", Kind::Custom, "", "<x><index>2</index></x>", nullptr},
    });
    schemakit::CheckTable<TSceneAnimations>({
        {"Objects", Kind::Custom, "", "<x><name>bird</name><type>1</type></x>", nullptr},
    });
    const char* instance = "<x><name>fire</name></x>";
    schemakit::CheckTable<TSceneMagicParticles>({
        {"lower_layer", Kind::Custom, "", instance, nullptr},
        {"middle_layer", Kind::Custom, "", instance, nullptr},
        {"upper_layer", Kind::Custom, "", instance, nullptr},
    });
}

TEST(THOScene, EntryDefaultsMarkWhatIsNotGiven)
{
    THOObject o = Read<THOObject>("<object><name>vase</name></object>");
    EXPECT_EQ(o.name, "vase");
    EXPECT_EQ(o.layer, THOObject::kNoLayer);
    EXPECT_EQ(o.layer, static_cast<int>(0x80000008u));
    EXPECT_EQ(Text(o.scale), "1,1");
    EXPECT_EQ(Text(o.first_scale), "1,1");
    EXPECT_TRUE(o.visible);
    EXPECT_EQ(o.clone_id, "original");

    // Any given layer, 0 included, is a layer.
    EXPECT_EQ(Read<THOObject>("<object><layer>0</layer></object>").layer, 0);
    EXPECT_EQ(Read<THOObject>("<object><layer>-5</layer></object>").layer, -5);
    // An empty value element leaves the member alone.
    EXPECT_EQ(Read<THOObject>("<object><layer/><clone_id></clone_id></object>").layer, THOObject::kNoLayer);

    TWorldField f = Read<TWorldField>("<field><objects/></field>");
    EXPECT_EQ(f.index, -1);
    EXPECT_EQ(f.rect.left + f.rect.top + f.rect.right + f.rect.bottom, 0);
    EXPECT_TRUE(f.objects.empty());
}

TEST(THOScene, EntriesNestToAnyDepth)
{
    // Item element names are not checked on reading; a deeper level is read
    // by the same binding and keeps its own defaults.
    THOScene scene = Read<THOScene>(
        "<Scene><fields>"
        "<field><index>0</index><rect><left>1</left><top>2</top><right>3</right><bottom>4</bottom></rect>"
        "<objects><object><name>a</name><layer>7</layer>"
        "<objects><o><name>b</name><objects><deep><name>c</name><visible>0</visible></deep></objects></o>"
        "<o><name>d</name></o></objects></object></objects></field>"
        "<f><index>5</index></f>"
        "</fields></Scene>");
    ASSERT_EQ(scene.fields.size(), 2u);
    const TWorldField& f = scene.fields[0];
    EXPECT_EQ(f.rect.left, 1);
    EXPECT_EQ(f.rect.top, 2);
    EXPECT_EQ(f.rect.right, 3);
    EXPECT_EQ(f.rect.bottom, 4);
    ASSERT_EQ(f.objects.size(), 1u);
    EXPECT_EQ(Tree(f.objects[0]), "a(b(c),d)");
    EXPECT_EQ(f.objects[0].layer, 7);
    const THOObject& c = f.objects[0].objects[0].objects[0];
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.layer, THOObject::kNoLayer);  // not inherited from the parent
    EXPECT_EQ(scene.fields[1].index, 5);

    // Written back, every level names its items by type.
    THOScene small;
    small.fields.resize(1);
    small.fields[0].index = 3;
    small.fields[0].objects.resize(1);
    small.fields[0].objects[0].name = "p";
    small.fields[0].objects[0].objects.resize(1);
    small.fields[0].objects[0].objects[0].name = "q";
    std::string written = Write(small, "Scene");
    EXPECT_EQ(written.rfind("<Scene><fields size=\"1\"><field><index>3</index><objects size=\"1\"><object>", 0), 0u)
        << written;
    EXPECT_NE(written.find("<name>p</name><objects size=\"1\"><object><add_save></add_save>"), std::string::npos) << written;
    EXPECT_EQ(written.find("<o>"), std::string::npos);
    boundkit::ExpectRoundTrip(scene, "Scene");
}

TEST(THOScene, WritesAnEntryInNameOrder)
{
    THOObject o;
    o.name = "key";
    o.layer = 12;
    o.position = hgeVector(10.5f, -3);
    o.scale = hgeVector(2, 0.5f);
    o.flip_Y = true;
    o.clone_id = "c1";
    EXPECT_EQ(Write(o, "object"),
              "<object><add_save></add_save><anchor x=\"0\" y=\"0\"><x>0</x><y>0</y></anchor><anim_begin>0</anim_begin>"
              "<anim_idle>0</anim_idle><bonus_score>0</bonus_score><click_type>0</click_type>"
              "<clipping_sprite_border_alpha>0</clipping_sprite_border_alpha><clone_id>c1</clone_id>"
              "<current_event_params></current_event_params><current_state>0</current_state><disable>0</disable>"
              "<first_position x=\"0\" y=\"0\"><x>0</x><y>0</y></first_position>"
              "<first_rotation>0</first_rotation><first_scale x=\"1\" y=\"1\"><x>1</x><y>1</y></first_scale>"
              "<flip_Y>1</flip_Y><flip_x>0</flip_x><hide>0</hide><hide_type>0</hide_type>"
              "<inventory_obj></inventory_obj><layer>12</layer><loop>0</loop><manual_render>0</manual_render>"
              "<name>key</name><objects size=\"0\"/>"
              "<position x=\"10.5\" y=\"-3\"><x>10.5</x><y>-3</y></position><resource></resource>"
              "<rotation>0</rotation><scale x=\"2\" y=\"0.5\"><x>2</x><y>0.5</y></scale>"
              "<size x=\"0\" y=\"0\"><x>0</x><y>0</y></size><state_image_box>0</state_image_box>"
              "<type>0</type><under_gui>0</under_gui><visible>1</visible></object>");
}

TEST(THOScene, RoundTripOfFilledRecords)
{
    THOObject o;
    o.name = "clock";
    o.click_type = 2;
    o.layer = 0;
    o.loop = true;
    o.position = hgeVector(1, 2);
    o.size = hgeVector(30, 40);
    o.rotation = 0.25f;
    o.scale = hgeVector(-1, 1);
    o.hide = true;
    o.type = 3;
    o.anim_idle = 1.5f;
    o.anim_begin = 2.5f;
    o.hide_type = 4;
    o.bonus_score = 100;
    o.inventory_obj = "gear";
    o.manual_render = true;
    o.under_gui = true;
    o.current_state = 5;
    o.disable = true;
    o.visible = false;
    o.flip_x = true;
    o.flip_Y = true;
    o.current_event_params = "a|b";
    o.first_position = hgeVector(-7, 8);
    o.first_scale = hgeVector(0.5f, 0.5f);
    o.first_rotation = 3.25f;
    o.state_image_box = 6;
    o.add_save = "extra";
    o.resource = "res";
    o.clipping_sprite_border_alpha = 200;
    o.clone_id = "clone_2";
    o.anchor = hgeVector(0.5f, 1);
    o.objects.push_back(o);

    THOScene scene;
    scene.fields.resize(2);
    scene.fields[0].index = 1;
    scene.fields[0].rect = TRECT{10, 20, 30, 40};
    scene.fields[0].objects = {o, THOObject{}};
    boundkit::ExpectRoundTrip(scene, "Scene");
    THOScene back = Read<THOScene>(Write(scene, "Scene"));
    ASSERT_EQ(back.fields.size(), 2u);
    ASSERT_EQ(back.fields[0].objects.size(), 2u);
    const THOObject& b = back.fields[0].objects[0];
    EXPECT_EQ(b.layer, 0);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(b.clone_id, "clone_2");
    EXPECT_EQ(Text(b.anchor), "0.5,1");
    EXPECT_EQ(Tree(b), "clock(clock)");
    EXPECT_EQ(back.fields[0].rect.bottom, 40);
    EXPECT_EQ(back.fields[0].objects[1].layer, THOObject::kNoLayer);

    TSceneAnimations anims;
    anims.Objects = {o};
    std::string written = Write(anims, "Animations");
    EXPECT_EQ(written.rfind("<Animations><Objects size=\"1\"><object>", 0), 0u) << written;
    boundkit::ExpectRoundTrip(anims, "Animations");
}

TEST(THOScene, ParticleAndMovieLayerFilesShareOneRecord)
{
    const char* particles =
        "<ParticlesScene><lower_layer><instance><name>dust</name><loop>0</loop></instance></lower_layer>"
        "<middle_layer/><upper_layer><a><name>glow</name></a><b><name>rain</name>"
        "<position x=\"4\" y=\"5\"/></b></upper_layer></ParticlesScene>";
    TSceneMagicParticles p = Read<TSceneMagicParticles>(particles);
    ASSERT_EQ(p.lower_layer.size(), 1u);
    EXPECT_EQ(p.lower_layer[0].name, "dust");
    EXPECT_FALSE(p.lower_layer[0].loop);
    EXPECT_TRUE(p.middle_layer.empty());
    ASSERT_EQ(p.upper_layer.size(), 2u);
    EXPECT_TRUE(p.upper_layer[0].loop);
    EXPECT_EQ(Text(p.upper_layer[1].position), "4,5");

    // A movie file: names are movie names; the entries read all the same.
    TSceneMagicParticles m = Read<TSceneMagicParticles>(
        "<MoviesScene><lower_layer><movie><name>intro_fire</name></movie></lower_layer></MoviesScene>");
    ASSERT_EQ(m.lower_layer.size(), 1u);
    EXPECT_EQ(m.lower_layer[0].name, "intro_fire");

    std::string written = Write(p, "ParticlesScene");
    EXPECT_NE(written.find("<middle_layer size=\"0\"/><upper_layer size=\"2\"><instance>"), std::string::npos)
        << written;
    EXPECT_EQ(written.find("<a>"), std::string::npos);
    boundkit::ExpectRoundTrip(p, "ParticlesScene");
}
