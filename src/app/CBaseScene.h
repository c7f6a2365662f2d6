// The scene base: what every scene of the game has. Its resource script, a
// display subtree named "stage" under the root stage, the black sprite
// that darkens the picture behind dialogs, the decorative animations and
// movies of its animation file, and three layers each of particle effects
// and of movies. Also the layer helpers (any list of particle
// descriptions; GUI code uses them too) and the main menu's scrolling
// backdrop.
//
// A scene is owned by the scene switcher (app/SceneSwitcher.h): Create
// once, then Update and the render passes every frame, Release once, then
// destruction. Main thread only.
#pragma once

#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/CEventObject.h"
#include "objects/ref_counter.h"
#include "xml/THOScene.h"

class BaseObject;
class BaseSprite;
class BaseStage;
class CBaseGame;
class CMovieImpl;
class CWorldObject;
class hgeResourceManager;
class hgeSprite;
struct RenderState;

// One running decorative animation of a scene.
struct SceneAnimation {
    int handle = -1;      // an instance of the animation library
    int state = 0;        // 0 waiting, 1 playing
    float timer = 0.0f;   // seconds left to wait
    bool under_gui = false;
    const THOObject* object = nullptr;  // its entry in the scene's animation file
};

class CBaseScene : public CEventObject {
public:
    static constexpr const char* kStageName = "stage";
    static constexpr const char* kBackdropName = "Black_For_Dialog";

    CBaseScene();
    ~CBaseScene() override;
    CBaseScene(const CBaseScene&) = delete;
    CBaseScene& operator=(const CBaseScene&) = delete;

    // Loads the resource script and builds the stage and the dialog
    // backdrop; false for a null path or a script that does not load.
    virtual bool Create(const char* scriptPath);
    virtual void Update(float dt);
    // What lies under the GUI: animations marked "under_gui", the middle
    // movie and particle layers.
    virtual void RenderBack();
    virtual void RenderMiddle() {}
    // What lies over everything; no frame calls it.
    virtual void RenderFront();
    virtual void Release();
    virtual void UpdateLoading(float dt) { (void)dt; }
    virtual void RenderLoading() {}
    virtual void OnDeviceLost() {}
    virtual void OnDeviceRestored() {}
    virtual bool IsGameActive() const { return false; }
    virtual CWorldObject* PickObject(const hgeVector& point, CBaseGame* game, std::vector<CWorldObject*>* visible);
    virtual hgeVector GetZoomCenter() const { return hgeVector(0.0f, 0.0f); }
    virtual hgeVector GetScale() const { return hgeVector(1.0f, 1.0f); }
    virtual bool IsMainMenu() const { return false; }
    virtual void AddToRoot(BaseObject* object);

    // The decoration files; a null path, a missing file or a missing root
    // element loads nothing (false). A corrupt file shows the corrupt-file
    // box once.
    bool LoadAnimations(const char* path);
    bool LoadParticles(const char* path);
    bool LoadMovies(const char* path);
    // Silences the particle layers for good: later starts play no sound.
    void MuteParticleSounds();

    hgeResourceManager* GetResources() const { return m_resources; }
    BaseStage* GetStage() const { return m_stage.get(); }
    BaseSprite* GetDialogBackdrop() const { return m_backdrop.get(); }
    const std::vector<SceneAnimation>& GetAnimationInstances() const { return m_instances; }
    const std::vector<CMovieImpl*>& GetObjectMovies() const { return m_objectMovies; }
    TSceneMagicParticles& GetParticleLayers() { return m_particles; }
    TSceneMagicParticles& GetMovieLayers() { return m_movies; }
    const std::vector<CMovieImpl*>& GetMiddleLayerMovies() const { return m_middleMovies; }

    bool m_bZoomDrawing = false;  // the hidden-object scene's zoom is applied

protected:
    // The stage under the root stage and the dialog backdrop, once.
    void CreateStage();

    hgeResourceManager* m_resources = nullptr;
    TSceneAnimations m_animations;
    TSceneMagicParticles m_particles;
    TSceneMagicParticles m_movies;
    std::vector<CMovieImpl*> m_lowerMovies, m_middleMovies, m_upperMovies;
    intrusive_ptr<BaseStage> m_stage;
    intrusive_ptr<BaseSprite> m_backdrop;
    std::vector<SceneAnimation> m_instances;
    std::vector<CMovieImpl*> m_objectMovies;
};

// ---- layer helpers: one layer of particle (or movie) descriptions ----

void StartParticles(std::vector<TMagicParticleDescStruct>& layer);
void StopParticles(std::vector<TMagicParticleDescStruct>& layer);
// A looping effect plays, dies out, waits a random period between its
// limits and plays again; a one-shot effect is destroyed when it dies.
void UpdateLayerParticles(std::vector<TMagicParticleDescStruct>& layer, float dt);
void RenderLayerParticles(std::vector<TMagicParticleDescStruct>& layer, const hgeVector* offset);
void RenderLayerParticlesAt(std::vector<TMagicParticleDescStruct>& layer, const RenderState& state);
void MuteLayerSounds(std::vector<TMagicParticleDescStruct>& layer);
// A movie layer names movie templates; the movies made from them are kept
// beside it, one per entry (null for an unknown name).
void CreateLayerMovies(std::vector<TMagicParticleDescStruct>& layer, std::vector<CMovieImpl*>& movies);
void UpdateLayerMovies(std::vector<CMovieImpl*>& movies, float dt);
void RenderLayerMovies(std::vector<CMovieImpl*>& movies);
void ReleaseLayerMovies(std::vector<TMagicParticleDescStruct>& layer, std::vector<CMovieImpl*>& movies);

// The main menu's backdrop: a picture 2048 logical pixels wide scrolling
// left at 30 pixels a second and wrapping round.
struct ScrollingBackdrop {
    std::vector<hgeSprite*> sprites;
    hgeSprite* current = nullptr;
    bool paused = false;
    float offset = 0.0f;

    // A sprite of the main resource script; when found it becomes current.
    void AddSprite(const char* name);
    void AddDefault() { AddSprite("spt_back_a7"); }
    void Update(float dt);
    void Render();
};
