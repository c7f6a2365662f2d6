// The game control center: the top-level game flow of a location. It reads
// the location list, holds the games of the current sub-location, creates
// the game of an entry by its type, shows it with the game interface
// (slot 2) and steps every running game once a frame. Games opened over the
// main game (added games) live in mini windows and are released when their
// window closes.
//
// One instance, the member `center` of the hidden-object scene (reached
// through SceneSwitcher::GetControlCenter); main thread. While it lives
// (from Init to Release) it answers the lower layers' services that ask
// for a control center: ControlCenterLink, ControlCenterGui,
// MovieControlCenterLink, HiddenObjectView, LocationMusic and
// GameWindowHost.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gamedata/PlayState.h"
#include "objects/ref_counter.h"
#include "xml/TLocation.h"

class BaseObject;
class CBaseGame;
class CBaseGui;
class CFindObject;

// The game-flow state; 1, 5 and 6 block the in-game menu.
extern int GameFlowState;

// True while one of the game screen's blocking dialogs is open (the exit,
// menu, settings, lose, custom-difficulty, credits and task dialogs).
bool IsBlockingDialogOpen();

// Names left for the control center to consume; the main menu empties it
// on arrival so that nothing of a game left behind carries into the next.
extern std::vector<std::string> PendingNameList;

// The location list: the location document of the story mode. False when
// the file is missing or broken (the record is then left empty).
bool LocationList(const char* path, TLocation& out);
// The entry list of a location: its sub-locations with their games.
// `location` names the sub-location by its number in decimal ("-1" or an
// unknown number: the default one, the first player's default, else the
// first); the games of that sub-location go to `out`. False when the list
// has no such sub-location.
bool LoadGameList(const TLocation& list, const std::string& location, std::vector<TGame*>& out);

class CGameControlCenter {
public:
    static constexpr const char* kLocationListPath = "data/scripts/system/se/main.xml";
    // The game interface.
    static constexpr int kGameSlot = 2;
    // The layer the running games' display roots hang under.
    static constexpr int kRootLayer = 10;
    // Added games sit this many layers above the game below them.
    static constexpr int kAddedGameLayerStep = 1000;
    // The world objects' pictures when the location names none.
    static constexpr const char* kDefaultObjectSprites = "Data/Scripts/Objects/objects.res";

    // The sub-location being played (the key of its game state); -1 when none.
    static inline int& m_nCurrentSubLocation = PlayState::currentSubLocation;
    // The current play mode (the index of the player who plays: 0 or 1).
    static inline int& m_nCurrentPlayer = PlayState::currentPlayer;
    // The persistent game (number 999), kept across games; null when none.
    // Not owned here yet.
    static CBaseGame* m_pPersistentGame;
    // The one control center, while it lives; null otherwise.
    static CGameControlCenter* m_pInstance;
    // The main game and the top added game (in its mini window); null when
    // none. Owned by the control center; the games read them.
    static CBaseGame* m_pMainGame;
    static CBaseGame* m_pCurrentAddlyGame;
    // Raised around the making of the persistent game, which has no hint
    // particles.
    static bool m_bCreatingPersistentGame;
    // The location being played and its current sub-location (whose games
    // are the current location's game list); null when none. Owned by the
    // control center.
    static TLocation* m_pCurrentLocationDesc;
    static TSubLocation* m_pCurrentSubLocationDesc;

    CGameControlCenter();
    ~CGameControlCenter();
    CGameControlCenter(const CGameControlCenter&) = delete;
    CGameControlCenter& operator=(const CGameControlCenter&) = delete;

