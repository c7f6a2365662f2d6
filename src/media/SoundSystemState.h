// The sound system's own state and the small helpers its three source
// files share. Not for other code: everything else goes through
// CSoundSystem.
//
// Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/CSoundSystem.h"

class CMutex;
struct SoundProfileVolumes;

// A loaded sound: its engine effect (0 while not loaded) and the engine
// channels made from it, in creation order.
struct SoundRecord {
    uint32_t effect = 0;
    std::vector<uint32_t> handles;
};

// A channel fading out on its way to being stopped.
struct FadingChannel {
    SoundChannelPtr channel;
    float volume = 0.0f;
};

// A channel paused by focus loss or a group pause, waiting to fade back in.
struct PausedChannel {
    SoundChannelPtr channel;
    float current = 0.0f;
    float target = -1.0f;  // a ratio of the group volume until ResumeAll makes it a volume
};

struct SoundSystemData {
    SoundSystemData();

    // The sound table, by name.
    std::map<std::string, std::string> files;
    std::map<std::string, int> groups;
    std::map<std::string, std::string> explains;
    std::map<std::string, SoundRecord> records;

    // Live channels by name (a name has an entry only while its list is not
    // empty), and the channels started without loop.
    std::map<std::string, std::vector<SoundChannelPtr>> channels;
    std::map<std::string, std::vector<SoundChannelPtr>> oneShots;

    std::vector<std::string> cutScene;
    std::vector<QueuedSound> queued;
    std::vector<SoundDebugLabel> debugLabels;

    CMutex* lock = nullptr;
    bool initialised = false;

    // Group commands, fades and focus.
    std::map<int, std::unique_ptr<CSoundSystem::CChanelState>> states;
    std::vector<FadingChannel> fading;
    std::vector<PausedChannel> paused;
    int systemState = 0;

    // Back music.
    float musicLock = 0.0f;
    bool autoMusicBlocked = false;
    std::string currentMusic;
    SoundChannelPtr backMusic;
    SoundChannelPtr important;
    std::vector<SoundChannelPtr> released;
};

SoundSystemData& SoundState();
CSoundSystem::CMusicChanelState* MusicState();

// Takes the system's lock for a scope; nothing while there is no lock.
class SoundLockGuard {
public:
    SoundLockGuard();
    ~SoundLockGuard();
    SoundLockGuard(const SoundLockGuard&) = delete;
    SoundLockGuard& operator=(const SoundLockGuard&) = delete;

private:
    CMutex* m_lock;
};

// factor / 100 x percent, truncated, to the engine.
void SendChannelVolume(SoundChannel* channel);
// Stores a percent, capped at 100.
void StoreChannelPercent(SoundChannel* channel, float percent);
bool EngineChannelPlaying(uint32_t handle);
bool EngineChannelPaused(uint32_t handle);
int VolumeOfGroup(const SoundProfileVolumes& volumes, int group);
// The registered channels of every sound of the group, and of all sounds.
std::vector<SoundChannelPtr> ChannelsOfGroup(int group);
std::vector<SoundChannelPtr> AllRegisteredChannels();

// The back-music steps of the per-frame update: the automatic next track
// and the end of the important back music; the fade of released tracks.
void BackMusicStep(float dt);
void ReleasedMusicStep();
