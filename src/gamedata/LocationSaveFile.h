// The location save: a progress block written to and read from one binary
// file (a profile's ".save", "data.record", or a debug save slot), with the
// log archive "<stem>.actions" beside it. A save is written to
// "<stem>.tmp" and moved onto the file only when complete, so the previous
// save survives any failure.
//
// Main thread.
#pragma once

#include <string>

struct ProfileProgress;

// Saves (load = false) or loads `progress` to or from `path`. Sets
// ProfileManager::status: 0 done, 1 failed, 4 wrong version, 5 bad checksum
// or a broken file, 6 no such file to load, or the file cannot be created.
// A load fills `progress` only when the whole file was read. A save that
// exists but cannot be opened is a failure (1), never "no file": it is kept
// for the rest of the run (KeepStoredFileThisRun), and saves to it fail.
bool SaveLoadTSaveLocation(const std::string& path, ProfileProgress& progress, bool load);
