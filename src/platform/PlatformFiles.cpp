// Paths, folders, listings and the single-instance lock.
//
// The data tree was made on a case-insensitive system with backslashes, so
// every disk access goes through ResolvePath.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/PlatformInternal.h"

namespace platform {
namespace {

// Folded to upper case, as the original system's file system orders
// names: "_" sorts after the letters, not before them.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    return true;
}

bool NameExists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entries of a folder, without "." and "..".
std::vector<std::string> ReadNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

// The name in `folder` that matches `component`: itself when it exists,
// else the first case-insensitive match in listing order, else empty.
std::string FindComponent(const std::string& folder, const std::string& component) {
    if (NameExists(folder + component))
        return component;
    std::vector<std::string> names = ReadNames(folder);
    std::sort(names.begin(), names.end(), LessNoCase);
    for (const std::string& name : names) {
        if (EqualNoCase(name, component))
            return name;
    }
    return {};
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

// Deletes everything inside the open folder `dirFd` (which it closes),
// never following a symbolic link.
bool ClearFolder(int dirFd) {
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return false;
    }
    bool ok = true;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
    }
    const int fd = dirfd(dir);
    for (const std::string& name : names) {
        struct stat st {};
        if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // A read-only folder cannot give up its entries: make it ours
            // to empty first.
            if ((st.st_mode & (S_IWUSR | S_IXUSR | S_IRUSR)) != (S_IWUSR | S_IXUSR | S_IRUSR))
                fchmodat(fd, name.c_str(), st.st_mode | S_IWUSR | S_IXUSR | S_IRUSR, 0);
            const int child = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 || !ClearFolder(child))
                ok = false;
            if (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                ok = false;
        } else if (unlinkat(fd, name.c_str(), 0) != 0) {
            ok = false;  // files, and symbolic links themselves
        }
    }
    closedir(dir);
    return ok;
}

}  // namespace

bool LessNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(FoldCase(a[i]));
        const unsigned char cb = static_cast<unsigned char>(FoldCase(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;  // names that differ only in case keep a fixed order
}

bool MatchWildcard(const std::string& pattern, const std::string& name) {
    if (pattern == "*" || pattern == "*.*")
        return true;
    // Iterative match with one backtrack point for the last '*'.
    auto match = [](const std::string& p, const std::string& s) {
        size_t pi = 0, si = 0, starP = std::string::npos, starS = 0;
        while (si < s.size()) {
            if (pi < p.size() && (p[pi] == '?' || FoldCase(p[pi]) == FoldCase(s[si]))) {
                ++pi;
                ++si;
            } else if (pi < p.size() && p[pi] == '*') {
                starP = pi++;
                starS = si;
            } else if (starP != std::string::npos) {
                pi = starP + 1;
                si = ++starS;
            } else {
                return false;
            }
        }
        while (pi < p.size() && p[pi] == '*')
            ++pi;
        return pi == p.size();
    };
    if (match(pattern, name))
        return true;
    // "name.*" also finds "name": a name without a dot has an empty
    // extension.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos)
        return match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

std::string GetProgramFolder() {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return "./";
    buffer.resize(static_cast<size_t>(n));
    const size_t slash = buffer.rfind('/');
    if (slash == std::string::npos)
        return "./";
    return buffer.substr(0, slash + 1);
}

std::string ResolvePath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty() || NameExists(p))
        return p;

    const std::vector<std::string> parts = SplitPath(p);
    std::string out;
    bool searching = true;  // stops at the first component that is missing
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i > 0)
            out += '/';
        if (part.empty() || part == "." || part == "..") {
            out += part;
            continue;
        }
        if (searching) {
            const std::string found = FindComponent(out, part);
            if (!found.empty()) {
                out += found;
                continue;
            }
            searching = false;
        }
        out += part;
    }
    return out;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) { return IsDirectory(ResolvePath(path)); }

bool CreateFolders(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty())
        return false;
    const std::vector<std::string> parts = SplitPath(p);
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i > 0)
            out += '/';
        if (part.empty() || part == "." || part == "..") {
            out += part;
            continue;
        }
        const std::string found = FindComponent(out, part);
        if (!found.empty() && IsDirectory(out + found)) {
            out += found;
            continue;
        }
        // Nothing of that name in any case (or only a file): make it.
        out += part;
        if (mkdir(out.c_str(), 0755) != 0 && !(errno == EEXIST && IsDirectory(out)))
            return false;
    }
    return IsDirectory(out);
}

