// The option words of the command line and the flags and files they touch.
#include <gtest/gtest.h>

#include <memory>

#include <ostream>

#include <fstream>
#include <string>

#include "app/Application.h"
#include "app/RunServices.h"
#include "engine/core/CommandLine.h"
#include "gui/core/QATextCheck.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "platform/Platform.h"
#include "scene/CWorldObject.h"
#include "scene/services/AutoTestWatch.h"
#include "support/EngineFixture.h"

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    std::unique_ptr<RunServices> m_runServices;
    void SetUp() override
    {
        m_runServices = std::make_unique<RunServices>();
        ResetAppFlags();
        QATextCheck::SetSaver(nullptr);
        SetLogFolder("Logs\\");
        m_folder = test::ScratchDir(true);
        g_pHGE = HGE::Create(HGE_VERSION);
        g_pHGE->System_SetStateString(HGE_LOGFILE, nullptr);
        g_pVfs = CVfs::Create();
        g_pVfs->SetPacksEnabled(true);
    }

    void TearDown() override
    {
        g_pHGE->System_SetStateString(HGE_LOGFILE, nullptr);
        g_pHGE->Release();
        g_pHGE = nullptr;
        g_pVfs.reset();
        QATextCheck::SetSaver(nullptr);
        ResetAppFlags();
    }

    static void Parse(std::string line)
    {
        char* args[] = {line.data(), nullptr};
        ParseCommandLine(0, args);
    }

    static bool EngineLogOn()
    {
        const char* log = g_pHGE->System_GetStateString(HGE_LOGFILE);
        return log && std::string(log).size() >= 7 && std::string(log).rfind("Log.txt") == std::string(log).size() - 7;
    }

    std::string m_folder;
};

struct FlagCase {
    const char* name;
    std::string line;
    AppFlags flags;
    bool engineLog;
    bool packsEnabled;
};

void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.name;
}

AppFlags Flags(bool debug, bool forced, bool autoTest, bool digTest, bool advLog, bool noBranding, bool soundCheck,
               bool textCheck, bool fastHint)
{
    AppFlags f;
    f.debug = debug;
    f.debugForced = forced;
    f.autoTest = autoTest;
    f.digTest = digTest;
    f.advancedLog = advLog;
    f.noBranding = noBranding;
    f.soundCheck = soundCheck;
    f.textOverflowCheck = textCheck;
    f.fastHint = fastHint;
    return f;
}

const AppFlags kNone = AppFlags();

// A line of `length` characters with `word` at `position` and dots around.
std::string LineWith(size_t length, size_t position, const std::string& word)
{
    std::string line(length, '.');
    line.replace(position, word.size(), word);
    return line;
}

