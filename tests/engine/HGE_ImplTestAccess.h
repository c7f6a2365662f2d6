// Reaches the engine object's private steps from unit tests: the sound
// start and stop, the timer advance of one frame and the loop's fixed frame
// interval.
#pragma once

#include <utility>

#include "engine/core/HGE_Impl.h"

struct HGE_ImplTestAccess {
    static void SoundInit(HGE_Impl* e) { e->SoundInit(); }
    static void SoundDone(HGE_Impl* e) { e->SoundDone(); }
    static void AdvanceTimers(HGE_Impl* e, float delta) { e->AdvanceTimers(delta); }
    static uint32_t FixedInterval(const HGE_Impl* e) { return e->m_fixedDelta; }
    static void InitPowerStatus(HGE_Impl* e) { e->InitPowerStatus(); }
    // Whether the engine found no sound device; returns the previous answer.
    static bool SetNoSound(HGE_Impl* e, bool noSound) { return std::exchange(e->m_noSound, noSound); }
    static void DonePowerStatus(HGE_Impl* e) { e->DonePowerStatus(); }
    // An input message as the window procedure builds it (x, y -1: where
    // the mouse last was), and the queue it lands in emptied.
    static void BuildEvent(HGE_Impl* e, int type, int key) { e->BuildEvent(type, key, 0, 0, -1, -1); }
    static void ClearQueue(HGE_Impl* e) { e->ClearQueue(); }
    // Input counts only while the window is active, which the loop sets
    // for its run: tests that build input outside the loop set it around.
    static bool SetActive(HGE_Impl* e, bool active) { return std::exchange(e->m_active, active); }
    // What this frame saw of a key: went down, went up, or both (the input
    // file's flag bits 1 and 2); for controls driven outside the loop.
    static void SetKeyEdges(HGE_Impl* e, int key, bool down, bool up)
    {
        e->m_keyFlags[key] = static_cast<uint8_t>((down ? 1 : 0) | (up ? 2 : 0));
    }
};

// Takes an engine reference for one test and gives it back at the end.
class EngineRef {
public:
    EngineRef() : m_engine(static_cast<HGE_Impl*>(HGE::Create(HGE_VERSION))) {}
    ~EngineRef()
    {
        if (m_engine)
            m_engine->Release();
    }
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;

    HGE_Impl* operator->() const { return m_engine; }
    HGE_Impl* get() const { return m_engine; }

private:
    HGE_Impl* m_engine;
};
