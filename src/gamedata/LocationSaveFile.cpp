#include "gamedata/LocationSaveFile.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/little_endian.h"
#include "gamedata/PlayState.h"
#include "gamedata/GameSaveRecord.h"
#include "gamedata/InventoryItemList.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gamedata/StoredFile.h"
#include "engine/core/StringUtils.h"

namespace {

// The version text of the current format, and what stands in its place
// while a save is being written: a copy of an unfinished ".tmp" never reads
// as a valid save.
constexpr char kSaveVersion[4] = {'1', '5', '.', '5'};
constexpr char kUnfinishedVersion[4] = {' ', ' ', ' ', ' '};
constexpr long kSaveHeaderSize = 12;

// Texts are read in pieces of this size; each piece ends at its first zero
// byte, as the game has always read them.
constexpr size_t kTextPiece = 4096;

// Written bytes are gathered up to this size before they go to the file.
constexpr size_t kWriteChunk = 32 * 1024;
// Bytes read ahead from the file at a time.
constexpr size_t kReadChunk = 64 * 1024;

// Status words of the manager.
constexpr uint32_t kStatusDone = 0;
constexpr uint32_t kStatusWorking = 1;
constexpr uint32_t kStatusWrongVersion = 4;
constexpr uint32_t kStatusBroken = 5;
constexpr uint32_t kStatusNoFile = 6;

// A float stored as a whole number: truncated toward zero. NaN and values
// out of the int32 range give INT32_MIN, as the x86 conversion always did.
int32_t TruncateToInt32(float value)
{
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// "<stem>" of a save path: the path without the last extension of its file
// name. A dot in a folder name (".local") is not an extension.
std::string SaveStem(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

// ---------------------------------------------------------------------------
// The two archives. The one walk below drives either, so the order and the
// widths of the fields are written down once for both directions.

// Writes fields to the file, gathering them into chunks.
class SaveWriter {
public:
    static constexpr bool kLoading = false;

    explicit SaveWriter(StoredFile& file) : m_file(file) { m_buffer.reserve(kWriteChunk + kTextPiece); }

    void io(const int32_t& value) { io(static_cast<uint32_t>(value)); }
    void io(const uint32_t& value)
    {
        unsigned char bytes[4];
        PutLE32(bytes, value);
        Put(bytes, 4);
    }
    void io(const uint8_t& value) { Put(&value, 1); }
    void io(const float& value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        io(bits);
    }
    void io(const std::string& text)
    {
        if (text.size() > std::numeric_limits<uint32_t>::max()) {
            m_failed = true;
            return;
        }
        WriteCount(text.size());
        Put(text.data(), text.size());
    }

    void WriteCount(size_t count)
    {
        if (count > std::numeric_limits<uint32_t>::max()) {
            m_failed = true;
            return;
        }
        io(static_cast<uint32_t>(count));
    }

    // Sends what is gathered to the file; false once any write failed.
    bool Finish()
    {
        Drain();
        return !m_failed;
    }
    bool ok() const { return !m_failed; }

private:
    void Put(const void* bytes, size_t length)
    {
        if (m_failed) {
            return;
        }
        m_buffer.append(static_cast<const char*>(bytes), length);
        if (m_buffer.size() >= kWriteChunk) {
            Drain();
        }
    }
    void Drain()
    {
        if (!m_failed && !m_buffer.empty() && !m_file.Write(m_buffer.data(), m_buffer.size())) {
            m_failed = true;
        }
        m_buffer.clear();
    }

    StoredFile& m_file;
    std::string m_buffer;
    bool m_failed = false;
};

// Reads fields from the file, a chunk at a time. Every count and length is
// checked against the bytes the file still holds before anything is made
// from it. After the first fault every read yields zero and the walk runs
// out quickly.
class SaveReader {
public:
    static constexpr bool kLoading = true;

    enum class Fault { None, ReadError, Broken };

    SaveReader(StoredFile& file, long offset, long size)
        : m_file(file), m_left(size > offset ? static_cast<uint64_t>(size - offset) : 0)
    {
    }

    void io(int32_t& value)
    {
        uint32_t bits = 0;
        io(bits);
        value = static_cast<int32_t>(bits);
    }
    void io(uint32_t& value)
    {
        const unsigned char* bytes = Take(4);
        value = bytes ? GetLE32(bytes) : 0;
    }
    void io(uint8_t& value)
    {
        const unsigned char* bytes = Take(1);
        value = bytes ? bytes[0] : 0;
    }
    void io(float& value)
    {
        uint32_t bits = 0;
        io(bits);
        std::memcpy(&value, &bits, 4);
    }
    void io(std::string& text)
    {
        text.clear();
        const uint32_t length = ReadCount();
        if (length == 0) {
            return;
        }
        text.reserve(length);
        // One piece up to 4096 bytes, else length / 4096 + 1 pieces (the
        // last may be empty); each piece ends at its first zero byte.
        const size_t pieces = length <= kTextPiece ? 1 : length / kTextPiece + 1;
        size_t remaining = length;
        for (size_t i = 0; i < pieces && ok(); ++i) {
            const size_t piece = remaining < kTextPiece ? remaining : kTextPiece;
            remaining -= piece;
            if (piece == 0) {
                continue;
            }
            const unsigned char* bytes = Take(piece);
            if (!bytes) {
                return;
            }
            const void* zero = std::memchr(bytes, 0, piece);
            const size_t kept = zero ? static_cast<size_t>(static_cast<const unsigned char*>(zero) - bytes) : piece;
            text.append(reinterpret_cast<const char*>(bytes), kept);
        }
    }

    // A count or length: larger than the bytes left means a broken file.
    uint32_t ReadCount()
    {
        uint32_t count = 0;
        io(count);
        if (count > m_left) {
            Fail(Fault::Broken);
            return 0;
        }
        return count;
    }

    bool ok() const { return m_fault == Fault::None; }
    Fault fault() const { return m_fault; }

private:
    // `length` bytes of the file (at most a text piece), or null after a
    // fault.
    const unsigned char* Take(size_t length)
    {
        if (!ok()) {
            return nullptr;
        }
        if (length > m_left) {
            Fail(Fault::Broken);
            return nullptr;
        }
        if (m_end - m_pos < length && !Refill(length)) {
            return nullptr;
        }
        const unsigned char* bytes = m_buffer.data() + m_pos;
        m_pos += length;
        m_left -= length;
        return bytes;
    }
    bool Refill(size_t needed)
    {
        if (m_buffer.empty()) {
            m_buffer.resize(kReadChunk);
        }
        const size_t kept = m_end - m_pos;
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, kept);
        m_pos = 0;
        m_end = kept;
        while (m_end < needed) {
            const size_t got = m_file.Read(m_buffer.data() + m_end, m_buffer.size() - m_end);
            if (m_file.ReadFailed()) {
                Fail(Fault::ReadError);
                return false;
            }
            if (got == 0) {
                // The size said the bytes were there: the file has changed.
                Fail(Fault::Broken);
                return false;
            }
            m_end += got;
        }
        return true;
    }
    void Fail(Fault fault)
    {
        if (m_fault == Fault::None) {
            m_fault = fault;
        }
    }

    StoredFile& m_file;
    uint64_t m_left;
    std::vector<unsigned char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    Fault m_fault = Fault::None;
};

// ---------------------------------------------------------------------------
// Container helpers. In the save direction keys are handed on as const.

template <class Ar, class T, class Item>
void ioList(Ar& ar, std::vector<T>& list, Item&& item)
{
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        list.clear();
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            T element{};
            item(element);
            if (ar.ok()) {
                list.push_back(std::move(element));
            }
        }
    } else {
        ar.WriteCount(list.size());
        for (T& element : list) {
            item(element);
        }
    }
}

