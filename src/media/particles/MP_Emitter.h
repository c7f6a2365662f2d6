// One emitter of the particle layer: a loaded (or duplicated) emitter of the
// particle library under its library handle, with the layer's own state
// (playing, interrupted, stopped), its z and its restart copy.
//
// Made and owned by MP_Manager; main thread.
#pragma once

#include "media/particles/MP_String.h"

class MP_Manager;
class MP_Copy;

// A point of the layer: x and y go to the library, z stays with the emitter.
struct MP_POSITION {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class MP_Emitter {
public:
    enum State : int { kStopped = 0, kPlaying = 1, kInterrupted = 2 };

    MP_Emitter(MP_Manager* manager, int handle);
    // Gives up its copy and unloads the library emitter.
    virtual ~MP_Emitter();
    MP_Emitter(const MP_Emitter&) = delete;
    MP_Emitter& operator=(const MP_Emitter&) = delete;

    void SetState(int state);
    int GetState() const { return m_state; }
    void Restart();
    // time in milliseconds.
    void Update(double time);
    // With restart the effect starts over at the point; without, the live
    // particles travel with the emitter for this one move.
    void Move(const MP_POSITION& point, bool restart);
    void SetPosition(const MP_POSITION& point);
    MP_POSITION GetPosition() const;
    void SetDirection(float angle);
    // alphaCap: 0..255, or below 0 for none. Answers the particles drawn.
    int RenderCapped(int alphaCap);

    int GetHandle() const { return m_handle; }
    MP_Copy* GetCopy() const { return m_copy; }
    bool IsRestartPending() const { return m_restartPending; }
    bool IsAtlasBuilt() const { return m_atlasBuilt; }
    const MP_String& GetFileName() const { return m_file; }

private:
    friend class MP_Manager;
    // A rewind through the copy when the effect must begin again.
    void RewindIfNeeded();

    MP_Manager* m_manager;
    int m_handle;
    int m_state = kPlaying;
    float m_z = 0.0f;
    MP_Copy* m_copy = nullptr;  // owned by the manager
    bool m_restartPending = true;
    bool m_atlasBuilt = false;
    MP_String m_file;  // the effect file's name when it carries its own textures
};
