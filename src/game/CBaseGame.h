// The game base class: every game the control center runs (the
// hidden-object scene, its variants, every minigame) is one.
//
// A game is made by the control center from its type number, given its
// description and its "key:value" parameter strings, shown, set up by Init
// and then stepped every frame: Update, then UpdateInterface. It draws
// through two display nodes hooked into the scene's tree (the root node
// calls RenderBack, the top node 700 layers above it calls Render). Release
// undoes what Init and the frames built; the destructor runs the base
// Release once more, so every Release step may run twice.
//
// What the profile stores of a game is its StoredGame base
// (gamedata/services/StoredGames.h); what its world objects see of it is
// its SceneGame base (scene/SceneGame.h), which also keeps the delegates
// told when the game is released. The virtual operations keep one fixed
// order; callers reach games only through them.
//
// Main thread only: games, their nodes and their delayed calls are never
// touched from the loading thread, and nothing here is locked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "game/CParticleHint.h"
#include "gamedata/PlayState.h"
#include "gamedata/services/StoredGames.h"
#include "objects/BaseObject.h"
#include "objects/CEventObject.h"
#include "objects/ref_counter.h"
#include "scene/SceneGame.h"
#include "xml/TLocation.h"
#include "xml/TSubGameDesc.h"

class CBaseGame;
class CBaseGui;
class CBaseListBox;
class CSpriteEffect;
class CWorldObject;
class hgeSprite;
struct GameSaveRecord;
struct HintResult;
struct TGame;
struct THidingObjectDesc;
struct TParam;

// ------------------------------------------------------------ shared types

// One line of a find list: an object type (which is also the name of the
// object description that gives the line its text) and a count (objects
// asked for in the configured lists, objects present in the shown one).
struct FindListEntry {
    std::string type;
    int32_t count = 0;
};

// The game's root display node: draws the game's back (RenderBack) at the
// root's layer. Draws nothing once its game is gone.
class BaseGameRender : public BaseObject {
public:
    explicit BaseGameRender(CBaseGame* game) : m_pGame(game) {}
    void Render(const RenderState& state) override;
    // Steps the window's opening and closing effects, which play on this
    // node; the tree walk holds the node while a closing releases the game.
    void Animate(float dt) override;

    CBaseGame* m_pGame = nullptr;  // not owned; cleared by the game's release
};

// The game's top display node, 700 layers above the root: draws the game's
// own layer (Render) over its objects.
class BaseGameRenderUp : public BaseObject {
public:
    explicit BaseGameRenderUp(CBaseGame* game) : m_pGame(game) {}
    void Render(const RenderState& state) override;

    CBaseGame* m_pGame = nullptr;  // not owned; cleared by the game's release
};

// The game's delayed calls. A call fires once, in the frame its time runs
// out, and leaves the queue at the next advance; clearing drops every call
// without running it.
//
// A call may queue another call, or release (clear) the very queue it runs
// from: the walk goes by index up to the size it had when it began, so
// calls added meanwhile run from the next frame on, and it stops as soon as
// the queue was cleared under it.
class DelayedCallQueue {
public:
    using Callback = std::function<void()>;
    struct DelayedCall {
        std::shared_ptr<Callback> callback;
        float timeLeft = 0.0f;  // seconds
        bool done = false;
    };

    void Add(Callback callback, float seconds);
    void Advance(float dt);
    void Clear();
    size_t Size() const { return m_calls.size(); }
    bool Empty() const { return m_calls.empty(); }

private:
    std::deque<DelayedCall> m_calls;
    uint32_t m_clearCount = 0;  // tells a running walk that the queue was cleared under it
};

// The state a game took from an interface control (hidden, disabled), kept
// so that its release can give it back. The control is held by a counted
// reference: an interface switched away meanwhile cannot leave it dangling.
struct SavedControlState {
    intrusive_ptr<BaseObject> control;  // the control itself, held
    uint8_t visible = 0;
    uint8_t visibleSaved = 0;
    uint8_t enabled = 0;
    uint8_t enabledSaved = 0;
};

// Queues a callback on the running game (the added game when one is open,
// else the main game), to run after delayMs milliseconds at an interface
// update. False, and nothing queued, when no game runs.
bool ScheduleGameCallback(std::function<void()> callback, int delayMs);

