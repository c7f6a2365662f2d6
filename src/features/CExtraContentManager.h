// The extra-content manager: the extras (wallpapers, concept art, music,
// bonus play) and what of them is unlocked.
//
// Main thread. For now it holds nothing; items, unlocking and the profile
// link will live here.
#pragma once

class CExtraContentManager {
public:
    static void Init();
    static void Update(float dt);
};
