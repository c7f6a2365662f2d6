// Start-up, run and shutdown of the program, in their fixed orders, and the
// small engine callbacks installed at start-up.
#include "app/Application.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <locale>
#include <memory>

#include "app/RunServices.h"
#include "app/CAuthorizeScene.h"
#include "engine/core/CommandLine.h"
#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "app/LogicalScreen.h"
#include "app/RenderCallback.h"
#include "engine/render/RenderTargetList.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "app/Translations.h"
#include "objects/TweenPresets.h"
#include "debug/AutoTestDriver.h"
#include "debug/CCheatManager.h"
#include "debug/CrashReporter.h"
#include "debug/SavePoints.h"
#include "objects/CMeshImplMan.h"
#include "engine/render/CursorSprites.h"
#include "objects/STDMaterial.h"
#include "engine/core/Thread.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/FileHierarchy.h"
#include "features/AchievementData.h"
#include "features/CAchievementDialogManager.h"
#include "features/CAchievementManager.h"
#include "features/CExtraContentManager.h"
#include "features/CExtraLevelDialogController.h"
#include "features/CExtraMusicCtrl.h"
#include "features/GlobalMapData.h"
#include "game/CGameControlCenter.h"
#include "game/HintDataStorage.h"
#include "xml/GameParams.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "engine/render/SceneZoom.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMovieButtons.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"
#include "objects/names/GuiMessageNames.h"
#include "gui/widgets/PopupDialogs.h"
#include "media/CAVIObject.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/EngineParticleCache.h"
#include "media/ParticleSystems.h"
#include "objects/BannerController.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/ObjectChecker.h"
#include "platform/Platform.h"
#include "scene/CGammaCorrection.h"
#include "scene/CMouseParticleForce.h"
#include "scene/ObjectRedefiner.h"
#include "scene/SceneEffects.h"

std::unique_ptr<CMutex> g_loadingMutex;
hgeResourceManager* g_mainResources = nullptr;
std::unique_ptr<hgeSprite> g_fullScreenSprite;
bool g_appHasFocus = true;

namespace {

// The window icon is resource 111 of the program.
constexpr intptr_t kWindowIconResource = 111;

// The "C" locale of the formatted-text helpers.
std::unique_ptr<std::locale> g_cLocale;
// The services of the objects that live for the whole run.
std::unique_ptr<RunServices> g_runServices;
bool g_videoStarted = false;
int g_desktopWidth = 0;
int g_desktopHeight = 0;
int g_lockHandle = -1;
std::string g_lockPath;
bool g_mainLoopEntered = false;

// The wide title handed to the engine, kept alive for it.
std::wstring g_windowTitle;

std::string UserDataRootFolder()
{
    std::string root = platform::GetUserDataRoot();
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root;
}

bool IsDialogOpen(CBaseGui* control)
{
    auto* dialog = dynamic_cast<CXDialog*>(control);
    return dialog && dialog->IsOpen();
}

}  // namespace

// ------------------------------------------------------------- launch --

int RunLaunchSequence(const LaunchSteps& steps)
{
    enum class Step { Init, Run, Shutdown };
    Step step = Step::Init;
    int result = 0;
    try {
        result = steps.init ? steps.init() : 0;
        if (result != -1) {
            step = Step::Run;
            const bool ran = steps.run ? steps.run() : true;
            step = Step::Shutdown;
            if (steps.shutdown) {
                steps.shutdown();
            }
            // A game that never reached its main loop did not run.
            if (!ran) {
                result = -1;
            }
        }
    } catch (const std::exception& error) {
        ShowMessage("Error!", error.what());
        // Whatever init or run had taken (gamma ramp, sound device, lock)
        // is given back before the program ends; a failing shutdown is not
        // started a second time.
        if (step != Step::Shutdown && steps.shutdown) {
            try {
                steps.shutdown();
            } catch (...) {
            }
        }
        return -1;
    }
    return result;
}

