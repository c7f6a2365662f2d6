#include "app/CAuthorizeScene.h"
#include "app/ServiceGaps.h"

#include <string>

#include "app/Application.h"
#include "app/CSplashScene.h"
#include "app/DemoDifficultyRadios.h"
#include "app/DemoTextPage.h"
#include "app/HardwareCursors.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/hgeResourceManager.h"
#include "game/CGameControlCenter.h"
#include "game/MenuReturn.h"
#include "app/FpsOverlay.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "gui/dialogs/CChangeDifficultyDialog.h"
#include "gui/dialogs/CNewProfileDialog.h"
#include "gui/dialogs/CSettingDialog.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CPlayButton.h"
#include "media/BaseMovie.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/LoopingSounds.h"
#include "media/VoiceOverLog.h"
#include "objects/CEventsManager.h"
#include "objects/Material.h"
#include "platform/Platform.h"
#include "scene/BaseStage.h"
#include "xml/GameParams.h"
#include "xml/TVeskarMovie.h"

bool BrandingShown = false;
bool MenuReached = false;
bool MenuPlayTransitionActive = false;
bool SkipNextFadeIn = false;

extern AppFlags g_appFlags;

namespace {

constexpr int kAuthGuiGroup = 0;
constexpr int kAuthGameGroup = 1;
constexpr int kAuthClick = 1;
constexpr int kAuthClosedOk = 10;
constexpr int kAuthClosedCancel = 11;
constexpr const char* kAuthLabel = "CAuthorizeScene";
// The intro movie lies over the whole menu; its skip button over that.
constexpr int kAuthIntroMovieLayer = 30000;
constexpr int kAuthSkipButtonLayer = 32001;
constexpr int kAuthNoMusicDelay = -1;

// The menu buttons a play locks when "block_controls_after_play" names none.
constexpr const char* kAuthMenuButtons[] = {"Play", "Rating", "Exit", "Settings", "ch_profile", "MGames", "Help",
                                            "FreePlay", "Achievments", "History", "Extra", "Extras", "more_games"};
constexpr const char* kAuthDifficultyButtons[] = {"button_easy", "button_norm", "button_hard",
                                                  "button_custom_difficulty"};

CAuthorizeScene* AuthScene(void* context)
{
    return EventObjectCast<CAuthorizeScene>(context);
}

CBaseGui* AuthControl(const char* name)
{
    return g_guiManager ? g_guiManager->FindControlDeep(CAuthorizeScene::kMenuSlot, name) : nullptr;
}

CXDialog* AuthDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(AuthControl(name));
}

void AuthClose(const char* name, int result)
{
    if (CXDialog* dialog = AuthDialog(name))
        dialog->Close(result);
}

void AuthCloseIfShown(const char* name, int result)
{
    if (CXDialog* dialog = AuthDialog(name); dialog && dialog->GetState() != CXDialog::kClosed)
        dialog->Close(result);
}

void AuthListen(int group, int event, CBaseGui* sender, CAuthorizeScene* scene, CEventsManager::Callback callback)
{
    if (sender)
        CEventsManager::AddListener(group, event, sender, scene, callback, true);
}

void AuthListen(const char* name, int event, CAuthorizeScene* scene, CEventsManager::Callback callback)
{
    AuthListen(kAuthGuiGroup, event, AuthControl(name), scene, callback);
}

// A button of a dialog: looked for in the dialog's own controls first, so
// that two dialogs may both have a "button_cancel".
CBaseGui* AuthDialogButton(const char* dialog, const char* button)
{
    CBaseGui* owner = AuthControl(dialog);
    if (!owner)
        return nullptr;
    // A closed dialog holds its controls only in its own interface; they
    // join its display children when it is shown.
    if (CInterface* controls = owner->GetChildInterface()) {
        for (CBaseGui* control : controls->m_vControls) {
            if (control && control->GetName() == button)
                return control;
        }
    }
    for (const auto& child : owner->GetChildren(true)) {
        if (auto* gui = dynamic_cast<CBaseGui*>(child.get()); gui && gui->GetName() == button)
            return gui;
    }
    return nullptr;
}

void AuthShowDialog(const char* name)
{
    if (CXDialog* dialog = AuthDialog(name))
        dialog->Show();
}

// FreePlay opens once the game was finished, or always in a free game.
void AuthEnableFreePlay(Profile& profile)
{
    if (CBaseGui* freePlay = AuthControl("FreePlay")) {
        const ProfileProgress& progress = profile.GetProgress();
        freePlay->SetEnable(progress.m_bGameFinished != 0 || g_gameParams.inventory_type == 2 ||
                            progress.m_bFlagA != 0);
    }
}

bool AuthIsLatching(CBaseGui* control)
{
    return control && control->GetParamValue("subsubtype") == "pressed";
}

}  // namespace

CAuthorizeScene::CAuthorizeScene()
{
    // The custom difficulty the menu offers until a profile's own values
    // are read: every assist on but the special-only tutorial, the hidden
    // task panel and the extras indicator; hint and skip recharge in 90 s;
    // minigames not forced hard.
    CustomDifficultySettings& d = m_CustomDifficulty;
    d.tutorial = 1;
    d.tutorial_only_special = 0;
    d.active_task_indication = 1;
    d.sparkles_on_active_areas = 1;
    d.sparkles_on_hidden_objects = 1;
    d.hint = 1;
    d.hint_recharge = 90;
    d.skip_puzzle = 1;
    d.skip_recharge = 90;
    d.active_morph_indication = 1;
    d.change_cursor_on_active_zone = 1;
    d.show_help_bbt_on_active_zone = 1;
    d.hard_difficulty_mg = 0;
    d.blazing_sprites_active = 1;
    d.hide_task_panel = 0;
    d.extra_indicator = 0;
}

