// Builds small zip packs for the file-system tests with minizip's writer.
#pragma once

#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace packkit {

struct Entry {
    std::string name;
    std::string data;
    const char* password = nullptr;  // set: the entry is encrypted
};

// Writes a zip archive holding the entries, deflated, in the given order.
inline void WriteZip(const std::string& path, const std::vector<Entry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr) << path;
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size()));
        ASSERT_EQ(zipOpenNewFileInZip3(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                       e.password, crc),
                  ZIP_OK);
        if (!e.data.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A pack in the working folder's "Packs" folder.
inline void WritePack(const std::string& fileName, const std::vector<Entry>& entries)
{
    ASSERT_TRUE(platform::CreateFolders("Packs"));
    WriteZip(platform::ResolvePath("Packs/" + fileName), entries);
}

// Writes a file, reusing folders of any case on the way.
inline void WriteFile(const std::string& path, const std::string& data)
{
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        ASSERT_TRUE(platform::CreateFolders(path.substr(0, slash)));
    }
    std::ofstream file(platform::ResolvePath(path), std::ios::binary);
    ASSERT_TRUE(file) << path;
    file << data;
}

}  // namespace packkit
