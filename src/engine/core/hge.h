// The engine interface.
//
// One process-wide engine object sits behind `HGE`; everything in the game
// holds the same pointer (taken with HGE::Create, given back with Release)
// and talks to the window, loop, input, timers, sound, files and the render
// system only through these operations. Settings live in a numbered state
// table of five kinds (bool, function, window, int, text); a number means
// nothing outside its kind.
//
// Threads: the engine belongs to the main thread. The loading screen may draw
// through the Gfx operations while the render lock is held, and the sound
// worker reads timer 0 through its clock function; nothing else is shared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlatformWindow;
class RenderSystem;
class TextureContainer;
class RenderTarget;
class hgeResourceManager;
struct hgeRect;

// The window handle of the state table (hwnd states 15 and 16).
using HWND = PlatformWindow*;
using HTEXTURE = TextureContainer*;
using HTARGET = RenderTarget*;
using HEFFECT = uint32_t;
using HCHANNEL = uint32_t;

constexpr int HGE_VERSION = 0x180;

// Bool states.
enum : int {
    HGE_WINDOWED = 1,
    HGE_RENDER_FLAG2 = 2,
    HGE_RENDER_FLAG3 = 3,
    HGE_USESOUND = 4,
    HGE_DONTSUSPEND = 5,
    HGE_HIDEMOUSE = 6,
    HGE_SPARE_FLAG = 7,
    HGE_NOSOUND_DEVICE = 766,
    HGE_REPORT_ERRORS = 777,
};

// Function states.
enum : int {
    HGE_ENUMFUNC = 0,
    HGE_FRAMEFUNC = 8,
    HGE_RENDERFUNC = 9,
    HGE_FOCUSLOSTFUNC = 10,
    HGE_FOCUSGAINFUNC = 11,
    HGE_GFXRESTOREFUNC = 12,
    HGE_EXITFUNC = 13,
    HGE_DEVICELOSTFUNC = 1000,
    HGE_LOADFUNC = 1010,
    HGE_FREEFUNC = 1020,
};

// Window-handle states.
enum : int {
    HGE_HWND = 15,
    HGE_HWNDPARENT = 16,
};

// Int states.
enum : int {
    HGE_SCREENWIDTH = 17,
    HGE_SCREENHEIGHT = 18,
    HGE_SCREENBPP = 19,
    HGE_SAMPLERATE = 20,
    HGE_FXVOLUME = 21,
    HGE_MUSVOLUME = 22,
    HGE_STREAMVOLUME = 23,
    HGE_FPS = 24,
    HGE_POWERSTATUS = 25,
    HGE_CURSOR = 26,
    HGE_SPARE_WIDTH = 42321,
    HGE_SPARE_HEIGHT = 42322,
};

// String states.
enum : int {
    HGE_ICON = 26,
    HGE_TITLE = 27,
    HGE_INIFILE = 28,
    HGE_LOGFILE = 29,
};

constexpr int HGEFPS_UNLIMITED = 0;
constexpr int HGEFPS_VSYNC = -1;

constexpr int HGEPWR_AC = -1;
constexpr int HGEPWR_UNSUPPORTED = -2;

// Input event types, flags and mouse buttons.
enum : int {
    INPUT_KEYDOWN = 1,
    INPUT_KEYUP = 2,
    INPUT_MBUTTONDOWN = 3,
    INPUT_MBUTTONUP = 4,
    INPUT_MOUSEMOVE = 5,
    INPUT_MOUSEWHEEL = 6,
};
enum : int {
    HGEINP_SHIFT = 1,
    HGEINP_CTRL = 2,
    HGEINP_ALT = 4,
    HGEINP_CAPSLOCK = 8,
    HGEINP_SCROLLLOCK = 16,
    HGEINP_NUMLOCK = 32,
    HGEINP_REPEAT = 64,
};
enum : int {
    HGEK_LBUTTON = 1,
    HGEK_RBUTTON = 2,
    HGEK_MBUTTON = 4,
};

