// The achievement manager: play time, achievement events and their settings
// ("data/scripts/extra/achievements_settings.xml").
//
// Main thread. For now it loads and counts nothing; the settings, counters
// and listeners will live here.
#pragma once

class CAchievementManager {
public:
    static void LoadSettings();
    static void Update(float dt);
    static void RemoveListeners();
};
