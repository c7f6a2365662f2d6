// The GUI element base: every control and dialog of the game is one.
//
// An element is a display object (CAnimObject: sprites, tweens, actions,
// the event bus) with what every control needs on top: a name, a unique
// name and ids, a parent element and a child interface holding its
// sub-controls, visibility and enabling, hover handling, extra string
// parameters, skins, style and text, sounds, movies, particles, a library
// animation, a second position to glide to, show and hide fades, and its
// reaction to GUI messages.
//
// Ownership: reference counted like every display object; the constructor
// takes one reference on the element itself. The parent element is a raw
// pointer; the child interface belongs to the GUI manager's nested
// registry and is only cached here. Movie references, sound entries and
// particle descriptions belong to the element.
//
// Main thread only. Classes keep the virtual operations below in their
// order and add their own after IsHovered.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "media/MovieRef.h"
#include "objects/CActionHolder.h"
#include "objects/CAnimObject.h"
#include "objects/ref_counter.h"
#include "objects/tween_templates.h"
#include "objects/GuiMessage.h"
#include "xml/TSoundDesc.h"

class CInterface;
class CMovieImpl;
struct TweensPool;

namespace pugi {
class xml_node;
}

// One skin: an alternative look (and, for elements with more than two
// skins, behaviour) that messages and actions switch to.
struct GuiSkin {
    int32_t number = 0;
    std::vector<std::string> sprites;
    std::string maskSprite;
    std::vector<TAction> actions;
    std::map<std::string, std::string> parameters;
};

// An area inside the element where text may be laid out.
struct GuiContentArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The element's sounds: the entries with the three words and the flag that
// travel with them.
struct GuiSoundEntries {
    int32_t words[3] = {0, 0, 0};
    std::vector<TSoundDesc> entries;
    uint8_t flag = 0;
};

// One movie the element holds: the holder (which owns nothing but hands the
// movie back to the manager) and the display states it is drawn in:
// 0 any state while enabled, 1 idle, 2 highlighted, 3 pressed (also
// disabled), 4 always.
struct GuiMovieRef {
    std::unique_ptr<MovieRef> ref;
    int32_t playState = 0;

    CMovieImpl* GetMovie() const;
    bool DrawsBefore() const;
};

class CBaseGui : public CAnimObject, public IHoverTweenControl {
public:
    CBaseGui();
    ~CBaseGui() override;

    // ------------------------------------------------ display-object part
    const std::string& GetName() const override { return m_srName; }
    bool HasName(const std::string& name) const override { return name == m_srName; }
    bool IsPickable() override { return m_bPickable; }
    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    bool SwapWith(CAnimObject* other, int childState) override;

    // ------------------------------------------- the element's operations
    virtual void FinishClone(CBaseGui* copy);
    virtual CBaseGui* Clone();
    virtual void CloneTree(const std::string& name, CBaseGui*& element);
    virtual int GetRadioGroup() { return 0; }
    virtual hgeSprite* GetMaskSprite() { return nullptr; }
    virtual void RelayerChildren();
    virtual bool IsChildVisible(CBaseGui* child);
    virtual void OnLinkedObjectChanged(BaseObject* child);
    virtual void ReleaseChildren();
    virtual void OnInterfaceReleased() {}
    virtual void DestroyChildren();
    virtual void OnChar(int character);
    virtual void OnKey(int keyCode);
    virtual bool IsBusy() { return false; }
    virtual bool IsStateActive() { return false; }
    virtual bool IsMouseInside(bool testPixels);
    virtual bool IsUnderMouse() { return false; }
    virtual void SetPickable(bool pickable, bool children);
    virtual void RenderMovie(const RenderState& state);
    virtual void UpdateMovie(float dt);
    virtual void OnClick() {}
    virtual void SetVisible(bool visible);
    virtual void SetEnable(bool enable) { m_bEnabled = enable; }
    virtual const std::wstring& GetText() const { return m_srText; }
    virtual void SetText(const std::wstring& text);
    virtual void SetTextColorHex(uint32_t value) { (void)value; }
    virtual void SetTextColor(uint32_t value) { (void)value; }
    virtual const std::string& GetFontName() const { return m_srFontName; }
    virtual void SetFontName(const std::string& name);
    virtual void SetTextAlign(int vertical, int horizontal);
    virtual void SetTextAlignFlags(int flags) { (void)flags; }
    virtual void SetTextAlign(const std::string& style);
    virtual int GetVerticalAlign() const { return m_nVerticalAlign; }
    virtual int GetHorizontalAlign() const { return m_nHorizontalAlign; }
    virtual bool SetImageByName(const std::string& name) { (void)name; return false; }
    virtual int IsHighlighted() { return 0; }
    virtual void ReadXmlParam(const pugi::xml_node& node) { (void)node; }
    virtual void Reset() {}
    virtual bool SetSkin(int number, bool propagate);
    virtual bool ProcessMessage(const GuiMessage& message);
    virtual void SetStyle(const std::string& style);
    virtual void OnLinkedPosition(const hgeVector& position) { (void)position; }
    virtual void SpareNotify(int value) { (void)value; }
    virtual void OnDialogShown(int value);
    virtual int OnDialogHidden(int value);
    virtual bool IsIdle() { return true; }
    virtual bool CanReceiveInput();
    virtual bool IsHovered() { return false; }

