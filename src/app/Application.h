// The application lifecycle: start-up, run and shutdown of the whole
// program, the small engine callbacks (files, folder listing, focus,
// device), the automatic test's state hook and the file helpers used around
// start-up and shutdown.
//
// Everything here runs on the main thread. The process-wide managers are
// created by InitApplication/RunApplication and destroyed by
// ShutdownApplication in a fixed order; other code reaches them through
// their global pointers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"

class HGE;
class CMutex;
class CWorldObject;
class hgeResourceManager;
class hgeSprite;

// Guards the loading-progress counters shared with the loading thread.
extern std::unique_ptr<CMutex> g_loadingMutex;
// The main resource script "Data/main.res".
extern hgeResourceManager* g_mainResources;
// The untextured sprite covering the design size.
extern std::unique_ptr<hgeSprite> g_fullScreenSprite;
// False while another application has the focus.
extern bool g_appHasFocus;

// ---- start-up, run, shutdown ----

// The body of the library's export: the crash-reporter guard, the log
// folder, the quit signals, then init, run and shutdown.
int LaunchApplication(char* commandLine);

// The three steps of a launch, and what runs them: init (0 go on, -1 end at
// once), then run (true when the main loop ran) and shutdown. The answer is
// 0 after a normal run and -1 when the game did not run: init refused, run
// could not enter the main loop (no window, no first scene), or a
// std::exception came from any step. The exception's text is shown in the
// "Error!" box; when it came from init or run, shutdown still runs (a second
// exception there is swallowed), so that the screen gamma, the sound device
// and the lock are given back.
struct LaunchSteps {
    std::function<int()> init;
    std::function<bool()> run;
    std::function<void()> shutdown;
};
int RunLaunchSequence(const LaunchSteps& steps);

// argv[0] is the command line; argc is not used. Answers 0 to go on, -1
// when another instance holds the lock.
int InitApplication(int argc, char** argv);
// Brings the engine up and runs the main loop; false when the loop could not
// be entered.
bool RunApplication();
void ShutdownApplication();


// ---- engine callbacks ----

bool OnFocusLost();
bool OnFocusGain();
bool OnGfxRestore();
bool OnDeviceLost();

// ---- automatic test ----
// The frame and render callbacks hand their steps to the driver through
// app/services/AutoTestSteps.h; the world objects report their iterations
// to the automatic test's AutoTestWatch service.

// ---- files ----

// The text a link file holds: its content without the last byte (the line
// end the file is written with); nothing for an empty file.
std::optional<std::string> ExtractLinkText(const std::string& content);
// Reads a link file and opens its text in the browser when it is an
// http(s) URL; answers whether it was handed over.
bool OpenLinkFile(const std::string& path);
// True when a user data folder may be deleted as a whole: it must lie
// strictly below the user data root (never the root itself).
bool IsOwnUserFolder(const std::string& folder, const std::string& userDataRoot);