// Blend flags: only BLEND_ALPHABLEND (2) changes anything on the GPU.
enum : int {
    BLEND_COLORMUL = 0,
    BLEND_COLORADD = 1,
    BLEND_ALPHAADD = 0,
    BLEND_ALPHABLEND = 2,
    BLEND_ZWRITE = 4,
    BLEND_DEFAULT = BLEND_ALPHABLEND,
};

enum : int {
    HGEPRIM_LINES = 2,
    HGEPRIM_TRIPLES = 3,
    HGEPRIM_QUADS = 4,
};

// One vertex exactly as it lies in the GPU vertex buffer (32 bytes).
struct hgeVertex {
    float x, y;
    float z;
    uint32_t col;  // 0xAARRGGBB
    float tx, ty;
    float tx2, ty2;  // alpha-mask coordinates; zero unless a mask is active
};
static_assert(sizeof(hgeVertex) == 32, "hgeVertex must stay 32 bytes");

// Corners top-left, top-right, bottom-right, bottom-left.
struct hgeQuad {
    hgeVertex v[4];
    HTEXTURE tex;
    int blend;
};

struct hgeTriple {
    hgeVertex v[3];
    HTEXTURE tex;
    int blend;
};

struct hgeInputEvent {
    int type;
    int key;
    int flags;
    int chr;    // first UTF-16 unit the key produces, 0 for none
    int wheel;  // notches, positive away from the user
    float x;
    float y;
};

// Callbacks of the function states. The device-lost callback (state 1000)
// shares the plain form: the render system calls it before it drops its
// device objects.
typedef bool (*hgeCallback)();
typedef void* (*hgeLoadCallback)(const char* path, uint32_t* size);
typedef void (*hgeFreeCallback)(void* block);
typedef int (*hgeEnumCallback)(const char* folder, std::vector<std::string>* out);

class HGE {
public:
    // Answers the one engine object for version 0x180 (taking a reference),
    // null for any other version.
    static HGE* Create(int ver);

