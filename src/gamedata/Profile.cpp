#include "gamedata/Profile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/hash_update.h"
#include "engine/files/little_endian.h"
#include "gamedata/PlayState.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "engine/core/StringUtils.h"
#include "platform/Platform.h"
#include "engine/services/Service.h"
#include "gamedata/services/ExtraContentStore.h"

// The profile file "<name>.prf", little-endian:
//   uint32 4, "15.5", uint32 checksum of every byte from offset 12 on;
//   counted text name (UTF-8); counted text rank title;
//   the 71 bytes of settings (SettingsFields below, in that order);
//   uint32 entry count, then one counted text "key:value" per entry of the
//   settings key map, in key order.
// A counted text is a uint32 byte count and the bytes, no terminator.
//
// The options file "options.cfg" is one counted text: the current
// profile's name in UTF-8.
//
// Both files are built whole in memory and moved into place in one step,
// so a full disk or a crash never leaves a half-written profile behind.

namespace {

constexpr char kProfileVersion[] = "15.5";
constexpr uint32_t kProfileVersionLength = 4;
constexpr long kProfileHeaderSize = 12;
// Texts are read in pieces of at most this many bytes; each piece ends at
// its first zero byte, as the files have always been read.
constexpr size_t kChunk = 4096;

// ------------------------------------------------------------- writing --

class ByteWriter {
public:
    void U32(uint32_t value)
    {
        unsigned char bytes[4];
        PutLE32(bytes, value);
        m_bytes.append(reinterpret_cast<const char*>(bytes), sizeof(bytes));
    }
    void Int(int32_t& value) { U32(static_cast<uint32_t>(value)); }
    void UInt(uint32_t& value) { U32(value); }
    void Byte(uint8_t& value) { m_bytes.push_back(static_cast<char>(value)); }
    // A 32-bit field the file keeps in one byte (the low byte).
    void LowByte(uint32_t& value) { m_bytes.push_back(static_cast<char>(value & 0xFFu)); }
    void Float(float& value)
    {
        uint32_t bits = 0;
        static_assert(sizeof(bits) == sizeof(value));
        std::memcpy(&bits, &value, sizeof(bits));
        U32(bits);
    }
    void Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        m_bytes += text;
    }
    void Raw(const char* bytes, size_t length) { m_bytes.append(bytes, length); }
    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// ------------------------------------------------------------- reading --

enum class ReadResult {
    Ok,
    Failed,  // the system reported an input error
    Broken,  // a length or count the file cannot hold
};

// Reads fields from an open file. A field that is cut off by the end of
// the file is "not there": it keeps its value and reading goes on (every
// later field is then not there either). Input errors fail; lengths and
// counts are checked against the bytes left before anything is read for
// them.
class FieldReader {
public:
    explicit FieldReader(StoredFile& file) : m_file(file), m_size(file.Size()) {}

    long BytesLeft() const
    {
        const long here = m_file.Tell();
        if (m_size < 0 || here < 0 || here >= m_size) {
            return 0;
        }
        return m_size - here;
    }
    bool Failed() const { return m_failed; }

    // True when all `length` bytes came.
    bool Exact(void* bytes, size_t length)
    {
        if (m_failed) {
            return false;
        }
        const size_t got = m_file.Read(bytes, length);
        if (m_file.ReadFailed()) {
            m_failed = true;
            return false;
        }
        return got == length;
    }
    bool U32(uint32_t& value)
    {
        unsigned char bytes[4];
        if (!Exact(bytes, sizeof(bytes))) {
            return false;
        }
        value = GetLE32(bytes);
        return true;
    }
    void Int(int32_t& value)
    {
        uint32_t raw = 0;
        if (U32(raw)) {
            value = static_cast<int32_t>(raw);
        }
    }
    void UInt(uint32_t& value) { U32(value); }
    void Byte(uint8_t& value)
    {
        uint8_t raw = 0;
        if (Exact(&raw, 1)) {
            value = raw;
        }
    }
    void LowByte(uint32_t& value)
    {
        uint8_t raw = 0;
        if (Exact(&raw, 1)) {
            value = raw;
        }
    }
    void Float(float& value)
    {
        uint32_t bits = 0;
        if (U32(bits)) {
            std::memcpy(&value, &bits, sizeof(value));
        }
    }

