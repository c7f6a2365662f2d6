#include "support/EngineFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "support/GpuTestKit.h"

namespace fs = std::filesystem;

namespace test {
namespace {

fs::path g_root;
fs::path g_startDir;
HGE_Impl* g_engine = nullptr;
// Shut down while a test uses the GPU device of its own.
bool g_engineDown = false;
int g_scratchCount = 0;

// The frame function of a run and what it needs; hgeCallback is a plain
// function, so the run's state lives here.
struct RunState {
    int frames = 0;
    int maxFrames = 0;
    bool conditionMet = false;
    std::function<bool()> condition;
    FrameHook hook;
};
RunState* g_run = nullptr;

// The states the harness gave the shared engine, put back after every test
// (only those that differ, so nothing restarts for an unchanged state).
struct EngineStates {
    hgeCallback frame = nullptr;
    hgeCallback render = nullptr;
    hgeCallback focusLost = nullptr;
    hgeCallback focusGain = nullptr;
    hgeCallback exit = nullptr;
    hgeLoadCallback load = nullptr;
    hgeFreeCallback free = nullptr;
    std::string logFile;
    bool dontSuspend = false;
    bool hideMouse = false;
};
EngineStates g_states;

EngineStates ReadStates(HGE_Impl* engine)
{
    EngineStates s;
    s.frame = engine->System_GetStateFunc(HGE_FRAMEFUNC);
    s.render = engine->System_GetStateFunc(HGE_RENDERFUNC);
    s.focusLost = engine->System_GetStateFunc(HGE_FOCUSLOSTFUNC);
    s.focusGain = engine->System_GetStateFunc(HGE_FOCUSGAINFUNC);
    s.exit = engine->System_GetStateFunc(HGE_EXITFUNC);
    s.load = engine->System_GetStateFuncLoad(HGE_LOADFUNC);
    s.free = engine->System_GetStateFuncFree(HGE_FREEFUNC);
    const char* log = engine->System_GetStateString(HGE_LOGFILE);
    s.logFile = log ? log : "";
    s.dontSuspend = engine->System_GetStateBool(HGE_DONTSUSPEND);
    s.hideMouse = engine->System_GetStateBool(HGE_HIDEMOUSE);
    return s;
}

bool IdleFrame()
{
    return false;
}

bool RunFrame()
{
    RunState& run = *g_run;
    ++run.frames;
    if (run.hook)
        run.hook(run.frames);
    if (run.condition && run.condition()) {
        run.conditionMet = true;
        return true;
    }
    return run.frames >= run.maxFrames;
}

fs::path MakeUniqueDir(const fs::path& parent, const std::string& prefix)
{
    std::random_device seed;
    std::mt19937_64 rng(seed() ^ static_cast<uint64_t>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()));
    for (;;) {
        std::ostringstream name;
        name << prefix << std::hex << rng();
        fs::path dir = parent / name.str();
        if (fs::create_directories(dir))
            return dir;
    }
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Inject(const platform::Message& msg)
{
    platform::InjectMessage(msg);
}

void MousePos(int* x, int* y)
{
    float fx = 0.0f;
    float fy = 0.0f;
    SharedEngine()->Input_GetMousePos(&fx, &fy);
    *x = static_cast<int>(fx);
    *y = static_cast<int>(fy);
}

}  // namespace

// ----------------------------------------------------------- process --

void SetUpProcess()
{
    g_startDir = fs::current_path();
    g_root = MakeUniqueDir(fs::temp_directory_path(), "quorvane-test-");
    const fs::path xdg = g_root / "xdg-data";
    fs::create_directories(xdg);
    // Tests must never touch the real user data folder.
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // Nor the real cache folder (the particle layer's cache files).
    const fs::path cache = g_root / "xdg-cache";
    fs::create_directories(cache);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
}

void TearDownProcess()
{
    if (g_engine) {
        if (!g_engineDown)
            g_engine->System_Shutdown();
        g_engine->Release();
        g_engine = nullptr;
        g_engineDown = false;
    }
    std::error_code ec;
    fs::current_path(g_startDir, ec);
    if (!g_root.empty())
        fs::remove_all(g_root, ec);
    g_root.clear();
}

std::string ScratchRoot()
{
    return g_root.string();
}

std::string ScratchDir(bool enter)
{
    const fs::path dir = g_root / ("scratch-" + std::to_string(++g_scratchCount));
    fs::create_directories(dir);
    if (enter)
        fs::current_path(dir);
    return dir.string();
}

// ------------------------------------------------------------ engine --

std::string EngineLogPath()
{
    return (g_root / "engine.log").string();
}

HGE_Impl* SharedEngine()
{
    // A test that ran the game's own start-up and shutdown stopped the one
    // engine object under us: start it again as after a suspension.
    if (g_engine && !g_engineDown && !g_engine->System_GetStateHwnd(HGE_HWND))
        g_engineDown = true;
    if (g_engine && !g_engineDown)
        return g_engine;
    // The GPU device is one a process: a kit test's window and device go
    // before the engine makes its own.
    gputest::ReleaseWindow();
    if (g_engine) {
        if (!g_engine->System_Initiate()) {
            ADD_FAILURE() << "System_Initiate failed on return; engine log:\n" << ReadFile(EngineLogPath());
            g_engine->System_Shutdown();
            return nullptr;
        }
        g_engineDown = false;
        return g_engine;
    }
    HGE* hge = HGE::Create(HGE_VERSION);
    if (!hge) {
        ADD_FAILURE() << "HGE::Create refused the engine version";
        return nullptr;
    }
    auto* engine = static_cast<HGE_Impl*>(hge);
    engine->System_SetStateString(HGE_LOGFILE, EngineLogPath().c_str());
    engine->System_SetStateString(HGE_TITLE, "Quorvane tests");
    engine->System_SetStateBool(HGE_WINDOWED, true);
    engine->System_SetStateInt(HGE_SCREENWIDTH, 1024);
    engine->System_SetStateInt(HGE_SCREENHEIGHT, 768);
    engine->System_SetStateFunc(HGE_FRAMEFUNC, IdleFrame);
    if (!engine->System_Initiate()) {
        ADD_FAILURE() << "System_Initiate failed; engine log:\n" << ReadFile(EngineLogPath());
        engine->System_Shutdown();
        engine->Release();
        return nullptr;
    }
    g_engine = engine;
    g_states = ReadStates(engine);
    return g_engine;
}

void RestoreSharedEngineStates()
{
    if (!g_engine)
        return;
    const EngineStates now = ReadStates(g_engine);
    const EngineStates& want = g_states;
    if (now.frame != want.frame)
        g_engine->System_SetStateFunc(HGE_FRAMEFUNC, want.frame);
    if (now.render != want.render)
        g_engine->System_SetStateFunc(HGE_RENDERFUNC, want.render);
    if (now.focusLost != want.focusLost)
        g_engine->System_SetStateFunc(HGE_FOCUSLOSTFUNC, want.focusLost);
    if (now.focusGain != want.focusGain)
        g_engine->System_SetStateFunc(HGE_FOCUSGAINFUNC, want.focusGain);
    if (now.exit != want.exit)
        g_engine->System_SetStateFunc(HGE_EXITFUNC, want.exit);
    if (now.load != want.load)
        g_engine->System_SetStateFuncLoad(HGE_LOADFUNC, want.load);
    if (now.free != want.free)
        g_engine->System_SetStateFuncFree(HGE_FREEFUNC, want.free);
    if (now.logFile != want.logFile)
        g_engine->System_SetStateString(HGE_LOGFILE, want.logFile.c_str());
    if (now.dontSuspend != want.dontSuspend)
        g_engine->System_SetStateBool(HGE_DONTSUSPEND, want.dontSuspend);
    if (now.hideMouse != want.hideMouse)
        g_engine->System_SetStateBool(HGE_HIDEMOUSE, want.hideMouse);
    // The clipping rectangle outlives a scene: the whole screen again, not
    // the viewport a test's drawing left set.
    if (!g_engineDown)
        g_engine->Gfx_SetClipping();
}

void SuspendSharedEngine()
{
    if (!g_engine || g_engineDown)
        return;
    g_engine->System_Shutdown();
    g_engineDown = true;
}

void RestartEngine()
{
    HGE_Impl* engine = SharedEngine();
    if (!engine)
        return;
    engine->System_Shutdown();
    if (!engine->System_Initiate())
        ADD_FAILURE() << "System_Initiate failed on restart; engine log:\n"
                      << ReadFile(EngineLogPath());
}

// -------------------------------------------------------------- loop --

RunResult RunUntil(std::function<bool()> condition, int maxFrames, FrameHook hook)
{
    RunResult result;
    HGE_Impl* engine = SharedEngine();
    if (!engine || maxFrames <= 0)
        return result;

    RunState run;
    run.maxFrames = maxFrames;
    run.condition = std::move(condition);
    run.hook = std::move(hook);
    RunState* outer = g_run;  // a run started from inside a frame
    g_run = &run;

    const hgeCallback previous = engine->System_GetStateFunc(HGE_FRAMEFUNC);
    engine->System_SetStateFunc(HGE_FRAMEFUNC, RunFrame);
    result.started = engine->System_Start();
    engine->System_SetStateFunc(HGE_FRAMEFUNC, previous);

    g_run = outer;
    result.frames = run.frames;
    result.conditionMet = run.conditionMet;
    return result;
}

RunResult RunFrames(int n, FrameHook hook)
{
    RunResult result = RunUntil({}, n, std::move(hook));
    result.conditionMet = result.frames == n;
    return result;
}

// ------------------------------------------------------------- input --

void InjectKey(int vk, bool down, bool repeat)
{
    platform::Message msg;
    msg.type = down ? platform::MsgType::KeyDown : platform::MsgType::KeyUp;
    msg.vk = vk;
    msg.repeat = down && repeat;
    Inject(msg);
}

void InjectSysKey(int vk, bool down)
{
    platform::Message msg;
    msg.type = down ? platform::MsgType::SysKeyDown : platform::MsgType::SysKeyUp;
    msg.vk = vk;
    Inject(msg);
}

void InjectMouseMove(int x, int y)
{
    platform::Message msg;
    msg.type = platform::MsgType::MouseMove;
    msg.x = x;
    msg.y = y;
    Inject(msg);
}

void InjectButton(int button, bool down, bool dbl, int x, int y)
{
    platform::Message msg;
    if (dbl)
        msg.type = platform::MsgType::ButtonDblClk;
    else
        msg.type = down ? platform::MsgType::ButtonDown : platform::MsgType::ButtonUp;
    msg.button = button;
    msg.x = x;
    msg.y = y;
    Inject(msg);
}

void InjectButton(int button, bool down, bool dbl)
{
    int x = 0;
    int y = 0;
    MousePos(&x, &y);
    InjectButton(button, down, dbl, x, y);
}

void InjectWheelUnits(int units)
{
    // The wheel reports its position in screen pixels.
    int x = 0;
    int y = 0;
    MousePos(&x, &y);
    if (HGE_Impl* engine = SharedEngine())
        platform::ClientToScreen(engine->System_GetStateHwnd(HGE_HWND), &x, &y);
    platform::Message msg;
    msg.type = platform::MsgType::MouseWheel;
    msg.wheelDelta = units;
    msg.x = x;
    msg.y = y;
    Inject(msg);
}

void InjectWheel(int notches)
{
    InjectWheelUnits(notches * 120);
}

void InjectActivate(bool activating)
{
    platform::Message msg;
    msg.type = platform::MsgType::Activate;
    msg.activating = activating;
    Inject(msg);
}

void InjectSysCommand(platform::SysCmd command)
{
    platform::Message msg;
    msg.type = platform::MsgType::SysCommand;
    msg.command = command;
    Inject(msg);
}

void InjectQuit()
{
    platform::Message msg;
    msg.type = platform::MsgType::Quit;
    Inject(msg);
}

float WaitForChannelPosition(HGE* engine, uint32_t channel, float mark)
{
    float position = engine->Channel_GetPos(channel);
    for (int i = 0; i < 200 && position <= mark; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        position = engine->Channel_GetPos(channel);
    }
    return position;
}

}  // namespace test
