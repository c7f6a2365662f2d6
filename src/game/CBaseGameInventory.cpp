// The hand-off of objects to the inventory: the profile's list changes at
// once, a flight carries the picture to the strip, the strip shows the item
// when the flight lands. Also the profile's per-game object sets and the
// queue of objects to be iterated later.
//
// The strip is reached only through the InventoryView service (its owner
// is the inventory control of the GUI); without a strip the profile still
// changes and the flights simply wait.
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "gui/core/CBaseGui.h"
#include "gamedata/InventoryItemList.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "objects/CEventsManager.h"
#include "objects/services/LogicalPointer.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CSpriteEffect.h"
#include "scene/CSpriteEffectCurveFly.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "scene/SpriteEffectCurveFly2.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/InventoryView.h"
#include "scene/services/StageLink.h"
#include "xml/GameParams.h"

namespace {

// Flights and pick-up effects fly over everything else of the scene.
constexpr int kHandOffLayer = 7000;
// Game events of the game group about hand-offs.
constexpr int kHandOffGameGroup = 1;
constexpr int kHandOffEndedEvent = 4;
constexpr int kPickupStartedEvent = 36;
constexpr int kPickupArrivedEvent = 37;
// The registry's event of an object that has landed ("OBJECT_FLY_END").
constexpr int kHandOffArrivedKind = 4;
// The auto-play walk gives up after this many passes: scene data whose
// self-acting states lead back into each other would otherwise never end.
constexpr int kHandOffMaxAutoPasses = 1000;

// The main game and the game added over it (in its mini window), as the
// control center sets them.
CBaseGame* HandOffMainGame()
{
    return dynamic_cast<CBaseGame*>(g_pSceneGame);
}

CBaseGame* HandOffAddedGame()
{
    return dynamic_cast<CBaseGame*>(g_pSubGame);
}

// The game a game number of -1 stands for: the added game, else the main.
int HandOffCurrentGameNumber()
{
    CBaseGame* game = HandOffAddedGame();
    if (!game)
        game = HandOffMainGame();
    return game ? game->GetGameNumber() : -1;
}

// The item list of a player (0 or 1) in the current profile; null without
// a profile.
InventoryItemList* HandOffItems(int player)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile ? &profile->GetProgress().GetOrAddGameRecord(player).items : nullptr;
}

ProfileProgress* HandOffProgress()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile ? &profile->GetProgress() : nullptr;
}

void HandOffLog(const char* format, const std::string& name)
{
    char line[512];
    std::snprintf(line, sizeof(line), format, name.c_str());
    AppendProfileLog(line);
}

// An object's description is looked up in the registry's own table and in
// the factory's table: the counts and the flight's name come from the
// first, everything else from the second, when both know the name.
struct HandOffDescriptions {
    const THidingObjectDesc* counts = nullptr;
    const THidingObjectDesc* look = nullptr;
};

bool FindHandOffDescriptions(const std::string& name, HandOffDescriptions& out)
{
    const THidingObjectDesc* first = CWorldObjectRegistry::FindDescription(name.c_str());
    const THidingObjectDesc* second = FindFactoryDescription(name);
    if (!first && !second)
        return false;
    out.counts = first ? first : second;
    out.look = second ? second : first;
    return true;
}

// A picture by name: the location's object script first, then the main
// resource script, where the scene objects' own pictures (and their icons)
// sit.
hgeSprite* HandOffSpriteByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    if (hgeSprite* sprite = CWorldObjectRegistry::GetSprite(name))
        return sprite;
    hgeSprite* sprite = nullptr;
    return LoadSpriteByName(name, &sprite) ? sprite : nullptr;
}

hgeSprite* HandOffStateSprite(const TStateHidingObjDesc& state)
{
    return state.m_pSprite ? state.m_pSprite : HandOffSpriteByName(state.sprite);
}

hgeSprite* HandOffDescSprite(const THidingObjectDesc& description)
{
    return description.m_pSprite ? description.m_pSprite : HandOffSpriteByName(description.sprite);
}

