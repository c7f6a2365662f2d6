// The stateful scene object of hidden-object scenes and minigames: a
// display object bound to one object description, standing in one of the
// description's states. The state decides the sprites, masks, sounds,
// particles, movies, tweens and the action type that the game runs when the
// object is clicked.
//
// SetState switches states without effects; IterateState runs the states'
// effects around the switch. The kinds (sprite, animated, movie) draw the
// object; the registry (CWorldObjectRegistry) creates, names and picks
// objects and owns what its factory creates.
//
// Where the code lives:
//   CWorldObject.cpp          data, construction, description binding,
//                             accessors, sprite loading
//   CWorldObjectStates.cpp    the state switch and the messages
//   CWorldObjectUpdate.cpp    per-frame update, tween sets, movies, sounds,
//                             drawing of the state layers
//   CWorldObjectIterate.cpp   the iteration step and transformations
//   CWorldObjectAnimate.cpp   the animation step and the state particles
//
// Main thread only.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "media/CSoundSystem.h"
#include "objects/BaseObject.h"
#include "scene/CSpriteEffect.h"

class CAVIObject;
class CBaseGui;
class CMovieImpl;
class CParticleEffect;
class CScaleFadeEffect;
class SceneGame;
class hgeSprite;
struct GuiMessage;
struct SpecificDialog;
struct THidingObjectDesc;
struct TStateHidingObjDesc;
struct TweenTransform;
using Msg = GuiMessage;

// The action type of a state: the index of its `mode` text in
// ActionTypeNames, -1 when absent.
using ActionType = int;

// Indices of ActionTypeNames the world objects act on.
namespace ActionTypes {
constexpr int ToInventory = 0;
constexpr int Click = 1;
constexpr int ActiveDrag = 3;
constexpr int NextLocationStart = 8;
constexpr int SwapSpriteStates = 9;
constexpr int SwapSpriteStatesAuto = 10;
constexpr int SetSpriteVisibility = 11;
constexpr int WaitTime = 12;
constexpr int WaitTimeWithHint = 13;
constexpr int MoviePlay = 14;
constexpr int AviPlay = 16;
constexpr int Earthquake = 21;
constexpr int ExtraContentOpenMosaicImageElement = 27;
constexpr int ExtraContentOpenObjectsElement = 28;
constexpr int Scaling = 45;
}  // namespace ActionTypes

class CWorldObject;

// A particle of an old state fading out after the state was left.
struct FadingParticle {
    int handle = -1;
    float alpha = 255.0f;
    float x = 0.0f;
    float y = 0.0f;
    float fadeSpeed = 0.0f;
};

// A movie started by the message "GBM_PLAYMOVIE"; the holder owns it and
// hands it back to the movie manager when it goes.
struct MessageMovie {
    MessageMovie() = default;
    explicit MessageMovie(CMovieImpl* movie) : movie(movie) {}
    MessageMovie(const MessageMovie&) = delete;
    MessageMovie& operator=(const MessageMovie&) = delete;
    ~MessageMovie();
    CMovieImpl* movie = nullptr;
};

// The global the sprite world objects share with the scene: the recheck
// byte of pending event objects and the two sprite-object globals.
struct SpriteObjectFrameState {
    uint8_t recheck = 0;
    // The object held as the current sprite world object (its cross
    // animation restarts instead of ending).
    CWorldObject* currentSpriteObject = nullptr;
    // The program-wide selected object; cleared by a destroyed sprite object.
    CWorldObject* selectedObject = nullptr;
};
extern SpriteObjectFrameState g_spriteObjectFrame;

// The text of the last iterated object type and the flag that some object
// iterated. The automatic test hears of each iteration through its
// AutoTestWatch (scene/services/AutoTestWatch.h).
extern std::string g_lastIteratedType;
extern bool g_objectIterated;
// Counts the states of every description bound so far.
extern int g_boundStateCount;
// Sends each message of the object's current state to its receiver: the
// GUI element of that name, else every world object of that name whose
// game is absent or active, else the control center for "ENGINE"
// (CWorldObjectIterate.cpp). False only for a null object.
bool DispatchWorldObjectMessages(CWorldObject* object);

