// The main menu's start animations: the menu controls named in
// "data/gui/authorize/start_animations.xml" play a short exit animation
// when Play leads into the game. Each entry names a control of the
// main-menu interface, a sound, an opacity bound and side-by-side lists of
// tween steps; every list runs on the control as one queue named
// "gui_play_anim", and the menu waits until no listed control has such a
// queue first in its tween list.
//
// The list belongs to the main-menu scene (app/CAuthorizeScene.h); the
// tweens belong to the controls. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "xml/StaticText.h"

namespace StartAnimations {

constexpr const char* kQueueName = "gui_play_anim";
constexpr const char* kFile = "data/gui/authorize/start_animations.xml";

// Reads the file into `list` (emptied first) and looks the controls up in
// slot 1. A missing file or a root that is not "ctrls" leaves the list
// empty silently; a corrupt one shows the corrupt-file box.
void Load(std::vector<GuiObjectTween>& list, const char* path = kFile);
// Starts every entry whose control exists.
void Run(std::vector<GuiObjectTween>& list);
// True while a listed control has a "gui_play_anim" queue as its oldest tween.
bool AnyRunning(const std::vector<GuiObjectTween>& list);

}  // namespace StartAnimations
