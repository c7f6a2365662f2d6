// The file tree: every folder and file below the working folder, built once
// by the file system's first Init and kept until it is destroyed, so folder
// listings never go back to the disk.
//
// Built on the main thread; read-only afterwards, so any thread may look
// things up while the file system lives. Folders and files are held by
// value in their parent's vectors: a pointer answered by AddFolder/AddFile
// stays valid until the next add to the same folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFSObject {
public:
    enum Kind : int32_t { kFolder = 1, kFile = 2 };

    TFSObject(std::string name, int32_t kind);
    TFSObject(TFSObject&&) noexcept = default;
    TFSObject& operator=(TFSObject&&) noexcept = default;
    virtual ~TFSObject();

    virtual void Clear() {}

    const std::string& GetName() const { return m_name; }
    int32_t GetKind() const { return m_kind; }

protected:
    std::string m_name;
    int32_t m_kind;
};

class TFSFileObject : public TFSObject {
public:
    explicit TFSFileObject(std::string name);
};

class TFSFolderObject : public TFSObject {
public:
    // The root is "ROOT" with an empty path; other folders get theirs from
    // AddFolder.
    explicit TFSFolderObject(std::string name, std::string path = {});
    TFSFolderObject(TFSFolderObject&&) noexcept = default;
    TFSFolderObject& operator=(TFSFolderObject&&) noexcept = default;
    ~TFSFolderObject() override;

    // Destroys every subfolder (after clearing it) and every file.
    void Clear() override;

    // Appends a file (null name: refused, null).
    TFSFileObject* AddFile(const char* name);
    // Appends an empty subfolder whose path is this path + "/" + name, or
    // only the name below the root (null name: refused, null).
    TFSFolderObject* AddFolder(const char* name);
    // The folder reached by following the "/"-separated components (ASCII
    // case ignored, empty components skipped); this folder for an empty
    // path; null when a component is missing.
    const TFSFolderObject* FindFolder(const std::string& path) const;

    // Relative to the working folder with "/" between components; empty for
    // the root.
    const std::string& GetPath() const { return m_path; }
    // In listing order; null until the first subfolder or file was added.
    const std::vector<TFSFolderObject>* GetSubfolders() const { return m_subfolders.get(); }
    const std::vector<TFSFileObject>* GetFiles() const { return m_files.get(); }

private:
    std::string m_path;
    std::unique_ptr<std::vector<TFSFolderObject>> m_subfolders;
    std::unique_ptr<std::vector<TFSFileObject>> m_files;
};

namespace FileHierarchy {

// A new tree of everything below the working folder: the root "ROOT", then
// every folder except ".svn" (with its contents) and every file, in the
// order the disk lists them.
std::unique_ptr<TFSFolderObject> Build();

// Appends "folder path/file name" for every file of the folder found by
// FindFolder(path) on root (files of the root come out as "/name"); with
// recursive, also those of every subfolder, depth first, in order. Nothing
// for a folder the tree does not hold.
void CollectFiles(const TFSFolderObject* root, const std::string& path, std::vector<std::string>* out,
                  bool recursive);
// The same over the tree of the process's file system (g_pVfs); nothing
// when there is none.
void CollectFiles(const std::string& path, std::vector<std::string>* out, bool recursive);

}  // namespace FileHierarchy
