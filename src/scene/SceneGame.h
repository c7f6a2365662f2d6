// What world objects see of the game that owns them. The games (the
// hidden-object scene, the minigames) live in the game layer above; the
// game base implements this interface, and the world objects, their
// registry and the effects reach their game only through it. Every body
// here is the neutral answer of a game that does nothing.
//
// The two program-wide game pointers are set by the game layer: the scene
// game (the location's hidden-object game) and the open sub-game (a game
// added on top of it, a minigame). Null while none runs.
//
// Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CSpriteEffect;
class CWorldObject;
struct THidingObjectDesc;

// Something that lives with a game and must hear when the game releases
// itself (a scene effect linked to it).
class CBaseGameDelegate {
public:
    virtual ~CBaseGameDelegate() = default;
    virtual void OnGameReleased() = 0;
};

class SceneGame {
public:
    virtual ~SceneGame();

    // The game's display root (it keeps the game's layer), or null.
    virtual BaseObject* GetRootObject() { return nullptr; }
    // True once the game has been built.
    virtual bool IsReady() const { return true; }
    // Added to object positions when asked (scene files laid out relative
    // to the game).
    virtual hgeVector GetOffset() const { return hgeVector(); }
    // The game's scale factor (1 for full-size scenes).
    virtual float GetScaleFactor() const { return 1.0f; }
    // The value of a "key:value" game parameter string; empty when absent.
    virtual std::string GetParam(const std::string& key) const;
    // The game type number of the game's description.
    virtual int GetGameType() const { return 0; }
    // The partner game while an added game covers this one, or null.
    virtual SceneGame* GetLinkedGame() const { return nullptr; }

    // The game's reaction to an object that is about to move on (its wait
    // completed, a message iterates it, ...).
    virtual void ActionForObjects(CWorldObject* object);
    // Queues an object (by name) to iterate to a state at the next update.
    // gameIndex -1: this game.
    virtual void AddToNeedIterate(int gameIndex, const std::string& objectName, int state, int flagA,
                                  int flagB);
    // An object leaves the game (killed, found); the base does nothing.
    virtual void OnObjectRemoved(CWorldObject* object);
    // An object was found: the game updates its bookkeeping of pairs.
    virtual void OnObjectFound(CWorldObject* object);
    // Whether the game lists the object name as one of its hidden objects.
    virtual bool IsHiddenObject(const std::string& name) const;
    // The game treats the object as found (its find list, its counters).
    virtual void FoundObject(CWorldObject* object);
    // Whether this is a find-type game (it keeps a find list).
    virtual bool IsFindType() const { return false; }
    // Records, refreshes and compares the find list.
    virtual void SaveFindList();
    virtual void RefreshFindList();
    virtual void CompareFindList();
    // Hint arrows and hint emitters start over.
    virtual void ResetHintArrows(int mode);
    virtual void ResetEmitterCounters(int mode);

    // Dragging: the object being dragged, or null; starting, ending and
    // cancelling a drag.
    virtual CWorldObject* GetDraggedObject() const { return nullptr; }
    virtual void SetDraggedObject(CWorldObject* object);
    virtual void CancelDrag();
    // The blocker object (an object whose state blocks the rest), or null.
    virtual CWorldObject* GetBlocker() const { return nullptr; }
    virtual void SetBlocker(CWorldObject* object);

    // The word every world-object state switch resets to 0.
    virtual void ResetStateSwitchWord();

    // The game's list of flying effects: a found object's picture on its way
    // to the find list or the inventory. The game owns what it is given.
    virtual void AddFlyingEffect(CSpriteEffect* effect);
    virtual bool HasFlyingEffects() const { return false; }
    // Whether the game's inventory holds an item of that name.
    virtual bool HasInventoryItem(const std::string& name) const;
    // The game lets go of the object it attached to this description.
    virtual void ReleaseAttachedObject(const THidingObjectDesc* description);
    // Finishes a hand-off of this object to the inventory, when one runs.
    virtual void FinishHandOff(CWorldObject* object);
    // Starts the scene's "list_line" animation at a point.
    virtual void StartListLineAnim(const hgeVector& point);
    // The object under a point of the scene (the game's pick walk), or null.
    virtual BaseObject* GetObjectAt(const hgeVector& point);

    // The game's delegates: added once each; the game's release tells each
    // of them (through a copy of the list, since they remove themselves)
    // and empties the list.
    void AddDelegate(CBaseGameDelegate* delegate);
    void RemoveDelegate(CBaseGameDelegate* delegate);
    void NotifyDelegatesReleased();

private:
    std::vector<CBaseGameDelegate*> m_delegates;
};

// The scene game and the open sub-game; null while none runs.
extern SceneGame* g_pSceneGame;
extern SceneGame* g_pSubGame;

// The game world objects act for: the open sub-game, else the scene game.
SceneGame* GetCurrentSceneGame();
