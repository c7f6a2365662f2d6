#include "app/LayerHooks.h"

#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CAuthorizeScene.h"
#include "app/FrameCallback.h"
#include "app/HardwareCursors.h"
#include "app/LogicalScreen.h"
#include "gui/core/QATextCheck.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "platform/Platform.h"
#include "app/StartScreen.h"
#include "debug/AutoTestDriver.h"
#include "engine/core/CommandLine.h"
#include "engine/render/debug_draw.h"
#include "features/CAchievementDialogManager.h"
#include "features/CExtraContentManager.h"
#include "features/CExtraLevelDialogController.h"
#include "features/GlobalMapLocations.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "media/CSoundSystem.h"
#include "app/DebugKeys.h"
#include "app/FpsOverlay.h"
#include "engine/files/vfs/CVfs.h"
#include "xml/GameParams.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/GuiFrameState.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDeluxeButton.h"
#include "gui/widgets/CPlayButton.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiActionHooks.h"
#include "gui/dialogs/CSettingDialog.h"
#include "app/Translations.h"
#include "objects/BannerController.h"
#include "objects/ObjectChecker.h"
#include "objects/ObjectHooks.h"
#include "objects/TweenPresets.h"
#include "scene/CGammaCorrection.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/SceneActionHooks.h"
#include "scene/SceneHooks.h"
#include "xml/TweensPoolXml.h"

namespace {

void OpenTextCheckLog(const std::string& path)
{
    auto saver = std::make_unique<QALogSaver_File>();
    saver->Open(platform::ResolvePath(path));
    QATextCheck::SetSaver(std::move(saver));
}

int CurrentScreenFill()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile) {
        return -1;
    }
    return profile->settings.wide_screen ? 1 : 0;
}

// A clearing fade waits while the flow is switching games (4), or while it
// is loading (1) into the hidden-object game's interface (slot 2).
bool HoldScreenFade()
{
    if (GameFlowState == 4)
        return true;
    return GameFlowState == 1 && g_guiManager && g_guiManager->GetCurrentInterface() == 2;
}

}  // namespace

