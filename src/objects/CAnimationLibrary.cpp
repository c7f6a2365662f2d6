#include "objects/CAnimationLibrary.h"

#include <cstdint>
#include <pugixml.hpp>

#include "engine/core/EngineRef.h"
#include "engine/core/hge.h"
#include "engine/render/hgeAnimation.h"
#include "engine/resources/hgeResourceManager.h"

// The library is a static object that outlives the engine, so it holds no
// engine reference of its own: each operation that needs the engine takes
// one for its length (EngineRef).

namespace {

bool g_freeOnRelease = false;

// Reads a whole XML file through the engine's file functions (the virtual
// file system in the game).
bool ReadXml(const std::string& path, pugi::xml_document* doc)
{
    EngineRef hge;
    if (!hge || path.empty())
        return false;
    uint32_t size = 0;
    void* data = hge->Resource_Load(path.c_str(), &size);
    if (!data)
        return false;
    const pugi::xml_parse_result parsed = doc->load_buffer(data, size);
    hge->Resource_Free(data);
    return static_cast<bool>(parsed);
}

// Reads one definition file: the resource script and the part names.
bool ReadDefinition(const std::string& path, AnimationDefinition* definition)
{
    pugi::xml_document doc;
    if (!ReadXml(path, &doc))
        return false;
    const pugi::xml_node root = doc.child("Animation");
    if (!root)
        return false;
    const pugi::xml_node resource = root.child("Resource");
    if (!resource)
        return false;
    definition->resourcePath = resource.attribute("path").value();
    for (pugi::xml_node part = resource.child("part"); part; part = part.next_sibling("part")) {
        const pugi::xml_node name = part.child("name");
        if (!name)
            continue;
        definition->parts.emplace_back(name.text().get());
    }
    return !definition->parts.empty();
}

int WithDirection(int mode, bool forward)
{
    return forward ? (mode & ~HGEANIM_REV) : (mode | HGEANIM_REV);
}

}  // namespace

bool AnimationInstanceKey::operator<(const AnimationInstanceKey& other) const
{
    const auto ownerA = reinterpret_cast<uintptr_t>(owner);
    const auto ownerB = reinterpret_cast<uintptr_t>(other.owner);
    if (ownerA != ownerB)
        return ownerA < ownerB;
    if (handle != other.handle)
        return handle < other.handle;
    return reinterpret_cast<uintptr_t>(definition) < reinterpret_cast<uintptr_t>(other.definition);
}

CAnimationLibrary::CAnimationLibrary() = default;

// The program-wide library is destroyed after the engine, whose script
// table has freed every script by then: scripts still held here are
// forgotten, never given back. Shutdown empties the library in time.
CAnimationLibrary::~CAnimationLibrary() = default;

CAnimationLibrary& CAnimationLibrary::Instance()
{
    static CAnimationLibrary library;
    return library;
}

void CAnimationLibrary::SetFreeOnRelease(bool on)
{
    g_freeOnRelease = on;
}

bool CAnimationLibrary::IsFreeOnRelease()
{
    return g_freeOnRelease;
}

// ------------------------------------------------------------ loading --

void CAnimationLibrary::LoadDefault()
{
    Load("data/scripts/system/animations.xml");
}

void CAnimationLibrary::Load(const std::string& path)
{
    ReleaseAll();
    pugi::xml_document doc;
    if (!ReadXml(path, &doc))
        return;
    const pugi::xml_node root = doc.child("Animations");
    if (!root)
        return;
    for (pugi::xml_node entry = root.child("Animation"); entry; entry = entry.next_sibling("Animation")) {
        const std::string name = entry.child("name").text().get();
        const std::string file = entry.child("path").text().get();
        if (m_definitions.count(name))
            continue;
        AnimationDefinition definition;
        definition.name = name;
        if (ReadDefinition(file, &definition))
            m_definitions.emplace(name, std::move(definition));
    }
}

AnimationDefinition* CAnimationLibrary::Acquire(const char* name)
{
    if (!name)
        return nullptr;
    auto it = m_definitions.find(name);
    if (it == m_definitions.end())
        return nullptr;
    AnimationDefinition& definition = it->second;
    if (definition.resourceScript) {
        definition.users += 1;
        return &definition;
    }
    EngineRef hge;
    if (hge)
        definition.resourceScript = hge->Resource_LoadScript(definition.resourcePath.c_str());
    for (size_t i = 0; i < definition.parts.size(); ++i) {
        hgeAnimation* anim = PartAnimation(&definition, static_cast<int>(i));
        if (!anim)
            continue;
        anim->GetTextureRect(&definition.frameRect.x, &definition.frameRect.y, &definition.frameRect.width,
                             &definition.frameRect.height);
        anim->Play();
    }
    definition.users = 1;
    return &definition;
}

