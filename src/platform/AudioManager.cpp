// The sound back end over OpenAL: the manager, its worker thread and job
// queue, and the C-linkage functions the engine calls.
#include "platform/AudioManager.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <future>

namespace {

std::unique_ptr<AudioManager> g_manager;

// A start that waited longer than this on the queue catches up, less this
// much, so that a sound delayed by decoding stays in step with the game.
constexpr float kLateStart = 0.1f;

float GainFromPercent(uint32_t percent) {
    // Percents above 100 would amplify (and a negative percent passed as
    // unsigned would blast): the gain stays within 0..1.
    return std::min(static_cast<float>(percent) / 100.0f, 1.0f);
}

}  // namespace

// ------------------------------------------------------------ AudioSource --

void AudioSource::Start(bool rebind, float requested, AudioClockFunc clock) {
    if (buffer->state.load(std::memory_order_acquire) != 1) {
        state = 4;
        return;
    }
    if (!rebind) {
        // alSourcePlay would restart a playing source from the beginning and
        // replay an ended one; only a paused or never started one goes on.
        ALint now = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &now);
        if (now == AL_PAUSED || now == AL_INITIAL)
            alSourcePlay(id);
        return;
    }
    // OpenAL refuses a new buffer on a playing or paused source: bring it
    // back to its initial state first.
    alSourceRewind(id);
    alGetError();
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer->id));
    if (alGetError() != AL_NO_ERROR) {
        state = 4;
        return;
    }
    alSourceRewind(id);
    alSourcePlay(id);
    if (requested == 0.0f || !clock)
        return;
    const float late = clock() - requested;
    if (late > kLateStart)
        alSourcef(id, AL_SEC_OFFSET, late - kLateStart);
}

// ----------------------------------------------------------- AudioManager --

AudioManager::AudioManager() {
    m_decoder.AddStandardDecoders();
    m_worker = std::thread([this] { WorkerLoop(); });
}

AudioManager::~AudioManager() {
    StopWorker();
    ReleaseAll();
}

AudioManager* AudioManager::Instance() {
    return g_manager.get();
}

int AudioManager::Init(AudioClockFunc clock) {
    return Open(clock, false, 0);
}

int AudioManager::InitLoopback(AudioClockFunc clock, int sampleRate) {
    return Open(clock, true, sampleRate);
}

int AudioManager::Open(AudioClockFunc clock, bool loopback, int sampleRate) {
    if (g_manager)
        return 1;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    if (loopback) {
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        if (!openLoopback || sampleRate <= 0)
            return 1;
        device = openLoopback(nullptr);
        if (!device)
            return 1;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                     ALC_FREQUENCY, sampleRate, 0};
        context = alcCreateContext(device, attributes);
    } else {
        device = alcOpenDevice(nullptr);
        if (!device)
            return 1;
        context = alcCreateContext(device, nullptr);
    }
    if (!context) {
        alcCloseDevice(device);
        return 1;
    }
    if (!alcMakeContextCurrent(context)) {
        alcDestroyContext(context);
        alcCloseDevice(device);
        return 1;
    }
    try {
        g_manager = std::make_unique<AudioManager>();
    } catch (...) {
        // The worker could not start: give OpenAL back before the error
        // leaves.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        throw;
    }
    g_manager->m_clock = clock;
    g_manager->m_loopback = loopback;
    return 0;
}

void AudioManager::Shutdown() {
    if (!g_manager)
        return;
    g_manager->StopWorker();
    g_manager->ReleaseAll();
    if (ALCcontext* context = alcGetCurrentContext()) {
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
    g_manager.reset();
}

// ---------------------------------------------------------------- worker --

void AudioManager::Push(std::unique_ptr<AudioJob> job) {
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_queue.push_back(std::move(job));
    }
    m_jobSignal.notify_all();
}

void AudioManager::WorkerLoop() {
    std::unique_lock<std::mutex> lock(m_queueLock);
    for (;;) {
        m_jobSignal.wait(lock, [this] { return !m_queue.empty() || !m_running; });
        while (!m_queue.empty()) {
            std::unique_ptr<AudioJob> job = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            job->Run();
            job.reset();  // releases what the job captured
            lock.lock();
        }
        if (!m_running)
            return;
    }
}

void AudioManager::StopWorker() {
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_running = false;
    }
    m_jobSignal.notify_all();
    if (m_worker.joinable())
        m_worker.join();  // runs what is still queued first
}

void AudioManager::ReleaseAll() {
    for (const auto& source : m_sources) {
        alSourceStop(source->id);
        alDeleteSources(1, &source->id);
    }
    m_sources.clear();
    for (const auto& buffer : m_buffers)
        alDeleteBuffers(1, &buffer->id);
    m_buffers.clear();
}

