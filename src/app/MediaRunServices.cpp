#include "app/MediaRunServices.h"

#include <string>
#include <vector>

#include "app/Application.h"
#include "app/SceneSwitcher.h"
#include "engine/services/Service.h"
#include "game/CGameControlCenter.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMovieButtons.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "media/CurrentProfileMedia.h"
#include "media/services/AppFocus.h"
#include "media/services/InterfaceLoading.h"
#include "media/services/MovieStage.h"
#include "media/services/NameRedefinitions.h"
#include "media/services/OpenGame.h"
#include "media/services/ParticleStatusChecks.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/ObjectRedefiner.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"

// The adapters, named after this file so no other file of the library meets
// them.
namespace media_run_services {

class AppWindowFocus : public AppFocus {
public:
    bool HasFocus() override { return g_appHasFocus; }
};

class ControlCenterOpenGame : public OpenGame {
public:
    bool IsGameRunning() override
    {
        const CGameControlCenter* center = SceneSwitcher::GetControlCenter();
        return center && center->GetCurrentGame() != nullptr;
    }
};

// Sounds that controls start while an interface file loads wait for it.
class GuiManagerLoading : public InterfaceLoading {
public:
    bool IsLoadingInterface() override { return g_guiManager && g_guiManager->IsLoadingInterface(); }
};

// Periodic sounds and movies take the name the player's earlier choices
// select.
class RedefinerNames : public NameRedefinitions {
public:
    std::string SoundName(const std::string& name) override { return ObjectRedefiner::GetParam(name); }
    std::string MovieName(const std::string& name) override { return ObjectRedefiner::GetMovieParam(name); }
};

class GuiParticleStatusChecks : public ParticleStatusChecks {
public:
    void Bind(const std::string& control, const std::string& param, int handle) override
    {
        CParticleControllerStatusCheck::BindFromParticles(control, param, handle);
    }
    void Unbind(const std::string& control, int handle) override
    {
        CParticleControllerStatusCheck::UnbindFromParticles(control, handle);
    }
};

// What a playing movie does by name: the GUI element of the current
// interface first, else the scene objects of that description name in the
// main and the added game.
class RegistryMovieStage : public MovieStage {
public:
    void FireObjectEvent(const std::string& eventName, const std::string& a, const std::string& b) override
    {
        CWorldObjectRegistry::FireEvent(eventName, a, b);
    }

    bool SetElementVisible(const std::string& name, bool visible) override
    {
        if (CBaseGui* element = CurrentControl(name)) {
            element->SetVisible(visible);
            return true;
        }
        const std::vector<CWorldObject*> objects = SceneObjects(name);
        for (CWorldObject* object : objects)
            object->BaseObject::SetVisible(visible);
        return !objects.empty();
    }

    bool SetElementPickable(const std::string& name, bool pickable) override
    {
        if (CBaseGui* element = CurrentControl(name)) {
            element->SetPickable(pickable, false);
            return true;
        }
        const std::vector<CWorldObject*> objects = SceneObjects(name);
        for (CWorldObject* object : objects)
            object->SetLockState(pickable);
        return !objects.empty();
    }

    void SetElementEnabled(const std::string& name, bool enabled) override
    {
        if (CBaseGui* element = CurrentControl(name))
            element->SetEnable(enabled);
    }

    void CloseDialog(const std::string& name, int result) override
    {
        if (auto* dialog = dynamic_cast<CXDialog*>(CurrentControl(name)))
            dialog->Close(result);
    }

private:
    static CBaseGui* CurrentControl(const std::string& name)
    {
        return g_guiManager ? g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), name) : nullptr;
    }

    static std::vector<CWorldObject*> SceneObjects(const std::string& name)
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
};

}  // namespace media_run_services

struct MediaRunServices::Adapters {
    CurrentProfileMedia profile;
    media_run_services::AppWindowFocus focus;
    media_run_services::ControlCenterOpenGame openGame;
    media_run_services::GuiManagerLoading loading;
    media_run_services::RedefinerNames names;
    media_run_services::GuiParticleStatusChecks statusChecks;
    media_run_services::RegistryMovieStage stage;

    ScopedBind<ProfileMediaState> profileBinding{profile};
    ScopedBind<AppFocus> focusBinding{focus};
    ScopedBind<OpenGame> openGameBinding{openGame};
    ScopedBind<InterfaceLoading> loadingBinding{loading};
    ScopedBind<NameRedefinitions> namesBinding{names};
    ScopedBind<ParticleStatusChecks> statusChecksBinding{statusChecks};
    ScopedBind<MovieStage> stageBinding{stage};
};

MediaRunServices::MediaRunServices() : m_adapters(std::make_unique<Adapters>())
{
    // Movies show their texts and pictures through GUI controls.
    InstallGuiMovieLayer();
    InstallGuiMovieButtons();
}

MediaRunServices::~MediaRunServices()
{
    // Shutdown has freed them already after the movies went; a run that
    // ends without it (a test) lets them go here.
    ReleaseGuiMovieButtons();
    ReleaseGuiMovieLayer();
}