// FindParamGroup (the first parameter group of a name) lives with TParam.
// The "value" of the first group of that exact name; empty when none.
std::string GetParamGroupValue(const std::vector<TParam>& groups, const std::string& name);
// The pieces of `text` between any of the delimiter characters, empty pieces
// skipped; replaces the vector's contents.
void SplitStringInto(const std::string& text, const char* delimiters, std::vector<std::string>& out);

// Lookups over a game's world objects in the registry's order.
CWorldObject* FindGameObjectByName(CBaseGame* game, const std::string& name);
bool CollectSpawnGroupObjects(CBaseGame* game, const std::string& name, std::vector<CWorldObject*>& out, bool clear);
bool CollectGameObjectsByDescName(CBaseGame* game, const std::string& name, std::deque<CWorldObject*>& out,
                                  bool clear);
// The visible object whose action uncovers a hidden one, or null.
CWorldObject* FindVisibilityOpener(CBaseGame* game, CWorldObject* hidden);
CWorldObject* FindSwapStateOpener(CBaseGame* game, CWorldObject* hidden);

// Whether a game keeps a find list: not a location, and a find-like type or
// a sub-game.
bool IsFindTypeGame(const CBaseGame* game);
bool IsFindTypeDesc(const TGame* description);

// A game must never be deleted inside its own frame update (a delayed call
// or an effect's completion may close it): DeferGameDelete hands it over,
// and the end of the frame deletes it. A game not inside an update may be
// deleted at once.
void DeferGameDelete(CBaseGame* game);
void FlushDeferredGameDeletes();
size_t DeferredGameDeleteCount();

// The type of the object found last, for the whole program: the find step
// sets it, the find list reads it and empties it after a full refresh.
extern std::string g_srLastFoundType;
// Set while a location is replayed freely (extra content): the find lists
// then name every kind of object of the scene unless the game data asks
// for the normal lists.
extern bool FreePlayMode;

class CBaseGame : public StoredGame, public SceneGame, public CEventObject {
public:
    CBaseGame();
    CBaseGame(const CBaseGame&) = delete;
    CBaseGame& operator=(const CBaseGame&) = delete;

    // ============================================= virtual slots, in order
    ~CBaseGame() override;
    virtual void Release();
    virtual bool Init();
    virtual bool LoadBehavior();
    virtual bool InitSolved();
    virtual void Update(float dt);
    virtual void UpdateInput(int value);
    virtual void UpdateInterface(float dt);
    virtual void SolveInstantly();
    virtual void UpdateOpening(int value);
    virtual void RenderBack();
    virtual void RenderBackExtra();
    virtual void RenderHook();
    virtual void Render();
    virtual void RenderNextLocationText();
    virtual void ReservedA();
    virtual bool ReservedB();
    virtual bool IsWinConditionMet() = 0;
    virtual bool IsReadyToFinish();
    virtual bool IsComplete() = 0;
    virtual bool HasResults() = 0;
    virtual bool InitFromDescription() = 0;
    virtual void ReleaseExtensions();
    virtual bool InitFromDescriptionFirst(int value);
    virtual bool ReservedC();
    virtual bool ShowExitMask(bool hidden);
    virtual int ReservedD(int a, int b);
    virtual void RenderFoundMarks();
    virtual CWorldObject* GetHintTarget(int a, int b);
    virtual bool IsSolvedForHint();
    virtual bool InitFromDescriptionNext(int value);
    virtual void ReservedE();
    virtual bool Skip();
    virtual void ApplyControlStates();
    virtual void ReservedF(int value);
    virtual void SetParamStrings(const std::vector<std::string>& strings);
    virtual void DropDraggedObject();
    bool SaveState(GameSaveRecord& record) override = 0;
    bool SaveStateIfPlayed(GameSaveRecord& record) override;
    bool SaveSceneXml(GameSaveRecord& record) override;
    virtual bool LoadState(const GameSaveRecord& record) = 0;
    virtual int LoadStateAlt(const GameSaveRecord& record, int value);
    bool IsFindGame() override;
    virtual BaseObject* GetObjectAt(float x, float y, CBaseGame* game);
    virtual bool HasOwnHint();
    virtual void ShowHint(HintResult* result);
    virtual bool CanFindObject(const THidingObjectDesc* description);
    virtual void SetComplete(bool value);
    virtual bool IsMouseOverGame();
    virtual void RemoveFromRegistrySet();
    std::string GetCounterText() override;
    virtual void SetGameDesc(TGame* description);
    virtual bool ReservedG();
    virtual void SetReplayMode(bool value);
    virtual bool IsInPlay();
    virtual bool IsChildGame();
    virtual void ReservedH(int value);
    virtual bool ApplyGameResult(bool value);
    void RefreshFindList() override;
    void ActionForObjects(CWorldObject* object) override;
    virtual void ReservedI();
    virtual bool IsLiveGame();
    virtual int GetGameCategory();
    virtual void EnterReplayMode();
    virtual void ReservedJ();
    virtual bool ReservedK(int value);
    virtual void ApplySavedObjectPositions();
    virtual bool FindNextObject();
    virtual int GetProgressCount();
    virtual bool KeepsWindowOnClick();
    virtual bool IsInventoryClosed(int value);
    virtual float GetProgress();
    virtual bool HasHintInGame(int gameNumber);
    virtual void Reset();
    virtual void Restart();
    void ResetHintArrows(int value) override;
    virtual void PlayLinkedGame(int value);
    virtual void TakeFromInventory(const std::string& name);
    void CancelDrag() override;
    virtual void SetListVisible(bool value);
    virtual void MarkListObjects();
    virtual int GetFindListSize();
    virtual void RemoveFromFindList();
    virtual bool IsFindListEntryValid(const std::string& type);
    virtual void AddFindListLine(const THidingObjectDesc* description, CBaseListBox* listBox, int countAsked);
    virtual bool CountSceneObjects(const THidingObjectDesc* description, int& count, CBaseGame* game);
    virtual int GetFoundCount(const THidingObjectDesc* description);
    virtual int GetFindListLines();
    virtual void UpdatePuzzle(int value);
    virtual void OnControlCenterRelease();
    virtual void PlayFrameEffect(bool immediate);
    virtual void FinalHook();

