// The sound system: sounds and music by name over the engine's sound
// operations, with channels, groups and the suspend list.
//
// Main thread. For now it plays nothing: it keeps only the music channel's
// volume, the group volumes, the state word and the declared sound names
// that the profile settings and the texts ask about; sound descriptions,
// channels, music and fading will live here.
#pragma once

#include <string>

#include "objects/ref_counter.h"

// The counted handle of one playing sound.
class SoundChannel : public ref_counter {
public:
    std::string name;
};

class CSoundSystem {
public:
    // Plays a sound of the sound table by name; label names the caller's
    // expression for the sound log. No sound plays yet: always null.
    static intrusive_ptr<SoundChannel> PlaySound(const std::string& name, bool loop, const char* label,
                                                 bool queue);

    static void Init();
    static void Release();
    static void Update(float dt);
    // Pauses every playing channel (focus lost).
    static void Suspend();
    // Resumes what Suspend paused.
    static void ResumeAll(bool rewind, bool flag);

    // The music channel. Until music plays for real, a test (or the music
    // code) marks it playing with SetMusicChannel; its volume is a percent.
    static bool HasMusicChannel();
    // Stores the percent, capped at 100; nothing without a music channel.
    static void SetMusicVolumePercent(int percent);
    static int GetMusicVolumePercent();
    // Resumes a paused music channel; nothing without one.
    static void ResumeMusicChannel();
    static bool IsMusicChannelPaused();
    static void SetMusicChannel(bool playing, bool paused);

    // Volume percents of the sound, effects, environment and voice groups,
    // applied to every playing channel but the music.
    static void SetGroupVolumes(int sound, int effects, int environment, int voice);
    // 0 sound, 1 effects, 2 environment, 3 voice; 0 for any other group.
    static int GetGroupVolume(int group);

    // The sound system's state word; while it is not 0 the main menu's
    // request to resume the music is dropped once settings are applied.
    static int GetStateWord();
    static void SetStateWord(int state);

    // True when a sound description of that name is declared. No sound
    // table is read yet, so only names registered through
    // RegisterSoundName (tests) answer true.
    static bool HasSound(const std::string& name);
    static void RegisterSoundName(const std::string& name);
    // Forgets the music channel, the registered names, the group volumes
    // and the state word (tests).
    static void ResetState();
};
