// The crash reporter: on a fatal signal it writes a report folder with a
// backtrace and the attached files.
//
// `Launch` keeps one `CrashReporterGuard` for the whole run; start-up
// installs the handler only while a guard exists, and the guard's end
// uninstalls it. Main thread. For now installing does nothing; the signal
// handler and the report writer will live here.
#pragma once

class CrashReporterGuard {
public:
    CrashReporterGuard();
    ~CrashReporterGuard();
    CrashReporterGuard(const CrashReporterGuard&) = delete;
    CrashReporterGuard& operator=(const CrashReporterGuard&) = delete;

    // The guard of the running Launch, or null.
    static CrashReporterGuard* Current();

    bool IsInstalled() const { return m_installed; }
    void SetInstalled(bool installed) { m_installed = installed; }

private:
    bool m_installed = false;
};

// Installs the crash reporter through the current guard; nothing without
// a guard.
void InstallCrashHandler();
