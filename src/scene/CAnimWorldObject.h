// The animated kind of world object: drawn from frame animations of the
// animation library (objects/CAnimationLibrary.h) instead of state sprites.
// Its description's animation list names, per record, two lists of
// animations; the records named for the idle, selected and over looks pick
// the primary instance (advanced every frame) and the secondary one (drawn,
// never advanced). One animation named twice shares one instance.
//
// The registry's factory makes it for record kind 1; scenes and games that
// draw their objects themselves call Draw (the tree's render pass draws
// nothing for it). Main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scene/CWorldObject.h"

class CAnimWorldObject : public CWorldObject {
public:
    // Per description record: the handles of its first and second list.
    using HandleLists = std::pair<std::vector<int>, std::vector<int>>;

    explicit CAnimWorldObject(SceneGame* game);
    ~CAnimWorldObject() override;

    // ------------------------------------------------- display object
    // The animations are the object's only resources and live as long as
    // it does, so a release leaves everything in place.
    void Release() override {}
    void Draw() override;
    void Update(float dt) override;

    // ------------------------------------------------- world object
    // Binds the description (without the states' binding) and builds the
    // animations; true when a primary instance came of it.
    bool SetDescription(THidingObjectDesc* description) override;
    float GetAnimSpeedX() const override { return m_storedSpeed; }
    void SetAnimSpeedY(float value) override { m_storedSpeed = value; }
    // The start delay, in seconds of engine time.
    float GetAnimSpeedY() const override { return m_startDelay; }
    void SetAnimSpeedX(float seconds) override { m_startDelay = seconds; }

    bool HandlesMessage() const { return false; }
    bool IsAnimating() const { return true; }
    float GetHorizontalScale() const { return GetScaleX(); }

    // Rebuilds the instances from the description's animation list.
    void BuildAnimations();
    // Releases every instance of the table once and empties it; the
    // primary and secondary handles keep their values.
    void ClearAnimations();

    int GetPhase() const { return m_phase; }
    int GetPrimaryInstance() const { return m_primary; }
    int GetSecondaryInstance() const { return m_secondary; }
    const std::map<std::string, HandleLists>& GetAnimationTable() const { return m_animations; }

private:
    int m_phase = 0;  // 0 while the start delay runs, 1 once the animation runs
    float m_storedSpeed = 0.0f;
    float m_startDelay = 0.0f;
    std::map<std::string, HandleLists> m_animations;
    int m_primary = -1;
    int m_secondary = -1;
};
