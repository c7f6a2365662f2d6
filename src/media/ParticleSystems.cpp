#include "media/ParticleSystems.h"

#include <memory>

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/geometry/hgeVector.h"
#include "engine/particles/MagicParticles.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/hgeSprite.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/particles/MP_Atlas_WRAP.h"
#include "media/particles/MP_Device_WRAP.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Manager.h"
#include "media/particles/MP_Platform_LINUX.h"
#include "media/services/AppFocus.h"
#include "media/services/AutoTestMode.h"
#include "media/services/ParticleForceField.h"
#include "media/services/ParticleStatusChecks.h"
#include "media/services/ProfileMediaState.h"
#include "objects/RenderState.h"
#include "xml/bound_xml_loader.h"


namespace {

constexpr const char* kParticleSoundLabel = "pDesc->m_SoundFX.c_str()";
constexpr const char* kMouseStirredEffect = "001-snow";

struct ParticleSystemsState {
    std::map<std::string, int> templates;
    std::map<std::string, std::unique_ptr<ParticleDescription>> descriptions;
    std::unique_ptr<MP_Device_WRAP> device;
    std::map<int, std::vector<int>> released;
    std::map<int, ParticleDescription*> handles;
};

ParticleSystemsState& ParticleSystemsData()
{
    static ParticleSystemsState state;
    return state;
}

MP_Manager& ParticleLayer()
{
    return MP_Manager::GetInstance();
}

MP_Emitter* EmitterOfHandle(int handle)
{
    return handle == -1 ? nullptr : ParticleLayer().GetEmitter(handle);
}

bool IsEmitterRunning(const MP_Emitter* emitter)
{
    return emitter && (emitter->GetState() == MP_Emitter::kPlaying || emitter->GetState() == MP_Emitter::kInterrupted);
}

// The folder part of an effect path: up to its last backslash, else its
// last '/', else nothing.
std::string EffectFolderOf(const std::string& path)
{
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos)
        cut = path.rfind('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Loads a description's effect file and answers its template: the last
// emitter this load added, stopped, with the description's loop mode.
int LoadTemplate(const ParticleDescription& desc)
{
    uint32_t size = 0;
    void* image = VfsLoadFile(desc.file.c_str(), &size);
    if (!image)
        return -1;
    MP_Atlas_WRAP::SetEffectFolder(EffectFolderOf(desc.file));
    MP_Manager& layer = ParticleLayer();
    const unsigned additionsBefore = layer.GetAdditionCount();
    const int file = layer.LoadFileInMemory(static_cast<const char*>(image), size);
    // Handles start at 1: no file came of it, whatever the library says.
    if (file <= 0) {
        VfsFreeFile(image);
        MP_Atlas_WRAP::SetEffectFolder("");
        return -1;
    }
    if (MP_Platform* platform = layer.GetPlatform())
        platform->RestoreCurrentFolder();
    layer.RefreshAtlases();
    layer.CloseFiles();
    VfsFreeFile(image);
    MP_Atlas_WRAP::SetEffectFolder("");
    // A file without emitters must not hand out an emitter an earlier load
    // added: only this load's last one counts.
    if (layer.GetAdditionCount() == additionsBefore)
        return -1;
    const int handle = layer.GetLastAddedHandle();
    MP_Emitter* emitter = layer.GetEmitter(handle);
    if (!emitter)
        return -1;
    emitter->SetState(MP_Emitter::kStopped);
    Magic_SetLoopMode(handle, desc.loop != 0 ? 1 : 0);
    return handle;
}

// One system's step: the automatic test's quiet run freezes it (or, outside
// the test, ends it); an inactive window stops time.
void StepParticleSystem(float seconds, int& handle)
{
    AutoTestMode& autoTest = Service<AutoTestMode>::Get();
    if (autoTest.IsQuietTest()) {
        if (!autoTest.IsAutoTest())
            ParticleSystems::Destroy(handle);
        return;
    }
    if (handle == -1)
        return;
    const double time = Service<AppFocus>::Get().HasFocus() ? static_cast<double>(seconds) * 1000.0 : 0.0;
    if (MP_Emitter* emitter = ParticleLayer().GetEmitter(handle))
        emitter->Update(time);
}

MP_POSITION ParticlePoint(float x, float y)
{
    MP_POSITION p;
    p.x = x;
    p.y = y;
    return p;
}

}  // namespace

// ------------------------------------------------------------- set-up --

void ParticleSystems::Init()
{
    LoadDescriptions("data/scripts/system/particles.xml");
    ParticleSystemsState& s = ParticleSystemsData();
    s.device = std::make_unique<MP_Device_WRAP>(GetScreenWidth(), GetScreenHeight(), g_pHGE);
    ParticleLayer().Initialize(std::make_unique<MP_Platform_LINUX>(), 1, 1, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
}

void ParticleSystems::Shutdown()
{
    ParticleSystemsState& s = ParticleSystemsData();
    for (auto& [handle, desc] : s.handles)
        Service<ParticleForceField>::Get().RemoveForceHandle(handle);
    s.handles.clear();
    s.released.clear();
    s.templates.clear();
    s.descriptions.clear();
    ParticleLayer().Reset();
    s.device.reset();
}

bool ParticleSystems::LoadDescriptions(const char* path)
{
    ParticleSystemsState& s = ParticleSystemsData();
    s.handles.clear();
    s.descriptions.clear();
    uint32_t size = 0;
    void* data = path ? VfsLoadFile(path, &size) : nullptr;
    if (!data)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    VfsFreeFile(data);
    if (!parsed) {
        ReportCorruptFile(path, parsed.description());
        doc.reset();
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "magic_particles")
        return false;
    for (pugi::xml_node item : root.child("array").children("particle")) {
        const pugi::xml_node name = item.child("name");
        const pugi::xml_node dir = item.child("dir");
        if (!name || !dir)
            continue;
        auto desc = std::make_unique<ParticleDescription>();
        desc->file = dir.text().as_string();
        if (pugi::xml_node n = item.child("loop"))
            desc->loop = n.text().as_int() != 0 ? 1 : 0;
        if (pugi::xml_node n = item.child("need_level"))
            desc->need_level = n.text().as_int();
        if (pugi::xml_node n = item.child("type"))
            desc->type = n.text().as_int();
        if (pugi::xml_node n = item.child("hide_on_active_hint"))
            desc->hide_on_active_hint = n.text().as_int() != 0;
        if (pugi::xml_node n = item.child("sound_fx"))
            desc->sound_fx = n.text().as_string();
        // Every binding is a "status_check" (kind 0): the last one wins.
        for (pugi::xml_node check : item.child("param_control").children("status_check")) {
            StatusCheckBinding binding;
            binding.control = check.attribute("name").as_string();
            for (pugi::xml_node param : check.children("param"))
                binding.params.emplace_back(param.text().as_string());
            desc->bindings[0] = std::move(binding);
        }
        s.descriptions[name.text().as_string()] = std::move(desc);
    }
    return true;
}

// ------------------------------------------------------------ the filter --

ParticleDescription* ParticleSystems::FindDescription(const std::string& name, bool ignoreLevel)
{
    if (name.empty())
        return nullptr;
    ParticleSystemsState& s = ParticleSystemsData();
    const auto it = s.descriptions.find(name);
    if (it == s.descriptions.end())
        return nullptr;
    ParticleDescription* desc = it->second.get();
    ParticleProfileFilter profile;
    if (!Service<ProfileMediaState>::Get().ParticleFilter(&profile))
        return desc;
    switch (desc->type) {
    case 0:
        if (profile.levelDifficulty != 3 && !ignoreLevel && desc->need_level < profile.levelDifficulty)
            return nullptr;
        break;
    case 1:
        if (!profile.sparklesOnActiveAreas)
            return nullptr;
        break;
    case 2:
        if (!profile.sparklesOnHiddenObjects)
            return nullptr;
        break;
    case 3:
        if (!profile.specialEffects)
            return nullptr;
        break;
    default:
        break;
    }
    return desc;
}

int ParticleSystems::GetNeedLevel(const std::string& name)
{
    const ParticleDescription* desc = FindDescription(name, false);
    return desc ? desc->need_level : -1;
}

bool ParticleSystems::IsShown(const std::string& name)
{
    return FindDescription(name, false) != nullptr;
}

ParticleDescription* ParticleSystems::GetDescription(int handle)
{
    const auto& handles = ParticleSystemsData().handles;
    const auto it = handles.find(handle);
    return it == handles.end() ? nullptr : it->second;
}

int ParticleSystems::GetTemplate(const std::string& name)
{
    const auto& templates = ParticleSystemsData().templates;
    const auto it = templates.find(name);
    return it == templates.end() ? -1 : it->second;
}

std::vector<int> ParticleSystems::GetReleased(int group)
{
    const auto& released = ParticleSystemsData().released;
    const auto it = released.find(group);
    return it == released.end() ? std::vector<int>() : it->second;
}

// ----------------------------------------------------------- life cycle --

int ParticleSystems::Create(const std::string& name, bool ignoreLevel)
{
    AutoTestMode& autoTest = Service<AutoTestMode>::Get();
    if (autoTest.IsAutoTest() && autoTest.IsQuietTest())
        return -1;
    ParticleDescription* desc = FindDescription(name, ignoreLevel);
    if (!desc)
        return -1;
    ParticleSystemsState& s = ParticleSystemsData();
    auto it = s.templates.find(name);
    if (it == s.templates.end()) {
        const int loaded = LoadTemplate(*desc);
        if (loaded == -1)
            return -1;
        it = s.templates.emplace(name, loaded).first;
    }
    // The duplicate starts as its template is: stopped.
    int handle = ParticleLayer().DuplicateEmitter(it->second);
    if (handle <= 0)
        handle = -1;
    if (handle != -1) {
        s.handles[handle] = desc;
        if (const auto b = desc->bindings.find(0); b != desc->bindings.end())
            for (const std::string& param : b->second.params)
                Service<ParticleStatusChecks>::Get().Bind(b->second.control, param, handle);
        if (name == kMouseStirredEffect)
            Service<ParticleForceField>::Get().AddForceHandle(handle);
    }
    return handle;
}

void ParticleSystems::Start(int handle)
{
    if (handle == -1)
        return;
    if (ParticleDescription* desc = GetDescription(handle); desc && !desc->sound_fx.empty()) {
        // A looping sound is one for all the description's systems; a
        // single one is not doubled while it still plays.
        if (desc->loop != 0) {
            if (!desc->sound)
                desc->sound.reset(CSoundSystem::PlaySound(desc->sound_fx, true, kParticleSoundLabel).get());
        } else if (!CSoundSystem::IsPlaying(desc->sound_fx)) {
            CSoundSystem::PlaySound(desc->sound_fx, false, kParticleSoundLabel);
        }
    }
    if (MP_Emitter* emitter = EmitterOfHandle(handle))
        emitter->SetState(MP_Emitter::kPlaying);
}

void ParticleSystems::Stop(int handle, bool atOnce)
{
    MP_Emitter* emitter = EmitterOfHandle(handle);
    if (emitter && emitter->GetState() != MP_Emitter::kStopped)
        emitter->SetState(atOnce ? MP_Emitter::kStopped : MP_Emitter::kInterrupted);
}

void ParticleSystems::Destroy(int& handle)
{
    if (handle == -1)
        return;
    ParticleSystemsState& s = ParticleSystemsData();
    if (ParticleDescription* desc = GetDescription(handle)) {
        // The shared looping sound ends with the first of its systems.
        if (desc->sound) {
            CSoundSystem::StopChannel(SoundChannelPtr(desc->sound.get()));
            desc->sound.reset();
        }
        if (const auto b = desc->bindings.find(0); b != desc->bindings.end())
            Service<ParticleStatusChecks>::Get().Unbind(b->second.control, handle);
        Service<ParticleForceField>::Get().RemoveForceHandle(handle);
        s.handles.erase(handle);
    }
    ParticleLayer().DeleteEmitter(handle);
    handle = -1;
}

void ParticleSystems::Update(float seconds, int& handle)
{
    StepParticleSystem(seconds, handle);
}

void ParticleSystems::UpdateReleased(float seconds)
{
    for (auto& [group, list] : ParticleSystemsData().released) {
        for (size_t i = 0; i < list.size();) {
            int handle = list[i];
            StepParticleSystem(seconds, handle);
            AutoTestMode& autoTest = Service<AutoTestMode>::Get();
            const bool keep = handle != -1 && IsEmitterRunning(EmitterOfHandle(handle)) &&
                              !(autoTest.IsAutoTest() && autoTest.IsQuietTest());
            if (keep) {
                ++i;
                continue;
            }
            Destroy(handle);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ParticleSystems::ReleaseToGroup(int handle, int group)
{
    MP_Emitter* emitter = EmitterOfHandle(handle);
    if (emitter && emitter->GetState() != MP_Emitter::kStopped)
        emitter->SetState(MP_Emitter::kInterrupted);
    ParticleSystemsData().released[group].push_back(handle);
}

bool ParticleSystems::IsAlive(int handle)
{
    AutoTestMode& autoTest = Service<AutoTestMode>::Get();
    if (autoTest.IsAutoTest() && autoTest.IsQuietTest())
        return false;
    return IsEmitterRunning(EmitterOfHandle(handle));
}

// -------------------------------------------------------------- drawing --

void ParticleSystems::Render(int handle, int alphaCap, bool zoomed)
{
    MP_Emitter* emitter = EmitterOfHandle(handle);
    if (!emitter)
        return;
    const MP_POSITION at = emitter->GetPosition();
    const hgeVector draw = zoomed ? g_sceneZoom.SceneToScreen(hgeVector(at.x, at.y)) : hgeVector(at.x, at.y);
    emitter->Move(ParticlePoint(draw.x, draw.y), false);
    ParticleLayer().RenderCapped(handle, alphaCap);
    emitter->Move(ParticlePoint(at.x, at.y), false);
}

void ParticleSystems::RenderAt(int handle, const RenderState& state)
{
    MP_Emitter* emitter = EmitterOfHandle(handle);
    if (!emitter)
        return;
    const MP_POSITION at = emitter->GetPosition();
    emitter->Move(ParticlePoint(at.x, at.y), false);
    ParticleLayer().RenderWithState(handle, state);
    emitter->Move(ParticlePoint(at.x, at.y), false);
}

void ParticleSystems::RenderAtPoint(int handle, float x, float y)
{
    MP_Emitter* emitter = EmitterOfHandle(handle);
    if (!emitter)
        return;
    const MP_POSITION at = emitter->GetPosition();
    emitter->Move(ParticlePoint(x, y), false);
    ParticleLayer().RenderPlain(handle, 0, 0);
    emitter->Move(ParticlePoint(at.x, at.y), false);
}

// ------------------------------------------------ placement and settings --

void ParticleSystems::Move(int handle, const hgeVector& point, bool direct)
{
    if (!direct) {
        // The tail move goes to the library as it is; it ignores a handle
        // that names nothing.
        Magic_SetEmitterPositionWithTail(handle, point.x, point.y);
        return;
    }
    if (MP_Emitter* emitter = EmitterOfHandle(handle))
        emitter->Move(ParticlePoint(point.x, point.y), false);
}

void ParticleSystems::SetPosition(int handle, const hgeVector& point)
{
    if (MP_Emitter* emitter = EmitterOfHandle(handle))
        emitter->SetPosition(ParticlePoint(point.x, point.y));
}

void ParticleSystems::GetPosition(int handle, hgeVector& point)
{
    if (MP_Emitter* emitter = EmitterOfHandle(handle)) {
        const MP_POSITION at = emitter->GetPosition();
        point = hgeVector(at.x, at.y);
    }
}

void ParticleSystems::SetDirection(int handle, float angle)
{
    if (MP_Emitter* emitter = EmitterOfHandle(handle))
        emitter->SetDirection(angle);
}

void ParticleSystems::SetDirectionWithMode(int handle, float angle, bool mode)
{
    Magic_SetEmitterDirectionMode(handle, mode);
    SetDirection(handle, angle);
}

void ParticleSystems::SetLoopMode(int handle, bool loop)
{
    Magic_SetLoopMode(handle, loop ? 1 : 0);
}

void ParticleSystems::SetScale(int handle, float factor)
{
    Magic_SetScale(handle, factor);
}

void ParticleSystems::SetDiagramFactor(int handle, int diagram, float factor)
{
    if (!EmitterOfHandle(handle))
        return;
    const int types = Magic_GetParticlesTypeCount(handle);
    for (int type = 0; type < types; ++type)
        if (Magic_IsDiagramEnabled(handle, type, diagram))
            Magic_SetDiagramFactor(handle, type, diagram, factor);
}

bool ParticleSystems::SetEmitterImage(int handle, hgeSprite* sprite)
{
    if (handle == -1 || !sprite || !sprite->GetTexture() || !g_pHGE || !EmitterOfHandle(handle))
        return false;
    HTEXTURE texture = sprite->GetTexture();
    const int width = g_pHGE->Texture_GetWidth(texture);
    const int height = g_pHGE->Texture_GetHeight(texture);
    const uint32_t* pixels = g_pHGE->Texture_Lock(texture, true);
    if (!pixels)
        return false;
    std::vector<uint8_t> mask(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (pixels[i] >> 24) != 0 ? 255 : 0;
    g_pHGE->Texture_Unlock(texture);
    return Magic_ChangeImage(handle, -1, width, height, mask.data(), 1) == kMagicSuccess;
}
