// The hidden-object scene: the game whose world objects the player clicks,
// drags and finds, and the base of every scene-like game (the scene
// variants, the classic scene, and through the sub-game wrapper every
// minigame).
//
// A scene is made by the control center for game type 0, set up by Init,
// filled with its objects from its scene file (InitFromDescription) or from
// a saved "Scene" text (LoadState), driven every frame, and ended by
// Release and the destructor. Its world objects belong to the world-object
// registry; the scene keeps plain pointers to them. It owns its extensions,
// its animation instances and its particles.
//
// The frame update (clicks, drags, finds, the object modes) is still its
// least form here: flights of found objects, and a click that moves the
// object under the pointer on.
//
// Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "game/CBaseGame.h"
#include "objects/ref_counter.h"

class BaseMovie;
class BaseParticle;
class CBaseGui;
class CSpriteEffect;
class CWorldObject;
struct THOScene;
struct THidingObjectDesc;

// A scene extension: a piece of scene logic loaded from the file that a
// game parameter "ext_path" names. The scene owns its extensions and
// releases them in the order they were loaded.
class CHO_Extention {
public:
    virtual ~CHO_Extention() = default;
    virtual void Release() {}
};

// Loads the extension file at `path` for the owning scene; null when it
// gives none.
CHO_Extention* LoadSceneExtension(const std::string& path, CBaseGame* owner);

// One hint arrow drawn in a scene.
struct HintArrow {
    hgeVector point;         // scene coordinates
    hgeVector offset;        // added to the particle's position when drawn
    float alpha = 0.0f;      // 0 to 255; drawn only above 0
    float angle = 0.0f;      // handed to the arrow animation
    float lifeTime = 0.0f;   // seconds left
    uint8_t active = 1;
    uint8_t arrowVisible = 1;  // 0 draws only the particle
    uint8_t layer = 0;
};

class CFindObject : public CBaseGame {
public:
    CFindObject();
    ~CFindObject() override;

    // ============================================ slots it overrides
    bool Init() override;
    void Update(float dt) override;
    void UpdateInput(int value) override;
    void UpdateInterface(float dt) override;
    void RenderBack() override;
    void Render() override;
    void RenderNextLocationText() override;
    bool IsWinConditionMet() override;
    bool IsComplete() override;
    bool HasResults() override;
    bool InitFromDescription() override;
    void ReleaseExtensions() override;
    bool IsSolvedForHint() override;
    void DropDraggedObject() override;
    bool SaveState(GameSaveRecord& record) override;
    bool SaveSceneXml(GameSaveRecord& record) override;
    bool LoadState(const GameSaveRecord& record) override;
    bool IsFindGame() override { return true; }
    void ShowHint(HintResult* result) override;
    void SetComplete(bool value) override { m_bComplete = value; }
    bool IsMouseOverGame() override;
    void RemoveFromRegistrySet() override;
    // "(left/asked)": the objects the list still asks for, of all.
    std::string GetCounterText() override;
    bool ApplyGameResult(bool value) override;
    void ActionForObjects(CWorldObject* object) override;
    void ApplySavedObjectPositions() override;
    bool FindNextObject() override;
    bool IsInventoryClosed(int value) override;
    bool HasHintInGame(int gameNumber) override;
    void ResetHintArrows(int value) override;
    void PlayLinkedGame(int value) override;
    void CancelDrag() override;

    // ============================================ slots it adds
    // Non-zero clears the active flag and the opacity of every hint arrow.
    void ResetEmitterCounters(int clearArrows) override;
    virtual void UpdateHintButton();
    virtual void RenderEmitter(HintArrow& arrow);
    virtual void RenderEmitters(int layer);
    virtual void OnSceneLoaded() {}
    virtual bool BuildsFindListOnInit() { return true; }
    // CountFoundObject is the find list's (one operation for every game).
    virtual bool GetHintArea(CWorldObject* object, hgeVector& point, float* angle);
    virtual void ReservedL() {}
    virtual bool SceneHookA() { return true; }
    virtual std::string GetNextObjectName();
    virtual void SceneHookB() {}
    virtual bool CompleteAll() { return true; }
    virtual void UpdateToolbar();
    virtual int SceneHookC(int value) { (void)value; return 0; }
    virtual int GetListCapacity() { return 255; }
    virtual bool ExcludesHintDescription(const THidingObjectDesc* description) { (void)description; return false; }
    virtual bool IsObjectAvailable(CWorldObject* object);
    virtual bool IsObjectClickable(CWorldObject* object);
    virtual CWorldObject* FindHintObject();