// Loads the sprite of that name: from the resource manager when it knows
// the name (accepted only with a texture), else from the name as a file
// path. False when nothing was stored.
bool LoadSpriteByName(const std::string& name, hgeSprite** sprite, std::string* resolvedName = nullptr);
// Clears the pointer when the name is not empty.
void ClearLoadedSprite(const std::string& name, hgeSprite** sprite);
// Whether the point (dx, dy) relative to the target hits the object's mask.
bool CheckObjectOverMask(CWorldObject* object, CWorldObject* target, float dx, float dy);

class CWorldObject : public BaseObject {
public:
    explicit CWorldObject(SceneGame* game);
    ~CWorldObject() override;

    // ------------------------------------------------- display object
    bool HitTest(const hgeVector& screenPoint) override;  // false: the kinds test hits
    void Release() override;
    void Draw() override {}
    void Update(float dt) override;   // CWorldObjectUpdate.cpp
    void Animate(float dt) override;  // CWorldObjectAnimate.cpp

    // ------------------------------------------------- the kind's operations
    virtual void OnFound();
    virtual bool InitFromName(const std::string& name);
    virtual bool SetDescription(THidingObjectDesc* description);
    virtual void PlayScaleEffect() {}
    virtual bool IsSpriteObject() const { return false; }
    virtual void GetStateTransform(hgeVector& position, hgeVector& scale, float& rotation);
    virtual THidingObjectDesc* GetDescription() const { return m_pDescription; }
    virtual bool IsVisible() const { return BaseObject::IsVisible(); }
    virtual float GetAnimSpeedX() const { return 0.0f; }
    virtual float GetAnimSpeedY() const { return 0.0f; }
    virtual void RemoveFromScene();
    virtual bool LoadTransformations();  // CWorldObjectIterate.cpp
    virtual void StartParticle(const std::string& name);
    virtual void PlayParticle();
    virtual void SetAnimSpeedX(float) {}
    virtual void SetAnimSpeedY(float) {}
    virtual void StartMaskSwap(bool withSound) { (void)withSound; }
    virtual void ResetRandomDelay();  // CWorldObjectUpdate.cpp
    virtual void ApplyVisibilityObjects() {}
    virtual void SetVisible(bool visible) { BaseObject::SetVisible(visible); }
    virtual void SetSelected(bool selected) { m_spriteShown = selected ? 1 : 0; }
    virtual void Reserved22() {}
    virtual void IterateState(int newIndex, bool skipActions);  // CWorldObjectIterate.cpp
    virtual bool IsMaskSwapping() const { return false; }
    virtual void StopMaskSwap() {}
    virtual bool OnMessage(const Msg& message);  // CWorldObjectStates.cpp
    // The over flag of the sprite kind; nothing here.
    virtual void SetOver(bool value, bool force) { (void)value, (void)force; }

    // ------------------------------------------------- the current state
    // The state record (clamped index) or null; *count gets the state count.
    TStateHidingObjDesc* GetCurrentState(int* count = nullptr) const;
    int GetStateIndex() const { return m_nCurrentState; }
    int GetStateCount() const;
    int GetPrevStateIndex() const { return m_nPrevState; }
    TStateHidingObjDesc* GetPrevStateRecord() const { return m_pPrevState; }
    hgeSprite* GetStateSprite() const;
    hgeSprite* GetAltOrMainSprite() const;
    hgeSprite* GetMaskOrMainSprite() const;
    hgeSprite* GetStateMaskSprite() const;
    ActionType GetStateValue() const;
    std::string GetModeName() const;
    std::string GetModeValue() const;
    std::string GetModeValue2() const;
    std::string GetModeValue3() const;
    std::string GetModeValue4() const;
    std::string GetStateParam(const std::string& name) const;
    std::string GetObjectParam(const std::string& name) const;
    bool GetStateCursor(std::string& cursor) const;
    std::string GetInventoryCastObj() const;
    bool GetStateAcceptObj() const;
    bool GetStateActiveObj() const;
    bool GetStateIterateObj() const;
    bool IsStateAutoPlay() const;
    bool IsStateClickPlay() const;
    bool IsTraceStopObject(const std::string& name) const;
    SpecificDialog* FindSpecificDialog(const std::string& name) const;
    // The entry of the state's run-time link list with that name, or null.
    void* FindStateLink(const std::string& name) const;
    bool HasSpecificDialogMovie() const;
    bool StateEqualsMovieAffines() const;  // CWorldObjectAnimate.cpp

