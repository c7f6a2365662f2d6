#include "app/CBaseScene.h"

#include "app/Application.h"
#include "app/Stage.h"
#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "scene/BaseSprite.h"
#include "scene/BaseStage.h"
#include "xml/GameParams.h"
#include "xml/bound_xml_loader.h"

namespace {

// A wait of this length never ends: a muted effect keeps its silence.
constexpr float kSceneMutedSoundWait = 1000000.0f;
// The scrolling backdrop is one picture this wide, repeated.
constexpr float kSceneBackdropWidth = 2048.0f;
constexpr float kSceneBackdropSpeed = 30.0f;

}  // namespace

CBaseScene::CBaseScene() = default;

CBaseScene::~CBaseScene()
{
    // Release has let go of what the vectors pointed at.
    m_instances.clear();
    m_objectMovies.clear();
    m_backdrop.reset();
    m_stage.reset();
}

bool CBaseScene::Create(const char* scriptPath)
{
    if (!scriptPath || !g_pHGE) {
        return false;
    }
    // The engine makes a manager for any name; a scene whose script
    // cannot be read is not made at all.
    void* script = g_pHGE->Resource_Load(scriptPath);
    if (!script) {
        return false;
    }
    g_pHGE->Resource_Free(script);
    m_resources = g_pHGE->Resource_LoadScript(scriptPath);
    if (!m_resources) {
        return false;
    }
    CMovieManager::Instance().ReleaseAllPending();
    CreateStage();
    return true;
}

void CBaseScene::CreateStage()
{
    if (m_stage) {
        return;
    }
    m_stage = new BaseStage();
    m_stage->SetName(kStageName);
    if (g_rootStage) {
        m_stage->AttachTo(g_rootStage);
    }
    const float w = static_cast<float>(g_gameParams.default_window_width);
    const float h = static_cast<float>(g_gameParams.default_window_height);
    auto* sprite = new hgeSprite(0, 0.0f, 0.0f, w, h);
    sprite->SetColor(0x00000000u);
    m_backdrop = new BaseSprite();
    m_backdrop->m_pSprite = sprite;
    m_backdrop->m_bOwnsSprite = true;
    // Dark only while dialogs are open: the GUI manager raises it.
    m_backdrop->SetOpacity(0);
    m_backdrop->SetName(kBackdropName);
}

void CBaseScene::Update(float dt)
{
    if (m_stage) {
        m_stage->UpdateTweens(dt);
    }
    if (g_guiManager && m_backdrop) {
        g_guiManager->UpdateBlackout(m_backdrop.get());
    }
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (SceneAnimation& instance : m_instances) {
        if (instance.state == 0) {
            // A countdown of its own: the approach helpers snap within a
            // whole unit, far coarser than these waits.
            instance.timer -= dt;
            if (instance.timer <= 0.0f) {
                instance.timer = 0.0f;
                instance.state = 1;
            }
        } else {
            library.Update(instance.handle, dt);
            if (library.LastStepEnded()) {
                library.Restart(instance.handle);
                instance.state = 0;
                instance.timer = instance.object ? instance.object->anim_idle : 0.0f;
            }
        }
    }
    UpdateLayerParticles(m_particles.lower_layer, dt);
    UpdateLayerParticles(m_particles.middle_layer, dt);
    UpdateLayerParticles(m_particles.upper_layer, dt);
    UpdateLayerMovies(m_lowerMovies, dt);
    UpdateLayerMovies(m_middleMovies, dt);
    UpdateLayerMovies(m_upperMovies, dt);
    for (CMovieImpl* movie : m_objectMovies) {
        movie->Update(dt);
    }
}

namespace {

void RenderSceneAnimations(const std::vector<SceneAnimation>& instances, bool underGui)
{
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (const SceneAnimation& instance : instances) {
        if (instance.under_gui != underGui || !instance.object) {
            continue;
        }
        const THOObject& object = *instance.object;
        library.Render(instance.handle, object.position.x, object.position.y, object.rotation);
    }
}

}  // namespace

void CBaseScene::RenderBack()
{
    RenderSceneAnimations(m_instances, true);
    RenderLayerMovies(m_middleMovies);
    RenderLayerParticles(m_particles.middle_layer, nullptr);
}

void CBaseScene::RenderFront()
{
    RenderSceneAnimations(m_instances, false);
    for (CMovieImpl* movie : m_objectMovies) {
        movie->RenderAt(nullptr, nullptr, nullptr, nullptr);
    }
    RenderLayerMovies(m_upperMovies);
    RenderLayerParticles(m_particles.upper_layer, nullptr);
}

