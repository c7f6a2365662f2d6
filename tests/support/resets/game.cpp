// The game layer's state shared between tests: games waiting for the end
// of the frame to be deleted, the last-found type and the free-play flag,
// and the control center's pointers to the running games.
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "support/TestEnvironment.h"

namespace {

const bool kGameResets = test::AddResetBetweenTests("game base", test::kResetGame, [] {
    FlushDeferredGameDeletes();
    g_srLastFoundType.clear();
    FreePlayMode = false;
    CGameControlCenter::m_pMainGame = nullptr;
    CGameControlCenter::m_pCurrentAddlyGame = nullptr;
    CGameControlCenter::m_bCreatingPersistentGame = false;
    CGameControlCenter::m_pCurrentLocationDesc = nullptr;
    CGameControlCenter::m_pCurrentSubLocationDesc = nullptr;
});

}  // namespace
