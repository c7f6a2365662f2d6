// The picture of an object flying from where it is to where it goes: a
// found object to a GUI element (the inventory, a counter), an object to
// another scene object or to an image-box item, or an inventory item out to
// a point of the scene. It follows an arc, a line or a curve, scales from
// a start to an end scale, drags an optional particle trail, can carry the
// scene object along, and tells the registry and the game when it lands.
//
// The hidden-object game puts a flight into its scene and its list of added
// objects; the display tree updates, animates and draws it until it ends,
// and the flight then takes itself out. Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"

class CBaseGui;
class hgeSprite;
class SceneGame;

// The name of the last object whose flight landed.
extern std::string LastFlownObjectName;

class CFlyObject : public BaseObject {
public:
    enum PathMode { kArc = 0, kLine = 1, kCurve = 2 };

    // Kinds 1 to 4 start at an inventory item, 5 to 9 at a scene object;
    // the target is a GUI element (1, 5), a scene object (2, 6), an image-
    // box item (3, 7) or the point "x|y" (4, 8, 9).
    CFlyObject(int kind, const std::string& name, const std::string& target, int mode, SceneGame* game);
    // A bare flight; start, target, mode and sprite come through the setters.
    CFlyObject();
    ~CFlyObject() override;

    void SetSpeed(float speed) { m_speed = speed; }
    void SetEndScale(float scale) { m_endScale = scale; }
    void SetUniformScale(float s) override { SetEndScale(s); }
    void SetSprite(hgeSprite* sprite) { m_pSprite = sprite; }
    void SetStart(const hgeVector& point);
    void SetTarget(const hgeVector& point);
    void SetMode(int mode);

    bool IsFinished() const { return m_finished != 0; }
    const std::string& GetName() const { return m_name; }
    const hgeVector& GetCurrentPoint() const { return m_current; }
    const hgeVector& GetTargetPoint() const { return m_target; }
    float GetCurrentScale() const { return m_currentScale; }
    int GetParticle() const { return m_hParticle; }
    // The arc's height over x (arc mode).
    float ArcY(float x) const { return m_arcA * x * x + m_arcB * x + m_arcC; }

    void Update(float dt) override;
    void Draw() override;
    void Render(const RenderState& state) override;
    // Once the flight has landed: leaves the scene and the game's added
    // objects and releases itself.
    void Animate(float dt) override;
    // Lands at once: at the target with the end scale, trail gone, the
    // carried object placed, and the landing announced.
    void Release() override;
    // Release without the announcements.
    void Finish();

    // The GUI element the flight aims at, or null.
    CBaseGui* GetTargetElement() const { return m_pTargetElement; }

private:
    void TakeFromInventory();
    void SetupStart(SceneGame* game);
    void SetupParticle();
    void SetupTarget(const std::string& target);
    void ComputePath();
    void PlaceWorldObject();
    void Land();

    std::string m_name;
    uint8_t m_finished = 0;
    float m_speed = 2.0f;
    int m_mode = kArc;
    hgeVector m_start;
    hgeVector m_target;
    hgeVector m_current;
    hgeSprite* m_pSprite = nullptr;
    float m_arcA = 0.0f;
    float m_arcB = 0.0f;
    float m_arcC = 0.0f;
    int m_hParticle = -1;
    hgeVector m_particleOffset;
    CBaseGui* m_pTargetElement = nullptr;
    int m_unused = 0;
    int m_kind = 0;
    float m_currentScale = 1.0f;
    float m_startScale = 1.0f;
    float m_endScale = 1.0f;
    float m_t = 0.0f;
    hgeVector m_control1;
    hgeVector m_control2;
    bool m_bLeft = false;      // the landed flight has left its scene
    bool m_bReleased = false;  // the landing has been announced
};
