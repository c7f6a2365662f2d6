// The object redefinitions: reading the table, and the lookups of movie and
// sound names by the values stored in the current profile.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/files/vfs/CVfs.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "scene/ObjectRedefiner.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"

namespace {

// Two keys redefine the same movie: "voice" first, "ending" second.
const char* const kTable = R"(<?xml version="1.0"?>
<params>
  <param name="voice">
    <movies>
      <movie name="Intro">
        <value type="anna" var="Intro_anna"/>
        <value type="bert" var="Intro_bert_old"/>
        <value type="bert" var="Intro_bert"/>
      </movie>
    </movies>
    <movies>
      <movie name="Outro"><value type="anna" var="Outro_ignored"/></movie>
    </movies>
    <sounds>
      <sound name="hello"><value type="anna" var="hello_anna"/></sound>
    </sounds>
  </param>
  <param name="ending">
    <movies>
      <movie name="Intro"><value type="good" var="Intro_good"/></movie>
      <movie name="Outro"><value type="good" var="Outro_good"/></movie>
    </movies>
  </param>
</params>
)";

class ObjectRedefinerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(false);
        g_pVfs = CVfs::Create();
        test::ClearProfiles();
    }
    void TearDown() override
    {
        ObjectRedefiner::Load(m_dir + "/none.xml");
        test::ClearProfiles();
        g_pVfs.reset();
    }

    std::string Write(const std::string& text)
    {
        const std::string path = m_dir + "/ObjectRedefiner.xml";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void Store(const std::string& key, const std::string& value)
    {
        ASSERT_TRUE(ProfileManager::SetProfileString(key, value));
    }

    std::string m_dir;
};

TEST_F(ObjectRedefinerTest, LookupsFollowTheStoredValues)
{
    ASSERT_TRUE(ObjectRedefiner::Load(Write(kTable)));

    // Without a profile nothing is redefined.
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro");
    EXPECT_EQ(ObjectRedefiner::GetParam("hello"), "hello");

    test::UseProfile();
    // A profile without either key: skipped, names stay.
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro");

    // Only the second key stored: the first param is skipped and the second
    // answers.
    Store("ending", "good");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro_good");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Outro"), "Outro_good");

    // Both stored: the first param in file order decides.
    Store("voice", "anna");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro_anna");
    EXPECT_EQ(ObjectRedefiner::GetParam("hello"), "hello_anna");
    // Outro sits only in the second "movies" of "voice", which is not read:
    // "ending" answers.
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Outro"), "Outro_good");
    // Movie and sound lists are apart.
    EXPECT_EQ(ObjectRedefiner::GetParam("Intro"), "Intro");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("hello"), "hello");

    // The later value of the same type wins.
    Store("voice", "bert");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro_bert");

    // A value the first param lists no entry for keeps the name; the second
    // param is not asked, though it has one.
    Store("voice", "carl");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro");
    EXPECT_EQ(ObjectRedefiner::GetParam("hello"), "hello");

    // Names compare exactly.
    Store("voice", "anna");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("intro"), "intro");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro "), "Intro ");
}

TEST_F(ObjectRedefinerTest, LoadingReplacesAndFailsToEmpty)
{
    test::UseProfile();
    Store("voice", "anna");
    ASSERT_TRUE(ObjectRedefiner::Load(Write(kTable)));
    ASSERT_EQ(ObjectRedefiner::Params().size(), 2u);
    EXPECT_EQ(ObjectRedefiner::Params()[0].movies.size(), 1u);
    EXPECT_EQ(ObjectRedefiner::Params()[1].sounds.size(), 0u);

    // A second load empties the table first.
    ASSERT_TRUE(ObjectRedefiner::Load(Write("<params><param name='voice'/></params>")));
    ASSERT_EQ(ObjectRedefiner::Params().size(), 1u);
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro");

    // A missing file leaves an empty table.
    ASSERT_TRUE(ObjectRedefiner::Load(Write(kTable)));
    EXPECT_FALSE(ObjectRedefiner::Load(m_dir + "/missing.xml"));
    EXPECT_TRUE(ObjectRedefiner::Params().empty());
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("Intro"), "Intro");
}

TEST_F(ObjectRedefinerTest, MissingAttributesAndABrokenTail)
{
    test::UseProfile();
    // No "type" and no "var": the empty value maps to the empty name. The
    // document breaks after the first param; what came before stays.
    ASSERT_TRUE(ObjectRedefiner::Load(Write("<params><param name='k'><sounds><sound name='s'><value/></sound>"
                                            "</sounds></param><param name='late'><sounds><sound name='t'")));
    ASSERT_GE(ObjectRedefiner::Params().size(), 1u);
    EXPECT_EQ(ObjectRedefiner::Params()[0].name, "k");
    Store("k", "");
    EXPECT_EQ(ObjectRedefiner::GetParam("s"), "");
    Store("k", "x");
    EXPECT_EQ(ObjectRedefiner::GetParam("s"), "s");

    // Everything outside the known elements is ignored, a root of another
    // name gives no params.
    ASSERT_TRUE(ObjectRedefiner::Load(Write("<table><param name='k'/></table>")));
    EXPECT_TRUE(ObjectRedefiner::Params().empty());
}

TEST_F(ObjectRedefinerTest, TheDemoTableLoads)
{
    ASSERT_TRUE(ObjectRedefiner::Load(std::string(QUORVANE_SOURCE_DIR) + "/demo/Data/Scripts/Game/ObjectRedefiner.xml"));
    ASSERT_EQ(ObjectRedefiner::Params().size(), 1u);
    const RedefinedParam& param = ObjectRedefiner::Params()[0];
    test::UseProfile();
    Store(param.name, "blue");
    EXPECT_EQ(ObjectRedefiner::GetMovieParam("glow_orb"), "glow_orb_alpha");
    EXPECT_EQ(ObjectRedefiner::GetParam("click"), "object_found");
}

}  // namespace
