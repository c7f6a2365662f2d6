// The achievement data: every achievement of
// "data/scripts/extra/achievements.xml" and its check.
//
// Main thread. For now it holds nothing; the achievements and their checks
// will live here.
#pragma once

class AchievementData {
public:
    static void Load();
    static void Release();
};