    // ------------------------------------------------- the description
    // The description's name (empty without description).
    const std::string& GetName() const override;
    std::string GetType() const;
    std::string GetSpriteName() const;
    static ActionType ActionTypeFromName(const std::string& text);
    static void LoadDescriptionSprites(THidingObjectDesc* description);
    static bool HasCollectibleResource(const std::vector<TStateHidingObjDesc>& states,
                                       unsigned from);  // CWorldObjectIterate.cpp

    // ------------------------------------------------- sprites
    hgeSprite* GetDisplaySprite(std::string* name = nullptr) const;
    float GetDisplaySpriteWidth() const;
    float GetDisplaySpriteHeight() const;
    void GetSpriteCenter(hgeVector& out, const hgeVector& offset = hgeVector()) const;
    void CenterAnchorOnSprite();

    // ------------------------------------------------- small setters
    // Adds an object that follows this object's state; one already listed
    // is not added again.
    void AddLinkedObject(CWorldObject* object);
    const std::vector<CWorldObject*>& GetLinkedObjects() const { return m_linkedObjects; }
    void GetClipRect(int& x, int& y, int& w, int& h) const;
    void SetLockState(bool idle) { m_tweenIdle = idle ? 1 : 0; }
    bool IsTweenIdle() const { return m_tweenIdle != 0; }

    // ------------------------------------------------- state switch (CWorldObjectStates.cpp)
    void SetState(int index, bool quiet = false);
    void SetStateByText(const std::string& text, bool quiet = false);
    void NextState(bool quiet = false);
    void PrevState(bool quiet = false);
    void ApplySwapGroups();

    // ------------------------------------------------- update, tweens, drawing (CWorldObjectUpdate.cpp)
    void StartLoopTweens(TStateHidingObjDesc* state);
    void PlayOverTweens(TStateHidingObjDesc* state, bool start, bool reset);
    void PlayClickTweens(TStateHidingObjDesc* state);
    void PlayTranslateTweens(TStateHidingObjDesc* state);
    void PlayTranslateTweens(const std::vector<std::vector<TweenTransform>>& lists);
    void PlayIterateEffect(TStateHidingObjDesc* state);
    void StartStateParticle(TStateHidingObjDesc* state);
    void StartDragParticle(bool start);
    bool IsStateParticleBlocked(TStateHidingObjDesc* state) const;
    bool IsListedInSubGame() const;
    std::string RunSpecificDialog(const std::string& name);
    // Ends the object's movie; an answer movie playing inside it goes alone
    // first. Under the automatic test the movie's voice lines are listed.
    void StopMovie(bool skipped);
    void ShowSkipButtons(int mode);
    void StartClickAnim();
    void StartCrossAnim();
    bool UpdateMoviePlay();
    void UpdateStateVideo(int loop);
    static void CopyMovieLayerTransforms(CMovieImpl* from, CMovieImpl* to);
    void OnSkipClicked();
    void OnSkipToContinueClicked();
    void OnMovieEndEvent(const std::string& movieName);
    void PlayClickSounds();
    void StopStateSounds();
    void RestartStateSounds();
    void ApplyLoopSoundVolumes(bool frameOpen);
    void RenderStateLayers(const RenderState& state);
    void DrawStateLayers(const RenderState& state);
    void FinishMove();
    void NotifyTranslateEnd();
    void RecheckPendingEventObjects(SceneGame* game);
    void FollowBoundObject(CWorldObject* target);  // joins the target's linked objects once