    // ============================================ its own operations
    // The state's lists of objects to activate, iterate and accept and of
    // items to take back, applied through the hand-off's profile sets.
    void ApplyStateObjectLists(const THidingObjectDesc* description, int stateIndex);
    // The first object of this game whose description is named `name`.
    CWorldObject* FindObjectByName(const std::string& name);
    bool IsMissClickExempt(CWorldObject* object);
    bool IsObjectWaitingForGame(CWorldObject* object);
    bool CollectObjectsToOtherGames(std::vector<CWorldObject*>* list);
    // Writes the objects' positions (less `origin`) as an XML file; false,
    // and nothing written, for an empty list.
    static bool WriteObjectPositions(const std::vector<CWorldObject*>& objects, const std::string& path,
                                     const hgeVector& origin);
    // Releases the extensions and loads one for every "ext_path" parameter,
    // in the order of the parameters.
    void LoadExtensions();
    // The scene's objects as a "Scene" text; empty when it has none.
    std::string SceneToXml();
    // Lays out a "Scene" text into this game; false when it does not parse.
    bool LoadSceneXml(const std::string& text);
    // LoadState with the choice of the alternative (the saved scene text).
    bool LoadStateFrom(const GameSaveRecord& record, bool alternative);

    // ============================================ the least frame update
    // The topmost of the game's world objects whose picture is under the
    // point (scene coordinates), or null.
    BaseObject* GetObjectAt(const hgeVector& point) override;
    // The flights of found objects: the game owns them, advances them each
    // frame and drops the finished ones.
    void AddFlyingEffect(CSpriteEffect* effect) override;
    bool HasFlyingEffects() const override { return !m_flights.empty(); }
    size_t GetFlyingEffectCount() const { return m_flights.size(); }
    // A click at a screen point: the world object there (if any) runs the
    // game's reaction and moves on to its next state. True when an object
    // took the click.
    bool ProcessClick(const hgeVector& screenPoint);

    // ============================================ members, in order
    uint8_t m_bSceneLoaded = 0;
    CWorldObject* m_pObjToInventory = nullptr;
    CWorldObject* m_pGetObject = nullptr;
    CWorldObject* m_pFlyObject = nullptr;
    int32_t m_nAutoScroll = 0;
    hgeVector m_vAutoScrollTarget;
    float m_fAutoScrollSpeed = 0.0f;
    int32_t m_nToolbarHintState = -1;
    CWorldObject* m_pCursorObject = nullptr;
    uint8_t m_bHintRunning = 0;
    std::string m_srHintInventoryItem;
    intrusive_ptr<BaseParticle> m_pPlayerHintParticle;
    int32_t m_nSwitchPlayerParticle = -1;
    uint8_t m_bCaseButtonHint = 0;
    std::vector<HintArrow> m_vHintArrows;
    int32_t m_nHintArrowParticle = -1;
    uint8_t m_bHintArrowMode = 0;
    float m_fHintArrowTime = 0.0f;
    hgeVector m_vDragPos;
    CWorldObject* m_pClickPlayObject = nullptr;
    const THidingObjectDesc* m_pSelectedItemDesc = nullptr;
    intrusive_ptr<BaseParticle> m_pStartFlyParticle;
    float m_fStartFlyTimer = 0.0f;
    std::vector<CBaseGui*> m_vMissClickDisabled;
    int32_t m_nMissClickCount = 0;
    intrusive_ptr<BaseMovie> m_pMissClickMovie;
    uint8_t m_bComplete = 0;
    CWorldObject* m_pDraggedObject = nullptr;
    uint8_t m_bDragReturning = 0;
    int32_t m_nHintArrowAnim = -1;
    uint8_t m_bUseArrowHint = 0;
    uint8_t m_bAllFound = 0;
    hgeVector m_vDragOffset;
    uint8_t m_bMouseHeldBefore = 0;
    uint8_t m_bMouseHeld = 0;
    float m_fTimePerClick = 0.0f;
    float m_fClickTimer = 0.0f;
    int32_t m_nClickScore = 1;
    int32_t m_nScoredFinds = 0;
    int32_t m_nSceneFinds = 0;  // finds of this scene; Init resets it
    int32_t m_nListLineAnim = -1;
    hgeVector m_vListLinePos{9999.0f, 9999.0f};
    CWorldObject* m_pHintTarget = nullptr;
    CWorldObject* m_pHintDestination = nullptr;
    std::vector<CHO_Extention*> m_vExtensions;  // owned
    float m_fSinceLastFind = 0.0f;
    std::map<CWorldObject*, int> m_mapFindOpenParticles;
    int32_t m_nBlockingMovies = 0;
    CBaseGui* m_pButtonPlayer1 = nullptr;
    CBaseGui* m_pButtonPlayer2 = nullptr;
    std::string m_srFinds;  // the "finds" text Init keeps

private:
    // Event-bus callbacks registered by Init (context: the scene).
    static void OnMovieStarted(void* sender, void* context);
    static void OnMovieStopped(void* sender, void* context);
    static void OnSwitchPlayerTimer(void* sender, void* context);
    static void OnMouseReleasedByDialog(void* sender, void* context);
    static void OnHintParticleDone(void* sender, void* context);
    static void OnGetObjectClosed(void* sender, void* context);
    static void OnMissClick(void* sender, void* context);
    void StopListeners();
    // Makes world objects from the layout's records and places them.
    void BuildFromLayout(const THOScene& layout);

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