    // ===================================== what the world objects see of it
    BaseObject* GetRootObject() override { return m_pRootNode.get(); }
    bool IsReady() const override { return m_bReady != 0; }
    hgeVector GetOffset() const override { return m_vWindowOrigin; }
    std::string GetParam(const std::string& key) const override;
    int GetGameType() const override;
    SceneGame* GetLinkedGame() const override;
    using SceneGame::GetObjectAt;
    void AddToNeedIterate(int gameIndex, const std::string& objectName, int state, int skip, int process) override;
    bool HasInventoryItem(const std::string& name) const override;
    void FinishHandOff(CWorldObject* object) override;

    // ======================================== parameters and description
    // GetParamField is GetParam under the name the lookups use.
    std::string GetParamField(const std::string& key) const { return GetParam(key); }
    // Replaces (or appends) "key:value" here and in the description's
    // "game_params".
    void SetParam(const std::string& key, const std::string& value);
    const std::vector<std::string>& GetParamStrings() const { return m_vParamStrings; }
    TGame* GetGameDesc() const { return m_pGameDesc; }
    int GetGameNumber() const;

    // ======================================================= display nodes
    intrusive_ptr<BaseGameRender> GetRootRef() const { return m_pRootNode; }
    BaseObject* GetContentNode() const { return m_pContentNode.get(); }
    BaseGameRenderUp* GetTopNode() const { return m_pTopNode.get(); }
    float GetAlpha() const;
    uint8_t GetAlphaByte() const;
    int GetAlphaInt() const;
    int GetRootLayer() const;
    // Objects the game puts into the scene (flights, effects): layer 0 goes
    // to 7000; released with the game.
    void AddSceneObject(BaseObject* object);
    // One operation under three names (the registry, the flights and the
    // world objects each call it by their own).
    void RemoveSceneObject(BaseObject* object);
    void RemoveAddedObject(BaseObject* object) { RemoveSceneObject(object); }
    void ReleaseAddedObjects();
    bool HasAddedObjects() const { return !m_lAddedObjects.empty(); }
    BaseObject* FindAttachedObject(const std::string& descName) const;

    // ======================================================= delayed calls
    DelayedCallQueue& GetDelayedCalls() { return m_delayedCalls; }
    // True while the game runs its own Update or UpdateInterface; a game in
    // that state is deleted through DeferGameDelete.
    bool IsInFrameUpdate() const { return m_nFrameUpdateDepth > 0; }