int LaunchApplication(char* commandLine)
{
    CrashReporterGuard crashGuard;
    SetLogFolder("Logs\\");
    // SIGINT and SIGTERM ask the loop to end, so that shutdown runs in order.
    platform::InstallQuitSignals();

    char empty[] = "";
    char* args[] = {commandLine ? commandLine : empty, nullptr};
    LaunchSteps steps;
    steps.init = [&args] { return InitApplication(0, args); };
    steps.run = [] { return RunApplication(); };
    steps.shutdown = [] { ShutdownApplication(); };
    return RunLaunchSequence(steps);
}



// --------------------------------------------------------------- init --

int InitApplication(int argc, char** argv)
{
    g_videoStarted = platform::InitVideo();
    platform::GetDesktopSize(&g_desktopWidth, &g_desktopHeight);
    g_cLocale = std::make_unique<std::locale>(std::locale::classic());

    g_pHGE = HGE::Create(HGE_VERSION);
    if (!g_pHGE) {
        return -1;
    }
    // The log file may belong to a running instance until we hold the lock.
    HGE_Impl* const engine = HGE_Impl::Instance();
    if (engine) {
        engine->System_HoldLog();
    }
    if (CrashReporterGuard::Current()) {
        InstallCrashHandler();
    }
    if (!g_pVfs) {
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
    }
    // Each QA run starts a new log of refused objects.
    if (QaLoggingEnabled) {
        platform::DeleteFile(ObjectChecker::kErrorLog);
    }
    ObjectChecker::Instance()->SetFileTree(g_pVfs.get());

    // The whole run's services answer from here until the end of shutdown.
    g_runServices = std::make_unique<RunServices>();
    ParseCommandLine(argc, argv);

    Translations::Load();
    if (!LoadGameParams("data/game_param.xml")) {
        // The user data folder then takes the program's name (GetGamePath).
        g_pHGE->System_Log("The game parameters could not be read from data/game_param.xml");
    }
    Localization::Load("Data/Scripts/System/Localization.xml");

    g_windowTitle = Translations::HasEntries() ? Translations::Get("GameTitle") : Localization::GetText("GameTitle");

    // One instance at a time: a lock held by another process ends this one
    // quietly; a lock file that cannot be made at all only costs the guard.
    const std::string folder = GetGamePath();
    if (!folder.empty()) {
        g_lockPath = folder + "/lock";
        bool busy = false;
        g_lockHandle = platform::AcquireLockFile(g_lockPath, &busy);
        if (g_lockHandle == -1 && busy) {
            return -1;
        }
    }
    if (engine) {
        engine->System_ReleaseLog();
    }

    SetDesignSize(static_cast<float>(g_gameParams.default_window_width),
                  static_cast<float>(g_gameParams.default_window_height));
    g_gameParams.logical_screen_width = static_cast<float>(g_gameParams.default_window_width);
    g_gameParams.logical_screen_height = static_cast<float>(g_gameParams.default_window_height);

    g_loadingMutex.reset(CMutex::Create());
    if (g_loadingMutex) {
        g_loadingMutex->Init();
    }

    g_pHGE->System_SetStateFuncLoad(HGE_LOADFUNC, VfsLoadFile);
    g_pHGE->System_SetStateFuncFree(HGE_FREEFUNC, VfsFreeFile);
    g_pHGE->System_SetStateFuncEnum(HGE_ENUMFUNC, EnumFolderFiles);

    g_mainResources = g_pHGE->Resource_LoadScript("Data/main.res");

    g_pHGE->System_SetStateFunc(HGE_FRAMEFUNC, OnFrame);
    g_pHGE->System_SetStateFunc(HGE_RENDERFUNC, OnRender);
    g_pHGE->System_SetStateFunc(HGE_FOCUSLOSTFUNC, OnFocusLost);
    g_pHGE->System_SetStateFunc(HGE_FOCUSGAINFUNC, OnFocusGain);
    g_pHGE->System_SetStateFunc(HGE_GFXRESTOREFUNC, OnGfxRestore);
    g_pHGE->System_SetStateFunc(HGE_DEVICELOSTFUNC, OnDeviceLost);

    g_pHGE->System_SetStateInt(HGE_FPS, HGEFPS_VSYNC);
    g_pHGE->System_SetStateBool(HGE_DONTSUSPEND, true);
    g_pHGE->System_SetStateBool(HGE_SPARE_FLAG, false);
    g_pHGE->System_SetStateBool(HGE_USESOUND, true);

    g_guiManager = std::make_unique<CGuiManager>();
    g_achievementDialogManager = std::make_unique<CAchievementDialogManager>();
    g_cheatManager = std::make_unique<CCheatManager>();
    g_mouseParticleForce = std::make_unique<CMouseParticleForce>();
    g_extraLevelDialogController = std::make_unique<CExtraLevelDialogController>();

    RegisterCoreGuiClasses();
    RegisterGuiMessageNames();
    FontLibrary::Instance();
    CExtraContentManager::Init();
    ProfileManager::LoadAll();
    SavePoints::Load();
    g_sceneEffects.Init();
    CMeshImplMan::LoadTemplates();
    ObjectRedefiner::Init();
    BannerController::Init();
    ApplyCustomCursorState();

    const int screenW = g_gameParams.default_window_width != 0 ? g_gameParams.default_window_width : 1024;
    const int screenH = g_gameParams.default_window_height != 0 ? g_gameParams.default_window_height : 768;
    SetScreenSize(screenW, screenH);
    g_sceneZoom.screenWidth = screenW;
    g_sceneZoom.screenHeight = screenH;

    FitWindowSize(false);

    float designW = 0.0f;
    float designH = 0.0f;
    GetDesignSize(&designW, &designH);
    g_pHGE->System_SetStateInt(HGE_SCREENBPP, 32);
    g_pHGE->System_SetStateInt(HGE_SCREENWIDTH, GetScreenWidth());
    g_pHGE->System_SetStateInt(HGE_SCREENHEIGHT, GetScreenHeight());
    g_pHGE->System_SetStateInt(HGE_SPARE_WIDTH, static_cast<int>(designW));
    g_pHGE->System_SetStateInt(HGE_SPARE_HEIGHT, static_cast<int>(designH));
    g_pHGE->System_SetStateString(HGE_ICON, reinterpret_cast<const char*>(kWindowIconResource));
    g_pHGE->System_SetStateBool(HGE_REPORT_ERRORS, g_appFlags.debug);
    g_pHGE->System_SetStateStringW(HGE_TITLE, g_windowTitle.c_str());

    bool windowed = true;
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        windowed = profile->settings.full_screen == 0;
        if (!windowed) {
            g_gameParams.default_window_width = static_cast<int>(designW);
            g_gameParams.default_window_height = static_cast<int>(designH);
        }
    }
    g_pHGE->System_SetStateBool(HGE_WINDOWED, windowed);
    return 0;
}

