#include "engine/files/vfs/CVfs.h"

#include <cstdio>
#include <string>

#include "engine/files/vfs/FileHierarchy.h"
#include "engine/files/vfs/FolderStorage.h"
#include "engine/files/vfs/vfs_assert.h"

std::unique_ptr<CVfs> g_pVfs;

void VfsAssert(const char* argument)
{
    std::fprintf(stderr, "Assertion failed: %s\n", argument);
}

CVfs::CVfs() : m_folderStorage(std::make_unique<FolderStorage>(this)) {}

std::unique_ptr<CVfs> CVfs::Create()
{
    return std::unique_ptr<CVfs>(new CVfs());
}

CVfs::~CVfs()
{
    m_folderStorage.reset();
    if (m_fileTree) {
        m_fileTree->Clear();
        m_fileTree.reset();
    }
    m_packStorage.Clear();
}

void* CVfs::LoadFile(const char* path, uint32_t* size)
{
    if (!path) {
        return m_folderStorage->Load(nullptr, size);
    }
    // A pack lookup rewrites the text it is given; the caller's stays as it
    // was. Any length fits.
    std::string copy(path);
    return m_folderStorage->Load(copy.data(), size);
}

void* CVfs::LoadFileInPlace(char* path, uint32_t* size)
{
    return m_folderStorage->Load(path, size);
}

void CVfs::FreeFile(void** buffer)
{
    if (buffer && *buffer) {
        FreeBuffer(*buffer);
        *buffer = nullptr;
    }
}

void CVfs::FreeBuffer(void* buffer)
{
    delete[] static_cast<uint8_t*>(buffer);
}

void CVfs::Init()
{
    m_packStorage.Start();
    if (!m_fileTree) {
        m_fileTree = FileHierarchy::Build();
    }
}

void* CVfs::LoadFromPacks(char* path, uint32_t* size, bool skip)
{
    return m_packStorage.Load(path, size, skip);
}
