// Handing a web address to the desktop's browser.
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PlatformInternal.h"

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size())
            return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

// URLs come from data files: only web addresses may leave the game, so a
// "file:" URL or a program path can never be started through the opener.
bool IsOpenableUrl(const std::string& url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else
        return false;
    if (url.size() <= schemeLength)
        return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

// xdg-open runs in a grandchild, so nobody has to wait for the browser; the
// child in between exits at once and is reaped here. A pipe that closes on
// exec tells whether xdg-open could be started at all.
bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url))
        return false;

    // Everything the children need is prepared before forking: after fork
    // only async-signal-safe calls are made.
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};

    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0)
        return false;

    const pid_t child = fork();
    if (child < 0) {
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (child == 0) {
        close(status[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? 1 : 0);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, 0);
            dup2(devNull, 1);
            dup2(devNull, 2);
            if (devNull > 2)
                close(devNull);
        }
        execvp(program, argv);
        const int err = errno;
        ssize_t ignored = write(status[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }

    close(status[1]);
    int childStatus = 0;
    while (waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }
    bool started = WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    if (started) {
        // End of file means the exec went through; an errno means it failed.
        int err = 0;
        ssize_t n;
        while ((n = read(status[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        started = n == 0;
    }
    close(status[0]);
    return started;
}

}  // namespace platform
