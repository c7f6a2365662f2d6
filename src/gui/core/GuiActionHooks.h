// The GUI's answers to the object actions: skins, running movies, message
// handling and elements found by name. Built on the scene's action hooks,
// so that one object in force serves both the scene objects and the GUI.
//
// Start-up binds one as the Service<CActionHooks> for the whole run
// (app/LowerLayerServices.h); main thread.
#pragma once

#include "scene/SceneActionHooks.h"

class CBaseGui;

class GuiActionHooks : public SceneActionHooks {
public:
    int GetSkin(const CActionHolder& element) override;
    void SetSkin(CActionHolder& element, int skin) override;
    int CountRunningMovies(const CActionHolder& element, const std::string& movieName) override;
    void DisableClick(CActionHolder& element) override;
    void ProcessMessage(CActionHolder& element, const GuiMessage& message) override;
    bool SendToGuiElement(const std::string& name, const GuiMessage& message) override;

protected:
    // The element a message target names (FindGuiTarget).
    virtual CBaseGui* FindTarget(const std::string& name);
};

