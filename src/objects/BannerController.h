// The banner controller: a click on the main menu's "btn_banner" opens the
// banner page in the player's browser.
//
// One program-wide object (`g_adsController`) of two event receivers:
// `AdsController` waits for the main menu to be shown (game event 31) and
// has its member `BannerController` bind the banner button's click (GUI
// event 1, scene-scoped) in the current interface. Start-up calls
// `AdsController::Init` once. The GUI lookup, the page address (a setting,
// empty by default: no banner action) and the browser opener come from
// above through Service<MainMenuBanner>; with nobody bound there is no
// button, no address and nothing opens. Only http(s) addresses are opened,
// never through a shell. Main thread only.
#pragma once

#include <string>

#include "objects/CEventObject.h"

class BannerController : public CEventObject {
public:
    // Start-up's entry: `g_adsController.Init()`.
    static void Init();
    // Registers the click of the current interface's banner button; nothing
    // without one. Binding the same button again adds nothing.
    void BindBanner();
    static void OnBannerClick(void* sender, void* context);
};

class AdsController : public CEventObject {
public:
    // Listens for game event 31 (the main menu has been shown), for good.
    void Init();
    static void OnMainMenuShown(void* sender, void* context);

    BannerController& GetBanner() { return m_banner; }

private:
    BannerController m_banner;
};

extern AdsController g_adsController;
