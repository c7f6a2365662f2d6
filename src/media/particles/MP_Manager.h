// The particle layer: binds the particle library (engine/particles, the
// `Magic_*` calls) to the engine. The one manager keeps every loaded emitter
// under its library handle, the restart copies and the atlases the library
// asks for; the device (MP_Device) turns atlas changes into textures and
// particles into quads, the platform (MP_Platform) supplies folders and the
// tick.
//
// The particle systems (media/ParticleSystems.h) own every emitter through
// this layer; the mouse force only moves particles. Main thread only;
// nothing is locked.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class MP_Atlas;
class MP_Copy;
class MP_Emitter;
class MP_Platform;
struct MagicVertexRecord;
struct RenderState;

class MP_Manager {
public:
    // Created on first use, kept to the end of the program.
    static MP_Manager& GetInstance();
    virtual ~MP_Manager();
    MP_Manager(const MP_Manager&) = delete;
    MP_Manager& operator=(const MP_Manager&) = delete;

    // interpolation: 0 leaves each emitter's setting, 1 on, other values off.
    // positionMode: 0 or 1 is given to every loaded emitter's position and
    // direction modes; other values leave them. Takes the platform.
    void Initialize(std::unique_ptr<MP_Platform> platform, int interpolation, int loopMode, int positionMode,
                    int atlasWidth, int atlasHeight, int atlasStep, float startingScale, float scaleStep,
                    bool copyMode);
    // Everything back to a manager never initialised: emitters, atlases,
    // copies and the platform go (shutdown, and tests between cases).
    void Reset();

    // Opens an effect file from its bytes and loads every emitter in it.
    // Answers the library's file, or its failure (0, -2, -3) with nothing
    // loaded.
    int LoadFileInMemory(const char* image, size_t size);
    void LoadFolder(int file, const char* folder);
    void AddEmitter(std::unique_ptr<MP_Emitter> emitter);
    // The new handle; 0 for a handle without emitter.
    int DuplicateEmitter(int handle);
    // -1 done, -2 when the handle is not listed.
    int DeleteEmitter(int handle);
    MP_Emitter* GetEmitter(int handle) const;

    void RefreshAtlases();
    void CloseFiles();

    // Draw one emitter; the ints of RenderPlain go to the atlas unused,
    // alphaCap is 0..255 or below 0 for none. Answer the particles drawn.
    int RenderPlain(int handle, int first, int second);
    int RenderWithState(int handle, const RenderState& state);
    int RenderCapped(int handle, int alphaCap);

    int GetLastAddedHandle() const { return m_lastAdded; }
    // Counts every addition ever made: a load that leaves it unchanged added
    // no emitter.
    unsigned GetAdditionCount() const { return m_additions; }
    int GetEmitterCount() const { return static_cast<int>(m_handles.size()); }
    const std::vector<int>& GetHandles() const { return m_handles; }
    int GetCapacity() const { return static_cast<int>(m_table.size()); }
    MP_Platform* GetPlatform() const { return m_platform.get(); }
    bool IsCopyMode() const { return m_copyMode; }
    bool NeedsNewAtlas() const { return m_newAtlas; }
    int GetAtlasCount() const { return static_cast<int>(m_atlases.size()); }
    MP_Atlas* GetAtlas(int index) const;
    int GetAtlasWidth() const { return m_atlasWidth; }
    int GetAtlasHeight() const { return m_atlasHeight; }
    int GetAtlasStep() const { return m_atlasStep; }
    float GetScaleStep() const { return m_scaleStep; }

    // Restart copies (MP_Emitter, MP_Copy).
    MP_Copy* FindCopy(unsigned emitterId) const;
    MP_Copy* AddCopy(std::unique_ptr<MP_Copy> copy);
    void RemoveCopy(MP_Copy* copy);
    int GetCopyCount() const { return static_cast<int>(m_copies.size()); }

    // The device's restore makes its atlases anew (MP_Device::Restore).
    void ReplaceAtlas(int index, std::unique_ptr<MP_Atlas> atlas);

private:
    friend class MP_Emitter;
    MP_Manager() = default;
    void ResetCursor();
    template <class Draw>
    int Render(int handle, Draw draw);

    std::unique_ptr<MP_Platform> m_platform;
    std::vector<std::unique_ptr<MP_Emitter>> m_table;  // by library handle
    std::vector<int> m_handles;                        // in order of addition
    std::vector<std::unique_ptr<MP_Atlas>> m_atlases;
    std::vector<std::unique_ptr<MP_Copy>> m_copies;
    int m_interpolation = 1;
    int m_loopMode = 1;
    int m_positionMode = 2;
    int m_atlasWidth = 1024;
    int m_atlasHeight = 1024;
    int m_atlasStep = 1;
    float m_scaleStep = 0.01f;
    bool m_copyMode = false;
    int m_cursorHandle = 0;
    int m_cursorPosition = -1;
    bool m_newAtlas = false;
    int m_lastAdded = 0;
    unsigned m_additions = 0;
};