    // ========================================================== delegates
    // (the list lives in the SceneGame base: AddDelegate, RemoveDelegate)

    // ======================================================= sounds, hover
    void SetSoundsPaused(bool paused);
    void SetHoverCapture(BaseObject* object, bool flag);
    bool IsReleased() const { return m_bReleased != 0; }

    // ========================================== set-up and stacked find
    void SetUpStackedFind();
    void PromoteStackedFind(CWorldObject* found);
    void ParseAchievements(const std::string& text);
    void CheckSceneAchievement(int kind);

    // ============================================== interface controls
    bool IsMorphGame() const;
    bool IgnoresInventoryArea() const;

    // ==================================== sub-game links and scene queries
    int FindInventorySubGame(const std::string& name, TSubGameBlock* blockOut, TSubGameDesc* entryOut, int state);
    int GetLinkedSubGame(CWorldObject* object, TSubGameBlock* blockOut, TSubGameDesc* entryOut);
    int GetSubGameLocation(CWorldObject* object) const;
    void FirePromptsByCount(int count);
    void FirePromptsByName(const char* name);
    bool IsInFindList(const std::string& name) const;
    bool IsAlternativeFontConditionMet(CWorldObject* object) const;
    void StopObjectVoices();
    static void ApplyFrameSoundVolumes(bool frameOpen);
    const TSubGameDesc* FindSubGameDesc(int number) const;
    std::map<std::string, std::string>* GetProfileGameState(bool create);

    // ================================================= lookups and state
    CSpriteEffect* FindPendingFlight(const std::string& name) const;
    bool HasInventoryItems() const;
    bool CanSaveState(const TSubGameDesc* entry) const;

    // ================================================= find list (model)
    void SetFindList(const std::string& text);
    void CountFoundObject(CWorldObject* object);
    bool IsTypeFinished(const std::string& type) const;
    bool IsFindListDone() const;
    // The find step: the type found last, its count and the list's lines,
    // the progress bar. The world objects know it as FoundObject.
    void CountFind(CWorldObject* object);
    void FoundObject(CWorldObject* object) override { CountFind(object); }

    // =============================================== find list (display)
    void ApplyFindListLayout();
    void RestoreFindListLayout();
    void SinkFinishedLines();
    void SaveStruckFlags(std::vector<bool>& bits) const;
    void RestoreStruckFlags(const std::vector<bool>& bits);
    void UpdateProgressBar(float value);
    CBaseGui* GetProgressBar() const;
    // What the world objects call around a change of state: the struck
    // flags of the lines survive the refresh in between.
    void SaveFindList() override;
    void CompareFindList() override;
    // The point a found object of that type flies to: its line in the list;
    // false when no line shows it.
    bool FindListTarget(const std::string& type, hgeVector* point) const;
    // The line of that description takes the font of the list's
    // "text_template".
    void RestyleFindListEntry(const std::string& nameDesc);

    // ================================================ inventory hand-off
    static CSpriteEffect* AddToInventory(const std::string& name, CBaseGame* game, const hgeVector* start,
                                         int stateIndex, bool useStatePicture, hgeSprite* picture);
    CSpriteEffect* AddToInventory2(const THidingObjectDesc* description, const hgeVector* start,
                                   hgeSprite* picture, hgeSprite* picture2);
    static CSpriteEffect* AddPickupEffect(CBaseGui* source, CWorldObject* object, void* data, float scale,
                                          bool useStatePicture);
    bool FinishProcessToInventory(CSpriteEffect* flight);
    bool FinishArrivedFlights();
    bool IsWaitingForFlight(CBaseGame* game) const;
    void FinishPendingFlights();
    void FinishAllFlights() { FinishPendingFlights(); }
    void ReleasePendingFlights();
    static void AddActivatedObject(int gameNumber, const std::string& name);
    static void AddAcceptedObject(int gameNumber, const std::string& name);
    static void RunAutoIterations(CBaseGame* game);
    // The inventory panel: "inventory" inside the tool bar, or null.
    static CBaseGui* FindInventoryPanel();
    static CBaseGui* FindToolbarPanel();

