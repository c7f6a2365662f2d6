// Finding world objects: by name, type, clone id, description, distance
// and point, and the checks of hint visibility.

#include "scene/CWorldObjectRegistry.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/geometry/collision_helpers.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "objects/BaseObject.h"
#include "platform/Platform.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/THOScene.h"

#include <fstream>

namespace {

// The rotation argument that asks for the object's own rotation.
constexpr float kOwnRotation = 9999.0f;

// Description types whose hint object a click once reached, or that were
// already reported as unreachable.
std::set<std::string>& LoggedHintTypes()
{
    static std::set<std::string> types;
    return types;
}

bool DescNameIs(const CWorldObject* object, const std::string& name)
{
    const THidingObjectDesc* description = object->GetDescription();
    return description && description->name == name;
}

bool DescTypeIs(const CWorldObject* object, const std::string& type)
{
    const THidingObjectDesc* description = object->GetDescription();
    return description && description->type == type;
}

bool Holds(const std::vector<CWorldObject*>& out, const CWorldObject* object)
{
    return std::find(out.begin(), out.end(), object) != out.end();
}

// The state the object stands in: its index clamped to the last state, none
// for a negative index or without description.
TStateHidingObjDesc* StateOf(const CWorldObject* object)
{
    THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    if (!description || description->states.empty() || object->m_nCurrentState < 0)
        return nullptr;
    const size_t index =
        std::min<size_t>(static_cast<size_t>(object->m_nCurrentState), description->states.size() - 1);
    return &description->states[index];
}

void AppendTraceFailLine(const std::string& line)
{
    platform::CreateFolders("Logs");
    std::ofstream out("Logs/trace-fail.txt", std::ios::app | std::ios::binary);
    if (out)
        out << line << " \n";
}

}  // namespace

CWorldObject* CWorldObjectRegistry::FindObject(const Predicate& predicate, SceneGame* game)
{
    for (auto& [number, entry] : Entries()) {
        if (game && entry.game != game)
            continue;
        if (CWorldObject* found = FindInEntry(predicate, &entry))
            return found;
    }
    return nullptr;
}

bool CWorldObjectRegistry::CollectObjectsIf(const Predicate& predicate, std::vector<CWorldObject*>& out,
                                            SceneGame* game)
{
    out.clear();
    for (auto& [number, entry] : Entries()) {
        if (game && entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects) {
            if (predicate(object))
                out.push_back(object);
        }
    }
    return !out.empty();
}

