// The tween presets: named tween descriptions for GUI elements
// ("data/scripts/system/gui_tweens.xml") and scene objects
// ("data/scripts/system/object_tweens.xml").
//
// One global table; main thread. For now both lists stay empty; the
// presets and their lookup will live here.
#pragma once

class TweenPresets {
public:
    static void Load();
};
