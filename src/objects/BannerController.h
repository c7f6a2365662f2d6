// The banner controller: shows the publisher's banner when the main menu
// becomes interactive (game event 31).
//
// Main thread. For now it registers nothing; the banner logic will live here.
#pragma once

class BannerController {
public:
    // Registers the handler for game event 31.
    static void Init();
};
