#include "engine/files/vfs/FileHierarchy.h"

#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/vfs_assert.h"
#include "platform/Platform.h"

namespace {

bool EqualNoCaseAscii(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Folder listings go through the platform layer, which lists names in the
// same order every time (case-insensitive), so the tree's order is stable.
void Scan(const std::string& disk, TFSFolderObject* folder)
{
    for (const platform::FolderEntry& entry : platform::ListFolder(disk, "*")) {
        if (entry.isFolder) {
            // Version-control bookkeeping is not game data.
            if (entry.name == "." || entry.name == ".." || entry.name == ".svn") {
                continue;
            }
            TFSFolderObject* child = folder->AddFolder(entry.name.c_str());
            Scan(disk.empty() ? entry.name : disk + "/" + entry.name, child);
        } else {
            folder->AddFile(entry.name.c_str());
        }
    }
}

void CollectFrom(const TFSFolderObject& folder, std::vector<std::string>* out, bool recursive)
{
    if (const std::vector<TFSFileObject>* files = folder.GetFiles()) {
        for (const TFSFileObject& file : *files) {
            out->push_back(folder.GetPath() + "/" + file.GetName());
        }
    }
    if (!recursive) {
        return;
    }
    if (const std::vector<TFSFolderObject>* subfolders = folder.GetSubfolders()) {
        for (const TFSFolderObject& sub : *subfolders) {
            CollectFrom(sub, out, true);
        }
    }
}

}  // namespace

// ------------------------------------------------------------- objects --

TFSObject::TFSObject(std::string name, int32_t kind) : m_name(std::move(name)), m_kind(kind) {}

TFSObject::~TFSObject() = default;

TFSFileObject::TFSFileObject(std::string name) : TFSObject(std::move(name), kFile) {}

TFSFolderObject::TFSFolderObject(std::string name, std::string path)
    : TFSObject(std::move(name), kFolder), m_path(std::move(path))
{
}

TFSFolderObject::~TFSFolderObject() = default;

void TFSFolderObject::Clear()
{
    if (m_subfolders) {
        for (TFSFolderObject& sub : *m_subfolders) {
            sub.Clear();
        }
        m_subfolders.reset();
    }
    if (m_files) {
        for (TFSFileObject& file : *m_files) {
            file.Clear();
        }
        m_files.reset();
    }
}

TFSFileObject* TFSFolderObject::AddFile(const char* name)
{
    if (!name) {
        VfsAssert("szName");
        return nullptr;
    }
    if (!m_files) {
        m_files = std::make_unique<std::vector<TFSFileObject>>();
    }
    m_files->emplace_back(name);
    return &m_files->back();
}

TFSFolderObject* TFSFolderObject::AddFolder(const char* name)
{
    if (!name) {
        VfsAssert("szName");
        return nullptr;
    }
    if (!m_subfolders) {
        m_subfolders = std::make_unique<std::vector<TFSFolderObject>>();
    }
    m_subfolders->emplace_back(name, m_path.empty() ? std::string(name) : m_path + "/" + name);
    return &m_subfolders->back();
}

const TFSFolderObject* TFSFolderObject::FindFolder(const std::string& path) const
{
    const TFSFolderObject* current = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        if (slash > start) {
            const std::string component = path.substr(start, slash - start);
            const std::vector<TFSFolderObject>* subfolders = current->GetSubfolders();
            if (!subfolders) {
                return nullptr;
            }
            const TFSFolderObject* found = nullptr;
            for (const TFSFolderObject& sub : *subfolders) {
                if (EqualNoCaseAscii(sub.GetName(), component)) {
                    found = &sub;
                    break;
                }
            }
            if (!found) {
                return nullptr;
            }
            current = found;
        }
        start = slash + 1;
    }
    return current;
}

// ---------------------------------------------------------- operations --

namespace FileHierarchy {

std::unique_ptr<TFSFolderObject> Build()
{
    auto root = std::make_unique<TFSFolderObject>("ROOT");
    Scan(std::string(), root.get());
    return root;
}

void CollectFiles(const TFSFolderObject* root, const std::string& path, std::vector<std::string>* out,
                  bool recursive)
{
    if (!root || !out) {
        return;
    }
    if (const TFSFolderObject* folder = root->FindFolder(path)) {
        CollectFrom(*folder, out, recursive);
    }
}

void CollectFiles(const std::string& path, std::vector<std::string>* out, bool recursive)
{
    CollectFiles(g_pVfs ? g_pVfs->GetFileHierarchy() : nullptr, path, out, recursive);
}

}  // namespace FileHierarchy