// ---------------------------------------------------------- instances --

hgeAnimation* CAnimationLibrary::PartAnimation(const AnimationDefinition* definition, int index)
{
    if (!definition || !definition->resourceScript || index < 0 ||
        index >= static_cast<int>(definition->parts.size()))
        return nullptr;
    return definition->resourceScript->GetAnimation(definition->parts[static_cast<size_t>(index)].c_str());
}

AnimationInstanceState* CAnimationLibrary::MakeState(const AnimationInstanceKey& key)
{
    auto found = m_states.find(key);
    if (found != m_states.end())
        return &found->second;
    hgeAnimation* first = PartAnimation(key.definition, 0);
    if (!first)
        return nullptr;
    first->Play();
    AnimationInstanceState state;
    state.owner = key.owner;
    state.part = (first->GetMode() & HGEANIM_REV) ? static_cast<int32_t>(key.definition->parts.size()) - 1 : 0;
    state.frame = first->GetFrame();
    state.frameTimer = first->GetFrameTimer();
    state.wait = first->GetDelay();
    state.definition = key.definition;
    state.playing = false;
    state.forward = true;
    return &m_states.emplace(key, state).first->second;
}

int CAnimationLibrary::CreateInstance(const char* name)
{
    if (!name || !*name)
        return -1;
    const int32_t handle = m_nextHandle;
    AnimationDefinition* definition = Acquire(name);
    if (!definition)
        return -1;
    const AnimationInstanceKey key{this, handle, definition};
    AnimationInstanceState* state = MakeState(key);
    m_handles[handle] = AnimationInstanceRef{state, this, handle, definition};
    m_nextHandle += 1;
    return handle;
}

AnimationInstanceState* CAnimationLibrary::StateOf(int handle) const
{
    auto it = m_handles.find(handle);
    return it == m_handles.end() ? nullptr : it->second.state;
}

void CAnimationLibrary::RemoveInstance(int handle)
{
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    m_states.erase(AnimationInstanceKey{it->second.owner, it->second.handle, it->second.definition});
    m_handles.erase(it);
}

bool CAnimationLibrary::ReleaseInstance(int& handle, bool force)
{
    if (handle == -1)
        return false;
    auto it = m_handles.find(handle);
    if (it != m_handles.end() && it->second.state) {
        AnimationDefinition* definition = it->second.definition;
        definition->users -= 1;
        std::vector<int> others;
        if ((force || g_freeOnRelease) && definition->users < 1) {
            // The script goes, so every instance drawing from it goes too.
            for (const auto& [other, ref] : m_handles) {
                if (other != handle && ref.state && ref.state->definition &&
                    ref.state->definition->resourceScript == definition->resourceScript)
                    others.push_back(other);
            }
            EngineRef hge;
            if (hge)
                hge->Resource_ReleaseScript(&definition->resourceScript);
            definition->resourceScript = nullptr;
        }
        RemoveInstance(handle);
        for (int other : others)
            RemoveInstance(other);
    }
    handle = -1;
    return true;
}

// ------------------------------------------------ state in the shared parts --

void CAnimationLibrary::LoadState(const AnimationInstanceState& state)
{
    AnimationDefinition* definition = state.definition;
    hgeAnimation* anim = PartAnimation(definition, state.part);
    if (!anim)
        return;
    if (state.playing && !anim->IsPlaying())
        anim->Play();
    anim->SetFrameTimer(state.frameTimer);
    definition->currentPart = state.part;
    definition->forward = state.forward;
    anim->SetFrame(state.frame);
    anim->SetDelay(state.wait);
}

void CAnimationLibrary::SaveState(AnimationInstanceState& state)
{
    const AnimationDefinition* definition = state.definition;
    state.part = definition->currentPart;
    if (hgeAnimation* anim = PartAnimation(definition, definition->currentPart)) {
        state.frameTimer = anim->GetFrameTimer();
        state.frame = anim->GetFrame();
        state.wait = anim->GetDelay();
    }
    state.forward = definition->forward;
}

// ------------------------------------------------------------ playing --

bool CAnimationLibrary::Play(int handle, bool startIfStopped, bool restart, bool pauseFirst)
{
    if (handle == -1)
        return false;
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return false;
    AnimationInstanceState* state = it->second.state;
    AnimationDefinition* definition = it->second.definition;
    if (state && PartAnimation(definition, state->part)) {
        const bool proceed = restart || (state->playing && !startIfStopped) || (!state->playing && startIfStopped);
        if (proceed) {
            definition->currentPart = 0;
            for (size_t i = 0; i < definition->parts.size(); ++i) {
                if (hgeAnimation* anim = PartAnimation(definition, static_cast<int>(i)))
                    anim->SetFrame(0);
            }
            state->playing = true;
            if (restart) {
                state->part = 0;
                state->frame = 0;
            }
        }
    }
    if (pauseFirst) {
        // An instance without a state (its first part was missing when it
        // was made) has nothing to pause.
        if (!state)
            return false;
        state->part = definition->currentPart;
        hgeAnimation* first = PartAnimation(definition, 0);
        if (!first)
            return false;
        state->wait = 1.0f;
        first->SetDelay(1.0f);
        state->frameTimer = 0.0f;
        first->SetFrameTimer(0.0f);
    }
    return true;
}