// The main game's number as an item's source game when it is one of the
// games that keep their own items (types 43 and 157); -1 otherwise.
int HandOffSourceGame()
{
    CBaseGame* main = HandOffMainGame();
    if (!main)
        return -1;
    const int type = main->GetGameType();
    return (type == 43 || type == 157) ? main->GetGameNumber() : -1;
}

bool HandOffStartFlyPosSet(const THidingObjectDesc& description)
{
    return description.start_fly_pos.x != 9999.0f || description.start_fly_pos.y != 9999.0f;
}

// The pointer in scene coordinates: where a flight starts that was given no
// start of its own.
hgeVector HandOffPointer()
{
    float x = 0.0f;
    float y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    return g_sceneZoom.ScreenToScene(hgeVector(x, y));
}

// The slot of the item in the strip (a new item reserves the next free
// one), scrolled into view; -1 without a strip or without a slot.
int HandOffPrepareSlot(const std::string& item, bool isNew)
{
    InventoryView& view = Service<InventoryView>::Get();
    int slot = view.ItemSlot(item);
    if (slot < 0 && isNew)
        slot = view.ReserveSlot(item);
    if (slot < 0)
        return -1;
    int first = 0;
    int count = 0;
    view.VisibleSlots(&first, &count);
    if (slot < first)
        view.ScrollSlots(slot - first);
    else if (count > 0 && slot >= first + count)
        view.ScrollSlots(slot - (first + count) + 1);
    return slot;
}

// A flight's target: the slot's point, moved so that the icon's hot spot
// lands where the icon will stand.
bool HandOffSlotTarget(int slot, hgeSprite* icon, hgeVector* target)
{
    if (slot < 0 || !Service<InventoryView>::Get().SlotPoint(slot, target))
        return false;
    if (icon) {
        float hotX = 0.0f;
        float hotY = 0.0f;
        icon->GetHotSpot(&hotX, &hotY);
        *target = *target - hgeVector(icon->GetWidth() * 0.5f - hotX, icon->GetHeight() * 0.5f - hotY);
    }
    return true;
}

// Puts a flight into the scene above everything and into the pending list
// of the game that finishes it: the main game's list also holds the flights
// of the game added over it. The scene's root counts the flight; without a
// stage the main game's root does.
void QueueHandOffFlight(CSpriteEffect* flight, CBaseGame* owner)
{
    CBaseGame* main = HandOffMainGame();
    CBaseGame* keeper = (main && owner != main && owner == HandOffAddedGame()) ? main : owner;
    flight->SetLayer(kHandOffLayer);
    BaseObject* root = Service<StageLink>::Get().SceneRoot();
    if (!root && keeper)
        root = keeper->GetRootObject();
    if (root)
        AddChild(root, flight);
    if (keeper)
        keeper->m_vPendingFlights.push_back(flight);
}

// Takes a flight out of a pending list and out of the scene, which lets it
// go.
void DropHandOffFlight(std::vector<CSpriteEffect*>& pending, CSpriteEffect* flight)
{
    std::erase(pending, flight);
    flight->RemoveFromParent();
}

}  // namespace

