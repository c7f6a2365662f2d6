#include "scene/ClickParticles.h"

#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "media/ParticleSystems.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "xml/GameParams.h"

namespace {

constexpr int kClickParticlesButton = 1;

}  // namespace

ClickParticle::ClickParticle(float x, float y) : x(x), y(y) {}

ClickParticle::~ClickParticle()
{
    ParticleSystems::Destroy(handle);
}

void ClickParticle::Start()
{
    if (handle == -1)
        return;
    ParticleSystems::Move(handle, hgeVector(x, y), true);
    ParticleSystems::Start(handle);
}

void ClickParticle::Update(float dt)
{
    if (handle != -1)
        ParticleSystems::Update(dt, handle);
}

bool ClickParticle::IsFinished() const
{
    return handle == -1 || !ParticleSystems::IsAlive(handle);
}

void ClickParticle::Render() const
{
    ParticleSystems::RenderAtPoint(handle, x, y);
}

void ClickParticles::Add(float x, float y)
{
    auto entry = std::make_unique<ClickParticle>(x, y);
    entry->handle = ParticleSystems::Create(g_gameParams.click_effect, false);
    ClickParticle* added = entry.get();
    m_entries.push_back(std::move(entry));
    added->Start();
}

void ClickParticles::Update(float dt)
{
    if (g_gameParams.click_effect.empty())
        return;
    if (g_pHGE && g_pHGE->Input_KeyDown(kClickParticlesButton)) {
        const Profile* profile = ProfileManager::GetCurrentProfile();
        if (profile && profile->settings.click_effect != 0) {
            float x = 0.0f;
            float y = 0.0f;
            Service<LogicalPointer>::Get().GetPos(&x, &y);
            Add(x, y);
        }
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        ClickParticle& entry = **it;
        entry.Update(dt);
        if (entry.IsFinished())
            it = m_entries.erase(it);  // the entry destroys its system
        else
            ++it;
    }
}

void ClickParticles::Render() const
{
    for (const auto& entry : m_entries)
        entry->Render();
}