    // ------------------------------------------------------------- tree
    // The child interface, looked up through the GUI manager on first use
    // and cached; null without one.
    CInterface* GetChildInterface();
    int GetChildInterfaceId() const { return m_nChildInterfaceId; }
    // Sets the id and forgets the cached interface (the loader and clones).
    void SetChildInterfaceId(int id);
    void SetChildInterfaceCache(CInterface* cache) { m_pChildInterface = cache; }
    int GetChildState();
    void SetChildState(int state);
    // The control of that name: the child interface's controls in their
    // order and then, with `displayChildren`, the elements hung under this
    // one in the display tree (the "childs" controls). `deep` searches under
    // each control before its next sibling, by the same rule.
    CBaseGui* FindChildByName(const std::string& name, bool deep, bool displayChildren);
    // The child interface alone.
    CBaseGui* GetChild(const std::string& name, bool deep);
    CBaseGui* GetChildById(int id);
    int GetChildIdByName(const char* name);
    CBaseGui* FindControl(const char* name);
    // The child interface, then the display tree's elements.
    CBaseGui* FindControlRecursive(const std::string& name, bool deep);
    void CollectControlsByKind(int kind, std::vector<CBaseGui*>& out);
    // "outer->inner->element"; unnamed elements appear as
    // "unnamed_CBaseGui_0x" and their address.
    std::string GetPath() const;
    CBaseGui* GetRootElement();
    CBaseGui* GetParentElement() const { return m_pParentElement; }
    // The debug flag marks an element and every element above it, so a
    // marked control's whole chain up to its dialog can be told apart.
    void SetFlagUpTree(int flag);
    int GetDebugFlag() const { return m_nDebugFlag; }
    void SetParentElement(CBaseGui* parent) { m_pParentElement = parent; }
    // The flag alone, or with upTheTree also every parent element's.
    bool IsVisible(bool upTheTree) const;
    bool IsVisible() const { return BaseObject::IsVisible(); }
    bool IsEnabled() const { return m_bEnabled; }
    hgeVector GetScreenPosition(bool withParents);
    hgeVector GetParentOffset();
    void DetachInterfaceControls();

    // ------------------------------------------------- events and focus
    // Sends a GUI event (group 0) with the element as sender.
    void FireEvent(int eventId);
    void SetFocus();
    void ClearFocus();
    bool HasFocus() const;

