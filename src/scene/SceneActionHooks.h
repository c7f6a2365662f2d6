// The object actions' reach into the scene objects: iterating the world
// objects of a name and sending one of them a message. The other hooks
// keep the behaviour of CActionHooks.
//
// Installed at start-up by the application; main thread.
#pragma once

#include "objects/CActionHooks.h"

class SceneActionHooks : public CActionHooks {
public:
    void IterateObjects(const std::string& objectName) override;
    bool SendToSceneObject(const std::string& objectName, const GuiMessage& message) override;
};
