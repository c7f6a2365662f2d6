// The save points: named saved states for testers
// ("Data/Scripts/Game/SavePoints/save_points.xml").
//
// Main thread. For now the list stays empty, so there is never a save
// point to move to; loading the list will live here.
#pragma once

class SavePoints {
public:
    static void Load();
    // Step to the previous or next save point, wrapping around the list;
    // false without a profile or save points.
    static bool SelectPrevious();
    static bool SelectNext();
};
