// The popup dialogs: short messages that pop up above the game.
//
// Main thread. For now the list is never loaded; its dialogs, update and
// drawing will live here.
#pragma once

#include <string>

struct RenderState;

class PopupDialogs {
public:
    void Hide();
    void Update(float dt);
    // Draws the popups above the stage's tree with the root render state.
    void Render(const RenderState& state);
    void Release();

    // A hovered element asks for its popup: "dialog name|text". Asked again
    // every frame while the pointer stays, so the popup stays up. Until the
    // popup list exists only the request is kept.
    static void ShowFromParam(const std::string& param);
    // The last request's dialog name and text, and how many were made.
    static const std::string& GetRequestedDialog();
    static const std::string& GetRequestedText();
    static int GetRequestCount();
};

// The popup-dialog list, or null when it was not loaded.
PopupDialogs* GetPopupDialogs();
