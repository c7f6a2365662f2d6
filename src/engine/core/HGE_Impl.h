// The engine object behind `HGE`.
//
// Its operations are split by concern over several files:
//   HGE_Impl.cpp         creation, release, the state table, resources, log, ini
//   HGE_Impl_system.cpp  window, message loop, frame timing, window procedure
//   HGE_Impl_input.cpp   keyboard and mouse
//   HGE_Impl_timer.cpp   timers, random numbers, power status
//   HGE_Impl_sound.cpp   effects, channels and volume categories
//   HGE_Impl_gfx.cpp     forwarding to the render system, texture hit tests
//
// Threads: main thread only (see hge.h for the two outside readers).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "platform/Platform.h"

struct CInputEventList;

// Called when the desktop resolution changes, before the engine recomputes
// its window placement; the application refits its window and screen
// transform here. Null until the application sets it.
extern void (*g_displayChangeHook)();

class HGE_Impl final : public HGE {
public:
    // The one engine object, null until the first HGE::Create.
    static HGE_Impl* Instance() { return s_instance; }

    // ---- HGE ----
    void Release() override;
    void System_Noop() override;
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    const char* System_GetErrorMessage() override;
    void System_Log(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    bool System_Launch(const char* url) override;
    void Gfx_GrabSurface(const char* path) override;
    void System_Snapshot(const char* filename = nullptr) override;
    bool System_PumpMessage() override;

    void System_SetStateBool(int state, bool value) override;
    void System_SetStateFunc(int state, hgeCallback value) override;
    void System_SetStateFuncLoad(int state, hgeLoadCallback value) override;
    void System_SetStateFuncFree(int state, hgeFreeCallback value) override;
    void System_SetStateFuncEnum(int state, hgeEnumCallback value) override;
    void System_SetStateHwnd(int state, HWND value) override;
    void System_SetStateInt(int state, int value) override;
    void System_SetStateString(int state, const char* value) override;
    void System_SetStateStringW(int state, const wchar_t* value) override;
    bool System_GetStateBool(int state) override;
    hgeCallback System_GetStateFunc(int state) override;
    HWND System_GetStateHwnd(int state) override;
    int System_GetStateInt(int state) override;
    const char* System_GetStateString(int state) override;
    hgeLoadCallback System_GetStateFuncLoad(int state) override;
    hgeFreeCallback System_GetStateFuncFree(int state) override;
    hgeEnumCallback System_GetStateFuncEnum(int state) override;
    void Gfx_ResetViewport() override;

    hgeResourceManager* Resource_LoadScript(const char* name) override;
    void Resource_ReleaseScript(hgeResourceManager** manager) override;
    void* Resource_Load(const char* filename, uint32_t* size = nullptr) override;
    void Resource_Free(void* res) override;
    bool Resource_AttachPack(const char* filename, const char* password = nullptr) override;
    void Resource_RemovePack(const char* filename) override;
    void Resource_RemoveAllPacks() override;
    const char* Resource_MakePath(const char* filename = nullptr) override;
    const char* Resource_EnumFiles(const char* wildcard = nullptr) override;
    const char* Resource_EnumFolders(const char* wildcard = nullptr) override;

    void Ini_SetInt(const char* section, const char* name, int value) override;
    int Ini_GetInt(const char* section, const char* name, int def_val) override;
    void Ini_SetFloat(const char* section, const char* name, float value) override;
    float Ini_GetFloat(const char* section, const char* name, float def_val) override;
    void Ini_SetString(const char* section, const char* name, const char* value) override;
    const char* Ini_GetString(const char* section, const char* name, const char* def_val) override;

    void Random_Seed(uint32_t seed = 0) override;
    int Random_Int(int min, int max) override;
    float Random_Float(float min, float max) override;

    float Timer_GetTime(int index) override;
    float Timer_GetRawDelta() override;
    float Timer_GetDelta(int index) override;
    void Timer_SetDelta(float delta, int index) override;
    void Timer_SetTimeScale(float scale) override;
    void Timer_Pause(int index) override;
    void Timer_Resume(int index) override;
    bool Timer_IsPaused(int index) override;
    int Timer_GetFPS() override;

    uint32_t Sound_Reserved1(const char* name, uint32_t size) override;
    void Effect_Release(HEFFECT eff) override;
    uint32_t Sound_Reserved3(uint32_t handle) override;
    uint32_t Sound_Reserved4(uint32_t handle, int a, int b, int c, int d) override;
    uint32_t Sound_Reserved5(const char* name, uint32_t size) override;
    void Sound_Reserved6(uint32_t handle) override;
    uint32_t Sound_Reserved7(uint32_t handle, int a, int b, int c, int d) override;
    void Sound_Reserved8(uint32_t handle, int value) override;
    int Sound_Reserved9(uint32_t handle) override;
    int Sound_Reserved10(uint32_t handle) override;
    void Sound_Reserved11(uint32_t handle, int a, int b) override;
    bool Sound_Reserved12(uint32_t handle, int a, int b) override;
    void Sound_Reserved13(uint32_t handle, int a, int b) override;
    int Sound_Reserved14(uint32_t handle, int value) override;
    void Sound_Reserved15(uint32_t handle, int a, int b) override;
    int Sound_Reserved16(uint32_t handle, int value) override;
    uint32_t Sound_Reserved17(const char* name, uint32_t size) override;
    void Sound_Reserved18(uint32_t handle) override;
    uint32_t Sound_Reserved19(uint32_t handle, int a, int b) override;
    void Sound_SetCategoryVolume(int category, int volume) override;
    void Sound_SetMuted(bool muted) override;
    HEFFECT Effect_Load(const std::string& filename, int category) override;
    void Effect_Free(HEFFECT eff) override;
    HCHANNEL Effect_PlayEx(HEFFECT eff, bool loop, int volume, int unused) override;
    void Channel_Reserved1(HCHANNEL chn, int value) override;
    void Channel_SetVolume(HCHANNEL chn, int volume) override;
    int Channel_GetVolume(HCHANNEL chn) override;
    void Channel_Reserved2(HCHANNEL chn, int value) override;
    void Channel_Pause(HCHANNEL chn) override;
    void Channel_Resume(HCHANNEL chn) override;
    void Channel_Restart(HCHANNEL chn) override;
    void Channel_Stop(HCHANNEL chn) override;
    void Channel_PauseAll() override;
    void Channel_ResumeAll() override;
    void Channel_StopAll() override;
    bool Channel_IsPlaying(HCHANNEL chn) override;
    bool Channel_IsPaused(HCHANNEL chn) override;
    float Channel_GetLength(HCHANNEL chn) override;
    float Channel_GetPos(HCHANNEL chn) override;
    void Channel_SetPos(HCHANNEL chn, float seconds) override;
    void Channel_SlideTo(HCHANNEL chn, float time, int volume, int pan, float pitch) override;
    bool Channel_IsSliding(HCHANNEL chn) override;

    void Input_GetMousePos(float* x, float* y) override;
    void Input_SetMousePos(float x, float y, bool internal) override;
    void Input_SetCursorSync(float factor) override;
    int Input_GetMouseWheel() override;
    bool Input_IsMouseOver() override;
    bool Input_KeyDown(int key) override;
    bool Input_KeyUp(int key) override;
    bool Input_GetKeyState(int key) override;
    void Input_InjectKeyState(int key, bool held) override;
    const char* Input_GetKeyName(int key) override;
    int Input_GetKey() override;
    int Input_GetChar() override;
    bool Input_GetEvent(hgeInputEvent* event) override;
    void Input_ClearKeys() override;
    void Input_SetEnabled(bool enabled) override;
    bool Input_IsEnabled() override;

    bool Gfx_BeginScene(HTARGET target = nullptr) override;
    void Gfx_EndScene() override;
    bool Gfx_IsReady(int value) override;
    HTARGET Gfx_GetCurrentTarget() override;
    void Gfx_ClearCurrentTarget() override;
    void Gfx_Clear(uint32_t color) override;
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFFFF, float z = 0.5f) override;
    void Gfx_RenderTriple(const hgeTriple* triple) override;
    void Gfx_RenderQuad(hgeQuad* quad) override;
    hgeVertex* Gfx_StartBatch(int prim_type, HTEXTURE tex, int blend, int* max_prim) override;
    void Gfx_FinishBatch(int nprim) override;
    void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
    void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0, float vscale = 0) override;
    void Gfx_SetAlphaMask(const hgeQuad* mask, const float* angle, int outsideAlpha) override;

    HTARGET Target_Create(int width, int height, bool zbuffer, int unused) override;
    void Target_Free(HTARGET target) override;
    void Target_Reserved(int a, int b) override;
    HTEXTURE Target_GetTexture(HTARGET target) override;

    HTEXTURE Texture_Create(int width, int height, int usage, int unused) override;
    HTEXTURE Texture_Load(const char* filename, uint32_t size = 0, bool bMipmap = false) override;
    void Texture_Free(HTEXTURE tex) override;
    int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) override;
    int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) override;
    uint32_t* Texture_Lock(HTEXTURE tex, bool bReadOnly = true, int left = 0, int top = 0, int width = 0, int height = 0) override;
    void Texture_Unlock(HTEXTURE tex) override;
    void Texture_Restore(HTEXTURE tex) override;
    const uint8_t* Texture_GetMask(HTEXTURE tex, int* width, int* height) override;
    bool Texture_GetMaskAlpha(HTEXTURE tex, int x, int y) override;
    bool Texture_IsOpaqueAt(HTEXTURE tex, int x, int y, bool boundsOnly, int unused) override;
    bool Texture_IsOpaqueAtClipped(HTEXTURE tex, int x, int y, bool boundsOnly, const int32_t* rect) override;
    bool Texture_Collide(HTEXTURE a, int ax, int ay, HTEXTURE b, int bx, int by, bool boundsOnly) override;
    int Texture_Reserved(int a, int b) override;
    bool Texture_Update(int width, int height, const void* pixels, HTEXTURE* tex, int unused) override;
    bool Texture_LoadInto(HTEXTURE tex, int x, int y, const void* data, uint32_t size, int width, int height) override;
    bool Texture_SetPixels(HTEXTURE tex, int x, int y, const void* pixels, int width, int height, int pitch) override;
    void System_SetUserValue(int value) override;

    // ---- additions of the engine object ----
    void System_LoopHook();
    void System_InitHook();

    // Holds the log back: while held, naming a log file does not empty it,
    // and log lines are kept in memory. Start-up holds the log until it has
    // the single-instance lock, so a refused second start never touches
    // the running game's log. Releasing empties the file and writes the
    // kept lines; a held log that is never released writes nothing.
    void System_HoldLog();
    void System_ReleaseLog();

    // Volume helpers of the sound group: a percent scaled by a category
    // (-1 passes through) and back, and the categories recorded per handle.
    int ScaleVolume(int volume, int category) const;
    int UnscaleVolume(int volume, int category) const;
    int EffectCategory(HEFFECT eff) const;
    int ChannelCategory(HCHANNEL chn) const;

    // The frame number: loop passes that were not suspended.
    uint32_t GetFrameNumber() const { return m_frameNumber; }
    RenderSystem* GetRenderSystem() const { return m_renderSystem; }
    bool IsActive() const { return m_active; }
    float GetCursorSync() const { return m_cursorSync; }
    // Texture cache trim, once per frame with the frame number.
    void TrimTextureCache(uint32_t frame);

    // The window procedure: handles one message of the engine window.
    int WindowProc(const platform::Message& msg);

