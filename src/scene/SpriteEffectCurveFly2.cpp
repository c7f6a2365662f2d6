#include "scene/SpriteEffectCurveFly2.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EngineRef.h"
#include "engine/render/hgeSprite.h"
#include "media/ParticleSystems.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "objects/EaseKind.h"
#include "objects/path_tweens.h"
#include "objects/tween_templates.h"
#include "scene/BaseParticle.h"
#include "scene/BaseSprite.h"
#include "scene/CBezier.h"
#include "engine/services/Service.h"
#include "scene/services/InventoryView.h"
#include "scene/services/StageLink.h"
#include "xml/TParam.h"
#include "xml/TweensPoolXml.h"

namespace {

constexpr const char* kCurveFly2TweenName = "curve_fly";

// The pool a set's "tween_id" names, or null.
const TweensPool* CurveFly2Pool(const TParam& set)
{
    const int id = set.FindIntParam("tween_id", -1);
    return id == -1 ? nullptr : Service<InventoryView>::Get().FindTweenPoolByType(id);
}

// A started particle object of that name that leaves the tree once its
// system has died; null when the name is empty or makes no system.
intrusive_ptr<BaseParticle> CurveFly2Particle(const std::string& name)
{
    if (name.empty())
        return nullptr;
    intrusive_ptr<BaseParticle> particle(new BaseParticle(name));
    if (!particle->Start(true))
        return nullptr;
    particle->SetAutoRemove(true);
    return particle;
}

}  // namespace

SpriteEffectCurveFly2::SpriteEffectCurveFly2(hgeSprite* hideSprite, hgeSprite* flySprite, const hgeVector& start,
                                             const hgeVector& target, int layerBase)
    : CSpriteEffect(nullptr), m_start(start), m_target(target), m_nLayerBase(layerBase),
      m_nHideSpriteLayer(layerBase + 11), m_nHideParticleLayer(layerBase + 15), m_nFlySpriteLayer(layerBase + 11),
      m_nFlyParticleLayer(layerBase + 15)
{
    if (hideSprite)
        m_hideHalfSize = hgeVector(hideSprite->GetWidth() * 0.5f, hideSprite->GetHeight() * 0.5f);
    BuildHide(hideSprite, kHideSetName);
    BuildFly(flySprite, kFlyStartSetName, kFlyEndSetName);
    // Nothing to fly (no sprite, no scene to fly in): nothing to wait for,
    // so the owner may drop the effect at once.
    if (!m_pFlySprite)
        m_bFlightDone = true;
}

