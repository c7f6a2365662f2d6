// The main-menu scene (switcher kind 1): the menu background and the
// main-menu interface (GUI slot 1), the branding splash on the first visit
// of a run, the menu music, every menu button and menu dialog wired to its
// action, the profile shown in the menu, the difficulty and new-game or
// continue choices, and the way out to the game scene: a fade to black or
// the menu's start animations (app/StartAnimations.h).
//
// Most actions work in two halves: a handler records a pending action,
// starts a fade to black and locks the menu buttons; when the screen is
// black the pending action is carried out. Play may instead wait for the
// start animations; Update then carries it out itself.
//
// The demo's own start screen (app/StartScreen.h) rides along: the scene
// enters it for the slot switch, its keys and the dialog blackout.
//
// The scene answers the GUI's MainMenu service for its lifetime, and only
// while it is the current scene. Owned by the scene switcher; main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "app/CBaseScene.h"
#include "app/StartAnimations.h"
#include "debug/AutoTestDriver.h"
#include "engine/services/Service.h"
#include "gamedata/PlayState.h"
#include "gamedata/ProfileSettings.h"
#include "gui/services/MainMenu.h"
#include "media/CSoundSystem.h"
#include "scene/CBlackBlender.h"

class BaseMovie;
class CBaseGui;
class CMovieImpl;
class CSplashScene;
class Profile;

// Set once the branding splash was shown (or must not be shown).
extern bool BrandingShown;
// MenuMusicResumeRequested: gamedata/PlayState.h.
// Set once the main menu was shown during this run.
extern bool MenuReached;
// The menu is in its play transition (start animations); the game scene's
// loading screen reads it.
extern bool MenuPlayTransitionActive;
// The game scene then starts without its fade in from black (and clears it).
extern bool SkipNextFadeIn;
// AutoTestSkipIntro: debug/AutoTestDriver.h (the driver raises it).

class CAuthorizeScene : public CBaseScene {
public:
    static constexpr int kMenuSlot = 1;
    static constexpr int kSplashSlot = 4;
    // The logo before the first game plays with this slot current.
    static constexpr int kIntroSlot = 5;
    // Game event (group 1, any sender) sent each time the menu becomes
    // interactive.
    static constexpr int kMenuShownEvent = 31;
    static constexpr int kPlayEvent = 32;
    enum Phase { kPhaseSplash = 0, kPhaseIntro = 1, kPhaseMenu = 2 };
    enum Pending { kPendingNone = -1, kPendingPlay = 0, kPendingHelp = 1, kPendingAchievements = 3, kPendingExtra = 4 };

    CAuthorizeScene();
    ~CAuthorizeScene() override;

    bool Create(const char* scriptPath) override;
    void Update(float dt) override;
    void RenderBack() override;
    void RenderMiddle() override;
    void Release() override;
    bool IsMainMenu() const override { return !IsPlayTransitionFinished(); }
    void AddToRoot(BaseObject* object) override;

    void CastPlay(bool fastOpen);
    void CastPlayExtraContent();
    void LockMenuButtons(bool lock);
    void OpenDifficultyDialog(bool fastOpen);
    // The difficulty choice opened from the settings: it only changes the
    // level, no game starts after it.
    void OpenPlayModeChoice();
    void ApplyDifficulty(int type);
    void StartNewGame();
    void RestartAndCastPlay();
    void RestartAndCastPlayExtra();
    void RefreshProfileView();
    bool HasPendingAction() const { return m_nPendingAction != kPendingNone; }
    bool IsPlayTransitionFinished() const;
    void PerformPendingAction();
    // The start animations of data/gui/authorize/start_animations.xml.
    void LoadStartAnimations();
    void RunStartAnimations();
    void ReleaseIntroMovie();
    // The intro's skip buttons shown (the plain one on top of the scene) or
    // hidden and disabled.
    void ShowSkipButtons(bool show);
    // Leaves a playing intro for the game: back to the menu slot, the movie
    // let go, the game scene asked for.
    void EndIntroAndPlay();

    // Merges the ".extra" companion's achievements into the profile.
    static void SyncExtraProgress(Profile* profile);

