// The localisation table: loading, random choice among texts, profile and
// token macros, and the voice-over letter.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/LowerLayerServices.h"
#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "engine/files/vfs/CVfs.h"
#include "xml/GameParams.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "media/CSoundSystem.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // The voice-over letter asks the sound system, as the running game does.
    void SetUp() override
    {
        m_dir = test::ScratchDir(false);
        g_pVfs = CVfs::Create();
        Localization::Reset();
        test::ClearProfiles();
        CSoundSystem::ResetState();
    }
    void TearDown() override
    {
        UseEngine(false);
        Localization::Reset();
        test::ClearProfiles();
        CSoundSystem::ResetState();
        g_pVfs.reset();
    }

    // Writes the text as a file of the scratch folder and answers its path.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Load(const std::string& xml)
    {
        const std::string path = Write("Localization.xml", xml);
        Localization::Load(path);
        return path;
    }

    // Puts an engine with a seeded generator behind g_pHGE (or takes it away).
    void UseEngine(bool on, uint32_t seed = 1234)
    {
        if (on && !m_engine) {
            m_engine = HGE::Create(HGE_VERSION);
        }
        if (on) {
            m_engine->Random_Seed(seed);
            g_pHGE = m_engine;
            return;
        }
        g_pHGE = nullptr;
        if (m_engine) {
            m_engine->Release();
            m_engine = nullptr;
        }
    }

    // The distinct texts that many lookups give.
    static std::set<std::wstring> Draws(const char* token, int times = 60)
    {
        std::set<std::wstring> seen;
        for (int i = 0; i < times; ++i) {
            seen.insert(Localization::GetText(token));
        }
        return seen;
    }

    std::string m_dir;
    HGE* m_engine = nullptr;
};

const char* const kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<Localization lang="en">
  <Element><Token>Single</Token><Text>one</Text></Element>
  <Element><Token>Three</Token><Text>a</Text><Text>b</Text><Text>c</Text></Element>
  <Element><Token>Dup</Token><Text>old</Text><Text>older</Text></Element>
  <Element><Token>Dup</Token><Text>new</Text></Element>
  <Element><Token>EmptyFirst</Token><Text></Text><Text>x</Text></Element>
  <Element><Token>EmptySecond</Token><Text>a</Text><Text/><Text>c</Text></Element>
  <Element><Token>Spread</Token><Text>p</Text><Note>skip</Note><Text>q</Text></Element>
  <Element><Token>NoText</Token></Element>
  <Element><Text>orphan</Text></Element>
  <Element><Token></Token><Text>empty token</Text></Element>
  <Other><Token>Other</Token><Text>ignored</Text></Other>
  <Element><Token>Cdata</Token><Text><![CDATA[<b>bold</b>]]></Text></Element>
  <Element><Token>Umlaut</Token><Text>Grüße €</Text></Element>
  <Element><Token>Counter</Token><Text>RES_COUNT left</Text></Element>
  <Element><Token>Volume</Token><Text>Volume __MUS__%</Text></Element>
</Localization>
)";