bool CAuthorizeScene::MenuLink::IsShown()
{
    return SceneSwitcher::GetCurrentScene() == &m_scene;
}

bool CAuthorizeScene::MenuLink::IsPlayStarting()
{
    return IsShown() && m_scene.HasPendingAction();
}

void CAuthorizeScene::MenuLink::CastPlay(bool afterMovie)
{
    if (IsShown())
        m_scene.CastPlay(afterMovie);
}

void CAuthorizeScene::MenuLink::ShowCredits()
{
    if (IsShown())
        CAuthorizeScene::OpenHelp(nullptr, static_cast<CEventObject*>(&m_scene));
}

void CAuthorizeScene::MenuLink::OpenPlayModeChoice()
{
    if (IsShown())
        m_scene.OpenPlayModeChoice();
}

CAuthorizeScene::~CAuthorizeScene()
{
    ReleaseFirstMovie();
    if (m_pSplash) {
        m_pSplash->RemoveFromParent();
        m_pSplash->Release();
        m_pSplash.reset();
    }
    m_EnvChannel.reset();
    if (m_pMenuRoot)
        m_pMenuRoot->RemoveFromParent();
    m_pMenuRoot.reset();
    m_StartAnimations.clear();
    if (m_pIntroMovieObject) {
        m_pIntroMovieObject->RemoveFromParent();
        m_pIntroMovieObject.reset();
    }
    ReleaseIntroMovie();
}

bool CAuthorizeScene::Create(const char* scriptPath)
{
    AppendProfileLog("CAuthorizeScene::Create");
    // Each visit of the menu may play its first movie once.
    CMovieImpl::ClearStartedNames();
    g_extraContentPlay = 0;

    // A companion ".extra" profile left current gives the menu back to its
    // main profile, which is made afresh when it is gone.
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        const std::wstring suffix = L".extra";
        const std::wstring& name = profile->name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            const std::wstring base = name.substr(0, name.size() - suffix.size());
            const ProfileSettings settings = profile->settings;
            if (Profile* main = ProfileManager::FindProfile(base)) {
                main->ApplySettings(settings);
                SyncExtraProgress(main);
                ProfileManager::SelectProfile(base);
            } else {
                ProfileManager::EraseProfile(name);
                ProfileManager::CreateProfile(&base, "Recruit");
                ProfileManager::SelectProfile(base);
                if (Profile* fresh = ProfileManager::GetCurrentProfile())
                    fresh->ApplySettings(settings);
                AppendProfileLog("CAuthorizeScene::No Standart Profile - Reset All");
            }
        } else {
            SyncExtraProgress(profile);
        }
    }

    if (!CBaseScene::Create(scriptPath))
        return false;

    PendingNameList.clear();
    m_Blender.Cancel();
    LockMenuButtons(false);
    if (m_resources) {
        ScreenBackground::SetSprite(m_resources->GetSprite("spt_default_back"), 0, 0);
        HTEXTURE texture = m_resources->GetTexture("tex_back_default");
        if (texture)
            ScreenBackground::SetTexture(&texture);
    }
    MenuMusicResumeRequested = true;

    m_pMenuRoot = intrusive_ptr<BaseObject>(new BaseObject());
    // The demo's start screen switches to the menu slot and brings its
    // room, snow and dialog blackout along.
    StartScreen::Enter();
    m_bStartScreenEntered = true;
    if (g_guiManager && g_guiManager->GetCurrentInterface() != kMenuSlot)
        g_guiManager->SwitchInterface(kMenuSlot);
    RefreshProfileView();

    RegisterDialogListeners();
    DemoTextPage::Wire();
    DemoDifficultyRadios::Wire();
    m_pDifficultyDialog = AuthControl("offer_dialog");
    m_nPlayKind = 0;

    CEventsManager::AddListener(kAuthGameGroup, CBlackBlender::kEventBlack, &m_Blender, this, OnScreenBlack, true);
    m_pSkipButton = AuthControl("ButtonSkip");
    m_pSkipToContinueButton = AuthControl("ButtonSkipToContinue");
    AuthListen(kAuthGuiGroup, kAuthClick, m_pSkipButton, this, OnSkipIntro);
    AuthListen(kAuthGuiGroup, kAuthClick, m_pSkipToContinueButton, this, OnContinueMovie);
    HideSkipButtons();
    GameFlowState = 0;

    // The saved game is read once on arrival, for FreePlay and Play both.
    LoadFreePlayState();
    EnablePlayForProfile(false);
    ReadDifficultySettings(m_CustomDifficulty);

    CSoundSystem::PlaySound("GameStart", false, kAuthLabel);
    m_Blender.Start(true, true, false);

    if (!BrandingShown && !g_appFlags.noBranding) {
        BrandingShown = true;
        m_pSplash = intrusive_ptr<CSplashScene>(new CSplashScene());
        m_pSplash->Init();
        if (g_guiManager)
            g_guiManager->SetCurrentInterface(kSplashSlot);
        if (m_pSplash->HasNothingToShow()) {
            // With no branding to show, the first intro plays at once, the
            // same way it follows a splash: a movie made here and dropped on
            // the next frame would sit in the movie manager never shown.
            StartFirstIntro();
        } else {
            m_nIntroPhase = kPhaseSplash;
            if (m_stage) {
                m_stage->AddChild(m_pSplash.get());
                for (const auto& child : m_stage->GetChildren())
                    SetActive(child.get(), false);
            }
        }
    } else {
        EnterMenu(true);
    }

    // A replay started from the menu comes back to the dialogs it left.
    if (MenuReturnCode == 5 || MenuReturnCode == 6) {
        MenuReturnCode = 0;
        for (const std::string& name : DialogsToReopen)
            ShowDialog(name.c_str());
        DialogsToReopen.clear();
    }

    RestoreSavedGuiStates();
    LoadStartAnimations();
    return true;
}