CSpriteEffect* CBaseGame::AddToInventory(const std::string& name, CBaseGame* game, const hgeVector* start,
                                         int stateIndex, bool useStatePicture, hgeSprite* picture)
{
    HandOffLog("CBaseGame::AddToInventory obj_name:%s", name);
    HandOffDescriptions found;
    if (name.empty() || !FindHandOffDescriptions(name, found))
        return nullptr;
    const THidingObjectDesc& counts = *found.counts;
    const THidingObjectDesc& look = *found.look;
    InventoryView& view = Service<InventoryView>::Get();
    view.OpenForArrival();

    // The profile knows of the item at once; what is still in the air when
    // a picture flies is kept as pending until it lands.
    const int n = counts.inventory_add_cnt;
    const int category = game ? game->GetGameCategory() : 0;
    bool isNew = false;
    InventoryItemList* items = HandOffItems(PlayState::currentPlayer);
    if (items) {
        if (InventoryItemRecord* item = items->Find(look.type)) {
            if (picture)
                item->inFlightCount += n;
            else
                item->count += n;
            item->texts.push_back(counts.name);
        } else {
            items->Add(look.type, -1, n, category, HandOffSourceGame(), n, counts.name);
            isNew = true;
        }
    }
    if (look.global_inventory_object) {
        // An item of both players: the other one holds it too, though only
        // the current player's strip sees it fly.
        if (InventoryItemList* other = HandOffItems(PlayState::currentPlayer == 0 ? 1 : 0)) {
            if (InventoryItemRecord* item = other->Find(look.type))
                item->count += n;
            else
                other->Add(look.type, -1, n, category, -1, n, std::string());
        }
    }

    hgeSprite* chosen = HandOffSpriteByName(look.sprite_icon);
    if (useStatePicture) {
        chosen = nullptr;
        if (!look.states.empty()) {
            const int last = static_cast<int>(look.states.size()) - 1;
            const int index = stateIndex < 0 ? 0 : (stateIndex > last ? last : stateIndex);
            chosen = HandOffStateSprite(look.states[static_cast<size_t>(index)]);
        }
        if (!chosen)
            chosen = HandOffDescSprite(look);
    }
    if (picture)
        chosen = picture;

    CSpriteEffect* result = nullptr;
    if (chosen) {
        const float halfW = chosen->GetWidth() * 0.5f;
        const float halfH = chosen->GetHeight() * 0.5f;
        hgeVector from;
        if (HandOffStartFlyPosSet(look)) {
            from = look.start_fly_pos;
        } else if (start) {
            // The start names the picture's centre: taken to its hot spot,
            // then to where the flight draws it from.
            float hotX = 0.0f;
            float hotY = 0.0f;
            chosen->GetHotSpot(&hotX, &hotY);
            const hgeVector hotSpotStart = *start - hgeVector(halfW, halfH) + hgeVector(hotX, hotY);
            from = hotSpotStart + hgeVector(halfW, halfH);
        } else {
            // Nobody said where the picture is: it rises from the pointer.
            from = HandOffPointer();
            HandOffLog("CBaseGame::AddToInventory no start position for %s: the flight starts at the pointer",
                       name);
        }

        int slot = -1;
        hgeVector target = from;
        if (view.HasStrip()) {
            slot = HandOffPrepareSlot(look.type, isNew);
            HandOffSlotTarget(slot, HandOffSpriteByName(look.sprite_icon), &target);
        }
        std::string particle = look.accept_particle;
        if (particle.empty())
            particle = look.gui_get_object_particle;
        if (particle.empty())
            particle = "get_object";
        auto* flight = new CSpriteEffectCurveFly(chosen, from, target, 100.0f, particle);
        flight->SetSlot(slot, false);
        flight->m_position = from;
        flight->m_ownerFlag = isNew ? 1 : 0;
        flight->m_srName = look.type;
        flight->m_srObjectName = counts.name;
        if (game) {
            if (g_gameParams.first_inventory_kill) {
                CBaseGui* button = Service<GuiQueries>::Get().FindElement("InventoryBtn2");
                ProfileProgress* progress = HandOffProgress();
                hgeVector centre;
                if (button && progress && !progress->m_bFlagF &&
                    Service<GuiQueries>::Get().ElementCentre(button, &centre))
                    flight->SetTarget(g_sceneZoom.ScreenToScene(centre - hgeVector(halfW, 0.0f)));
            }
            flight->m_pOwner = game;
            flight->m_nOwnerValue = n;
            QueueHandOffFlight(flight, game);
        }
        result = flight;
    }

    if (isNew) {
        ProfileProgress* progress = HandOffProgress();
        InventoryItemRecord* item = items ? items->Find(look.type) : nullptr;
        if (progress && item) {
            auto renamed = progress->m_mapInventoryNames.find(look.type);
            if (renamed != progress->m_mapInventoryNames.end())
                item->extraText = renamed->second;
        }
    }
    return result;
}