TEST_F(LocalizationTest, EntriesFollowTheFileRules)
{
    UseEngine(true);
    Load(kTable);
    const struct {
        const char* token;
        std::set<std::wstring> texts;
    } cases[] = {
        {"Single", {L"one"}},
        {"Three", {L"a", L"b", L"c"}},
        {"Dup", {L"new"}},
        {"EmptyFirst", {L"EmptyFirst"}},
        {"EmptySecond", {L"a", L"c"}},
        {"Spread", {L"p", L"q"}},
        {"NoText", {L"NoText"}},
        {"Other", {L"Other"}},
        {"", {L""}},
        {"Cdata", {L"<b>bold</b>"}},
        {"Umlaut", {L"Gr\u00fc\u00dfe \u20ac"}},
        {"Missing", {L"Missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(Draws(c.token), c.texts);
    }
}

TEST_F(LocalizationTest, OneTextDrawsNoRandomNumberAndNoEngineTakesTheFirst)
{
    Load(kTable);
    // Without an engine there is no generator: the first text.
    EXPECT_EQ(Draws("Three"), std::set<std::wstring>{L"a"});

    UseEngine(true, 77);
    const int expected = m_engine->Random_Int(0, 1 << 30);
    m_engine->Random_Seed(77);
    EXPECT_EQ(Localization::GetText("Single"), L"one");
    EXPECT_EQ(m_engine->Random_Int(0, 1 << 30), expected);

    // A choice does draw: the sequence moves on.
    m_engine->Random_Seed(77);
    Localization::GetText("Three");
    EXPECT_NE(m_engine->Random_Int(0, 1 << 30), expected);
}

TEST_F(LocalizationTest, MissingTokenComesBackAsItselfWithoutMacros)
{
    Profile& p = test::UseProfile(L"Anna");
    p.settings.music_volume = 75;
    Load(kTable);
    EXPECT_EQ(Localization::GetText("Missing__MUS__"), L"Missing__MUS__");
    EXPECT_EQ(Localization::GetText("Volume"), L"Volume 75%");
    EXPECT_EQ(Localization::GetText(nullptr), L"");
    EXPECT_EQ(Localization::GetText("Gr\xc3\xbc\xc3\x9f"), L"Gr\u00fc\u00df");
}

TEST_F(LocalizationTest, BrokenOrMissingFileEmptiesTheTable)
{
    const struct {
        const char* name;
        const char* text;  // null: no file
    } cases[] = {
        {"missing.xml", nullptr},
        {"broken.xml", "<Localization><Element><Token>Single</Token><Text>one"},
        {"empty.xml", ""},
        {"noroot.xml", "<?xml version=\"1.0\"?>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(kTable);
        ASSERT_EQ(Localization::GetText("Single"), L"one");
        const std::string path = c.text ? Write(c.name, c.text) : m_dir + "/" + c.name;
        Localization::Load(path);
        EXPECT_EQ(Localization::GetText("Single"), L"Single");
    }
    // No file system yet: nothing can be read either.
    Load(kTable);
    g_pVfs.reset();
    Localization::Load(m_dir + "/Localization.xml");
    EXPECT_EQ(Localization::GetText("Single"), L"Single");
}

TEST_F(LocalizationTest, ProfileMacros)
{
    struct Case {
        const wchar_t* profile;  // null: no current profile
        const wchar_t* text;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Anna.extra", L"__PROFILE_NAME__ and __PROFILE_NAME__", L"Anna and Anna"},
        {L"A.b.extra", L"__PROFILE_NAME__", L"A"},
        {L"Anna.x", L"__PROFILE_NAME__", L"Anna.x"},
        {L"Bob", L"Volume __MUS__%", L"Volume 75%"},
        {L"Bob", L"__SOUND__/__ENV__/__VOC__/__GAMMA__", L"22/23/24/55"},
        {L"Bob", L"__MUS____MUS__", L"7575"},
        {nullptr, L"__PROFILE_NAME__ __MUS__", L"__PROFILE_NAME__ __MUS__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        test::ClearProfiles();
        if (c.profile) {
            Profile& p = test::UseProfile(c.profile);
            p.settings.music_volume = 75;
            p.settings.sound_volume = 21;
            p.settings.sound_effects_volume = 22;
            p.settings.sound_envirinment_volume = 23;
            p.settings.sound_voice_volume = 24;
            p.settings.gamma_correction = 55;
        }
        EXPECT_EQ(ExpandTextMacros(c.text), c.expected);
    }
}

TEST_F(LocalizationTest, VoiceSymbol)
{
    struct Case {
        const wchar_t* profile;  // null: no current profile
        bool check;
        const char* sound;  // registered sound, or null
        const wchar_t* text;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"2Bob", true, "voice_sym_b_voc", L"v^_^", L"vB_^"},
        {L"2Bob", true, "voice_sym_B_voc", L"v^", L"vN"},
        {L"2Bob", true, nullptr, L"v^", L"vN"},
        {L"2Bob", false, nullptr, L"v^", L"vB"},
        {L"123", true, "voice_sym_1_voc", L"v^", L"vN"},
        {L"123", false, nullptr, L"v^", L"vN"},
        {nullptr, false, nullptr, L"^", L"N"},
        {L"bob", false, nullptr, L"no caret", L"no caret"},
    };
    // The voice letters are the sound system's known names.
    SoundSystemPlayerLink sounds;
    ScopedBind<SoundSystemLink> soundsBind(sounds);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.profile ? c.profile : L"(none)") << " " << c.check);
        test::ClearProfiles();
        CSoundSystem::ResetState();
        if (c.profile) {
            test::UseProfile(c.profile);
        }
        if (c.sound) {
            CSoundSystem::RegisterSoundName(c.sound);
        }
        EXPECT_EQ(InsertVoiceSymbol(c.text, c.check), c.expected);
    }
}

TEST_F(LocalizationTest, TokenMacrosApplyInNameOrderAndSurviveReloads)
{
    Load(kTable);
    Localization::SetTokenMacro("Counter", L"RES_COUNT", L"3");
    EXPECT_EQ(Localization::GetText("Counter"), L"3 left");
    Localization::SetTokenMacro("Counter", L"RES_COUNT", L"4");
    EXPECT_EQ(Localization::GetText("Counter"), L"4 left");
    // Only that token's texts.
    EXPECT_EQ(Localization::GetText("Single"), L"one");

    // A reload, even of a broken file, keeps the macros.
    Localization::Load(m_dir + "/gone.xml");
    Load(R"(<L><Element><Token>Counter</Token><Text>RES_COUNT to go</Text></Element></L>)");
    EXPECT_EQ(Localization::GetText("Counter"), L"4 to go");

    Localization::RemoveTokenMacro("Counter", L"RES_COUNT");
    Localization::RemoveTokenMacro("Counter", L"RES_COUNT");
    Localization::RemoveTokenMacro("Nobody", L"RES_COUNT");
    EXPECT_EQ(Localization::GetText("Counter"), L"RES_COUNT to go");

    // "A" goes before "B", so the value that "A" puts in is replaced again;
    // an empty macro name matches nothing.
    std::wstring text = L"A";
    Localization::SetTokenMacro("Chain", L"B", L"C");
    Localization::SetTokenMacro("Chain", L"A", L"B");
    Localization::SetTokenMacro("Chain", L"", L"!");
    Localization::ApplyTokenMacros("Chain", text);
    EXPECT_EQ(text, L"C");
    // A value holding its own name is put in once.
    Localization::SetTokenMacro("Self", L"X", L"XX");
    text = L"aXb";
    Localization::ApplyTokenMacros("Self", text);
    EXPECT_EQ(text, L"aXXb");
}

}  // namespace
