// The extra-content manager: the extras (wallpapers, concept art, music,
// bonus play) and what of them is unlocked.
//
// Main thread. For now it holds nothing; items, unlocking and the profile
// link will live here.
#pragma once

class Profile;

class CExtraContentManager {
public:
    static void Init();
    static void Update(float dt);

    // Copy the extras' unlock state out of / into a profile. The profile
    // manager calls these when a profile is loaded or created.
    static void LoadFromProfile(Profile* profile);
    static void SaveToProfile(Profile* profile);
};
