// The profile file "<name>.prf", the options file "options.cfg" and the
// game-state wrapper: bytes on disk, reading back, refusing damaged files,
// and keeping the previous file whole when a write fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/hash_update.h"
#include "game/CGameControlCenter.h"
#include "xml/GameParams.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "engine/core/StringUtils.h"
#include "platform/Platform.h"
#include "support/DiskFile.h"
#include "support/EngineFixture.h"

namespace {

using ProfileBytes = std::string;
using KeyMap = std::map<std::string, std::string>;

ProfileBytes ReadProfileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return ProfileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteProfileBytes(const std::string& path, const ProfileBytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

uint32_t GetU32(const ProfileBytes& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + static_cast<size_t>(i)));
    }
    return value;
}

void PutU32(ProfileBytes& bytes, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

ProfileBytes U32Bytes(uint32_t value)
{
    ProfileBytes bytes(4, '\0');
    PutU32(bytes, 0, value);
    return bytes;
}

ProfileBytes Counted(const std::string& text)
{
    return U32Bytes(static_cast<uint32_t>(text.size())) + text;
}

// Recomputes the checksum word over bytes 12.. so a hand-made body is taken
// as written by the game.
void Sign(ProfileBytes& bytes)
{
    uint32_t sum = 0;
    HashUpdate(sum, bytes.data() + 12, bytes.size() - 12);
    PutU32(bytes, 8, sum);
}

// Every stored setting (map_extra_indicator is not stored).
#define STORED_SETTINGS(X)                                                                                     \
    X(music_volume) X(sound_volume) X(sound_effects_volume) X(sound_envirinment_volume) X(sound_voice_volume) \
    X(gamma_correction) X(spare_int) X(hard_difficulty_mg) X(blazing_sprites_active) X(hide_task_panel)       \
    X(extra_indicator) X(full_screen) X(custom_cursor) X(play_back) X(spare_flag1) X(spare_flag2)             \
    X(spare_flag3) X(spare_flag4) X(mode) X(toolbar_shown_once) X(wide_screen) X(level_difficulty)            \
    X(sparkles_on_active_areas) X(sparkles_on_hidden_objects) X(special_effects) X(click_effect)              \
    X(skip_puzzle) X(skip_recharge) X(hint) X(hint_recharge) X(tutorial) X(tutorial_only_special)             \
    X(active_task_indication) X(map_task_indication) X(active_morph_indication)                                \
    X(change_cursor_on_active_zone) X(show_help_bbt_on_active_zone) X(sound_mute)

void ExpectSameStoredSettings(const ProfileSettings& actual, const ProfileSettings& expected)
{
#define EXPECT_FIELD(f) EXPECT_EQ(actual.f, expected.f) << #f;
    STORED_SETTINGS(EXPECT_FIELD)
#undef EXPECT_FIELD
}
#undef STORED_SETTINGS

// The settings of the checked-in small.prf (see its field table below).
ProfileSettings SmallSettings()
{
    ProfileSettings s;
    s.music_volume = 10;
    s.sound_volume = 20;
    s.sound_effects_volume = 30;
    s.sound_envirinment_volume = 40;
    s.sound_voice_volume = 50;
    s.gamma_correction = 60;
    s.spare_int = 7;
    s.hard_difficulty_mg = 1;
    s.blazing_sprites_active = 0;
    s.hide_task_panel = 1;
    s.extra_indicator = 0;
    s.full_screen = 1;
    s.custom_cursor = 0;
    s.play_back = 1;
    s.spare_flag1 = 0;
    s.spare_flag2 = 1;
    s.spare_flag3 = 0;
    s.spare_flag4 = 1;
    s.mode = 2;
    s.toolbar_shown_once = 1;
    s.wide_screen = 1;
    s.level_difficulty = 3;
    s.sparkles_on_active_areas = 0;
    s.sparkles_on_hidden_objects = 1;
    s.special_effects = 0;
    s.click_effect = 1;
    s.skip_puzzle = 0;
    s.skip_recharge = 45.5f;
    s.hint = 1;
    s.hint_recharge = 12.25f;
    s.tutorial = 0;
    s.tutorial_only_special = 1;
    s.active_task_indication = 0;
    s.map_task_indication = 1;
    s.active_morph_indication = 0;
    s.change_cursor_on_active_zone = 1;
    s.show_help_bbt_on_active_zone = 0;
    s.sound_mute = 1;
    s.values = {{"a", "1"}, {"can_rename_profile", "0"}};
    return s;
}

Profile SmallProfile()
{
    Profile p;
    p.name = L"Ann";
    p.rankTitle = "Scout";
    p.settings = SmallSettings();
    return p;
}

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = test::ScratchDir(false);
        setenv("XDG_DATA_HOME", m_root.c_str(), 1);
        g_gameParams = TGameParams();
        g_gameParams.game_tech_name = L"Game";
        ResetGamePathCache();
        ProfileManager::Reset();
        SetStoredFileFaultHook({});
        g_extraContentPlay = 0;
        g_gameStateSavingAllowed = 1;
        m_profiles = GetProfilesFolder();
        platform::CreateFolders(m_profiles);
    }
    void TearDown() override
    {
        SetStoredFileFaultHook({});
        ProfileManager::Reset();
        g_gameParams = TGameParams();
        ResetGamePathCache();
        g_extraContentPlay = 0;
        g_gameStateSavingAllowed = 1;
    }

    std::string Folder(const std::string& utf8Name) const { return m_profiles + "/" + utf8Name; }
    std::string PrfPath(const std::string& utf8Name) const { return Folder(utf8Name) + "/" + utf8Name + ".prf"; }
    std::string OptionsPath() const { return m_profiles + "/options.cfg"; }

    // Writes `bytes` as folder/folder.prf and loads it into `out`.
    bool LoadBytes(const ProfileBytes& bytes, Profile& out, const std::string& folder = "Case")
    {
        platform::CreateFolders(Folder(folder));
        WriteProfileBytes(PrfPath(folder), bytes);
        return out.Load(PrfPath(folder));
    }

    ProfileBytes SmallFixture() const
    {
        return ReadProfileBytes(std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/profile/small.prf");
    }

    std::string m_root;
    std::string m_profiles;
};