void InstallLayerHooks()
{
    SetTextCheckLogOpener(OpenTextCheckLog);
    // The object checker hands the objects it accepts to the registry's
    // description cache.
    InstallDescriptionStoreHooks();
    SetAutoTestStarter([] {
        SetAutoTestFrameHook(AutoTestFrameHook);
        SetAutoTestRenderHook(AutoTestRenderHook);
        SetAutoTestIterateHook(AutoTestIterateHook);
    });
    SetScreenFillQuery(CurrentScreenFill);

    g_objectHooks.hasControlCenter = [] { return SceneSwitcher::GetControlCenter() != nullptr; };
    g_objectHooks.isBlockingDialogOpen = IsBlockingDialogOpen;
    g_objectHooks.isDebugDraw = AutoTestDriver::IsDebugDraw;
    g_objectHooks.getMousePos = GetMousePos;
    TweenPresets::SetReader(ReadTweenPresetFile);

    g_sceneHooks.holdScreenFade = HoldScreenFade;
    g_sceneHooks.getResourceManager = [] { return g_mainResources; };
    g_sceneHooks.getSceneRoot = []() -> BaseObject* { return g_rootStage; };
    g_sceneHooks.getCursorKind = HardwareCursors::GetSelected;
    g_sceneHooks.hideFrameCursor = [] { g_frameCursor = -1; };
    g_guiFrameHooks.recordFrameCursor = [](int cursor) { g_frameCursor = cursor; };
    g_buttonHooks.openUrl = platform::OpenUrl;
    g_deluxeButtonHooks.setExtraLevelOpened = [](bool opened) {
        if (g_extraLevelDialogController)
            g_extraLevelDialogController->SetOpened(opened);
    };
    g_deluxeButtonHooks.setExtraLevelContentGiven = [](bool given) {
        if (g_extraLevelDialogController)
            g_extraLevelDialogController->SetContentGiven(given);
    };
    // The main menu's banner: its button, the page of the setting, the
    // browser without a shell.
    g_bannerHooks.findBanner = []() -> CEventObject* {
        if (!g_guiManager)
            return nullptr;
        return g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), "btn_banner");
    };
    g_bannerHooks.address = [] { return g_gameParams.banner_url; };
    g_bannerHooks.openUrl = platform::OpenUrl;
    g_sceneHooks.isDebugMaskView = [] { return g_debugSwitches.tabToggle; };
    g_fpsOverlayHooks.hasControlCenter = [] { return SceneSwitcher::GetControlCenter() != nullptr; };
    g_debugKeyHooks.hasControlCenter = [] { return SceneSwitcher::GetControlCenter() != nullptr; };
    g_debugKeyHooks.switchScene = [](int kind) { SceneSwitcher::SwitchTo(kind, true); };
    g_debugKeyHooks.reloadFileSystem = [] {
        // The checker holds the old tree: it goes first, then takes the new one.
        ObjectChecker::Destroy();
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
    };
    // Object actions reach the scene objects and the GUI elements; the
    // other action hooks keep their defaults.
    static GuiActionHooks guiActionHooks;
    SetActionHooks(&guiActionHooks);
    InstallGuiSceneHooks();
    g_dialogHooks.isSceneReady = [] { return g_sceneReady; };
    g_dialogHooks.getBlackout = StartScreen::GetBlackout;
    // The play button's press movie hands play back to the main menu.
    g_playButtonHooks.isMainMenuScene = [] {
        return dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()) != nullptr;
    };
    g_playButtonHooks.isPlayStarting = [] {
        auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene());
        return menu && menu->HasPendingAction();
    };
    g_playButtonHooks.castPlay = [](bool afterMovie) {
        if (auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()))
            menu->CastPlay(afterMovie);
    };
    g_dialogHooks.isHiddenObjectScene = [] { return SceneSwitcher::GetCurrentKind() == 3; };
    // The settings dialog's ways out to the scenes: credits, the level
    // choice of the menu, and the translated level names.
    g_settingDialogHooks.isMainMenuScene = [] {
        return dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()) != nullptr;
    };
    g_settingDialogHooks.showMenuCredits = [] {
        if (auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()))
            CAuthorizeScene::OpenHelp(nullptr, static_cast<CEventObject*>(menu));
    };
    g_settingDialogHooks.showGameCredits = [] {
        if (!g_guiManager || !SceneSwitcher::GetControlCenter())
            return;
        const char* name = g_gameParams.is_creep_credits ? "credits_dialog" : "help_global";
        if (auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), name)))
            dialog->Show();
    };
    g_settingDialogHooks.openPlayModeChoice = [] {
        if (auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()))
            menu->OpenPlayModeChoice();
    };
    g_settingDialogHooks.translate = [](const std::string& title) {
        return Translations::IsLoaded() ? Translations::Get(title) : std::wstring();
    };
    InstallAchievementPopupHooks();

    g_playStateHooks.addTimedCall = CWorldObjectRegistry::AddTimedCall;
    g_playStateHooks.notifyCondition = CWorldObjectRegistry::NotifyCondition;
    g_playStateHooks.isWorldBusy = CWorldObjectRegistry::IsBusy;
    g_playStateHooks.setGammaLevel = [](float level) {
        if (CGammaCorrection* gamma = CGammaCorrection::FindInstance())
            gamma->SetLevel(level);
    };
    g_playStateHooks.loadExtraContent = CExtraContentManager::LoadFromProfile;
    g_playStateHooks.saveExtraContent = CExtraContentManager::SaveToProfile;
    g_playStateHooks.previousLevel = GlobalMapLocations::GetPreviousLevel;
    g_playStateHooks.hasSound = CSoundSystem::HasSound;
    g_playStateHooks.applySoundVolumes = CSoundSystem::ApplyVolumes;
    g_playStateHooks.setMusicVolume = [](int percent) {
        SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
        if (!music) {
            return false;
        }
        SetChannelVolumePercent(music, percent);
        return true;
    };
    g_playStateHooks.resumeMusic = [] {
        if (SoundChannelPtr music = CSoundSystem::GetMusicChannelState()) {
            ResumeChannel(music);
        }
    };
    g_playStateHooks.isSoundBusy = [] { return CSoundSystem::GetSystemState() != 0; };
    g_playStateHooks.currentSceneKind = SceneSwitcher::GetCurrentKind;
    g_playStateHooks.storedGame = [](CBaseGame* game) -> StoredGame* { return game; };
    g_playStateHooks.persistentGame = []() -> StoredGame* { return CGameControlCenter::m_pPersistentGame; };
}
