// End-to-end: the real launcher started as a child process on a copy of the
// demo data, headless, with its own program folder (for Log.txt) and its
// own user data folder (for the lock).
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// Generous: a start includes creating a software GL context.
constexpr auto kWaitLimit = std::chrono::seconds(60);

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> NonEmptyLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Pattern match where '#' stands for one digit and '+' for one or more.
bool MatchesPattern(const std::string& text, const std::string& pattern)
{
    size_t t = 0;
    for (char p : pattern) {
        const auto isDigit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
        if (p == '#') {
            if (!isDigit(t)) return false;
            ++t;
        } else if (p == '+') {
            if (!isDigit(t)) return false;
            while (isDigit(t)) ++t;
        } else {
            if (t >= text.size() || text[t] != p) return false;
            ++t;
        }
    }
    return t == text.size();
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = test::ScratchDir(false);
        m_work = m_root + "/work";
        m_userData = m_root + "/userdata";
        fs::copy(std::string(QUORVANE_SOURCE_DIR) + "/demo", m_work, fs::copy_options::recursive);
        fs::create_directories(m_userData);
        m_program = MakeProgramFolder("prog");
    }

    void TearDown() override
    {
        // Nothing may outlive the test.
        for (pid_t pid : m_children) {
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    // A program folder of its own, so that Log.txt beside the program
    // belongs to one run.
    std::string MakeProgramFolder(const std::string& name)
    {
        const std::string folder = m_root + "/" + name;
        fs::create_directories(folder);
        const std::string bin = QUORVANE_BIN_DIR;
        fs::copy_file(bin + "/game", folder + "/game");
        fs::copy_file(bin + "/libQuorvane_Release_dx11.so", folder + "/libQuorvane_Release_dx11.so");
        return folder;
    }

    // Starts the game with its window on the X display of `x` (an
    // XDisplayKit); the tests' own DISPLAY is put back at once.
    template <class Display>
    pid_t StartOnDisplay(Display& x)
    {
        const char* previous = std::getenv("DISPLAY");
        const std::string saved = previous ? previous : "";
        setenv("DISPLAY", x.Name().c_str(), 1);
        const pid_t pid = Start(m_program, {"logs"}, "x11");
        if (previous)
            setenv("DISPLAY", saved.c_str(), 1);
        else
            unsetenv("DISPLAY");
        return pid;
    }

    pid_t Start(const std::string& programFolder, const std::vector<std::string>& args,
                const std::string& videoDriver = "offscreen")
    {
        // Everything the child needs is built before the fork.
        const std::string exe = programFolder + "/game";
        std::vector<std::string> argStore = {exe};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStore) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);

        std::vector<std::string> envStore;
        const char* const overridden[] = {"XDG_DATA_HOME=", "SDL_VIDEODRIVER=", "LIBGL_ALWAYS_SOFTWARE=",
                                          "MESA_GL_VERSION_OVERRIDE=", "MESA_GLSL_VERSION_OVERRIDE=",
                                          "ALSOFT_DRIVERS=", "QUORVANE_HEADLESS="};
        for (char** e = environ; *e; ++e) {
            bool keep = true;
            for (const char* prefix : overridden) {
                keep = keep && std::string(*e).rfind(prefix, 0) != 0;
            }
            if (keep) {
                envStore.emplace_back(*e);
            }
        }
        envStore.push_back("XDG_DATA_HOME=" + m_userData);
        envStore.push_back("SDL_VIDEODRIVER=" + videoDriver);
        envStore.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        envStore.push_back("MESA_GL_VERSION_OVERRIDE=3.3");
        envStore.push_back("MESA_GLSL_VERSION_OVERRIDE=330");
        envStore.push_back("ALSOFT_DRIVERS=null");
        envStore.push_back("QUORVANE_HEADLESS=1");
        std::vector<char*> envp;
        for (std::string& e : envStore) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);

        const std::string output = m_root + "/output" + std::to_string(m_children.size()) + ".txt";
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const pid_t pid = fork();
        if (pid == 0) {
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            if (chdir(m_work.c_str()) != 0) {
                _exit(127);
            }
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (out >= 0) {
            close(out);
        }
        if (pid > 0) {
            m_children.push_back(pid);
        }
        return pid;
    }

    // Polls until the condition holds; false when the child ended first or
    // the limit passed.
    bool WaitUntil(pid_t pid, const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + kWaitLimit;
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) {
                return true;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                m_children.erase(std::remove(m_children.begin(), m_children.end(), pid), m_children.end());
                return condition();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The exit code, or -1 when the child did not end normally in time.
    int WaitExit(pid_t pid)
    {
        const auto end = std::chrono::steady_clock::now() + kWaitLimit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                m_children.erase(std::remove(m_children.begin(), m_children.end(), pid), m_children.end());
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    bool IsRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

    std::string LogPath(const std::string& programFolder) const { return programFolder + "/Log.txt"; }

    bool LogHas(const std::string& programFolder, const std::string& text) const
    {
        return ReadFile(LogPath(programFolder)).find(text) != std::string::npos;
    }

    // The lock file, wherever the game parameters put the user data folder.
    std::string FindLock() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(m_userData)) {
            if (entry.is_regular_file() && entry.path().filename() == "lock") {
                return entry.path().string();
            }
        }
        return {};
    }

    std::string ChildOutput(size_t index) const
    {
        return ReadFile(m_root + "/output" + std::to_string(index) + ".txt");
    }

    std::string m_root;
    std::string m_work;
    std::string m_userData;
    std::string m_program;
    std::vector<pid_t> m_children;
};