CSpriteEffect* CBaseGame::AddToInventory2(const THidingObjectDesc* description, const hgeVector* start,
                                          hgeSprite* picture, hgeSprite* picture2)
{
    if (!description)
        return nullptr;
    HandOffLog("CBaseGame::AddToInventory2 obj_name:%s", description->name);
    InventoryView& view = Service<InventoryView>::Get();
    view.OpenForArrival();

    const int n = description->inventory_add_cnt;
    const int category = GetGameCategory();
    bool isNew = false;
    InventoryItemList* items = HandOffItems(PlayState::currentPlayer);
    if (items) {
        if (InventoryItemRecord* item = items->Find(description->type)) {
            item->inFlightCount += n;
            item->texts.push_back(description->name);
        } else {
            items->Add(description->type, -1, n, category, HandOffSourceGame(), n, description->name);
            isNew = true;
        }
    }
    if (description->global_inventory_object) {
        if (InventoryItemList* other = HandOffItems(PlayState::currentPlayer == 0 ? 1 : 0)) {
            if (InventoryItemRecord* item = other->Find(description->type))
                item->count += n;
            else
                other->Add(description->type, -1, n, category, -1, n, std::string());
        }
    }

    CSpriteEffect* result = nullptr;
    if (view.HasStrip() && picture) {
        hgeVector from;
        if (HandOffStartFlyPosSet(*description)) {
            from = description->start_fly_pos;
        } else if (start) {
            from = *start;
        } else {
            from = HandOffPointer();
            HandOffLog("CBaseGame::AddToInventory2 no start position for %s: the flight starts at the pointer",
                       description->name);
        }
        const int slot = HandOffPrepareSlot(description->type, isNew);
        hgeVector target = from;
        HandOffSlotTarget(slot, HandOffSpriteByName(description->sprite_icon), &target);
        auto* flight = new SpriteEffectCurveFly2(picture, picture2, from, target, kHandOffLayer);
        flight->SetSlotIndex(slot);
        flight->m_position = from;
        flight->m_ownerFlag = isNew ? 1 : 0;
        flight->m_srName = description->type;
        flight->m_srObjectName = description->name;
        flight->m_nOwnerValue = n;
        if (CBaseGame* main = HandOffMainGame()) {
            flight->m_pOwner = main;
            QueueHandOffFlight(flight, main);
        }
        result = flight;
    }
    if (isNew) {
        ProfileProgress* progress = HandOffProgress();
        InventoryItemRecord* item = items ? items->Find(description->type) : nullptr;
        if (progress && item) {
            auto renamed = progress->m_mapInventoryNames.find(description->type);
            if (renamed != progress->m_mapInventoryNames.end())
                item->extraText = renamed->second;
        }
    }
    return result;
}

CSpriteEffect* CBaseGame::AddPickupEffect(CBaseGui* source, CWorldObject* object, void* data, float scale,
                                          bool useStatePicture)
{
    if (!source || !object || !object->GetDescription())
        return nullptr;
    const THidingObjectDesc& description = *object->GetDescription();
    TStateHidingObjDesc* state = object->GetCurrentState();
    hgeSprite* picture = HandOffSpriteByName(description.sprite_icon);
    if (useStatePicture && state && HandOffStateSprite(*state))
        picture = HandOffStateSprite(*state);
    if (!picture)
        picture = HandOffDescSprite(description);
    if (!picture && state)
        picture = HandOffStateSprite(*state);
    if (!picture)
        return nullptr;

    hgeVector at;
    Service<GuiQueries>::Get().ElementCentre(source, &at);
    hgeVector menu;
    if (Service<GuiQueries>::Get().ControlPosition("right_menu", &menu))
        at = at + menu;
    std::string particle = description.accept_particle.empty() ? std::string("get_note") : description.accept_particle;
    auto* effect = new CScaleFadeEffect(picture, scale > 0.0f ? scale : 1.4f, 350.0f, 500.0f, particle.c_str(),
                                        data, &at, 10.0f, 255.0f, description.delta_accept_particle.x,
                                        description.delta_accept_particle.y, 50.0f, 1.35f, true);
    effect->m_startPosition = object->GetPosition();
    effect->m_position = object->GetPosition();
    effect->m_srName = description.type;
    effect->m_srObjectName = description.name;
    effect->m_pTargetElement = source;
    if (CBaseGame* main = HandOffMainGame()) {
        effect->m_nOwnerValue = description.inventory_add_cnt;
        effect->m_pOwner = main;
        QueueHandOffFlight(effect, main);
        CEventsManager::PushArgument(description.type);
        CEventsManager::PushArgument(description.name);
        CEventsManager::PushArgument(source->GetName());
        CEventsManager::SendEvent(kHandOffGameGroup, kPickupStartedEvent, CEventsManager::AnySender);
    }
    return effect;
}