class CommandLineFlags : public CommandLineTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CommandLineFlags, SetsExactlyItsFlags)
{
    const FlagCase& c = GetParam();
    Parse(c.line);
    EXPECT_EQ(g_appFlags.debug, c.flags.debug);
    EXPECT_EQ(g_appFlags.debugForced, c.flags.debugForced);
    EXPECT_EQ(g_appFlags.autoTest, c.flags.autoTest);
    EXPECT_EQ(g_appFlags.digTest, c.flags.digTest);
    EXPECT_EQ(g_appFlags.advancedLog, c.flags.advancedLog);
    EXPECT_EQ(g_appFlags.noBranding, c.flags.noBranding);
    EXPECT_EQ(g_appFlags.soundCheck, c.flags.soundCheck);
    EXPECT_EQ(g_appFlags.textOverflowCheck, c.flags.textOverflowCheck);
    EXPECT_EQ(g_appFlags.fastHint, c.flags.fastHint);
    EXPECT_EQ(EngineLogOn(), c.engineLog);
    EXPECT_EQ(g_pVfs->HasPacks(), c.packsEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineFlags,
    ::testing::Values(
        FlagCase{"Empty", "", kNone, false, true},
        FlagCase{"AutoTest", "auto_test", Flags(true, true, true, true, false, false, false, false, false), false,
                 true},
        FlagCase{"AutoTestDigTestOff", "dig_test_off auto_test",
                 Flags(true, true, true, false, false, false, false, false, false), false, true},
        FlagCase{"DigTestOffAlone", "dig_test_off", kNone, false, true},
        FlagCase{"CheatsOn", "cheats_on", Flags(true, true, false, true, false, false, false, false, false), false,
                 true},
        FlagCase{"Several", "-log_adv -no_branding -check_sound -fast_hint",
                 Flags(false, false, false, true, true, true, true, false, true), false, true},
        FlagCase{"FastHint", "fast_hint", Flags(false, false, false, true, false, false, false, false, true), false,
                 true},
        FlagCase{"Logs", "logs", kNone, true, true},
        // Words count inside longer words: "catalogs" holds "logs".
        FlagCase{"LogsInsideWord", "catalogs", kNone, true, true},
        // ... and "log_adv" does not hold "logs".
        FlagCase{"LogAdvIsNotLogs", "log_adv", Flags(false, false, false, true, true, false, false, false, false),
                 false, true},
        FlagCase{"CaseSensitive", "LOGS CHEATS_ON Auto_Test", kNone, false, true},
        FlagCase{"NoVfs", "novfs", kNone, false, false},
        // Only the first 512 characters are read.
        FlagCase{"WordAt520Of600", LineWith(600, 520, "cheats_on"), kNone, false, true},
        FlagCase{"WordCutAt512", LineWith(600, 505, "cheats_on"), kNone, false, true},
        FlagCase{"WordEndingAt512", LineWith(600, 503, "cheats_on"),
                 Flags(true, true, false, true, false, false, false, false, false), false, true}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, AutoTestDeletesItsLogsAndInstallsHooks)
{
    ASSERT_TRUE(platform::CreateFolders("Logs"));
    const char* const logs[] = {"vo.xml", "trace-fail.txt", "resource.txt", "iterated_objs_log.txt", "sounds.xml",
                                "keep.txt"};
    for (const char* name : logs) {
        std::ofstream(std::string("Logs/") + name) << "old";
    }
    Parse("auto_test");
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(platform::FileExists(std::string("Logs/") + logs[i])) << logs[i];
    }
    EXPECT_TRUE(platform::FileExists("Logs/keep.txt"));
    EXPECT_TRUE(Service<AutoTestWatch>::IsBound());
}

TEST_F(CommandLineTest, WithoutAutoTestNoHooks)
{
    Parse("cheats_on logs");
    EXPECT_FALSE(Service<AutoTestWatch>::IsBound());
}

TEST_F(CommandLineTest, TextCheckWithoutLogFolderSetsFlagAndWritesNothing)
{
    SetLogFolder("");
    Parse("text_oob_check");
    EXPECT_TRUE(g_appFlags.textOverflowCheck);
    EXPECT_EQ(QATextCheck::GetSaver(), nullptr);
    EXPECT_TRUE(platform::ListFolder(".").empty());
}

TEST_F(CommandLineTest, TextCheckAppendsToTheLogFolder)
{
    ASSERT_TRUE(platform::CreateFolders("Logs"));
    std::ofstream("Logs/QA_textOutOfBounds.txt") << "earlier run\n";
    Parse("text_oob_check");
    EXPECT_TRUE(g_appFlags.textOverflowCheck);
    auto* saver = dynamic_cast<QALogSaver_File*>(QATextCheck::GetSaver());
    ASSERT_NE(saver, nullptr);
    EXPECT_TRUE(saver->IsOpen());
    QATextCheck::SetSaver(nullptr);
    std::ifstream in("Logs/QA_textOutOfBounds.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "earlier run");
}

TEST_F(CommandLineTest, TextCheckWithMissingFolderStillStarts)
{
    Parse("text_oob_check");
    EXPECT_TRUE(g_appFlags.textOverflowCheck);
    EXPECT_FALSE(platform::FolderExists("Logs"));
}

TEST_F(CommandLineTest, AbsentWordsLeaveFlagsAlone)
{
    Parse("cheats_on no_branding");
    Parse("");
    EXPECT_TRUE(g_appFlags.debug);
    EXPECT_TRUE(g_appFlags.noBranding);
}

}  // namespace