// ---------------------------------------------------------------- run --

bool RunApplication()
{
    if (!g_pHGE || !g_pHGE->System_Initiate()) {
        return false;
    }
    g_defaultMaterial = std::make_unique<STDMaterial>();
    SetRootStage(Stage::Create());

    CGammaCorrection::InitInstance();
    if (g_cheatManager) {
        g_cheatManager->Init();
    }
    HardwareCursors::LoadAll();
    CMovieManager::Init();

    UpdateScreenTransform();

    EngineParticleCache::LoadScript();
    CAnimationLibrary::Instance().LoadDefault();
    CSoundSystem::Init();
    if (g_mouseParticleForce) {
        g_mouseParticleForce->Init();
    }
    TweenPresets::Load();
    AchievementData::Load();
    if (g_achievementDialogManager) {
        g_achievementDialogManager->LoadDialogs();
    }
    CAchievementManager::LoadSettings();
    ParticleSystems::Init();

    float designW = 0.0f;
    float designH = 0.0f;
    GetDesignSize(&designW, &designH);
    g_fullScreenSprite = std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, static_cast<float>(static_cast<int>(designW)),
                                                     static_cast<float>(static_cast<int>(designH)));

    if (!CursorSprites::Load(g_mainResources) || !g_pVfs) {
        return false;
    }
    // The edge sprites of "edge_field_mask", two sets of four, from the main
    // resources; a name the script lacks leaves its sprite null.
    {
        TEdgeFieldMask& mask = g_gameParams.edge_field_mask;
        const std::string* names[4] = {&mask.left_spt, &mask.top_spt, &mask.right_spt, &mask.bottom_spt};
        const std::string* namesOn[4] = {&mask.left_spt_on, &mask.top_spt_on, &mask.right_spt_on, &mask.bottom_spt_on};
        for (int i = 0; i < 4; ++i) {
            mask.sprites[i] = g_mainResources ? g_mainResources->GetSprite(names[i]->c_str()) : nullptr;
            mask.sprites_on[i] = g_mainResources ? g_mainResources->GetSprite(namesOn[i]->c_str()) : nullptr;
        }
    }

    // One animation instance and one particle system per cursor name; a
    // name that makes nothing keeps its place as -1.
    g_gameParams.cursor_anims.clear();
    for (const std::string& name : g_gameParams.Cursors_Anims)
        g_gameParams.cursor_anims.push_back(CAnimationLibrary::Instance().CreateInstance(name.c_str()));
    g_gameParams.cursor_particles.clear();
    for (const std::string& name : g_gameParams.Cursors_Particles)
        g_gameParams.cursor_particles.push_back(ParticleSystems::Create(name, false));

    RenderTargetList::Load();

    CursorSprites::Select(0);
    GlobalMapData::Load("data/scripts/system/maps.xml");
    CursorSprites::Select(-1);

    if (g_pHGE->System_GetStateBool(HGE_WINDOWED)) {
        PlaceWindowClearOfTaskbar();
    }

    int kind = 1;
    if (g_gameParams.auto_continue_game && ProfileManager::ShouldResumeGameScene()) {
        kind = 4;
        BrandingShown = true;
    }
    if (!SceneSwitcher::SwitchTo(kind, true)) {
        return false;
    }
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        ApplyProfileSettings(profile);
    }

    g_mainLoopEntered = true;
    g_pHGE->System_Start();
    return true;
}