template <class Ar, class K, class C, class Key>
void ioSet(Ar& ar, std::set<K, C>& set, Key&& key, bool emptyFirst)
{
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        if (emptyFirst) {
            set.clear();
        }
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            K element{};
            key(element);
            if (ar.ok()) {
                set.insert(std::move(element));
            }
        }
    } else {
        ar.WriteCount(set.size());
        for (const K& element : set) {
            key(element);
        }
    }
}

// A loaded entry replaces the entry with the same key; with `emptyFirst`
// the map holds only what the file holds.
template <class Ar, class K, class V, class C, class Key, class Value>
void ioMap(Ar& ar, std::map<K, V, C>& map, Key&& key, Value&& value, bool emptyFirst)
{
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        if (emptyFirst) {
            map.clear();
        }
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            K k{};
            V v{};
            key(k);
            value(v);
            if (ar.ok()) {
                map.insert_or_assign(std::move(k), std::move(v));
            }
        }
    } else {
        ar.WriteCount(map.size());
        for (auto& [k, v] : map) {
            key(k);
            value(v);
        }
    }
}

// A float member kept in the file as a whole number.
template <class Ar>
void ioTruncated(Ar& ar, float& value)
{
    if constexpr (Ar::kLoading) {
        int32_t whole = 0;
        ar.io(whole);
        value = static_cast<float>(whole);
    } else {
        ar.io(TruncateToInt32(value));
    }
}

