// The hint data store: what the hint behaviour remembers between scenes.
//
// One global, deleted by shutdown when it exists; main thread. For now it
// stores nothing; the hint data will live here.
#pragma once

#include <memory>

class HintDataStorage {
};

extern std::unique_ptr<HintDataStorage> g_hintDataStorage;