void CAuthorizeScene::RestoreSavedGuiStates()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile || !g_guiManager)
        return;
    const std::map<std::string, NamedEntry>& saved = profile->GetProgress().m_mapNamedEntries;
    if (saved.empty())
        return;
    for (const std::string& name : g_gameParams.save_gui_objects) {
        CBaseGui* control = g_guiManager->FindControlDeep(kMenuSlot, name.c_str());
        auto entry = saved.find(name);
        if (!control || entry == saved.end())
            continue;
        control->SetVisible(entry->second.flagA != 0);
        control->SetEnable(entry->second.flagB != 0);
    }
}

void CAuthorizeScene::StartFirstIntro()
{
    if (m_pSplash) {
        m_pSplash->RemoveFromParent();
        m_pSplash->Release();
        m_pSplash.reset();
    }
    m_nIntroPhase = kPhaseIntro;
    // The first intro plays in the display tree, above all of the menu.
    m_pIntroMovieObject = intrusive_ptr<BaseMovie>(new BaseMovie());
    m_pIntroMovieObject->SetMovie(g_gameParams.movie_name_first);
    m_pIntroMovieObject->SetLayer(kAuthIntroMovieLayer);
    if (m_stage) {
        m_stage->AddChild(m_pIntroMovieObject.get());
        if (g_gameParams.gui_under_movie_first && m_pMenuRoot)
            m_stage->AddChild(m_pMenuRoot.get());
        for (const auto& child : m_stage->GetChildren())
            SetActive(child.get(), child.get() == m_pIntroMovieObject.get());
    }
}

void CAuthorizeScene::RegisterDialogListeners()
{
    AuthListen("exit_dialog", kAuthClosedOk, this, OnExitClosed);
    AuthListen("profile_dialog", kAuthClosedOk, this, OnProfileChanged);
    AuthListen("profile_dialog", kAuthClosedCancel, this, OnProfileChanged);
    AuthListen("new_profile_dialog", kAuthClosedOk, this, OnProfileChanged);
    AuthListen("edit_profile_dialog", kAuthClosedOk, this, OnProfileChanged);
    AuthListen("CustomDifficlutyDialog", kAuthClosedOk, this, OnCustomDifficultyClosed);
    AuthListen("corrupted_profile_dialog", kAuthClosedOk, this, OnCorruptedProfileClosed);
    AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("offer_dialog", "button_easy"), this, OnDifficultyEasy);
    AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("offer_dialog", "button_norm"), this, OnDifficultyNormal);
    AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("offer_dialog", "button_hard"), this, OnDifficultyHard);
    AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("offer_dialog", "button_custom_difficulty"), this,
               OnCustomDifficultyButton);
    AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("offer_dialog", "button_ok"), this, OnDifficultyOk);
    if (CBaseGui* confirm = AuthControl("play_game_confirm_dialog")) {
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("play_game_confirm_dialog", "button_new_game"), this,
                   OnNewGame);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("play_game_confirm_dialog", "button_continue_game"),
                   this, OnContinueGame);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton("play_game_confirm_dialog", "button_cancel"), this,
                   OnCancelPlay);
        const std::string& query = confirm->GetParamValue("dlg_query");
        if (!query.empty())
            AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(query.c_str(), "button_ok"), this,
                       OnQueryConfirmed);
    }
    if (CBaseGui* extra = AuthControl("play_game_confirm_dialog_extra")) {
        constexpr const char* kExtra = "play_game_confirm_dialog_extra";
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(kExtra, "button_new_game"), this, OnNewGame);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(kExtra, "button_continue_game"), this, OnContinueGame);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(kExtra, "button_cancel"), this, OnCancelPlay);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(kExtra, "button_new_game_extra"), this, OnNewGameExtra);
        AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(kExtra, "button_continue_game_extra"), this,
                   OnConfirmExtraPlay);
        // A query of its own answers too; one shared with the main dialog
        // is already heard.
        const std::string& query = extra->GetParamValue("dlg_query");
        CBaseGui* main = AuthControl("play_game_confirm_dialog");
        if (!query.empty() && (!main || main->GetParamValue("dlg_query") != query))
            AuthListen(kAuthGuiGroup, kAuthClick, AuthDialogButton(query.c_str(), "button_ok"), this,
                       OnQueryConfirmed);
    }
}

void CAuthorizeScene::RegisterMenuButtons()
{
    AuthListen("Play", kAuthClick, this, OnPlayClicked);
    AuthListen("Exit", kAuthClick, this, [](void*, void*) { AuthShowDialog("exit_dialog"); });
    AuthListen("Settings", kAuthClick, this, [](void*, void*) { AuthShowDialog("setting_dialog"); });
    AuthListen("ch_profile", kAuthClick, this, [](void*, void*) { AuthShowDialog("profile_dialog"); });
    AuthListen("MGames", kAuthClick, this, [](void*, void*) { AuthShowDialog("mini_games_dialog"); });
    AuthListen("Rating", kAuthClick, this, [](void*, void*) { AuthShowDialog("records"); });
    AuthListen("Help", kAuthClick, this, OpenHelp);
    AuthListen("FreePlay", kAuthClick, this, OnFreePlay);
    AuthListen("Achievments", kAuthClick, this, OnAchievements);
}

