// The sound table, channels and their registries, playing, stopping and
// volumes. Group commands, fades and focus are in CSoundSystemFades.cpp,
// the back music in CSoundSystemMusic.cpp; the state they share is in
// SoundSystemState.h.
#include "media/CSoundSystem.h"

#include <algorithm>
#include <fstream>

#include <pugixml.hpp>

#include "engine/core/CommandLine.h"
#include "engine/core/Thread.h"
#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/files/GameFiles.h"
#include "engine/resources/xml_value_readers.h"
#include "engine/services/Service.h"
#include "media/SoundSystemState.h"
#include "media/services/AppFocus.h"
#include "media/services/AutoTestMode.h"
#include "media/services/InterfaceLoading.h"
#include "media/services/ProfileMediaState.h"
#include "platform/Platform.h"
#include "xml/GameParams.h"
#include "xml/TSoundDesc.h"


namespace {

constexpr uint32_t kSoundLabelBlack = 0xFF000000;
constexpr uint32_t kSoundLabelOrange = 0xFFFF7000;
constexpr uint32_t kSoundLabelGrey = 0xFF606060;
constexpr size_t kChannelsPerSound = 8;

bool EndsWith(const std::string& text, const char* suffix)
{
    const size_t n = std::char_traits<char>::length(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The group a name's suffix gives it, 0 when it has none.
int SuffixGroup(const std::string& name)
{
    if (EndsWith(name, "_env"))
        return 2;
    if (EndsWith(name, "_voc"))
        return 3;
    if (EndsWith(name, "_mus"))
        return 4;
    return 0;
}

// Failed requests are written for the automatic test, which reads the file
// after the run; a file that cannot be opened loses the line.
void AppendSoundLog(const std::string& line)
{
    if (!g_appFlags.autoTest)
        return;
    platform::CreateFolders("Logs");
    std::ofstream out("Logs/sounds.txt", std::ios::app | std::ios::binary);
    if (out)
        out << line << " \n";
}

void AddSoundLabel(const std::string& text, const std::wstring& prefix, uint32_t color, int play)
{
    SoundDebugLabel label;
    label.text = text;
    label.prefix = prefix;
    label.color = color;
    label.play = play;
    SoundState().debugLabels.push_back(label);
}

void FreeRecordEffect(SoundRecord& record)
{
    if (record.effect != 0 && g_pHGE)
        g_pHGE->Effect_Free(record.effect);
    record.handles.clear();
    record.effect = 0;
}

bool HasLiveList(const std::string& name)
{
    const auto& byName = SoundState().channels;
    return byName.find(name) != byName.end();
}

bool HasPendingOneShots(const std::string& name)
{
    const auto& oneShots = SoundState().oneShots;
    auto it = oneShots.find(name);
    return it != oneShots.end() && !it->second.empty();
}

}  // namespace

// ----------------------------------------------------------- the state --

SoundLockGuard::SoundLockGuard() : m_lock(SoundState().lock)
{
    if (m_lock)
        m_lock->Lock();
}

SoundLockGuard::~SoundLockGuard()
{
    if (m_lock)
        m_lock->Unlock();
}

SoundSystemData::SoundSystemData()
{
    states[1] = std::make_unique<CSoundSystem::CChanelState>(1);
    states[2] = std::make_unique<CSoundSystem::CChanelState>(2);
    states[4] = std::make_unique<CSoundSystem::CMusicChanelState>();
}

SoundSystemData& SoundState()
{
    // Built on first use, which is before the engine exists. At exit it goes
    // before anything built earlier; channels that such objects still hold
    // outlive it safely, since a channel never reaches back into the system.
    static SoundSystemData data;
    return data;
}

CSoundSystem::CMusicChanelState* MusicState()
{
    return static_cast<CSoundSystem::CMusicChanelState*>(SoundState().states[4].get());
}

void SendChannelVolume(SoundChannel* channel)
{
    if (!channel || channel->m_hChannel == 0 || !g_pHGE)
        return;
    const float volume = channel->m_fFactor / 100.0f * channel->m_fPercent;
    g_pHGE->Channel_SetVolume(channel->m_hChannel, static_cast<int>(volume));
}

void StoreChannelPercent(SoundChannel* channel, float percent)
{
    channel->m_fPercent = std::min(percent, 100.0f);
}

bool EngineChannelPlaying(uint32_t handle)
{
    return handle != 0 && g_pHGE && g_pHGE->Channel_IsPlaying(handle);
}

bool EngineChannelPaused(uint32_t handle)
{
    return handle != 0 && g_pHGE && g_pHGE->Channel_IsPaused(handle);
}

int VolumeOfGroup(const SoundProfileVolumes& v, int group)
{
    switch (group) {
    case 1: return v.effects;
    case 2: return v.environment;
    case 3: return v.voice;
    case 4: return v.music;
    default: return v.sound;
    }
}

std::vector<SoundChannelPtr> ChannelsOfGroup(int group)
{
    std::vector<SoundChannelPtr> out;
    for (const auto& [name, list] : SoundState().channels) {
        if (CSoundSystem::GetSoundGroup(name) != group)
            continue;
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

std::vector<SoundChannelPtr> AllRegisteredChannels()
{
    std::vector<SoundChannelPtr> out;
    for (const auto& [name, list] : SoundState().channels)
        out.insert(out.end(), list.begin(), list.end());
    return out;
}

// ------------------------------------------------------------ channels --

SoundChannel::SoundChannel(uint32_t handle, float percent, const std::string& name)
    : m_hChannel(handle), m_srSoundName(name)
{
    StoreChannelPercent(this, percent);
}

SoundChannel::~SoundChannel() = default;

bool IsChannelPlaying(const SoundChannelPtr& channel)
{
    return channel && EngineChannelPlaying(channel->m_hChannel);
}

bool IsChannelPaused(const SoundChannelPtr& channel)
{
    return channel && EngineChannelPaused(channel->m_hChannel);
}

void PauseChannel(const SoundChannelPtr& channel)
{
    if (channel && g_pHGE)
        g_pHGE->Channel_Pause(channel->m_hChannel);
}

void ResumeChannel(const SoundChannelPtr& channel)
{
    if (channel && g_pHGE)
        g_pHGE->Channel_Resume(channel->m_hChannel);
}

void SetChannelVolumePercent(const SoundChannelPtr& channel, int percent)
{
    if (!channel)
        return;
    StoreChannelPercent(channel.get(), static_cast<float>(percent));
    SendChannelVolume(channel.get());
}

void SetChannelVolumeFactor(const SoundChannelPtr& channel, float factor)
{
    if (!channel)
        return;
    channel->m_fFactor = factor;
    StoreChannelPercent(channel.get(), static_cast<float>(static_cast<int>(channel->m_fPercent)));
    SendChannelVolume(channel.get());
}

float GetChannelPositionPercent(const SoundChannelPtr& channel)
{
    if (!channel || !g_pHGE)
        return 0.0f;
    const float length = g_pHGE->Channel_GetLength(channel->m_hChannel);
    if (!(length > 0.0f))
        return 0.0f;
    return g_pHGE->Channel_GetPos(channel->m_hChannel) * 100.0f / length;
}

// ------------------------------------------------- set-up and shutdown --

bool CSoundSystem::Init()
{
    SoundSystemData& s = SoundState();
    if (!s.lock) {
        s.lock = CMutex::Create();
        if (s.lock && !s.lock->Init()) {
            delete s.lock;
            s.lock = nullptr;
        }
    }
    const bool loaded = LoadSoundsXml("data/scripts/system/sounds.xml");
    SoundProfileVolumes volumes;
    if (loaded && Service<ProfileMediaState>::Get().Volumes(&volumes)) {
        if (g_pHGE)
            g_pHGE->Sound_SetMuted(volumes.muted);
        s.initialised = true;
    }
    return loaded;
}

bool CSoundSystem::LoadSoundsXml(const char* path)
{
    if (!path)
        return false;
    SoundSystemData& s = SoundState();
    {
        SoundLockGuard guard;
        s.records.clear();
    }

    pugi::xml_document doc;
    uint32_t size = 0;
    void* data = VfsLoadFile(path, &size);
    pugi::xml_parse_result parsed;
    if (data) {
        parsed = doc.load_buffer(data, size);
        VfsFreeFile(data);
    } else {
        parsed.status = pugi::status_file_not_found;
    }
    if (!parsed) {
        ShowMessage("Error opening XML file",
                    std::string("File ") + path + " corrupted.\nErrore: " + parsed.description(),
                    platform::MessageIcon::Warning);
        doc.reset();
    }

    pugi::xml_node root = doc.child("Settings");
    if (!root)
        return false;

    if (pugi::xml_node limits = root.child("volume_limit")) {
        const char* names[] = {"effect", "surround", "voice", "music"};
        for (int category = 1; category <= 4; ++category) {
            const int cap = XmlReadChildInt(limits, names[category - 1], -1);
            if (cap != -1 && g_pHGE)
                g_pHGE->Sound_SetCategoryVolume(category, cap);
        }
    }

    std::vector<pugi::xml_node> unloadable;
    for (pugi::xml_node item = root.child("Item"); item; item = item.next_sibling("Item")) {
        pugi::xml_node nameNode = item.child("Name");
        pugi::xml_node valueNode = item.child("Value");
        if (!nameNode || !valueNode)
            continue;
        const std::string name = nameNode.text().get();
        const std::string file = valueNode.text().get();
        uint32_t effect = 0;
        if (name == "DefaultBackMusic" && g_pHGE)
            effect = g_pHGE->Effect_Load(file, 4);
        s.records[name].effect = effect;
        s.files[name] = file;
        s.explains[name] = item.child("explain").text().get();
        if (name == "DefaultBackMusic2")
            s.backMusic = MusicState()->m_pChannel;
        int group = SuffixGroup(name);
        if (group == 0) {
            pugi::xml_node groupNode = item.child("Group");
            group = groupNode ? std::atoi(groupNode.text().get()) : 1;
        }
        s.groups[name] = group;
        if (g_appFlags.soundCheck && g_pHGE) {
            const uint32_t tried = g_pHGE->Effect_Load(file, group);
            if (tried == 0)
                unloadable.push_back(item);
            else if (tried != effect)
                g_pHGE->Effect_Free(tried);
        }
    }

    if (g_appFlags.soundCheck) {
        pugi::xml_document report;
        pugi::xml_node settings = report.append_child("Settings");
        for (const pugi::xml_node& item : unloadable)
            settings.append_copy(item);
        report.save_file("sound_check.xml", "\t");
    }
    return true;
}

void CSoundSystem::Release()
{
    SoundSystemData& s = SoundState();
    {
        SoundLockGuard guard;
        for (auto& [name, record] : s.records)
            FreeRecordEffect(record);
    }
    if (s.lock) {
        s.lock->Destroy();
        delete s.lock;
        s.lock = nullptr;
    }
    s.records.clear();
    s.files.clear();
    s.groups.clear();
    s.explains.clear();
    s.channels.clear();
    s.oneShots.clear();
    s.fading.clear();
    s.debugLabels.clear();
    s.initialised = false;
}

void CSoundSystem::ResetState()
{
    Release();
    SoundSystemData& s = SoundState();
    s.paused.clear();
    s.released.clear();
    s.cutScene.clear();
    s.queued.clear();
    s.systemState = 0;
    s.musicLock = 0.0f;
    s.autoMusicBlocked = false;
    s.currentMusic.clear();
    s.backMusic.reset();
    s.important.reset();
    for (auto& [key, state] : s.states) {
        state->m_nCommand = 0;
        state->m_fVolume = 0.0f;
        state->m_fSpeed = -1.0f;
    }
    MusicState()->m_pChannel.reset();
}

void CSoundSystem::RegisterSoundName(const std::string& name)
{
    SoundSystemData& s = SoundState();
    s.records[name];
    s.files[name];
}

// ------------------------------------------------------------- playing --

SoundChannelPtr CSoundSystem::PlaySound(const std::string& name, bool loop, const std::string& label,
                                        bool queueWhenDeferred)
{
    if (g_appFlags.autoTest && Service<AutoTestMode>::Get().IsAutoPlay())
        return nullptr;
    if (Service<InterfaceLoading>::Get().IsLoadingInterface()) {
        if (queueWhenDeferred)
            SoundState().queued.push_back(QueuedSound{name, loop});
        return nullptr;
    }
    // A label is the caller's expression; "srName.c_str()" says "srName".
    const size_t dot = label.rfind('.');
    const std::string source = dot == std::string::npos ? std::string() : label.substr(0, dot);

    const int group = GetSoundGroup(name);
    int volume = GetGroupVolume(group);
    if (!IsCutSceneSound(name)) {
        // A sound started while its group fades joins the fade where it is.
        if (CChanelState* state = GetChannelState(group)) {
            if (state->m_nCommand == 1 || state->m_nCommand == 3)
                volume = static_cast<int>(state->m_fVolume);
        }
    }
    SoundChannelPtr channel = CreateChannel(name, loop, volume, source);
    if (channel) {
        StoreChannelPercent(channel.get(), static_cast<float>(volume));
        SendChannelVolume(channel.get());
    }
    return channel;
}

SoundChannelPtr CSoundSystem::CreateChannel(const std::string& name, bool loop, int volume, const std::string& label)
{
    SoundSystemData& s = SoundState();
    if (name.empty()) {
        if (!label.empty())
            AddSoundLabel(label, L"LsTag ", kSoundLabelGrey, 1);
        return nullptr;
    }
    SoundLockGuard guard;
    auto record = s.records.find(name);
    if (record == s.records.end()) {
        AddSoundLabel(name, L"No list--", kSoundLabelOrange, 1);
        AppendSoundLog("No list--" + name);
        return nullptr;
    }
    auto groupIt = s.groups.find(name);
    const int group = groupIt == s.groups.end() ? 0 : groupIt->second;
    if (record->second.effect == 0 && g_pHGE)
        record->second.effect = g_pHGE->Effect_Load(s.files[name], group);
    if (record->second.effect != 0 && record->second.handles.size() >= kChannelsPerSound)
        return nullptr;

    std::string text = name;
    const std::string& explain = s.explains[name];
    if (!explain.empty())
        text += "(" + explain + ")";
    if (record->second.effect == 0) {
        AddSoundLabel(text, L"No file--", kSoundLabelOrange, 1);
        AppendSoundLog("No file--" + text);
        return nullptr;
    }
    AddSoundLabel(text, L"", kSoundLabelBlack, 1);

    uint32_t handle = 0;
    if (g_pHGE) {
        handle = g_pHGE->Effect_PlayEx(record->second.effect, loop, volume, 1);
        if (handle == 0)
            handle = g_pHGE->Effect_PlayEx(record->second.effect, loop, volume, 0);
    }
    if (handle == 0)
        return nullptr;
    record->second.handles.push_back(handle);

    SoundChannelPtr channel(new SoundChannel(handle, static_cast<float>(volume), name));
    if (!loop)
        s.oneShots[name].push_back(channel);
    s.channels[name].push_back(channel);
    // The suspended system fades and pauses a sound that starts without
    // the focus like every other.
    if (!Service<AppFocus>::Get().HasFocus())
        RememberPausedChannel(channel);
    return channel;
}

SoundChannelPtr CSoundSystem::PlaySoundFile(const std::string& path, bool loop)
{
    SoundSystemData& s = SoundState();
    const size_t dot = path.rfind('.');
    const std::string name = dot == std::string::npos ? std::string() : path.substr(0, dot);
    if (s.records.find(name) == s.records.end()) {
        s.records[name];
        s.files[name] = path;
    }
    const int group = SuffixGroup(name);
    s.groups[name] = group == 0 ? 1 : group;
    return PlaySound(name, loop, "srName.c_str()", false);
}

// ------------------------------------------------------------- queries --

bool CSoundSystem::HasSound(const std::string& name)
{
    SoundLockGuard guard;
    return SoundState().records.count(name) != 0;
}

const char* CSoundSystem::GetSoundFile(const std::string& name)
{
    const auto& files = SoundState().files;
    auto it = files.find(name);
    return it == files.end() ? nullptr : it->second.c_str();
}

int CSoundSystem::GetSoundGroup(const std::string& name)
{
    if (name.empty())
        return 0;
    const auto& groups = SoundState().groups;
    auto it = groups.find(name);
    return it == groups.end() ? 0 : it->second;
}

void CSoundSystem::SetSoundGroup(const std::string& name, int group)
{
    if (!name.empty())
        SoundState().groups[name] = group;
}

std::string CSoundSystem::GetSoundNameOfChannel(const SoundChannelPtr& channel)
{
    if (!channel)
        return std::string();
    for (const auto& [name, list] : SoundState().channels) {
        if (std::find(list.begin(), list.end(), channel) != list.end())
            return name;
    }
    return std::string();
}

int CSoundSystem::GetGroupVolume(int group)
{
    SoundProfileVolumes volumes;
    if (!Service<ProfileMediaState>::Get().Volumes(&volumes)) {
        const TDefSettings& d = g_gameParams.default_settings;
        volumes.sound = d.sound_volume;
        volumes.effects = d.sound_effects_volume;
        volumes.environment = d.sound_envirinment_volume;
        volumes.voice = d.sound_voice_volume;
        volumes.music = d.music_volume;
    }
    return VolumeOfGroup(volumes, group);
}

int CSoundSystem::GetChannelGroupVolume(const SoundChannelPtr& channel)
{
    SoundProfileVolumes volumes;
    if (!channel || !Service<ProfileMediaState>::Get().Volumes(&volumes))
        return 0;
    const int group = GetSoundGroup(channel->m_srSoundName);
    return group == 0 ? 0 : VolumeOfGroup(volumes, group);
}

bool CSoundSystem::IsPlaying(const std::string& name)
{
    return static_cast<bool>(FindPlayingChannel(name));
}

bool CSoundSystem::IsPaused(const std::string& name)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const SoundChannelPtr& c) { return IsChannelPaused(c); });
}

SoundChannelPtr CSoundSystem::FindPlayingChannel(const std::string& name)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return nullptr;
    for (const SoundChannelPtr& channel : it->second) {
        if (IsChannelPlaying(channel))
            return channel;
    }
    return nullptr;
}

