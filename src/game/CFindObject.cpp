#include "game/CFindObject.h"

#include <algorithm>
#include <vector>

#include "objects/BaseObject.h"
#include "scene/CSpriteEffect.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneFields.h"
#include "xml/TGame.h"

CFindObject::CFindObject() = default;

CFindObject::~CFindObject()
{
    if (g_pSceneGame == this)
        g_pSceneGame = nullptr;
    if (g_pSubGame == this)
        g_pSubGame = nullptr;
}

bool CFindObject::IsWinConditionMet()
{
    return false;
}

bool CFindObject::IsComplete()
{
    return false;
}

bool CFindObject::HasResults()
{
    return false;
}

bool CFindObject::InitFromDescription()
{
    // The scene's objects come from the layout its description names.
    const TGame* description = GetGameDesc();
    if (!description || description->path.empty())
        return false;
    return LoadSceneFieldsFile(description->path.c_str(), 0, this);
}

bool CFindObject::SaveState(GameSaveRecord&)
{
    return false;
}

bool CFindObject::LoadState(const GameSaveRecord&)
{
    return false;
}

BaseObject* CFindObject::GetObjectAt(const hgeVector& point)
{
    // A hit test runs the object's intersect actions, so only the topmost
    // candidate is asked first and the walk stops at the first hit: top
    // layer first, and within a layer the later object, which lies on top.
    // The pointer moves every frame while the scene's objects and their
    // layers seldom change: the order is sorted again only when the filed
    // objects or a layer differ from the last pick, and both lists keep
    // their room, so a pick neither allocates nor sorts.
    size_t filed = 0;
    bool same = true;
    for (const auto& [number, entry] : CWorldObjectRegistry::GetEntries()) {
        if (entry.game != this)
            continue;
        for (CWorldObject* object : entry.objects) {
            const int layer = object->GetLayer();
            if (same && filed < m_pickFiled.size() && m_pickFiled[filed].object == object &&
                m_pickFiled[filed].layer == layer) {
                ++filed;
                continue;
            }
            if (same) {
                same = false;
                m_pickFiled.resize(filed);
            }
            m_pickFiled.push_back({object, layer});
            ++filed;
        }
    }
    if (same && filed != m_pickFiled.size()) {
        same = false;
        m_pickFiled.resize(filed);
    }
    if (!same) {
        m_pickOrder.assign(m_pickFiled.begin(), m_pickFiled.end());
        std::stable_sort(m_pickOrder.begin(), m_pickOrder.end(),
                         [](const PickPlace& a, const PickPlace& b) { return a.layer < b.layer; });
    }
    for (auto it = m_pickOrder.rbegin(); it != m_pickOrder.rend(); ++it) {
        CWorldObject* object = it->object;
        if (object->IsVisible() && object->IsPickable() && !object->m_pickOff && object->HitTest(point))
            return object;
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
