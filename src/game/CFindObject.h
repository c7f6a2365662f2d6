// The hidden-object scene: the game whose world objects the player clicks,
// drags and finds.
//
// Main thread. For now the least form: a game with a display root that
// holds its world objects, the pictures of found objects in flight, and a
// click that moves the object under the pointer on; the find list, drags
// and the modes of the clicked states will live here.
#pragma once

#include <memory>
#include <vector>

#include "game/CBaseGame.h"
#include "objects/ref_counter.h"

class CSpriteEffect;
class CWorldObject;

class CFindObject : public CBaseGame {
public:
    CFindObject();
    ~CFindObject() override;

    // Every concrete game answers these; the scene's own answers come with
    // its frame update and its saved state.
    bool IsWinConditionMet() override;
    bool IsComplete() override;
    bool HasResults() override;
    bool InitFromDescription() override;
    bool SaveState(GameSaveRecord& record) override;
    bool LoadState(const GameSaveRecord& record) override;

    // The topmost of the game's world objects whose picture is under the
    // point (scene coordinates), or null.
    BaseObject* GetObjectAt(const hgeVector& point) override;

    // The flights of found objects: the game owns them, advances them each
    // frame and drops the finished ones.
    void AddFlyingEffect(CSpriteEffect* effect) override;
    bool HasFlyingEffects() const override { return !m_flights.empty(); }
    size_t GetFlyingEffectCount() const { return m_flights.size(); }

    // Advances the flights by dt seconds.
    void Update(float dt) override;
    // Draws the flights over the scene.
    void Render() override;
    // A click at a screen point: the world object there (if any) runs the
    // game's reaction and moves on to its next state. True when an object
    // took the click.
    bool ProcessClick(const hgeVector& screenPoint);
    // "(left/asked)": the objects the list still asks for, of all.
    std::string GetCounterText() override;

private:
    std::vector<std::unique_ptr<CSpriteEffect>> m_flights;
    // The pick's order: the game's objects as the registry files them, with
    // the layer each had at the last pick, and the same sorted bottom to top.
    struct PickPlace {
        CWorldObject* object = nullptr;
        int layer = 0;
    };
    std::vector<PickPlace> m_pickFiled;
    std::vector<PickPlace> m_pickOrder;
};