    // ------------------------------------------------------- parameters
    const std::string& GetParamValue(const std::string& name) const;
    // The parameter read as a number into target; an empty or missing one
    // leaves target as it was (false).
    bool ReadIntParam(const char* name, int32_t& target) const;
    bool ReadFloatParam(const char* name, float& target) const;
    void SetParamValue(const char* name, const char* value);
    const std::map<std::string, std::string>& GetParams() const { return m_mapParams; }
    std::map<std::string, std::string>& GetNestedParams() { return m_mapNestedParams; }
    std::map<std::string, std::string>& GetLooseParams() { return m_mapLooseParams; }
    std::vector<std::pair<std::string, std::string>>& GetAdditionalPairs() { return m_vAdditionalPairs; }
    std::vector<GuiMessage>& GetMessages() { return m_vMessages; }
    void SetUserPointer(void* pointer) { m_pUser = pointer; }
    void* GetUserPointer() const { return m_pUser; }
    void SetUserValue(int value) { m_nKeptWord = value; }
    int GetUserValue() const { return m_nKeptWord; }
    void SetSpareByte(bool value) { m_bSpareByte = value; }
    // Boxes mark the objects they hold shut in here.
    bool GetSpareByte() const { return m_bSpareByte; }

    // ---------------------------------------------------------- identity
    void SetName(const std::string& name) { m_srName = name; }
    const std::string& GetUniqueName() const { return m_srUniqueName; }
    void SetUniqueName(const std::string& name) { m_srUniqueName = name; }
    const std::string& GetClassName() const { return m_srClassName; }
    void SetClassName(const std::string& name) { m_srClassName = name; }
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetControlId() const { return m_nControlId; }
    void SetControlId(int id) { m_nControlId = id; }
    int GetUniqueId() const { return m_nUniqueId; }
    // True once SwapWith exchanged this element's unique id with another's.
    bool HasExchangedId() const { return m_bIdExchanged; }
    void SetUniqueId(int id) { m_nUniqueId = id; }
    int GetGameType() const { return m_nGameType; }
    void SetGameType(int type) { m_nGameType = type; }
    bool IsTutorialIgnored() const { return m_bTutorialIgnore; }
    void SetTutorialIgnore(bool ignore) { m_bTutorialIgnore = ignore; }
    int GetTimerUpdateId() const { return m_nTimerUpdateId; }
    void SetTimerUpdateId(int id) { m_nTimerUpdateId = id; }
    const std::string& GetCursorName() const { return m_srCursor; }
    void SetCursorName(const std::string& name) { m_srCursor = name; }
    float GetCursorAngle() const { return m_fCursorAngle; }
    void SetCursorAngle(float radians) { m_fCursorAngle = radians; }
    const std::string& GetTooltip() const { return m_srTooltip; }
    void SetTooltip(const std::string& key) { m_srTooltip = key; }
    const hgeVector& GetTooltipPosition() const { return m_vTooltipPos; }
    void SetTooltipPosition(const hgeVector& position) { m_vTooltipPos = position; }
    float GetParallaxFactor() const { return m_fParallaxFactor; }
    void SetParallaxFactor(float factor) { m_fParallaxFactor = factor; }
    bool IsInitialised() const { return m_bInitialised; }
    void SetInitialised(bool initialised) { m_bInitialised = initialised; }
    CBaseGui* GetCloneSource() const { return m_pCloneSource.get(); }
    // Gives the reference the element holds on itself to its next counted
    // owner: the count drops (to 0 for a fresh copy) and the element lives
    // exactly as long as counted pointers hold it. Its child interfaces
    // leave the manager's nested registries, so the element alone owns its
    // sub-controls and takes them with it when it dies. For copies that
    // no interface lists (a movie's controls); once per element.
    void HandOverSelfReference();
    bool IsCounterOwned() const { return m_bCounterOwned; }
    // Drops the reference the element holds on itself, once: later calls
    // (and DestroyElement) do nothing. The element dies here unless
    // something else holds it.
    void DropSelfReference();
    const std::vector<std::string>& GetSpriteNames() const { return m_vSpriteNames; }
    std::vector<std::string>& SpriteNames() { return m_vSpriteNames; }
    const std::string& GetMaskSpriteName() const { return m_srMaskSprite; }
    void SetMaskSpriteName(const std::string& name) { m_srMaskSprite = name; }
    void SetRenderClip(const hgeVector& position, const hgeVector& size)
    {
        m_vRenderClipPos = position;
        m_vRenderClipSize = size;
    }
    void SetRenderClipPos(const hgeVector& position) { m_vRenderClipPos = position; }
    void SetRenderClipSize(const hgeVector& size) { m_vRenderClipSize = size; }
    const hgeVector& GetRenderClipPos() const { return m_vRenderClipPos; }
    const hgeVector& GetRenderClipSize() const { return m_vRenderClipSize; }
    void SetLinkedObject(BaseObject* object) { m_pLinkedObject = object; }
    // Hover groups light their members from outside ("hover_group").
    void SetForcedOver(bool on) { m_bForcedOver = on; }
    bool IsForcedOver() const { return m_bForcedOver; }
    void SetDebugDrawing(bool contentAreas, bool frame, bool name)
    {
        m_bDrawContentAreas = contentAreas;
        m_bDrawFrame = frame;
        m_bDrawName = name;
    }