// ---------------------------------------------------------------------------
// The records.

template <class Ar>
void ioInventoryItem(Ar& ar, InventoryItemRecord& item)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    io(item.name);
    io(item.sourceText);
    io(item.extraText);
    if constexpr (Ar::kLoading) {
        item.count = 0;
    } else if (item.inFlightCount > 0) {
        // Items still flying to the inventory are saved as arrived.
        item.count += item.inFlightCount;
        item.inFlightCount = 0;
    }
    io(item.count);
    io(item.reservedFloat);
    io(item.holdCount);
    io(item.reserved1);
    io(item.attributeA);
    io(item.reserved2);
    io(item.attributeB);
    ioList(ar, item.texts, io);
}

template <class Ar>
void ioGameRecord(Ar& ar, GameRecord& record)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    io(record.number);
    io(record.state);
    io(record.valueA);
    io(record.valueB);
    io(record.valueC);
    ioList(ar, record.items.items, [&ar](InventoryItemRecord& item) { ioInventoryItem(ar, item); });
}

template <class Ar>
void ioObjectFlags(Ar& ar, ObjectFlags& flags)
{
    ar.io(flags.valueA);
    ar.io(flags.valueB);
    ar.io(flags.flagA);
    ar.io(flags.flagB);
}

template <class Ar>
void ioResourceState(Ar& ar, ResourceState& state)
{
    ar.io(state.count);
    ar.io(state.total);
    ar.io(state.reserved);
    ar.io(state.value);
    ar.io(state.flag);
}

template <class Ar>
void ioAchievementEvent(Ar& ar, AchievementEvent& event)
{
    ar.io(event.number);
    ar.io(event.flag);
    ar.io(event.amount);
    ar.io(event.valueA);
    ar.io(event.valueC);
    ar.io(event.valueD);
    ar.io(event.valueE);
}

template <class Ar>
void ioAchievementProgress(Ar& ar, AchievementProgress& progress)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    io(progress.number);
    io(progress.flagA);
    io(progress.flagB);
    io(progress.valueA);
    io(progress.valueB);
    io(progress.amount);
    io(progress.valueC);
    ioList(ar, progress.values, io);
}

template <class Ar>
void ioNamedEntry(Ar& ar, NamedEntry& entry)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    io(entry.flagA);
    io(entry.flagB);
    io(entry.value);
    ioList(ar, entry.names, io);
}

// The per-mode values: only the values are stored, in key order; reading
// puts value i under mode i, leaving out 999 ("no value").
template <class Ar>
void ioValuesByMode(Ar& ar, GameSaveRecord& record, std::map<int32_t, int32_t>& values,
                    void (GameSaveRecord::*set)(int32_t, int32_t))
{
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            int32_t value = 0;
            ar.io(value);
            if (ar.ok()) {
                (record.*set)(static_cast<int32_t>(i), value);
            }
        }
    } else {
        (void)record;
        (void)set;
        ar.WriteCount(values.size());
        for (auto& entry : values) {
            ar.io(entry.second);
        }
    }
}