CWorldObject* CWorldObjectRegistry::FindInEntry(const Predicate& predicate, const GameEntry* entry)
{
    if (!entry)
        return nullptr;
    for (CWorldObject* object : entry->objects) {
        if (predicate(object))
            return object;
    }
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindByName(const std::string& name, SceneGame* game)
{
    if (name.empty())
        return nullptr;
    return FindObject([&name](CWorldObject* o) { return o->GetName() == name; }, game);
}

CWorldObject* CWorldObjectRegistry::FindByName2(const std::string& name, SceneGame* game)
{
    return FindByName(name, game);
}

CWorldObject* CWorldObjectRegistry::FindInGame(const std::string& name, SceneGame* game)
{
    return FindByName(name, game);
}

CWorldObject* CWorldObjectRegistry::FindInEntryByName(const std::string& name, const GameEntry* entry)
{
    if (name.empty())
        return nullptr;
    return FindInEntry([&name](CWorldObject* o) { return o->GetName() == name; }, entry);
}

CWorldObject* CWorldObjectRegistry::FindByCloneId(const std::string& cloneId, SceneGame* game)
{
    if (cloneId.empty())
        return nullptr;
    return FindObject([&cloneId](CWorldObject* o) { return o->GetCloneId() == cloneId; }, game);
}

CWorldObject* CWorldObjectRegistry::FindByType(const std::string& type, SceneGame* game)
{
    if (type.empty() || !game)
        return nullptr;
    return FindObject([&type](CWorldObject* o) { return DescTypeIs(o, type); }, game);
}

CWorldObject* CWorldObjectRegistry::FindByDescName(const std::string& name, SceneGame* game)
{
    if (name.empty() || !game)
        return nullptr;
    return FindObject([&name](CWorldObject* o) { return DescNameIs(o, name); }, game);
}

CWorldObject* CWorldObjectRegistry::FindNearest(const hgeVector& point, SceneGame* game, float radius)
{
    if (!game)
        return nullptr;
    return FindObject(
        [&point, radius](CWorldObject* o) { return (o->GetPosition() - point).Length() < radius; }, game);
}

bool CWorldObjectRegistry::IsRegistered(const CWorldObject* object)
{
    return IsRegisteredAlive(object) != nullptr;
}

CWorldObject* CWorldObjectRegistry::IsRegisteredAlive(const CWorldObject* object)
{
    if (!object)
        return nullptr;
    return FindObject([object](CWorldObject* o) { return o == object; }, nullptr);
}

bool CWorldObjectRegistry::CollectByName(const std::string& name, std::vector<CWorldObject*>& out, SceneGame* game)
{
    if (name.empty())
        return false;
    return CollectObjectsIf([&](CWorldObject* o) { return DescNameIs(o, name) && !Holds(out, o); }, out, game);
}

bool CWorldObjectRegistry::CollectByName2(const std::string& name, std::vector<CWorldObject*>& out,
                                          SceneGame* game)
{
    if (name.empty())
        return false;
    return CollectObjectsIf([&name](CWorldObject* o) { return o->GetName() == name; }, out, game);
}

bool CWorldObjectRegistry::CollectByType(const std::string& type, std::vector<CWorldObject*>& out, SceneGame* game)
{
    if (type.empty())
        return false;
    return CollectObjectsIf([&](CWorldObject* o) { return DescTypeIs(o, type) && !Holds(out, o); }, out, game);
}

bool CWorldObjectRegistry::CollectByTypeInGame(const std::string& type, SceneGame* game,
                                               std::vector<CWorldObject*>& out)
{
    if (type.empty())
        return false;
    out.clear();
    for (auto& [number, entry] : Entries()) {
        if (game && entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects) {
            if (DescTypeIs(object, type))
                out.push_back(object);
        }
    }
    return !out.empty();
}

void CWorldObjectRegistry::CollectObjects(std::vector<CWorldObject*>& out, const hgeVector& point, SceneGame* game,
                                          float radius)
{
    if (!game)
        return;
    for (auto& [number, entry] : Entries()) {
        if (entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects) {
            if ((object->GetPosition() - point).Length() < radius)
                out.push_back(object);
        }
    }
}

CWorldObject* CWorldObjectRegistry::FindByDescription(const THidingObjectDesc* description)
{
    if (!description)
        return nullptr;
    for (auto& [number, entry] : Entries()) {
        if (IsGameLinked(&entry))
            continue;
        for (CWorldObject* object : entry.objects) {
            if (object->GetDescription() == description)
                return object;
        }
    }
    return nullptr;
}

bool CWorldObjectRegistry::CollectByDescription(const THidingObjectDesc* description, std::vector<CWorldObject*>& out)
{
    if (!description)
        return false;
    for (auto& [number, entry] : Entries()) {
        if (IsGameLinked(&entry))
            continue;
        for (CWorldObject* object : entry.objects) {
            if (object->GetDescription() == description && !Holds(out, object))
                out.push_back(object);
        }
    }
    return !out.empty();
}

CWorldObject* CWorldObjectRegistry::FindByDecorFlag(bool notDecor)
{
    auto matches = [notDecor](const CWorldObject* o) {
        const THidingObjectDesc* description = o->GetDescription();
        return (description && !description->decor) == notDecor;
    };
    for (auto& [number, entry] : Entries()) {
        if (IsGameLinked(&entry))
            continue;
        for (CWorldObject* object : entry.objects) {
            if (matches(object))
                return object;
        }
    }
    for (CWorldObject* object : GetFoundList()) {
        if (matches(object))
            return object;
    }
    return nullptr;
}

GameEntry* CWorldObjectRegistry::FindUnlinkedEntryOfObject(const CWorldObject* object)
{
    for (auto& [number, entry] : Entries()) {
        if (!IsGameLinked(&entry) && std::find(entry.objects.begin(), entry.objects.end(), object) != entry.objects.end())
            return &entry;
    }
    return nullptr;
}

CWorldObject* CWorldObjectRegistry::FindLastByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    auto& entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (IsGameLinked(&it->second))
            continue;
        for (CWorldObject* object : it->second.objects) {
            if (object->GetName() == name)
                return object;
        }
    }
    return nullptr;
}

