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
    // The shown popup's timer.
    void UpdateTimer(float dt);
    // Draws the shown popup above the stage's tree with the root render
    // state.
    void RenderCurrent(const RenderState& state);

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
// Frees the popup list at shutdown; nothing when it was not loaded.
void ReleasePopupDialogs();