template <class Ar>
void ioGameSaveRecord(Ar& ar, GameSaveRecord& record)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    io(record.m_srName);
    io(record.m_srKey);
    io(record.variant);
    io(record.m_nFoundCount);
    io(record.m_nFoundCount2);
    ioTruncated(ar, record.m_fSavedHintTimer);
    io(record.flagA);
    io(record.flagB);
    io(record.gameNumber);
    ioValuesByMode(ar, record, record.m_mapPlayerGame, &GameSaveRecord::SetValueByMode);
    ioValuesByMode(ar, record, record.m_mapPlayerValue, &GameSaveRecord::SetValueByMode2);
    io(record.m_srSceneState);
    io(record.m_srSceneStateFind);
    io(record.m_srSceneStateAlone);
    ioMap(ar, record.m_mapGameSceneText, io, io, false);
    ioSet(ar, record.m_setReplayed, io, false);
    ioMap(ar, record.m_mapGameSceneText2, io, io, false);
    ioMap(ar, record.m_mapGameSerialized, io, io, false);
    ioMap(ar, record.m_mapGamePuzzleState1, io, io, false);
    ioMap(ar, record.m_mapGamePuzzleState2, io, io, false);
    ioMap(ar, record.m_mapGameDifficulty, io, io, false);
    ioMap(ar, record.m_mapGameTutorialValue, io, io, false);
    ioMap(ar, record.numberLists, io, [&ar, &io](std::vector<float>& list) { ioList(ar, list, io); }, false);
    ioMap(ar, record.m_mapObjectStates, io, io, false);
    ioMap(ar, record.m_mapObjectStates2, io, io, false);
    ioMap(ar, record.m_mapClickPoints, io,
          [&ar](hgeVector& point) {
              ioTruncated(ar, point.x);
              ioTruncated(ar, point.y);
          },
          false);
    ioMap(ar, record.m_mapGameProgress, io, io, false);
    io(record.m_srSceneStateSub);
    io(record.textG);
    io(record.flagC);
    io(record.m_bAddedGameOpen);
    ioMap(ar, record.m_mapCounters,
          [&ar](auto& key) {
              ar.io(key.first);
              ar.io(key.second);
          },
          io, false);
    ioSet(ar, record.m_setUsedSubGames, io, false);
}

// Puts a loaded game state into the block: dropped when it has no game or no
// game for the block's play mode; a state of a game played again (1000 +
// n) or of a level's end (10000 + n, a sub-game state) is also copied onto
// game n as the control center's flags allow.
void StoreLoadedGameState(ProfileProgress& progress, GameSaveRecord& record)
{
    if (record.gameNumber == -1 || record.GetValueByMode(progress.m_nPlayMode) == -1) {
        return;
    }
    std::map<int32_t, GameSaveRecord>& states = progress.m_mapGameStates;
    const int32_t number = record.gameNumber;
    const GameSaveRecord& stored = states.insert_or_assign(number, std::move(record)).first->second;

    // A game without a state of its own counts as one without the sub-game
    // mark; no empty state is left behind for it when nothing is copied (it
    // would be saved with game number 0 and land on game 0 at the next load).
    auto isSubGame = [&states](int32_t key) {
        auto it = states.find(key);
        return it != states.end() && it->second.variant != 0;
    };
    int32_t base = 0;
    bool copy = false;
    if (!stored.variant && number >= 1000 && number <= 9999) {
        base = number - 1000;
        copy = !(isSubGame(base) && !ReenterGameFlag);
    } else if (stored.variant && number >= 10000) {
        base = number - 10000;
        copy = !isSubGame(base) && EndLevelPlayFlag;
    }
    if (copy) {
        GameSaveRecord& target = states[base];
        target = stored;
        target.gameNumber = base;
    }
}