void CAuthorizeScene::EnterMenu(bool openNaming)
{
    if (m_stage && m_pMenuRoot)
        m_stage->AddChild(m_pMenuRoot.get());
    RegisterMenuButtons();
    CEventsManager::SendEvent(kAuthGameGroup, kMenuShownEvent, CEventsManager::AnySender);
    MenuReached = true;
    LogUnboundServicesOnce();
    StartMenuMusic();
    if (openNaming && (ProfileManager::defaultProfileOnFirstRun || ProfileManager::defaultProfileAfterLoss))
        OpenNewProfileDialog();
}

void CAuthorizeScene::EndIntro()
{
    if (m_pIntroMovieObject) {
        m_pIntroMovieObject->RemoveFromParent();
        m_pIntroMovieObject.reset();
    }
    HideSkipButtons();
    if (g_gameParams.blender_after_intro)
        m_Blender.Start(true, true, false);
    if (m_stage) {
        SetActive(m_stage.get(), true);
        for (const auto& child : m_stage->GetChildren())
            SetActive(child.get(), true);
    }
    // The first intro played through its display object; no held movie of
    // the manager belongs to this phase.
    m_pIntroMovie = nullptr;
    m_nIntroPhase = kPhaseMenu;
    m_bSkipRequested = false;
    if (g_guiManager) {
        g_guiManager->SetCurrentInterface(kMenuSlot);
        g_guiManager->StopInterfaceSounds();
    }
    EnterMenu(false);
    // A refused profile file is told first; naming waits for its close.
    if (!ProfileManager::failedLoads.empty()) {
        ProfileManager::failedLoads.clear();
        if (CXDialog* corrupted = AuthDialog("corrupted_profile_dialog")) {
            corrupted->Show();
            return;
        }
    }
    if (ProfileManager::defaultProfileOnFirstRun || ProfileManager::defaultProfileAfterLoss)
        OpenNewProfileDialog();
    if (g_pHGE && g_pHGE->System_GetStateBool(HGE_NOSOUND_DEVICE))
        ShowDialog("dlg_no_soundcard");
}

void CAuthorizeScene::StartMenuMusic()
{
    CSoundSystem::SetMusicLock(0.0f);
    CSoundSystem::PlayMusic("DefaultBackMusic", 0.0f, true, true, false);
    SoundChannelPtr env = CSoundSystem::PlaySound("DefaultBack_env", true, kAuthLabel);
    if (m_EnvChannel && m_EnvChannel != env)
        CSoundSystem::StopChannel(m_EnvChannel);
    m_EnvChannel = env;
}

void CAuthorizeScene::Update(float dt)
{
    m_Blender.Update(dt);
    MenuPlayTransitionActive = false;
    if (m_pFirstMovie) {
        m_fFirstMovieTimeLeft -= dt;
        m_pFirstMovie->Update(dt);
    }
    Profile* profile = ProfileManager::GetCurrentProfile();
    const bool firstMovieTransition =
        !g_gameParams.first_movie.empty() && (!profile || profile->GetProgress().m_mapGameRecords.empty());
    if ((!g_extraContentPlay && !m_StartAnimations.empty()) || firstMovieTransition) {
        MenuPlayTransitionActive = true;
        if (m_nPendingAction == kPendingPlay && IsPlayTransitionFinished()) {
            SkipNextFadeIn = true;
            PerformPendingAction();
            return;
        }
    }

    if (m_nIntroPhase == kPhaseSplash) {
        if (m_pSplash && !m_pSplash->IsFinished()) {
            m_pSplash->Update(dt);
            return;
        }
        StartFirstIntro();
        return;
    }
    if (m_nIntroPhase == kPhaseIntro) {
        CMovieImpl* movie = m_pIntroMovieObject ? m_pIntroMovieObject->GetMovie() : nullptr;
        if (movie) {
            const float played = movie->GetElapsedTime();
            if (g_gameParams.mainmenu_backmusic_start_delay != kAuthNoMusicDelay &&
                played >= g_gameParams.mainmenu_backmusic_start_delay)
                StartMenuMusic();
            if (m_pSkipButton && !m_pSkipButton->IsVisible() && movie->GetTemplate() &&
                played >= movie->GetTemplate()->button_skip)
                ShowSkipButtons(true);
            if (!movie->IsFinished() && !m_bSkipRequested && !AutoTestSkipIntro)
                return;
        }
        EndIntro();
        return;
    }

    RestartStoppedLoopingSounds();
    CBaseScene::Update(dt);
    if (AutoTestSkipIntro && m_pIntroMovie && !m_pIntroMovie->IsFinished()) {
        if (g_appFlags.autoTest)
            WriteIntroVoiceOver();
        ReleaseIntroMovie();
        AutoTestSkipIntro = false;
    }
    UpdateHeldIntroMovie(dt);
    if (g_debugSwitches.fToggle) {
        if (CBaseGui* freePlay = AuthControl("FreePlay"))
            freePlay->SetEnable(true);
    }
    // The menu never shows a game's scroll.
    g_sceneOffset = hgeVector(0.0f, 0.0f);
    if (m_bStartScreenEntered) {
        StartScreen::Update(dt);
        DemoDifficultyRadios::Sync();
    }
}

void CAuthorizeScene::RenderBack()
{
    if (m_nIntroPhase != kPhaseMenu)
        return;
    if (CBaseGui* back = AuthControl("back-main"))
        back->Render(back->GetRenderState());
    CBaseScene::RenderBack();
}

void CAuthorizeScene::RenderMiddle()
{
    if (m_nIntroPhase == kPhaseSplash && m_pSplash) {
        m_pSplash->Render(RenderState());
    } else if (m_nIntroPhase == kPhaseMenu && m_bStartScreenEntered) {
        StartScreen::Render();
    }
    // The logo before the first game and the first movie lie over the menu.
    if (m_pIntroMovie)
        m_pIntroMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    if (m_pFirstMovie)
        m_pFirstMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    m_Blender.Render();
}