void AudioManager::Flush() {
    std::promise<void> done;
    std::future<void> ran = done.get_future();
    Post([&done] { done.set_value(); });
    ran.wait();
}

bool AudioManager::RenderLoopback(int16_t* out, int frames) {
    if (!m_loopback || !out || frames <= 0)
        return false;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = context ? alcGetContextsDevice(context) : nullptr;
    if (!render || !device)
        return false;
    render(device, out, frames);
    return true;
}

float AudioManager::Now() const {
    return m_clock ? m_clock() : 0.0f;
}

AudioSource* AudioManager::FindSource(uint32_t channel) const {
    for (const auto& source : m_sources)
        if (source->id == channel)
            return source.get();
    return nullptr;
}

AudioBuffer* AudioManager::FindBuffer(uint32_t effect) const {
    for (const auto& buffer : m_buffers)
        if (buffer->id == effect)
            return buffer.get();
    return nullptr;
}

void AudioManager::ReclaimEndedSources() {
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        AudioSource& source = **it;
        bool ended = false;
        if (source.pending.load(std::memory_order_acquire) == 0) {
            ended = source.state == 4;
            if (!ended) {
                ALint now = AL_PLAYING;
                alGetSourcei(source.id, AL_SOURCE_STATE, &now);
                ended = now == AL_STOPPED;
            }
        }
        if (!ended) {
            ++it;
            continue;
        }
        alSourceStop(source.id);
        alDeleteSources(1, &source.id);
        it = m_sources.erase(it);
    }
}

void AudioManager::DecodeInto(AudioBuffer* buffer, std::vector<uint8_t>& encoded) {
    DecodedAudio audio;
    bool decoded = false;
    try {
        m_decoder.Load(encoded.data(), encoded.size(), audio);
        decoded = true;
    } catch (const std::exception&) {
    }
    std::vector<uint8_t>().swap(encoded);

    ALenum format = 0;
    if (decoded && audio.bitsPerSample == 16) {
        if (audio.channelCount == 1)
            format = AL_FORMAT_MONO16;
        else if (audio.channelCount == 2)
            format = AL_FORMAT_STEREO16;
    }
    bool usable = format != 0 && audio.samples.size() <= static_cast<size_t>(INT_MAX);
    if (usable) {
        alGetError();
        alBufferData(buffer->id, format, audio.samples.data(), static_cast<ALsizei>(audio.samples.size()),
                     audio.sampleRate);
        usable = alGetError() == AL_NO_ERROR;
    }
    if (usable) {
        buffer->length = audio.lengthSeconds;
        buffer->state.store(1, std::memory_order_release);
    } else {
        buffer->state.store(2, std::memory_order_release);
    }
}

// ------------------------------------------------------------ operations --

void AudioManager::PauseAll() {
    std::vector<AudioSource*> snapshot;
    snapshot.reserve(m_sources.size());
    for (const auto& source : m_sources) {
        source->state = 3;
        source->pending.fetch_add(1);
        snapshot.push_back(source.get());
    }
    Post([snapshot = std::move(snapshot)] {
        for (AudioSource* source : snapshot) {
            alSourcePause(source->id);
            source->pending.fetch_sub(1, std::memory_order_release);
        }
    });
}

void AudioManager::ResumeAll() {
    // Sounds that ended while paused stay ended.
    ReclaimEndedSources();
    const float now = Now();
    std::vector<AudioSource*> snapshot;
    snapshot.reserve(m_sources.size());
    for (const auto& source : m_sources) {
        source->state = 2;
        source->requestTime = now;
        source->pending.fetch_add(1);
        snapshot.push_back(source.get());
    }
    // Every channel goes on from where it stands: re-binding the buffer
    // would be refused on a paused source and lose it.
    AudioClockFunc clock = m_clock;
    Post([snapshot = std::move(snapshot), now, clock] {
        for (AudioSource* source : snapshot) {
            source->Start(false, now, clock);
            source->pending.fetch_sub(1, std::memory_order_release);
        }
    });
}

void AudioManager::StopAll() {
    for (const auto& source : m_sources) {
        source->state = 4;
        source->pending.fetch_add(1);
    }
    std::vector<std::unique_ptr<AudioSource>> snapshot = std::move(m_sources);
    m_sources.clear();
    Post([snapshot = std::move(snapshot)] {
        for (const auto& source : snapshot) {
            alSourceStop(source->id);
            alDeleteSources(1, &source->id);
        }
    });
}

void AudioManager::SetMasterVolume(uint32_t percent) {
    alListenerf(AL_GAIN, GainFromPercent(percent));
}

