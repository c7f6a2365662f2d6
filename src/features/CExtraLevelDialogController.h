// The extra-level dialog controller: the dialogs that announce extra levels
// and locations.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it shows nothing; its dialogs will live here. It answers the GUI's
// ExtraLevels service (the deluxe button) for its lifetime.
#pragma once

#include <memory>

#include "engine/services/Service.h"
#include "gui/services/ExtraLevels.h"

class CExtraLevelDialogController : public ExtraLevels {
public:
    void Update(float dt);

    // Set by the deluxe button's click: the extra level is opened, and its
    // item or object has been handed out.
    void SetOpened(bool opened) override { m_bOpened = opened; }
    bool IsOpened() const { return m_bOpened; }
    void SetContentGiven(bool given) override { m_bContentGiven = given; }
    bool IsContentGiven() const { return m_bContentGiven; }

private:
    bool m_bOpened = false;
    bool m_bContentGiven = false;
    ScopedBind<ExtraLevels> m_bind{*this};
};

extern std::unique_ptr<CExtraLevelDialogController> g_extraLevelDialogController;
