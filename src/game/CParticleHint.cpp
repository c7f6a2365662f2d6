#include "game/CParticleHint.h"

CParticleHint::CParticleHint(CBaseGame* game, const std::string& particleName)
    : m_pGame(game), m_srParticleName(particleName)
{
}

bool CParticleHint::Init()
{
    m_vCalls.emplace_back("Init");
    return true;
}

void CParticleHint::ResetHintArrows(int value)
{
    m_vCalls.push_back("ResetHintArrows " + std::to_string(value));
}

void CParticleHint::Release()
{
    m_vCalls.emplace_back("Release");
    m_nState = 0;
}

void CParticleHint::ClearHintSteps()
{
    m_vCalls.emplace_back("ClearHintSteps");
}
