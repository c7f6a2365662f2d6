#include "engine/core/CommandLine.h"

#include <memory>
#include <string>

#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/AutomaticTest.h"
#include "engine/services/Service.h"
#include "engine/services/TextCheckLog.h"
#include "platform/Platform.h"

AppFlags g_appFlags;

namespace {

// Only the start of the command line is looked at.
constexpr size_t kCommandLineLimit = 512;

// Logs that the automatic test writes anew on every run.
const char* const kAutoTestLogs[] = {
    "Logs/vo.xml",
    "Logs/trace-fail.txt",
    "Logs/resource.txt",
    "Logs/iterated_objs_log.txt",
    "Logs/sounds.xml",
};

}  // namespace

void ResetAppFlags()
{
    g_appFlags = AppFlags();
}

void ParseCommandLine(int argc, char** argv)
{
    (void)argc;
    std::string text;
    if (argv && argv[0]) {
        text.assign(argv[0]);
    }
    if (text.size() > kCommandLineLimit) {
        text.resize(kCommandLineLimit);
    }
    auto has = [&text](const char* word) { return text.find(word) != std::string::npos; };

    if (has("auto_test")) {
        for (const char* log : kAutoTestLogs) {
            platform::DeleteFile(platform::ResolvePath(log));
        }
        Service<AutomaticTest>::Get().Start();
        g_appFlags.autoTest = true;
        g_appFlags.debug = true;
        g_appFlags.debugForced = true;
        if (has("dig_test_off")) {
            g_appFlags.digTest = false;
        }
    }
    if (has("logs") && g_pHGE) {
        g_pHGE->System_SetStateString(HGE_LOGFILE, "Log.txt");
    }
    if (has("log_adv")) {
        g_appFlags.advancedLog = true;
    }
    if (has("cheats_on")) {
        g_appFlags.debug = true;
        g_appFlags.debugForced = true;
    }
    if (has("no_branding")) {
        g_appFlags.noBranding = true;
    }
    if (has("check_sound")) {
        g_appFlags.soundCheck = true;
    }
    if (has("text_oob_check")) {
        const std::string& folder = GetLogFolder();
        if (!folder.empty()) {
            Service<TextCheckLog>::Get().Open(folder + "QA_textOutOfBounds.txt");
        }
        g_appFlags.textOverflowCheck = true;
    }
    if (has("novfs") && g_pVfs) {
        g_pVfs->SetPacksEnabled(false);
    }
    if (has("fast_hint")) {
        g_appFlags.fastHint = true;
    }
}
