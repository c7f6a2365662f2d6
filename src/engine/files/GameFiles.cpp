#include "engine/files/GameFiles.h"

#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/FileHierarchy.h"
#include "platform/Platform.h"

namespace {

std::string g_logFolder;

}  // namespace

void* VfsLoadFile(const char* path, uint32_t* size)
{
    return g_pVfs ? g_pVfs->LoadFile(path, size) : nullptr;
}

void VfsFreeFile(void* buffer)
{
    if (g_pVfs) {
        g_pVfs->FreeFile(&buffer);
    } else {
        CVfs::FreeBuffer(buffer);
    }
}

int EnumFolderFiles(const char* folder, std::vector<std::string>* out)
{
    if (!g_pVfs || !g_pVfs->GetFileHierarchy()) {
        return -1;
    }
    FileHierarchy::CollectFiles(folder ? folder : "", out, true);
    return 0;
}

bool FileExists(const char* path)
{
    return path && platform::FileExists(platform::ResolvePath(path));
}

void DeleteFolderTree(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    platform::DeleteFolderTree(platform::ResolvePath(path));
}

const std::string& GetLogFolder()
{
    return g_logFolder;
}

void SetLogFolder(const std::string& folder)
{
    g_logFolder = folder;
}