void CAuthorizeScene::Release()
{
    if (g_guiManager && g_guiManager->GetCurrentInterface() == kSplashSlot)
        g_guiManager->SetCurrentInterface(kMenuSlot);
    CBaseScene::Release();
    if (m_EnvChannel) {
        CSoundSystem::StopChannel(m_EnvChannel);
        m_EnvChannel.reset();
    }
    if (m_pSplash) {
        m_pSplash->RemoveFromParent();
        m_pSplash->Release();
        m_pSplash.reset();
    }
    // Coming back to the menu keeps the demo's screen as it is.
    if (m_bStartScreenEntered && SceneSwitcher::GetPendingKind() != 1)
        StartScreen::Leave();
    m_bStartScreenEntered = false;
}

void CAuthorizeScene::AddToRoot(BaseObject* object)
{
    if (m_pMenuRoot && object)
        m_pMenuRoot->AddChild(object);
}

void CAuthorizeScene::ReleaseIntroMovie()
{
    if (m_pIntroMovie)
        CMovieManager::Instance().ReleaseMovie(m_pIntroMovie);
    m_pIntroMovie = nullptr;
}

void CAuthorizeScene::WriteIntroVoiceOver() const
{
    AppendMovieVoiceOver(m_pIntroMovie);
}

void CAuthorizeScene::ReleaseFirstMovie()
{
    if (m_pFirstMovie)
        CMovieManager::Instance().ReleaseMovie(m_pFirstMovie);
    m_pFirstMovie = nullptr;
}

// ---- intro movie and skip buttons

void CAuthorizeScene::HideSkipButtons()
{
    if (m_pSkipButton) {
        m_pSkipButton->RemoveFromParent();
        m_pSkipButton->SetVisible(false);
        m_pSkipButton->SetEnable(false);
    }
    if (m_pSkipToContinueButton) {
        m_pSkipToContinueButton->SetVisible(false);
        m_pSkipToContinueButton->SetEnable(false);
    }
}

void CAuthorizeScene::ShowSkipButtons(bool show)
{
    if (!show) {
        HideSkipButtons();
        return;
    }
    if (m_pSkipButton) {
        m_pSkipButton->SetLayer(kAuthSkipButtonLayer);
        if (m_stage && m_pSkipButton->GetParent() != m_stage.get())
            m_stage->AddChild(m_pSkipButton);
        m_pSkipButton->SetVisible(true);
        m_pSkipButton->SetEnable(true);
    }
    if (m_pSkipToContinueButton) {
        m_pSkipToContinueButton->SetVisible(true);
        m_pSkipToContinueButton->SetEnable(true);
    }
}

void CAuthorizeScene::OnSkipIntro(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    self->HideSkipButtons();
    self->m_Blender.Start(true, true, false);
    self->m_bSkipRequested = true;
    if (self->m_nIntroPhase == kPhaseMenu)
        self->PerformPendingAction();
}

void CAuthorizeScene::OnContinueMovie(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    if (g_appHasFocus && self->m_pIntroMovie)
        self->m_pIntroMovie->ContinueToNextLayer();
}

void CAuthorizeScene::EndIntroAndPlay()
{
    if (g_guiManager)
        g_guiManager->SetCurrentInterface(kMenuSlot);
    ReleaseIntroMovie();
    SceneSwitcher::SwitchTo(3, false);
    HideSkipButtons();
    StartMenuMusic();
}

void CAuthorizeScene::UpdateHeldIntroMovie(float dt)
{
    if (!m_pIntroMovie || !g_pHGE)
        return;
    const bool released = g_pHGE->Input_KeyUp(HGEK_LBUTTON);
    if (released && g_gameParams.skip_logo_by_lbm) {
        EndIntroAndPlay();
        return;
    }
    // A click beside the continue button moves the movie on as well.
    if (released && m_pSkipToContinueButton && m_pSkipToContinueButton->IsVisible() &&
        !m_pSkipToContinueButton->IsMouseInside(false))
        m_pIntroMovie->ContinueToNextLayer();
    m_pIntroMovie->Update(dt);
}

// ---- play

void CAuthorizeScene::StartFade(int pending)
{
    m_Blender.Start(false, false, false);
    m_nPendingAction = pending;
    LockMenuButtons(true);
}

void CAuthorizeScene::CastPlay(bool fastOpen)
{
    AppendProfileLog("CAuthorizeScene::CastPlay");
    m_nPlayKind = 1;
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    if (profile->LoadGameState() && !profile->GetProgress().m_srLocation.empty()) {
        if (!g_extraContentPlay && !m_StartAnimations.empty())
            RunStartAnimations();
        else
            m_Blender.Start(false, false, false);
        m_nPendingAction = kPendingPlay;
        LockMenuButtons(true);
        return;
    }
    if (!g_extraContentPlay) {
        m_bNewGameRequested = true;
        if (g_gameParams.hard_level_dialog)
            OpenDifficultyDialog(fastOpen);
        else
            StartNewGame();
        return;
    }
    StartFade(kPendingPlay);
}

void CAuthorizeScene::CastPlayExtraContent()
{
    AppendProfileLog("CAuthorizeScene::CastPlayExtraContent");
    m_nPlayKind = 2;
    StartFade(kPendingExtra);
}

