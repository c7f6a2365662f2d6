// Scene field layouts: a layout file (root element "Scene") read and laid
// out in the world-object registry, one registry entry per field with the
// world objects of its records.
//
// Main thread only (the registry is).
#pragma once

class SceneGame;
struct THOScene;

// Reads the layout at `path` and lays its fields out for `game` (null: the
// fields of the base game scene, owned by no game). `flags` is kept for the
// callers that pass it; none is acted on yet. False when the file is
// missing or broken; nothing is registered then. With `layout`, the
// records read are handed back for callers that show them elsewhere too.
bool LoadSceneFieldsFile(const char* path, int flags, SceneGame* game, THOScene* layout = nullptr);
