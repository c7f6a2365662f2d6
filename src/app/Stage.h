// The root stage: the root of the display tree, which every scene hangs its
// subtree under and which draws the visible objects by layer.
//
// One instance, made by run and held by one global reference until
// shutdown; reference counted; main thread. For now the stage holds no
// objects and draws only the save-screen capture; the display tree and the
// visible map will live here.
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

// Set by the game's save code when it wants a picture of the screen;
// cleared by Stage::Render once the picture is written.
extern bool g_saveScreenRequest;

// The root stage of the process (one reference held), or null.
extern Stage* g_rootStage;
// Makes a stage the root: takes a reference to it and drops the previous
// root's reference. Null clears the root.
void SetRootStage(Stage* stage);