template <class Ar>
void WalkProgress(Ar& ar, ProfileProgress& p)
{
    auto io = [&ar](auto& v) { ar.io(v); };
    auto textSet = [&ar, &io](std::set<std::string>& set) { ioSet(ar, set, io, true); };
    auto numberSet = [&ar, &io](std::set<int32_t>& set) { ioSet(ar, set, io, true); };

    io(p.m_srLocation);                                     // 1
    io(p.m_srLocationParam);
    io(p.m_nModeGame0);
    io(p.m_nModePendingGame0);
    io(p.m_nModeGame1);                                     // 5
    io(p.m_nModePendingGame1);
    io(p.m_nPlayMode);
    io(p.m_bGameInProgress);
    io(p.m_fValue);
    io(p.m_nPlayMode2);                                     // 10
    io(p.m_bFlagB);
    io(p.m_bFlagC);
    io(p.m_nGame);
    io(p.m_bGameFinished);
    io(p.m_bStarted);                                       // 15
    io(p.m_bFlagG);
    io(p.m_bFlagF);
    io(p.m_bFlagD);
    io(p.m_bFlagE);
    io(p.m_nValueA);                                        // 20
    io(p.m_bFlagA);
    io(p.m_srTextA);
    io(p.m_srTextB);
    io(p.m_srTextC);
    io(p.m_bFlagH);
    ioMap(ar, p.m_mapSceneNameSets, io, textSet, true);    // 24
    ioMap(ar, p.m_mapNumberSets, io, numberSet, false);
    ioMap(ar, p.m_mapCounters, io, io, false);

    // 27: only the names; the sound handles are made again by name.
    if constexpr (Ar::kLoading) {
        std::set<std::string> names;
        ioSet(ar, names, io, true);
        p.m_mapNamedHandles.clear();
        for (const std::string& name : names) {
            p.m_mapNamedHandles.emplace(name, 0);
        }
    } else {
        ar.WriteCount(p.m_mapNamedHandles.size());
        for (const auto& entry : p.m_mapNamedHandles) {
            io(entry.first);
        }
    }

    ioMap(ar, p.m_mapProfileValues, io, io, true);          // 28

    // 29: each entry as its value, then its key.
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        p.m_mapInventoryNames.clear();
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            std::string value;
            std::string key;
            io(value);
            io(key);
            if (ar.ok()) {
                p.m_mapInventoryNames.insert_or_assign(std::move(key), std::move(value));
            }
        }
    } else {
        ar.WriteCount(p.m_mapInventoryNames.size());
        for (const auto& entry : p.m_mapInventoryNames) {
            io(entry.second);
            io(entry.first);
        }
    }

    // 30: one list per play mode the block has, without a count or keys.
    for (auto& entry : p.m_mapModeNumberLists) {
        ioList(ar, entry.second, io);
    }

    ioMap(ar, p.m_mapGameNamesA, io, textSet, true);        // 31
    ioMap(ar, p.m_mapGameObjectFlags, io,
          [&ar, &io](std::map<std::string, ObjectFlags>& flags) {
              ioMap(ar, flags, io, [&ar](ObjectFlags& f) { ioObjectFlags(ar, f); }, true);
          },
          true);
    ioMap(ar, p.m_mapGameNamesB, io, textSet, true);
    ioList(ar, p.m_vecNumbers, io);
    ioList(ar, p.m_vecNames, io);                           // 35
    ioList(ar, p.m_vecExtraContent, io);
    ioSet(ar, p.m_setNamesB, io, false);
    ioMap(ar, p.m_mapValues, io, io, false);
    ioSet(ar, p.m_setNamesD, io, false);
    ioSet(ar, p.m_setNamesA, io, false);                    // 40

    // 41: records only; each record's number is its key.
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            GameRecord record;
            ioGameRecord(ar, record);
            if (ar.ok()) {
                const int32_t number = record.number;
                p.m_mapGameRecords.insert_or_assign(number, std::move(record));
            }
        }
    } else {
        ar.WriteCount(p.m_mapGameRecords.size());
        for (auto& entry : p.m_mapGameRecords) {
            ioGameRecord(ar, entry.second);
        }
    }

    ioSet(ar, p.m_setNamesG, io, false);
    ioSet(ar, p.m_setNamesF, io, false);
    ioMap(ar, p.m_mapFlags, io, io, false);
    ioMap(ar, p.m_mapAchievements, io, io, false);          // 45
    ioSet(ar, p.m_setNamesC, io, false);
    ioMap(ar, p.m_mapNameSets, io, [&ar, &io](std::set<std::string>& set) { ioSet(ar, set, io, true); }, false);
    ioSet(ar, p.m_setNamesE, io, false);
    ioMap(ar, p.m_mapNumbers, io, io, true);
    ioMap(ar, p.m_mapResources, io, [&ar](ResourceState& s) { ioResourceState(ar, s); }, true);  // 50
    ioSet(ar, p.m_setResourceObjects, io, true);
    for (int32_t& counter : p.m_nAchievementCounters) {
        io(counter);
    }
    ioList(ar, p.m_vecAchievementEvents, [&ar](AchievementEvent& e) { ioAchievementEvent(ar, e); });
    ioList(ar, p.m_vecAchievementProgress, [&ar](AchievementProgress& e) { ioAchievementProgress(ar, e); });
    ioMap(ar, p.m_mapAchievementValues, io, io, true);      // 55
    ioMap(ar, p.m_mapShopFlags, io, io, true);
    ioMap(ar, p.m_mapNumberSetsByName, io,
          [&ar, &io, &numberSet](std::map<int32_t, std::set<int32_t>>& sets) {
              ioMap(ar, sets, io, numberSet, true);
          },
          true);
    ioMap(ar, p.m_mapNamedEntries, io, [&ar](NamedEntry& e) { ioNamedEntry(ar, e); }, true);
    ioMap(ar, p.m_mapTextTables, io,
          [&ar, &io](std::map<int32_t, std::map<std::string, std::string>>& tables) {
              ioMap(ar, tables, io, [&ar, &io](std::map<std::string, std::string>& t) { ioMap(ar, t, io, io, true); },
                    true);
          },
          true);
    io(p.m_bFlagI);                                         // 60
    io(p.m_nValueB);

    // 62: records only; each record's game number is its key.
    if constexpr (Ar::kLoading) {
        const uint32_t count = ar.ReadCount();
        for (uint32_t i = 0; i < count && ar.ok(); ++i) {
            GameSaveRecord record;
            ioGameSaveRecord(ar, record);
            if (ar.ok()) {
                StoreLoadedGameState(p, record);
            }
        }
    } else {
        ar.WriteCount(p.m_mapGameStates.size());
        for (auto& entry : p.m_mapGameStates) {
            ioGameSaveRecord(ar, entry.second);
        }
    }
}

