// The virtual file system: every file the game reads is loaded whole into
// memory through the one CVfs object, from the zip packs in "Packs/" (only
// while packs are enabled, which they are not unless someone turns them on)
// and otherwise from the folders below the working folder. It also owns the
// file tree of those folders, which answers folder listings without asking
// the disk again.
//
// Start-up creates it (g_pVfs) and calls Init; shutdown deletes it. Loading
// and tree lookups may come from the main thread and the loading thread at
// once: they share nothing but the pack index and the tree, which change
// only in Init (main thread, while nobody loads). Buffers are plain arrays
// that the caller owns until it hands them to FreeFile.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/files/vfs/IVfs.h"
#include "engine/files/vfs/xstorage/ZStorage.h"

class FolderStorage;

class CVfs : public IVfs {
public:
    // A file system with no tree and packs disabled.
    static std::unique_ptr<CVfs> Create();
    ~CVfs() override;

    void* LoadFile(const char* path, uint32_t* size) override;
    void* LoadFileInPlace(char* path, uint32_t* size) override;
    void FreeFile(void** buffer) override;
    void Init() override;
    void* LoadFromPacks(char* path, uint32_t* size, bool skip) override;
    bool HasPacks() const override { return m_packsEnabled; }
    void SetPacksEnabled(bool enabled) override { m_packsEnabled = enabled; }
    bool Reserved8(void*) override { return false; }
    TFSFolderObject* GetFileHierarchy() override { return m_fileTree.get(); }

    // Frees a file buffer when no file system is left to do it (the buffers
    // are plain arrays, so any owner can give them back).
    static void FreeBuffer(void* buffer);

    const ZStorage& GetPackStorage() const { return m_packStorage; }

private:
    CVfs();

    std::unique_ptr<FolderStorage> m_folderStorage;
    ZStorage m_packStorage;
    bool m_packsEnabled = false;
    std::unique_ptr<TFSFolderObject> m_fileTree;
};

// The file system of the process; null outside start-up..shutdown.
extern std::unique_ptr<CVfs> g_pVfs;
