// The sound system: sounds and music by name over the engine's sound
// operations, with channels, groups and the suspend list.
//
// Main thread. For now it plays nothing; sound descriptions, channels,
// music and fading will live here.
#pragma once

class CSoundSystem {
public:
    static void Init();
    static void Release();
    static void Update(float dt);
    // Pauses every playing channel (focus lost).
    static void Suspend();
    // Resumes what Suspend paused.
    static void ResumeAll(bool rewind, bool flag);
};
