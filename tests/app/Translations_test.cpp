// The translation table of "Data/Scripts/System/Translate.xml".
#include <gtest/gtest.h>

#include <fstream>

#include "app/Translations.h"
#include "engine/files/vfs/CVfs.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("Data/Scripts/System"));
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        Translations::Clear();
    }
    void TearDown() override
    {
        Translations::Clear();
        g_pVfs.reset();
    }
};

TEST_F(TranslationsTest, WordsByTitleLaterWordWins)
{
    std::ofstream("Data/Scripts/System/Translate.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<Translates>
  <Word><title>GameTitle</title><value>First</value></Word>
  <Word><title>Other</title><value>Ünïcode ✓</value></Word>
  <Word><title>GameTitle</title><value>Second</value></Word>
  <Word><title>NoValue</title></Word>
</Translates>)";
    EXPECT_TRUE(Translations::Load());
    EXPECT_TRUE(Translations::IsLoaded());
    EXPECT_TRUE(Translations::HasEntries());
    EXPECT_EQ(Translations::Get("GameTitle"), L"Second");
    EXPECT_EQ(Translations::Get("Other"), L"\u00DCn\u00EFcode \u2713");
    EXPECT_EQ(Translations::Get("NoValue"), L"");
    EXPECT_EQ(Translations::Get("gametitle"), L"");
    // The narrow form, for code that wants the system code page.
    EXPECT_EQ(Translations::GetNarrow("GameTitle"), "Second");
    EXPECT_EQ(Translations::GetNarrow("Other"), "\xC3\x9Cn\xC3\xAF" "code \xE2\x9C\x93");
    EXPECT_EQ(Translations::GetNarrow("NoValue"), "");
    EXPECT_EQ(Translations::GetNarrow("Missing"), "");
}

TEST_F(TranslationsTest, MissingOrForeignFileLeavesTableEmpty)
{
    EXPECT_FALSE(Translations::Load());
    EXPECT_FALSE(Translations::IsLoaded());

    std::ofstream("Data/Scripts/System/Translate.xml")
        << "<Words><Word><title>A</title><value>B</value></Word></Words>";
    EXPECT_FALSE(Translations::Load());
    EXPECT_FALSE(Translations::IsLoaded());
    EXPECT_FALSE(Translations::HasEntries());
}

}  // namespace