    // ------------------------------------------------- tween end handlers (CWorldObjectAnimate.cpp)
    void OnIterateEffectEnd(bool iterate);
    void OnClickTweenEnd();
    void OnTranslateTweenEnd();

    // ------------------------------------------------- plain members
    SceneGame* GetGame() const { return m_pGame; }
    bool IsEnabled() const { return m_enabled != 0; }
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
    bool IsIterating() const { return m_iterating != 0; }
    bool IsReleased() const { return m_released != 0; }
    bool IsFirstSprite() const { return m_bGeneralState != 0; }
    void SetFirstSprite(bool first) { m_bGeneralState = first ? 1 : 0; }
    const std::string& GetPendingEventParams() const { return m_pendingEventParams; }
    void SetPendingEventParams(const std::string& text) { m_pendingEventParams = text; }
    const std::string& GetCloneId() const { return m_cloneId; }
    void SetCloneId(const std::string& id) { m_cloneId = id; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    float GetStateTimer() const { return m_stateTimer; }
    void SetStateTimer(float seconds) { m_stateTimer = seconds; }
    bool IsDragged() const { return m_dragged != 0; }
    void SetDragged(bool dragged) { m_dragged = dragged ? 1 : 0; }
    bool IsOverTarget() const { return m_overTarget != 0; }
    void SetOverTarget(bool over) { m_overTarget = over ? 1 : 0; }
    bool IsMoving() const { return m_moving != 0; }
    const hgeVector& GetMoveTarget() const { return m_moveTarget; }

protected:
    // ------------------------------------------------- the iteration step's parts (CWorldObjectIterate.cpp)
    // IterateState runs these in this order; each reads the object as the
    // ones before left it.
    // The current state's "color_id_reset" joins the profile's reset ids.
    void NoteColourIdReset();
    // The profile's running log hears of the step (current, new, skip flag).
    void LogIterationToProfile(int newIndex, bool skipActions) const;
    void StopStateChannel();
    // The last iterated type, and the tool bar the current state shows or hides.
    void NoteIteratedTypeAndToolbar();
    // The state being left (a stored index inside the list) stops what it
    // runs, lets its movies go and fires its one-shots.
    void LeaveOldState(bool skipActions);
    void StopOldStateRunning(TStateHidingObjDesc& old, bool skipActions);
    void ReleaseOldStateMovies(TStateHidingObjDesc& old, bool skipActions);
    void FireOldStateOneShots(TStateHidingObjDesc& old, bool skipActions);
    // The description's kill list from its "kill_sound_state" on.
    void StopDescriptionKilledSounds();
    // What a click or visibility state does as it is left, and whether the
    // step ends with a save.
    void LeaveClickState(bool skipActions);
    // The state the step goes to: the one asked for, else the current
    // state's jump (with actions), else the next one.
    int IterationTarget(int newIndex, bool skipActions) const;
    // Objects bound to follow this one backwards are queued to the target.
    void QueueReverseSoulbound(int target) const;
    // The switch itself, logged for the automatic test when it asks.
    void SwitchToIterationTarget(int target, bool skipActions);
    // The new state's loop tweens, and the objects it traces queued.
    void StartNewStateLoops();
    // Objects and listeners waiting for this one hear of the step.
    void AnnounceIteration(bool skipActions);
    // The reached state's blocker, hint, enable settings and event wait.
    void ArmNewStateWait(TStateHidingObjDesc& reached);
    // What the reached state's action type arms (scaling, swaps, drag).
    void ApplyNewStateAction(TStateHidingObjDesc& reached, bool skipActions);
    void RefreshFindListAfterIteration(bool skipActions);
    // The control center's next location and player change the reached
    // state asks for; nothing without one.
    void StartControlCenterFollowUps(const TStateHidingObjDesc* reached, bool skipActions);
    // Linked objects take this object's state.
    void PassStateToLinkedObjects();

public:
    // The members below are read and written by the kinds, the registry and
    // the games (the object is a record of the scene as much as a class).
    int m_nCurrentState = 0;
    THidingObjectDesc* m_pDescription = nullptr;
    uint8_t m_dragged = 0;
    uint8_t m_overTarget = 0;
    int m_hStateParticle = -1;
    int m_hSecondParticle = -1;  // the sprite kind's mouse-over particle
    int m_hTranslateParticle = -1;
    hgeVector m_translateParticleOffset;
    CBaseGui* m_pSkipButton = nullptr;
    CBaseGui* m_pSkipToContinueButton = nullptr;
    uint8_t m_released = 0;
    SoundChannelPtr m_stateChannel;
    TStateHidingObjDesc* m_pPrevState = nullptr;
    std::list<FadingParticle> m_fadingParticles;
    uint8_t m_movieShown = 0;
    CMovieImpl* m_pObjectMovie = nullptr;
    CMovieImpl* m_pKeptMovie = nullptr;
    float m_clickAnimAlpha = -1.0f;
    int m_clickAnimPhase = 1;
    uint8_t m_bGeneralState = 1;
    CAVIObject* m_pVideo = nullptr;
    std::string m_pendingEventParams;
    int m_hExtraParticle = -1;
    uint8_t m_enabled = 1;
    uint8_t m_keepPosition = 0;
    uint8_t m_iterating = 0;
    float m_stateTimer = 999999.0f;
    float m_randomDelay = 0.0f;
    int m_nPrevState = -1;
    float m_castMoveTime = 0.0f;
    int m_imageBoxIndex = 0;
    SceneGame* m_pGame = nullptr;
    int m_clipRect[4] = {-1, -1, -1, -1};
    int m_stateLayer = -1;
    int m_layerCopy = -1;
    int m_descLayer = -1;  // the third layer field the factory fills
    CScaleFadeEffect* m_pAcceptEffect = nullptr;  // owned; a CParticleEffect or a plain scale-and-fade
    CScaleEffect m_scaleEffect{nullptr, 120.0f, 700.0f};
    CSpriteEffect* m_pEffect = nullptr;  // owned
    int m_scaleEffectMode = 0;
    CBaseGui* m_pHideWhileVisible = nullptr;
    uint8_t m_tweenIdle = 1;
    std::string m_cloneId = "original";
    hgeVector m_dragStart;
    float m_particleWait = 0.0f;
    float m_particleFire = 0.0f;
    std::vector<SoundChannelPtr> m_stateChannels;
    std::vector<SoundChannelPtr> m_loopChannels;
    std::list<std::unique_ptr<MessageMovie>> m_messageMovies;
    float m_scalingTarget = 1.0f;
    float m_scalingSpeed = 1.0f;
    hgeVector m_moveTarget;
    float m_moveSpeed = 1.0f;
    uint8_t m_moving = 0;
    std::vector<CWorldObject*> m_linkedObjects;
    // drawing members of the kinds
    uint8_t m_noZoom = 0;
    float m_highlightAlpha = 0.0f;
    uint8_t m_spriteShown = 1;
    int m_fadeMode = 0;  // 1 fade out and hide, 2 fade in
    uint8_t m_silhouette = 0;
    uint8_t m_hide = 0;
    float m_alphaFactor = 1.0f;
    uint8_t m_drawSuppressed = 0;
    // neutral members other parts of the game read
    int m_kind = 0;              // the factory's record kind
    uint8_t m_pickOff = 0;       // excluded from picking
    SoundChannelPtr m_fireSoundChannel;  // the state particle's fire sound
    uint8_t m_fireEndSoundPlayed = 0;
    uint8_t m_tweensRun = 1;     // the tween flag: tweens advance in Animate
    uint8_t m_saveFlag = 0;      // the state asks for a save after iterating
    std::vector<std::string> m_childRecordNames;  // scene records this object's loader created children from
    float m_flyScale = 1.0f;     // the scale a flight carrying this object gives it
};