    // Reads the location list (kLocationListPath unless another is given),
    // picks the default sub-location, makes the root layer and binds the
    // services. False when there is no location to play.
    bool Init(const char* listPath = nullptr);
    // Plays the sub-location's starting game.
    bool Start();
    // Drops the running games and plays game `gameNumber` of the current
    // sub-location (-1: its default game). False when the entry is
    // unknown or its type makes no game.
    bool Play(int gameNumber);
    // Opens game `gameNumber` over the running ones in a mini window.
    bool PlayAddlyGame(int gameNumber);
    // Takes a game made elsewhere as the next added game for `entry`: the
    // control center owns it from here on.
    void AdoptAddedGame(CBaseGame* game, TGame* entry);
    // Closes the mini window of an added game and releases the game. Inside
    // the frame's update the game is deleted at the end of the frame, never
    // under its own feet.
    bool CloseMiniWindow(CBaseGame* game, bool keepParent = false, bool force = false);
    // One frame: the registry, the main game and the top added game, then
    // the games released meanwhile are deleted.
    void Update(float dt);
    // Releases every game and the location; unbinds the services. Safe to
    // run twice.
    void Release();

    // The game of a type, or null for a type not built yet (only 0, the
    // hidden-object scene, is). The caller owns it.
    static CFindObject* CreateMinigame(int type);
    // Whether CreateMinigame makes a game of that type.
    static bool CreateMinigameKnown(int type);

    // ------------------------------------------------------ lookups
    const TLocation& GetLocation() const { return m_location; }
    TSubLocation* GetCurrentSubLocationDesc() const { return m_pCurrentSubLocationDesc; }
    // The entry of game n in the current sub-location, or null.
    TGame* FindGame(int n) const;
    // The "subgames" list of game n, or null.
    std::vector<TSubGameDesc>* FindSubGameList(int n) const;
    // The sub-game entry of game n that opens game `subGame`, or null.
    TSubGameDesc* FindSubGame(int n, int subGame) const;
    // The saved state of game n (0 unknown); SetGameState keeps one.
    int GetGameState(int n) const;
    void SetGameState(int n, int state);
    // A control of the game interface by name; hits are cached until
    // Release.
    CBaseGui* FindGuiElement(const std::string& name);

    // The game now running: the top added game, else the main game.
    CBaseGame* GetCurrentGame() const { return m_currentGame; }
    CBaseGame* GetMainGame() const { return m_pMainGame; }
    // The added games, bottom first.
    const std::vector<CBaseGame*>& GetAddedGames() const { return m_vAddedGames; }
    // The games of this scene, main first.
    const std::vector<CBaseGame*>& GetGames() const { return m_games; }
    BaseObject* GetRootLayer() const { return m_pRootLayer.get(); }
    bool IsMiniWindowOpen() const { return !m_vAddedGames.empty(); }
    // A game runs and no dialog holds it back.
    bool IsGameInteractive() const;
    // A movie of the game plays: for now a cut scene of the movie manager
    // (the game's global movies); the movie layer comes with the
    // controller. Escape leaves the game menu shut while it plays.
    bool IsMoviePlaying() const;
    // Games released this frame and waiting for its end to be deleted.
    size_t GetPendingDeleteCount() const { return m_vPendingDeletes.size(); }
    bool IsUpdating() const { return m_bUpdating; }
    bool IsFirstUpdateDone() const { return m_bFirstUpdateDone; }

private:
    struct Answers;

    // A game for the entry with its objects laid out from `layer` up (an
    // added game's window layer, so they draw over the games below).
    CFindObject* MakeGame(TGame* entry, int layer = 0);
    // The window layer the next added game takes.
    int NextAddedGameLayer() const;
    void ShowGame(CBaseGame* game, int layer);
    void DropGame(CBaseGame* game);
    void DeleteGame(CBaseGame* game);
    void FlushPendingDeletes();
    void RefreshCurrentGame();

    TLocation m_location;
    std::vector<CBaseGame*> m_vAddedGames;  // owned, top last
    CBaseGame* m_currentGame = nullptr;
    std::vector<CBaseGame*> m_games;
    std::vector<CBaseGame*> m_vPendingDeletes;  // released, deleted at the end of the frame
    std::map<int, int> m_mapGameStates;
    std::map<std::string, CBaseGui*> m_mapGuiElements;
    std::set<std::string> m_setHoldingDialogs;
    intrusive_ptr<BaseObject> m_pRootLayer;
    std::unique_ptr<Answers> m_answers;
    size_t m_nMusicIndex = 0;
    bool m_bUpdating = false;
    bool m_bUpdatingNested = false;
    bool m_bFirstUpdateDone = false;
    bool m_bReleased = true;
};
