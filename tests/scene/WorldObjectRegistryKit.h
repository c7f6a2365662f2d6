// A small kit for the registry tests: world objects that count their
// deletions and answer their own name, and a hidden-object game that
// records what the registry asks of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/CFindObject.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "xml/THOScene.h"

namespace regkit {

inline int g_deleted = 0;

// A sprite world object as the factory makes it (not counted: the registry
// owns it), with a name of its own.
class Obj : public CSpriteWorldObject {
public:
    Obj(SceneGame* game, std::string name) : CSpriteWorldObject(game), m_testName(std::move(name))
    {
        MarkNotCounted();
    }
    ~Obj() override
    {
        ++g_deleted;
        // Tests keep their descriptions on the stack, and those may be gone
        // by the time the registry lets the object go.
        m_pDescription = nullptr;
        m_released = 1;
    }
    const std::string& GetName() const override { return m_testName; }
    void Release() override { ++released; }
    // The registry's walks are under test, not the sprite kind's frame
    // (which would take a found object without an effect out at once).
    void Update(float) override { ++updates; }
    std::string m_testName;
    int released = 0;
    int updates = 0;
};

class Game : public CFindObject {
public:
    hgeVector GetOffset() const override { return offset; }
    SceneGame* GetLinkedGame() const override { return linked; }
    void OnObjectRemoved(CWorldObject* object) override { removed.push_back(object); }
    CWorldObject* GetDraggedObject() const override { return dragged; }
    void SetDraggedObject(CWorldObject* object) override { dragged = object; }
    void CancelDrag() override { ++dragCancels; }
    void ActionForObjects(CWorldObject* object) override { actedOn.push_back(object); }
    BaseObject* GetObjectAt(const hgeVector& point) override
    {
        askedAt.push_back(point);
        return underPoint;
    }
    int GetGameType() const override { return type; }

    hgeVector offset;
    SceneGame* linked = nullptr;
    std::vector<CWorldObject*> removed;
    CWorldObject* dragged = nullptr;
    int dragCancels = 0;
    std::vector<CWorldObject*> actedOn;
    std::vector<hgeVector> askedAt;
    BaseObject* underPoint = nullptr;
    int type = 0;
};

inline GameEntry* AddEntry(SceneGame* game, int index = 0)
{
    TWorldField field;
    field.index = index;
    return CWorldObjectRegistry::AddGame(field, game);
}

// An object registered in the entry and hung under its game's root.
inline Obj* AddObject(GameEntry* entry, const std::string& name, THidingObjectDesc* description = nullptr)
{
    auto* object = new Obj(entry->game, name);
    object->m_pDescription = description;
    entry->objects.push_back(object);
    if (entry->game && entry->game->GetRootObject())
        AddChild(entry->game->GetRootObject(), object);
    return object;
}

inline THidingObjectDesc Desc(const std::string& name, const std::string& type, int states = 1)
{
    THidingObjectDesc description;
    description.name = name;
    description.type = type;
    description.states.resize(static_cast<size_t>(states));
    return description;
}

}  // namespace regkit