float AudioManager::GetMasterVolume() const {
    ALfloat gain = 0.0f;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

uint32_t AudioManager::LoadEffect(const void* data, uint32_t size) {
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR || name == 0)
        return 0;
    m_buffers.push_back(std::make_unique<AudioBuffer>(name));
    AudioBuffer* buffer = m_buffers.back().get();
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> copy;
    if (bytes && size > 0)
        copy.assign(bytes, bytes + size);
    Post([this, buffer, copy = std::move(copy)]() mutable { DecodeInto(buffer, copy); });
    return name;
}

void AudioManager::FreeEffect(uint32_t effect) {
    AudioBuffer* buffer = FindBuffer(effect);
    if (!buffer)
        return;
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        if ((*it)->buffer != buffer) {
            ++it;
            continue;
        }
        std::unique_ptr<AudioSource> source = std::move(*it);
        it = m_sources.erase(it);
        source->state = 4;
        Post([source = std::move(source)] {
            alSourceStop(source->id);
            alDeleteSources(1, &source->id);
        });
    }
    auto it = std::find_if(m_buffers.begin(), m_buffers.end(), [buffer](const auto& b) { return b.get() == buffer; });
    std::unique_ptr<AudioBuffer> owned = std::move(*it);
    m_buffers.erase(it);
    // Behind any decode of this buffer and the deletion of its sources.
    Post([owned = std::move(owned)] { alDeleteBuffers(1, &owned->id); });
}

uint32_t AudioManager::PlayEffect(uint32_t effect) {
    AudioBuffer* buffer = nullptr;
    for (const auto& candidate : m_buffers) {
        if (candidate->id == effect && candidate->state.load(std::memory_order_acquire) != 2) {
            buffer = candidate.get();
            break;
        }
    }
    if (!buffer)
        return 0;
    // Sounds that ended by themselves give their OpenAL sources back here,
    // before a new one is taken; otherwise they would hold them until the
    // sources ran out and every later play failed.
    ReclaimEndedSources();
    alGetError();
    ALuint name = 0;
    alGenSources(1, &name);
    if (alGetError() != AL_NO_ERROR || name == 0)
        return 0;
    m_sources.push_back(std::make_unique<AudioSource>(name, buffer));
    AudioSource* source = m_sources.back().get();
    source->state = 2;
    source->requestTime = Now();
    source->pending.fetch_add(1);
    const float requested = source->requestTime;
    AudioClockFunc clock = m_clock;
    Post([source, requested, clock] {
        source->Start(true, requested, clock);
        source->pending.fetch_sub(1, std::memory_order_release);
    });
    return name;
}

void AudioManager::PauseChannel(uint32_t channel) {
    AudioSource* source = FindSource(channel);
    if (!source)
        return;
    source->state = 3;
    if (source->pending.load(std::memory_order_acquire) == 0) {
        alSourcePause(source->id);
        return;
    }
    source->pending.fetch_add(1);
    Post([source] {
        alSourcePause(source->id);
        source->pending.fetch_sub(1, std::memory_order_release);
    });
}

void AudioManager::ResumeChannel(uint32_t channel, bool restart) {
    AudioSource* source = FindSource(channel);
    if (!source)
        return;
    source->state = 2;
    source->requestTime = Now();
    const float requested = source->requestTime;
    if (source->pending.load(std::memory_order_acquire) == 0) {
        source->Start(restart, requested, m_clock);
        return;
    }
    source->pending.fetch_add(1);
    AudioClockFunc clock = m_clock;
    Post([source, restart, requested, clock] {
        source->Start(restart, requested, clock);
        source->pending.fetch_sub(1, std::memory_order_release);
    });
}

void AudioManager::StopChannel(uint32_t channel) {
    auto it = std::find_if(m_sources.begin(), m_sources.end(), [channel](const auto& s) { return s->id == channel; });
    if (it == m_sources.end())
        return;
    std::unique_ptr<AudioSource> source = std::move(*it);
    m_sources.erase(it);
    source->state = 4;
    if (source->pending.load(std::memory_order_acquire) == 0) {
        alSourceStop(source->id);
        alDeleteSources(1, &source->id);
        return;
    }
    Post([source = std::move(source)] {
        alSourceStop(source->id);
        alDeleteSources(1, &source->id);
    });
}

int AudioManager::GetChannelState(uint32_t channel) const {
    const AudioSource* source = FindSource(channel);
    if (!source)
        return 4;
    const int bufferState = source->buffer->state.load(std::memory_order_acquire);
    const int logical = source->state;
    if (bufferState == 2 || logical == 4)
        return 4;
    if (source->pending.load(std::memory_order_acquire) != 0 || bufferState == 0)
        return logical;
    ALint now = AL_STOPPED;
    alGetSourcei(source->id, AL_SOURCE_STATE, &now);
    switch (now) {
    case AL_INITIAL: return 1;
    case AL_PLAYING: return 2;
    case AL_PAUSED: return 3;
    default: return 4;
    }
}

