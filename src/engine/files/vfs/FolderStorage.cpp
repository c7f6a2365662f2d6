#include "engine/files/vfs/FolderStorage.h"

#include <cstdio>
#include <limits>
#include <memory>

#include "engine/files/vfs/IVfs.h"
#include "engine/files/vfs/vfs_assert.h"
#include "platform/Platform.h"

void* FolderStorage::Load(char* path, uint32_t* size) const
{
    if (!path) {
        VfsAssert("szData");
        return nullptr;
    }
    if (m_fileSystem && m_fileSystem->HasPacks()) {
        if (void* packed = m_fileSystem->LoadFromPacks(path, size, false)) {
            return packed;
        }
    }

    // Folders open fine here but are no files.
    const std::string disk = platform::ResolvePath(path);
    if (!platform::FileExists(disk)) {
        return nullptr;
    }
    std::FILE* file = std::fopen(disk.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    // The size is 32-bit and the buffer needs one byte more: larger files
    // cannot be handed out.
    if (length < 0 || static_cast<unsigned long>(length) >= std::numeric_limits<uint32_t>::max() ||
        std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    auto buffer = std::make_unique<uint8_t[]>(static_cast<size_t>(length) + 1);  // zero-filled
    const size_t read = std::fread(buffer.get(), 1, static_cast<size_t>(length), file);
    std::fclose(file);
    if (read != static_cast<size_t>(length)) {
        return nullptr;
    }
    if (size) {
        *size = static_cast<uint32_t>(length);
    }
    return buffer.release();
}
