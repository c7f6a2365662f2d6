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
#include "app/SceneRunServices.h"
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
#include "app/DebugKeys.h"
#include "app/FpsOverlay.h"
#include "engine/files/vfs/CVfs.h"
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
#include "objects/ObjectChecker.h"
#include "objects/TweenPresets.h"
#include "scene/CGammaCorrection.h"
#include "scene/CMouseParticleForce.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/ObjectRedefiner.h"
#include "scene/SceneActionHooks.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "xml/TweensPoolXml.h"

namespace {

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
    // Movies show their texts and pictures through GUI controls.
    InstallGuiMovieLayer();
    InstallGuiMovieButtons();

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