// ----------------------------------------------------------- shutdown --

void ShutdownApplication()
{
    if (MenuReached && !g_gameParams.advertisement_site.empty()) {
        OpenLinkFile(g_gameParams.advertisement_site);
        platform::SleepMs(500);
    }
    ReleasePopupDialogs();
    if (g_mainLoopEntered) {
        SceneSwitcher::DeleteLoadingThread();
    }

    g_sceneEffects.Shutdown();
    SceneSwitcher::ReleaseCurrentScene();
    CMovieManager::ReleaseAll();
    // The movies have let go of their controls; the interface they were
    // cloned from goes now, while the GUI manager still stands.
    ReleaseGuiMovieLayer();
    ReleaseGuiMovieButtons();
    EngineParticleCache::Shutdown();
    // Emitters, atlases and their textures go while the engine still runs.
    ParticleSystems::Shutdown();
    CAnimationLibrary::Instance().ReleaseAll();
    RenderTargetList::ReleaseAll();
    CSoundSystem::Release();
    CAchievementManager::RemoveListeners();
    AchievementData::Release();
    HardwareCursors::Destroy();

    g_cLocale.reset();

    if (g_mainLoopEntered) {
        CursorSprites::Clear();
    }
    // Init loads the main script whether or not the loop ran; left with the
    // engine object, the next start-up would get this one back from its
    // cache.
    if (g_pHGE && g_mainResources) {
        g_pHGE->Resource_ReleaseScript(&g_mainResources);
    }
    g_mainResources = nullptr;

    FontLibrary::Destroy();
    g_hintDataStorage.reset();

    if (g_pHGE) {
        g_pHGE->System_Shutdown();
        g_pHGE->Release();
        g_pHGE = nullptr;
    }

    if (g_loadingMutex) {
        g_loadingMutex->Destroy();
        g_loadingMutex.reset();
    }
    g_fullScreenSprite.reset();

    if (g_gameParams.delete_profile) {
        // Never the whole user data root: with no publisher, company or
        // game folder named, that would take every other program's data
        // with it.
        const std::string folder = GetGamePath();
        if (IsOwnUserFolder(folder, UserDataRootFolder())) {
            DeleteFolderTree(folder);
        }
    }

    if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
        gamma->DestroyInstance();

    SetRootStage(nullptr);
    g_defaultMaterial.reset();
    g_guiManager.reset();
    g_achievementDialogManager.reset();
    g_cheatManager.reset();
    g_mouseParticleForce.reset();
    g_extraLevelDialogController.reset();

    ObjectChecker::Destroy();
    g_pVfs.reset();

    if (g_lockHandle != -1) {
        platform::ReleaseLockFile(g_lockHandle, g_lockPath);
        g_lockHandle = -1;
    }
    g_mainLoopEntered = false;

    if (g_videoStarted) {
        platform::ShutdownVideo();
        g_videoStarted = false;
    }
    g_runServices.reset();
}

