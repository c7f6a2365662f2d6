// The object redefinitions of "data/scripts/game/ObjectRedefiner.xml": one
// table that lets a string value stored in the current player profile swap
// the names of movies and sounds, so that one data set plays a different
// voice or movie depending on an earlier choice of the player.
//
// One table for the program, filled once at start-up before any movie or
// scene exists and never reloaded. Main thread only. The lookups read the
// current profile through the profile manager at every call, so a profile
// switch or a newly stored value takes effect at once.
#pragma once

#include <map>
#include <string>
#include <vector>

// One name to replace and, per profile value, its replacement.
struct RedefinedName {
    std::string name;                          // compared exactly, case and all
    std::map<std::string, std::string> names;  // profile value -> replacement
};

// One profile key with the movie and sound names it redefines, in file order.
struct RedefinedParam {
    std::string name;  // the profile key
    std::vector<RedefinedName> movies;
    std::vector<RedefinedName> sounds;
};

class ObjectRedefiner {
public:
    // Loads the game's own table; called once by the start-up sequence.
    static void Init();
    // Empties the table and reads the file through the game's file system;
    // false (and an empty table) when the file cannot be read.
    static bool Load(const std::string& path);
    // The name to use for a movie template: the replacement chosen by the
    // current profile, or the name given.
    static const std::string& GetMovieParam(const std::string& name);
    // The same rule over the sound redefinitions.
    static const std::string& GetParam(const std::string& name);
    // The records in file order.
    static const std::vector<RedefinedParam>& Params();
};
