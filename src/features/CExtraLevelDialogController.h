// The extra-level dialog controller: the dialogs that announce extra levels
// and locations.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it shows nothing; its dialogs will live here.
#pragma once

#include <memory>

class CExtraLevelDialogController {
public:
    void Update(float dt);

    // Set by the deluxe button's click: the extra level is opened, and its
    // item or object has been handed out.
    void SetOpened(bool opened) { m_bOpened = opened; }
    bool IsOpened() const { return m_bOpened; }
    void SetContentGiven(bool given) { m_bContentGiven = given; }
    bool IsContentGiven() const { return m_bContentGiven; }

private:
    bool m_bOpened = false;
    bool m_bContentGiven = false;
};

extern std::unique_ptr<CExtraLevelDialogController> g_extraLevelDialogController;
