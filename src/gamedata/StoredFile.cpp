#include "gamedata/StoredFile.h"

#include <cerrno>
#include <set>

#include "engine/core/hash_update.h"
#include "engine/core/StringUtils.h"
#include "platform/Platform.h"

namespace {

StoredFileFaultHook& FaultHook()
{
    static StoredFileFaultHook hook;
    return hook;
}

bool Faulted(StoredFileStep step, const std::string& path)
{
    const StoredFileFaultHook& hook = FaultHook();
    return hook && hook(step, path);
}

std::set<std::string>& KeptFiles()
{
    static std::set<std::string> kept;
    return kept;
}

// True (and logged) when the path is kept for this run.
bool RefusedAsKept(const std::string& path, const char* what)
{
    if (!IsStoredFileKept(path)) {
        return false;
    }
    LogDataLine("Not %s %s: it could not be read in this run and is kept as it is", what, path.c_str());
    return true;
}

}  // namespace

void KeepStoredFileThisRun(const std::string& path)
{
    KeptFiles().insert(platform::ResolvePath(path));
}

bool IsStoredFileKept(const std::string& path)
{
    const std::set<std::string>& kept = KeptFiles();
    return !kept.empty() && kept.count(platform::ResolvePath(path)) != 0;
}

void ClearKeptStoredFiles()
{
    KeptFiles().clear();
}

void SetStoredFileFaultHook(StoredFileFaultHook hook)
{
    FaultHook() = std::move(hook);
}

StoredFile::~StoredFile()
{
    if (m_file) {
        std::fclose(m_file);
    }
}

bool StoredFile::Open(const std::string& path, Mode mode)
{
    if (m_file) {
        Close();
    }
    m_path = path;
    m_writing = mode != Mode::Read;
    m_writeFailed = false;
    m_readFailed = false;
    m_missing = false;
    const std::string resolved = platform::ResolvePath(path);
    if (m_writing && RefusedAsKept(path, "writing")) {
        return false;
    }
    if (Faulted(StoredFileStep::Open, path)) {
        // A fault on a file that is there stands for a system refusal.
        m_missing = !platform::FileExists(resolved) && !platform::FolderExists(resolved);
        if (m_writing) {
            LogDataLine("Cannot open %s for writing", path.c_str());
        }
        return false;
    }
    switch (mode) {
    case Mode::Read:
        m_file = std::fopen(resolved.c_str(), "rb");
        break;
    case Mode::CreateTruncate:
        m_file = std::fopen(resolved.c_str(), "w+b");
        break;
    case Mode::OpenOrCreate:
        m_file = std::fopen(resolved.c_str(), "r+b");
        if (!m_file) {
            m_file = std::fopen(resolved.c_str(), "w+b");
        }
        break;
    }
    if (!m_file) {
        m_missing = errno == ENOENT;
        if (m_writing) {
            LogDataLine("Cannot open %s for writing", path.c_str());
        }
    }
    return m_file != nullptr;
}

bool StoredFile::Write(const void* bytes, size_t length)
{
    if (!m_file || m_writeFailed) {
        m_writeFailed = true;
        return false;
    }
    if (length == 0) {
        return true;
    }
    if (Faulted(StoredFileStep::Write, m_path) || std::fwrite(bytes, 1, length, m_file) != length) {
        if (!m_writeFailed) {
            LogDataLine("Writing %s failed", m_path.c_str());
        }
        m_writeFailed = true;
        return false;
    }
    return true;
}

size_t StoredFile::Read(void* bytes, size_t length)
{
    if (!m_file) {
        m_readFailed = true;
        return 0;
    }
    const size_t got = std::fread(bytes, 1, length, m_file);
    if (got < length && std::ferror(m_file)) {
        m_readFailed = true;
        std::clearerr(m_file);
    }
    return got;
}

bool StoredFile::Seek(long offset, int origin)
{
    if (!m_file || std::fseek(m_file, offset, origin) != 0) {
        if (m_writing) {
            m_writeFailed = true;
        }
        return false;
    }
    return true;
}

long StoredFile::Tell() const
{
    return m_file ? std::ftell(m_file) : -1;
}

long StoredFile::Size() const
{
    if (!m_file) {
        return -1;
    }
    const long here = std::ftell(m_file);
    if (here < 0 || std::fseek(m_file, 0, SEEK_END) != 0) {
        return -1;
    }
    const long size = std::ftell(m_file);
    std::fseek(m_file, here, SEEK_SET);
    return size;
}

bool StoredFile::Flush()
{
    if (!m_file) {
        return false;
    }
    if (Faulted(StoredFileStep::Flush, m_path) || !platform::SyncFile(m_file)) {
        if (m_writing && !m_writeFailed) {
            LogDataLine("Flushing %s failed", m_path.c_str());
        }
        m_writeFailed = m_writeFailed || m_writing;
        return false;
    }
    return true;
}

uint32_t StoredFile::Checksum(long offset)
{
    if (!m_file) {
        return 0;
    }
    std::fflush(m_file);
    return FileChecksum(m_file, offset);
}

bool StoredFile::Close()
{
    if (!m_file) {
        return !m_writeFailed;
    }
    bool ok = true;
    if (m_writing) {
        ok = Flush();
    }
    if (m_writing && Faulted(StoredFileStep::Close, m_path)) {
        ok = false;
    }
    if (std::fclose(m_file) != 0) {
        ok = false;
    }
    m_file = nullptr;
    if (m_writing) {
        ok = ok && !m_writeFailed;
        if (!ok && !m_writeFailed) {
            LogDataLine("Closing %s failed", m_path.c_str());
        }
        m_writeFailed = m_writeFailed || !ok;
    }
    return ok;
}

bool ReplaceStoredFile(const std::string& from, const std::string& to)
{
    if (RefusedAsKept(to, "replacing")) {
        return false;
    }
    if (Faulted(StoredFileStep::Replace, to) || !platform::ReplaceFile(from, to)) {
        LogDataLine("Cannot move %s onto %s", from.c_str(), to.c_str());
        return false;
    }
    return true;
}

bool RemoveStoredFile(const std::string& path)
{
    if (RefusedAsKept(path, "deleting")) {
        return false;
    }
    if (Faulted(StoredFileStep::Remove, path)) {
        return false;
    }
    return platform::DeleteFile(path);
}

bool WriteStoredFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    StoredFile file;
    if (!file.Open(temporary, StoredFile::Mode::CreateTruncate)) {
        return false;
    }
    file.Write(bytes.data(), bytes.size());
    if (!file.Close()) {
        RemoveStoredFile(temporary);
        return false;
    }
    return ReplaceStoredFile(temporary, path);
}
