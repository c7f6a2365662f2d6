// The object actions' reach into the scene objects and the movies:
// iterating the world objects of a name, sending one of them a message and
// finishing a live movie. The other hooks keep the behaviour of
// CActionHooks.
//
// The GUI's hooks build on these (gui/core/GuiActionHooks.h); main thread.
#pragma once

#include "objects/CActionHooks.h"

class SceneActionHooks : public CActionHooks {
public:
    void IterateObjects(const std::string& objectName) override;
    bool SendToSceneObject(const std::string& objectName, const GuiMessage& message) override;
    void FinishMovie(const std::string& movieName) override;
};
