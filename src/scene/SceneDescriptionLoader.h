// Where a hidden-object scene's layout ("Scene") comes from when the scene
// builds its objects: the game's own scene files, kept in a cache for the
// whole run once read, or the second scene text the profile saved for the
// game. A saved text that does not parse is written to "fields_bug.log" so
// that broken saves can be told from broken files.
//
// Callers: the hidden-object scene's set-up and the control center. Main
// thread (the cache is not locked).
#pragma once

#include <cstddef>
#include <string>

struct TGame;
struct THOScene;

// The file in the working folder that collects saved scene texts that do
// not parse.
inline constexpr const char* kSceneTextBugLog = "fields_bug.log";

// Fills `scene` from the entry's scene file ("path"), or from its "path_top"
// when the scene file is a minigame's word or behaviour file, or when a game
// of type 3000 has not been played yet. Every layout read is cached under
// the path it was read from, and a cached path is never read again. False,
// silently, when no file gives a "Scene".
bool LoadSceneDescription(const TGame& entry, THOScene& scene);

// Fills `scene` from the current profile's second saved scene text of the
// entry's game in the current sub-location. False when there is none, or
// when it does not parse (then two lines go to "fields_bug.log").
bool LoadSavedSceneText(const TGame& entry, THOScene& scene);

// Forgets every cached layout (the scene files are read again when next
// asked; the description store changing its script asks for this).
void ClearSceneDescriptionCache();
// How many layouts the cache holds.
size_t SceneDescriptionCacheSize();