    // ============================================================ prompts
    void ParsePromptTriggers(const std::string& text);
    void SetPromptRecords(const std::vector<TPromt>& records);
    void ShowPrompt(const std::string& token);
    void SetPromptKey(const std::string& keyText, int locationNumber, int gameNumber);
    // A trigger fired: the token stored under that kind (1 "find", 2
    // "count") and key joins the queue, and the trigger is used up. False
    // when nothing was stored there.
    bool QueuePrompt(int kind, const std::string& key);
    // The frame's prompt step: while no modal dialog is open, the first
    // queued token is shown and leaves the queue. True when one was taken.
    bool ShowNextPrompt();

    // =========================================== window and frame effects
    void ShowInScene(bool show);
    void UpdateBlackoutAlpha();
    void SetBackSprites(const std::vector<hgeSprite*>& sprites);
    void SetBackSprite(hgeSprite* sprite);
    void UpdateBackObject();
    void SetMainFrame(const std::string& name, void* resources, float width, float height, const hgeVector& offset,
                      int layer);
    void SetBeforeFrame(const std::string& name, void* resources, float width, float height,
                        const hgeVector& offset, int layer);
    void SetAfterFrame(const std::string& name, void* resources, float width, float height, const hgeVector& offset,
                       int layer);
    void UpdateStateFrame();
    void SetFrameShown(bool flag);
    void SetWindowLayer(int layer);
    void SetOpeningState(int state) { m_nWindowState = state; }
    int GetOpeningState() const { return m_nWindowState; }
    void SetAlpha(float alpha);
    bool IsPointInWindow(const hgeVector& point) const;
    void PlayOpenEffect();
    void FinishOpenEffect();
    void OnFrameOpened();
    BaseObject* SelectStateObject();
    void SelectStateObject(intrusive_ptr<BaseObject>& out);
    // Runs a tween preset on a display object: one queue per step list, all
    // named `name`, and last a timing tween of the longest list's length
    // whose end calls `callback` with the game whose root node the target
    // is (null for any other target, or once that game is released).
    static void PlayFrameTweenPreset(const struct TweensPool* preset, BaseObject* target, const std::string& name,
                                     const std::function<void(CBaseGame*)>& callback);

    // =========================================================== members
    // ---- description, links, flags
    // m_pGameDesc lives in the StoredGame base.
    CBaseGame* m_pLinkedGame = nullptr;  // owned
    uint8_t m_bShown = 1;
    std::vector<std::pair<CWorldObject*, CWorldObject*>> m_vStackActivePairs;
    std::vector<std::pair<CWorldObject*, CWorldObject*>> m_vStackQueuedPairs;
    uint8_t m_bFrameShown = 0;
    int32_t m_nSceneValue = -1;
    uint8_t m_bRenderBack = 1;
    uint8_t m_bControlFlag = 0;
    float m_fSceneFloat = 3.0f;

    // ---- hint particles
    intrusive_ptr<CParticleHint> m_pSceneHint;
    intrusive_ptr<CParticleHint> m_pInventoryHint;
    int m_nHintParticle1 = -1;
    int m_nHintParticle2 = -1;

    float m_fWindowScale = 1.0f;
    // The two integer scene offsets the scene logic reads.
    int32_t m_nSceneOffsetX = 0;
    int32_t m_nSceneOffsetY = 0;

    // ---- find list: counts
    std::map<std::string, int32_t> m_mapFoundCounts;  // description type → found
    int32_t m_nFindMode = -1;                          // 0 hidden-object scene, 3 coincidence
    std::vector<bool> m_vSavedStruckFlags;             // SaveFindList → CompareFindList
    std::shared_ptr<void> m_pFindListView;             // the find list as the scene objects ask it, bound while held

    // ---- inventory hand-off
    std::vector<CSpriteEffect*> m_vPendingFlights;  // counted by their parent (the scene root)

    // ---- scene state block (scene logic)
    uint8_t m_bSceneStateFlag = 0;
    void* m_pSceneStatePtr = nullptr;
    int32_t m_nSceneStateInt = -1;
    void* m_pSceneStatePtr2 = nullptr;
    int32_t m_nSceneStateInt2 = -1;
    uint8_t m_bSceneStateFlag2 = 0;

    int32_t m_nLayoutUseCount = 0;  // find-list layout positions used
    int32_t m_nQuickFindCount = 0;
    int32_t m_nFlaggedFindCount = 0;
    float m_fSkipLineWait = 0.0f;
    int32_t m_nSceneValue2 = 0;
    std::map<int32_t, int32_t> m_mapSceneInts1;
    std::map<int32_t, int32_t> m_mapSceneInts2;
    float m_fSceneFloat2 = 3.0f;
    hgeVector m_vOpeningPoint{9999.0f, 9999.0f};