    // ---- handlers (callback(sender, scene))
    static void OnExitClosed(void* sender, void* scene);
    static void OnProfileChanged(void* sender, void* scene);
    static void OnDifficultyEasy(void* sender, void* scene);
    static void OnDifficultyNormal(void* sender, void* scene);
    static void OnDifficultyHard(void* sender, void* scene);
    static void OnCustomDifficultyButton(void* sender, void* scene);
    static void OnCustomDifficultyClosed(void* sender, void* scene);
    static void OnDifficultyOk(void* sender, void* scene);
    static void OnPlayClicked(void* sender, void* scene);
    static void OnContinueGame(void* sender, void* scene);
    static void OnNewGame(void* sender, void* scene);
    static void OnNewGameExtra(void* sender, void* scene);
    static void OnConfirmExtraPlay(void* sender, void* scene);
    static void OnQueryConfirmed(void* sender, void* scene);
    static void OnCancelPlay(void* sender, void* scene);
    static void OnScreenBlack(void* sender, void* scene);
    static void OnCorruptedProfileClosed(void* sender, void* scene);
    static void OpenHelp(void* sender, void* scene);
    static void OnAchievements(void* sender, void* scene);
    static void OnFreePlay(void* sender, void* scene);
    static void OnSkipIntro(void* sender, void* scene);
    static void OnContinueMovie(void* sender, void* scene);

    int GetIntroPhase() const { return m_nIntroPhase; }
    int GetPendingAction() const { return m_nPendingAction; }
    int GetSelectedDifficulty() const { return m_nSelectedDifficulty; }
    int GetPlayKind() const { return m_nPlayKind; }
    const CBlackBlender& GetBlender() const { return m_Blender; }
    const std::vector<GuiObjectTween>& GetStartAnimations() const { return m_StartAnimations; }
    CSplashScene* GetSplash() const { return m_pSplash.get(); }
    CMovieImpl* GetIntroMovie() const { return m_pIntroMovie; }
    BaseMovie* GetIntroMovieObject() const { return m_pIntroMovieObject.get(); }
    CMovieImpl* GetFirstMovie() const { return m_pFirstMovie; }
    const CustomDifficultySettings& GetCustomDifficulty() const { return m_CustomDifficulty; }

private:
    void RegisterMenuButtons();
    void RegisterDialogListeners();
    // The menu becomes interactive: buttons wired, event 31, music.
    // openNaming: a first-run profile is named at once (arrival without an
    // intro; after an intro the refused-profile notice goes first).
    void EnterMenu(bool openNaming);
    // The first intro movie in the display tree over the menu (after the
    // splash, or at once when the splash has nothing to show).
    void StartFirstIntro();
    // The profile's saved states of the "save_gui_objects" controls.
    void RestoreSavedGuiStates();
    // The intro's text tokens and their texts into the voice-over list.
    void WriteIntroVoiceOver() const;
    void EndIntro();
    // The menu phase's part of an intro movie still held: a click skips it
    // or moves it on, then it plays.
    void UpdateHeldIntroMovie(float dt);
    void HideSkipButtons();
    // Starts the logo movie before the first game when it is wanted; true
    // when it started (the game scene then waits for it).
    bool PlayLogoBeforeFirstGame();
    void ReleaseFirstMovie();
    void StartMenuMusic();
    void OnDifficultyButton(CBaseGui* sender, int type);
    void OpenNewProfileDialog();
    void ShowDialog(const char* name);
    void StartFade(int pending);
    // Play is open while the main game is not completed; `loadState` reads
    // the saved game first.
    void EnablePlayForProfile(bool loadState = true);
    // Loads the saved games behind Play and FreePlay: the profile's, then its
    // ".extra" companion's, and enables FreePlay from them.
    void LoadFreePlayState();

    bool m_bNewGameRequested = false;
    CBlackBlender m_Blender;
    CBaseGui* m_pDifficultyDialog = nullptr;
    int m_nPlayKind = 0;
    CMovieImpl* m_pIntroMovie = nullptr;
    intrusive_ptr<BaseMovie> m_pIntroMovieObject;
    bool m_bSkipRequested = false;
    CBaseGui* m_pSkipButton = nullptr;
    CBaseGui* m_pSkipToContinueButton = nullptr;
    int m_nSelectedDifficulty = 0;
    CustomDifficultySettings m_CustomDifficulty;
    int m_nIntroPhase = kPhaseMenu;
    std::vector<GuiObjectTween> m_StartAnimations;
    intrusive_ptr<BaseObject> m_pMenuRoot;
    SoundChannelPtr m_EnvChannel;
    CMovieImpl* m_pFirstMovie = nullptr;
    float m_fFirstMovieTimeLeft = 10.0f;
    int m_nPendingAction = kPendingNone;
    intrusive_ptr<CSplashScene> m_pSplash;
    bool m_bStartScreenEntered = false;

    // What the play button and the settings dialog ask of the menu; a menu
    // that is not the current scene answers as no menu.
    class MenuLink : public MainMenu {
    public:
        explicit MenuLink(CAuthorizeScene& scene) : m_scene(scene) {}
        bool IsShown() override;
        bool IsPlayStarting() override;
        void CastPlay(bool afterMovie) override;
        void ShowCredits() override;
        void OpenPlayModeChoice() override;

    private:
        CAuthorizeScene& m_scene;
    };
    MenuLink m_menuLink{*this};
    ScopedBind<MainMenu> m_menuBind{m_menuLink};
};
