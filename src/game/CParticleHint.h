// The hint particle of a game: the visible hint that flies from a start
// point to the chosen target. Every game but the persistent one owns two.
//
// Main thread. For now the least form: it remembers its particle names and
// counts the calls a game makes on it, so a game's set-up and release can be
// seen; the flight, its phases and its effects come with the hints.
#pragma once

#include <string>
#include <vector>

#include "objects/BaseObject.h"

class CBaseGame;

class CParticleHint : public BaseObject {
public:
    CParticleHint(CBaseGame* game, const std::string& particleName);

    bool Init() override;
    void SetInventoryParticle(const std::string& name) { m_srInventoryParticle = name; }
    void ResetHintArrows(int value);
    void Release() override;
    void ClearHintSteps();

    CBaseGame* m_pGame = nullptr;  // not owned
    std::string m_srParticleName;
    std::string m_srInventoryParticle;
    int m_nState = 0;  // 0 idle
    // What the game asked of it, in order ("Init", "ResetHintArrows 1" ...).
    std::vector<std::string> m_vCalls;
};
