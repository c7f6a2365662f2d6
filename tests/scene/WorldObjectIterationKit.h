// A small kit for the iteration and event-wait tests: a game double that
// records what world objects ask of their game, action hooks that record
// the messages handed to GUI elements, a counter of iterations through the
// iteration hook, and world objects with descriptions built in code.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "objects/ref_counter.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "scene/SceneGame.h"
#include "scene/SceneHooks.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "objects/GuiMessage.h"

namespace iterkit {

struct QueuedIteration {
    int gameIndex = 0;
    std::string name;
    int state = 0;
    int flagA = 0;
    int flagB = 0;
    bool operator==(const QueuedIteration&) const = default;
};

class RecordingGame : public SceneGame {
public:
    bool IsReady() const override { return ready; }
    void ActionForObjects(CWorldObject* object) override { actions.push_back(object); }
    void AddToNeedIterate(int gameIndex, const std::string& name, int state, int flagA, int flagB) override
    {
        queued.push_back({gameIndex, name, state, flagA, flagB});
    }

    bool ready = true;
    std::vector<CWorldObject*> actions;
    std::vector<QueuedIteration> queued;
};

class RecordingHooks : public CActionHooks {
public:
    bool SendToGuiElement(const std::string& name, const GuiMessage& message) override
    {
        guiMessages.emplace_back(name, message.name);
        return true;
    }
    std::vector<std::pair<std::string, std::string>> guiMessages;
};

// Every IterateState that reached its end, in order.
inline std::vector<std::pair<CWorldObject*, int>>& Iterations()
{
    static std::vector<std::pair<CWorldObject*, int>> iterations;
    return iterations;
}

inline void RecordIteration(CWorldObject* object, int newIndex)
{
    Iterations().emplace_back(object, newIndex);
}

inline int CountIterations(const CWorldObject* object)
{
    int count = 0;
    for (const auto& [o, index] : Iterations()) {
        count += o == object ? 1 : 0;
    }
    return count;
}

// A description named `name` with `states` plain states.
inline THidingObjectDesc MakeDescription(const std::string& name, int states)
{
    THidingObjectDesc description;
    description.name = name;
    description.type = name + "_type";
    description.states.resize(static_cast<size_t>(states));
    return description;
}

// A world object bound to the description (not owned) in the given state.
inline intrusive_ptr<CWorldObject> MakeObject(THidingObjectDesc* description, int state, SceneGame* game = nullptr)
{
    intrusive_ptr<CWorldObject> object(new CWorldObject(game));
    object->m_pDescription = description;
    object->m_nCurrentState = state;
    return object;
}

// Installs the game as the scene game, the recording hooks and the
// iteration counter; puts everything back and empties the waits on leaving.
class Scope {
public:
    Scope()
    {
        m_previousSceneHooks = g_sceneHooks;
        g_pSceneGame = &game;
        g_iterateHook = &RecordIteration;
        Iterations().clear();
        CWorldObjectRegistry::GetEventWaits().Clear();
    }
    ~Scope()
    {
        CWorldObjectRegistry::GetEventWaits().Clear();
        Iterations().clear();
        g_iterateHook = nullptr;
        g_pSceneGame = nullptr;
        g_sceneHooks = m_previousSceneHooks;
        g_lastIteratedType.clear();
        g_objectIterated = false;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    RecordingGame game;
    RecordingHooks hooks;

private:
    ScopedBind<CActionHooks> m_hooksBind{hooks};
    SceneHooks m_previousSceneHooks;
};

}  // namespace iterkit