    // ------------------------------------------------------- content areas
    bool HasContentAreas() const { return !m_vContentAreas.empty(); }
    const std::vector<GuiContentArea>& GetContentAreas() const { return m_vContentAreas; }
    bool FitsContentArea(float x, float y, float width, float height) const;
    bool FitsElement(float x, float y, float width, float height) const;
    void AddContentArea(float x, float y, float width, float height);
    void AddContentAreaFromPadding(float left, float top, float right, float bottom);

    // ------------------------------------------------------------- debug
    void DrawDebugFrame(const RenderState& state);
    void DrawDebugName(const RenderState& state);
    void DrawDebugContentAreas(const RenderState& state);
    static void AdvanceDebugColour(float dt);
    uint32_t GetDebugColour() const;

    // ------------------------------------------- skins, style and texts
    int GetSkinCount() const { return static_cast<int>(m_mapSkins.size()); }
    int GetCurrentSkin() const { return m_nCurrentSkin; }
    const GuiSkin* GetCurrentSkinRecord() const;
    std::map<int, GuiSkin>& GetSkins() { return m_mapSkins; }
    uint64_t GetStyleWords() const;
    void SetStyleWords(uint32_t low, uint32_t high);
    void AddStyleWords(uint32_t low, uint32_t high);
    void RemoveStyleWords(uint32_t low, uint32_t high);
    const std::string& GetTextToken() const { return m_srTextToken; }
    void SetTextToken(const char* token);
    // Records the token a text was chosen by, leaving the text as it is.
    void StoreTextToken(const std::string& token) { m_srTextToken = token; }

    // --------------------------------- second position, fades, records
    void SetSecondPosition(bool toSecond, bool atOnce);
    void MoveToSecondPosition();
    hgeVector GetOffsetFromSecondPosition() const;
    bool IsAtSecondPosition() const;
    int GetSecondPositionState() const { return m_nSecondPosState; }
    const hgeVector& GetFirstPosition() const { return m_vFirstPos; }
    void SetFirstPosition(const hgeVector& position) { m_vFirstPos = position; }
    const hgeVector& GetSecondDelta() const { return m_vSecondDelta; }
    void SetSecondDelta(const hgeVector& delta) { m_vSecondDelta = delta; }
    void SetSpeedToSecond(float speed) { m_fSpeedToSecond = speed; }
    void SetSpeedBack(float speed) { m_fSpeedBack = speed; }
    float GetSpeedToSecond() const { return m_fSpeedToSecond; }
    float GetSpeedBack() const { return m_fSpeedBack; }
    void SetShown(bool show, bool keepAlpha);
    // Shows (at full opacity) or hides the element at once, ending any fade.
    void SetShownAtOnce(bool show);
    int GetShowState() const { return m_nShowState; }
    float GetFadeAlpha() const { return m_fFadeAlpha; }
    float GetVisibilitySpeed() const { return m_fVisibilitySpeed; }
    void RecordControlState(int code, const GuiMessage* message);

