// The platform layer: everything the game needs of the operating system.
//
// Only this folder includes SDL, GL, EGL, OpenAL, FFmpeg or POSIX headers.
// The rest of the game sees Windows-shaped facilities (virtual-key codes,
// window messages, a millisecond tick clock, case-insensitive paths) and
// never the system underneath.
//
// Threads: window, message and input functions belong to the main thread.
// The clock, sleep, path, file and process helpers may be called from any
// thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct PlatformWindow;

namespace platform {

// ---------------------------------------------------------------- clock --

// Millisecond clock, unsigned 32-bit and wrapping; take differences in
// unsigned arithmetic.
uint32_t GetTicks();
void SleepMs(uint32_t ms);
// Kept for the shape of the loop; the clock here is always 1 ms precise.
void BeginTimerResolution();
void EndTimerResolution();

struct LocalTime {
    int day, month, year, hour, minute, second;
};
LocalTime GetLocalTime();

// ----------------------------------------------------------- system info --

// "Linux <release>", for the engine log.
std::string GetOSDescription();
// Physical memory in bytes.
void GetMemoryStatus(uint64_t* total, uint64_t* available);
// -1 on mains power, -2 when unknown or without a battery, else the battery
// charge percent.
int GetPowerStatus();
// Keep the display awake while a full-screen game runs.
void SetKeepAwake(bool displayRequired);

// Brings the video subsystem up; needed before the desktop size can be read.
bool InitVideo();
void ShutdownVideo();
// Size of the primary screen in pixels.
void GetDesktopSize(int* width, int* height);
// Makes GetDesktopSize answer the given size (tests stand in a desktop of
// their choice); a width or height of 0 goes back to the real screen.
void OverrideDesktopSize(int width, int height);

// True when no display may be used for dialogs (tests, CI, or the
// environment variable QUORVANE_HEADLESS=1): message boxes then go to stderr.
bool IsHeadless();
// The picture beside a message box's text.
enum class MessageIcon { None, Information, Warning, Error };
// Shows a message box (UTF-8) with an OK button and waits for it, or writes
// "<title>: <text>" to stderr when headless or when the box cannot be shown.
// The engine's ShowMessage (engine/core/system_services.h) adds the log.
void ShowMessageBox(const std::string& title, const std::string& text, MessageIcon icon = MessageIcon::None);
// The icon of the last box asked for, shown or written to stderr (None
// before the first): stderr has no pictures, so the layer records it.
MessageIcon LastMessageBoxIcon();

// ---------------------------------------------------------------- window --

struct Rect {
    int left, top, right, bottom;
};

enum class WindowStyle {
    Windowed,    // caption, system menu, minimize box
    FullScreen,  // borderless, covering the desktop
    Child,       // inside a host window
};

struct WindowDesc {
    std::string title;  // UTF-8
    WindowStyle style = WindowStyle::Windowed;
    int x = 0, y = 0, width = 0, height = 0;
    PlatformWindow* parent = nullptr;
    int cursorId = 32512;  // system cursor of the window class
};

PlatformWindow* CreateMainWindow(const WindowDesc& desc);
void DestroyMainWindow(PlatformWindow* window);
void ShowMainWindow(PlatformWindow* window);
void SetWindowTitle(PlatformWindow* window, const std::string& utf8);
// Sets the window icon from an image file of the program folder; an
// integer resource id (111) names the game's own icon.
void SetWindowIconResource(PlatformWindow* window, intptr_t resource);
// The size of the icon last given to the window, 0 x 0 when none was. The
// window system keeps no way to read an icon back, so the layer records it.
void GetWindowIconSize(PlatformWindow* window, int* width, int* height);
// Applies a mode: position and outer size, style, and whether the window
// stays on top (full screen).
void SetWindowPlacement(PlatformWindow* window, WindowStyle style, const Rect& rect, bool topmost);
// Grows a client rectangle to the outer rectangle of a window of the style.
void AdjustWindowRect(Rect* rect, WindowStyle style);
void GetClientSize(PlatformWindow* window, int* width, int* height);
// Outer rectangle in screen coordinates.
Rect GetWindowRect(PlatformWindow* window);
void MoveWindow(PlatformWindow* window, int x, int y);
bool IsMinimized(PlatformWindow* window);
void MinimizeWindow(PlatformWindow* window);
void SetSystemCursor(int cursorId);
// A colour cursor read from an image file on disk (any format the image
// decoder reads) with its hot spot in pixels; null when the file cannot be
// read. Where the video driver has no pointer of its own (offscreen) the
// cursor still exists and remembers its size, it just shows nothing.
struct ColorCursor;
ColorCursor* CreateColorCursor(const std::string& path, int hotX, int hotY);
void DestroyColorCursor(ColorCursor* cursor);
// Makes the cursor the pointer's image; null does nothing.
void SetColorCursor(ColorCursor* cursor);
// The image size of a colour cursor (0 x 0 for null).
void GetColorCursorSize(const ColorCursor* cursor, int* width, int* height);
// The pointer's display counter, as the Windows show-cursor call keeps it:
// show adds one, hide takes one away, and the pointer is visible while the
// counter is at least 0 (it starts at 0). Answers the new counter.
int ShowCursor(bool show);
// The rectangle of the desktop's task bar, when there is one.
bool GetTaskbarRect(Rect* rect);

// The back buffer: an OpenGL 3.3 core context on the window, current on the
// calling thread.
bool CreateGLContext(PlatformWindow* window);
void DestroyGLContext(PlatformWindow* window);
bool MakeGLContextCurrent(PlatformWindow* window);
void SwapWindow(PlatformWindow* window);
void SetSwapInterval(int interval);
void* GLGetProcAddress(const char* name);
// Fills the bound colour buffer with a colour (0xAARRGGBB).
void GLClear(uint32_t argb);
// Reads one pixel of the back buffer of the current context, top-left
// origin, as 0xAARRGGBB. False outside the buffer or without a context.
bool GLReadPixel(int x, int y, uint32_t* argb);

// -------------------------------------------------------------- messages --

// Window messages in the shape the engine's window procedure expects.
enum class MsgType {
    None,
    Quit,            // the thread's quit message
    Destroy,         // the window is going away
    Size,            // client area resized: width, height
    Activate,        // activating true / false
    DisplayChange,   // desktop resolution changed
    KeyDown,         // vk, scan, repeat
    KeyUp,
    SysKeyDown,      // with Alt held, or F10
    SysKeyUp,
    SysCommand,      // command: Close, Minimize, ScreenSave, MonitorPower
    SetCursor,
    MouseMove,       // x, y in client pixels
    ButtonDown,      // button 1 left, 2 right, 4 middle
    ButtonUp,
    ButtonDblClk,
    MouseWheel,      // wheel delta in Windows units (120 a notch); x, y in screen pixels
};

enum class SysCmd { None, Close, Minimize, ScreenSave, MonitorPower };

struct Message {
    MsgType type = MsgType::None;
    int vk = 0;
    int scan = 0;
    bool repeat = false;
    int button = 0;
    int x = 0, y = 0;
    int wheelDelta = 0;
    int width = 0, height = 0;
    bool activating = false;
    SysCmd command = SysCmd::None;
};

// Takes at most one message off the queue (injected messages first, then
// one system event). False when there is none. A system event the game has
// no message for still counts as taken and comes out as MsgType::None.
bool PeekMessage(Message* out);
// Posts the thread's quit message.
void PostQuitMessage();
// Queues a message as if the system had sent it; tests drive input this way.
void InjectMessage(const Message& msg);
// Routes SIGINT and SIGTERM to PostQuitMessage, so shutdown runs in order.
void InstallQuitSignals();

// ----------------------------------------------------------------- input --

// Keyboard state by Windows virtual-key code: high bit held, low bit
// toggled (caps, num, scroll lock). Kept by the message layer from the key
// messages it hands out, so injected keys count too.
void GetKeyboardState(uint8_t state[256]);
// The first UTF-16 unit a key produces with the keyboard state, 0 for none.
int ToUnicode(int vk, int scan, const uint8_t state[256]);
// Cursor in client pixels of the window; false when unknown.
bool GetCursorPos(PlatformWindow* window, int* x, int* y);
// Moves the system cursor to a client point.
void SetCursorPos(PlatformWindow* window, int x, int y);
void ScreenToClient(PlatformWindow* window, int* x, int* y);
void ClientToScreen(PlatformWindow* window, int* x, int* y);
// True when the cursor is over the window's client area.
bool IsCursorOverWindow(PlatformWindow* window);
void SetMouseCapture(PlatformWindow* window, bool capture);
void SetKeyboardFocus(PlatformWindow* window);

// ----------------------------------------------------------------- files --

// The folder of the running program, ending in '/'.
std::string GetProgramFolder();
// Maps a game path to the disk: '\' becomes '/', each component matches
// case-insensitively (an exact match first). Components that do not exist
// are kept as given.
std::string ResolvePath(const std::string& path);
bool FileExists(const std::string& path);   // a file, not a folder
bool FolderExists(const std::string& path);
// Creates a folder and its parents, reusing existing folders of any case.
bool CreateFolders(const std::string& path);
bool DeleteFile(const std::string& path);
// Deletes a folder and everything in it; never follows symbolic links.
bool DeleteFolderTree(const std::string& path);
// Removes an empty folder (never a symbolic link); false when it is not
// empty or cannot be removed.
bool RemoveFolder(const std::string& path);
// True when the path itself (a trailing '/' ignored) is a symbolic link.
bool IsSymbolicLink(const std::string& path);

// Pushes a written file's data to the disk (fflush, then fsync).
bool SyncFile(std::FILE* file);
// Renames `from` onto `to` in one step, replacing `to` (rename(2)); both
// paths are resolved case-insensitively.
bool ReplaceFile(const std::string& from, const std::string& to);

struct FolderEntry {
    std::string name;
    bool isFolder;
    bool isLink = false;   // a symbolic link (isFolder is then false)
};
// Lists a folder sorted case-insensitively, without "." and "..";
// the pattern takes '*' and '?' ("*.*" matches every name).
std::vector<FolderEntry> ListFolder(const std::string& folder, const std::string& pattern = "*");

// The file name of the running program, without its folder; empty when
// the system cannot tell.
std::string GetProgramName();
// The user's home folder ($HOME, else the account's), without a trailing
// '/'; empty when there is none.
std::string GetHomeFolder();
// $XDG_DATA_HOME (default ~/.local/share), ending in '/'.
std::string GetUserDataRoot();
// $XDG_CACHE_HOME (default ~/.cache), ending in '/': files the game may
// lose without harm.
std::string GetUserCacheRoot();

// The single-instance lock: an exclusive, non-blocking lock on a file that
// is truncated once held. Answers the handle, or -1; *busy is set when
// another process holds the lock.
int AcquireLockFile(const std::string& path, bool* busy);
void ReleaseLockFile(int handle, const std::string& path);

// Opens an http(s) URL in the desktop's browser without a shell. Answers
// false for anything else.
bool OpenUrl(const std::string& url);
// True for the URLs OpenUrl may hand to the desktop: http:// or https://
// (any case) followed by something, with no spaces or control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace platform
