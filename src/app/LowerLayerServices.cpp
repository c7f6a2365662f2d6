#include "app/LowerLayerServices.h"

#include <memory>

#include "app/Application.h"
#include "app/LogicalScreen.h"
#include "app/SceneRunServices.h"
#include "app/SceneSwitcher.h"
#include "debug/AutoTestDriver.h"
#include "features/CExtraContentManager.h"
#include "features/GlobalMapLocations.h"
#include "game/CBaseGame.h"
#include "game/CGameControlCenter.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiActionHooks.h"
#include "gui/core/QATextCheck.h"
#include "media/CSoundSystem.h"
#include "platform/Platform.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "xml/GameParams.h"
#include "xml/TweensPoolXml.h"

int ProfileScreenFill::Current()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return -1;
    return profile->settings.wide_screen ? 1 : 0;
}

void QaTextCheckLog::Open(const std::string& path)
{
    auto saver = std::make_unique<QALogSaver_File>();
    saver->Open(platform::ResolvePath(path));
    QATextCheck::SetSaver(std::move(saver));
}

void AutoTestDriverLink::Start()
{
    SceneRunServices::WatchAutoTest();
}

bool AutoTestDriverLink::IsDebugDraw()
{
    return AutoTestDriver::IsDebugDraw();
}

bool SwitcherGameScreen::HasControlCenter()
{
    return SceneSwitcher::GetControlCenter() != nullptr;
}

bool SwitcherGameScreen::IsBlockingDialogOpen()
{
    return ::IsBlockingDialogOpen();
}

void ScreenLogicalPointer::GetPos(float* x, float* y)
{
    ::GetMousePos(x, y);
}

CEventObject* GuiMainMenuBanner::FindBanner()
{
    if (!g_guiManager)
        return nullptr;
    return g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), "btn_banner");
}

std::string GuiMainMenuBanner::Address()
{
    return g_gameParams.banner_url;
}

bool GuiMainMenuBanner::OpenUrl(const std::string& url)
{
    return platform::OpenUrl(url);
}

void RegistryWorldConditions::AddTimedCall(int kind, const std::string& name, const std::string& text)
{
    CWorldObjectRegistry::AddTimedCall(kind, name, text);
}

void RegistryWorldConditions::NotifyCondition(int kind, const std::string& name, int32_t value)
{
    CWorldObjectRegistry::NotifyCondition(kind, name, value);
}

bool RegistryWorldConditions::IsBusy()
{
    return CWorldObjectRegistry::IsBusy();
}

void ExtraContentProfiles::LoadFromProfile(Profile* profile)
{
    CExtraContentManager::LoadFromProfile(profile);
}

void ExtraContentProfiles::SaveToProfile(Profile* profile)
{
    CExtraContentManager::SaveToProfile(profile);
}

std::string GlobalMapLevels::PreviousLevel(const std::string& level)
{
    return GlobalMapLocations::GetPreviousLevel(level);
}

bool SoundSystemPlayerLink::HasSound(const std::string& name)
{
    return CSoundSystem::HasSound(name);
}

void SoundSystemPlayerLink::ApplyVolumes(int sound, int effects, int environment, int voice)
{
    CSoundSystem::ApplyVolumes(sound, effects, environment, voice);
}

bool SoundSystemPlayerLink::SetMusicVolume(int percent)
{
    SoundChannelPtr music = CSoundSystem::GetMusicChannelState();
    if (!music)
        return false;
    SetChannelVolumePercent(music, percent);
    return true;
}

void SoundSystemPlayerLink::ResumeMusic()
{
    if (SoundChannelPtr music = CSoundSystem::GetMusicChannelState())
        ResumeChannel(music);
}

bool SoundSystemPlayerLink::IsBusy()
{
    return CSoundSystem::GetSystemState() != 0;
}

StoredGame* ControlCenterGames::Running(CBaseGame* game)
{
    return game;
}

StoredGame* ControlCenterGames::Persistent()
{
    return CGameControlCenter::m_pPersistentGame;
}

struct LowerLayerServices::Bound {
    ProfileScreenFill screenFill;
    ScopedBind<ScreenFillSetting> screenFillBind{screenFill};
    QaTextCheckLog textCheckLog;
    ScopedBind<TextCheckLog> textCheckLogBind{textCheckLog};
    AutoTestDriverLink autoTest;
    ScopedBind<AutomaticTest> autoTestBind{autoTest};
    SwitcherGameScreen gameScreen;
    ScopedBind<GameScreenState> gameScreenBind{gameScreen};
    ScreenLogicalPointer pointer;
    ScopedBind<LogicalPointer> pointerBind{pointer};
    GuiMainMenuBanner banner;
    ScopedBind<MainMenuBanner> bannerBind{banner};
    // The object checker hands the objects it accepts to the registry's
    // description cache.
    RegistryDescriptionStore descriptions;
    ScopedBind<DescriptionStore> descriptionsBind{descriptions};
    TweenPresetFiles tweenPresets;
    ScopedBind<TweenPresetReader> tweenPresetsBind{tweenPresets};
    // Object actions reach the scene objects and the GUI elements; the
    // other action hooks keep their defaults.
    GuiActionHooks actionHooks;
    ScopedBind<CActionHooks> actionHooksBind{actionHooks};
    RegistryWorldConditions worldConditions;
    ScopedBind<WorldConditions> worldConditionsBind{worldConditions};
    ExtraContentProfiles extraContent;
    ScopedBind<ExtraContentStore> extraContentBind{extraContent};
    GlobalMapLevels globalMap;
    ScopedBind<GlobalMapOrder> globalMapBind{globalMap};
    SoundSystemPlayerLink sound;
    ScopedBind<SoundSystemLink> soundBind{sound};
    ControlCenterGames storedGames;
    ScopedBind<StoredGames> storedGamesBind{storedGames};
};

LowerLayerServices::LowerLayerServices() : m_bound(std::make_unique<Bound>()) {}

LowerLayerServices::~LowerLayerServices() = default;
