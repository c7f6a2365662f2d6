// The virtual file system's interface; see CVfs.h for the rules.
#pragma once

#include <cstdint>

class TFSFolderObject;

class IVfs {
public:
    // The whole file in a new buffer of size + 1 bytes ending in 0, *size
    // its size without that byte; null when it is found nowhere. The caller
    // gives the buffer back with FreeFile. The path is left untouched.
    virtual void* LoadFile(const char* path, uint32_t* size) = 0;
    // The same, but a pack lookup rewrites `path` itself (slashes, upper
    // case).
    virtual void* LoadFileInPlace(char* path, uint32_t* size) = 0;
    // Frees a buffer and clears the caller's pointer; nothing for null.
    virtual void FreeFile(void** buffer) = 0;
    // Scans the packs again and, the first time only, builds the file tree.
    virtual void Init() = 0;
    // Reads an entry of the packs only (see ZStorage::Load); `path` is
    // rewritten in place; with `skip` nothing is read.
    virtual void* LoadFromPacks(char* path, uint32_t* size, bool skip) = 0;
    // Whether lookups ask the packs before the disk.
    virtual bool HasPacks() const = 0;
    virtual void SetPacksEnabled(bool enabled) = 0;
    // Unused slots, kept so the interface keeps its shape; both answer false.
    virtual bool Reserved7(void*) { return false; }
    virtual bool Reserved8(void*) = 0;
    // The root of the file tree, or null before the first Init.
    virtual TFSFolderObject* GetFileHierarchy() = 0;
    virtual ~IVfs() = default;
};
