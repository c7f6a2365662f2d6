// The file layer under the player's stored files: profiles, the options
// file, location saves and their companions. Every open, write, flush,
// close, replace and delete of those files goes through here, so a write
// failure is always seen by the caller (and logged), and tests can make any
// single step fail as a full disk or a killed process would.
//
// Paths are UTF-8 and resolved case-insensitively. A StoredFile is used by
// one thread at a time; the fault hook belongs to the main thread (tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// The steps a fault hook can make fail.
enum class StoredFileStep { Open, Write, Flush, Close, Replace, Remove };

// Called before each step with the step and the path of the file; answering
// true makes the step fail as the system would (nothing written, nothing
// moved). An empty hook (the default) lets every step run.
using StoredFileFaultHook = std::function<bool(StoredFileStep step, const std::string& path)>;
void SetStoredFileFaultHook(StoredFileFaultHook hook);

class StoredFile {
public:
    enum class Mode {
        Read,             // an existing file, from its start
        CreateTruncate,   // read and write; created or emptied
        OpenOrCreate,     // read and write; created when absent, kept otherwise
    };

    StoredFile() = default;
    ~StoredFile();  // closes without reporting; call Close to see failures
    StoredFile(const StoredFile&) = delete;
    StoredFile& operator=(const StoredFile&) = delete;

    // False (and logged for the writing modes) when the file cannot be
    // opened; the folder must exist. A file kept for this run
    // (KeepStoredFileThisRun) is never opened for writing.
    bool Open(const std::string& path, Mode mode);
    bool IsOpen() const { return m_file != nullptr; }
    // After a failed Open: true when there was no such file, false when the
    // file is there but could not be opened (no permission, no free file
    // handle, a fault). A reader must never take the second for the first.
    bool Missing() const { return m_missing; }
    const std::string& Path() const { return m_path; }

    // Writes all bytes or fails; a failure marks the file failed.
    bool Write(const void* bytes, size_t length);
    // Reads up to `length` bytes and answers how many came; fewer at the end
    // of the file, or when the read failed (then ReadFailed is true).
    size_t Read(void* bytes, size_t length);
    bool ReadFailed() const { return m_readFailed; }

    bool Seek(long offset, int origin = SEEK_SET);
    long Tell() const;
    long Size() const;

    // Pushes what was written to the disk (the data, not only the buffers).
    bool Flush();
    // The game's checksum of every byte from `offset` to the end; 0 when
    // there are none or the read fails.
    uint32_t Checksum(long offset);

    // Closes the file; false when an earlier write, the final flush or the
    // close itself failed.
    bool Close();

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
    bool m_writing = false;
    bool m_writeFailed = false;
    bool m_readFailed = false;
    bool m_missing = false;
};

// Keeps a file exactly as it is for the rest of the run: opening it for
// writing, replacing it and deleting it all fail (logged). For a player's
// file that exists but could not be read: writing a fresh one over it would
// lose what it holds.
void KeepStoredFileThisRun(const std::string& path);
bool IsStoredFileKept(const std::string& path);
// Forgets every kept file, as a new run would (tests).
void ClearKeptStoredFiles();

// Moves `from` onto `to` in one step, replacing `to`: a reader sees either
// the old or the new file, never a part. False (logged) on failure, with
// both files left as they were.
bool ReplaceStoredFile(const std::string& from, const std::string& to);
// Deletes a file (never a folder; a symbolic link itself, not its target).
// False when there was nothing to delete or it failed.
bool RemoveStoredFile(const std::string& path);
// Writes `bytes` to `path` through `path`".tmp": the temporary is written,
// flushed and closed, then moved onto `path`. On any failure `path` is left
// as it was and false is answered (logged); the temporary is removed unless
// it was complete and only the final move failed.
bool WriteStoredFileAtomically(const std::string& path, const std::string& bytes);
