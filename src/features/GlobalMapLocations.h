// The global map's locations: the ordered list of the map's levels (by
// location name), which the profile uses to know where a player returns to.
//
// For now the least form: the level order is set by whoever reads the
// global map (and by tests); the map's places, pictures and transitions
// will live here.
//
// One process-wide list; main thread only.
#pragma once

#include <string>
#include <vector>

class GlobalMapLocations {
public:
    // Replaces the level order.
    static void SetLevels(const std::vector<std::string>& levels);
    static const std::vector<std::string>& GetLevels();
    // The level before `level` in the order (the last occurrence of `level`
    // counts); empty when `level` is not there or is the first.
    static std::string GetPreviousLevel(const std::string& level);
};
