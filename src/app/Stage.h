// The root stage: the root of the display tree, which every scene hangs its
// subtree under and which draws the visible objects by layer.
//
// One instance, made by run and held by one global reference until
// shutdown; reference counted; main thread. For now the stage holds no
// objects; the display tree, the visible map and the save-screen capture
// will live here.
#pragma once

class Stage {
public:
    // A new stage holding one reference for the caller.
    static Stage* Create();

    void AddRef();
    // Drops a reference; the last one deletes the stage.
    void Release();
    int GetRefCount() const { return m_refs; }

    void Update(float dt);
    // Draws the tree; false only after a save-screen capture.
    bool Render();

private:
    Stage() = default;
    ~Stage() = default;

    int m_refs = 1;
};

// The root stage of the process (one reference held), or null.
extern Stage* g_rootStage;
// Makes a stage the root: takes a reference to it and drops the previous
// root's reference. Null clears the root.
void SetRootStage(Stage* stage);
