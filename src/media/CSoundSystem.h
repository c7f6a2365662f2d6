// The sound system: every named sound and the back music, over the engine's
// effects and channels.
//
// A table read once from "data/scripts/system/sounds.xml" maps each sound
// name to a file, a group and an explanation. A request by name loads the
// file into an engine effect on first use and makes a channel of it (at
// most 8 live channels per sound); each channel is handed out as a counted
// `SoundChannel` and kept in the system's registries until it is stopped.
// Finished one-shots are reaped every frame and a sound's effect is freed
// as soon as its last channel has gone, so the next request loads it again.
// Volumes come from the player's settings per group (1 effects,
// 2 environment, 3 voice, 4 music, anything else the sound volume); the
// groups fade, duck and fall silent by commands, everything fades out and
// pauses while the window has no focus, and one music track at a time is
// the current back music.
//
// One system for the whole program; its state is created before the engine
// and lives until exit. Start-up calls Init after the engine has started,
// the frame callback calls Update once per frame, shutdown calls Release
// before the engine goes. Main thread: one re-entrant lock guards the sound
// table, channel creation, reaping and the automatic next track. Dropping a
// handle never stops a sound. What the system needs of the player data, the
// application and the game flow it asks through the services in
// media/services/ (ProfileMediaState, AppFocus, OpenGame, LocationMusic, ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/ref_counter.h"

// One playing sound. Destroying it does not stop the engine channel.
class SoundChannel : public ref_counter {
public:
    SoundChannel(uint32_t handle, float percent, const std::string& name);
    ~SoundChannel() override;

    uint32_t m_hChannel = 0;      // engine channel, 0 for none
    float m_fFactor = 100.0f;     // volume factor in percent
    float m_fPercent = 0.0f;      // volume percent, never above 100 once stored
    std::string m_srSoundName;
};
using SoundChannelPtr = intrusive_ptr<SoundChannel>;

// A request held back while an interface file loads.
struct QueuedSound {
    std::string name;
    bool loop = false;
};

// One line of the sound debug list that the cheat overlay draws.
struct SoundDebugLabel {
    std::string text;
    std::wstring prefix;             // empty, "No file--", "No list--" or "LsTag "
    uint32_t color = 0xFF000000;
    int play = 1;                    // 1 requested, 0 stopped
    float age = 0.0f;                // seconds
    float lifetime = 7.0f;
};

class CSoundSystem {
public:
    // A group whose volume glides, ducks or falls silent by command. Keys 1
    // (effects), 2 (environment) and 4 (music) have one.
    class CChanelState {
    public:
        explicit CChanelState(int group) : m_nGroup(group) {}
        virtual ~CChanelState() = default;
        // One step of the command towards the target volume (percent).
        virtual void ProcessCommand(int target);

        int m_nCommand = 0;        // 0 idle, 1 resume then glide, 2 glide, 3 duck and pause
        int m_nGroup = 0;
        float m_fVolume = 0.0f;    // percent
        float m_fSpeed = -1.0f;    // percent per second, -1 for 60
    };
    // The music group's state: it also holds the current music channel and
    // knows commands 4 (set at once), 5 (stop) and 6 (release).
    class CMusicChanelState : public CChanelState {
    public:
        CMusicChanelState() : CChanelState(4) {}
        ~CMusicChanelState() override;
        void ProcessCommand(int target) override;
        void SetChannel(const SoundChannelPtr& channel);

        SoundChannelPtr m_pChannel;
    };

    // ---- set-up and shutdown
    // Creates the lock and reads "data/scripts/system/sounds.xml"; hands
    // the profile's mute setting to the engine. The load result.
    static bool Init();
    static bool LoadSoundsXml(const char* path);
    // Frees every loaded effect and forgets everything.
    static void Release();

    // ---- playing
    // `label` names the caller's source of the name for the debug list and
    // the automatic test's log; `queueWhenDeferred` keeps the request for
    // later while an interface file loads.
    static SoundChannelPtr PlaySound(const std::string& name, bool loop, const std::string& label,
                                     bool queueWhenDeferred = false);
    static SoundChannelPtr CreateChannel(const std::string& name, bool loop, int volume, const std::string& label);
    static SoundChannelPtr PlaySoundFile(const std::string& path, bool loop);