bool CSoundSystem::IsCutSceneSound(const std::string& name)
{
    const auto& list = SoundState().cutScene;
    return std::find(list.begin(), list.end(), name) != list.end();
}

void CSoundSystem::RegisterCutSceneSound(const std::string& name)
{
    if (!name.empty())
        SoundState().cutScene.push_back(name);
}

std::vector<QueuedSound>& CSoundSystem::GetQueuedSounds()
{
    return SoundState().queued;
}

const std::vector<SoundDebugLabel>& CSoundSystem::GetDebugLabels()
{
    return SoundState().debugLabels;
}

// ------------------------------------------------------------ stopping --

void CSoundSystem::StopChannel(const SoundChannelPtr& channel)
{
    SoundSystemData& s = SoundState();
    // The registry may hold the last reference.
    SoundChannelPtr keep = channel;
    std::string name = channel ? channel->m_srSoundName : std::string();
    bool found = false;
    if (channel) {
        for (auto it = s.channels.begin(); it != s.channels.end(); ++it) {
            auto& list = it->second;
            auto entry = std::find(list.begin(), list.end(), channel);
            if (entry == list.end())
                continue;
            name = it->first;
            list.erase(entry);
            found = true;
            AddSoundLabel(name, L"", kSoundLabelBlack, 0);
            if (list.empty())
                s.channels.erase(it);
            break;
        }
        if (name.empty()) {
            for (const auto& [oneShotName, list] : s.oneShots) {
                for (const SoundChannelPtr& c : list) {
                    if (c->m_hChannel == channel->m_hChannel) {
                        name = oneShotName;
                        break;
                    }
                }
                if (!name.empty())
                    break;
            }
        }
        s.fading.erase(std::remove_if(s.fading.begin(), s.fading.end(),
                                      [&](const FadingChannel& f) { return f.channel == channel; }),
                       s.fading.end());
    }
    auto record = s.records.find(name);
    if (found) {
        if (g_pHGE)
            g_pHGE->Channel_Stop(channel->m_hChannel);
        if (record != s.records.end()) {
            auto& handles = record->second.handles;
            auto h = std::find(handles.begin(), handles.end(), channel->m_hChannel);
            if (h != handles.end())
                handles.erase(h);
        }
    }
    if (record != s.records.end() && !HasLiveList(name) && !HasPendingOneShots(name))
        FreeRecordEffect(record->second);
    if (!name.empty()) {
        auto cut = std::find(s.cutScene.begin(), s.cutScene.end(), name);
        if (cut != s.cutScene.end())
            s.cutScene.erase(cut);
    }
}

