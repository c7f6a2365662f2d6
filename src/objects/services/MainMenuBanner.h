// What the banner controller needs of the main menu: its "btn_banner", the
// banner page (a setting, empty by default) and a browser that opens a page
// without a shell. With nobody bound there is no button, no address, and
// nothing opens.
//
// Main thread.
#pragma once

#include <string>

class CEventObject;

class MainMenuBanner {
public:
    virtual ~MainMenuBanner() = default;

    // The event-object part of "btn_banner" in the current interface
    // (nested interfaces and display children searched), or null.
    virtual CEventObject* FindBanner() { return nullptr; }
    // The page address; empty for none.
    virtual std::string Address() { return {}; }
    // Opens an http(s) address in the browser; false when nothing opened.
    virtual bool OpenUrl(const std::string& url)
    {
        (void)url;
        return false;
    }
};
