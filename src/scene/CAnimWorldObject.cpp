#include "scene/CAnimWorldObject.h"

#include <set>

#include "engine/geometry/hgeVector.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/SceneZoom.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "scene/THidingObjectDesc.h"

namespace {

// The records whose animations stand for how the object looks at rest, when
// selected or under the pointer: the last of them picks what is drawn.
bool AnimRecordPicksInstance(const std::string& name)
{
    return name == "idle" || name == "selected" || name == "over_artefact" || name == "over";
}

// The handle of that animation: shared when an earlier list named it, else
// a new instance, started from its first frame.
int AnimInstanceFor(const std::string& animation, std::map<std::string, int>& made)
{
    auto found = made.find(animation);
    if (found != made.end())
        return found->second;
    const int handle = CAnimationLibrary::Instance().CreateInstance(animation.c_str());
    made.emplace(animation, handle);
    return handle;
}

}  // namespace

CAnimWorldObject::CAnimWorldObject(SceneGame* game) : CWorldObject(game)
{
}

CAnimWorldObject::~CAnimWorldObject()
{
    ClearAnimations();
}

bool CAnimWorldObject::SetDescription(THidingObjectDesc* description)
{
    if (!description)
        return false;
    m_pDescription = description;
    BuildAnimations();
    return m_primary != -1;
}

void CAnimWorldObject::BuildAnimations()
{
    if (!m_pDescription)
        return;
    ClearAnimations();
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    std::map<std::string, int> made;
    for (const TWorldAnimBind& record : m_pDescription->animation_descs) {
        const bool picks = AnimRecordPicksInstance(record.name);
        HandleLists lists;
        for (const std::string& animation : record.states) {
            const int handle = AnimInstanceFor(animation, made);
            lists.first.push_back(handle);
            if (picks) {
                library.SetLoop(handle, true);
                m_primary = handle;
            }
            library.Play(handle, false, true, false);
        }
        for (const std::string& animation : record.states_second) {
            const int handle = AnimInstanceFor(animation, made);
            lists.second.push_back(handle);
            if (picks) {
                library.SetLoop(handle, true);
                m_secondary = handle;
            }
            library.Play(handle, false, true, false);
        }
        m_animations[record.name] = std::move(lists);
    }
}

void CAnimWorldObject::ClearAnimations()
{
    std::set<int> handles;
    for (const auto& [name, lists] : m_animations) {
        handles.insert(lists.first.begin(), lists.first.end());
        handles.insert(lists.second.begin(), lists.second.end());
    }
    handles.erase(-1);
    for (int handle : handles)
        CAnimationLibrary::Instance().ReleaseInstance(handle, true);
    m_animations.clear();
}

void CAnimWorldObject::Update(float dt)
{
    CWorldObject::Update(dt);
    if (m_phase == 0) {
        // The delay runs on engine time, whatever step the caller passes.
        if (!ApproachValue(m_startDelay, 0.0f, 1.0f))
            m_phase = 1;
    }
    if (m_phase == 1)
        CAnimationLibrary::Instance().Update(m_primary, dt);
    ParticleSystems::Update(dt, m_hExtraParticle);
}

void CAnimWorldObject::Draw()
{
    const hgeVector at(GetPosition().x - g_sceneZoom.offsetX, GetPosition().y + g_sceneZoom.offsetY);
    ParticleSystems::Move(m_hExtraParticle, at, true);
    ParticleSystems::Render(m_hExtraParticle, -1, false);

    const float scale = GetHorizontalScale();
    const uint8_t alpha = GetAlpha();
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    library.Render(m_primary, at.x, at.y, GetRotation(), &scale, &alpha);
    library.Render(m_secondary, at.x, at.y, GetRotation(), &scale, &alpha);
}