void CAnimationLibrary::Stop(int handle)
{
    if (AnimationInstanceState* state = StateOf(handle)) {
        state->playing = false;
        state->part = 0;
        state->frame = 0;
    }
}

void CAnimationLibrary::Restart(int handle)
{
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    if (AnimationInstanceState* state = it->second.state) {
        state->part = 0;
        state->frame = 0;
    }
    if (hgeAnimation* first = PartAnimation(it->second.definition, 0))
        first->Play();
}

void CAnimationLibrary::SetLoop(int handle, bool loop)
{
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    const AnimationDefinition* definition = it->second.definition;
    for (size_t i = 0; i < definition->parts.size(); ++i) {
        if (hgeAnimation* anim = PartAnimation(definition, static_cast<int>(i)))
            anim->SetMode(loop ? HGEANIM_LOOP : 0, true);
    }
}

void CAnimationLibrary::Update(int handle, float dt)
{
    AnimationInstanceState* state = StateOf(handle);
    if (!state || !state->playing || !PartAnimation(state->definition, state->part))
        return;
    LoadState(*state);
    StepDefinition(*state->definition, dt);
    SaveState(*state);
}

void CAnimationLibrary::StepDefinition(AnimationDefinition& definition, float dt)
{
    m_lastStepEnded = false;
    hgeAnimation* current = PartAnimation(&definition, definition.currentPart);
    if (!current)
        return;
    current->SetMode(WithDirection(current->GetMode(), definition.forward), false);
    current->Update(dt);

    bool ended = false;
    if (definition.forward) {
        const bool stoppedOnLast = current->GetFrame() == current->GetFrames() - 1 && !current->IsPlaying();
        ended = stoppedOnLast || current->IsWrapped();
    } else {
        ended = current->GetFrame() == 0;
    }
    if (!ended) {
        m_lastStepEnded = !current->IsPlaying();
        return;
    }

    const float carried = current->GetFrameTimer();
    const int lastPart = static_cast<int>(definition.parts.size()) - 1;
    if (definition.currentPart < lastPart) {
        definition.currentPart += 1;
        if (hgeAnimation* next = PartAnimation(&definition, definition.currentPart)) {
            next->Play();
            next->SetMode(WithDirection(current->GetMode(), definition.forward), false);
            next->SetFrameTimer(-carried);
        }
        return;
    }

    m_lastStepEnded = true;
    hgeAnimation* first = PartAnimation(&definition, 0);
    if (!first || !(first->GetMode() & HGEANIM_LOOP))
        return;  // the sequence stays on its last part
    definition.currentPart = 0;
    first->Play();
    first->SetFrameTimer(-carried);
    first->SetMode(WithDirection(first->GetMode(), definition.forward), false);
    first->Update(dt);
    float minimum = 0.0f;
    float maximum = 0.0f;
    first->GetDelayLimits(&minimum, &maximum);
    EngineRef hge;
    first->SetDelay(hge ? hge->Random_Float(minimum, maximum) : minimum);
}

// ------------------------------------------------------------ drawing --

void CAnimationLibrary::Render(int handle, float x, float y, float rotation, const float* scale, const uint8_t* alpha)
{
    if (handle == -1 || (alpha && *alpha == 0))
        return;
    AnimationInstanceState* state = StateOf(handle);
    if (!state || !state->playing || !PartAnimation(state->definition, state->part))
        return;
    LoadState(*state);
    const uint32_t color = alpha ? (static_cast<uint32_t>(*alpha) << 24) | 0x00FFFFFFu : 0xFFFFFFFFu;
    DrawDefinition(*state->definition, x, y, rotation, scale ? *scale : 1.0f, color);
    SaveState(*state);
}

void CAnimationLibrary::DrawDefinition(const AnimationDefinition& definition, float x, float y, float rotation,
                                       float scale, uint32_t color)
{
    hgeAnimation* anim = PartAnimation(&definition, definition.currentPart);
    if (!anim)
        return;
    // Every part is drawn at the frame size of the definition, then given
    // its own size back.
    float sx = 0.0f;
    float sy = 0.0f;
    float sw = 0.0f;
    float sh = 0.0f;
    anim->GetTextureRect(&sx, &sy, &sw, &sh);
    const auto& frame = definition.frameRect;
    anim->SetTextureRect(sx, sy, frame.width, frame.height, true);
    anim->SetFrameRect(frame.x, frame.y, frame.width, frame.height);
    anim->SetColor(color, -1);
    anim->RenderEx(x, y, rotation, scale, scale);
    anim->SetTextureRect(sx, sy, sw, sh, true);
    anim->SetFrameRect(sx, sy, sw, sh);
}