    // A counted text, handed to `append` piece by piece (each piece cut at
    // its first zero byte). A length word that is not there reads as an
    // empty text, unless the text was `promised` (an entry that a count
    // announced): then it is Broken. A length beyond the end of the file is
    // Broken too, and nothing is allocated for it.
    template <class Append>
    ReadResult Text(Append&& append, bool promised = false)
    {
        uint32_t length = 0;
        if (!U32(length)) {
            if (m_failed) {
                return ReadResult::Failed;
            }
            return promised ? ReadResult::Broken : ReadResult::Ok;
        }
        return TextBytes(length, append);
    }

    // The bytes of a counted text whose length word has been read.
    template <class Append>
    ReadResult TextBytes(uint32_t length, Append&& append)
    {
        if (m_failed) {
            return ReadResult::Failed;
        }
        if (static_cast<uint64_t>(length) > static_cast<uint64_t>(BytesLeft())) {
            return ReadResult::Broken;
        }
        char piece[kChunk + 1];
        uint32_t remaining = length;
        while (remaining > 0) {
            const size_t want = std::min<size_t>(remaining, kChunk);
            std::memset(piece, 0, sizeof(piece));
            const size_t got = m_file.Read(piece, want);
            if (m_file.ReadFailed()) {
                m_failed = true;
                return ReadResult::Failed;
            }
            append(std::string(piece, strnlen(piece, got)));
            if (got < want) {
                break;
            }
            remaining -= static_cast<uint32_t>(want);
        }
        return ReadResult::Ok;
    }

private:
    StoredFile& m_file;
    long m_size;
    bool m_failed = false;
};

// ------------------------------------------------------------ settings --

// The settings in file order; one list for writing and reading. The file
// keeps 11 four-byte fields and 27 one-byte fields (71 bytes);
// map_extra_indicator is not kept and reads back as its default.
template <class Archive>
void SettingsFields(Archive& ar, ProfileSettings& s)
{
    ar.Int(s.music_volume);
    ar.Int(s.sound_volume);
    ar.Int(s.sound_effects_volume);
    ar.Int(s.sound_envirinment_volume);
    ar.Int(s.sound_voice_volume);
    ar.Int(s.gamma_correction);
    ar.UInt(s.spare_int);
    ar.Int(s.hard_difficulty_mg);
    ar.Byte(s.blazing_sprites_active);
    ar.Byte(s.hide_task_panel);
    ar.Byte(s.extra_indicator);
    ar.Byte(s.full_screen);
    ar.Byte(s.custom_cursor);
    ar.Byte(s.play_back);
    ar.Byte(s.spare_flag1);
    ar.Byte(s.spare_flag2);
    ar.Byte(s.spare_flag3);
    ar.Byte(s.spare_flag4);
    ar.LowByte(s.mode);
    ar.Byte(s.toolbar_shown_once);
    ar.Byte(s.wide_screen);
    ar.Int(s.level_difficulty);
    ar.Byte(s.sparkles_on_active_areas);
    ar.Byte(s.sparkles_on_hidden_objects);
    ar.Byte(s.special_effects);
    ar.Byte(s.click_effect);
    ar.Byte(s.skip_puzzle);
    ar.Float(s.skip_recharge);
    ar.Byte(s.hint);
    ar.Float(s.hint_recharge);
    ar.Byte(s.tutorial);
    ar.Byte(s.tutorial_only_special);
    ar.Byte(s.active_task_indication);
    ar.Byte(s.map_task_indication);
    ar.Byte(s.active_morph_indication);
    ar.Byte(s.change_cursor_on_active_zone);
    ar.Byte(s.show_help_bbt_on_active_zone);
    ar.Byte(s.sound_mute);
}

std::string BuildProfileFile(const Profile& profile)
{
    ByteWriter out;
    out.U32(kProfileVersionLength);
    out.Raw(kProfileVersion, kProfileVersionLength);
    out.U32(0);  // checksum, filled in below
    out.Text(WideToUtf8(profile.name));
    out.Text(profile.rankTitle);
    ProfileSettings settings = profile.settings;
    SettingsFields(out, settings);
    out.U32(static_cast<uint32_t>(settings.values.size()));
    for (const auto& [key, value] : settings.values) {
        out.Text(key + ":" + value);
    }

    std::string& bytes = out.Bytes();
    uint32_t checksum = 0;
    HashUpdate(checksum, bytes.data() + kProfileHeaderSize, bytes.size() - kProfileHeaderSize);
    for (int i = 0; i < 4; ++i) {
        bytes[8 + i] = static_cast<char>((checksum >> (8 * i)) & 0xFFu);
    }
    return std::move(bytes);
}

// Paths of a profile's files; empty when the name cannot be a folder name
// or there is no user data folder, so such a name never reaches the disk.
std::string ProfileFilePath(const std::wstring& name, const char* extension)
{
    if (!IsValidProfileName(name) || GetGamePath().empty()) {
        return {};
    }
    const std::string folder = GetProfileFolder(name);
    if (folder.empty()) {
        return {};
    }
    return folder + WideToUtf8(name) + extension;
}

bool MakeProfileFolder(const std::wstring& name)
{
    const std::string folder = GetProfileFolder(name);
    if (folder.empty() || !platform::CreateFolders(folder)) {
        LogDataLine("Cannot create the profile folder %s", folder.c_str());
        return false;
    }
    return true;
}

std::string OptionsFilePath()
{
    if (GetGamePath().empty()) {
        return {};
    }
    return GetProfilesFolder() + "/options.cfg";
}

}  // namespace

