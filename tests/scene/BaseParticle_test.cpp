// The particle display object as a bound record: the particle
// description's names on a display object, and held by value in a record.
#include <gtest/gtest.h>

#include <string>

#include "media/CSoundSystem.h"
#include "scene/BaseParticle.h"
#include "support/ParticleTreeKit.h"
#include "xml/BoundRecordKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TSoundDesc.h"

using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;

namespace {

// A record that holds a particle display object by value, as a
// hidden-object description does.
struct KillHolder {
    BaseParticle particle_inventory_kill;
};

}  // namespace

void DeclareXml(pugi::XmlDecl<KillHolder>& d)
{
    d.Element("particle_inventory_kill", &KillHolder::particle_inventory_kill);
}

TEST(BaseParticle, SameNamesButDoesNotLoopByDefault)
{
    const char* xml = "<p><name>glow</name><position x=\"1\" y=\"2\"/>"
                      "<period_time_min_limit>0.5</period_time_min_limit>"
                      "<period_time_max_limit>1.5</period_time_max_limit>"
                      "<sound><name>ding</name></sound></p>";
    TMagicParticleDescStruct desc = Read<TMagicParticleDescStruct>(xml);
    BaseParticle object;
    ReadInto(xml, object);
    EXPECT_TRUE(desc.loop);
    EXPECT_FALSE(object.loop);
    EXPECT_EQ(object.name, "glow");
    EXPECT_EQ(Text(object.position), "1,2");
    EXPECT_EQ(object.period_time_min_limit, 0.5f);
    EXPECT_EQ(object.period_time_max_limit, 1.5f);
    EXPECT_EQ(object.sound.m_srSoundName, "ding");
    EXPECT_EQ(object.GetHandle(), -1);
    // Same names, same text (but "loop").
    desc.loop = false;
    EXPECT_EQ(Write(object, "p"), Write(desc, "p"));

    ReadInto("<p><loop>1</loop></p>", object);
    EXPECT_TRUE(object.loop);
    EXPECT_EQ(object.name, "glow");  // the rest stays

    BaseParticle named("rain");
    EXPECT_EQ(named.name, "rain");
    EXPECT_FALSE(named.loop);
}

TEST(BaseParticle, HeldByValueInARecord)
{
    // A member element is read into a fresh object and assigned; copies of
    // the holder copy the description, independently.
    KillHolder h;
    h.particle_inventory_kill.name = "old";
    h.particle_inventory_kill.m_bAutoRemove = true;
    ReadInto("<o><particle_inventory_kill><name>burst</name><loop>1</loop></particle_inventory_kill></o>", h);
    EXPECT_EQ(h.particle_inventory_kill.name, "burst");
    EXPECT_TRUE(h.particle_inventory_kill.loop);
    EXPECT_FALSE(h.particle_inventory_kill.m_bAutoRemove);  // a fresh object replaced it

    KillHolder copy = h;
    copy.particle_inventory_kill.name = "other";
    copy.particle_inventory_kill.sound.m_srSoundName = "s";
    EXPECT_EQ(h.particle_inventory_kill.name, "burst");
    EXPECT_EQ(h.particle_inventory_kill.sound.m_srSoundName, "");
    EXPECT_TRUE(copy.particle_inventory_kill.loop);
    EXPECT_EQ(copy.particle_inventory_kill.GetHandle(), -1);
    boundkit::ExpectRoundTrip(copy, "o");
}

TEST(BaseParticle, StartPlaysItsSoundDescription)
{
    test::ParticleTree tree({{"glow", test::StillEffect("glow", ""), ""}});
    ASSERT_TRUE(tree.Ready());
    BaseParticle object("glow");
    object.sound.m_srSoundName = "hum";
    object.sound.loop = true;
    object.position = hgeVector(30.0f, 40.0f);
    ASSERT_TRUE(object.Start(true));
    EXPECT_TRUE(object.IsAlive());
    EXPECT_TRUE(CSoundSystem::IsPlaying("hum"));
    EXPECT_FLOAT_EQ(object.GetPosition().x, 30.0f);
    // A second start changes nothing, and plays nothing more.
    EXPECT_FALSE(object.Start(true));
    int hums = 0;
    for (const SoundDebugLabel& label : CSoundSystem::GetDebugLabels())
        hums += label.text == "hum" && label.play == 1 ? 1 : 0;
    EXPECT_EQ(hums, 1);
    object.sound.Stop(0);
    object.Release();
}

TEST(BaseParticle, AnEffectThatCantBeCreatedPlaysNoSound)
{
    test::ParticleTree tree({});
    ASSERT_TRUE(tree.Ready());
    BaseParticle object("absent");
    object.sound.m_srSoundName = "hum";
    object.sound.loop = true;
    EXPECT_FALSE(object.Start(true));
    EXPECT_EQ(object.GetHandle(), -1);
    EXPECT_FALSE(CSoundSystem::IsPlaying("hum"));
}