void CSoundSystem::StopOrFadeChannel(const SoundChannelPtr& channel, bool fade)
{
    if (fade)
        FadeOutChannel(channel);
    else
        StopChannel(channel);
}

void CSoundSystem::StopChannels(const std::vector<SoundChannelPtr>& channels, bool fade)
{
    const std::vector<SoundChannelPtr> copy = channels;
    for (const SoundChannelPtr& channel : copy)
        StopOrFadeChannel(channel, fade);
}

void CSoundSystem::StopChannelList(const std::string& name, bool fade)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return;
    StopChannels(it->second, fade);
}

void CSoundSystem::StopChannelListFade(const std::string& name)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return;
    const std::vector<SoundChannelPtr> copy = it->second;
    for (const SoundChannelPtr& channel : copy)
        channel->m_fFactor = 0.0f;
    for (const SoundChannelPtr& channel : copy)
        StopChannel(channel);
}

void CSoundSystem::StopChannelListNow(int group)
{
    const std::vector<SoundChannelPtr> copy = ChannelsOfGroup(group);
    for (const SoundChannelPtr& channel : copy)
        channel->m_fFactor = 0.0f;
    for (const SoundChannelPtr& channel : copy)
        StopChannel(channel);
}

void CSoundSystem::PauseSound(const std::string& name)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return;
    for (const SoundChannelPtr& channel : it->second)
        PauseChannel(channel);
}

