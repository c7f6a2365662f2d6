#include "objects/BaseObject.h"

#include "engine/Material.h"

BaseObject::BaseObject() = default;

BaseObject::~BaseObject()
{
    RemoveAllChildren();
}

void BaseObject::Release()
{
    if (--m_refs <= 0)
        delete this;
}

void BaseObject::AddChild(BaseObject* child)
{
    if (!child)
        return;
    child->AddRef();
    child->m_parent = this;
    child->m_nextSibling = nullptr;
    if (!m_firstChild) {
        m_firstChild = child;
        return;
    }
    BaseObject* last = m_firstChild;
    while (last->m_nextSibling)
        last = last->m_nextSibling;
    last->m_nextSibling = child;
}

void BaseObject::RemoveAllChildren()
{
    BaseObject* child = m_firstChild;
    m_firstChild = nullptr;
    while (child) {
        BaseObject* next = child->m_nextSibling;
        child->m_nextSibling = nullptr;
        child->m_parent = nullptr;
        child->Release();
        child = next;
    }
}

void BaseObject::SetLocalTransform(float a, float b, float c, float d, float tx, float ty)
{
    m_local[0] = a;
    m_local[1] = b;
    m_local[2] = c;
    m_local[3] = d;
    m_local[4] = tx;
    m_local[5] = ty;
}

void BaseObject::Render(const RenderState& state)
{
    (void)state;
}

void BaseObject::RenderTree(const RenderState& state, int mode)
{
    RenderState copy = state;
    if (m_material)
        copy.material = m_material;
    if (copy.material)
        copy.material->RenderTree(this, copy, mode);
}

bool BaseObject::PrepareRenderState(BaseObject* object, RenderState* out, const RenderState& parent, int mode)
{
    if (!object || !out || !object->m_drawable)
        return false;
    const int alpha = (object->m_opacity & 0xFF) * parent.alpha / 255;
    if (alpha == 0)
        return false;

    RenderState state = parent;
    state.alpha = static_cast<uint8_t>(alpha);
    // Local first, then the parent's transform.
    const float* l = object->m_local;
    const float* p = parent.m;
    state.m[0] = p[0] * l[0] + p[2] * l[1];
    state.m[1] = p[1] * l[0] + p[3] * l[1];
    state.m[2] = p[0] * l[2] + p[2] * l[3];
    state.m[3] = p[1] * l[2] + p[3] * l[3];
    state.m[4] = p[0] * l[4] + p[2] * l[5] + p[4];
    state.m[5] = p[1] * l[4] + p[3] * l[5] + p[5];

    *out = state;
    object->m_renderState = state;
    if (mode != 0)
        object->Render(state);
    return true;
}
