#include "scene/CFlyObject.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/hge.h"
#include "engine/geometry/bezier_curve.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "objects/ref_counter.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/services/InventoryView.h"
#include "scene/THidingObjectDesc.h"
#include "xml/GameParams.h"

std::string LastFlownObjectName;

namespace {

// Game event sent when a flight to a GUI element lands, after the flown
// object's name as its argument.
constexpr int kFlyToGuiEndedEvent = 37;
constexpr int kFlyEventGroup = 1;
constexpr float kScaleEpsilon = 0.000001f;

bool StartsInInventory(int kind)
{
    return kind >= 1 && kind <= 4;
}

bool StartsAtSceneObject(int kind)
{
    return kind >= 5 && kind <= 9;
}

CWorldObject* FindFlownObject(const std::string& name, SceneGame* game = nullptr)
{
    CWorldObject* object = game ? CWorldObjectRegistry::FindByName(name, game) : nullptr;
    return object ? object : CWorldObjectRegistry::FindByName(name, nullptr);
}

float FlightDistance(const hgeVector& a, const hgeVector& b)
{
    return (b - a).Length();
}

}  // namespace

CFlyObject::CFlyObject() = default;

CFlyObject::CFlyObject(int kind, const std::string& name, const std::string& target, int mode, SceneGame* game)
    : m_name(name), m_mode(mode), m_kind(kind)
{
    if (StartsInInventory(m_kind))
        TakeFromInventory();
    else if (StartsAtSceneObject(m_kind))
        SetupStart(game);
    SetupParticle();
    if (!target.empty())
        SetupTarget(target);
    ComputePath();
}

CFlyObject::~CFlyObject()
{
    if (m_hParticle != -1)
        ParticleSystems::Destroy(m_hParticle);
}

void CFlyObject::TakeFromInventory()
{
    // The strip gives the item's slot and picture and loses the item; a
    // flight whose item is not there lands at once, so its end is still
    // announced.
    hgeSprite* sprite = nullptr;
    hgeVector point;
    if (!Service<InventoryView>::Get().TakeItem(m_name, &point, &sprite)) {
        m_finished = 1;
        return;
    }
    m_start = point;
    m_current = point;
    m_pSprite = sprite;
    if (!m_pSprite)
        m_finished = 1;
}

void CFlyObject::SetupStart(SceneGame* game)
{
    CWorldObject* object = FindFlownObject(m_name, game);
    if (!object)
        return;
    m_start = object->GetGlobalPosition() + object->GetAnchor();
    m_current = m_start;
    if (!object->GetObjectParam("mousebind").empty()) {
        // An object bound to the pointer leaves from where the pointer is.
        float x = 0.0f;
        float y = 0.0f;
        if (g_pHGE)
            g_pHGE->Input_GetMousePos(&x, &y);
        m_start = hgeVector(x, y);
        m_current = m_start;
        object->SetPos(m_start);
    }
    const THidingObjectDesc* description = object->GetDescription();
    hgeSprite* icon = description && !description->sprite_icon.empty()
                          ? CWorldObjectRegistry::GetSprite(description->sprite_icon)
                          : nullptr;
    if (icon) {
        icon->SetHotSpot(object->GetAnchor().x, object->GetAnchor().y);
        m_pSprite = icon;
    } else {
        m_pSprite = object->GetDisplaySprite();
    }
    m_currentScale = object->GetScaleX();
    m_startScale = m_currentScale;
}

void CFlyObject::SetupParticle()
{
    CWorldObject* object = FindFlownObject(m_name);
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    if (!description || description->particle_fly.empty())
        return;
    m_hParticle = ParticleSystems::Create(description->particle_fly, false);
    if (m_hParticle != -1)
        ParticleSystems::Start(m_hParticle);
    m_particleOffset = description->offset_particle_fly;
}

void CFlyObject::SetupTarget(const std::string& target)
{
    switch (m_kind) {
    case 1:
    case 5:
        m_pTargetElement = Service<GuiQueries>::Get().FindElement(target.c_str());
        m_target = hgeVector();
        if (m_pTargetElement)
            Service<GuiQueries>::Get().ElementCentre(m_pTargetElement, &m_target);
        break;
    case 2:
    case 6: {
        CWorldObject* object = FindFlownObject(target);
        m_target = object ? object->GetGlobalPosition() : hgeVector();
        break;
    }
    case 3:
    case 7: {
        hgeVector point;
        if (g_pSceneGame && Service<HiddenObjectView>::Get().ImageBoxItemTarget(target, &point))
            m_target = point;
        break;
    }
    case 4:
    case 8:
    case 9: {
        float x = 0.0f;
        float y = 0.0f;
        if (std::sscanf(target.c_str(), "%f|%f", &x, &y) != 2) {
            x = 0.0f;
            y = 0.0f;
        }
        m_target = hgeVector(x, y);
        break;
    }
    default:
        break;
    }
}

void CFlyObject::SetStart(const hgeVector& point)
{
    m_start = point;
    m_current = point;
    ComputePath();
}

