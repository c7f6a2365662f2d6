// The GUI world the main-menu tests stand in, made and taken down in the
// order start-up and shutdown use: the root stage, the GUI manager with the
// core classes and message names, the localised texts and a fresh font
// library (one an earlier test left behind knows none of the demo's fonts).
// The caller has made the data tree and installed the layers' hooks.
#pragma once

#include <memory>

#include "app/Stage.h"
#include "gamedata/Localization.h"
#include "gui/core/CGuiManager.h"
#include "objects/names/GuiMessageNames.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"

namespace test {

inline void EnterMenuGui()
{
    SetRootStage(Stage::Create());
    g_guiManager = std::make_unique<CGuiManager>();
    RegisterCoreGuiClasses();
    RegisterGuiMessageNames();
    Localization::Load("Data/Scripts/System/Localization.xml");
    FontLibrary::Destroy();
    FontLibrary::Instance();
}

inline void LeaveMenuGui()
{
    if (g_guiManager)
        g_guiManager->ReleaseCurrentInterface();
    g_guiManager.reset();
    ReleaseGuiMovieLayer();
    FontLibrary::Destroy();
    SetRootStage(nullptr);
    Localization::Reset();
}

}  // namespace test
