#include "gamedata/ProfileProgress.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/geometry/hgeVector.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "objects/CEventsManager.h"
#include "xml/TLocation.h"
#include "engine/services/Service.h"
#include "gamedata/services/GlobalMapOrder.h"
#include "gamedata/services/StoredGames.h"
#include "gamedata/services/WorldConditions.h"

namespace {

constexpr int kProgressGameGroup = 1;
constexpr int kResourceChangedEvent = 22;
constexpr int kResourceSpentEvent = 23;
// The scene objects' condition kind "a resource changed".
constexpr int kResourceCondition = 19;
// Added to a companion's order numbers, so that the extras' items sort
// after the main game's.
constexpr int32_t kCompanionOrderOffset = 100;

// Counts wrap like the 32-bit numbers they are stored as; nothing bounds
// them.
int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Splits at `delimiter`, leaving out every empty piece.
std::vector<std::string> SplitSkippingEmpty(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == delimiter) {
            if (!piece.empty()) {
                pieces.push_back(std::move(piece));
            }
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// An optional sign and the leading digits; 0 when there are none. Values
// beyond 32 bits stop at the nearest limit.
int32_t LeadingNumber(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

struct ResourceItem {
    std::string name;
    int32_t amount = 1;
};

// "name[:count]|name[:count]..." with white space anywhere dropped; an item
// without a count counts 1.
std::vector<ResourceItem> ParseResourceList(const std::string& list)
{
    std::string compact;
    compact.reserve(list.size());
    for (char c : list) {
        if (!IsSpace(c)) {
            compact += c;
        }
    }
    std::vector<ResourceItem> items;
    for (const std::string& entry : SplitSkippingEmpty(compact, '|')) {
        const std::vector<std::string> pieces = SplitSkippingEmpty(entry, ':');
        if (pieces.empty()) {
            continue;
        }
        ResourceItem item;
        item.name = pieces[0];
        item.amount = pieces.size() >= 2 ? LeadingNumber(pieces[1]) : 1;
        items.push_back(std::move(item));
    }
    return items;
}

// The condition triggers and game event 22 for a resource that now holds
// `count`.
void AnnounceResource(const std::string& name, int32_t count)
{
    Service<WorldConditions>::Get().NotifyCondition(kResourceCondition, name, count);
    CEventsManager::PushArgument(name);
    CEventsManager::PushArgument(std::to_string(count));
    CEventsManager::SendEvent(kProgressGameGroup, kResourceChangedEvent, CEventsManager::AnySender);
}

// The active block of the owner's pair, or null.
ProfileProgress* FindPairedBlock(const ProfileProgress& block, Profile** pairOut = nullptr)
{
    Profile* owner = ProfileManager::FindProgressOwner(block);
    if (!owner) {
        return nullptr;
    }
    const std::wstring ownerName = owner->name;
    Profile* pair = ProfileManager::GetPairedProfile(&ownerName);
    if (!pair || pair == owner) {
        return nullptr;
    }
    if (pairOut) {
        *pairOut = pair;
    }
    return &pair->GetProgress();
}

}  // namespace

// ------------------------------------------------------------ resources --

void ProfileProgress::AddResources(const std::string& list, uint8_t flag)
{
    for (const ResourceItem& item : ParseResourceList(list)) {
        auto it = m_mapResources.find(item.name);
        if (it == m_mapResources.end()) {
            ResourceState state;
            state.count = item.amount;
            state.total = item.amount;
            state.value = static_cast<int32_t>(m_mapResources.size()) + 1;
            state.flag = flag;
            it = m_mapResources.emplace(item.name, state).first;
        } else {
            it->second.count = WrapAdd(it->second.count, item.amount);
            it->second.total = WrapAdd(it->second.total, item.amount);
        }
        AnnounceResource(item.name, it->second.count);
    }
}

void ProfileProgress::SetResources(const std::string& list)
{
    for (const ResourceItem& item : ParseResourceList(list)) {
        ResourceState state;
        state.count = item.amount;
        state.total = item.amount;
        // The order number counts the entries before this item, the item
        // itself included when it was there already.
        state.value = static_cast<int32_t>(m_mapResources.size()) + 1;
        state.flag = 1;
        m_mapResources[item.name] = state;
        AnnounceResource(item.name, state.count);
    }
}

void ProfileProgress::SetResource(const std::string& name, int32_t count, uint8_t flag)
{
    auto it = m_mapResources.find(name);
    if (it != m_mapResources.end()) {
        it->second.count = count;
        it->second.flag = flag;
        return;
    }
    ResourceState state;
    state.count = count;
    state.total = count;
    state.flag = flag;
    m_mapResources.emplace(name, state);
}

bool ProfileProgress::SpendResource(const std::string& name, int32_t count, bool withPair)
{
    if (name.empty()) {
        return false;
    }
    // The pair's listeners run before this block's event: keep the name.
    const std::string spent = name;
    auto it = m_mapResources.find(spent);
    if (!withPair) {
        if (it == m_mapResources.end() || it->second.count < count) {
            return false;
        }
        it->second.count = WrapSub(it->second.count, count);
    } else {
        if (GetResourceCount(spent, true) < count) {
            return false;
        }
        const int32_t held = it == m_mapResources.end() ? 0 : it->second.count;
        if (held >= count) {
            // (A block without the name can only get here for a count of 0
            // or less: there is nothing to take from it then.)
            if (it != m_mapResources.end()) {
                it->second.count = WrapSub(held, count);
            }
        } else {
            // Everything this block holds, the rest from the pair.
            if (it != m_mapResources.end()) {
                it->second.count = 0;
            }
            if (ProfileProgress* paired = FindPairedBlock(*this)) {
                paired->SpendResource(spent, WrapSub(count, held), false);
            }
        }
    }
    CEventsManager::PushArgument(spent);
    CEventsManager::SendEvent(kProgressGameGroup, kResourceSpentEvent, CEventsManager::AnySender);
    return true;
}

int32_t ProfileProgress::GetResourceCount(const std::string& name, bool withPair) const
{
    if (name.empty()) {
        return 0;
    }
    auto it = m_mapResources.find(name);
    int32_t result = it == m_mapResources.end() ? 0 : it->second.count;
    if (withPair) {
        if (const ProfileProgress* paired = FindPairedBlock(*this)) {
            result = WrapAdd(result, paired->GetResourceCount(name, false));
        }
    }
    return result;
}

int32_t ProfileProgress::GetResourceTotal(const std::string& name, bool withPair) const
{
    if (name.empty()) {
        return 0;
    }
    auto it = m_mapResources.find(name);
    int32_t result = it == m_mapResources.end() ? 0 : it->second.total;
    if (withPair) {
        if (const ProfileProgress* paired = FindPairedBlock(*this)) {
            result = WrapAdd(result, paired->GetResourceTotal(name, false));
        }
    }
    return result;
}

int32_t ProfileProgress::GetResourceValue(const std::string& name, bool withPair) const
{
    if (name.empty()) {
        return 0;
    }
    Profile* owner = ProfileManager::FindProgressOwner(*this);
    if (!owner) {
        return 0;
    }
    auto it = m_mapResources.find(name);
    if (it != m_mapResources.end()) {
        return it->second.value + (IsExtraProfileName(owner->name) ? kCompanionOrderOffset : 0);
    }
    if (!withPair) {
        return 0;
    }
    Profile* pair = nullptr;
    const ProfileProgress* paired = FindPairedBlock(*this, &pair);
    if (!paired) {
        return 0;
    }
    // The pair's answer carries its own offset already.
    const int32_t pairValue = paired->GetResourceValue(name, false);
    if (pairValue == 0) {
        return 0;
    }
    return pairValue + static_cast<int32_t>(m_mapResources.size()) +
           (IsExtraProfileName(pair->name) ? kCompanionOrderOffset : 0);
}

// ------------------------------------------------ game records and states --

GameRecord& ProfileProgress::GetOrAddGameRecord(int32_t key)
{
    auto [it, added] = m_mapGameRecords.try_emplace(key);
    if (added) {
        it->second.number = key;
    }
    return it->second;
}

GameSaveRecord* ProfileProgress::FindGameState(int32_t gameNumber)
{
    auto it = m_mapGameStates.find(gameNumber);
    return it == m_mapGameStates.end() ? nullptr : &it->second;
}

int32_t ProfileProgress::GetGameValueA(int32_t gameNumber)
{
    GameSaveRecord* state = FindGameState(gameNumber);
    return state ? state->m_mapPlayerGame[m_nPlayMode] : -1;
}

int32_t ProfileProgress::GetGameValueB(int32_t gameNumber)
{
    GameSaveRecord* state = FindGameState(gameNumber);
    return state ? state->m_mapPlayerValue[m_nPlayMode] : -1;
}

bool ProfileProgress::SetGameValueA(int32_t gameNumber, int32_t value)
{
    GameSaveRecord* state = FindGameState(gameNumber);
    if (!state) {
        return false;
    }
    state->SetValueByMode(m_nPlayMode, value);
    return true;
}

bool ProfileProgress::SetGameValueB(int32_t gameNumber, int32_t value)
{
    GameSaveRecord* state = FindGameState(gameNumber);
    if (!state) {
        return false;
    }
    state->SetValueByMode2(m_nPlayMode, value);
    return true;
}

bool ProfileProgress::GetGameText(int32_t gameNumber, int32_t key, std::string& out) const
{
    out.clear();
    auto state = m_mapGameStates.find(gameNumber);
    if (state == m_mapGameStates.end()) {
        return false;
    }
    auto text = state->second.m_mapGameSceneText.find(key);
    if (text == state->second.m_mapGameSceneText.end()) {
        return false;
    }
    out = text->second;
    return true;
}

bool ProfileProgress::GetGameTextB(int32_t gameNumber, int32_t key, std::string& out) const
{
    out.clear();
    auto state = m_mapGameStates.find(gameNumber);
    if (state == m_mapGameStates.end()) {
        return false;
    }
    auto text = state->second.m_mapGameSceneText2.find(key);
    if (text == state->second.m_mapGameSceneText2.end()) {
        return false;
    }
    out = text->second;
    return true;
}

int32_t ProfileProgress::GetGameDifficultyFlag(int32_t key)
{
    const Profile* current = ProfileManager::GetCurrentProfile();
    if (!current) {
        return 1;
    }
    if (const GameSaveRecord* state = FindGameState(PlayState::currentSubLocation)) {
        auto it = state->m_mapGameDifficulty.find(key);
        if (it != state->m_mapGameDifficulty.end()) {
            return it->second;
        }
    }
    return current->settings.level_difficulty != 0 ? 1 : 0;
}

int32_t* ProfileProgress::DifficultyChoiceCounter(int difficulty)
{
    if (difficulty < 0 || difficulty > 3) {
        return nullptr;
    }
    return &m_mapCounters["difficulty_choice_" + std::to_string(difficulty)];
}

// ------------------------------------------ one-time events, text tables --

void ProfileProgress::AddFlag(const std::string& text)
{
    m_setNamesC.insert(text);
}

bool ProfileProgress::HasFlag(const std::string& text) const
{
    return m_setNamesC.count(text) != 0;
}

std::map<std::string, std::string>* ProfileProgress::FindTextTable(const std::string& name, int32_t gameNumber)
{
    auto byName = m_mapTextTables.find(name);
    if (byName == m_mapTextTables.end()) {
        return nullptr;
    }
    auto table = byName->second.find(gameNumber);
    return table == byName->second.end() ? nullptr : &table->second;
}

// ------------------------------------------------------------------ log --

void AppendProfileLog(const std::string& message)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile) {
        return;
    }
    // The program never changes the C library's locale, so "%X" is the
    // classic HH:MM:SS.
    char stamp[80] = {};
    const std::time_t now = std::time(nullptr);
    if (const std::tm* local = std::localtime(&now)) {
        std::strftime(stamp, sizeof(stamp), "%Y-%m-%d.%X ", local);
    }
    std::string& log = profile->GetProgress().m_srProgressLog;
    log += stamp;
    log += message;
    log += '#';
}

