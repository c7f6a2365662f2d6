#include "engine/files/vfs/xstorage/ZStorage.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/hash_update.h"
#include "engine/files/vfs/vfs_assert.h"
#include "platform/Platform.h"

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The zip library reads archives itself, so hand it the name the disk knows.
unzFile OpenArchive(const std::string& path)
{
    return unzOpen64(platform::ResolvePath(path).c_str());
}

// Indexes one archive; false when it is no zip archive.
bool IndexArchive(const std::string& path, std::map<uint32_t, ZStorage::Entry>* entries)
{
    unzFile zip = OpenArchive(path);
    if (!zip) {
        return false;
    }
    int status = unzGoToFirstFile(zip);
    while (status == UNZ_OK) {
        unz_file_info64 info{};
        // Names are kept to 259 bytes; the last byte stays the terminator
        // even when the library has to cut a longer name.
        char name[260] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) == UNZ_OK) {
            // Entries we cannot read without a password are no use to us;
            // the library would open them and hand out garbage. Sizes that
            // leave no room for the terminator cannot be loaded either.
            const bool encrypted = (info.flag & 1u) != 0;
            const bool fits = info.uncompressed_size < std::numeric_limits<uint32_t>::max();
            if (!encrypted && fits && unzOpenCurrentFile(zip) == UNZ_OK) {
                unz64_file_pos pos{};
                if (unzGetFilePos64(zip, &pos) == UNZ_OK) {
                    for (char* c = name; *c; ++c) {
                        *c = UpperAscii(*c);
                    }
                    uint32_t hash = 0;
                    HashUpdate(hash, name, std::strlen(name));
                    ZStorage::Entry& entry = (*entries)[hash];  // a colliding later name wins
                    entry.posInCentralDir = pos.pos_in_zip_directory;
                    entry.fileNumber = pos.num_of_file;
                    entry.size = static_cast<uint32_t>(info.uncompressed_size);
                }
                unzCloseCurrentFile(zip);
            }
        }
        status = unzGoToNextFile(zip);
    }
    unzClose(zip);
    return true;
}

}  // namespace

uint32_t ZStorage::HashName(const std::string& path)
{
    std::string key = path;
    for (char& c : key) {
        c = c == '\\' ? '/' : UpperAscii(c);
    }
    uint32_t hash = 0;
    HashUpdate(hash, key.data(), key.size());
    return hash;
}

void ZStorage::Start()
{
    m_packs.clear();
    for (const platform::FolderEntry& file : platform::ListFolder("Packs", "*.*")) {
        if (file.isFolder) {
            continue;
        }
        Pack pack;
        pack.path = "Packs/" + file.name;
        if (IndexArchive(pack.path, &pack.entries)) {
            m_packs.push_back(std::move(pack));
        }
    }
}

void ZStorage::Clear()
{
    m_packs.clear();
}

void* ZStorage::Load(char* path, uint32_t* size, bool skip) const
{
    if (!path) {
        VfsAssert("szPath");
        return nullptr;
    }
    if (!*path) {
        return nullptr;
    }
    for (char* c = path; *c; ++c) {
        *c = *c == '\\' ? '/' : UpperAscii(*c);
    }
    uint32_t hash = 0;
    HashUpdate(hash, path, std::strlen(path));
    if (size) {
        *size = 0;
    }
    if (skip) {
        return nullptr;
    }
    for (const Pack& pack : m_packs) {
        const auto it = pack.entries.find(hash);
        if (it == pack.entries.end()) {
            continue;
        }
        unzFile zip = OpenArchive(pack.path);
        if (!zip) {
            return nullptr;  // the pack went away since Start: leave it to the disk
        }
        unz64_file_pos pos{it->second.posInCentralDir, it->second.fileNumber};
        if (unzGoToFilePos64(zip, &pos) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) {
            unzClose(zip);
            continue;
        }
        const uint32_t found = it->second.size;
        if (found == 0) {
            unzClose(zip);
            return nullptr;
        }
        auto buffer = std::make_unique<uint8_t[]>(static_cast<size_t>(found) + 1);
        buffer[found] = 0;
        uint32_t done = 0;
        while (done < found) {
            // The library counts in int: read in pieces well below its limit.
            const unsigned piece = std::min<uint32_t>(found - done, 1u << 30);
            const int n = unzReadCurrentFile(zip, buffer.get() + done, piece);
            if (n <= 0) {
                break;
            }
            done += static_cast<uint32_t>(n);
        }
        if (done == found) {
            unzCloseCurrentFile(zip);
            unzClose(zip);
            if (size) {
                *size = found;
            }
            return buffer.release();
        }
        // A damaged entry: another pack may hold a good copy.
        unzClose(zip);
    }
    return nullptr;
}
