// The popup dialogs: short messages that pop up above the game.
//
// Main thread. For now the list is never loaded; its dialogs, update and
// drawing will live here.
#pragma once

struct RenderState;

class PopupDialogs {
public:
    void Hide();
    void Update(float dt);
    // Draws the popups above the stage's tree with the root render state.
    void Render(const RenderState& state);
    void Release();
};

// The popup-dialog list, or null when it was not loaded.
PopupDialogs* GetPopupDialogs();
