// The render-target list: named off-screen targets of
// "Data/Scripts/System/RenderTargets/RTList.xml" and those made on demand,
// each with a sprite showing it.
//
// One global list; main thread. Start-up reads the file, shutdown frees the
// targets and a restored device makes them again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/hge.h"

class hgeSprite;

struct RenderTargetEntry {
    int width = 0;
    int height = 0;
    HTARGET target = nullptr;  // null while released
    std::unique_ptr<hgeSprite> sprite;  // on the target's texture at (0, 0), width x height
    bool original = false;

    RenderTargetEntry();
    ~RenderTargetEntry();
};

class RenderTargetList {
public:
    // Reads the standard list file; false when it cannot be read.
    static bool Load();
    // Adds the items of a "Targets" file, each with its target and sprite;
    // an item without a name, with a zero size or whose target cannot be made
    // is skipped, and a later item of a name replaces the earlier one. False
    // when the file cannot be read or has no "Targets" element.
    static bool LoadFile(const std::string& path);
    // The entry of that name; when there is none, a target of that size is
    // made with its sprite and stored. Null when no target can be made.
    static RenderTargetEntry* GetOrCreate(const std::string& name, int width, int height, bool original);
    // The entry of that name, or null (also for a null name).
    static RenderTargetEntry* Find(const char* name);
    static RenderTargetEntry* Find(const std::string& name);
    // The entry whose target is that handle (its width and height first);
    // null for a null handle or when no entry holds it.
    static RenderTargetEntry* FindSize(HTARGET target);
    // Frees the entry's target and sprite and removes the entry.
    static void Release(RenderTargetEntry* entry);
    // Frees every target (shutdown); the entries stay.
    static void ReleaseAll();
    // Frees and makes again every target (device restored).
    static void RecreateAll();
};
