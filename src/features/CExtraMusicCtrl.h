// The extras music player (the "extra_music_dialog" control).
//
// Main thread. For now it plays nothing; the player will live here.
#pragma once

class CExtraMusicCtrl {
public:
    // The application lost the focus.
    static void OnAppFocusLost();
};