bool DeleteFile(const std::string& path) {
    const std::string p = ResolvePath(path);
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return unlink(p.c_str()) == 0;
}

bool DeleteFolderTree(const std::string& path) {
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty())
        return false;
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return unlink(p.c_str()) == 0;  // the link goes, never what it points at
    if (!S_ISDIR(st.st_mode))
        return false;
    if ((st.st_mode & S_IRWXU) != S_IRWXU)
        chmod(p.c_str(), st.st_mode | S_IRWXU);
    const int fd = open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    ClearFolder(fd);
    return rmdir(p.c_str()) == 0;
}

bool RemoveFolder(const std::string& path) {
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st {};
    if (p.empty() || lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return rmdir(p.c_str()) == 0;
}

bool IsSymbolicLink(const std::string& path) {
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st {};
    return !p.empty() && lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool SyncFile(std::FILE* file) {
    if (!file || std::fflush(file) != 0)
        return false;
    return fsync(fileno(file)) == 0;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern) {
    std::vector<FolderEntry> entries;
    std::string dir = ResolvePath(folder.empty() ? std::string("./") : folder);
    if (dir.empty() || dir.back() != '/')
        dir.push_back('/');
    for (const std::string& name : ReadNames(dir)) {
        if (!MatchWildcard(pattern, name))
            continue;
        struct stat st {};
        const bool link = lstat((dir + name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        entries.push_back({name, !link && IsDirectory(dir + name), link});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return LessNoCase(a.name, b.name); });
    return entries;
}

std::string GetProgramName() {
    std::string buffer(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    buffer.resize(static_cast<size_t>(n));
    // The kernel marks a program file replaced while it runs.
    const std::string deleted = " (deleted)";
    if (buffer.size() > deleted.size() && buffer.compare(buffer.size() - deleted.size(), deleted.size(), deleted) == 0)
        buffer.resize(buffer.size() - deleted.size());
    const size_t slash = buffer.rfind('/');
    return slash == std::string::npos ? buffer : buffer.substr(slash + 1);
}

std::string GetHomeFolder() {
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty()) {
        passwd pw{};
        passwd* result = nullptr;
        std::vector<char> buf(16384);
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
            homeDir = result->pw_dir;
    }
    while (homeDir.size() > 1 && homeDir.back() == '/')
        homeDir.pop_back();
    return homeDir;
}

namespace {

// An XDG base folder: the variable's value when it is absolute (relative
// values are to be ignored), else the home folder (or /tmp) followed by
// the usual place; always with a trailing slash.
std::string XdgBaseFolder(const char* variable, const char* underHome)
{
    std::string root;
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') {
        root = xdg;
    } else {
        std::string homeDir = GetHomeFolder();
        if (homeDir.empty())
            homeDir = "/tmp";
        if (homeDir.back() != '/')
            homeDir += '/';
        root = homeDir + underHome;
    }
    if (root.back() != '/')
        root += '/';
    return root;
}

}  // namespace

std::string GetUserDataRoot() {
    return XdgBaseFolder("XDG_DATA_HOME", ".local/share");
}

std::string GetUserCacheRoot() {
    return XdgBaseFolder("XDG_CACHE_HOME", ".cache");
}

int AcquireLockFile(const std::string& path, bool* busy) {
    if (busy)
        *busy = false;
    const std::string p = ResolvePath(path);
    // A releasing holder unlinks the file while still holding the lock, so
    // a lock won on a file that is no longer at the path is worthless: try
    // again on the new file.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return -1;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            close(fd);
            if (busy && err == EWOULDBLOCK)
                *busy = true;
            return -1;
        }
        struct stat held {}, named {};
        if (fstat(fd, &held) != 0) {
            close(fd);
            return -1;
        }
        if (stat(p.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
            close(fd);
            continue;
        }
        // Only the holder may empty the file.
        if (ftruncate(fd, 0) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

void ReleaseLockFile(int handle, const std::string& path) {
    if (handle < 0)
        return;
    // Unlink while the lock is still held, so the file at the path is never
    // one that somebody else has just locked.
    unlink(ResolvePath(path).c_str());
    close(handle);
}

}  // namespace platform
