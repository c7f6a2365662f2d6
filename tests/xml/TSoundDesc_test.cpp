// The sound and particle description records: member names, defaults,
// nesting, list item names and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TSoundDesc.h"

using boundkit::MemberRow;
using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;

namespace {

std::string Sounds(const TSoundArray& a)
{
    std::string out;
    for (const TSoundDesc& s : a.sounds)
        out += s.m_srSoundName + ";";
    return out;
}

}  // namespace

TEST(TSoundDesc, EveryMemberHasItsName)
{
    using R = TSoundDesc;
    boundkit::CheckMemberTable<R>({
        {"<name>door</name>", "door", &R::m_srSoundName},
        {"<loop>1</loop>", "1", &R::loop},
        {"<period>true</period>", "1", &R::period},
        {"<period_min>1.5</period_min>", "1.5", &R::period_min},
        {"<period_max>2.25</period_max>", "2.25", &R::period_max},
        {"<release_with_fade>yes</release_with_fade>", "1", &R::release_with_fade},
        {"<frame_paused>1</frame_paused>", "1", &R::frame_paused},
        {"<catch_sound>1</catch_sound>", "1", &R::catch_sound},
        {"<override_block>1</override_block>", "1", &R::override_block},
    });
}

TEST(TSoundDesc, NamedSoundKeepsEveryOtherDefault)
{
    // <sound><name>door</name></sound> inside a movie layer.
    TSoundDesc s = Read<TSoundDesc>("<sound><name>door</name><volume>5</volume></sound>");
    EXPECT_EQ(s.m_srSoundName, "door");
    EXPECT_FALSE(s.loop);
    EXPECT_FALSE(s.period);
    EXPECT_EQ(s.period_min, 0.0f);
    EXPECT_EQ(s.period_max, 0.0f);
    EXPECT_FALSE(s.release_with_fade);
    EXPECT_FALSE(s.frame_paused);
    EXPECT_FALSE(s.catch_sound);
    EXPECT_FALSE(s.override_block);
    // Run-time state starts as the description operations expect it.
    EXPECT_EQ(s.m_fCountdown, 0.0f);
    EXPECT_TRUE(s.m_bPending);
    EXPECT_FALSE(s.m_bStarted);
    // The undeclared "volume" is dropped, the run-time state never written.
    EXPECT_EQ(Write(s, "sound"),
              "<sound><catch_sound>0</catch_sound><frame_paused>0</frame_paused><loop>0</loop>"
              "<name>door</name><override_block>0</override_block><period>0</period>"
              "<period_max>0</period_max><period_min>0</period_min>"
              "<release_with_fade>0</release_with_fade></sound>");
}

TEST(TSoundArray, MembersAndSoundItems)
{
    using R = TSoundArray;
    boundkit::CheckMemberTable<R>({
        {"<sounds><sound><name>a</name></sound></sounds>", "a;", [](const R& r) { return Sounds(r); }},
        {"<min_limit_time>3</min_limit_time>", "3", &R::min_limit_time},
        {"<max_limit_time>7.5</max_limit_time>", "7.5", &R::max_limit_time},
        {"<play_all>1</play_all>", "1", &R::play_all},
    });

    // Item names are not checked on reading; writing names every item "sound".
    TSoundArray a = Read<TSoundArray>(
        "<SoundsBack><sounds><sound><name>a</name></sound><x><name>b</name></x></sounds></SoundsBack>");
    EXPECT_EQ(Sounds(a), "a;b;");
    std::string written = Write(a, "SoundsBack");
    EXPECT_NE(written.find("<sounds size=\"2\"><sound><catch_sound>"), std::string::npos) << written;
    EXPECT_EQ(written.find("<x>"), std::string::npos) << written;
    a.sounds.pop_back();
    a.sounds[0].loop = true;
    a.play_all = true;
    EXPECT_EQ(Write(a, "SoundsBack"),
              "<SoundsBack><max_limit_time>0</max_limit_time><min_limit_time>0</min_limit_time>"
              "<play_all>1</play_all><sounds size=\"1\"><sound><catch_sound>0</catch_sound>"
              "<frame_paused>0</frame_paused><loop>1</loop><name>a</name>"
              "<override_block>0</override_block><period>0</period><period_max>0</period_max>"
              "<period_min>0</period_min><release_with_fade>0</release_with_fade></sound></sounds>"
              "</SoundsBack>");
}