    // ---------------------- movies, sounds, particles and animations
    GuiMovieRef* AddMovie(CMovieImpl* movie, bool drawBefore, int playState = 0);
    void ReleaseMovies();
    void ReleaseSkinMovies();
    void ReleasePlayedMovies();
    GuiMovieRef* FindPlayedMovieRef(const std::string& name);
    CMovieImpl* FindMovie(const std::string& name);
    void RestartMovies();
    void MarkMoviesFinished();
    void UpdateMovies(float dt);
    void RenderMovies(const RenderState& state, bool before);
    bool ShouldDrawMovie(const GuiMovieRef* ref);
    bool ShouldUpdateMovie(const GuiMovieRef* ref);
    std::list<GuiMovieRef>& GetMovies() { return m_lMovies; }
    std::list<GuiMovieRef>& GetPlayedMovies() { return m_lPlayedMovies; }
    CMovieImpl* GetHoverMovie() const { return m_pHoverMovie; }
    void SetMoviesFollowState(bool follow) { m_bMoviesFollowState = follow; }
    bool GetMoviesFollowState() const { return m_bMoviesFollowState; }
    void StopSounds();
    void PlayRandomSound();
    GuiSoundEntries& GetSoundEntries() { return m_sounds; }
    std::vector<TMagicParticleDescStruct>& GetParticles() { return m_vParticles; }
    std::vector<TMagicParticleDescStruct>& GetParticlesUnder() { return m_vParticlesUnder; }
    std::vector<TMagicParticleDescStruct>& GetManualParticles() { return m_vManualParticles; }
    void RenderParticles(const RenderState& state);
    void RenderParticlesUnder(const RenderState& state);
    void BeginRenderClip();
    void EndRenderClip();
    int GetLibraryAnimation() const { return m_nLibraryAnimation; }
    const TweensPool* GetIdleTemplate() const { return m_pIdleTemplate; }
    const TweensPool* GetOverTemplate() const { return m_pOverTemplate; }

    // --------------------------------------------------------- cloning
    // Copies the description of another element (transform, animations,
    // skins, sounds, texts, parameters, movies, templates and flags); every
    // class's Clone starts with it.
    void CopyFrom(const CBaseGui& source);

    // ---------------------------------------------- hover tween control
    TweenerObject& GetHoverTweener() override { return *this; }
    const TweensPool* GetIdleTweenPreset() const override { return m_pIdleTemplate; }
    const TweensPool* GetOverTweenPreset() const override { return m_pOverTemplate; }
    bool IsPointerOver() override { return IsHovered(); }

protected:
    // The steps of Animate and Render that classes may call alone.
    void StepSecondPosition(float dt);
    void StepFades(float dt);
    // The "Init" reading of decoration parameters (animations, meshes,
    // tween templates, hover movie, fade speed).
    void ReadDecorationParams();
    // Starts again the manual particles whose running flag is set.
    void RestartManualParticles();
    bool PlayMovieMessage(const GuiMessage& message);
    bool StopMovieMessage(const GuiMessage& message);
    bool OpenDialogMessage(const GuiMessage& message);
    void ReleaseHoverMovie();
    void StopParticleLists();

