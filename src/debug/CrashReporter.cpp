#include "debug/CrashReporter.h"

namespace {

CrashReporterGuard* g_currentGuard = nullptr;

}  // namespace

CrashReporterGuard::CrashReporterGuard()
{
    if (!g_currentGuard) {
        g_currentGuard = this;
    }
}

CrashReporterGuard::~CrashReporterGuard()
{
    // Uninstalling is where the real handler gives the signals back.
    m_installed = false;
    if (g_currentGuard == this) {
        g_currentGuard = nullptr;
    }
}

CrashReporterGuard* CrashReporterGuard::Current()
{
    return g_currentGuard;
}

void InstallCrashHandler()
{
    if (CrashReporterGuard* guard = CrashReporterGuard::Current()) {
        guard->SetInstalled(true);
    }
}
