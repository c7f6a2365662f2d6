// The virtual file system: every file the game reads is loaded whole into
// memory through the one `CVfs` object, and folder listings come from its
// file hierarchy.
//
// Created and destroyed by start-up and shutdown (main thread); loading is
// also used from the loading thread and shares no state between calls.
// For now files come straight from the disk below the current directory and
// the hierarchy lists the disk when asked; the zip packs and the file tree
// built once at start will live here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The folders and files below the current directory.
class FileHierarchy {
public:
    // Appends the files of a folder (case ignored, "/" between components,
    // empty components skipped) as "folder/name", files of the top folder as
    // "/name"; with recursive, the files of every subfolder too, depth first.
    // Version-control folders are left out.
    void CollectFiles(const std::string& folder, std::vector<std::string>* out, bool recursive) const;
};

class CVfs {
public:
    static std::unique_ptr<CVfs> Create();
    virtual ~CVfs();

    // The whole file in a new zero-terminated buffer (size + 1 bytes) and
    // its size; null when the file cannot be read. Give it back with
    // FreeFile.
    virtual void* LoadFile(const char* path, uint32_t* size);
    // Frees a buffer of LoadFile and clears the caller's pointer; nothing
    // for null.
    virtual void FreeFile(void** buffer);
    // Scans the packs and, the first time, builds the file hierarchy.
    virtual void Init();
    virtual bool HasPacks() const { return m_packsEnabled; }
    virtual void SetPacksEnabled(bool enabled) { m_packsEnabled = enabled; }
    // The file hierarchy, or null before Init.
    virtual FileHierarchy* GetFileHierarchy() { return m_hierarchy.get(); }

    // Frees a file buffer without a file system (the buffers are plain
    // arrays, so any owner can give them back).
    static void FreeBuffer(void* buffer);

private:
    CVfs() = default;

    bool m_packsEnabled = false;
    std::unique_ptr<FileHierarchy> m_hierarchy;
};

// The file system of the process; null outside start-up..shutdown.
extern std::unique_ptr<CVfs> g_pVfs;
