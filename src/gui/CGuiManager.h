// The GUI manager: the interfaces by slot, the current slot, open dialogs
// and the hovered element.
//
// One global, created by start-up and deleted by shutdown; main thread
// (the loading counters it writes are guarded by the loading mutex). For
// now it has no interfaces; loading and switching interfaces, dialogs and
// keyboard delivery will live here.
#pragma once

#include <memory>
#include <string>

class CBaseGui;

class CGuiManager {
public:
    // The current interface slot, -1 when none.
    int GetCurrentInterface() const { return m_currentInterface; }
    // The control of that name in an interface slot, or null.
    CBaseGui* GetControl(int slot, const std::string& name) const;
    // The number of open blocking dialogs.
    int GetBlockingDialogCount() const;

private:
    int m_currentInterface = -1;
};

extern std::unique_ptr<CGuiManager> g_guiManager;