// ---------------------------------------------------- engine callbacks --




bool OnFocusLost()
{
    if (g_appFlags.autoTest) {
        return true;
    }
    g_appHasFocus = false;
    const int current = g_guiManager ? g_guiManager->GetCurrentInterface() : -1;
    if (g_guiManager && g_guiManager->GetControl(current, "extra_music_dialog")) {
        CExtraMusicCtrl::OnAppFocusLost();
    }
    CSoundSystem::Suspend();
    CSoundSystem::Update(0.0f);
    if (g_pHGE) {
        g_pHGE->Timer_Pause(0);
    }
    if (g_guiManager && current == 2 && g_sceneReady && GameFlowState != 1) {
        CBaseGui* setting = g_guiManager->GetControl(current, "setting_dialog");
        CBaseGui* menu = g_guiManager->GetControl(current, "menu_dialog");
        CBaseGui* exitDialog = g_guiManager->GetControl(current, "exit_dialog");
        if (setting && menu && exitDialog && !IsDialogOpen(setting) && !IsDialogOpen(menu) &&
            !IsDialogOpen(exitDialog)) {
            if (auto* menuDialog = dynamic_cast<CXDialog*>(menu)) {
                menuDialog->Show();
            }
        }
    }
    CEventsManager::SendEvent(1, 9, CEventsManager::AnySender);
    return true;
}

bool OnFocusGain()
{
    if (g_appFlags.autoTest) {
        return true;
    }
    g_appHasFocus = true;
    bool resume = SceneSwitcher::GetCurrentKind() == 1;
    if (!resume) {
        const int current = g_guiManager ? g_guiManager->GetCurrentInterface() : -1;
        const CBaseGui* menu = g_guiManager ? g_guiManager->GetControl(2, "menu_dialog") : nullptr;
        const CBaseGui* setting = g_guiManager ? g_guiManager->GetControl(current, "setting_dialog") : nullptr;
        const CBaseGui* exitDialog = g_guiManager ? g_guiManager->GetControl(current, "exit_dialog") : nullptr;
        resume = !(menu && menu->IsVisible()) && !(setting && setting->IsVisible()) && !(exitDialog && exitDialog->IsVisible());
    }
    if (resume) {
        CSoundSystem::ResumeAll(false);
    }
    if (g_pHGE) {
        g_pHGE->Timer_Resume(0);
    }
    CEventsManager::SendEvent(1, 10, CEventsManager::AnySender);
    return true;
}

bool OnDeviceLost()
{
    for (CAVIObject* video : GetVideoList()) {
        video->OnDeviceLost();
    }
    SceneSwitcher::OnDeviceLost();
    return true;
}

bool OnGfxRestore()
{
    for (CAVIObject* video : GetVideoList()) {
        video->OnDeviceRestored();
    }
    RenderTargetList::RecreateAll();
    SceneSwitcher::OnDeviceRestored();
    return true;
}

// ------------------------------------------------------ auto-test hook --

// -------------------------------------------------------------- files --



std::optional<std::string> ExtractLinkText(const std::string& content)
{
    if (content.empty()) {
        return std::nullopt;
    }
    return content.substr(0, content.size() - 1);
}

bool OpenLinkFile(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::ifstream file(platform::ResolvePath(path), std::ios::binary);
    if (!file) {
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<std::string> text = ExtractLinkText(content);
    // Only web addresses leave the game: a link file is data, and handing
    // anything else to the desktop would run whatever it names.
    return text && platform::OpenUrl(*text);
}

bool IsOwnUserFolder(const std::string& folder, const std::string& userDataRoot)
{
    if (folder.empty() || userDataRoot.empty() || folder.size() <= userDataRoot.size() + 1) {
        return false;
    }
    return folder.compare(0, userDataRoot.size(), userDataRoot) == 0 && folder[userDataRoot.size()] == '/';
}
