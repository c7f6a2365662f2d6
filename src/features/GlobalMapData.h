// The global map data: the locations of the global map
// ("data/scripts/system/maps.xml").
//
// Main thread. For now it holds nothing; the locations will live here.
#pragma once

#include <string>

class GlobalMapData {
public:
    static void Load(const std::string& path);
};

// The global-map dialog's per-frame drawing flag; the render callback
// clears it at the start of every frame.
extern bool GlobalMapDrawFlag;