void CFlyObject::SetTarget(const hgeVector& point)
{
    m_target = point;
    ComputePath();
}

void CFlyObject::SetMode(int mode)
{
    m_mode = mode;
    ComputePath();
}

void CFlyObject::ComputePath()
{
    // A target element may move (the inventory scrolls): follow it.
    if (m_pTargetElement)
        Service<GuiQueries>::Get().ElementCentre(m_pTargetElement, &m_target);
    if (m_mode == kArc) {
        // A parabola through the start and the target whose top stands half
        // a screen above the start, or near the top edge for high starts.
        const hgeVector s = m_start;
        const float x2 = m_target.x + 0.01f;
        const float xm = (s.x + x2) / 2.0f;
        const float slope = (m_target.y - s.y) / (x2 - s.x);
        const float intercept = s.y - slope * s.x;
        float apex = s.y - g_gameParams.logical_screen_height / 2.0f;
        if (apex < 0.0f)
            apex = 10.0f;
        m_arcA = (apex - (slope * xm + intercept)) / ((xm - s.x) * (xm - x2));
        m_arcB = slope - m_arcA * (x2 + s.x);
        m_arcC = m_arcA * s.x * x2 + intercept;
    } else if (m_mode == kCurve) {
        // Bend out beyond the target, away from the middle of the screen.
        const float controlX =
            m_target.x > g_gameParams.logical_screen_width / 2.0f ? m_target.x + 100.0f : m_target.x - 100.0f;
        m_control1 = hgeVector(controlX, m_start.y);
        m_control2 = hgeVector(controlX, m_target.y);
    }
}

void CFlyObject::Land()
{
    // Landing snaps to the target and the end scale: the steps only come
    // within a unit of the one and a hair of the other.
    m_finished = 1;
    m_current = m_target;
    m_currentScale = m_endScale;
}

void CFlyObject::Update(float dt)
{
    if (m_finished)
        return;
    if (m_pTargetElement)
        ComputePath();
    bool moving = true;
    if (m_mode == kArc) {
        ApproachValue(m_current.x, m_target.x, m_speed, dt);
        m_current.y = ArcY(m_current.x);
    }
    if (m_mode == kArc || m_mode == kLine) {
        moving = MoveTowardsPoint(m_current, m_target, m_speed, dt);
        if (std::fabs(m_currentScale - m_endScale) > kScaleEpsilon) {
            const float along = FlightDistance(m_start, m_current) / (FlightDistance(m_start, m_target) + 0.0001f);
            m_currentScale = m_startScale + (m_endScale - m_startScale) * along;
        }
    } else if (m_mode == kCurve) {
        m_current = EvalBezier({m_start, m_control1, m_control2, m_target}, m_t);
        if (std::fabs(m_currentScale - m_endScale) > kScaleEpsilon)
            m_currentScale = m_startScale + (m_endScale - m_startScale) * m_t;
        moving = ApproachAngle(m_t, 1.0f, m_speed * 0.2f, dt);
    }
    if (!moving)
        Land();
    if (m_hParticle != -1)
        ParticleSystems::Update(dt, m_hParticle);
    PlaceWorldObject();
}

void CFlyObject::PlaceWorldObject()
{
    if (!StartsAtSceneObject(m_kind))
        return;
    if (CWorldObject* object = FindFlownObject(m_name)) {
        object->SetPos(m_current);
        object->m_flyScale = m_currentScale;
    }
}

void CFlyObject::Draw()
{
    if (m_pSprite)
        RenderSprite(m_pSprite, m_current.x, m_current.y, 0.0f, m_currentScale, m_currentScale);
    if (m_hParticle != -1) {
        ParticleSystems::Move(m_hParticle, m_current + m_particleOffset, false);
        ParticleSystems::Render(m_hParticle, -1, false);
    }
}

void CFlyObject::Render(const RenderState& state)
{
    (void)state;
    Draw();
}

void CFlyObject::Animate(float dt)
{
    (void)dt;
    if (!m_finished || m_bLeft)
        return;
    m_bLeft = true;
    // Leaving the parent may drop the last other reference.
    intrusive_ptr<BaseObject> keep(this);
    RemoveFromParent();
    if (g_pSceneGame)
        Service<HiddenObjectView>::Get().RemoveAddedObject(this);
    Release();
}

void CFlyObject::Finish()
{
    Land();
    if (m_hParticle != -1)
        ParticleSystems::Destroy(m_hParticle);
    PlaceWorldObject();
}

void CFlyObject::Release()
{
    // A landing is announced once, however often the owners let go.
    if (m_bReleased)
        return;
    m_bReleased = true;
    Finish();
    CWorldObjectRegistry::FireEvent("OBJECT_FLY_END", m_name, std::string());
    LastFlownObjectName = m_name;
    if (m_pTargetElement) {
        CEventsManager::PushArgument(m_name);
        CEventsManager::SendEvent(kFlyEventGroup, kFlyToGuiEndedEvent, CEventsManager::AnySender);
    }
}