void ExpectCompleteLog(const std::string& log)
{
    const std::vector<std::string> lines = NonEmptyLines(log);
    ASSERT_GE(lines.size(), 9u) << log;
    EXPECT_EQ(lines[0], "HGE Started..");
    EXPECT_EQ(lines[1], "HGE version: 1.80");
    EXPECT_TRUE(MatchesPattern(lines[2], "Date: ##.##.####, ##:##:##")) << lines[2];
    // Start-up sets only the wide title; the narrow one stays the engine's.
    EXPECT_EQ(lines[3], "Application: HGE");
    EXPECT_EQ(lines[4].rfind("OS: Linux ", 0), 0u) << lines[4];
    EXPECT_TRUE(MatchesPattern(lines[5], "Memory: +K total, +K free")) << lines[5];
    EXPECT_EQ(lines[6], "Init done.");
    EXPECT_EQ(lines[lines.size() - 2], "Finishing..");
    EXPECT_EQ(lines.back(), "The End.");
}

TEST_F(LaunchTest, LogsRunAndSigtermShutsDownInOrder)
{
    const pid_t pid = Start(m_program, {"logs"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    EXPECT_FALSE(FindLock().empty());

    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0) << ChildOutput(0);
    ExpectCompleteLog(ReadFile(LogPath(m_program)));
    EXPECT_TRUE(FindLock().empty()) << "the lock file is removed at shutdown";
}

TEST_F(LaunchTest, SigintShutsDownLikeSigterm)
{
    const pid_t pid = Start(m_program, {"logs"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);

    kill(pid, SIGINT);
    EXPECT_EQ(WaitExit(pid), 0) << ChildOutput(0);
    ExpectCompleteLog(ReadFile(LogPath(m_program)));
    EXPECT_TRUE(FindLock().empty());
}

TEST_F(LaunchTest, WithoutLogsWordNoLogFile)
{
    const pid_t pid = Start(m_program, {"no_branding", "fast_hint"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return !FindLock().empty(); })) << ChildOutput(0);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0) << ChildOutput(0);
    EXPECT_FALSE(fs::exists(LogPath(m_program)));
}

TEST_F(LaunchTest, LogOfEarlierRunIsEmptiedAtStart)
{
    std::ofstream(LogPath(m_program)) << "a line of an earlier run\n";
    const pid_t pid = Start(m_program, {"logs"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    const std::string log = ReadFile(LogPath(m_program));
    EXPECT_EQ(log.find("earlier run"), std::string::npos);
    ExpectCompleteLog(log);
}

TEST_F(LaunchTest, SecondInstanceEndsAtOnceWithFailure)
{
    const pid_t first = Start(m_program, {"logs"});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntil(first, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    const std::string lock = FindLock();
    ASSERT_FALSE(lock.empty());

    const std::string secondProgram = MakeProgramFolder("prog2");
    const pid_t second = Start(secondProgram, {"logs"});
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second), 1) << ChildOutput(1);
    // It ended before the engine started: no window, no engine log lines.
    EXPECT_FALSE(LogHas(secondProgram, "HGE Started.."));
    EXPECT_EQ(ChildOutput(1).find("Error!"), std::string::npos) << "no message for a busy lock";

    // The first instance keeps running and keeps its lock.
    EXPECT_TRUE(IsRunning(first));
    EXPECT_TRUE(fs::exists(lock));
    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first), 0) << ChildOutput(0);
    EXPECT_FALSE(fs::exists(lock));
}

