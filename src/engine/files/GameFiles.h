// The game's file helpers over the virtual file system and the disk: whole
// files through the packs and folders, folder listings, existence checks,
// tree deletion, and the folder of the game's own logs.
//
// Every layer above the engine reads its data through these. Main thread,
// except VfsLoadFile/VfsFreeFile, which the loading thread may call while
// it holds the render lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whole file through the file system (engine func state 1010); null when
// absent.
void* VfsLoadFile(const char* path, uint32_t* size);
// Gives a buffer of VfsLoadFile back (func state 1020).
void VfsFreeFile(void* buffer);
// The files below a folder, recursively (func state 0); -1 without a file
// system or file hierarchy.
int EnumFolderFiles(const char* folder, std::vector<std::string>* out);

// True when the path names an existing file (not a folder).
bool FileExists(const char* path);
// Deletes a folder with everything in it; symbolic links inside are
// removed, never followed. Nothing for an empty path.
void DeleteFolderTree(const std::string& path);

// The folder of the game's own logs, "Logs\" (with a backslash).
const std::string& GetLogFolder();
void SetLogFolder(const std::string& folder);
