// The object redefinitions of "data/scripts/game/ObjectRedefiner.xml".
//
// Main thread. For now nothing is redefined; the table will live here.
#pragma once

class ObjectRedefiner {
public:
    static void Load();
};