bool CBaseGame::FinishProcessToInventory(CSpriteEffect* flight)
{
    if (!flight)
        return false;
    const std::string source = flight->m_srObjectName;
    const std::string item = flight->m_srName;
    HandOffLog("CBaseGame::FinishProcessToInventory obj_name:%s", source);
    CWorldObjectRegistry::FireEvent(kHandOffArrivedKind, source, std::string());

    InventoryView& view = Service<InventoryView>::Get();
    if (!view.HasStrip())
        return false;
    if (flight->m_pTargetElement) {
        CEventsManager::PushArgument(item);
        CEventsManager::SendEvent(kHandOffGameGroup, kPickupArrivedEvent, CEventsManager::AnySender);
    }

    int othersInFlight = 0;
    for (CSpriteEffect* other : m_vPendingFlights)
        if (other != flight && other->m_srName == item)
            ++othersInFlight;

    InventoryItemList* items = HandOffItems(PlayState::currentPlayer);
    InventoryItemRecord* record = items ? items->Find(item) : nullptr;
    auto land = [&] {
        if (record && record->inFlightCount >= 1) {
            record->inFlightCount -= flight->m_nOwnerValue;
            record->count += flight->m_nOwnerValue;
        }
    };
    if (flight->m_ownerFlag) {
        HandOffDescriptions found;
        int slot = -1;
        if (g_gameParams.inventory_type == 2 && FindHandOffDescriptions(item, found))
            slot = found.look->inventory_slot;
        // A new item's record was made with its count: what is pending
        // belongs to the flights still in the air, not to this one.
        view.AddElement(item, othersInFlight, slot, HandOffSourceGame(), source);
        view.MarkNew(item);
    } else if (record && record->inFlightCount >= 1) {
        land();
        view.MarkNew(item);
    }

    // The flight may be the pending list's last count: keep it until the
    // event has gone out.
    intrusive_ptr<CSpriteEffect> keep(flight);
    DropHandOffFlight(m_vPendingFlights, flight);
    view.RefreshState();
    CEventsManager::PushArgument(source);
    CEventsManager::SendEvent(kHandOffGameGroup, kHandOffEndedEvent, this);
    return true;
}

bool CBaseGame::FinishArrivedFlights()
{
    if (Service<InventoryView>::Get().HasStrip()) {
        for (;;) {
            CSpriteEffect* arrived = nullptr;
            for (CSpriteEffect* flight : m_vPendingFlights) {
                if (flight->IsFinished()) {
                    arrived = flight;
                    break;
                }
            }
            if (!arrived || !FinishProcessToInventory(arrived))
                break;
        }
    }
    return !m_vPendingFlights.empty();
}

bool CBaseGame::IsWaitingForFlight(CBaseGame* game) const
{
    CBaseGame* main = HandOffMainGame();
    if (!main || !game)
        return false;
    for (const auto& [number, each] : CWorldObjectRegistry::GetEntries()) {
        if (each.game != game)
            continue;
        for (CWorldObject* object : each.objects) {
            const TStateHidingObjDesc* state = object->GetCurrentState();
            if (!state || state->event != "OBJECT_FLY_END")
                continue;
            for (const CSpriteEffect* flight : main->m_vPendingFlights)
                if (flight->m_srName == state->event_parameters)
                    return true;
        }
    }
    return false;
}

void CBaseGame::AddActivatedObject(int gameNumber, const std::string& name)
{
    if (ProfileProgress* progress = HandOffProgress())
        progress->m_mapGameNamesA[gameNumber == -1 ? HandOffCurrentGameNumber() : gameNumber].insert(name);
}

void CBaseGame::AddAcceptedObject(int gameNumber, const std::string& name)
{
    if (ProfileProgress* progress = HandOffProgress())
        progress->m_mapGameNamesB[gameNumber == -1 ? HandOffCurrentGameNumber() : gameNumber].insert(name);
}