void CAuthorizeScene::StartNewGame()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!m_bNewGameRequested || !profile)
        return;
    StopLoopingSounds(false);
    profile->Save();
    LockMenuButtons(true);
    if (!g_extraContentPlay && !m_StartAnimations.empty()) {
        RunStartAnimations();
    } else {
        const bool firstMovieDue = !g_gameParams.first_movie.empty() &&
                                   profile->GetProgress().m_mapGameRecords.empty() &&
                                   !CMovieImpl::WasStarted(g_gameParams.first_movie);
        if (firstMovieDue) {
            m_pFirstMovie = CMovieManager::Instance().CreateMovie(g_gameParams.first_movie);
            if (m_pFirstMovie) {
                if (CBaseGui* controller = AuthControl(g_gameParams.first_movie_gui_controller.c_str()))
                    controller->SetVisible(false);
                m_fFirstMovieTimeLeft = g_gameParams.first_movie_max_time;
                m_pFirstMovie->Start();
            }
        }
        if (!m_pFirstMovie)
            m_Blender.Start(false, false, false);
        else
            LockMenuButtons(true);
    }
    m_nPendingAction = kPendingPlay;
}

bool CAuthorizeScene::IsPlayTransitionFinished() const
{
    if (g_extraContentPlay)
        return true;
    if (m_pFirstMovie && !m_pFirstMovie->IsFinished() && m_fFirstMovieTimeLeft > 0.0f)
        return false;
    return !StartAnimations::AnyRunning(m_StartAnimations);
}

void CAuthorizeScene::PerformPendingAction()
{
    switch (m_nPendingAction) {
    case kPendingPlay:
        MenuPlayTransitionActive = !g_extraContentPlay && !m_StartAnimations.empty();
        CEventsManager::SendEvent(kAuthGameGroup, kPlayEvent, CEventsManager::AnySender);
        if (m_bSkipRequested) {
            EndIntroAndPlay();
            break;
        }
        if (g_extraContentPlay) {
            if (Profile* profile = ProfileManager::GetCurrentProfile())
                profile->GetProgress() = ProfileProgress();
        }
        if (PlayLogoBeforeFirstGame())
            break;
        SceneSwitcher::SwitchTo(3, false);
        break;
    case kPendingHelp:
        ShowDialog(g_gameParams.is_creep_credits ? "credits_dialog" : "help_global");
        break;
    case kPendingAchievements:
        ShowDialog("achievements_dialog");
        break;
    case kPendingExtra:
        if (!ProfileManager::GetCurrentProfile())
            break;
        CEventsManager::SendEvent(kAuthGameGroup, kPlayEvent, CEventsManager::AnySender);
        SceneSwitcher::SwitchTo(3, false);
        break;
    default:
        break;
    }
}

bool CAuthorizeScene::PlayLogoBeforeFirstGame()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!g_gameParams.play_logo || g_extraContentPlay || (profile && profile->LoadGameState()))
        return false;
    // The logo plays over the menu until a click or the skip button leaves
    // it for the game (EndIntroAndPlay).
    ReleaseIntroMovie();
    m_pIntroMovie = CMovieManager::Instance().CreateMovie(g_gameParams.movie_name);
    if (!g_gameParams.music_movie_name.empty())
        CSoundSystem::PlayMusic(g_gameParams.music_movie_name, 0.0f, true, false, false);
    MuteParticleSounds();
    if (g_guiManager) {
        g_guiManager->StopInterfaceSounds();
        g_guiManager->SetCurrentInterface(kIntroSlot);
    }
    return true;
}

void CAuthorizeScene::LoadStartAnimations()
{
    StartAnimations::Load(m_StartAnimations);
}

void CAuthorizeScene::RunStartAnimations()
{
    StartAnimations::Run(m_StartAnimations);
}

void CAuthorizeScene::LockMenuButtons(bool lock)
{
    auto apply = [lock](const std::string& name) {
        if (CBaseGui* control = g_guiManager ? g_guiManager->GetControl(kMenuSlot, name) : nullptr)
            control->SetEnable(!lock);
    };
    const std::string& names = g_gameParams.block_controls_after_play;
    if (names.empty()) {
        for (const char* name : kAuthMenuButtons)
            apply(name);
        return;
    }
    size_t start = 0;
    while (start <= names.size()) {
        const size_t bar = names.find('|', start);
        const std::string name = names.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!name.empty())
            apply(name);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
}

void CAuthorizeScene::ShowDialog(const char* name)
{
    if (CXDialog* dialog = AuthDialog(name))
        dialog->Show();
}

// ---- difficulty

void CAuthorizeScene::OpenDifficultyDialog(bool fastOpen)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    auto* dialog = dynamic_cast<CXDialog*>(m_pDifficultyDialog);
    if (!profile || !dialog)
        return;
    if (AuthIsLatching(AuthDialogButton("offer_dialog", "button_easy"))) {
        m_nSelectedDifficulty = profile->settings.level_difficulty;
        if (m_nSelectedDifficulty >= 0 && m_nSelectedDifficulty < 4) {
            if (auto* box = dynamic_cast<CCheckBox*>(
                    AuthDialogButton("offer_dialog", kAuthDifficultyButtons[m_nSelectedDifficulty])))
                box->SetChecked(true);
        }
    }
    dialog->Show();
    if (fastOpen)
        dialog->ShowInstantly(255, 100.0f, !dialog->GetParamValue("no_fast_start").empty());
}

void CAuthorizeScene::OpenPlayModeChoice()
{
    m_bNewGameRequested = false;
    m_nPlayKind = 0;
    OpenDifficultyDialog(false);
}