// A refused second start, even one sharing the program folder, must not
// touch the running game's log: the log is emptied only under the lock.
TEST_F(LaunchTest, RefusedSecondStartLeavesTheRunningLogAlone)
{
    const pid_t first = Start(m_program, {"logs"});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitUntil(first, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    const std::string before = ReadFile(LogPath(m_program));

    const pid_t second = Start(m_program, {"logs"});
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second), 1) << ChildOutput(1);
    EXPECT_EQ(ReadFile(LogPath(m_program)).substr(0, before.size()), before);

    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first), 0);
    ExpectCompleteLog(ReadFile(LogPath(m_program)));
}

// Without readable game parameters no publisher, company or game folder is
// named: the user data goes to a folder named after the program, never into
// the data home itself, and the log (held until the lock) says why.
TEST_F(LaunchTest, UnreadableGameParametersUseAFolderNamedAfterTheProgram)
{
    struct Case {
        const char* what;
        const char* content;  // null: no file
        const char* stderrText;
    };
    const Case cases[] = {
        {"missing", nullptr, ""},
        {"corrupt", "<Game_Params><publisher>", "Error opening XML file: File data/game_param.xml corrupted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_userData);
        fs::create_directories(m_userData);
        const std::string params = m_work + "/Data/game_param.xml";
        fs::remove(params);
        fs::remove(LogPath(m_program));
        if (c.content) {
            std::ofstream(params) << c.content;
        }
        // Outputs are numbered by the children still counted.
        const size_t index = m_children.size();
        const pid_t pid = Start(m_program, {"logs"});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(index);
        EXPECT_EQ(FindLock(), m_userData + "/game/lock");
        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(m_userData)) {
            top.insert(entry.path().filename().string());
        }
        EXPECT_EQ(top, std::set<std::string>{"game"});
        EXPECT_TRUE(fs::is_directory(m_userData + "/game/Profiles"));
        kill(pid, SIGTERM);
        EXPECT_EQ(WaitExit(pid), 0) << ChildOutput(index);

        const std::string log = ReadFile(LogPath(m_program));
        EXPECT_NE(log.find("The game parameters could not be read from data/game_param.xml\n"), std::string::npos)
            << log;
        if (*c.stderrText) {
            EXPECT_NE(ChildOutput(index).find(c.stderrText), std::string::npos) << ChildOutput(index);
            EXPECT_NE(log.find(c.stderrText), std::string::npos) << log;
        }
    }
}

TEST_F(LaunchTest, StaleLockFileDoesNotBlock)
{
    // A crashed run leaves its lock file behind; nobody holds it.
    const pid_t probe = Start(m_program, {});
    ASSERT_GT(probe, 0);
    ASSERT_TRUE(WaitUntil(probe, [&] { return !FindLock().empty(); })) << ChildOutput(0);
    const std::string lock = FindLock();
    kill(probe, SIGKILL);
    WaitExit(probe);
    ASSERT_TRUE(fs::exists(lock)) << "a killed run leaves its lock file";

    const pid_t pid = Start(m_program, {"logs"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(1);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);
    EXPECT_FALSE(fs::exists(lock));
}

TEST_F(LaunchTest, WindowThatCannotOpenIsAFailedStart)
{
    // The dummy video driver has no OpenGL: the window cannot be made.
    const pid_t pid = Start(m_program, {"logs"}, "dummy");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitExit(pid), 1) << ChildOutput(0);
    const std::string log = ReadFile(LogPath(m_program));
    EXPECT_NE(log.find("HGE Started.."), std::string::npos) << log;
    EXPECT_EQ(log.find("Init done."), std::string::npos) << log;
    EXPECT_TRUE(FindLock().empty()) << "shutdown still gives the lock back";
}