void CBaseGame::AddToNeedIterate(int gameIndex, const std::string& objectName, int state, int skip, int process)
{
    char line[512];
    std::snprintf(line, sizeof(line),
                  "CBaseGame::AddToNeedIterate nG=%d, srParam=%s, nSpec=%d, isSkip=%d isProcessIterate = %d",
                  gameIndex, objectName.c_str(), state, skip, process);
    AppendProfileLog(line);
    ProfileProgress* progress = HandOffProgress();
    if (!progress)
        return;
    const int game = gameIndex == -1 ? HandOffCurrentGameNumber() : gameIndex;
    std::map<std::string, ObjectFlags>& requests = progress->m_mapGameObjectFlags[game];
    auto it = requests.find(objectName);
    if (it == requests.end()) {
        // A plain request counts one more step; a target state replaces
        // whatever step count was asked.
        if (state < 1)
            requests.emplace(objectName, ObjectFlags(1, 0, static_cast<uint8_t>(skip != 0),
                                                     static_cast<uint8_t>(process != 0)));
        else
            requests.emplace(objectName, ObjectFlags(0, state, static_cast<uint8_t>(skip != 0),
                                                     static_cast<uint8_t>(process != 0)));
        return;
    }
    ObjectFlags& request = it->second;
    if (state < 1)
        request.valueA += 1;
    else
        request.valueB = state;
    if (skip)
        request.flagA = 1;
    request.flagB = static_cast<uint8_t>(process != 0);
}

void CBaseGame::RunAutoIterations(CBaseGame* game)
{
    for (int pass = 0; pass < kHandOffMaxAutoPasses; ++pass) {
        bool changed = false;
        for (auto& [number, entry] : CWorldObjectRegistry::Entries()) {
            if (entry.game != game)
                continue;
            bool restart = true;
            while (restart) {
                restart = false;
                // Running an object may add or remove objects of the entry:
                // walk a copy and skip those gone meanwhile.
                const std::vector<CWorldObject*> objects(entry.objects.begin(), entry.objects.end());
                for (CWorldObject* object : objects) {
                    if (!CWorldObjectRegistry::IsRegisteredAlive(object))
                        continue;
                    const int type = object->GetStateValue();
                    if (type == -1)
                        continue;
                    if (type == 12 || type == 13) {
                        // A timer already reset is no change, or the walk
                        // would never settle.
                        if (object->GetStateTimer() != -1.0f) {
                            object->SetStateTimer(-1.0f);
                            changed = true;
                        }
                        continue;
                    }
                    const TStateHidingObjDesc* state = object->GetCurrentState();
                    if (!state || !state->auto_play)
                        continue;
                    const bool startOver = type == 1 && (!state->mode_param2.empty() || changed);
                    if (game)
                        game->ActionForObjects(object);
                    object->IterateState(-1, false);
                    changed = true;
                    if (startOver) {
                        restart = true;
                        break;
                    }
                }
            }
        }
        if (!changed)
            return;
        if (!game)
            return;
        game->Update(0.01f);
    }
    AppendProfileLog("CBaseGame::RunAutoIterations stopped: the self-acting objects never settle");
}

void CBaseGame::TakeFromInventory(const std::string& name)
{
    if (Profile* profile = ProfileManager::GetCurrentProfile())
        profile->TakeInventoryItem(name);
    hgeVector point;
    hgeSprite* picture = nullptr;
    Service<InventoryView>::Get().TakeItem(name, &point, &picture);
}

bool CBaseGame::HasInventoryItem(const std::string& name) const
{
    const InventoryItemList* items = HandOffItems(PlayState::currentPlayer);
    return items && items->Find(name) != nullptr;
}

void CBaseGame::FinishHandOff(CWorldObject* object)
{
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    if (!description)
        return;
    for (CSpriteEffect* flight : m_vPendingFlights) {
        if (flight->m_srObjectName != description->name)
            continue;
        auto* owner = static_cast<CBaseGame*>(flight->m_pOwner);
        if (owner && object->GetGame() && object->GetGame() != static_cast<SceneGame*>(owner))
            continue;
        FinishProcessToInventory(flight);
        return;
    }
}