void CBaseScene::Release()
{
    if (m_stage) {
        m_stage->RemoveAllChildren();
        m_stage->RemoveFromParent();
    }
    if (m_resources && g_pHGE) {
        g_pHGE->Resource_ReleaseScript(&m_resources);
    }
    m_resources = nullptr;
    if (g_guiManager) {
        g_guiManager->CloseDialogsExcept(nullptr);
    }
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (SceneAnimation& instance : m_instances) {
        library.ReleaseInstance(instance.handle, true);
    }
    m_instances.clear();
    for (CMovieImpl* movie : m_objectMovies) {
        movie->Release();
        CMovieManager::Instance().ReleaseMovie(movie);
    }
    m_objectMovies.clear();
    StopParticles(m_particles.lower_layer);
    StopParticles(m_particles.middle_layer);
    StopParticles(m_particles.upper_layer);
    ReleaseLayerMovies(m_movies.upper_layer, m_upperMovies);
    ReleaseLayerMovies(m_movies.middle_layer, m_middleMovies);
    ReleaseLayerMovies(m_movies.lower_layer, m_lowerMovies);
}

CWorldObject* CBaseScene::PickObject(const hgeVector& point, CBaseGame* game, std::vector<CWorldObject*>* visible)
{
    (void)point;
    (void)game;
    (void)visible;
    return nullptr;
}

void CBaseScene::AddToRoot(BaseObject* object)
{
    if (object && m_stage) {
        object->AttachTo(m_stage.get());
    }
}

bool CBaseScene::LoadAnimations(const char* path)
{
    if (!path || !LoadBoundFile(m_animations, path, "Animations")) {
        return false;
    }
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (const THOObject& object : m_animations.Objects) {
        if (object.type == 1) {
            const int handle = library.CreateInstance(object.name.c_str());
            if (handle == -1) {
                continue;
            }
            m_instances.push_back({handle, 0, object.anim_begin, object.under_gui, &object});
            library.Play(handle, true, false, false);
        } else if (object.type == 3) {
            CMovieImpl* movie = CMovieManager::Instance().CreateMovie(object.name);
            if (!movie) {
                continue;
            }
            if (object.loop) {
                movie->AddFlags(1);
            }
            movie->SetPosVector(object.position);
            m_objectMovies.push_back(movie);
        }
    }
    return true;
}

bool CBaseScene::LoadParticles(const char* path)
{
    if (!path || !LoadBoundFile(m_particles, path, "ParticlesScene")) {
        return false;
    }
    StartParticles(m_particles.lower_layer);
    StartParticles(m_particles.middle_layer);
    StartParticles(m_particles.upper_layer);
    return true;
}

bool CBaseScene::LoadMovies(const char* path)
{
    if (!path || !LoadBoundFile(m_movies, path, "MoviesScene")) {
        return false;
    }
    CreateLayerMovies(m_movies.lower_layer, m_lowerMovies);
    CreateLayerMovies(m_movies.middle_layer, m_middleMovies);
    CreateLayerMovies(m_movies.upper_layer, m_upperMovies);
    return true;
}

void CBaseScene::MuteParticleSounds()
{
    MuteLayerSounds(m_particles.lower_layer);
    MuteLayerSounds(m_particles.middle_layer);
    MuteLayerSounds(m_particles.upper_layer);
}

// ------------------------------------------------------- layer helpers --

void StartParticles(std::vector<TMagicParticleDescStruct>& layer)
{
    for (TMagicParticleDescStruct& entry : layer) {
        entry.m_nHandle = ParticleSystems::Create(entry.name, false);
        ParticleSystems::Start(entry.m_nHandle);
        ParticleSystems::SetLoopMode(entry.m_nHandle, entry.loop);
        entry.sound.Play();
    }
}

void StopParticles(std::vector<TMagicParticleDescStruct>& layer)
{
    for (TMagicParticleDescStruct& entry : layer) {
        ParticleSystems::Destroy(entry.m_nHandle);
    }
    layer.clear();
}