void CAuthorizeScene::ApplyDifficulty(int type)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    profile->settings.level_difficulty = type;
    profile->ApplyDifficultyPreset(profile->settings, &m_CustomDifficulty);
    // The settings dialog shows the level as a word.
    if (auto* settings = dynamic_cast<CSettingDialog*>(AuthControl("setting_dialog")))
        settings->UpdatePlayModeText();
    if (!profile->GetProgress().m_srLocation.empty()) {
        if (int32_t* counter = profile->GetProgress().DifficultyChoiceCounter(type))
            ++*counter;
        profile->SaveGameState();
    }
    if (m_nPlayKind == 2)
        StartFade(kPendingExtra);
    else
        StartNewGame();
}

void CAuthorizeScene::OnDifficultyButton(CBaseGui* sender, int type)
{
    if (AuthIsLatching(sender)) {
        if (auto* box = dynamic_cast<CCheckBox*>(sender))
            box->SetChecked(true);
        m_nSelectedDifficulty = type;
        return;
    }
    ApplyDifficulty(type);
    if (auto* dialog = dynamic_cast<CXDialog*>(m_pDifficultyDialog))
        dialog->Close(0);
}

void CAuthorizeScene::OnDifficultyEasy(void* sender, void* scene)
{
    AuthScene(scene)->OnDifficultyButton(EventObjectCast<CBaseGui>(sender), 0);
}

void CAuthorizeScene::OnDifficultyNormal(void* sender, void* scene)
{
    AuthScene(scene)->OnDifficultyButton(EventObjectCast<CBaseGui>(sender), 1);
}

void CAuthorizeScene::OnDifficultyHard(void* sender, void* scene)
{
    AuthScene(scene)->OnDifficultyButton(EventObjectCast<CBaseGui>(sender), 2);
}

void CAuthorizeScene::OnCustomDifficultyButton(void* sender, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    CBaseGui* button = EventObjectCast<CBaseGui>(sender);
    if (!AuthIsLatching(button)) {
        self->OnDifficultyButton(button, 3);
        return;
    }
    self->m_nSelectedDifficulty = 3;
    if (auto* dialog = dynamic_cast<CXDialog*>(self->m_pDifficultyDialog))
        dialog->Close(1);
    if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(AuthControl("CustomDifficlutyDialog"))) {
        custom->settings = self->m_CustomDifficulty;
        custom->Show();
    }
}

void CAuthorizeScene::OnCustomDifficultyClosed(void* sender, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    if (auto* custom = dynamic_cast<CCustomDifficultyDialog*>(EventObjectCast<CBaseGui>(sender)))
        self->m_CustomDifficulty = custom->settings;
    self->m_nSelectedDifficulty = 3;
    self->ApplyDifficulty(3);
    if (auto* dialog = dynamic_cast<CXDialog*>(self->m_pDifficultyDialog))
        dialog->Close(0);
}

void CAuthorizeScene::OnDifficultyOk(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    self->ApplyDifficulty(self->m_nSelectedDifficulty);
    if (auto* dialog = dynamic_cast<CXDialog*>(self->m_pDifficultyDialog))
        dialog->Close(0);
}

// ---- play button and the confirm dialog

void CAuthorizeScene::OnPlayClicked(void* sender, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    g_extraContentPlay = 0;
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    const bool hasCompanion = ProfileManager::GetExtraProfile(profile->name) != nullptr;
    const char* confirm = nullptr;
    if (!profile->main.m_mapGameStates.empty())
        confirm = hasCompanion ? "play_game_confirm_dialog_extra" : "play_game_confirm_dialog";
    else if (hasCompanion)
        confirm = "play_game_confirm_dialog_extra";
    if (confirm) {
        if (CXDialog* dialog = AuthDialog(confirm)) {
            dialog->Show();
            return;
        }
    }
    // A play button with its own press movie starts play when it ends.
    if (auto* button = dynamic_cast<CPlayButton*>(EventObjectCast<CBaseGui>(sender));
        button && button->IsPresentationRunning())
        return;
    self->CastPlay(false);
}

void CAuthorizeScene::OnContinueGame(void*, void* scene)
{
    AuthClose("play_game_confirm_dialog", 1);
    AuthCloseIfShown("play_game_confirm_dialog_extra", 0);
    StopLoopingSounds(false);
    AuthScene(scene)->CastPlay(false);
}

namespace {

// A confirm dialog's "dlg_query" asks once more before a restart; true when
// that question was put.
bool AuthAskQueryOf(const char* confirmName)
{
    CBaseGui* confirm = AuthControl(confirmName);
    if (!confirm)
        return false;
    const std::string& query = confirm->GetParamValue("dlg_query");
    CXDialog* dialog = query.empty() ? nullptr : AuthDialog(query.c_str());
    if (!dialog)
        return false;
    dialog->Show();
    return true;
}

}  // namespace

void CAuthorizeScene::OnNewGame(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    self->m_nPlayKind = 1;
    if (!AuthAskQueryOf("play_game_confirm_dialog"))
        self->RestartAndCastPlay();
}

void CAuthorizeScene::OnNewGameExtra(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    self->m_nPlayKind = 2;
    if (!AuthAskQueryOf("play_game_confirm_dialog_extra"))
        self->RestartAndCastPlayExtra();
}

void CAuthorizeScene::OnQueryConfirmed(void*, void* scene)
{
    for (const char* name : {"play_game_confirm_dialog", "play_game_confirm_dialog_extra"}) {
        CBaseGui* confirm = AuthControl(name);
        if (!confirm)
            continue;
        const std::string& query = confirm->GetParamValue("dlg_query");
        if (!query.empty())
            AuthClose(query.c_str(), 1);
        AuthClose(name, 1);
    }
    StopLoopingSounds(false);
    CAuthorizeScene* self = AuthScene(scene);
    if (self->m_nPlayKind == 2)
        self->RestartAndCastPlayExtra();
    else
        self->RestartAndCastPlay();
}

