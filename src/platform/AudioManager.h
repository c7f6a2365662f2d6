// The sound back end: whole in-memory effects played through OpenAL.
//
// One process-wide AudioManager, made by Audio_Init and destroyed by
// Audio_Shutdown; the engine reaches it only through the C-linkage
// functions of platform/AudioBackend.h. Handles are the OpenAL names
// themselves: an effect is a buffer, a channel is a source, 0 is nothing.
//
// No call waits for decoding. Loading queues the decode, playing queues the
// start behind it, and every later operation on a channel that still has
// queued work is queued too, so OpenAL sees a channel's operations in the
// order the caller made them.
//
// Threads: the Audio_* functions and the public members below belong to the
// main thread. The manager's worker thread runs the queued jobs (decoding,
// and the operations on busy channels). The lists and the records' main
// fields change only on the main thread; the worker reaches records only
// through the pointers its jobs hold, and a record is freed only by the
// delete job queued after every other job that refers to it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioDecoder.h"

// One loaded effect.
struct AudioBuffer {
    explicit AudioBuffer(uint32_t name) : id(name) {}

    uint32_t id;                // the OpenAL buffer name; the effect handle
    std::atomic<int> state{0};  // 0 decoding, 1 ready, 2 failed
    float length = 0.0f;        // seconds; written by the worker before state
};

// One channel.
struct AudioSource {
    AudioSource(uint32_t name, AudioBuffer* owner) : id(name), buffer(owner) {}

    // Starts (or resumes) playing. With `rebind` the buffer is bound afresh
    // and the sound plays from its start, skipped forward when the start
    // came more than a tenth of a second after `requested` (a clock
    // reading). Without it a paused or not yet started source plays on from
    // where it stands; a playing one carries on and an ended one stays
    // ended.
    void Start(bool rebind, float requested, AudioClockFunc clock);

    std::atomic<int> state{1};    // logical: 1 initial, 2 playing, 3 paused, 4 stopped
    std::atomic<int> pending{0};  // queued jobs that still refer to this source
    float requestTime = 0.0f;     // clock at the last play or resume; 0 = none
    uint32_t id;                  // the OpenAL source name; the channel handle
    AudioBuffer* buffer;          // not owned
    float gain = 1.0f;            // percent / 100, clamped to 0..1
};

// A queued piece of work; it owns what it captured.
class AudioJob {
public:
    virtual ~AudioJob() = default;
    virtual void Run() = 0;
};

class AudioManager {
public:
    AudioManager();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The manager, or null before Audio_Init and after Audio_Shutdown.
    static AudioManager* Instance();
    // Opens the default OpenAL device, makes a context current and starts
    // the manager: 0, or 1 when already started or OpenAL failed.
    static int Init(AudioClockFunc clock);
    // The same on an OpenAL loopback device (stereo 16-bit at
    // `sampleRate`) that mixes only when RenderLoopback asks: for tests and
    // offline tools.
    static int InitLoopback(AudioClockFunc clock, int sampleRate);
    static void Shutdown();

    // The operations behind the Audio_* functions.
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void SetMasterVolume(uint32_t percent);
    float GetMasterVolume() const;
    uint32_t LoadEffect(const void* data, uint32_t size);
    void FreeEffect(uint32_t effect);
    uint32_t PlayEffect(uint32_t effect);
    void PauseChannel(uint32_t channel);
    void ResumeChannel(uint32_t channel, bool restart);
    void StopChannel(uint32_t channel);
    int GetChannelState(uint32_t channel) const;
    int GetChannelVolume(uint32_t channel) const;
    void SetChannelVolume(uint32_t channel, uint32_t percent);
    void SetChannelLoop(uint32_t channel, bool loop);
    float GetChannelPos(uint32_t channel) const;
    void SetChannelPos(uint32_t channel, float seconds);
    float GetChannelLength(uint32_t channel) const;

    // Appends a job to the worker's queue.
    template <class F>
    void Post(F&& work) {
        struct Job final : AudioJob {
            explicit Job(std::decay_t<F>&& f) : fn(std::move(f)) {}
            void Run() override { fn(); }
            std::decay_t<F> fn;
        };
        Push(std::make_unique<Job>(std::decay_t<F>(std::forward<F>(work))));
    }

    // For tests and tools; the game never waits on the worker.
    // Returns when every job queued so far has run.
    void Flush();
    size_t SourceCount() const { return m_sources.size(); }
    size_t BufferCount() const { return m_buffers.size(); }
    // Mixes `frames` stereo frames into `out` (2 * frames values); false
    // unless the manager runs on a loopback device.
    bool RenderLoopback(int16_t* out, int frames);

private:
    static int Open(AudioClockFunc clock, bool loopback, int sampleRate);
    void Push(std::unique_ptr<AudioJob> job);
    void WorkerLoop();
    void StopWorker();
    void ReleaseAll();
    float Now() const;
    AudioSource* FindSource(uint32_t channel) const;
    AudioBuffer* FindBuffer(uint32_t effect) const;
    // Deletes the channels whose sound has ended by itself (or whose start
    // failed) and that have no queued work, so that their OpenAL sources
    // can be used again.
    void ReclaimEndedSources();
    void DecodeInto(AudioBuffer* buffer, std::vector<uint8_t>& encoded);

    std::vector<std::unique_ptr<AudioBuffer>> m_buffers;  // load order
    std::vector<std::unique_ptr<AudioSource>> m_sources;  // play order
    AudioDecoder m_decoder;

    std::deque<std::unique_ptr<AudioJob>> m_queue;
    std::mutex m_queueLock;  // guards m_queue and m_running
    std::condition_variable m_jobSignal;
    bool m_running = true;
    std::thread m_worker;

    AudioClockFunc m_clock = nullptr;
    bool m_loopback = false;
};
