// The add-to-inventory flight shaped by the inventory's parameter sets: a
// copy of the found object plays a hide animation on its place, a second
// copy flies along a Bezier curve with randomised points into the slot
// while end animations are timed to finish with it, and particles mark the
// place and trail the flight.
//
// Sets read (from the InventoryView service, by name):
// "ObjectToInventory_hideDefault", "ObjectToInventory_flyStartDefault" and
// "ObjectToInventory_flyEndDefault"; their "tween_id" values name object
// tween pools. Without a start set the copy moves straight to the slot in
// 300 ms. The objects made are named "hide_spt", "hide_particle",
// "fly_spt" and "fly_particle"; the fly sprite is the effect's own child,
// the others go under the scene root and leave it by themselves.
//
// The effect is done once its flight has ended; one with nothing to fly is
// done at once. Reference counted display object; main thread.
#pragma once

#include "objects/ref_counter.h"
#include "scene/CSpriteEffect.h"

class BaseParticle;
class BaseSprite;
class Event;
struct TParam;

class SpriteEffectCurveFly2 : public CSpriteEffect {
public:
    static constexpr const char* kHideSetName = "ObjectToInventory_hideDefault";
    static constexpr const char* kFlyStartSetName = "ObjectToInventory_flyStartDefault";
    static constexpr const char* kFlyEndSetName = "ObjectToInventory_flyEndDefault";

    // Either sprite may be null; `start` is the object's top-left corner.
    SpriteEffectCurveFly2(hgeSprite* hideSprite, hgeSprite* flySprite, const hgeVector& start,
                          const hgeVector& target, int layerBase);
    ~SpriteEffectCurveFly2() override;

    // Steps the children (the fly sprite's tweens) and lets the trailing
    // particles follow the sprite.
    void Update(float dt) override;
    bool IsFinished() const override { return m_bFlightDone; }
    void SetSlotIndex(int slot) { m_nSlotIndex = slot; }
    int GetSlotIndex() const { return m_nSlotIndex; }

    // An event-bus callback registered with the effect itself as context
    // (the bus keeps its event part): lifts the flight
    // above the inventory panel that has just opened over it.
    static void RaiseLayers(void* sender, void* context);

    BaseSprite* GetHideSprite() const { return m_pHideSprite.get(); }
    BaseSprite* GetFlySprite() const { return m_pFlySprite.get(); }
    BaseParticle* GetHideParticle() const { return m_pHideParticle.get(); }
    BaseParticle* GetFlyParticle() const { return m_pFlyParticle.get(); }

private:
    void BuildHide(hgeSprite* sprite, const char* setName);
    void BuildFly(hgeSprite* sprite, const char* startSetName, const char* endSetName);
    void BuildFlightPath(const TParam* set, int flyTime);
    void ApplyLayers();
    static void OnFlightDone(void* context, Event* event);

    intrusive_ptr<BaseSprite> m_pHideSprite;
    intrusive_ptr<BaseParticle> m_pHideParticle;
    intrusive_ptr<BaseSprite> m_pFlySprite;
    intrusive_ptr<BaseParticle> m_pFlyParticle;
    hgeVector m_start;
    hgeVector m_hideHalfSize;
    hgeVector m_target;
    int m_nLayerBase;
    int m_nHideSpriteLayer;
    int m_nHideParticleLayer;
    int m_nFlySpriteLayer;
    int m_nFlyParticleLayer;
    const TParam* m_pStartSet = nullptr;
    int m_nSlotIndex = -1;
    bool m_bFlightDone = false;
};