SpriteEffectCurveFly2::~SpriteEffectCurveFly2()
{
    if (CEventsManager::IsAlive())
        CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

void SpriteEffectCurveFly2::BuildHide(hgeSprite* sprite, const char* setName)
{
    BaseObject* root = Service<StageLink>::Get().SceneRoot();
    if (!sprite || !root)
        return;
    const TParam* set = Service<InventoryView>::Get().FindParam(setName);
    if (!set)
        return;
    const TweensPool* pool = CurveFly2Pool(*set);
    if (!pool)
        return;

    m_pHideSprite = new BaseSprite;
    m_pHideSprite->m_pSprite = sprite;
    m_pHideSprite->SetLayer(m_nHideSpriteLayer);
    m_pHideSprite->SetPosition(m_start + m_hideHalfSize);
    m_pHideSprite->SetAnchorAbsolute(m_hideHalfSize);
    m_pHideSprite->SetName("hide_spt");
    m_pHideSprite->SetTweenMode(0);
    ::AddChild(root, m_pHideSprite.get());
    // The picture on the object's place goes away with its animation.
    ApplyTweenPreset(pool, kCurveFly2TweenName, m_pHideSprite.get(), [](BaseObject* object) {
        if (object)
            object->RemoveFromParent();
    });

    m_pHideParticle = CurveFly2Particle(set->FindStrParam("particle"));
    if (m_pHideParticle) {
        m_pHideParticle->m_bUpdateInAnimate = true;
        m_pHideParticle->SetLayer(m_nHideParticleLayer);
        m_pHideParticle->SetName("hide_particle");
        m_pHideParticle->SetPosition(m_start + m_hideHalfSize);
        ::AddChild(root, m_pHideParticle.get());
    }
}

void SpriteEffectCurveFly2::BuildFly(hgeSprite* sprite, const char* startSetName, const char* endSetName)
{
    BaseObject* root = Service<StageLink>::Get().SceneRoot();
    if (!sprite || !root)
        return;

    m_pFlySprite = new BaseSprite;
    m_pFlySprite->m_pSprite = sprite;
    m_pFlySprite->SetLayer(m_nFlySpriteLayer);
    m_pFlySprite->SetPosition(m_start + m_hideHalfSize);
    m_pFlySprite->SetAnchorAbsolute(hgeVector(sprite->GetWidth() * 0.5f, sprite->GetHeight() * 0.5f));
    m_pFlySprite->SetName("fly_spt");
    m_pFlySprite->SetTweenMode(0);
    // A child of the effect, so the effect's own update runs its tweens.
    ::AddChild(this, m_pFlySprite.get());

    int flyTime = 1000;
    const TParam* start = Service<InventoryView>::Get().FindParam(startSetName);
    if (start) {
        m_pStartSet = start;
        flyTime = start->FindIntParam("fly_time", 0);
        // A start animation without a pool still gets its curve; the
        // straight move is only for a flight without any start settings,
        // since two moves at once would fight over the position.
        if (const TweensPool* pool = CurveFly2Pool(*start))
            ApplyTweenPreset(pool, kCurveFly2TweenName, m_pFlySprite.get(), TweenDoneCallback());
        BuildFlightPath(start, flyTime);

        m_pFlyParticle = CurveFly2Particle(start->FindStrParam("start_fly_particle"));
        if (m_pFlyParticle) {
            m_pFlyParticle->SetLayer(m_nFlyParticleLayer);
            m_pFlyParticle->SetName("fly_particle");
            ::AddChild(root, m_pFlyParticle.get());
        }
    } else {
        TweenMoveTo(m_pFlySprite.get(), m_target, 300, 1, false, 0, kEaseInOutSin,
                    EventListener(this, &SpriteEffectCurveFly2::OnFlightDone));
    }

    const TParam* end = Service<InventoryView>::Get().FindParam(endSetName);
    const TweensPool* endPool = end ? CurveFly2Pool(*end) : nullptr;
    if (endPool) {
        // Each step waits so that it ends together with the flight.
        TweensPool timed = *endPool;
        for (std::vector<TweenTransform>& steps : timed.queue_array) {
            for (TweenTransform& step : steps)
                step.delay += std::max(0.0f, static_cast<float>(flyTime) - step.duration);
        }
        ApplyTweenPreset(&timed, kCurveFly2TweenName, m_pFlySprite.get(), TweenDoneCallback());
    }
}

void SpriteEffectCurveFly2::BuildFlightPath(const TParam* set, int flyTime)
{
    if (!m_pFlySprite || !set)
        return;
    const hgeVector from = m_pFlySprite->GetPosition();
    std::vector<hgeVector> points{from};
    const auto curve = std::find_if(set->m_Params.begin(), set->m_Params.end(),
                                    [](const TParam& p) { return p.m_Name == "CurvePoints"; });
    if (curve != set->m_Params.end()) {
        EngineRef hge;
        auto random = [&hge](float lo, float hi) { return hge ? hge->Random_Float(lo, hi) : lo; };
        for (const TParam& p : curve->m_Params) {
            // Each point wanders within its radius, so no two flights match.
            const float r = random(0.0f, p.FindFloatParam("radius_max", 0.0f));
            const float u = random(-1.0f, 1.0f);
            const float v = random(-1.0f, 1.0f);
            points.emplace_back(from.x + p.m_VecValue1.x + v * r, from.y + p.m_VecValue1.y + u * r);
        }
    }
    points.push_back(m_target);

    const int delay = static_cast<int>(set->FindFloatParam("fly_start_delay", 0.0f));
    const std::string easeName = set->FindStrParam("fly_tween_type");
    const EaseKind ease = easeName.empty() ? kEaseInOutSin : EaseTypeFromName(easeName.c_str());
    TweenAlongBezier(m_pFlySprite.get(), points, flyTime, 1, false, delay, ease,
                     EventListener(this, &SpriteEffectCurveFly2::OnFlightDone));
    g_bezierManager.AddBezier(points);
}

void SpriteEffectCurveFly2::OnFlightDone(void* context, Event* event)
{
    (void)event;
    auto* self = static_cast<SpriteEffectCurveFly2*>(context);
    self->m_bFlightDone = true;
    if (self->m_pFlyParticle)
        ParticleSystems::Stop(self->m_pFlyParticle->GetHandle(), false);
}

void SpriteEffectCurveFly2::Update(float dt)
{
    BaseObject::Update(dt);
    if (m_pFlySprite && m_pFlyParticle)
        ParticleSystems::Move(m_pFlyParticle->GetHandle(), m_pFlySprite->GetPosition(), false);
}

void SpriteEffectCurveFly2::RaiseLayers(void* sender, void* context)
{
    (void)sender;
    // The bus names a display object by its event part.
    auto* self = static_cast<SpriteEffectCurveFly2*>(static_cast<CEventObject*>(context));
    if (!self)
        return;
    self->m_nHideSpriteLayer = 5511;
    self->m_nFlySpriteLayer = 5511;
    self->m_nHideParticleLayer = 5515;
    self->m_nFlyParticleLayer = 5515;
    self->ApplyLayers();
}

void SpriteEffectCurveFly2::ApplyLayers()
{
    if (m_pHideSprite)
        m_pHideSprite->SetLayer(m_nHideSpriteLayer);
    if (m_pHideParticle)
        m_pHideParticle->SetLayer(m_nHideParticleLayer);
    if (m_pFlySprite)
        m_pFlySprite->SetLayer(m_nFlySpriteLayer);
    if (m_pFlyParticle)
        m_pFlyParticle->SetLayer(m_nFlyParticleLayer);
}
