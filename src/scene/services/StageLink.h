// What the scene objects ask of the stage they are drawn on: the scene root,
// the main resource script, the cursor, the screen fade, picking and
// dragging. The neutral answers are those of no stage (no root, no
// resources, no fade held, nothing picked).
//
// Main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CWorldObject;
class hgeResourceManager;

class StageLink {
public:
    virtual ~StageLink() = default;

    // The current scene's root, or null.
    virtual BaseObject* SceneRoot() { return nullptr; }
    // The engine's main resource script; null: no sprites by name.
    virtual hgeResourceManager* Resources() { return nullptr; }
    // True while a clearing screen fade must stay where it is: the game
    // flow is switching scenes behind the black.
    virtual bool HoldScreenFade() { return false; }
    // The current cursor kind (5: the transition arrow).
    virtual int CursorKind() { return 0; }
    // No cursor is wanted for this frame.
    virtual void HideFrameCursor() {}
    // The pick list: emptied, and collected again when asked.
    virtual void ResetPickList(bool collect) { (void)collect; }
    // The current scene's pick walk over the pick list at a point.
    virtual BaseObject* PickObject(const hgeVector& point, int argument) { (void)point, (void)argument; return nullptr; }
    // The world object the player is dragging, or null.
    virtual CWorldObject* DraggedWorldObject() { return nullptr; }
};
