#include "game/CFindObject.h"

#include <algorithm>
#include <vector>

#include "objects/BaseObject.h"
#include "scene/CSpriteEffect.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"

CFindObject::CFindObject() : m_root(new BaseObject())
{
}

CFindObject::~CFindObject()
{
    if (g_pSceneGame == this)
        g_pSceneGame = nullptr;
    if (g_pSubGame == this)
        g_pSubGame = nullptr;
}

BaseObject* CFindObject::GetRootObject()
{
    return m_root.get();
}

BaseObject* CFindObject::GetObjectAt(const hgeVector& point)
{
    // A hit test runs the object's intersect actions, so only the topmost
    // candidate is asked first and the walk stops at the first hit: top
    // layer first, and within a layer the later object, which lies on top.
    std::vector<CWorldObject*> candidates;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != this)
            continue;
        for (CWorldObject* object : entry.objects) {
            if (object->IsVisible() && object->IsPickable() && !object->m_pickOff)
                candidates.push_back(object);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CWorldObject* a, const CWorldObject* b) { return a->GetLayer() < b->GetLayer(); });
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if ((*it)->HitTest(point))
            return *it;
    }
    return nullptr;
}

void CFindObject::AddFlyingEffect(CSpriteEffect* effect)
{
    if (effect)
        m_flights.emplace_back(effect);
}

void CFindObject::Update(float dt)
{
    for (auto& flight : m_flights)
        flight->Update(dt);
    std::erase_if(m_flights, [](const std::unique_ptr<CSpriteEffect>& flight) { return flight->IsFinished(); });
}

void CFindObject::Render()
{
    for (auto& flight : m_flights) {
        const hgeVector at = flight->GetEffectPosition();
        flight->DrawAt(at.x, at.y, 0.0f, nullptr, 1.0f, 255.0f, false);
    }
}

bool CFindObject::ProcessClick(const hgeVector& screenPoint)
{
    CWorldObject* object = CWorldObjectRegistry::PickObject(screenPoint, this);
    if (!object || !object->IsEnabled())
        return false;
    ActionForObjects(object);
    object->IterateState(-1, false);
    return true;
}
