// The save points: named saved states for testers
// ("Data/Scripts/Game/SavePoints/save_points.xml").
//
// Main thread. For now the list stays empty; loading and selecting save
// points will live here.
#pragma once

class SavePoints {
public:
    static void Load();
};