void CAuthorizeScene::OnConfirmExtraPlay(void*, void* scene)
{
    AuthCloseIfShown("play_game_confirm_dialog_extra", 0);
    AuthScene(scene)->CastPlayExtraContent();
}

void CAuthorizeScene::RestartAndCastPlayExtra()
{
    AuthClose("play_game_confirm_dialog_extra", 1);
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    ProfileManager::PrepareExtraContentProfile(profile);
    AppendProfileLog("CAuthorizeScene::RestartAndCastPlayExtra");
    if (g_gameParams.hard_level_dialog)
        OpenDifficultyDialog(false);
    else
        CastPlayExtraContent();
}

void CAuthorizeScene::OnCancelPlay(void*, void*)
{
    AuthCloseIfShown("play_game_confirm_dialog", 0);
    AuthCloseIfShown("play_game_confirm_dialog_extra", 0);
}

void CAuthorizeScene::RestartAndCastPlay()
{
    AuthClose("play_game_confirm_dialog", 1);
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        const std::wstring name = profile->name;
        const ProfileSettings settings = profile->settings;
        const ProfileProgress kept = profile->GetProgress();
        ProfileManager::EraseProfile(name);
        ProfileManager::CreateProfile(&name, "Recruit");
        ProfileManager::SelectProfile(name);
        if (Profile* fresh = ProfileManager::GetCurrentProfile()) {
            fresh->ApplySettings(settings);
            // What a new game keeps of the old one: achievements and the
            // resources marked to be kept.
            ProfileProgress& progress = fresh->GetProgress();
            progress.m_mapAchievements = kept.m_mapAchievements;
            progress.m_nAchievementCounters = kept.m_nAchievementCounters;
            progress.m_vecAchievementEvents = kept.m_vecAchievementEvents;
            progress.m_vecAchievementProgress = kept.m_vecAchievementProgress;
            for (const auto& [key, resource] : kept.m_mapResources) {
                if (resource.flag)
                    progress.m_mapResources[key] = resource;
            }
        }
        AppendProfileLog("CAuthorizeScene::RestartAndCastPlay");
    }
    CastPlay(false);
}

void CAuthorizeScene::OnScreenBlack(void*, void* scene)
{
    AuthScene(scene)->PerformPendingAction();
}

void CAuthorizeScene::OpenHelp(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    self->m_nPendingAction = kPendingHelp;
    self->PerformPendingAction();
}

void CAuthorizeScene::OnAchievements(void*, void* scene)
{
    AuthScene(scene)->StartFade(kPendingAchievements);
}

void CAuthorizeScene::OnFreePlay(void*, void* scene)
{
    g_extraContentPlay = 1;
    AuthScene(scene)->CastPlay(false);
}

void CAuthorizeScene::OnExitClosed(void*, void*)
{
    platform::PostQuitMessage();
}

// ---- profiles

void CAuthorizeScene::RefreshProfileView()
{
    CBaseGui* welcome = AuthControl("name_welcome");
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile) {
        if (welcome)
            welcome->SetText(L"");
        return;
    }
    if (welcome)
        welcome->SetText(profile->name);
    ApplyProfileSettings(profile);
    AuthEnableFreePlay(*profile);
}

void CAuthorizeScene::LoadFreePlayState()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    if (profile->LoadGameState()) {
        if (Profile* companion = ProfileManager::GetExtraProfile(profile->name))
            companion->LoadGameState();
    }
    AuthEnableFreePlay(*profile);
}

void CAuthorizeScene::EnablePlayForProfile(bool loadState)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    CBaseGui* play = AuthControl("Play");
    if (profile && play && !AuthControl("play_game_confirm_dialog")) {
        if (loadState)
            profile->LoadGameState();
        play->SetEnable(profile->main.m_bGameFinished == 0);
    }
}

void CAuthorizeScene::OnProfileChanged(void*, void* scene)
{
    CAuthorizeScene* self = AuthScene(scene);
    CSoundSystem::PlaySound("change_profile", false, kAuthLabel);
    self->RefreshProfileView();
    ApplyCustomCursorState();
    self->EnablePlayForProfile();
    ReadDifficultySettings(self->m_CustomDifficulty);
}

void CAuthorizeScene::OnCorruptedProfileClosed(void*, void* scene)
{
    if (ProfileManager::defaultProfileOnFirstRun || ProfileManager::defaultProfileAfterLoss)
        AuthScene(scene)->OpenNewProfileDialog();
}

void CAuthorizeScene::OpenNewProfileDialog()
{
    if (auto* dialog = dynamic_cast<CNewProfileDialog*>(AuthControl("new_profile_dialog"))) {
        dialog->Show();
        dialog->ProposeDefaultName();
        dialog->SetSuggestionMode(true);
    }
}

void CAuthorizeScene::SyncExtraProgress(Profile* profile)
{
    const std::wstring suffix = L".extra";
    if (!profile || (profile->name.size() > suffix.size() &&
                     profile->name.compare(profile->name.size() - suffix.size(), suffix.size(), suffix) == 0))
        return;
    Profile* companion = ProfileManager::GetExtraProfile(profile->name);
    if (!companion)
        return;
    std::map<std::string, int32_t>& mine = profile->GetProgress().m_mapAchievements;
    for (const auto& [name, count] : companion->GetProgress().m_mapAchievements) {
        auto [it, inserted] = mine.emplace(name, count);
        if (!inserted && it->second < count)
            it->second = count;
    }
    profile->GetProgress().m_setNamesC = companion->GetProgress().m_setNamesC;
    profile->SaveOrLoadGameState(false);
}
