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
#include "media/ProfileSoundHooks.h"
#include "media/MovieHooks.h"
#include "media/ParticleHooks.h"
#include "media/CSoundSystem.h"
#include "media/SoundHooks.h"
#include "app/FpsOverlay.h"
#include "xml/GameParams.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/GuiFrameState.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDeluxeButton.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "gui/widgets/CPlayButton.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiActionHooks.h"
#include "gui/core/GuiMovieButtons.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/dialogs/CSettingDialog.h"
#include "app/Translations.h"
#include "objects/BannerController.h"
#include "objects/ObjectHooks.h"
#include "objects/TweenPresets.h"
#include "scene/CGammaCorrection.h"
#include "scene/CMouseParticleForce.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/ObjectRedefiner.h"
#include "scene/SceneActionHooks.h"
#include "scene/SceneGame.h"
#include "scene/SceneHooks.h"
#include "scene/THidingObjectDesc.h"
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

// The current profile's options that decide which particle effects show.
bool ParticleProfileFilterOf(ParticleProfileFilter* out)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    out->levelDifficulty = profile->settings.level_difficulty;
    out->sparklesOnActiveAreas = profile->settings.sparkles_on_active_areas != 0;
    out->sparklesOnHiddenObjects = profile->settings.sparkles_on_hidden_objects != 0;
    out->specialEffects = profile->settings.special_effects != 0;
    return true;
}

// What a playing movie does by name: the GUI element of the current
// interface first, else the scene objects of that description name in the
// main and the added game.
CBaseGui* MovieCurrentControl(const std::string& name)
{
    return g_guiManager ? g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), name) : nullptr;
}

std::vector<CWorldObject*> MovieSceneObjects(const std::string& name)
{
    std::vector<CWorldObject*> objects;
    for (SceneGame* game : {g_pSceneGame, g_pSubGame}) {
        if (!game || name.empty())
            continue;
        CWorldObjectRegistry::CollectObjectsIf(
            [&name](CWorldObject* object) {
                return object->m_pDescription && object->m_pDescription->name == name;
            },
            objects, game);
    }
    return objects;
}

bool MovieSetElementVisible(const std::string& name, bool visible)
{
    if (CBaseGui* element = MovieCurrentControl(name)) {
        element->SetVisible(visible);
        return true;
    }
    const std::vector<CWorldObject*> objects = MovieSceneObjects(name);
    for (CWorldObject* object : objects)
        object->BaseObject::SetVisible(visible);
    return !objects.empty();
}

bool MovieSetElementPickable(const std::string& name, bool pickable)
{
    if (CBaseGui* element = MovieCurrentControl(name)) {
        element->SetPickable(pickable, false);
        return true;
    }
    const std::vector<CWorldObject*> objects = MovieSceneObjects(name);
    for (CWorldObject* object : objects)
        object->SetLockState(pickable);
    return !objects.empty();
}

}  // namespace

void InstallLayerHooks()
{
    SetTextCheckLogOpener(OpenTextCheckLog);
    // The object checker hands the objects it accepts to the registry's
    // description cache.
    InstallDescriptionStoreHooks();
    SetAutoTestStarter([] { SetAutoTestIterateHook(AutoTestIterateHook); });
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
    // Movies show their texts and pictures through GUI controls.
    InstallGuiMovieLayer();
    InstallGuiMovieButtons();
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

    InstallProfileSoundHooks();
    // Sounds that controls start while an interface file loads wait for it.
    g_soundHooks.isInterfaceLoading = [] { return g_guiManager && g_guiManager->IsLoadingInterface(); };
    g_soundHooks.hasFocus = [] { return g_appHasFocus; };
    g_soundHooks.isGameRunning = [] {
        const CGameControlCenter* center = SceneSwitcher::GetControlCenter();
        return center && center->GetCurrentGame() != nullptr;
    };
    // Periodic sounds take the name the player's earlier choices select.
    g_soundHooks.redefineName = [](const std::string& name) { return ObjectRedefiner::GetParam(name); };
    g_movieHooks.setElementVisible = MovieSetElementVisible;
    g_movieHooks.setElementPickable = MovieSetElementPickable;
    g_movieHooks.setElementEnabled = [](const std::string& name, bool enabled) {
        if (CBaseGui* element = MovieCurrentControl(name))
            element->SetEnable(enabled);
    };
    g_movieHooks.closeDialog = [](const std::string& name, int result) {
        if (auto* dialog = dynamic_cast<CXDialog*>(MovieCurrentControl(name)))
            dialog->Close(result);
    };
    g_movieHooks.fireObjectEvent = [](const std::string& e, const std::string& a, const std::string& b) { CWorldObjectRegistry::FireEvent(e, a, b); };
    g_soundHooks.redefineMovieName = [](const std::string& name) { return ObjectRedefiner::GetMovieParam(name); };

    g_particleHooks.profileFilter = ParticleProfileFilterOf;
    g_particleHooks.isAppActive = [] { return g_appHasFocus; };
    g_particleHooks.addForceHandle = [](int handle) {
        if (g_mouseParticleForce)
            g_mouseParticleForce->AddHandle(handle);
    };
    g_particleHooks.removeForceHandle = [](int handle) {
        if (g_mouseParticleForce)
            g_mouseParticleForce->RemoveHandle(handle);
    };
    g_particleHooks.bindStatusCheck = CParticleControllerStatusCheck::BindFromParticles;
    g_particleHooks.unbindStatusCheck = CParticleControllerStatusCheck::UnbindFromParticles;
}
