// A small kit for the iteration and event-wait tests: a game double that
// records what world objects ask of their game, action hooks that record
// the messages handed to GUI elements, a counter of iterations through the
// automatic test's watch, doubles of the control center and the progress
// features, and world objects with descriptions built in code.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "objects/CActionHooks.h"
#include "objects/ref_counter.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectEventWaits.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "objects/GuiMessage.h"
#include "engine/services/Service.h"
#include "scene/services/AutoTestWatch.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/ProgressFeatures.h"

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

// The automatic test's watch: each iteration goes to `onIterated` (the
// counter unless a test says otherwise); the iteration log as a test sets it.
class ProbeAutoTest : public AutoTestWatch {
public:
    void ObjectIterated(CWorldObject* object, int newIndex) override { onIterated(object, newIndex); }
    bool LogsIterations() override { return logOn; }

    void (*onIterated)(CWorldObject* object, int newIndex) = &RecordIteration;
    bool logOn = false;
};

// The control center counts the saves it was asked for.
class ProbeControlCenter : public ControlCenterLink {
public:
    void SaveGame() override { ++saves; }
    int saves = 0;
};

// The progress features write down each obtained resource as
// "<name>x<count>", with "?" when the entry gave no count, and take the
// names in `collectible` as collectible.
class ProbeProgress : public ProgressFeatures {
public:
    void ResourceObtained(const std::string& name, int count, bool countGiven) override
    {
        obtained.push_back(name + "x" + std::to_string(count) + (countGiven ? "" : "?"));
    }
    bool IsCollectibleResource(const std::string& name) override { return collectible.count(name) != 0; }

    std::vector<std::string> obtained;
    std::set<std::string> collectible;
};

// Installs the game as the scene game, the recording hooks, the iteration
// counter and the doubles; puts everything back and empties the waits on
// leaving.
class Scope {
public:
    Scope()
    {
        g_pSceneGame = &game;
        Iterations().clear();
        CWorldObjectRegistry::GetEventWaits().Clear();
    }
    ~Scope()
    {
        CWorldObjectRegistry::GetEventWaits().Clear();
        Iterations().clear();
        g_pSceneGame = nullptr;
        g_lastIteratedType.clear();
        g_objectIterated = false;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    RecordingGame game;
    RecordingHooks hooks;
    ProbeAutoTest autoTest;
    ProbeControlCenter controlCenter;
    ProbeProgress progress;

private:
    ScopedBind<CActionHooks> m_hooksBind{hooks};
    ScopedBind<AutoTestWatch> m_autoTestBind{autoTest};
    ScopedBind<ControlCenterLink> m_controlCenterBind{controlCenter};
    ScopedBind<ProgressFeatures> m_progressBind{progress};
};

}  // namespace iterkit
