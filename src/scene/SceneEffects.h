// The scene effects: full-screen effects laid over the current scene and
// switched on and off by name, described in
// "Data/Scripts/Game/SceneEffects.xml". The one kind is the flashlight: the
// scene goes dark but for a lit spot at the mouse, with an optional
// particle system there, and the cursor is hidden while it shines.
//
// Ownership: the manager owns its effects (counted references in its map)
// and keeps its resource script until exit. An active effect also hangs
// below the current scene's root, which draws it in layer order. The
// application creates the one manager, calls Init at start-up, Update every
// frame and Shutdown at exit; hidden-object scenes and the game control
// center switch effects by name. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/BaseObject.h"
#include "objects/ref_counter.h"
#include "scene/SceneGame.h"

class hgeResourceManager;
class hgeSprite;
class SceneEffectManager;
namespace pugi {
class xml_node;
}

class CSceneEffect : public BaseObject, public CBaseGameDelegate {
public:
    // States of an effect's life.
    static constexpr int kStateNew = 0;
    static constexpr int kStateAttached = 2;
    static constexpr int kStateFadingOut = 3;
    static constexpr int kStateDetached = 4;

    CSceneEffect(SceneEffectManager* manager, const std::string& name);
    ~CSceneEffect() override;

    // The display tree's drawing: skipped during a match-three game, while
    // the mouse is over the GUI (unless told to ignore it) and while the
    // transition arrow is the cursor; clipped to the clip rectangle if one
    // was given.
    void Render(const RenderState& state) override;

    // The effect's own step, run by the manager once a frame (the display
    // tree's walk does not reach it, so the light never moves twice).
    virtual void UpdateEffect(float seconds);
    // A spare hook that the effects do not use.
    virtual void OnValues(int first, int second);
    virtual void OnCommand(const std::string& command);
    using BaseObject::Draw;
    virtual void Draw(const RenderState& state);
    // Hangs the effect below the current scene's root.
    virtual void Attach();
    // Takes the effect out of the display tree.
    virtual void Detach();
    virtual void LoadParams(const pugi::xml_node& params);

    // Links the effect to a game (null: none), so that the game's release
    // switches it off.
    void SetGame(SceneGame* game);
    SceneGame* GetGame() const { return m_game; }
    void OnGameReleased() override;

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    const std::string& GetName() const { return m_name; }
    int GetTypeNumber() const { return m_type; }
    bool IsCursorActive() const { return m_cursorActive; }
    void SetCursorActive(bool on) { m_cursorActive = on; }
    bool IgnoresGui() const { return m_ignoreGuiInterface; }
    bool IsLinkedToGame() const { return m_linkToGame; }
    const std::vector<int>& GetClip() const { return m_clip; }
    void SetClip(const std::vector<int>& clip) { m_clip = clip; }
    void SetResources(hgeResourceManager* resources) { m_resources = resources; }

protected:
    SceneEffectManager* m_manager;
    std::string m_name;
    int m_type = 0;
    int m_state = kStateNew;
    bool m_cursorActive = false;
    bool m_ignoreGuiInterface = false;
    bool m_linkToGame = false;
    std::vector<int> m_clip;  // exactly four values: x, y, width, height
    hgeResourceManager* m_resources = nullptr;
    SceneGame* m_game = nullptr;
};

class CSceneEffectFlashlight : public CSceneEffect {
public:
    // The flashlight's place among the scene's display layers.
    static constexpr int kDisplayLayer = 1500;

    CSceneEffectFlashlight(SceneEffectManager* manager, const std::string& name);
    ~CSceneEffectFlashlight() override;

    void UpdateEffect(float seconds) override;
    // "disable_speed:N" (pieces joined by commas): with the next switch-off
    // the light fades at N hundredths per second instead of going at once.
    void OnCommand(const std::string& command) override;
    using CSceneEffect::Draw;
    void Draw(const RenderState& state) override;
    void Attach() override;
    void Detach() override;
    void LoadParams(const pugi::xml_node& params) override;

    float GetLightFactor() const { return m_lightFactor; }
    int GetQuadAlpha() const { return m_quadAlpha; }
    int GetDisableSpeed() const { return m_disableSpeed; }
    hgeSprite* GetSprite() const { return m_sprite; }
    const hgeVector& GetMouse() const { return m_mouse; }
    int GetParticleHandle() const { return m_particle; }

private:
    std::string m_spriteName;
    std::string m_particleName;
    int m_particle = -1;
    hgeVector m_particleOffset;
    hgeSprite* m_sprite = nullptr;  // the resource script's
    float m_lightFactor = 1.0f;
    int m_quadAlpha = 0;
    hgeVector m_mouse;
    int m_disableSpeed = -1;
};

class SceneEffectManager {
public:
    // Effect type and layer numbers of the effects file.
    static constexpr int kTypeFlashlight = 1;
    static constexpr int kLayerAfterSceneObjects = 700;
    // GUI controls on this layer and above count as "the GUI" for the
    // effects.
    static constexpr int kGuiPickLayer = 4500;
    // The cursor kind of the transition arrow, under which effects step
    // aside.
    static constexpr int kTransitionCursor = 5;

    SceneEffectManager() = default;
    SceneEffectManager(const SceneEffectManager&) = delete;
    SceneEffectManager& operator=(const SceneEffectManager&) = delete;
    ~SceneEffectManager();

    // Loads "Data/Scripts/Game/SceneEffects.xml" once; a failed load is
    // tried again by the next Init.
    void Init();
    // Reads an effects file through the virtual file system; false when it
    // is missing, does not parse or has no "SceneEffects" element.
    bool Load(const char* path);
    void ActivateByName(const std::string& name);
    void Activate(CSceneEffect* effect);
    void DeactivateByName(const std::string& name);
    void Deactivate(CSceneEffect* effect);
    CSceneEffect* Find(const std::string& name) const;
    // Sets every active effect aside for good (a hidden-object game ends).
    void SuspendAll();
    void Update(float seconds);
    // Detaches the active effects and deletes every effect.
    void Shutdown();
    // The game control center's switch message: names the effect, passes
    // a non-empty command to it, and switches it on (linking it to the game
    // when the effect wants that) or off.
    void HandleActivateMessage(const std::string& name, const std::string& command, int on, SceneGame* game);

    bool IsLoaded() const { return m_loaded; }
    bool IsMouseOverGui() const { return m_mouseOverGui; }
    hgeResourceManager* GetResources() const { return m_resources; }
    const std::vector<CSceneEffect*>& GetActive() const { return m_active; }
    const std::vector<CSceneEffect*>& GetSuspended() const { return m_suspended; }
    size_t GetEffectCount() const { return m_effects.size(); }

    // Shared by the effects' drawing and the manager's update: the current
    // hidden-object game is a match-three game.
    static bool IsMatchThreeRunning();

private:
    void ReadEffect(const pugi::xml_node& entry);
    CSceneEffect* CreateEffect(const std::string& name, const std::string& type);
    int TypeNumber(const std::string& type) const;

    bool m_loaded = false;
    hgeResourceManager* m_resources = nullptr;
    std::map<std::string, int> m_typeNames;
    std::map<std::string, int> m_layerNames;
    std::map<std::string, intrusive_ptr<CSceneEffect>> m_effects;
    std::vector<CSceneEffect*> m_active;
    std::vector<CSceneEffect*> m_suspended;
    std::vector<CSceneEffect*> m_removal;
    bool m_mouseOverGui = false;
};

// The game's one manager of scene effects.
extern SceneEffectManager g_sceneEffects;