void UpdateLayerParticles(std::vector<TMagicParticleDescStruct>& layer, float dt)
{
    for (TMagicParticleDescStruct& entry : layer) {
        if (entry.m_nHandle == -1) {
            continue;
        }
        ParticleSystems::Update(dt, entry.m_nHandle);
        entry.sound.Update(dt);
        if (ParticleSystems::IsAlive(entry.m_nHandle)) {
            continue;
        }
        if (!entry.loop || entry.m_bReleaseRequested) {
            ParticleSystems::Destroy(entry.m_nHandle);
            entry.m_nHandle = -1;
            entry.m_bReleaseRequested = false;
        } else if (!entry.m_bWaiting) {
            entry.sound.Stop(0);
            entry.m_bWaiting = true;
            entry.m_fTimer = g_pHGE ? g_pHGE->Random_Float(entry.period_time_min_limit, entry.period_time_max_limit)
                                    : entry.period_time_min_limit;
        } else {
            entry.m_fTimer -= dt;
            if (entry.m_fTimer <= 0.0f) {
                ParticleSystems::Start(entry.m_nHandle);
                entry.m_bWaiting = false;
                entry.sound.Play();
            }
        }
    }
}

void RenderLayerParticles(std::vector<TMagicParticleDescStruct>& layer, const hgeVector* offset)
{
    for (TMagicParticleDescStruct& entry : layer) {
        if (entry.m_nHandle == -1 || !ParticleSystems::IsAlive(entry.m_nHandle)) {
            continue;
        }
        hgeVector at = entry.position;
        if (offset) {
            at = hgeVector(at.x + offset->x, at.y + offset->y);
        }
        ParticleSystems::Move(entry.m_nHandle, at, true);
        ParticleSystems::Render(entry.m_nHandle, -1, false);
    }
}

void RenderLayerParticlesAt(std::vector<TMagicParticleDescStruct>& layer, const RenderState& state)
{
    for (TMagicParticleDescStruct& entry : layer) {
        if (entry.m_nHandle == -1 || !ParticleSystems::IsAlive(entry.m_nHandle)) {
            continue;
        }
        RenderState placed = state;
        placed.m[4] = state.MapX(entry.position.x, entry.position.y);
        placed.m[5] = state.MapY(entry.position.x, entry.position.y);
        ParticleSystems::RenderAt(entry.m_nHandle, placed);
    }
}

void MuteLayerSounds(std::vector<TMagicParticleDescStruct>& layer)
{
    for (TMagicParticleDescStruct& entry : layer) {
        entry.sound.Stop(0);
        entry.sound.m_fCountdown = kSceneMutedSoundWait;
        entry.sound.m_srSoundName.clear();
    }
}

void CreateLayerMovies(std::vector<TMagicParticleDescStruct>& layer, std::vector<CMovieImpl*>& movies)
{
    movies.clear();
    for (const TMagicParticleDescStruct& entry : layer) {
        movies.push_back(CMovieManager::Instance().CreateMovie(entry.name));
    }
}

void UpdateLayerMovies(std::vector<CMovieImpl*>& movies, float dt)
{
    for (CMovieImpl* movie : movies) {
        if (movie) {
            movie->Update(dt);
        }
    }
}

void RenderLayerMovies(std::vector<CMovieImpl*>& movies)
{
    for (CMovieImpl* movie : movies) {
        if (movie) {
            movie->RenderAt(nullptr, nullptr, nullptr, nullptr);
        }
    }
}

void ReleaseLayerMovies(std::vector<TMagicParticleDescStruct>& layer, std::vector<CMovieImpl*>& movies)
{
    for (CMovieImpl* movie : movies) {
        if (movie) {
            CMovieManager::Instance().ReleaseMovie(movie);
        }
    }
    movies.clear();
    layer.clear();
}

// --------------------------------------------------- scrolling backdrop --

void ScrollingBackdrop::AddSprite(const char* name)
{
    hgeSprite* sprite = g_mainResources ? g_mainResources->GetSprite(name) : nullptr;
    if (sprite) {
        current = sprite;
        sprites.push_back(sprite);
    }
}

void ScrollingBackdrop::Update(float dt)
{
    if (paused) {
        return;
    }
    if (!ApproachValue(offset, -kSceneBackdropWidth, kSceneBackdropSpeed, dt)) {
        offset = 0.0f;
    }
}

void ScrollingBackdrop::Render()
{
    if (!current) {
        return;
    }
    RenderSprite(current, offset, 0.0f, 0.0f, 1.0f, 0.0f);
    if (offset > -kSceneBackdropWidth && offset < -kSceneBackdropWidth / 2.0f) {
        RenderSprite(current, offset + kSceneBackdropWidth, 0.0f, 0.0f, 1.0f, 0.0f);
    }
}
