// Test harness shared by every test program (linked in with TestMain.cpp,
// which provides main).
//
// Process set-up, done before the first test runs:
//   - XDG_DATA_HOME and XDG_CACHE_HOME point at fresh, empty temporary
//     folders, so nothing a test writes as user data or cache lands in the
//     real home folder.
//   - Everything the harness creates on disk lives under one temporary root
//     per process, removed at exit.
//
// The shared engine:
//   test::SharedEngine() answers the one engine object with a 1024 x 768
//   windowed window (unseen under the offscreen video driver the tests run
//   with) and its GL context, or null after a failure it has reported.
//   It is created by the first test
//   that asks (HGE::Create, states, System_Initiate) and shut down at process
//   exit (System_Shutdown, Release). Its frame function does nothing; its log
//   goes to test::EngineLogPath(). Sound starts as in the game (bool state 4
//   on), so while the shared engine is up the process's one sound back end
//   is in use. The harness puts its functions, log file and switches back
//   after every test (RestoreSharedEngineStates), with the full-screen
//   clipping; other states a test changes it restores itself.
//   test::RestartEngine() runs System_Shutdown and System_Initiate again:
//   needed after a test made the loop quit (a quit message keeps the loop
//   from running again until the next System_Initiate).
//   test::SuspendSharedEngine() runs System_Shutdown so that a test can have
//   the process's one GPU device (GpuTestKit.h does this); the next
//   test::SharedEngine() starts the engine again. What a test made on the
//   engine does not survive that.
//
// Running the loop:
//   test::RunFrames(n, hook) runs System_Start until n frames have run;
//   test::RunUntil(cond, maxFrames, hook) until cond() holds inside a frame
//   or maxFrames frames have run. Both install their own frame function and
//   put the previous one back afterwards. The optional hook is called inside
//   every frame with the frame's number (1 = first) before the condition is
//   asked, so a test can look at the per-frame input state there. Each loop
//   pass takes one message, so input injected before the run shows up one
//   message per frame, in order (injected messages come before system
//   events). RunResult tells the frames run, whether the condition held (or
//   all n frames ran) and whether System_Start answered true. A loop ended
//   by a close request or quit message runs 0 frames from then on until
//   test::RestartEngine().
//   The offscreen pointer does not follow injected mouse-moves: to put the
//   system cursor somewhere (for the reactivation mouse-move or the
//   mouse-over test), use Input_SetMousePos(x, y, false).
//
// Injecting input (through the platform's message queue, so it travels the
// same way as real input: window procedure, event builder, keyboard state):
//   test::InjectKey(vk, down, repeat), test::InjectSysKey(vk, down),
//   test::InjectMouseMove(x, y) in client pixels,
//   test::InjectButton(button, down, dbl[, x, y]) with 1 left, 2 right,
//   4 middle, at the engine's mouse position unless given,
//   test::InjectWheel(notches), test::InjectWheelUnits(units) (120 units a
//   notch) at the engine's mouse position, test::InjectActivate(activating),
//   test::InjectSysCommand(command), test::InjectQuit().
//
// Scratch folders:
//   test::ScratchDir(enter) creates a new unique empty folder and answers
//   its path; with enter = true it also becomes the working folder.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"

class HGE;
class HGE_Impl;

namespace test {

// The per-frame hook: the number of the frame within the run, from 1.
using FrameHook = std::function<void(int frame)>;

struct RunResult {
    int frames = 0;             // frames the loop ran
    bool conditionMet = false;  // the condition held (RunUntil), or all n frames ran (RunFrames)
    bool started = false;       // System_Start answered true
};

HGE_Impl* SharedEngine();
void RestartEngine();
void SuspendSharedEngine();
std::string EngineLogPath();

RunResult RunFrames(int n, FrameHook hook = {});

// Waits (up to 2 s) until the play position of a channel of `engine` has
// passed `mark` seconds, and answers the last position read. The silent
// sound device mixes in chunks on its own thread, so on a busy machine a
// fixed sleep can find the position short of where it should be.
float WaitForChannelPosition(HGE* engine, uint32_t channel, float mark);
RunResult RunUntil(std::function<bool()> condition, int maxFrames, FrameHook hook = {});

void InjectKey(int vk, bool down, bool repeat = false);
void InjectSysKey(int vk, bool down);
void InjectMouseMove(int x, int y);
void InjectButton(int button, bool down, bool dbl = false);
void InjectButton(int button, bool down, bool dbl, int x, int y);
void InjectWheel(int notches);
void InjectWheelUnits(int units);
void InjectActivate(bool activating);
void InjectSysCommand(platform::SysCmd command);
void InjectQuit();

std::string ScratchDir(bool enter = false);
// The per-process temporary root everything above lives in.
std::string ScratchRoot();

// Called by main and at exit; not for tests.
void SetUpProcess();
void TearDownProcess();
// Called after every test (TestEnvironment.h): the shared engine's frame,
// render, focus, exit, load and free functions, its log file and its
// suspend and mouse switches go back to what the harness gave it.
void RestoreSharedEngineStates();

}  // namespace test