// ----------------------------------------------------------- profile file --

bool Profile::Save()
{
    const std::string path = ProfileFilePath(name, ".prf");
    if (path.empty()) {
        LogDataLine("Profile \"%s\" not saved: the name cannot be a folder name", WideToUtf8(name).c_str());
        return false;
    }
    if (!MakeProfileFolder(name)) {
        return false;
    }
    return SaveAs(path);
}

bool Profile::SaveAs(const std::string& path) const
{
    if (!WriteStoredFileAtomically(path, BuildProfileFile(*this))) {
        LogDataLine("Cannot write the profile file %s", path.c_str());
        return false;
    }
    return true;
}

bool Profile::Load(const std::string& path)
{
    if (!Read(path)) {
        return false;
    }
    // Every file read is written back in the current form (entries in key
    // order). A failed rewrite is logged by Save; what was read stands.
    Save();
    return true;
}

bool Profile::Read(const std::string& path)
{
    ApplyDefaultSettings();
    ProfileManager::status = 1;
    if (path.empty()) {
        return false;
    }

    {
        StoredFile file;
        if (!file.Open(path, StoredFile::Mode::Read)) {
            return false;
        }
        FieldReader in(file);

        // Header. A file that ends inside it reads as a wrong version, as an
        // incomplete version text cannot be "15.5".
        uint32_t versionLength = 0;
        std::string version;
        if (!in.U32(versionLength)) {
            if (in.Failed()) {
                return false;
            }
            ProfileManager::status = 2;
            return false;
        }
        const ReadResult versionRead =
            in.TextBytes(versionLength, [&](const std::string& piece) { version += piece; });
        if (versionRead == ReadResult::Failed) {
            return false;
        }
        if (versionRead == ReadResult::Broken || version != kProfileVersion) {
            ProfileManager::status = 2;
            return false;
        }
        uint32_t stored = 0;
        const bool haveStored = in.U32(stored);
        if (in.Failed()) {
            return false;
        }
        const uint32_t computed = file.Checksum(kProfileHeaderSize);
        if (!haveStored || computed == 0 || computed != stored) {
            ProfileManager::status = 3;
            return false;
        }

        // Body: the checksum matched, so anything still wrong here was
        // written that way; lengths are checked against the file all the
        // same before anything is read for them.
        auto broken = [&]() {
            LogDataLine("Profile file %s is broken", path.c_str());
            ProfileManager::status = 5;
            return false;
        };

        std::wstring storedName;
        ReadResult result = in.Text([&](const std::string& piece) { storedName += Utf8ToWide(piece); });
        if (result == ReadResult::Broken) {
            return broken();
        }
        if (result == ReadResult::Failed) {
            return false;
        }
        name = storedName;

        std::string storedRank;
        result = in.Text([&](const std::string& piece) { storedRank += piece; });
        if (result == ReadResult::Broken) {
            return broken();
        }
        if (result == ReadResult::Failed) {
            return false;
        }
        rankTitle = storedRank;

        SettingsFields(in, settings);
        if (in.Failed()) {
            return false;
        }

        settings.values.clear();
        uint32_t count = 0;
        in.U32(count);
        if (in.Failed()) {
            return false;
        }
        // Every entry starts with its length word: a count the rest of the
        // file cannot hold is broken, and is never looped over.
        if (static_cast<uint64_t>(count) * 4u > static_cast<uint64_t>(in.BytesLeft())) {
            return broken();
        }
        for (uint32_t i = 0; i < count; ++i) {
            std::string entry;
            result = in.Text([&](const std::string& piece) { entry += piece; }, true);
            if (result == ReadResult::Broken) {
                return broken();
            }
            if (result == ReadResult::Failed) {
                return false;
            }
            std::vector<std::string> pieces;
            SplitParamString(entry, ":", pieces, false);
            if (pieces.size() >= 2) {
                settings.values[pieces[0]] = pieces[1];
            }
        }
    }

    ProfileManager::status = 0;
    return true;
}

