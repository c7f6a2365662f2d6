// The tween presets: named tween descriptions (`TweensPool`) for GUI
// elements ("data/scripts/system/gui_tweens.xml") and for scene objects
// ("data/scripts/system/object_tweens.xml"), each file a root "tweens"
// holding one element per preset. GUI controls, dialogs, movies and games
// look presets up by name when they start a named animation.
//
// One process-wide table, loaded by run and reloaded by a debug key (every
// frame while the key is held). Controls keep the pointers that Find hands
// out, so a record never moves or dies while the process runs: a reload
// refreshes the records in place, matching them by name, and a preset that
// the new file drops is only taken out of the lookup.
//
// The files are read by the binding layer's reader
// (Service<TweenPresetReader>); with none bound every load fails and leaves
// its list empty.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TweensPool;

class TweenPresets {
public:
    static constexpr const char* kGuiTweensPath = "data/scripts/system/gui_tweens.xml";
    static constexpr const char* kObjectTweensPath = "data/scripts/system/object_tweens.xml";

    // Both standard files. A file that is missing or corrupt (the corrupt
    // one reported by the loader's box) leaves its list empty.
    static void Load();
    // One file into the GUI (object) list; false, and the list empty (the
    // records handed out stay readable), when it cannot be read, does not
    // parse or has no "tweens" element.
    static bool LoadGuiTweens(const char* path);
    static bool LoadObjectTweens(const char* path);

    // The first GUI (object) preset of exactly that name, or null. The
    // record stays valid for the whole run.
    static TweensPool* Find(const std::string& name);
    static TweensPool* FindObjectTween(const std::string& name);

    // Replace a whole list as a load would (tools and tests).
    static void SetGuiTweens(std::vector<TweensPool> presets);
    static void SetObjectTweens(std::vector<TweensPool> presets);
    static size_t GetGuiCount();
    static size_t GetObjectCount();
    // Empties both lookups; records already handed out stay valid.
    static void Clear();
};