// ------------------------------------------------ a real X display --

// An X server of our own (Xvfb) for the tests that need a real window, and
// the few Xlib calls a test makes on it, reached through dlopen: the test
// programs do not link the windowing libraries.
class XDisplayKit {
public:
    using Window = unsigned long;

    // Starts Xvfb with a screen of that size; Ready() is false when Xvfb is
    // missing or does not come up.
    XDisplayKit(int width, int height)
    {
        m_lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!m_lib || !fs::exists("/usr/bin/Xvfb"))
            return;
        m_open = reinterpret_cast<OpenFn>(dlsym(m_lib, "XOpenDisplay"));
        m_close = reinterpret_cast<CloseFn>(dlsym(m_lib, "XCloseDisplay"));
        m_root = reinterpret_cast<RootFn>(dlsym(m_lib, "XDefaultRootWindow"));
        m_tree = reinterpret_cast<TreeFn>(dlsym(m_lib, "XQueryTree"));
        m_geometry = reinterpret_cast<GeometryFn>(dlsym(m_lib, "XGetGeometry"));
        m_destroy = reinterpret_cast<DestroyFn>(dlsym(m_lib, "XDestroyWindow"));
        m_sync = reinterpret_cast<SyncFn>(dlsym(m_lib, "XSync"));
        m_free = reinterpret_cast<FreeFn>(dlsym(m_lib, "XFree"));
        if (!m_open || !m_close || !m_root || !m_tree || !m_geometry || !m_destroy || !m_sync || !m_free)
            return;
        // A display number nobody uses.
        for (int n = 40 + getpid() % 400; n < 1000 && m_name.empty(); ++n) {
            if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
                !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                m_name = ":" + std::to_string(n);
        }
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        m_server = fork();
        if (m_server == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execl("/usr/bin/Xvfb", "Xvfb", m_name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_server > 0 && !m_display && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_display = m_open(m_name.c_str());
        }
    }

    ~XDisplayKit()
    {
        if (m_display)
            m_close(m_display);
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
        if (m_lib)
            dlclose(m_lib);
    }

    bool Ready() const { return m_display != nullptr; }
    const std::string& Name() const { return m_name; }

    // The first top-level window, 0 when there is none yet.
    Window TopWindow()
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (m_tree(m_display, m_root(m_display), &root, &parent, &children, &count) && children) {
            found = count > 0 ? children[0] : 0;
            m_free(children);
        }
        return found;
    }

    void Size(Window window, unsigned* width, unsigned* height)
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned border = 0, depth = 0;
        *width = *height = 0;
        m_geometry(m_display, window, &root, &x, &y, width, height, &border, &depth);
    }

    // The display goes away under its clients.
    void StopServer()
    {
        if (m_display)
            m_close(m_display);
        m_display = nullptr;
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
        m_server = -1;
    }

    // What any X client may do to any window.
    void Destroy(Window window)
    {
        m_destroy(m_display, window);
        m_sync(m_display, 0);
    }

private:
    using OpenFn = void* (*)(const char*);
    using CloseFn = int (*)(void*);
    using RootFn = Window (*)(void*);
    using TreeFn = int (*)(void*, Window, Window*, Window*, Window**, unsigned*);
    using GeometryFn = int (*)(void*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    using DestroyFn = int (*)(void*, Window);
    using SyncFn = int (*)(void*, int);
    using FreeFn = int (*)(void*);

    void* m_lib = nullptr;
    OpenFn m_open = nullptr;
    CloseFn m_close = nullptr;
    RootFn m_root = nullptr;
    TreeFn m_tree = nullptr;
    GeometryFn m_geometry = nullptr;
    DestroyFn m_destroy = nullptr;
    SyncFn m_sync = nullptr;
    FreeFn m_free = nullptr;
    std::string m_name;
    pid_t m_server = -1;
    void* m_display = nullptr;
};