    // ---- delayed calls, hover capture
    DelayedCallQueue m_delayedCalls;
    int32_t m_nHoverCapture = 0;
    intrusive_ptr<BaseObject> m_pHoverObject;
    uint8_t m_bHoverFlag = 0;
    std::vector<void*> m_vSceneVector;

    // ---- window
    hgeVector m_vWindowOrigin;
    hgeSprite* m_pWindowBackSprite = nullptr;  // not owned
    intrusive_ptr<BaseObject> m_pWindowBackObject;
    float m_fWindowBackAlpha = -1.0f;
    hgeSprite* m_pWindowMaskSprite = nullptr;
    hgeSprite* m_pWindowFrameSprite = nullptr;
    hgeSprite* m_pWindowFrameDoneSprite = nullptr;
    hgeSprite* m_pWindowBackDoneSprite = nullptr;
    hgeSprite* m_pWindowBackEasyDoneSprite = nullptr;

    // ---- parameters and find-list lists
    std::vector<std::string> m_vParamStrings;
    std::vector<FindListEntry> m_vPinnedFindList;
    std::vector<FindListEntry> m_vFindList;
    std::vector<void*> m_vSceneVector2;
    CBaseListBox* m_pFindListBox = nullptr;   // "list_game"
    CBaseGui* m_pRemainingObjCtrl = nullptr;  // "remaining_obj"

    // ---- prompts and achievements
    std::map<int32_t, std::map<std::string, std::string>> m_mapPromptTriggers;  // kind → key → token
    std::map<int32_t, std::map<std::pair<std::string, std::string>, std::string>> m_mapSceneAchievements;
    std::vector<TPromt> m_vPromptRecords;
    std::set<int32_t> m_setSceneInts;
    int32_t m_nListedCount = 0;
    std::string m_srSceneText;
    CBaseGui* m_pRightMenu = nullptr;  // "right_menu"
    std::vector<TSubGameDesc> m_vSubGames;
    int32_t m_nFindCount = 100;
    int32_t m_nSceneValue3 = 0;
    int32_t m_nFindListLines = 20;
    std::vector<FindListEntry> m_vShownFindList;
    std::vector<std::string> m_vPromptQueue;
    int32_t m_nFoundInListCount = 0;
    int32_t m_nShownLinesCount = 0;

    // ---- display nodes
    intrusive_ptr<BaseObject> m_pContentNode;
    intrusive_ptr<BaseGameRender> m_pRootNode;
    intrusive_ptr<BaseGameRenderUp> m_pTopNode;

    // ---- interface controls
    std::map<CBaseGui*, SavedControlState> m_mapSavedControlStates;
    void* m_pScenePointer = nullptr;
    int32_t m_nArrowAnimation = -1;

    // ---- exit mask
    uint8_t m_bExitMaskShown = 0;
    float m_fExitMaskAlpha = 0.0f;
    hgeVector m_vExitMaskMouse;
    float m_fExitMaskAngle = 0.0f;
    int32_t m_nExitMaskParticle = -1;
    uint8_t m_bExitMaskKeepAlive = 0;

    // ---- added objects and state frames
    std::vector<intrusive_ptr<BaseObject>> m_lAddedObjects;
    intrusive_ptr<BaseObject> m_pStateFrames[3];  // before, main, after
    hgeVector m_vFrameOffset;
    intrusive_ptr<BaseObject> m_pBlackout;
    int32_t m_nFrameState = 0;
    int32_t m_nWindowState = 0;  // 1 opening, 2 open, 3 closing

    // ---- prompt key
    std::string m_srPromptKeyText;
    int32_t m_nLocationNumber = 0;
    int32_t m_nGameNumber = 0;
    uint8_t m_bIgnoreInventoryArea = 0;

    // ---- our own additions
    uint8_t m_bReady = 1;     // true once built
    uint8_t m_bReleased = 0;  // Release ran at least once
    int32_t m_nFrameUpdateDepth = 0;
    uint8_t m_bForceFindListDone = 0;
    hgeVector m_vRootOrigin;  // where the opening effect brings the root back to
};