void CSoundSystem::ResumeSound(const std::string& name)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return;
    for (const SoundChannelPtr& channel : it->second)
        ResumeChannel(channel);
}

void CSoundSystem::ReapFinishedOneShots()
{
    SoundSystemData& s = SoundState();
    SoundLockGuard guard;
    for (auto it = s.oneShots.begin(); it != s.oneShots.end();) {
        auto& list = it->second;
        for (;;) {
            auto ended = std::find_if(list.begin(), list.end(), [](const SoundChannelPtr& c) {
                return !IsChannelPlaying(c) && !IsChannelPaused(c);
            });
            if (ended == list.end())
                break;
            SoundChannelPtr channel = *ended;
            StopChannel(channel);
            list.erase(std::find(list.begin(), list.end(), channel));
        }
        if (!list.empty() || HasLiveList(it->first)) {
            ++it;
            continue;
        }
        auto record = s.records.find(it->first);
        if (record != s.records.end())
            FreeRecordEffect(record->second);
        it = s.oneShots.erase(it);
    }
}

// ------------------------------------------------------------- volumes --

void CSoundSystem::SetSoundVolumeFactor(const std::string& name, float factor)
{
    const auto& byName = SoundState().channels;
    auto it = byName.find(name);
    if (it == byName.end())
        return;
    for (const SoundChannelPtr& channel : it->second)
        SetChannelVolumeFactor(channel, factor);
}

