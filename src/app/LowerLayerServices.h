// The answers that whole-run owners give the lower layers (engine, object
// model, binding layer, player data): the profile's screen fill, the QA text
// report, the automatic test driver, the game screen, the logical pointer,
// the main menu's banner, the description store, the tween preset reader,
// the object actions' hooks, the world-object registry's conditions, the
// extras, the global map, the sound system, the scene switcher and the
// stored games. RunServices keeps one LowerLayerServices, which binds them
// all for its life. Objects with a life of their own bind their services
// themselves (the gamma correction its ScreenGamma).
//
// Main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/services/AutomaticTest.h"
#include "engine/services/ScreenFillSetting.h"
#include "engine/services/Service.h"
#include "engine/services/TextCheckLog.h"
#include "gamedata/services/ExtraContentStore.h"
#include "gamedata/services/GlobalMapOrder.h"
#include "gamedata/services/SoundSystemLink.h"
#include "gamedata/services/StoredGames.h"
#include "gamedata/services/WorldConditions.h"
#include "objects/services/GameScreenState.h"
#include "objects/services/LogicalPointer.h"
#include "objects/services/MainMenuBanner.h"

class CActionHooks;
class DescriptionStore;
class TweenPresetReader;

// The current profile's wide-screen option; -1 without a profile.
class ProfileScreenFill : public ScreenFillSetting {
public:
    int Current() override;
};

// The QA text check's report file.
class QaTextCheckLog : public TextCheckLog {
public:
    void Open(const std::string& path) override;
};

// The automatic test driver: its frame, render and iteration steps, and
// its debug-draw switch.
class AutoTestDriverLink : public AutomaticTest {
public:
    void Start() override;
    bool IsDebugDraw() override;
};

// The scene switcher's control center and the control center's blocking
// dialogs.
class SwitcherGameScreen : public GameScreenState {
public:
    bool HasControlCenter() override;
    bool IsBlockingDialogOpen() override;
};

// The logical screen's pointer.
class ScreenLogicalPointer : public LogicalPointer {
public:
    void GetPos(float* x, float* y) override;
};

// The GUI manager's "btn_banner", the game parameter `banner_url` and the
// platform's browser opener (http(s) only, no shell).
class GuiMainMenuBanner : public MainMenuBanner {
public:
    CEventObject* FindBanner() override;
    std::string Address() override;
    bool OpenUrl(const std::string& url) override;
};

// The world-object registry's conditions and its busy state.
class RegistryWorldConditions : public WorldConditions {
public:
    void AddTimedCall(int kind, const std::string& name, const std::string& text) override;
    void NotifyCondition(int kind, const std::string& name, int32_t value) override;
    bool IsBusy() override;
};

// The extra content manager's part of a profile.
class ExtraContentProfiles : public ExtraContentStore {
public:
    void LoadFromProfile(Profile* profile) override;
    void SaveToProfile(Profile* profile) override;
};

// The global map's level order.
class GlobalMapLevels : public GlobalMapOrder {
public:
    std::string PreviousLevel(const std::string& level) override;
};

// The sound system's known names, volumes, music channel and state.
class SoundSystemPlayerLink : public SoundSystemLink {
public:
    bool HasSound(const std::string& name) override;
    void ApplyVolumes(int sound, int effects, int environment, int voice) override;
    bool SetMusicVolume(int percent) override;
    void ResumeMusic() override;
    bool IsBusy() override;
};

// The running game behind a description (the game itself) and the control
// center's persistent game.
class ControlCenterGames : public StoredGames {
public:
    StoredGame* Running(CBaseGame* game) override;
    StoredGame* Persistent() override;
};

class LowerLayerServices {
public:
    LowerLayerServices();
    ~LowerLayerServices();
    LowerLayerServices(const LowerLayerServices&) = delete;
    LowerLayerServices& operator=(const LowerLayerServices&) = delete;

private:
    // The answers and their bindings, one binding after its answer.
    struct Bound;
    std::unique_ptr<Bound> m_bound;
};