// ------------------------------------------------------------ queries --

bool CAnimationLibrary::IsPlaying(int handle) const
{
    const AnimationInstanceState* state = StateOf(handle);
    const hgeAnimation* anim = state ? PartAnimation(state->definition, state->part) : nullptr;
    return anim && anim->IsPlaying();
}

bool CAnimationLibrary::IsRunning(int handle) const
{
    const AnimationInstanceState* state = StateOf(handle);
    const hgeAnimation* anim = state ? PartAnimation(state->definition, state->part) : nullptr;
    if (!anim || !anim->IsPlaying())
        return false;
    return !(anim->GetFrame() == anim->GetFrames() - 1 && !(anim->GetMode() & HGEANIM_LOOP));
}

bool CAnimationLibrary::IsFinished(int handle) const
{
    if (handle == -1 || !m_handles.count(handle))
        return true;
    // An instance made without a state (its first part was missing) can
    // never play: it counts as finished.
    const AnimationInstanceState* state = StateOf(handle);
    if (!state)
        return true;
    const int lastPart = static_cast<int>(state->definition->parts.size()) - 1;
    if (state->part != lastPart)
        return false;
    const hgeAnimation* anim = PartAnimation(state->definition, state->part);
    return !anim || !anim->IsPlaying() || anim->GetFrame() == anim->GetFrames() - 1;
}

void CAnimationLibrary::JumpToEnd(int handle)
{
    AnimationInstanceState* state = StateOf(handle);
    if (!state || !state->playing)
        return;
    state->part = static_cast<int32_t>(state->definition->parts.size()) - 1;
    if (hgeAnimation* anim = PartAnimation(state->definition, state->part)) {
        anim->SetFrame(anim->GetFrames() - 1);
        state->frame = anim->GetFrame();
    }
}

hgeAnimation* CAnimationLibrary::GetCurrentPartAnimation(int handle, AnimationDefinition** definition) const
{
    auto it = m_handles.find(handle);
    if (definition)
        *definition = it == m_handles.end() ? nullptr : it->second.definition;
    const AnimationInstanceState* state = it == m_handles.end() ? nullptr : it->second.state;
    return state ? PartAnimation(state->definition, state->part) : nullptr;
}

const AnimationInstanceRef* CAnimationLibrary::GetInstanceRef(int handle) const
{
    auto it = m_handles.find(handle);
    return it == m_handles.end() ? nullptr : &it->second;
}

AnimationInstanceState* CAnimationLibrary::GetOrCreateState(const AnimationInstanceKey& key)
{
    if (!key.owner || !key.definition)
        return nullptr;
    return MakeState(key);
}

hgeAnimation* CAnimationLibrary::GetPartAnimation(const AnimationInstanceKey& key, int index) const
{
    if (!m_states.count(key))
        return nullptr;
    return PartAnimation(key.definition, index);
}

hgeAnimation* CAnimationLibrary::GetPartAnimationForKey(const AnimationInstanceKey& key) const
{
    auto it = m_states.find(key);
    if (it == m_states.end())
        return nullptr;
    return PartAnimation(key.definition, it->second.part);
}

hgeAnimation* CAnimationLibrary::GetPartAnimationByName(const char* name, int index) const
{
    if (!name)
        return nullptr;
    auto it = m_definitions.find(name);
    return it == m_definitions.end() ? nullptr : PartAnimation(&it->second, index);
}

const AnimationDefinition* CAnimationLibrary::FindDefinition(const std::string& name) const
{
    auto it = m_definitions.find(name);
    return it == m_definitions.end() ? nullptr : &it->second;
}

// ----------------------------------------------------------- shutdown --

void CAnimationLibrary::ReleaseAll()
{
    bool holding = false;
    for (const auto& [name, definition] : m_definitions)
        holding = holding || definition.resourceScript;
    if (holding) {
        EngineRef hge;
        for (auto& [name, definition] : m_definitions) {
            if (hge && definition.resourceScript)
                hge->Resource_ReleaseScript(&definition.resourceScript);
            definition.resourceScript = nullptr;
        }
    }
    // Instances point into the definitions: they cannot outlive them.
    m_handles.clear();
    m_states.clear();
    m_definitions.clear();
}

void CAnimationLibrary::UpdateAll(float /*dt*/)
{
}

void CAnimationLibrary::DrawAll()
{
}

void CAnimationLibrary::ClearSelfRunning()
{
}