void CSoundSystem::MuteGroupChannels(int group)
{
    for (const SoundChannelPtr& channel : ChannelsOfGroup(group))
        channel->m_fFactor = 0.0f;
}

void CSoundSystem::ApplyVolumes(int sound, int effects, int environment, int voice)
{
    const SoundChannelPtr& music = MusicState()->m_pChannel;
    for (const SoundChannelPtr& channel : AllRegisteredChannels()) {
        if (music && channel->m_hChannel == music->m_hChannel)
            continue;
        int volume = sound;
        switch (GetSoundGroup(channel->m_srSoundName)) {
        case 1: volume = effects; break;
        case 2: volume = environment; break;
        case 3: volume = voice; break;
        default: break;
        }
        StoreChannelPercent(channel.get(), static_cast<float>(volume));
        SendChannelVolume(channel.get());
    }
}

void CSoundSystem::ReapplyAllVolumes()
{
    for (const SoundChannelPtr& channel : AllRegisteredChannels()) {
        StoreChannelPercent(channel.get(), static_cast<float>(static_cast<int>(channel->m_fPercent)));
        SendChannelVolume(channel.get());
    }
}

void CSoundSystem::SetGroupVolume(int group, float volume)
{
    for (const SoundChannelPtr& channel : ChannelsOfGroup(group)) {
        StoreChannelPercent(channel.get(), static_cast<float>(static_cast<int>(volume)));
        SendChannelVolume(channel.get());
    }
}