// ---------------------------------------------------------------------------

// Appends the progress log to "<stem>.actions" as one zlib piece (uint32
// packed length, uint32 plain length, the packed bytes) and clears the log,
// whether or not the piece could be written.
void ArchiveProgressLog(const std::string& stem, std::string& log)
{
    if (log.empty()) {
        return;
    }
    const std::string path = stem + ".actions";
    StoredFile file;
    if (log.size() <= std::numeric_limits<uint32_t>::max() && file.Open(path, StoredFile::Mode::OpenOrCreate) &&
        file.Seek(0, SEEK_END)) {
        const uint32_t plain = static_cast<uint32_t>(log.size());
        // The buffer size the archive has always used, in single precision.
        const float room = static_cast<float>(plain) * 0.1f + static_cast<float>(plain) + 12.0f;
        uLongf packed = static_cast<uLongf>(room);
        std::vector<unsigned char> piece(8 + packed, 0);
        if (compress2(piece.data() + 8, &packed, reinterpret_cast<const Bytef*>(log.data()), plain,
                      Z_DEFAULT_COMPRESSION) == Z_OK) {
            PutLE32(piece.data(), static_cast<uint32_t>(packed));
            PutLE32(piece.data() + 4, plain);
            file.Write(piece.data(), 8 + packed);
        } else {
            LogDataLine("Cannot pack the progress log for %s", path.c_str());
        }
        if (!file.Close()) {
            LogDataLine("Cannot append the progress log to %s", path.c_str());
        }
    }
    log.clear();
}

bool SaveLocation(const std::string& path, ProfileProgress& progress)
{
    AppendProfileLog("SaveLoadTSaveLocation save");
    ProfileManager::status = kStatusWorking;

    // A save that could not be read stays as it is, so this run's progress
    // is not written over it.
    if (IsStoredFileKept(path)) {
        LogDataLine("Not saving %s: the save there could not be read in this run", path.c_str());
        return false;
    }
    const std::string stem = SaveStem(path);
    const std::string temporary = stem + ".tmp";
    RemoveStoredFile(temporary);
    StoredFile file;
    if (!file.Open(temporary, StoredFile::Mode::CreateTruncate)) {
        ProfileManager::status = kStatusNoFile;
        return false;
    }

    // The header keeps blanks for its version until the body is complete.
    unsigned char header[kSaveHeaderSize] = {};
    PutLE32(header, 4);
    std::memcpy(header + 4, kUnfinishedVersion, 4);
    bool written = file.Write(header, sizeof header);
    if (written) {
        SaveWriter writer(file);
        WalkProgress(writer, progress);
        written = writer.Finish();
    }
    if (written) {
        unsigned char finished[8];
        PutLE32(finished, 4);
        std::memcpy(finished + 4, kSaveVersion, 4);
        written = file.Seek(0, SEEK_SET) && file.Write(finished, sizeof finished);
        unsigned char checksum[4];
        PutLE32(checksum, file.Checksum(kSaveHeaderSize));
        written = written && file.Write(checksum, sizeof checksum) && file.Seek(0, SEEK_END);
    }
    // Close flushes the file to the disk; only a complete, flushed file may
    // replace the previous save. An incomplete ".tmp" stays until the next
    // save or load deletes it.
    if (!file.Close() || !written) {
        LogDataLine("Saving %s failed; the previous save is kept", path.c_str());
        return false;
    }
    if (!ReplaceStoredFile(temporary, path)) {
        LogDataLine("Saving %s failed; the new save is kept in %s", path.c_str(), temporary.c_str());
        return false;
    }

    ProfileManager::status = kStatusDone;
    AppendProfileLog("SaveLoadTSaveLocation save ended");
    ArchiveProgressLog(stem, progress.m_srProgressLog);
    return true;
}