    // ---- queries
    static bool HasSound(const std::string& name);
    // Null when the name is not in the table.
    static const char* GetSoundFile(const std::string& name);
    static int GetSoundGroup(const std::string& name);
    static void SetSoundGroup(const std::string& name, int group);
    static std::string GetSoundNameOfChannel(const SoundChannelPtr& channel);
    // The player's volume for the group (the game's default settings
    // without a current profile).
    static int GetGroupVolume(int group);
    static int GetChannelGroupVolume(const SoundChannelPtr& channel);
    static bool IsPlaying(const std::string& name);
    static bool IsPaused(const std::string& name);
    static SoundChannelPtr FindPlayingChannel(const std::string& name);
    static bool IsCutSceneSound(const std::string& name);
    static void RegisterCutSceneSound(const std::string& name);

    // ---- stopping and pausing
    static void StopChannel(const SoundChannelPtr& channel);
    static void StopOrFadeChannel(const SoundChannelPtr& channel, bool fade);
    // For callers that hold their channels in a list.
    static void StopChannels(const std::vector<SoundChannelPtr>& channels, bool fade);
    static void StopChannelList(const std::string& name, bool fade);
    static void StopChannelListFade(const std::string& name);
    static void StopChannelListNow(int group);
    static void PauseSound(const std::string& name);
    static void ResumeSound(const std::string& name);

    // ---- volumes
    static void SetSoundVolumeFactor(const std::string& name, float factor);
    static void MuteGroupChannels(int group);
    // Every channel but the current music: effects to group 1, environment
    // to 2, voice to 3, the sound volume to every other group.
    static void ApplyVolumes(int sound, int effects, int environment, int voice);
    static void ReapplyAllVolumes();
    static void SetGroupVolume(int group, float volume);

    // ---- group commands, fades, focus
    static void SetEffectsGroupVolume(const int& command, const float* volume, const float& speed);
    static void SetSurroundGroupVolume(const int& command, const float* volume, const float& speed);
    static void SetMusicGroupVolume(const int& command, const float* volume, const float& speed);
    static CChanelState* GetChannelState(int group);
    static void FadeOutChannel(const SoundChannelPtr& channel);
    static void Suspend();
    static void ResumeAll(bool rewind);
    static void PauseGroup(int group);
    static void RememberPausedChannel(const SoundChannelPtr& channel);
    // 0 idle, 1 resuming, 3 suspended.
    static int GetSystemState();

    // ---- per frame (dt in seconds)
    static void Update(float dt);
    static void UpdatePausedChannels();
    static void UpdateFadingChannels();
    static void ReapFinishedOneShots();

    // ---- back music
    static bool PlayMusic(const std::string& name, float lockTime, bool loop, bool force, bool makeImportant);
    static SoundChannelPtr GetMusicChannelState();
    static void SetBackMusic(const SoundChannelPtr& channel);
    static void PauseMusic();
    static void FadeOutCurrentMusic();
    static void SetMusicLock(float seconds);
    static void BlockAutoMusic();
    static void UnblockAutoMusic();
    static void PlayImportantBackMusic();
    static void RestoreImportantBackMusic();
    static const std::string& GetCurrentMusicName();
    static SoundChannelPtr GetImportantBackMusic();
    static void SetImportantBackMusic(const SoundChannelPtr& channel);

    // ---- what other parts read
    // Requests held back while an interface loaded; the caller empties it.
    static std::vector<QueuedSound>& GetQueuedSounds();
    static const std::vector<SoundDebugLabel>& GetDebugLabels();

    // Releases and forgets everything, group states and focus state
    // included (tests).
    static void ResetState();
    // Declares a name without a file, so that HasSound answers true (tests).
    static void RegisterSoundName(const std::string& name);
};

// Operations on one channel handle; a null handle does nothing and answers
// false or 0.
bool IsChannelPlaying(const SoundChannelPtr& channel);
bool IsChannelPaused(const SoundChannelPtr& channel);
void PauseChannel(const SoundChannelPtr& channel);
void ResumeChannel(const SoundChannelPtr& channel);
void SetChannelVolumePercent(const SoundChannelPtr& channel, int percent);
void SetChannelVolumeFactor(const SoundChannelPtr& channel, float factor);
float GetChannelPositionPercent(const SoundChannelPtr& channel);
