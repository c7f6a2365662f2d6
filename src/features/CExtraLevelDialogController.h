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
};

extern std::unique_ptr<CExtraLevelDialogController> g_extraLevelDialogController;
