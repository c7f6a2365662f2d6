// The root stage: the root of the display tree. Every scene hangs its
// subtree under it; the frame callback updates the tree through it and the
// render callback draws it. Drawing is two passes: the tree walk files each
// drawn object, with its render state, in the stage's visible map by layer,
// then the stage draws the map in ascending layer order (filing order
// within a layer). The same map serves picking.
//
// One instance, made by run and held by the one global reference
// (SetRootStage) until shutdown; reference counted like every display
// object. Main thread only.
#pragma once

#include "objects/BaseObject.h"
#include "objects/DrawList.h"

class Stage : public BaseObject {
public:
    // Objects filed at this layer or above are left out of the save-screen
    // picture.
    static constexpr int kCaptureLayerLimit = 29900;

    // A new stage, not yet counted: the first counted pointer (the root
    // reference of SetRootStage) holds it.
    static Stage* Create();

    ~Stage() override;

    // The tree's update, then the popup dialogs'.
    void Update(float dt) override;
    // Draws the frame's tree; false only after a save-screen capture.
    bool Render();
    using BaseObject::Render;

    // The visible map: filled by the drawing walk each frame, and by
    // CollectVisible for picking.
    DrawList& GetVisibleMap() { return m_visible; }
    int GetVisibleCount() const { return m_visible.Count(); }
    // Empties the visible map (each entry drops its reference).
    void ClearVisible() { m_visible.Clear(); }

private:
    Stage() = default;

    DrawList m_visible;
};

// Set by the game's save code when it wants a picture of the screen;
// cleared by Stage::Render once the picture is written.
extern bool g_saveScreenRequest;

// The root stage of the process (one counted reference held), or null.
extern Stage* g_rootStage;
// Makes a stage the root: takes a reference to it, makes its visible map
// the draw list that drawing and picking fill, and lets the previous root
// go (its map emptied first, since it may hold the stage itself). Null
// clears the root.
void SetRootStage(Stage* stage);
