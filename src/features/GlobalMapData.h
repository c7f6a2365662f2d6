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
