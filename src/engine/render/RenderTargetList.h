// The render-target list: named off-screen targets of
// "Data/Scripts/System/RenderTargets/RTList.xml" and those made on demand,
// each with a sprite showing it.
//
// One global list; main thread. For now it holds the targets made on
// demand; reading the file will live here.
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
    static bool Load();
    // The entry of that name; when there is none, a target of that size is
    // made with its sprite and stored. Null when no target can be made.
    static RenderTargetEntry* GetOrCreate(const std::string& name, int width, int height, bool original);
    // The entry of that name, or null.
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
