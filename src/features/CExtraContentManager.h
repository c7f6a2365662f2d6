// The extra-content manager: the extras (wallpapers, concept art, music,
// bonus play) and what of them is unlocked.
//
// Main thread. For now it holds no item groups, so finding one answers
// null and there is nothing to unlock; the groups, unlocking and the
// profile link will live here.
#pragma once

class Profile;

class CExtraContentManager {
public:
    // A group of extras: the items one unlock opens together.
    struct ItemGroup {
        int flag = 0;
        int id = 0;
    };

    static void Init();
    static void Update(float dt);

    // The group of that kind and number, or null.
    static ItemGroup* FindItem(int flag, int id);
    static void UnlockItem(int flag, int id);
    // Brings the extras' controls in line with what is unlocked.
    static void Refresh();

    // Copy the extras' unlock state out of / into a profile. The profile
    // manager calls these when a profile is loaded or created.
    static void LoadFromProfile(Profile* profile);
    static void SaveToProfile(Profile* profile);
};