    int32_t m_nSecondPosState = 0;
    std::map<std::string, std::string> m_mapNestedParams;
    std::map<std::string, std::string> m_mapLooseParams;
    CInterface* m_pChildInterface = nullptr;
    CBaseGui* m_pParentElement = nullptr;
    int m_nDebugFlag = 0;
    bool m_bInitialised = true;
    intrusive_ptr<CBaseGui> m_pCloneSource;
    bool m_bLastHovered = true;
    std::vector<GuiContentArea> m_vContentAreas;
    bool m_bDrawContentAreas = false;
    bool m_bDrawFrame = false;
    bool m_bDrawName = false;
    float m_fSpareX = 9999.0f;
    float m_fSpareY = 9999.0f;
    int32_t m_nSpareWords[3] = {0, 0, 0};
    bool m_bForcedOver = false;
    float m_fParallaxFactor = 0.0f;
    hgeVector m_vFirstPos;
    GuiSoundEntries m_sounds;
    std::string m_srName;
    std::string m_srUniqueName;
    std::string m_srClassName;
    int32_t m_nGameType = 0;
    std::map<std::string, std::string> m_mapParams;
    std::vector<std::string> m_vSpriteNames;
    std::string m_srMaskSprite;
    int32_t m_nKind = 0;
    int32_t m_nControlId = -1;
    bool m_bEnabled = true;
    int32_t m_nChildInterfaceId = -1;
    int32_t m_nUniqueId = -1;
    bool m_bTutorialIgnore = false;
    int32_t m_nTimerUpdateId = 0;
    float m_fFadeAlpha = 255.0f;
    std::string m_srCursor;
    float m_fCursorAngle = 0.0f;
    hgeVector m_vSecondDelta;
    float m_fSpeedToSecond = 10000.0f;
    float m_fSpeedBack = 10000.0f;
    std::vector<TMagicParticleDescStruct> m_vParticles;
    std::vector<TMagicParticleDescStruct> m_vParticlesUnder;
    std::vector<TMagicParticleDescStruct> m_vManualParticles;
    std::string m_srTooltip;
    hgeVector m_vTooltipPos{9999.0f, 9999.0f};
    int32_t m_nKeptWord = 0;
    void* m_pUser = nullptr;
    int32_t m_nKeptWords[2] = {0, 0};
    const TweensPool* m_pIdleTemplate = nullptr;
    const TweensPool* m_pOverTemplate = nullptr;
    bool m_bPickable = true;
    int32_t m_nShowState = 0;
    int32_t m_nLibraryAnimation = -1;
    hgeVector m_vAnimDelta;
    float m_fAnimAlpha = 0.0f;
    float m_fVisibilitySpeed = 1000.0f;
    float m_fKeptFloats[2] = {0.0f, 0.0f};
    std::list<GuiMovieRef> m_lMovies;
    std::string m_srHoverMovieName;
    CMovieImpl* m_pHoverMovie = nullptr;
    bool m_bHoverMovieOnly = false;
    bool m_bHoverMovieNeedsEnabled = false;
    bool m_bSpareByte = false;
    std::map<int, GuiSkin> m_mapSkins;
    int32_t m_nCurrentSkin = 0;
    std::vector<GuiMessage> m_vMessages;
    std::vector<std::pair<std::string, std::string>> m_vAdditionalPairs;
    std::list<GuiMovieRef> m_lPlayedMovies;
    CMovieImpl* m_pLastPlayedMovie = nullptr;
    uint32_t m_nStyleWords[2] = {0, 0};
    int32_t m_nHorizontalAlign = 0;
    int32_t m_nVerticalAlign = 0;
    std::string m_srFontName;
    std::string m_srTextToken;
    std::wstring m_srText;
    BaseObject* m_pLinkedObject = nullptr;
    hgeVector m_vRenderClipPos{9999.0f, 9999.0f};
    hgeVector m_vRenderClipSize{9999.0f, 9999.0f};
    bool m_bMoviesFollowState = true;
    GuiMovieRef* m_pLastDrawnMovie = nullptr;
    CMovieImpl* m_pCurrentPlayedMovie = nullptr;
    // Set once SwapWith exchanged unique ids: the id-to-element map may then
    // hold this element under an id it no longer carries.
    bool m_bIdExchanged = false;

private:
    bool m_bCounterOwned = false;
    bool m_bSelfReferenced = true;
};

// Element parameters are texts; numbers are read from their leading digits
// (a sign allowed), 0 when there are none.
int GuiParamInt(const std::string& text);
float GuiParamFloat(const std::string& text);

// Drops the reference an element holds on itself since its construction:
// what "deleting" an element means. The element dies here unless the
// display tree or a clone still holds it. Nothing for null, nor for an
// element whose self-reference is already gone (a "childs" control, which
// its parent owns, or a copy handed to a movie).
void DestroyElement(CBaseGui* element);

// The element the debug tools have selected (cleared when it dies).
extern CBaseGui* g_pDebugSelectedElement;