bool CWorldObjectRegistry::HasShortStateMovie(SceneGame* game, float value)
{
    // The movies' clock belongs to the movie player, which the state movies
    // do not reach yet; no object counts as playing a short one.
    (void)game;
    (void)value;
    return false;
}

GameEntry* CWorldObjectRegistry::GetGameEntry(SceneGame* game)
{
    for (auto& [number, entry] : Entries()) {
        if (entry.game == game)
            return &entry;
    }
    return nullptr;
}

GameEntry* CWorldObjectRegistry::GetGameObjects(SceneGame* game)
{
    auto& entries = Entries();
    if (!game)
        return entries.empty() ? nullptr : &entries.begin()->second;
    return GetGameEntry(game);
}

GameEntry* CWorldObjectRegistry::GetGameEntryAt()
{
    auto& entries = Entries();
    auto it = entries.find(GetEntryCounter());
    return it == entries.end() ? nullptr : &it->second;
}

GameEntry* CWorldObjectRegistry::FindEntryOfObject(const CWorldObject* object)
{
    for (auto& [number, entry] : Entries()) {
        if (std::find(entry.objects.begin(), entry.objects.end(), object) != entry.objects.end())
            return &entry;
    }
    return nullptr;
}

SceneGame* CWorldObjectRegistry::FindGameOfObject(const CWorldObject* object)
{
    GameEntry* entry = FindEntryOfObject(object);
    return entry ? entry->game : nullptr;
}

bool CWorldObjectRegistry::IsInCurrentScene(const CWorldObject* object)
{
    auto& entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (IsGameLinked(&it->second))
            continue;
        const auto& objects = it->second.objects;
        if (std::find(objects.begin(), objects.end(), object) != objects.end())
            return true;
        break;
    }
    // The game numbered 999 is the location's own scene.
    constexpr int kLocationGame = 999;
    for (auto& [number, entry] : entries) {
        if (entry.game && entry.game->GetGameType() == kLocationGame)
            return std::find(entry.objects.begin(), entry.objects.end(), object) != entry.objects.end();
    }
    return false;
}

bool CWorldObjectRegistry::IsAnyObjectIterating()
{
    return FindObject([](CWorldObject* o) { return o->IsIterating(); }, nullptr) != nullptr;
}

bool CWorldObjectRegistry::IsInSnapshot(const CWorldObject* object)
{
    const auto& snapshot = GetSnapshot();
    return std::find(snapshot.begin(), snapshot.end(), object) != snapshot.end();
}

void CWorldObjectRegistry::KillRecordedObjects(const std::map<int, std::set<std::string>>& namesByKey)
{
    for (auto& [number, entry] : Entries()) {
        for (CWorldObject* object : entry.objects) {
            const THidingObjectDesc* description = object->GetDescription();
            if (!description)
                continue;
            for (const auto& [key, names] : namesByKey) {
                if (names.count(description->name)) {
                    AddToKillList(object);
                    break;
                }
            }
        }
    }
}

void CWorldObjectRegistry::ForgetMarkedSpritesOf(SceneGame* game)
{
    auto& marked = CSpriteWorldObject::MarkedObjects();
    for (auto& [number, entry] : Entries()) {
        if (entry.game != game)
            continue;
        for (CWorldObject* object : entry.objects) {
            if (auto* sprite = dynamic_cast<CSpriteWorldObject*>(object))
                marked.erase(sprite);
        }
    }
}

bool CWorldObjectRegistry::CollectRecordsByType(const std::string& type, std::vector<THOObject*>& out,
                                                TWorldField& field)
{
    out.clear();
    auto matches = [&type](const THOObject& record) {
        const THidingObjectDesc* description = FindFactoryDescription(record.name);
        return description && description->type == type;
    };
    for (THOObject& record : field.objects) {
        if (matches(record))
            out.push_back(&record);
        for (THOObject& child : record.objects) {
            if (matches(child))
                out.push_back(&child);
        }
    }
    return !out.empty();
}

CWorldObject* CWorldObjectRegistry::PickObject(const hgeVector& screenPoint, SceneGame* game)
{
    const hgeVector point = g_sceneZoom.ScreenToScene(screenPoint);
    if (!game || !GetGameEntry(game) || !game->GetRootObject())
        return nullptr;
    auto* object = dynamic_cast<CWorldObject*>(game->GetObjectAt(point));
    // An object whose found effect is just starting is already gone for the player.
    if (!object || object->m_scaleEffectMode == 1)
        return nullptr;
    return object;
}