// ------------------------------------------------------------- game state --

bool Profile::SaveOrLoadGameState(bool load)
{
    if (g_extraContentPlay) {
        return false;
    }
    if (!load && !g_gameStateSavingAllowed) {
        return false;
    }
    const std::string path = ProfileFilePath(name, ".save");
    if (path.empty()) {
        LogDataLine("Game state of \"%s\" not %s: the name cannot be a folder name", WideToUtf8(name).c_str(),
                    load ? "loaded" : "saved");
        return false;
    }
    if (!MakeProfileFolder(name)) {
        return false;
    }
    if (!SaveLoadTSaveLocation(path, main, load)) {
        return false;
    }
    if (load) {
        const Profile* current = ProfileManager::GetCurrentProfile();
        if (current && current->name == name && !main.m_vecExtraContent.empty()) {
            Service<ExtraContentStore>::Get().LoadFromProfile(this);
        }
        return true;
    }
    // The profile file goes with every game-state save.
    return Save();
}

void Profile::SaveGameState()
{
    if (g_extraContentPlay) {
        return;
    }
    SaveOrLoadGameState(false);
}

bool Profile::LoadGameState()
{
    return SaveOrLoadGameState(true);
}

void Profile::DeleteFiles()
{
    // An empty folder would make the walker start at the top of the disk.
    if (!IsValidProfileName(name) || GetGamePath().empty()) {
        return;
    }
    const std::string folder = GetProfileFolder(name);
    if (folder.empty()) {
        return;
    }
    CleanFolder(folder, nullptr, 2);
}

// ----------------------------------------------------------- options file --

bool ProfileManager::HasOptionsFile()
{
    const std::string path = OptionsFilePath();
    return !path.empty() && platform::FileExists(path);
}

std::wstring ProfileManager::LoadOptions()
{
    const std::string path = OptionsFilePath();
    if (path.empty()) {
        return {};
    }
    StoredFile file;
    if (!file.Open(path, StoredFile::Mode::Read)) {
        return {};
    }
    FieldReader in(file);
    std::wstring name;
    const ReadResult result = in.Text([&](const std::string& piece) { name += Utf8ToWide(piece); });
    if (result != ReadResult::Ok) {
        LogDataLine("The options file %s cannot be read", path.c_str());
        return {};
    }
    return name;
}

bool ProfileManager::SaveOptions()
{
    const std::string path = OptionsFilePath();
    if (path.empty() || !platform::CreateFolders(GetProfilesFolder())) {
        LogDataLine("Cannot write the options file: no profiles folder");
        return false;
    }
    ByteWriter out;
    out.Text(WideToUtf8(currentName));
    if (!WriteStoredFileAtomically(path, out.Bytes())) {
        LogDataLine("Cannot write the options file %s", path.c_str());
        return false;
    }
    return true;
}