private:
    friend class HGE;
    friend struct HGE_ImplTestAccess;  // unit tests reach the private steps
    HGE_Impl();
    ~HGE_Impl() override;

    // Window placement (HGE_Impl_system.cpp).
    void ComputeWindowRects();
    void ApplyWindowMode();
    bool GfxInit();
    void KeepAwakeStep(float delta);
    void OnActivate(bool activating);

    // Sound start and stop (HGE_Impl_sound.cpp).
    void SoundInit();
    void SoundDone();

    // Input (HGE_Impl_input.cpp).
    void BuildEvent(int type, int key, int scan, int flags, int x, int y);
    void UpdateMouseOver();
    void InputInit();
    void ClearQueue();
    // Frees the event queue itself; the destructor calls it.
    void FreeInputQueue();

    // Timers and power (HGE_Impl_timer.cpp).
    void AdvanceTimers(float delta);
    void InitPowerStatus();
    void UpdatePowerStatus();
    void DonePowerStatus();

    static HGE_Impl* s_instance;
    static int s_refCount;

    // -- system --
    HWND m_hwnd = nullptr;
    int m_userValue = 0;
    bool m_active = false;
    std::string m_errorText;
    std::string m_programFolder;  // ends in a backslash
    std::string m_iniBuffer;

    hgeCallback m_frameFunc = nullptr;
    hgeCallback m_renderFunc = nullptr;
    hgeCallback m_focusLostFunc = nullptr;
    hgeCallback m_focusGainFunc = nullptr;
    hgeCallback m_gfxRestoreFunc = nullptr;
    hgeCallback m_exitFunc = nullptr;
    hgeCallback m_deviceLostFunc = nullptr;
    hgeLoadCallback m_loadFunc = nullptr;
    hgeFreeCallback m_freeFunc = nullptr;
    hgeEnumCallback m_enumFunc = nullptr;

    const char* m_icon = nullptr;
    std::string m_title = "HGE";  // at most 255 characters
    std::wstring m_titleW;        // at most 255 characters
    int m_spareWidth = 800;
    int m_spareHeight = 600;
    int m_screenWidth = 800;
    int m_screenHeight = 600;
    bool m_windowed = false;
    bool m_reportErrors = false;
    std::string m_iniFile;
    std::string m_logFile;
    bool m_logHeld = false;
    std::string m_heldLog;  // lines logged while held, each ending in '\n'
    bool m_useSound = true;
    int m_sampleRate = 44100;
    int m_fxVolume = 100;
    int m_musVolume = 100;
    int m_streamVolume = 100;
    bool m_hideMouse = true;
    bool m_dontSuspend = false;
    HWND m_hwndParent = nullptr;
    bool m_inputEnabled = true;
    bool m_quitRequested = false;
    bool m_injectedKeys[256] = {};
    bool m_spareFlag = true;
    int m_powerStatus = -2;
    bool m_powerStarted = false;

    RenderSystem* m_renderSystem = nullptr;

    platform::Rect m_windowedRect{};
    platform::WindowStyle m_windowedStyle = platform::WindowStyle::Windowed;
    platform::Rect m_fullscreenRect{};
    platform::WindowStyle m_fullscreenStyle = platform::WindowStyle::FullScreen;

    bool m_noSound = false;
    bool m_muted = false;

    // -- input --
    int m_lastKey = 0;
    int m_lastChar = 0;
    int m_wheel = 0;
    float m_mouseX = 0.0f;
    float m_mouseY = 0.0f;
    float m_cursorSync = 1.0f;
    bool m_mouseOver = false;
    bool m_captured = false;
    uint8_t m_keyFlags[256] = {};
    CInputEventList* m_eventQueue = nullptr;  // owned; see HGE_Impl_input.cpp

    std::string m_pathBuffer;
    std::vector<std::string> m_packs;  // always empty: packs belong to the file system
    // One search shared by Resource_EnumFiles and Resource_EnumFolders.
    std::vector<platform::FolderEntry> m_searchEntries;
    size_t m_searchPos = 0;
    bool m_searchOpen = false;
    std::string m_searchName;

    std::map<std::string, hgeResourceManager*> m_scripts;

    // -- timing --
    float m_time = 0.0f;
    float m_delta = 0.0f;
    float m_rawDelta = 0.0f;
    uint32_t m_fixedDelta = 0;
    int m_fps = 0;
    uint32_t m_t0 = 0;       // last frame time
    uint32_t m_t0fps = 0;    // last rate time
    uint32_t m_dt = 0;       // measured milliseconds
    int m_cfps = 0;          // frames this second
    int m_cursorId = 32512;

    struct TimerRecord {
        bool paused = false;
        float time = 0.0f;
        float delta = 0.0f;
    };
    std::vector<TimerRecord> m_timers;
    uint32_t m_frameNumber = 0;
    float m_timeScale = 1.0f;

    // -- sound --
    std::map<uint32_t, int> m_effectCategories;
    std::map<uint32_t, int> m_channelCategories;
    int m_categoryVolumes[5] = {100, 100, 100, 100, 100};

    // -- window procedure --
    uint32_t m_lastActivateTime = 0;
    bool m_activateTimeSet = false;
    bool m_minimizeFlag = false;
    float m_keepAwakeCountdown = 5.0f;
};
