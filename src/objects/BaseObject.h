// The display object: every sprite, scene object, GUI control, dialog,
// movie, particle holder and the root stage is one. It has a position,
// size, rotation, scale, opacity and anchor, sits in a tree (one parent,
// children ordered by layer), may be animated by tweens (TweenerObject),
// runs named actions bound to events (CActionHolder) and takes part in the
// event bus (CEventObject).
//
// Ownership: reference counted. A parent holds its children through the
// counted links of its children list; a child's parent pointer is plain.
// An object that nothing else holds dies when it leaves its parent.
//
// Drawing: the root stage walks the tree each frame through the materials;
// each drawn object's render state is derived from its parent's and the
// object is filed in the root's draw list (DrawList.h), which the stage
// then draws by layer. Hit tests use the matrix of the last drawing.
//
// Main thread only; the tree is not locked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "objects/CActionHolder.h"
#include "objects/CEventObject.h"
#include "objects/Matrix23.h"
#include "objects/RenderState.h"
#include "objects/TweenerObject.h"
#include "objects/intrusive_list.h"

class DrawList;
class Material;

// Integer rectangle given by corner and size.
struct ObjectRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Integer rectangle given by its four edges.
struct ObjectEdges {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// A float box: top-left corner and size.
struct ObjectBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class BaseObject : public TweenerObject,
                   public intrusive_list_item<BaseObject>,
                   public CActionHolder,
                   public CEventObject {
public:
    // Flag bits.
    static constexpr uint16_t kAbsoluteAnchor = 0x01;    // anchor in units, else a fraction of the size
    static constexpr uint16_t kDrawable = 0x02;          // clear: object and subtree not drawn
    static constexpr uint16_t kFlag04 = 0x04;            // set by the constructor, not read here
    static constexpr uint16_t kAnchorInMatrix = 0x08;    // local (0, 0) is the top-left corner
    static constexpr uint16_t kLocalOutOfDate = 0x10;    // the local matrix is rebuilt before use
    static constexpr uint16_t kTransformChanged = 0x20;  // set with 0x10, for subclasses
    static constexpr uint16_t kFlag40 = 0x40;            // set by the constructor, not read here
    static constexpr uint16_t kClipCull = 0x80;          // culled against the state's clip rectangle
    static constexpr uint16_t kTranslationOnly = 0x100;  // rotation and scale ignored
    static constexpr uint16_t kInitialFlags = 0x14E;

    BaseObject();
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    ~BaseObject() override;

    // ------------------------------------------------ tweenable properties
    const hgeVector& GetPosition() const override { return m_position; }
    void SetPosition(float x, float y) override;
    void SetPosition(const hgeVector& position) override;
    float GetX() const override { return m_position.x; }
    float GetY() const override { return m_position.y; }
    void SetX(float x) override;
    void SetY(float y) override;
    float GetWidth() const override { return m_width; }
    float GetHeight() const override { return m_height; }
    void SetWidth(float width) override;
    void SetHeight(float height) override;
    hgeVector GetSize() const override { return hgeVector(m_width, m_height); }
    void SetSize(float width, float height) override;
    void SetSize(const hgeVector& size) override;
    float GetRotation() const override { return m_rotation; }
    void SetRotation(float radians) override;
    const hgeVector& GetScale() const override { return m_scale; }
    void SetScale(float sx, float sy) override;
    void SetScale(const hgeVector& scale) override;
    float GetScaleX() const override { return m_scale.x; }
    void SetScaleX(float sx) override;
    float GetScaleY() const override { return m_scale.y; }
    void SetScaleY(float sy) override;
    // The opacity truncated toward zero, low 8 bits.
    uint8_t GetAlpha() const override;
    void SetAlpha(uint8_t alpha) override;

    // ------------------------------------------- display-object operations
    virtual bool IsPickable() { return true; }
    // The screen point mapped through the inverse of the last drawing's
    // matrix lies in (0, 0)..(hit width, hit height), edges included. An
    // object drawn with a singular matrix (scaled to nothing) is never hit.
    virtual bool HitTest(const hgeVector& screenPoint);
    // One coordinate against the untransformed span from the position to
    // the position plus the hit rectangle's width (height), edges included.
    virtual bool HitTestX(float x, float y);
    virtual bool HitTestY(float x, float y);
    virtual bool IsActive() { return m_active != 0; }
    // Frees loaded resources; nothing here. (Not the reference count.)
    virtual void Release() {}
    // Hands the object to its material, which walks its subtree (mode 0).
    virtual void RenderTree(const RenderState& state);
    // Immediate drawing outside the layer order; nothing here.
    virtual void Draw() {}
    virtual void SetPos(const float& x, const float& y);
    virtual void SetPos(const hgeVector& point);
    virtual void Move(const hgeVector& delta);
    virtual void SetOpacity(uint8_t opacity);
    // Clamped to 255; a value not above 0 gives 0.
    virtual void SetOpacityF(float opacity);
    virtual void SetScaleWidth(float sx);
    virtual void SetScaleHeight(float sy);
    virtual void SetUniformScale(float s);
    virtual void SetScaleVector(const hgeVector& scale);
    // Plays the GUI tween preset of that name once (its start opacity, then
    // its step lists side by side, every step once, all named tweenName)
    // and calls onDone (may be empty) with the object when the longest list
    // is over. False, and nothing changed, when no GUI preset has the name.
    // Defined with the tween templates (tween_templates.cpp).
    bool RunTweenTemplate(const std::string& presetName, const std::string& tweenName,
                          const std::function<void(BaseObject*)>& onDone);
    virtual bool Init() { return true; }
    // Per-frame update of the object and its children (see the .cpp).
    virtual void Update(float dt);
    // Per-frame step that even inactive objects get; nothing here.
    virtual void Animate(float dt);
    // Files the visible descendants in the root's draw list, for picking.
    virtual void CollectVisible();
    // Exchanges position, rotation, scale, both rectangles, opacity and
    // last drawn position; size, anchor, layer and flags stay. The mode is
    // for subclasses. True.
    virtual bool SwapTransform(BaseObject* other, int mode);
    // Moves the object among its parent's children by the layer rule;
    // nothing when the layer is unchanged.
    virtual void SetLayer(int layer);
    // Draws the object alone with the given state; nothing here.
    virtual void Render(const RenderState& state);
    // Called after the local matrix was rebuilt; nothing here.
    virtual void OnLocalTransformChanged() {}
    // As the one-argument form, with a mode: 0 files drawn objects in the
    // draw list, anything else draws them at once.
    virtual void RenderTree(const RenderState& state, int mode);

    // -------------------------------------------------------------- tree
    BaseObject* GetParent() const { return m_parent; }
    // Sets the parent pointer alone, without linking (used while cloning).
    void SetParentPointer(BaseObject* parent) { m_parent = parent; }
    BaseObject* GetFirstChild() const { return m_children.front(); }
    BaseObject* GetLastChild() const { return m_children.back(); }
    BaseObject* GetNextSibling() const { return GetNext(); }
    BaseObject* GetPrevSibling() const { return GetPrev(); }
    bool HasChildren() const { return !m_children.empty(); }
    size_t GetChildCount() const { return m_children.size(); }
    // The child by the layer rule (see AddChild below).
    void AddChild(BaseObject* child);
    // This object becomes a child of the parent; nothing for null.
    void AttachTo(BaseObject* parent);
    // Unlinks the object from its parent and answers the old parent (null
    // when there was none). The object dies here when nothing else holds it.
    BaseObject* RemoveFromParent();
    // RemoveFromParent on the child when this is its parent.
    void RemoveChild(BaseObject* child);
    void RemoveAllChildren();
    void SetChildrenLayer(int layer);
    void OffsetChildrenLayer(int delta);
    // The first direct child whose HasName is true, or null.
    intrusive_ptr<BaseObject> FindChild(const std::string& name) const;
    // The direct children in order; recursive: then the descendants, the
    // last child's first (see the .cpp).
    std::vector<intrusive_ptr<BaseObject>> GetChildren(bool recursive = false) const;
    // The object when it is a direct child of this one, else null.
    BaseObject* FindDirectChild(const BaseObject* object) const;
    int GetLayer() const { return m_layer; }

    // --------------------------------------------------------- transforms
    // The cached local matrix, rebuilt first when out of date.
    const Matrix23& GetLocalMatrix();
    // Its inverse (zero matrix when singular), and a parent point mapped
    // into local coordinates through it.
    const Matrix23& GetInverseLocalMatrix();
    hgeVector ParentToLocal(const hgeVector& point);
    // The local matrices of the object and of every ancestor, composed
    // fresh (object first, root last).
    Matrix23 GetGlobalTransform();
    hgeVector GetGlobalPosition();
    // The stored anchor values (as stored, fractions too) mapped through
    // the global transform.
    hgeVector GetGlobalAnchor();
    // The m0 coefficient of the global transform.
    float GetGlobalScaleFactor();
    // Moves the object so that its position lands on the screen point;
    // nothing when the ancestors' matrix is singular.
    void SetGlobalPosition(const hgeVector& screenPoint);
    // The screen point in the coordinates of the last drawing; (0, 0) when
    // that matrix is singular.
    hgeVector GlobalToLocal(const hgeVector& screenPoint);
    // The same, false (and *local untouched) when the matrix is singular.
    bool TryGlobalToLocal(const hgeVector& screenPoint, hgeVector* local);
    // The render matrix as if the object were drawn directly under an
    // identity state at full opacity; kept when the object is not drawable.
    void UpdateGlobalTransform();
    void UpdateInverseGlobalTransform();
    const Matrix23& GetRenderMatrix() const { return m_renderMatrix; }
    const Matrix23& GetInverseRenderMatrix() const { return m_inverseRenderMatrix; }
    // Position plus half the hit rectangle's size, each half an integer.
    hgeVector GetCenter() const;
    void CopyPositionFrom(const BaseObject* other);
    // Keep the object's place on screen while it leaves its parent
    // (position, scale and rotation turned into screen terms, then
    // RemoveFromParent), or while it joins a new one.
    void BakeParentTransform();
    void ReparentKeepTransform(BaseObject* newParent);
    // As BakeParentTransform, through the given object's matrices, without
    // any change of parent.
    void BakeTransformThrough(const BaseObject* through);
    // (0, 0) when the anchor is in the matrix, else minus the anchor
    // offset; and (width, height).
    ObjectBox GetLocalBox() const;
    // The point shifted by minus the anchor offset (unchanged when the
    // anchor is in the matrix).
    hgeVector ShiftByAnchor(const hgeVector& point) const;
    // The local box mapped through the matrix, from its two corners.
    ObjectBox MapLocalBox(const Matrix23& matrix) const;
    // The anchor offset in units.
    hgeVector GetAnchorOffset() const;

    // --------------------------------------------------- other properties
    bool IsVisible() const { return m_visible != 0; }
    void SetVisible(bool visible) { m_visible = visible ? 1 : 0; }
    void SetActiveFlag(bool active) { m_active = active ? 1 : 0; }
    bool IsDrawable() const { return (m_flags & kDrawable) != 0; }
    void SetDrawable(bool drawable) { SetFlag(kDrawable, drawable); }
    float GetOpacity() const { return m_opacity; }
    bool IsInputTransparent() const { return m_pickSkip != 0; }
    void SetInputTransparent(bool transparent) { m_pickSkip = transparent ? 1 : 0; }
    const ObjectRect& GetHitRect() const { return m_hitRect; }
    void SetHitRect(const ObjectRect& rect) { m_hitRect = rect; }
    const ObjectEdges& GetFitRect() const { return m_fitRect; }
    void SetFitRect(const ObjectEdges& rect) { m_fitRect = rect; }
    // The integer size an interface file's "size" gives: the hit
    // rectangle's width and height and the fit rectangle's right and bottom
    // edges (a negative side stays as it is); the display size is applied
    // again, so that controls laying out in these rectangles follow.
    void SetIntegerSize(int width, int height);
    const hgeVector& GetOriginPosition() const { return m_originPosition; }
    float GetOriginRotation() const { return m_originRotation; }
    const hgeVector& GetOriginScale() const { return m_originScale; }
    void SetOriginPosition(const hgeVector& position) { m_originPosition = position; }
    void SetOriginRotation(float rotation) { m_originRotation = rotation; }
    void SetOriginScale(const hgeVector& scale) { m_originScale = scale; }
    int32_t GetLayerOffset() const { return m_layerOffset; }
    void SetLayerOffset(int32_t offset) { m_layerOffset = offset; }
    const hgeVector& GetLastDrawnPosition() const { return m_lastDrawnPosition; }
    void SetLastDrawnPosition(const hgeVector& position) { m_lastDrawnPosition = position; }
    // The state computed for the object when it was last filed for drawing.
    const RenderState& GetRenderState() const { return m_renderState; }
    void SetRenderState(const RenderState& state) { m_renderState = state; }
    // 8 opens a clipped range for the scene's picking walk, 9 closes it.
    int32_t GetClipKind() const { return m_clipKind; }
    void SetClipKind(int32_t kind) { m_clipKind = kind; }
    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { m_text = text; }
    // The object's own material, or null to draw with its parent's.
    Material* GetMaterial() const { return m_material; }
    void SetMaterial(Material* material) { m_material = material; }
    const hgeVector& GetAnchor() const { return m_anchor; }
    // All three set the flags 0x31 (out of date, absolute anchor).
    void SetAnchor(const hgeVector& anchor);
    void SetAnchorAbsolute(const hgeVector& anchor);
    void SetAnchorXY(float x, float y);
    uint8_t GetDrawMode() const { return m_drawMode; }
    void SetDrawMode(uint8_t mode) { m_drawMode = mode; }
    uint16_t GetFlags() const { return m_flags; }
    void SetFlags(uint16_t flags) { m_flags = flags; }
    bool HasFlag(uint16_t bits) const { return (m_flags & bits) == bits; }
    void SetFlag(uint16_t bits, bool on)
    {
        if (on)
            m_flags = static_cast<uint16_t>(m_flags | bits);
        else
            m_flags = static_cast<uint16_t>(m_flags & ~bits);
    }

    // ------------------------------------------------- the drawing walk
    // The object's state from its parent's: false when it is not drawn
    // (not drawable, fully transparent or culled), its subtree with it.
    // Writes the render matrix.
    static bool ComputeRenderState(BaseObject* object, RenderState* out, const RenderState& parent);
    // ComputeRenderState, then, for a drawn object: with mode 0 the state is
    // stored in the object and the object filed in the root's draw list;
    // with another mode the object is drawn at once.
    static bool EmitForRender(BaseObject* object, RenderState* out, const RenderState& parent, int mode);
    // The name the materials know the same step by.
    static bool PrepareRenderState(BaseObject* object, RenderState* out, const RenderState& parent, int mode)
    {
        return EmitForRender(object, out, parent, mode);
    }

    // The root's draw list that drawing and picking fill; null when there
    // is no root (objects are then drawn but filed nowhere).
    static DrawList* GetRootDrawList();
    static void SetRootDrawList(DrawList* list);

private:
    friend void AddChild(BaseObject* parent, BaseObject* child);
    friend void InsertBefore(BaseObject* sibling, BaseObject* object);
    friend void InsertAfter(BaseObject* sibling, BaseObject* object);
    friend void InsertFirstChild(BaseObject* parent, BaseObject* child);
    friend void SetActive(BaseObject* object, bool active);
    friend void SetActiveExclusive(BaseObject* object, bool active);

    void MarkTransform() { m_flags = static_cast<uint16_t>(m_flags | kLocalOutOfDate | kTransformChanged); }
    void MarkScaleOrRotation()
    {
        m_flags = static_cast<uint16_t>((m_flags | kLocalOutOfDate | kTransformChanged) & ~kTranslationOnly);
    }
    // Links the child among the children by the layer rule and makes this
    // its parent; the child is already out of any list.
    void InsertByLayer(BaseObject* child);
    void AnimateSubtree(float dt);
    void BakeThrough(const Matrix23& p, const Matrix23& q);

    // What every frame's update and drawing walks read comes first, so
    // that a walk over a large tree touches few cache lines per object.
    uint16_t m_flags = kInitialFlags;
    uint8_t m_visible = 1;
    uint8_t m_active = 1;
    int32_t m_layer = 0;
    float m_opacity = 255.0f;
    BaseObject* m_parent = nullptr;  // not counted: the parent holds the child
    intrusive_list<BaseObject> m_children;
    Material* m_material = nullptr;
    Matrix23 m_localMatrix;
    Matrix23 m_renderMatrix;
    RenderState m_renderState;
    hgeVector m_position;
    float m_rotation = 0.0f;
    hgeVector m_scale{1.0f, 1.0f};
    float m_width = 0.0f;
    float m_height = 0.0f;
    hgeVector m_anchor;

    uint8_t m_pickSkip = 0;
    uint8_t m_reservedByte = 0;
    uint8_t m_drawMode = 0;
    int32_t m_clipKind = 0;
    ObjectRect m_hitRect;
    ObjectEdges m_fitRect;
    hgeVector m_originPosition;
    float m_originRotation = 0.0f;
    hgeVector m_originScale;
    int32_t m_layerOffset = 0;
    hgeVector m_lastDrawnPosition;
    Matrix23 m_inverseRenderMatrix;
    Matrix23 m_inverseLocalMatrix;
    std::string m_text;
};

// Tree operations; a null child or parent does nothing.
// Detaches the child from its old parent, then inserts it among the
// parent's children after those of a lower or equal layer (so later
// insertions go behind earlier ones of the same layer).
void AddChild(BaseObject* parent, BaseObject* child);
void AddChild(BaseObject* parent, const intrusive_ptr<BaseObject>& child);
void AddChild(const intrusive_ptr<BaseObject>& parent, BaseObject* child);
void AttachTo(BaseObject* child, BaseObject* parent);
void AttachTo(const intrusive_ptr<BaseObject>& child, BaseObject* parent);
void AttachTo(BaseObject* child, const intrusive_ptr<BaseObject>& parent);
// Ignoring layers: the object goes right before / after the sibling (under
// the sibling's parent), or first among the parent's children.
void InsertBefore(BaseObject* sibling, BaseObject* object);
void InsertAfter(BaseObject* sibling, BaseObject* object);
void InsertFirstChild(BaseObject* parent, BaseObject* child);
// The object and its direct children (one level) get the active value.
void SetActive(BaseObject* object, bool active);
// Every child of the object's parent gets the value, the object itself the
// opposite; nothing without a parent.
void SetActiveExclusive(BaseObject* object, bool active);
