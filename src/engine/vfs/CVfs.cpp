#include "engine/vfs/CVfs.h"

#include <cstdio>

#include "platform/Platform.h"

std::unique_ptr<CVfs> g_pVfs;

namespace {

bool IsVersionControlFolder(const std::string& name)
{
    return name == ".svn" || name == ".git" || name == ".hg";
}

// Splits a game path at '/' and '\', dropping empty components.
std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char ch : path) {
        if (ch == '/' || ch == '\\') {
            if (!current.empty()) {
                parts.push_back(current);
            }
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty()) {
        parts.push_back(current);
    }
    return parts;
}

void CollectFrom(const std::string& relative, std::vector<std::string>* out, bool recursive)
{
    const std::string disk = relative.empty() ? std::string(".") : relative;
    std::vector<platform::FolderEntry> entries = platform::ListFolder(disk, "*");
    for (const platform::FolderEntry& entry : entries) {
        if (!entry.isFolder) {
            out->push_back(relative + "/" + entry.name);
        }
    }
    if (!recursive) {
        return;
    }
    for (const platform::FolderEntry& entry : entries) {
        if (entry.isFolder && !IsVersionControlFolder(entry.name)) {
            CollectFrom(relative.empty() ? entry.name : relative + "/" + entry.name, out, true);
        }
    }
}

}  // namespace

void FileHierarchy::CollectFiles(const std::string& folder, std::vector<std::string>* out, bool recursive) const
{
    if (!out) {
        return;
    }
    // Find the folder on disk, one component at a time, ignoring case.
    std::string relative;
    for (const std::string& part : SplitPath(folder)) {
        const std::string parent = relative.empty() ? std::string(".") : relative;
        std::string found;
        for (const platform::FolderEntry& entry : platform::ListFolder(parent, "*")) {
            if (!entry.isFolder || IsVersionControlFolder(entry.name) || entry.name.size() != part.size()) {
                continue;
            }
            bool same = true;
            for (size_t i = 0; i < part.size() && same; ++i) {
                char a = entry.name[i], b = part[i];
                if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
                if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
                same = a == b;
            }
            if (same) {
                found = entry.name;
                break;
            }
        }
        if (found.empty()) {
            return;
        }
        relative = relative.empty() ? found : relative + "/" + found;
    }
    CollectFrom(relative, out, recursive);
}

std::unique_ptr<CVfs> CVfs::Create()
{
    return std::unique_ptr<CVfs>(new CVfs());
}

CVfs::~CVfs() = default;

void* CVfs::LoadFile(const char* path, uint32_t* size)
{
    if (!path) {
        return nullptr;
    }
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
    if (length < 0 || static_cast<unsigned long>(length) >= 0xFFFFFFFFul || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    auto* buffer = new uint8_t[static_cast<size_t>(length) + 1]();
    const size_t read = std::fread(buffer, 1, static_cast<size_t>(length), file);
    std::fclose(file);
    if (read != static_cast<size_t>(length)) {
        delete[] buffer;
        return nullptr;
    }
    if (size) {
        *size = static_cast<uint32_t>(length);
    }
    return buffer;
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
    if (!m_hierarchy) {
        m_hierarchy = std::make_unique<FileHierarchy>();
    }
}