int AudioManager::GetChannelVolume(uint32_t channel) const {
    const AudioSource* source = FindSource(channel);
    return source ? static_cast<int>(source->gain * 100.0f) : 0;
}

void AudioManager::SetChannelVolume(uint32_t channel, uint32_t percent) {
    AudioSource* source = FindSource(channel);
    if (!source)
        return;
    const float gain = GainFromPercent(percent);
    source->gain = gain;
    if (source->pending.load(std::memory_order_acquire) == 0) {
        alSourcef(source->id, AL_GAIN, gain);
        return;
    }
    source->pending.fetch_add(1);
    Post([source, gain] {
        alSourcef(source->id, AL_GAIN, gain);
        source->pending.fetch_sub(1, std::memory_order_release);
    });
}

void AudioManager::SetChannelLoop(uint32_t channel, bool loop) {
    if (AudioSource* source = FindSource(channel))
        alSourcei(source->id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

float AudioManager::GetChannelPos(uint32_t channel) const {
    const AudioSource* source = FindSource(channel);
    if (!source)
        return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(source->id, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioManager::SetChannelPos(uint32_t channel, float seconds) {
    AudioSource* source = FindSource(channel);
    if (!source)
        return;
    if (source->pending.load(std::memory_order_acquire) == 0) {
        alSourcef(source->id, AL_SEC_OFFSET, seconds);
        return;
    }
    source->pending.fetch_add(1);
    Post([source, seconds] {
        alSourcef(source->id, AL_SEC_OFFSET, seconds);
        source->pending.fetch_sub(1, std::memory_order_release);
    });
}

float AudioManager::GetChannelLength(uint32_t channel) const {
    const AudioSource* source = FindSource(channel);
    if (!source || source->buffer->state.load(std::memory_order_acquire) != 1)
        return 0.0f;
    return source->buffer->length;
}

// ------------------------------------------------------ C-linkage entry --

extern "C" {

int Audio_Init(AudioClockFunc clock) {
    return AudioManager::Init(clock);
}

void Audio_Shutdown() {
    AudioManager::Shutdown();
}

void Audio_PauseAll() {
    if (AudioManager* m = AudioManager::Instance())
        m->PauseAll();
}

void Audio_ResumeAll() {
    if (AudioManager* m = AudioManager::Instance())
        m->ResumeAll();
}

void Audio_StopAll() {
    if (AudioManager* m = AudioManager::Instance())
        m->StopAll();
}

void Audio_SetMasterVolume(uint32_t percent) {
    if (AudioManager* m = AudioManager::Instance())
        m->SetMasterVolume(percent);
}

float Audio_GetMasterVolume() {
    AudioManager* m = AudioManager::Instance();
    return m ? m->GetMasterVolume() : 0.0f;
}

uint32_t Audio_LoadEffect(const void* data, uint32_t size) {
    AudioManager* m = AudioManager::Instance();
    return m ? m->LoadEffect(data, size) : 0;
}

void Audio_FreeEffect(uint32_t effect) {
    if (AudioManager* m = AudioManager::Instance(); m && effect)
        m->FreeEffect(effect);
}

uint32_t Audio_PlayEffect(uint32_t effect) {
    AudioManager* m = AudioManager::Instance();
    return m && effect ? m->PlayEffect(effect) : 0;
}

void Audio_PauseChannel(uint32_t channel) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->PauseChannel(channel);
}

void Audio_ResumeChannel(uint32_t channel, bool restart) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->ResumeChannel(channel, restart);
}

void Audio_StopChannel(uint32_t channel) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->StopChannel(channel);
}

int Audio_GetChannelState(uint32_t channel) {
    AudioManager* m = AudioManager::Instance();
    return m && channel ? m->GetChannelState(channel) : 4;
}

int Audio_GetChannelVolume(uint32_t channel) {
    AudioManager* m = AudioManager::Instance();
    return m && channel ? m->GetChannelVolume(channel) : 0;
}

void Audio_SetChannelVolume(uint32_t channel, uint32_t percent) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->SetChannelVolume(channel, percent);
}

void Audio_SetChannelLoop(uint32_t channel, bool loop) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->SetChannelLoop(channel, loop);
}

float Audio_GetChannelPos(uint32_t channel) {
    AudioManager* m = AudioManager::Instance();
    return m && channel ? m->GetChannelPos(channel) : 0.0f;
}

void Audio_SetChannelPos(uint32_t channel, float seconds) {
    if (AudioManager* m = AudioManager::Instance(); m && channel)
        m->SetChannelPos(channel, seconds);
}

float Audio_GetChannelLength(uint32_t channel) {
    AudioManager* m = AudioManager::Instance();
    return m && channel ? m->GetChannelLength(channel) : 0.0f;
}

}  // extern "C"