// ------------------------------------------------------------ round trip --

TEST_F(ProfileFileTest, WrittenProfileReadsBackIdentical)
{
    struct Case {
        const char* label;
        std::string nameUtf8;
        std::function<void(ProfileSettings&)> change;
        KeyMap keys;
        KeyMap expectedKeys;  // what reading gives back
    };
    KeyMap many;
    for (int i = 0; i < 300; ++i) {
        many["key" + std::to_string(i)] = std::string(static_cast<size_t>(i % 17), static_cast<char>('a' + i % 26));
    }
    const auto defaults = [](ProfileSettings&) {};
    const auto extremes = [](ProfileSettings& s) {
        s.music_volume = -2147483647 - 1;
        s.sound_volume = 2147483647;
        s.sound_effects_volume = -1;
        s.sound_envirinment_volume = 100;
        s.sound_voice_volume = 0;
        s.gamma_correction = 0;
        s.spare_int = 0xFFFFFFFFu;
        s.hard_difficulty_mg = 1;
        s.level_difficulty = 2;
        s.mode = 1;
        s.skip_recharge = -0.5f;
        s.hint_recharge = 1.0e-7f;
        s.sound_mute = 1;
        s.full_screen = 1;
        s.custom_cursor = 0;
        s.tutorial = 0;
        s.spare_flag3 = 0;
    };
    const auto small = [](ProfileSettings& s) { s = SmallSettings(); };
    const Case cases[] = {
        {"defaults, empty map", "Bob", defaults, {}, {}},
        {"extremes", "Bob", extremes, {{"k", "v"}}, {{"k", "v"}}},
        {"all set", "Bob", small, {{"can_rename_profile", "0"}}, {{"can_rename_profile", "0"}}},
        {"many keys", "Bob", defaults, many, many},
        {"empty value", "Bob", defaults, {{"k", ""}}, {{"k", ""}}},
        {"utf-8 key and value", "Bob", defaults, {{"cl\xC3\xA9", "\xE5\x80\xBC"}}, {{"cl\xC3\xA9", "\xE5\x80\xBC"}}},
        // The separator is ":" and only the first two pieces count: a value
        // holding ":" comes back cut at it.
        {"colon in value", "Bob", defaults, {{"url", "http://x"}, {"t", "1:2:3"}}, {{"url", "http"}, {"t", "1"}}},
        {"accented name", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", defaults, {}, {}},
        {"CJK name", "\xE7\x8E\xA9\xE5\xAE\xB6", small, {}, {}},
        {"surrogate pair name", "Ann\xF0\x9F\x98\x80", defaults, {{"a", "b"}}, {{"a", "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile written;
        written.name = Utf8ToWide(c.nameUtf8);
        written.rankTitle = "R\xC3\xA4nk " + std::string(c.label);
        c.change(written.settings);
        written.settings.values = c.keys;
        ASSERT_TRUE(written.Save());

        Profile read;
        ASSERT_TRUE(read.Load(PrfPath(c.nameUtf8)));
        EXPECT_EQ(ProfileManager::status, 0u);
        EXPECT_EQ(read.name, written.name);
        EXPECT_EQ(read.rankTitle, written.rankTitle);
        ExpectSameStoredSettings(read.settings, written.settings);
        EXPECT_EQ(read.settings.values, c.expectedKeys);
    }
    // The surrogate pair stays two UTF-16 units in memory.
    EXPECT_EQ(Utf8ToWide("Ann\xF0\x9F\x98\x80").size(), 5u);
}

// ------------------------------------------------------- the exact bytes --

TEST_F(ProfileFileTest, SmallProfileMatchesTheCheckedInBytes)
{
    const ProfileBytes fixture = SmallFixture();
    ASSERT_EQ(fixture.size(), 134u);

    // small.prf, field by field: offset, width, value (little-endian
    // numbers; one-byte flags 0 or 1).
    struct Field {
        size_t offset;
        size_t width;
        const char* what;
        uint32_t value;  // numbers; for texts their length
    };
    const Field fields[] = {
        {0, 4, "version length", 4},
        {12, 4, "name length (\"Ann\" at 16)", 3},
        {19, 4, "rank title length (\"Scout\" at 23)", 5},
        {28, 4, "music_volume", 10},
        {32, 4, "sound_volume", 20},
        {36, 4, "sound_effects_volume", 30},
        {40, 4, "sound_envirinment_volume", 40},
        {44, 4, "sound_voice_volume", 50},
        {48, 4, "gamma_correction", 60},
        {52, 4, "spare_int", 7},
        {56, 4, "hard_difficulty_mg", 1},
        {60, 1, "blazing_sprites_active", 0},
        {61, 1, "hide_task_panel", 1},
        {62, 1, "extra_indicator", 0},
        {63, 1, "full_screen", 1},
        {64, 1, "custom_cursor", 0},
        {65, 1, "play_back", 1},
        {66, 1, "spare_flag1", 0},
        {67, 1, "spare_flag2", 1},
        {68, 1, "spare_flag3", 0},
        {69, 1, "spare_flag4", 1},
        {70, 1, "mode (its low byte only)", 2},
        {71, 1, "toolbar_shown_once", 1},
        {72, 1, "wide_screen", 1},
        {73, 4, "level_difficulty", 3},
        {77, 1, "sparkles_on_active_areas", 0},
        {78, 1, "sparkles_on_hidden_objects", 1},
        {79, 1, "special_effects", 0},
        {80, 1, "click_effect", 1},
        {81, 1, "skip_puzzle", 0},
        {82, 4, "skip_recharge = 45.5f", 0x42360000u},
        {86, 1, "hint", 1},
        {87, 4, "hint_recharge = 12.25f", 0x41440000u},
        {91, 1, "tutorial", 0},
        {92, 1, "tutorial_only_special", 1},
        {93, 1, "active_task_indication", 0},
        {94, 1, "map_task_indication", 1},
        {95, 1, "active_morph_indication", 0},
        {96, 1, "change_cursor_on_active_zone", 1},
        {97, 1, "show_help_bbt_on_active_zone", 0},
        {98, 1, "sound_mute", 1},
        // 28 + 71 settings bytes = 99: the key map.
        {99, 4, "entry count", 2},
        {103, 4, "entry 1 length (\"a:1\" at 107)", 3},
        {110, 4, "entry 2 length (\"can_rename_profile:0\" at 114, to the end)", 20},
    };
    for (const Field& f : fields) {
        const uint32_t got = f.width == 4 ? GetU32(fixture, f.offset) : static_cast<unsigned char>(fixture[f.offset]);
        EXPECT_EQ(got, f.value) << f.what << " at " << f.offset;
    }
    EXPECT_EQ(fixture.substr(4, 4), "15.5");
    EXPECT_EQ(fixture.substr(16, 3), "Ann");
    EXPECT_EQ(fixture.substr(23, 5), "Scout");
    EXPECT_EQ(fixture.substr(107, 3), "a:1");
    EXPECT_EQ(fixture.substr(114), "can_rename_profile:0");
    // Offset 8: the game's hash of bytes 12 to the end.
    uint32_t sum = 0;
    HashUpdate(sum, fixture.data() + 12, fixture.size() - 12);
    EXPECT_EQ(GetU32(fixture, 8), sum);
    EXPECT_EQ(sum, 0x853D26F7u);

    // Writing the same profile gives exactly these bytes; map_extra_indicator
    // and the upper bytes of mode leave no trace.
    Profile small = SmallProfile();
    small.settings.map_extra_indicator = 0;
    ASSERT_TRUE(small.Save());
    EXPECT_EQ(ReadProfileBytes(PrfPath("Ann")), fixture);

    // And reading the fixture gives the profile back.
    Profile read;
    ASSERT_TRUE(LoadBytes(fixture, read));
    EXPECT_EQ(read.name, L"Ann");
    EXPECT_EQ(read.rankTitle, "Scout");
    ExpectSameStoredSettings(read.settings, SmallSettings());
    EXPECT_EQ(read.settings.values, SmallSettings().values);
}

// ------------------------------------------------------------ edge cases --

TEST_F(ProfileFileTest, DamagedHeaderOrBodyIsRefusedByChecksum)
{
    const ProfileBytes good = SmallFixture();
    struct Case {
        const char* label;
        std::function<void(ProfileBytes&)> damage;
    };
    const Case cases[] = {
        {"checksum word changed", [](ProfileBytes& b) { b[9] = static_cast<char>(b[9] ^ 0x01); }},
        {"first body byte changed", [](ProfileBytes& b) { b[12] = static_cast<char>(b[12] ^ 0x40); }},
        {"a setting changed", [](ProfileBytes& b) { b[28] = 99; }},
        {"last byte changed", [](ProfileBytes& b) { b.back() = '1'; }},
        {"byte appended", [](ProfileBytes& b) { b.push_back('x'); }},
        // A valid header and nothing after it: the hash of no bytes is 0,
        // which is never a valid checksum.
        {"header only", [](ProfileBytes& b) { b = b.substr(0, 8) + U32Bytes(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProfileBytes bytes = good;
        c.damage(bytes);
        Profile read;
        EXPECT_FALSE(LoadBytes(bytes, read));
        EXPECT_EQ(ProfileManager::status, 3u);
        // Refused files are not rewritten.
        EXPECT_EQ(ReadProfileBytes(PrfPath("Case")), bytes);
    }
}

TEST_F(ProfileFileTest, OtherVersionTextsAreRefused)
{
    const ProfileBytes body = SmallFixture().substr(8);  // checksum word and body
    const ProfileBytes versions[] = {
        U32Bytes(4) + "15.4",
        U32Bytes(3) + "15.",
        U32Bytes(5) + "15.5 ",
        U32Bytes(0),
    };
    for (const ProfileBytes& version : versions) {
        SCOPED_TRACE(version.substr(4));
        Profile read;
        EXPECT_FALSE(LoadBytes(version + body, read));
        EXPECT_EQ(ProfileManager::status, 2u);
    }
}

TEST_F(ProfileFileTest, KeyMapEntriesAreSplitAtColonsAndRewrittenInKeyOrder)
{
    ProfileBytes bytes = SmallFixture().substr(0, 99);  // up to the key map
    const char* entries[] = {"zeta:26", "a:b:c", "nocolon", "beta:2", ":lost", "empty:"};
    bytes += U32Bytes(static_cast<uint32_t>(std::size(entries)));
    for (const char* e : entries) {
        bytes += Counted(e);
    }
    Sign(bytes);

    Profile read;
    read.settings.values["stale"] = "x";  // emptied by the load
    ASSERT_TRUE(LoadBytes(bytes, read, "Ann"));
    const KeyMap expected = {{"a", "b"}, {"beta", "2"}, {"empty", ""}, {"zeta", "26"}};
    EXPECT_EQ(read.settings.values, expected);

    // The file was written back in the current form: entries in key order.
    const ProfileBytes rewritten = ReadProfileBytes(PrfPath("Ann"));
    ProfileBytes tail = U32Bytes(4);
    for (const char* e : {"a:b", "beta:2", "empty:", "zeta:26"}) {
        tail += Counted(e);
    }
    ASSERT_GE(rewritten.size(), 99u);
    EXPECT_EQ(rewritten.substr(99), tail);
    EXPECT_EQ(rewritten.substr(12, 87), bytes.substr(12, 87));

    // Read takes the same values and leaves the file as it was.
    test::WriteBytes(PrfPath("Ann"), bytes);
    Profile readOnly;
    ASSERT_TRUE(readOnly.Read(PrfPath("Ann")));
    EXPECT_EQ(ProfileManager::status, 0u);
    EXPECT_EQ(readOnly.settings.values, expected);
    EXPECT_EQ(test::ReadBytes(PrfPath("Ann")), bytes);
}

TEST_F(ProfileFileTest, MapExtraIndicatorIsNotStored)
{
    Profile fresh;
    fresh.ApplyDefaultSettings();
    const uint8_t byDefault = fresh.settings.map_extra_indicator;

    Profile written = SmallProfile();
    written.settings.map_extra_indicator = byDefault ? 0 : 1;
    ASSERT_TRUE(written.Save());
    Profile read;
    read.settings.map_extra_indicator = written.settings.map_extra_indicator;
    ASSERT_TRUE(read.Load(PrfPath("Ann")));
    EXPECT_EQ(read.settings.map_extra_indicator, byDefault);
}

TEST_F(ProfileFileTest, ProfileTakesTheNameStoredInTheFile)
{
    Profile bob = SmallProfile();
    bob.name = L"Bob";
    ASSERT_TRUE(bob.Save());
    const ProfileBytes bobBytes = ReadProfileBytes(PrfPath("Bob"));

    Profile read;
    read.name = L"Anne";
    ASSERT_TRUE(LoadBytes(bobBytes, read, "Anne"));
    EXPECT_EQ(read.name, L"Bob");
    // The rewrite after loading goes to Bob's own file.
    EXPECT_EQ(ReadProfileBytes(PrfPath("Bob")), bobBytes);
}

TEST_F(ProfileFileTest, FileEndingEarlyKeepsDefaultsForWhatIsMissing)
{
    // Name and rank title, then nothing: the settings keep their starting
    // values and the key map is empty.
    ProfileBytes bytes = SmallFixture().substr(0, 28);
    Sign(bytes);
    Profile expected;
    expected.ApplyDefaultSettings();
    Profile read;
    read.settings.values["stale"] = "x";
    ASSERT_TRUE(LoadBytes(bytes, read));
    EXPECT_EQ(ProfileManager::status, 0u);
    EXPECT_EQ(read.name, L"Ann");
    ExpectSameStoredSettings(read.settings, expected.settings);
    EXPECT_TRUE(read.settings.values.empty());
}

// ---------------------------------------------------------- corrupt input --

TEST_F(ProfileFileTest, CorruptFilesGiveTheirStatusAndNeverCrash)
{
    const ProfileBytes good = SmallFixture();
    std::mt19937 random(20261217u);
    ProfileBytes noise(200, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFFu);
    }
    ProfileBytes signedNoise = good.substr(0, 12) + noise;
    Sign(signedNoise);

    // A length or count larger than the file, behind a valid checksum.
    const auto withLengthAt = [&](size_t offset, uint32_t length) {
        ProfileBytes bytes = good;
        PutU32(bytes, offset, length);
        Sign(bytes);
        return bytes;
    };

    struct Case {
        std::string label;
        ProfileBytes bytes;
        uint32_t status;
    };
    std::vector<Case> cases = {
        {"zero-filled", ProfileBytes(good.size(), '\0'), 2},
        {"random bytes", noise, 2},
        {"huge version length", withLengthAt(0, 0xFFFFFFFFu), 2},
        {"random body behind a valid checksum", signedNoise, 5},
        {"huge name length", withLengthAt(12, 0xFFFFFFF0u), 5},
        {"name length one past the end", withLengthAt(12, static_cast<uint32_t>(good.size() - 16 + 1)), 5},
        {"huge rank title length", withLengthAt(19, 0x7FFFFFFFu), 5},
        {"huge entry count", withLengthAt(99, 0xFFFFFFFFu), 5},
        {"entry count one too many", withLengthAt(99, 3), 5},
        {"huge entry length", withLengthAt(103, 0x80000000u), 5},
        {"entry length one past the end", withLengthAt(110, 21), 5},
    };
    // Cut anywhere: inside the header it cannot be the right version,
    // after it the checksum no longer matches.
    const std::pair<size_t, uint32_t> cuts[] = {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 3}, {10, 3}, {12, 3},
                                                {14, 3}, {28, 3}, {60, 3}, {99, 3}, {105, 3}, {133, 3}};
    for (const auto& [length, status] : cuts) {
        cases.push_back({"cut at " + std::to_string(length), good.substr(0, length), status});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile read;
        EXPECT_FALSE(LoadBytes(c.bytes, read));
        EXPECT_EQ(ProfileManager::status, c.status);
    }

    Profile missing;
    EXPECT_FALSE(missing.Load(PrfPath("Nobody")));
    EXPECT_EQ(ProfileManager::status, 1u);
    EXPECT_FALSE(missing.Load(""));
    EXPECT_EQ(ProfileManager::status, 1u);
}

// -------------------------------------------------------- failing writes --

// Fails the Nth step (of any kind) of the stored-file layer and records
// which kinds of step ran.
struct NthStepFault {
    int failAt = 0;
    int seen = 0;
    bool fired = false;
    StoredFileStep failed = StoredFileStep::Open;
    std::set<StoredFileStep> kinds;
    void Install()
    {
        SetStoredFileFaultHook([this](StoredFileStep step, const std::string&) {
            kinds.insert(step);
            if (++seen == failAt) {
                fired = true;
                failed = step;
                return true;
            }
            return false;
        });
    }
};

TEST_F(ProfileFileTest, FailedProfileWriteKeepsThePreviousFile)
{
    Profile first = SmallProfile();
    ASSERT_TRUE(first.Save());
    const ProfileBytes before = ReadProfileBytes(PrfPath("Ann"));

    Profile second = first;
    second.rankTitle = "Veteran";
    second.settings.music_volume = 99;
    second.settings.values["new"] = "key";

    std::set<StoredFileStep> failedKinds;
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE("failing step " + std::to_string(n));
        NthStepFault fault;
        fault.failAt = n;
        fault.Install();
        const bool saved = second.Save();
        SetStoredFileFaultHook({});
        if (!fault.fired) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(fault.kinds, (std::set<StoredFileStep>{StoredFileStep::Open, StoredFileStep::Write,
                                                             StoredFileStep::Flush, StoredFileStep::Close,
                                                             StoredFileStep::Replace}));
            break;
        }
        failedKinds.insert(fault.failed);
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadProfileBytes(PrfPath("Ann")), before);

        Profile read;
        ASSERT_TRUE(read.Load(PrfPath("Ann")));
        EXPECT_EQ(read.rankTitle, "Scout");
        EXPECT_EQ(read.settings.values, first.settings.values);
        ASSERT_LT(n, 50);
    }
    EXPECT_EQ(failedKinds, (std::set<StoredFileStep>{StoredFileStep::Open, StoredFileStep::Write,
                                                     StoredFileStep::Flush, StoredFileStep::Close,
                                                     StoredFileStep::Replace}));
    EXPECT_NE(ReadProfileBytes(PrfPath("Ann")), before);
    Profile read;
    ASSERT_TRUE(read.Load(PrfPath("Ann")));
    EXPECT_EQ(read.rankTitle, "Veteran");
}

TEST_F(ProfileFileTest, FailedOptionsWriteKeepsThePreviousFile)
{
    ProfileManager::currentName = L"Ann";
    ASSERT_TRUE(ProfileManager::SaveOptions());
    const ProfileBytes before = ReadProfileBytes(OptionsPath());
    EXPECT_EQ(before, Counted("Ann"));

    ProfileManager::currentName = L"Bob";
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE("failing step " + std::to_string(n));
        NthStepFault fault;
        fault.failAt = n;
        fault.Install();
        const bool saved = ProfileManager::SaveOptions();
        SetStoredFileFaultHook({});
        if (!fault.fired) {
            EXPECT_TRUE(saved);
            break;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadProfileBytes(OptionsPath()), before);
        EXPECT_EQ(ProfileManager::LoadOptions(), L"Ann");
        ASSERT_LT(n, 50);
    }
    EXPECT_GE(n, 6);
    EXPECT_EQ(ProfileManager::LoadOptions(), L"Bob");
}

TEST_F(ProfileFileTest, NamesThatCannotBeFoldersAreNeverWritten)
{
    const std::wstring names[] = {L"", L".", L"..", L"../Escape", L"a/b", L"a\\b", L"a:b", L"tab\tname",
                                  std::wstring(65, L'n')};
    // Something the walker must never reach.
    WriteProfileBytes(m_root + "/Game/keep.txt", "keep");
    for (const std::wstring& name : names) {
        SCOPED_TRACE(WideToUtf8(name));
        Profile profile;
        profile.name = name;
        EXPECT_FALSE(profile.Save());
        EXPECT_FALSE(profile.SaveOrLoadGameState(false));
        EXPECT_FALSE(profile.SaveOrLoadGameState(true));
        profile.DeleteFiles();
    }
    EXPECT_TRUE(platform::ListFolder(m_profiles).empty());
    EXPECT_TRUE(platform::FileExists(m_root + "/Game/keep.txt"));
    EXPECT_FALSE(platform::FileExists(m_root + "/Game/Escape.prf"));
}

// ---------------------------------------------------------- options file --

TEST_F(ProfileFileTest, OptionsFileHoldsTheCurrentName)
{
    EXPECT_FALSE(ProfileManager::HasOptionsFile());
    EXPECT_EQ(ProfileManager::LoadOptions(), L"");

    for (const char* utf8 : {"Bob", "Zo\xC3\xAB", "\xE7\x8E\xA9\xE5\xAE\xB6", "Ann\xF0\x9F\x98\x80", ""}) {
        SCOPED_TRACE(utf8);
        ProfileManager::currentName = Utf8ToWide(utf8);
        ASSERT_TRUE(ProfileManager::SaveOptions());
        EXPECT_TRUE(ProfileManager::HasOptionsFile());
        EXPECT_EQ(ReadProfileBytes(OptionsPath()), Counted(utf8));
        EXPECT_EQ(ProfileManager::LoadOptions(), Utf8ToWide(utf8));
    }

    // A length the file cannot hold reads as no name.
    WriteProfileBytes(OptionsPath(), U32Bytes(0xFFFFFFF0u) + "Bob");
    EXPECT_EQ(ProfileManager::LoadOptions(), L"");
    WriteProfileBytes(OptionsPath(), U32Bytes(4) + "Bob");
    EXPECT_EQ(ProfileManager::LoadOptions(), L"");

    // A folder of that name is no options file.
    platform::DeleteFile(OptionsPath());
    platform::CreateFolders(OptionsPath());
    EXPECT_FALSE(ProfileManager::HasOptionsFile());
}

TEST_F(ProfileFileTest, LongOptionsNameIsReadInPiecesOf4096)
{
    // 5000 bytes: a piece of 4096 and one of 904. Each piece ends at its
    // first zero byte, so the zero at 100 cuts only the first piece.
    ProfileBytes name(4096, 'A');
    name[100] = '\0';
    name += ProfileBytes(904, 'B');
    WriteProfileBytes(OptionsPath(), U32Bytes(5000) + name);
    EXPECT_EQ(ProfileManager::LoadOptions(), std::wstring(100, L'A') + std::wstring(904, L'B'));
}

// ------------------------------------------------------------ game state --

TEST_F(ProfileFileTest, GameStateIsNotTouchedWhileNotAllowed)
{
    Profile profile = SmallProfile();
    const std::string savePath = Folder("Ann") + "/Ann.save";

    g_extraContentPlay = 1;
    EXPECT_FALSE(profile.SaveOrLoadGameState(false));
    EXPECT_FALSE(profile.SaveOrLoadGameState(true));
    EXPECT_FALSE(profile.LoadGameState());
    profile.SaveGameState();
    EXPECT_FALSE(platform::FolderExists(Folder("Ann")));

    g_extraContentPlay = 0;
    g_gameStateSavingAllowed = 0;
    EXPECT_FALSE(profile.SaveOrLoadGameState(false));
    profile.SaveGameState();
    EXPECT_FALSE(platform::FileExists(savePath));
    EXPECT_FALSE(platform::FileExists(PrfPath("Ann")));
}

TEST_F(ProfileFileTest, GameStateSaveRewritesTheProfileFile)
{
    {
        // Until the location save exists there is nothing to wrap.
        ProfileProgress probe;
        platform::CreateFolders(m_root + "/probe");
        if (!SaveLoadTSaveLocation(m_root + "/probe/probe.save", probe, false)) {
            GTEST_SKIP() << "the location save is not available in this build";
        }
    }
    Profile profile = SmallProfile();
    ASSERT_TRUE(profile.SaveOrLoadGameState(false));
    EXPECT_TRUE(platform::FileExists(Folder("Ann") + "/Ann.save"));
    Profile read;
    ASSERT_TRUE(read.Load(PrfPath("Ann")));
    EXPECT_EQ(read.rankTitle, "Scout");

    // The profile file goes with it; when that write fails, so does the save.
    profile.rankTitle = "Veteran";
    SetStoredFileFaultHook([](StoredFileStep step, const std::string& path) {
        return step == StoredFileStep::Replace && path.size() > 4 && path.substr(path.size() - 4) == ".prf";
    });
    EXPECT_FALSE(profile.SaveOrLoadGameState(false));
    SetStoredFileFaultHook({});
    ASSERT_TRUE(read.Load(PrfPath("Ann")));
    EXPECT_EQ(read.rankTitle, "Scout");

    ASSERT_TRUE(profile.SaveOrLoadGameState(false));
    ASSERT_TRUE(read.Load(PrfPath("Ann")));
    EXPECT_EQ(read.rankTitle, "Veteran");
    EXPECT_TRUE(profile.LoadGameState());
}

TEST_F(ProfileFileTest, DeleteFilesRemovesOnlyTheProfileFolder)
{
    Profile ann = SmallProfile();
    Profile bob = SmallProfile();
    bob.name = L"Bob";
    ASSERT_TRUE(ann.Save());
    ASSERT_TRUE(bob.Save());
    WriteProfileBytes(Folder("Ann") + "/screen", "picture");

    ann.DeleteFiles();
    EXPECT_FALSE(platform::FolderExists(Folder("Ann")));
    EXPECT_TRUE(platform::FileExists(PrfPath("Bob")));
}

}  // namespace