    /* 0 */ virtual void Release() = 0;
    /* 1 */ virtual void System_Noop() = 0;
    /* 2 */ virtual bool System_Initiate() = 0;
    /* 3 */ virtual void System_Shutdown() = 0;
    /* 4 */ virtual bool System_Start() = 0;
    /* 5 */ virtual const char* System_GetErrorMessage() = 0;
    /* 6 */ virtual void System_Log(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    /* 7 */ virtual bool System_Launch(const char* url) = 0;
    // Writes the current target (or the back buffer) as a PNG file at the
    // UTF-8 path; null or empty: nothing.
    /* 8 */ virtual void Gfx_GrabSurface(const char* path) = 0;
    /* 9 */ virtual void System_Snapshot(const char* filename = nullptr) = 0;
    /* 10 */ virtual bool System_PumpMessage() = 0;

    /* 11 */ virtual void System_SetStateBool(int state, bool value) = 0;
    /* 12 */ virtual void System_SetStateFunc(int state, hgeCallback value) = 0;
    /* 13 */ virtual void System_SetStateFuncLoad(int state, hgeLoadCallback value) = 0;
    /* 14 */ virtual void System_SetStateFuncFree(int state, hgeFreeCallback value) = 0;
    /* 15 */ virtual void System_SetStateFuncEnum(int state, hgeEnumCallback value) = 0;
    /* 16 */ virtual void System_SetStateHwnd(int state, HWND value) = 0;
    /* 17 */ virtual void System_SetStateInt(int state, int value) = 0;
    /* 18 */ virtual void System_SetStateString(int state, const char* value) = 0;
    /* 19 */ virtual void System_SetStateStringW(int state, const wchar_t* value) = 0;
    /* 20 */ virtual bool System_GetStateBool(int state) = 0;
    /* 21 */ virtual hgeCallback System_GetStateFunc(int state) = 0;
    /* 22 */ virtual HWND System_GetStateHwnd(int state) = 0;
    /* 23 */ virtual int System_GetStateInt(int state) = 0;
    /* 24 */ virtual const char* System_GetStateString(int state) = 0;
    /* 25 */ virtual hgeLoadCallback System_GetStateFuncLoad(int state) = 0;
    /* 26 */ virtual hgeFreeCallback System_GetStateFuncFree(int state) = 0;
    /* 27 */ virtual hgeEnumCallback System_GetStateFuncEnum(int state) = 0;
    /* 28 */ virtual void Gfx_ResetViewport() = 0;

    /* 29 */ virtual hgeResourceManager* Resource_LoadScript(const char* name) = 0;
    /* 30 */ virtual void Resource_ReleaseScript(hgeResourceManager** manager) = 0;
    /* 31 */ virtual void* Resource_Load(const char* filename, uint32_t* size = nullptr) = 0;
    /* 32 */ virtual void Resource_Free(void* res) = 0;
    /* 33 */ virtual bool Resource_AttachPack(const char* filename, const char* password = nullptr) = 0;
    /* 34 */ virtual void Resource_RemovePack(const char* filename) = 0;
    /* 35 */ virtual void Resource_RemoveAllPacks() = 0;
    /* 36 */ virtual const char* Resource_MakePath(const char* filename = nullptr) = 0;
    /* 37 */ virtual const char* Resource_EnumFiles(const char* wildcard = nullptr) = 0;
    /* 38 */ virtual const char* Resource_EnumFolders(const char* wildcard = nullptr) = 0;

    /* 39 */ virtual void Ini_SetInt(const char* section, const char* name, int value) = 0;
    /* 40 */ virtual int Ini_GetInt(const char* section, const char* name, int def_val) = 0;
    /* 41 */ virtual void Ini_SetFloat(const char* section, const char* name, float value) = 0;
    /* 42 */ virtual float Ini_GetFloat(const char* section, const char* name, float def_val) = 0;
    /* 43 */ virtual void Ini_SetString(const char* section, const char* name, const char* value) = 0;
    /* 44 */ virtual const char* Ini_GetString(const char* section, const char* name, const char* def_val) = 0;

    /* 45 */ virtual void Random_Seed(uint32_t seed = 0) = 0;
    /* 46 */ virtual int Random_Int(int min, int max) = 0;
    /* 47 */ virtual float Random_Float(float min, float max) = 0;

    /* 48 */ virtual float Timer_GetTime(int index) = 0;
    /* 49 */ virtual float Timer_GetRawDelta() = 0;
    /* 50 */ virtual float Timer_GetDelta(int index) = 0;
    /* 51 */ virtual void Timer_SetDelta(float delta, int index) = 0;
    /* 52 */ virtual void Timer_SetTimeScale(float scale) = 0;
    /* 53 */ virtual void Timer_Pause(int index) = 0;
    /* 54 */ virtual void Timer_Resume(int index) = 0;
    /* 55 */ virtual bool Timer_IsPaused(int index) = 0;
    /* 56 */ virtual int Timer_GetFPS() = 0;

    // The sound and channel group. The reserved slots keep the layout; their
    // results are fixed.
    /* 57 */ virtual uint32_t Sound_Reserved1(const char* name, uint32_t size) = 0;
    /* 58 */ virtual void Effect_Release(HEFFECT eff) = 0;
    /* 59 */ virtual uint32_t Sound_Reserved3(uint32_t handle) = 0;
    /* 60 */ virtual uint32_t Sound_Reserved4(uint32_t handle, int a, int b, int c, int d) = 0;
    /* 61 */ virtual uint32_t Sound_Reserved5(const char* name, uint32_t size) = 0;
    /* 62 */ virtual void Sound_Reserved6(uint32_t handle) = 0;
    /* 63 */ virtual uint32_t Sound_Reserved7(uint32_t handle, int a, int b, int c, int d) = 0;
    /* 64 */ virtual void Sound_Reserved8(uint32_t handle, int value) = 0;
    /* 65 */ virtual int Sound_Reserved9(uint32_t handle) = 0;
    /* 66 */ virtual int Sound_Reserved10(uint32_t handle) = 0;
    /* 67 */ virtual void Sound_Reserved11(uint32_t handle, int a, int b) = 0;
    /* 68 */ virtual bool Sound_Reserved12(uint32_t handle, int a, int b) = 0;
    /* 69 */ virtual void Sound_Reserved13(uint32_t handle, int a, int b) = 0;
    /* 70 */ virtual int Sound_Reserved14(uint32_t handle, int value) = 0;
    /* 71 */ virtual void Sound_Reserved15(uint32_t handle, int a, int b) = 0;
    /* 72 */ virtual int Sound_Reserved16(uint32_t handle, int value) = 0;
    /* 73 */ virtual uint32_t Sound_Reserved17(const char* name, uint32_t size) = 0;
    /* 74 */ virtual void Sound_Reserved18(uint32_t handle) = 0;
    /* 75 */ virtual uint32_t Sound_Reserved19(uint32_t handle, int a, int b) = 0;
    /* 76 */ virtual void Sound_SetCategoryVolume(int category, int volume) = 0;
    /* 77 */ virtual void Sound_SetMuted(bool muted) = 0;
    /* 78 */ virtual HEFFECT Effect_Load(const std::string& filename, int category) = 0;
    /* 79 */ virtual void Effect_Free(HEFFECT eff) = 0;
    /* 80 */ virtual HCHANNEL Effect_PlayEx(HEFFECT eff, bool loop, int volume, int unused) = 0;
    /* 81 */ virtual void Channel_Reserved1(HCHANNEL chn, int value) = 0;
    /* 82 */ virtual void Channel_SetVolume(HCHANNEL chn, int volume) = 0;
    /* 83 */ virtual int Channel_GetVolume(HCHANNEL chn) = 0;
    /* 84 */ virtual void Channel_Reserved2(HCHANNEL chn, int value) = 0;
    /* 85 */ virtual void Channel_Pause(HCHANNEL chn) = 0;
    /* 86 */ virtual void Channel_Resume(HCHANNEL chn) = 0;
    /* 87 */ virtual void Channel_Restart(HCHANNEL chn) = 0;
    /* 88 */ virtual void Channel_Stop(HCHANNEL chn) = 0;
    /* 89 */ virtual void Channel_PauseAll() = 0;
    /* 90 */ virtual void Channel_ResumeAll() = 0;
    /* 91 */ virtual void Channel_StopAll() = 0;
    /* 92 */ virtual bool Channel_IsPlaying(HCHANNEL chn) = 0;
    /* 93 */ virtual bool Channel_IsPaused(HCHANNEL chn) = 0;
    /* 94 */ virtual float Channel_GetLength(HCHANNEL chn) = 0;
    /* 95 */ virtual float Channel_GetPos(HCHANNEL chn) = 0;
    /* 96 */ virtual void Channel_SetPos(HCHANNEL chn, float seconds) = 0;
    /* 97 */ virtual void Channel_SlideTo(HCHANNEL chn, float time, int volume, int pan, float pitch) = 0;
    /* 98 */ virtual bool Channel_IsSliding(HCHANNEL chn) = 0;

    /* 99 */ virtual void Input_GetMousePos(float* x, float* y) = 0;
    /* 100 */ virtual void Input_SetMousePos(float x, float y, bool internal) = 0;
    /* 101 */ virtual void Input_SetCursorSync(float factor) = 0;
    /* 102 */ virtual int Input_GetMouseWheel() = 0;
    /* 103 */ virtual bool Input_IsMouseOver() = 0;
    /* 104 */ virtual bool Input_KeyDown(int key) = 0;
    /* 105 */ virtual bool Input_KeyUp(int key) = 0;
    /* 106 */ virtual bool Input_GetKeyState(int key) = 0;
    /* 107 */ virtual void Input_InjectKeyState(int key, bool held) = 0;
    /* 108 */ virtual const char* Input_GetKeyName(int key) = 0;
    /* 109 */ virtual int Input_GetKey() = 0;
    /* 110 */ virtual int Input_GetChar() = 0;
    /* 111 */ virtual bool Input_GetEvent(hgeInputEvent* event) = 0;
    /* 112 */ virtual void Input_ClearKeys() = 0;
    /* 113 */ virtual void Input_SetEnabled(bool enabled) = 0;
    /* 114 */ virtual bool Input_IsEnabled() = 0;

    /* 115 */ virtual bool Gfx_BeginScene(HTARGET target = nullptr) = 0;
    /* 116 */ virtual void Gfx_EndScene() = 0;
    /* 117 */ virtual bool Gfx_IsReady(int value) = 0;
    /* 118 */ virtual HTARGET Gfx_GetCurrentTarget() = 0;
    /* 119 */ virtual void Gfx_ClearCurrentTarget() = 0;
    /* 120 */ virtual void Gfx_Clear(uint32_t color) = 0;
    /* 121 */ virtual void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFFFF, float z = 0.5f) = 0;
    /* 122 */ virtual void Gfx_RenderTriple(const hgeTriple* triple) = 0;
    /* 123 */ virtual void Gfx_RenderQuad(hgeQuad* quad) = 0;
    /* 124 */ virtual hgeVertex* Gfx_StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim) = 0;
    /* 125 */ virtual void Gfx_FinishBatch(int nprim) = 0;
    /* 126 */ virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
    /* 127 */ virtual void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0, float vscale = 0) = 0;
    /* 128 */ virtual void Gfx_SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha) = 0;

    /* 129 */ virtual HTARGET Target_Create(int width, int height, bool zbuffer, int unused) = 0;
    /* 130 */ virtual void Target_Free(HTARGET target) = 0;
    /* 131 */ virtual void Target_Reserved(int a, int b) = 0;
    /* 132 */ virtual HTEXTURE Target_GetTexture(HTARGET target) = 0;

    /* 133 */ virtual HTEXTURE Texture_Create(int width, int height, int usage, int unused) = 0;
    /* 134 */ virtual HTEXTURE Texture_Load(const char* filename, uint32_t size = 0, bool bMipmap = false) = 0;
    /* 135 */ virtual void Texture_Free(HTEXTURE tex) = 0;
    /* 136 */ virtual int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) = 0;
    /* 137 */ virtual int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) = 0;
    /* 138 */ virtual uint32_t* Texture_Lock(HTEXTURE tex, bool bReadOnly = true, int left = 0, int top = 0, int width = 0, int height = 0) = 0;
    /* 139 */ virtual void Texture_Unlock(HTEXTURE tex) = 0;
    /* 140 */ virtual void Texture_Restore(HTEXTURE tex) = 0;
    /* 141 */ virtual const uint8_t* Texture_GetMask(HTEXTURE tex, int* width, int* height) = 0;
    /* 142 */ virtual bool Texture_GetMaskAlpha(HTEXTURE tex, int x, int y) = 0;
    /* 143 */ virtual bool Texture_IsOpaqueAt(HTEXTURE tex, int x, int y, bool boundsOnly, int unused) = 0;
    /* 144 */ virtual bool Texture_IsOpaqueAtClipped(HTEXTURE tex, int x, int y, bool boundsOnly, const int32_t* rect) = 0;  // rect: x, y, width, height, or null
    /* 145 */ virtual bool Texture_Collide(HTEXTURE a, int ax, int ay, HTEXTURE b, int bx, int by, bool boundsOnly) = 0;
    /* 146 */ virtual int Texture_Reserved(int a, int b) = 0;
    /* 147 */ virtual bool Texture_Update(int width, int height, const void* pixels, HTEXTURE* tex, int unused) = 0;
    /* 148 */ virtual bool Texture_LoadInto(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height) = 0;
    /* 149 */ virtual bool Texture_SetPixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch) = 0;
    /* 150 */ virtual void System_SetUserValue(int value) = 0;

protected:
    virtual ~HGE() = default;
};

// The game's engine object, made by start-up and released at shutdown;
// null outside that span.
extern HGE* g_pHGE;
