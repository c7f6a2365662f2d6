// The object-definition checker: checks the object definitions of the data
// folders against the file hierarchy and counts loading progress.
//
// One instance, created on first use and released by shutdown; main thread.
// For now it only keeps the hierarchy it was given; the checks will live
// here.
#pragma once

class CVfs;
class TFSFolderObject;

class ObjectChecker {
public:
    // The checker, created on first use.
    static ObjectChecker* Instance();
    // Deletes the checker; nothing when none exists.
    static void Release();

    // Stores the file system's hierarchy and answers it (null without a
    // file system).
    TFSFolderObject* SetHierarchy(CVfs* fileSystem);
    TFSFolderObject* GetHierarchy() const { return m_hierarchy; }

private:
    TFSFolderObject* m_hierarchy = nullptr;
};
