// The animation library: named animations from
// "data/scripts/system/animations.xml" and their playing instances.
//
// One global library; main thread. For now it holds nothing; loading,
// instances and their update and drawing will live here.
#pragma once

class CAnimationLibrary {
public:
    // Loads the named animations (run).
    static void Load();
    // Advances every playing instance.
    static void UpdateAll(float dt);
    // Releases every loaded animation's resources and empties the library.
    static void ReleaseAll();
};