TEST(TMagicParticleDescStruct, EveryMemberHasItsName)
{
    using R = TMagicParticleDescStruct;
    boundkit::CheckMemberTable<R>({
        {"<name>sparks</name>", "sparks", &R::name},
        {"<position x=\"3\"><y>-4</y></position>", "3,-4", &R::position},
        {"<loop>0</loop>", "0", &R::loop},
        {"<period_time_min_limit>1</period_time_min_limit>", "1", &R::period_time_min_limit},
        {"<period_time_max_limit>2</period_time_max_limit>", "2", &R::period_time_max_limit},
        {"<sound><name>hiss</name><loop>1</loop></sound>", "hiss1",
         [](const R& r) { return r.sound.m_srSoundName + Text(r.sound.loop); }},
    });
}

TEST(TMagicParticleDescStruct, DefaultsAndUnboundFields)
{
    TMagicParticleDescStruct p = Read<TMagicParticleDescStruct>(
        "<instance><name>fire</name><auto_play_on_parent_ctrl_visible>1</auto_play_on_parent_ctrl_visible>"
        "<skip_render_in_xo_and_mini>1</skip_render_in_xo_and_mini></instance>");
    EXPECT_EQ(p.name, "fire");
    EXPECT_TRUE(p.loop);  // no "loop": the effect loops
    EXPECT_EQ(p.m_nHandle, -1);
    EXPECT_EQ(p.m_nReserved, 0);
    // These two belong to the hand-written reader only.
    EXPECT_FALSE(p.auto_play_on_parent_ctrl_visible);
    EXPECT_FALSE(p.skip_render_in_xo_and_mini);
    EXPECT_EQ(p.sound.m_srSoundName, "");
}

TEST(TMagicParticleDescStruct, WritesNestedSoundAndInstanceItems)
{
    struct Layers {
        std::vector<TMagicParticleDescStruct> layer;
    };
    TMagicParticleDescStruct p;
    p.name = "smoke";
    p.position = hgeVector(10.5f, -2);
    p.loop = false;
    p.period_time_min_limit = 0.25f;
    p.period_time_max_limit = 4;
    p.sound.m_srSoundName = "puff";
    p.sound.period = true;
    p.m_nHandle = 7;  // run time: never written
    EXPECT_EQ(Write(p, "instance"),
              "<instance><loop>0</loop><name>smoke</name><period_time_max_limit>4</period_time_max_limit>"
              "<period_time_min_limit>0.25</period_time_min_limit>"
              "<position x=\"10.5\" y=\"-2\"><x>10.5</x><y>-2</y></position>"
              "<sound><catch_sound>0</catch_sound><frame_paused>0</frame_paused><loop>0</loop>"
              "<name>puff</name><override_block>0</override_block><period>1</period>"
              "<period_max>0</period_max><period_min>0</period_min>"
              "<release_with_fade>0</release_with_fade></sound></instance>");
    boundkit::ExpectRoundTrip(p, "instance");
    TMagicParticleDescStruct back = Read<TMagicParticleDescStruct>(Write(p, "instance"));
    EXPECT_EQ(back.m_nHandle, -1);

    // In a list the items are named "instance".
    std::vector<TMagicParticleDescStruct> list{p, TMagicParticleDescStruct{}};
    std::string written = Write(list, "layer");
    EXPECT_EQ(written.rfind("<layer size=\"2\"><instance><loop>0</loop>", 0), 0u) << written;
    EXPECT_NE(written.find("</instance><instance><loop>1</loop>"), std::string::npos) << written;
}