bool CheckObjectsIntersect(CWorldObject* a, CWorldObject* b, const hgeVector& positionA, const hgeVector& positionB,
                           float rotationA, float rotationB)
{
    TStateHidingObjDesc* stateA = StateOf(a);
    TStateHidingObjDesc* stateB = StateOf(b);
    if (!a || !b || !stateA || !stateB)
        return false;
    auto spriteOf = [](const TStateHidingObjDesc* state) {
        return !state->mask_sprite.empty() && state->m_pMaskSprite ? state->m_pMaskSprite : state->m_pSprite;
    };
    auto anchorOf = [](const CWorldObject* object, const TStateHidingObjDesc* state) {
        return state->anchor.x == 0.0f && state->anchor.y == 0.0f ? object->GetAnchor() : state->anchor;
    };
    auto placeOf = [](const CWorldObject* object, const hgeVector& given) {
        return given.x == 0.0f && given.y == 0.0f ? object->GetPosition() : given;
    };
    const hgeVector placeA = placeOf(a, positionA);
    const hgeVector placeB = placeOf(b, positionB);
    const float turnA = rotationA == kOwnRotation ? a->GetRotation() : rotationA;
    const float turnB = rotationB == kOwnRotation ? b->GetRotation() : rotationB;
    return SpritesRectCollide(spriteOf(stateA), placeA.x, placeA.y, spriteOf(stateB), placeB.x, placeB.y, false,
                              turnA, turnB, anchorOf(a, stateA), anchorOf(b, stateB));
}

CWorldObject* CWorldObjectRegistry::TraceHintVisibility(const hgeVector& point, int pickArgument,
                                                        CWorldObject* hintObject)
{
    auto* spriteObject = dynamic_cast<CSpriteWorldObject*>(hintObject);
    hgeSprite* sprite = spriteObject ? spriteObject->GetHitSprite() : nullptr;
    if (!sprite)
        return nullptr;
    const float w = sprite->GetWidth();
    const float h = sprite->GetHeight();
    const THidingObjectDesc* description = hintObject->GetDescription();
    const std::string type = description ? description->type : std::string();
    StageLink& stage = Service<StageLink>::Get();
    auto resetPickList = [&stage](bool collect) { stage.ResetPickList(collect); };

    resetPickList(true);
    std::vector<CWorldObject*> blockers;
    for (float i = 0.0f; i < w; i += 5.0f) {
        for (float j = 0.0f; j < h; j += 5.0f) {
            BaseObject* hit = stage.PickObject(hgeVector(point.x + i, point.y + j), pickArgument);
            if (hit == hintObject) {
                LoggedHintTypes().insert(type);
                resetPickList(false);
                return hintObject;
            }
            auto* other = dynamic_cast<CWorldObject*>(hit);
            if (other && other->m_stateLayer >= hintObject->m_stateLayer && !Holds(blockers, other))
                blockers.push_back(other);
        }
    }
    resetPickList(false);

    if (!type.empty() && !LoggedHintTypes().count(type)) {
        CWorldObject* dragged = stage.DraggedWorldObject();
        if (hintObject != dragged) {
            std::string line;
            if (!blockers.empty()) {
                line = "Trace objs: {";
                for (size_t k = 0; k < blockers.size(); ++k) {
                    const THidingObjectDesc* blockerDesc = blockers[k]->GetDescription();
                    if (k > 0)
                        line += ", ";
                    line += (blockerDesc ? blockerDesc->type : std::string()) + " State: " +
                            std::to_string(blockers[k]->m_nCurrentState);
                }
                line += "}. Hint Obj: " + type + " with state: " + std::to_string(hintObject->m_nCurrentState);
            } else {
                line = "No trace objects... Hint Obj: " + type +
                       " with state: " + std::to_string(hintObject->m_nCurrentState);
            }
            AppendTraceFailLine(line);
        }
        LoggedHintTypes().insert(type);
    }

    if (g_pSubGame && !hintObject->GetName().empty()) {
        const std::string& name = hintObject->GetName();
        if (FindObject([&name](CWorldObject* o) { return o->GetName() == name; }, g_pSubGame))
            return hintObject;
    }
    return nullptr;
}

void ForgetLoggedHintTypes()
{
    LoggedHintTypes().clear();
}
