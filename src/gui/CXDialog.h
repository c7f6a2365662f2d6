// The dialog base: a GUI element that opens and closes with a result.
//
// Main thread. For now a dialog keeps its open state; the tweens, blackout
// and buttons will live here.
#pragma once

#include "gui/CBaseGui.h"

class CXDialog : public CBaseGui {
public:
    bool IsOpen() const { return m_open; }
    virtual void Show();
    virtual void Close(int result);

private:
    bool m_open = false;
};