// Another program destroys the game's window: the game takes it as a close
// request and ends in order, with its lock given back. On a desktop as
// large as the design, the window opens smaller (the picture is scaled
// into it: RenderCallback_test.cpp).
TEST_F(LaunchTest, AWindowDestroyedByAnotherProgramClosesTheGame)
{
    XDisplayKit x(1024, 768);
    if (!x.Ready())
        GTEST_SKIP() << "no Xvfb to open a real window on";
    const pid_t pid = StartOnDisplay(x);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    XDisplayKit::Window window = 0;
    ASSERT_TRUE(WaitUntil(pid, [&] { return (window = x.TopWindow()) != 0; }));
    unsigned width = 0, height = 0;
    x.Size(window, &width, &height);
    EXPECT_EQ(width, 906u);
    EXPECT_EQ(height, 680u);
    EXPECT_FALSE(FindLock().empty());

    x.Destroy(window);
    EXPECT_EQ(WaitExit(pid), 0) << ChildOutput(0);
    ExpectCompleteLog(ReadFile(LogPath(m_program)));
    EXPECT_TRUE(FindLock().empty()) << "the lock file is removed at shutdown";
}

// The display itself goes away: nothing can be shut down in order, but the
// game ends with a failure of its own rather than a crash in the teardown
// of its static objects, and the next start goes on past the lock file.
TEST_F(LaunchTest, ALostDisplayEndsTheGameWithoutACrash)
{
    XDisplayKit x(1280, 1024);
    if (!x.Ready())
        GTEST_SKIP() << "no Xvfb to open a real window on";
    const pid_t pid = StartOnDisplay(x);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(m_program, "Init done."); })) << ChildOutput(0);
    ASSERT_TRUE(WaitUntil(pid, [&] { return x.TopWindow() != 0; }));
    // A few frames into the menu.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    x.StopServer();
    EXPECT_EQ(WaitExit(pid), 1) << "ended by a signal? " << ChildOutput(0);
    EXPECT_NE(ChildOutput(0).find("The connection to the display was lost."), std::string::npos) << ChildOutput(0);

    const std::string nextProgram = MakeProgramFolder("next");
    const pid_t next = Start(nextProgram, {"logs"});
    ASSERT_GT(next, 0);
    ASSERT_TRUE(WaitUntil(next, [&] { return LogHas(nextProgram, "Init done."); })) << ChildOutput(1);
    kill(next, SIGTERM);
    EXPECT_EQ(WaitExit(next), 0) << ChildOutput(1);
    EXPECT_TRUE(FindLock().empty());
}

}  // namespace

namespace {

// The folder that holds "options.cfg", wherever the game parameters put the
// user data folder; empty when there is none.
std::string FindProfilesFolder(const std::string& root)
{
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().filename() == "options.cfg") {
            return entry.path().parent_path().string();
        }
    }
    return {};
}

TEST_F(LaunchTest, FirstStartMakesTheDefaultProfileAndTheNextStartKeepsIt)
{
    for (int run = 0; run < 2; ++run) {
        // A program folder per run, so the wait sees this run's log only.
        const std::string program = run == 0 ? m_program : MakeProgramFolder("prog_second");
        const pid_t pid = Start(program, {"logs"});
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(WaitUntil(pid, [&] { return LogHas(program, "Init done."); })) << ChildOutput(run);
        kill(pid, SIGTERM);
        ASSERT_EQ(WaitExit(pid), 0) << ChildOutput(run);

        const std::string profiles = FindProfilesFolder(m_userData);
        ASSERT_FALSE(profiles.empty()) << "run " << run;
        // The options file names the demo's default player.
        const std::string options = ReadFile(profiles + "/options.cfg");
        EXPECT_EQ(options, std::string("\x06\0\0\0Player", 10)) << "run " << run;
        // Its profile file carries the header of the current format.
        const std::string prf = ReadFile(profiles + "/Player/Player.prf");
        ASSERT_GE(prf.size(), 12u) << "run " << run;
        EXPECT_EQ(prf.substr(0, 8), std::string("\x04\0\0\0" "15.5", 8));
        // The second start loads that profile instead of making another.
        std::vector<std::string> folders;
        for (const auto& entry : fs::directory_iterator(profiles)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path().filename().string());
            }
        }
        EXPECT_EQ(folders, std::vector<std::string>{"Player"}) << "run " << run;
    }
}

}  // namespace
