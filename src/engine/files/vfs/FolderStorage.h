// The folder storage: reads whole files from the disk below the working
// folder (names matched case-insensitively, '\' accepted), after asking the
// file system's packs when those are enabled.
//
// Owned by the file system (CVfs). Load keeps no state between calls and
// may run on any thread.
#pragma once

#include <cstdint>

class IVfs;

class FolderStorage {
public:
    explicit FolderStorage(IVfs* fileSystem) : m_fileSystem(fileSystem) {}

    // The packs first when enabled (which rewrites `path`), else the disk:
    // a new buffer of size + 1 zeroed bytes holding the file, *size its
    // length; null when missing (null path: refused).
    void* Load(char* path, uint32_t* size) const;

private:
    IVfs* m_fileSystem;
};
