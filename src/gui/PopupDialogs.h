// The popup dialogs: short messages that pop up above the game.
//
// Main thread. For now the list is never loaded; its dialogs, update and
// drawing will live here.
#pragma once

class PopupDialogs {
public:
    void Hide();
    void Update(float dt);
    void Release();
};

// The popup-dialog list, or null when it was not loaded.
PopupDialogs* GetPopupDialogs();