// ------------------------------------------------- profile's progress side --

ProfileProgress& Profile::GetProgress()
{
    return g_extraContentPlay ? extra : main;
}

const ProfileProgress& Profile::GetProgress() const
{
    return g_extraContentPlay ? extra : main;
}

bool Profile::StoreCurrentScene(int kind)
{
    if (Profile* current = ProfileManager::GetCurrentProfile()) {
        current->GetProgress().m_mapProfileValues["current_scene"] = std::to_string(kind);
    }
    return SaveOrLoadGameState(false);
}

bool Profile::TakeInventoryItem(const std::string& itemName)
{
    const std::string name = itemName;
    GameRecord& record = GetProgress().GetOrAddGameRecord(PlayState::currentPlayer);
    if (!record.items.Find(name)) {
        return false;
    }
    record.items.TakeCount(name, false);
    return record.items.Find(name) == nullptr;
}

GameSaveRecord* Profile::FindGameState(int32_t gameNumber)
{
    return GetProgress().FindGameState(gameNumber);
}

void Profile::SetProgressCounter(const std::string& counterName, int32_t value)
{
    GetProgress().m_mapAchievements[counterName] = value;
}

void Profile::StoreGameState(TLocation* location, TSubLocation* subLocation, TGame* game, bool withState)
{
    if (!subLocation || !game || !game->m_pGame || Service<WorldConditions>::Get().IsBusy()) {
        return;
    }
    StoredGame* running = Service<StoredGames>::Get().Running(game->m_pGame);
    if (!running) {
        return;
    }

    // The persistent game's state goes into the same game state, first.
    StoredGame* persistent = Service<StoredGames>::Get().Persistent();
    if (persistent && persistent->m_pGameDesc && persistent->m_pGameDesc != game) {
        StoreGameState(location, subLocation, persistent->m_pGameDesc, withState);
    }

    ProfileProgress& progress = GetProgress();
    const int32_t key = subLocation->n;  // the game state's number
    const int32_t g = game->n;           // keys the per-game entries inside it

    GameSaveRecord record;
    record.SetValueByMode(PlayState::currentPlayer, g);
    record.gameNumber = key;
    record.flagA = subLocation->m_bFlagA ? 1 : 0;
    record.flagB = subLocation->m_bFlagB ? 1 : 0;
    record.m_srName = game->game_capiton;
    record.m_srKey = game->game_name_desc_global;
    record.m_fSavedHintTimer = game->m_fValue;
    record.variant = game->sub_game ? 1 : 0;
    record.m_setUsedSubGames = game->m_setNumbers;
    record.m_nFoundCount = running->m_nFoundCount;
    record.m_nFoundCount2 = running->m_nFoundCount2;
    record.textG = running->GetCounterText();
    record.m_bAddedGameOpen = running->m_bAddedGameOpen;

    // What the old state kept for the other games of this sub-location
    // stays.
    const GameSaveRecord* old = progress.FindGameState(key);
    if (old) {
        record.m_mapGameSceneText = old->m_mapGameSceneText;
        record.m_mapGameSceneText2 = old->m_mapGameSceneText2;
        record.m_mapGameSerialized = old->m_mapGameSerialized;
        record.m_mapGamePuzzleState1 = old->m_mapGamePuzzleState1;
        record.m_mapGamePuzzleState2 = old->m_mapGamePuzzleState2;
        record.m_mapClickPoints = old->m_mapClickPoints;
        record.m_mapGameTutorialValue = old->m_mapGameTutorialValue;
        record.m_mapObjectStates = old->m_mapObjectStates;
        record.m_mapObjectStates2 = old->m_mapObjectStates2;
        record.m_mapGameProgress = old->m_mapGameProgress;
        record.m_mapGameDifficulty = old->m_mapGameDifficulty;
        record.numberLists = old->numberLists;
        record.m_setReplayed = old->m_setReplayed;
        record.m_mapCounters = old->m_mapCounters;
        record.m_mapPlayerGame = old->m_mapPlayerGame;
        record.m_mapPlayerValue = old->m_mapPlayerValue;
    }

    for (const auto& [objectName, number] : running->m_mapObjectGames) {
        if (number == g) {
            record.m_mapCounters[{objectName, g}] = g;
        }
    }

    running->SaveState(record);
    const GameSaveRecord first = record;
    GameSaveRecord second = record;
    running->SaveStateIfPlayed(second);
    const GameSaveRecord& played = second;

    // Scene texts.
    const bool findGame = running->IsFindGame() && !game->alone_game;
    if (!findGame && !game->sub_game && !record.m_srSceneStateAlone.empty() && old) {
        record.m_srSceneState = old->m_srSceneState;
    }
    bool sceneBuilt = false;
    if (withState) {
        sceneBuilt = running->SaveSceneXml(record);
    }
    // Unless a find game has just built its scene, the last scene of the
    // find game stays.
    if (!(findGame && withState && (sceneBuilt || !game->sub_game)) && old) {
        record.m_srSceneStateFind = old->m_srSceneStateFind;
    }
    if (findGame) {
        record.m_srSceneStateFind = record.m_srSceneState;
    }
    if (game->sub_game && g_nextGameStarted) {
        record.m_srSceneStateSub = record.m_srPendingSubText;
    } else if (old && !old->m_srSceneStateSub.empty()) {
        record.m_srSceneStateSub = old->m_srSceneStateSub;
    }

    // Per-game texts under the game's number.
    record.m_mapGameSerialized[g] = first.m_srSerialized.empty() ? std::string() : played.m_srSerialized;
    record.m_mapGamePuzzleState1[g] = first.m_srPuzzleState1.empty() ? std::string() : played.m_srPuzzleState1;
    record.m_mapGamePuzzleState2[g] = first.m_srPuzzleState2.empty() ? std::string() : played.m_srPuzzleState2;
    auto firstSceneText = [](const GameSaveRecord& r) -> std::string {
        if (!r.m_srSceneStateSub.empty()) {
            return r.m_srSceneStateSub;
        }
        if (!r.m_srSceneState.empty()) {
            return r.m_srSceneState;
        }
        return r.m_srSceneStateAlone;
    };
    record.m_mapGameSceneText[g] = firstSceneText(first);
    record.m_mapGameSceneText2[g] = firstSceneText(played);

    for (const auto& [number, value] : running->m_mapObjectStates) {
        record.m_mapObjectStates[number] = value;
    }
    for (const auto& [number, value] : running->m_mapObjectStates2) {
        record.m_mapObjectStates2[number] = value;
    }
    record.m_mapClickPoints[g] = g_sceneViewPoint;

    progress.m_mapGameStates[key] = std::move(record);

    if (location) {
        const std::string& techName = location->TechName;
        progress.m_srLocationParam =
            progress.m_bGameFinished ? techName : Service<GlobalMapOrder>::Get().PreviousLevel(techName);
        progress.m_srLocation = techName;
    }

    if (!g_extraContentPlay) {
        SaveOrLoadGameState(false);
    }
}
