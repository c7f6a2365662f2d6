// Clock, sleep, local time and what the log says about the machine.
#include <SDL.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/PlatformInternal.h"

namespace platform {

// Milliseconds of the monotonic clock, which counts from system start like
// the tick count the game was written for. That matters beyond frame timing:
// the random generator is seeded from it, and a clock that starts at zero
// with the process would give nearly the same seed on every run.
uint32_t GetTicks() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u +
                        static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void BeginTimerResolution() {}
void EndTimerResolution() {}

LocalTime GetLocalTime() {
    const time_t now = time(nullptr);
    tm parts{};
    localtime_r(&now, &parts);
    LocalTime out{};
    out.day = parts.tm_mday;
    out.month = parts.tm_mon + 1;
    out.year = parts.tm_year + 1900;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    return out;
}

std::string GetOSDescription() {
    utsname name{};
    if (uname(&name) != 0)
        return "Linux";
    return std::string("Linux ") + name.release;
}

// /proc/meminfo knows the memory that is really available (free plus
// reclaimable caches); sysinfo only knows the free pages.
void GetMemoryStatus(uint64_t* total, uint64_t* available) {
    uint64_t memTotal = 0, memAvailable = 0;
    bool haveTotal = false, haveAvailable = false;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kb = 0;
            if (std::sscanf(line, "MemTotal: %llu kB", &kb) == 1) {
                memTotal = kb * 1024u;
                haveTotal = true;
            } else if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                memAvailable = kb * 1024u;
                haveAvailable = true;
            }
        }
        std::fclose(f);
    }
    if (!haveTotal || !haveAvailable) {
        struct sysinfo info {};
        if (sysinfo(&info) == 0) {
            if (!haveTotal)
                memTotal = static_cast<uint64_t>(info.totalram) * info.mem_unit;
            if (!haveAvailable)
                memAvailable = static_cast<uint64_t>(info.freeram) * info.mem_unit;
        }
    }
    if (total)
        *total = memTotal;
    if (available)
        *available = memAvailable;
}

// The game's rule: -1 on mains, -2 when unknown, else the battery percent
// (255 when the system cannot tell). A machine without a battery can only
// be running on mains.
int GetPowerStatus() {
    int seconds = -1, percent = -1;
    switch (SDL_GetPowerInfo(&seconds, &percent)) {
    case SDL_POWERSTATE_ON_BATTERY:
        return percent < 0 ? 255 : percent;
    case SDL_POWERSTATE_CHARGING:
    case SDL_POWERSTATE_CHARGED:
    case SDL_POWERSTATE_NO_BATTERY:
        return -1;
    case SDL_POWERSTATE_UNKNOWN:
    default:
        return -2;
    }
}

// Full screen keeps the display on; windowed play lets the screen saver
// run again.
void SetKeepAwake(bool displayRequired) {
    if (!detail::VideoReady())
        return;
    if (displayRequired)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace platform
