// The display object: a node of the display tree with its children, layer,
// opacity, size, visibility, own material and the render state computed
// for it when it was last drawn.
//
// Reference counted: a parent holds its children by counted references.
// Main thread only. For now this is the least form that the materials'
// tree walk needs (children, visibility, opacity, a plain local transform,
// the render state); tweens, events, hit tests, the root stage's visible
// map and the full transform model will live here.
#pragma once

#include <string>

#include "objects/RenderState.h"

class Material;

class BaseObject {
public:
    BaseObject();
    virtual ~BaseObject();
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;

    void AddRef() { ++m_refs; }
    // Drops a reference; the last one deletes the object.
    void Release();
    int GetRefCount() const { return m_refs; }

    // Appends a child, which the parent then holds by a counted reference;
    // nothing for a null child.
    void AddChild(BaseObject* child);
    void RemoveAllChildren();
    BaseObject* GetParent() const { return m_parent; }
    BaseObject* GetFirstChild() const { return m_firstChild; }
    BaseObject* GetNextSibling() const { return m_nextSibling; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // Objects without the drawable bit are skipped, with their subtrees.
    bool IsDrawable() const { return m_drawable; }
    void SetDrawable(bool drawable) { m_drawable = drawable; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    int GetOpacity() const { return m_opacity; }
    void SetOpacity(int opacity) { m_opacity = opacity; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    void SetSize(float width, float height)
    {
        m_width = width;
        m_height = height;
    }
    // The object's own material, or null to draw with its parent's.
    Material* GetMaterial() const { return m_material; }
    void SetMaterial(Material* material) { m_material = material; }
    // The local transform, in the render state's layout (a, b, c, d, tx, ty).
    void SetLocalTransform(float a, float b, float c, float d, float tx, float ty);
    // The state computed for the object when it was last drawn.
    const RenderState& GetRenderState() const { return m_renderState; }

    // Draws the object alone with the given state.
    virtual void Render(const RenderState& state);
    // Draws the subtree: the state's copy takes the object's own material
    // when it has one, and that material walks the subtree.
    virtual void RenderTree(const RenderState& state, int mode);

    // Derives an object's state from its parent's: false when the object
    // is not drawable or fully transparent. Otherwise the state is stored
    // in the object and, with a mode other than 0, the object is drawn at
    // once.
    static bool PrepareRenderState(BaseObject* object, RenderState* out, const RenderState& parent, int mode);

    std::string name;

private:
    int m_refs = 0;
    BaseObject* m_parent = nullptr;
    BaseObject* m_firstChild = nullptr;   // counted
    BaseObject* m_nextSibling = nullptr;  // counted
    bool m_visible = true;
    bool m_drawable = true;
    int m_layer = 0;
    int m_opacity = 255;
    float m_width = 0.0f;
    float m_height = 0.0f;
    Material* m_material = nullptr;
    float m_local[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    RenderState m_renderState;
};