bool LoadLocation(const std::string& path, ProfileProgress& progress)
{
    AppendProfileLog("SaveLoadTSaveLocation load");
    ProfileManager::status = kStatusWorking;

    RemoveStoredFile(SaveStem(path) + ".tmp");
    StoredFile file;
    if (!file.Open(path, StoredFile::Mode::Read)) {
        if (file.Missing()) {
            ProfileManager::status = kStatusNoFile;
            return false;
        }
        // The save is there but cannot be read now (permissions, no free
        // file handle): "no save yet" would let the next save replace the
        // player's progress with a fresh start.
        LogDataLine("The save %s exists but cannot be opened; it is kept and not written in this run", path.c_str());
        KeepStoredFileThisRun(path);
        return false;
    }
    const long size = file.Size();
    if (size < 0) {
        return false;
    }

    // A file that ends inside the version reads as a wrong version.
    unsigned char header[kSaveHeaderSize] = {};
    const size_t got = file.Read(header, sizeof header);
    if (file.ReadFailed()) {
        return false;
    }
    if (got < 8 || GetLE32(header) != 4 || std::memcmp(header + 4, kSaveVersion, 4) != 0) {
        ProfileManager::status = kStatusWrongVersion;
        return false;
    }
    // A checksum of 0 is what an empty or unreadable body gives: never a
    // save that was written.
    const uint32_t computed = file.Checksum(kSaveHeaderSize);
    if (got < sizeof header || computed == 0 || computed != GetLE32(header + 8)) {
        ProfileManager::status = kStatusBroken;
        return false;
    }
    if (!file.Seek(kSaveHeaderSize, SEEK_SET)) {
        return false;
    }

    // Read into a copy, so a file that breaks off part-way changes nothing.
    // Members the file does not fill from empty merge with the block's own
    // entries, as the copy starts with them.
    ProfileProgress loaded = progress;
    SaveReader reader(file, kSaveHeaderSize, size);
    WalkProgress(reader, loaded);
    file.Close();
    if (reader.fault() == SaveReader::Fault::Broken) {
        LogDataLine("The save %s is broken", path.c_str());
        ProfileManager::status = kStatusBroken;
        return false;
    }
    if (reader.fault() == SaveReader::Fault::ReadError) {
        LogDataLine("Reading %s failed", path.c_str());
        return false;
    }
    progress = std::move(loaded);

    ProfileManager::status = kStatusDone;
    AppendProfileLog("SaveLoadTSaveLocation load ended");
    return true;
}

}  // namespace

bool SaveLoadTSaveLocation(const std::string& path, ProfileProgress& progress, bool load)
{
    // The extra content keeps its progress in memory only while it is played.
    if (g_extraContentPlay) {
        ProfileManager::status = kStatusDone;
        return false;
    }
    if (load) {
        try {
            return LoadLocation(path, progress);
        } catch (const std::exception& error) {
            LogDataLine("Loading %s failed: %s", path.c_str(), error.what());
            ProfileManager::status = kStatusBroken;
            return false;
        }
    }
    try {
        return SaveLocation(path, progress);
    } catch (const std::exception& error) {
        LogDataLine("Saving %s failed: %s", path.c_str(), error.what());
        return false;
    }
}
