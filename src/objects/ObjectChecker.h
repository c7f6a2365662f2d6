// The object-definition checker: scene objects are described in XML files,
// one object per file, under "data/scripts/objects/". The checker reads
// those files folder by folder when they are first needed, hands each
// object to the scene's description store and refuses an object whose name
// does not fit its folder: the digit groups at the start of a name name the
// folder (GetObjectFolder), so 01_02_lamp must lie in a folder ending in
// 01/02. A refused object stays unregistered and, while QA logging is on,
// is written to "Logs/object_errors.txt".
//
// One instance, created on first use and deleted by Destroy. It keeps the
// file tree of the virtual file system without owning it. The description
// store lives in the scene layer above (Service<DescriptionStore>), and the
// loading screen counts the files it lists (Service<LoadingScreenProgress>).
// Main thread only.
#pragma once

#include <map>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class CVfs;
class TFSFolderObject;

// The QA logging switch: the automatic test driver raises it once it has
// read a configuration with logging on. Off by default.
extern bool QaLoggingEnabled;

class ObjectChecker {
public:
    // The folder whose objects are shared by every scene; its names are
    // never checked against their folder.
    static constexpr const char* kCommonFolder = "data/scripts/objects/common";
    // Written while QA logging is on; start-up deletes it first.
    static constexpr const char* kErrorLog = "Logs/object_errors.txt";

    // The checker, created empty on first use.
    static ObjectChecker* Instance();
    // Forgets everything and deletes the checker; nothing when none exists.
    static void Destroy();

    // The file tree in which folders are listed (null: nothing is checked).
    void SetFileTree(TFSFolderObject* tree) { m_fileTree = tree; }
    // The same, taken from a file system (null clears it); answers the tree.
    TFSFolderObject* SetFileTree(CVfs* fileSystem);
    TFSFolderObject* GetFileTree() const { return m_fileTree; }

    // Forgets the checked folders, so each is read again when next asked.
    void Clear() { m_checkedFolders.clear(); }

    // Reads the object files of a folder (and of its subfolders when asked)
    // once; the folder is compared without letter case, slash kind or
    // trailing slashes.
    void Check(const std::string& folder, bool includeSubfolders);
    // Checks the folder that holds a file (the scene-file loaders' form).
    void CheckFileFolder(const std::string& filePath);
    // Checks and registers the object of a parsed definition file; true
    // when it was registered or already known.
    bool CheckObject(const pugi::xml_document& doc, const std::string& filePath, bool common);

    // Whether a folder (as Check normalises it) has been read.
    bool IsChecked(const std::string& folder) const;

    // Lower case, slashes only, no trailing slash.
    static std::string NormaliseFolder(const std::string& folder);

private:
    TFSFolderObject* m_fileTree = nullptr;
    std::map<std::string, int> m_checkedFolders;
};
