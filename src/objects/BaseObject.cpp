#include "objects/BaseObject.h"

#include <algorithm>
#include <cmath>

#include "objects/Material.h"
#include "engine/render/debug_draw.h"
#include "objects/DrawList.h"

namespace {

DrawList* g_rootDrawList = nullptr;

float Length(float a, float b)
{
    return hgeVector(a, b).Length();
}

}  // namespace

BaseObject::BaseObject() = default;

BaseObject::~BaseObject()
{
    // Stopping the tweens dispatches completion events whose targets are
    // counted references to this object, and listeners may take more.
    // The count is already 0 here: without this reference the first such
    // pointer to let go would delete the object a second time.
    AddRef();
    StopAllTweens(false);
    RemoveAllChildren();
    m_children.unlink_all();
    // An object whose owner deletes it explicitly (not counted) may still
    // be in its parent's list, which would keep a dangling link.
    if (intrusive_list<BaseObject>* owner = GetOwnerList())
        owner->unlink(this);
    // Nor may the last frame's draw list keep naming it: its entries do not
    // keep such an object alive.
    if (IsNotCounted() && g_rootDrawList)
        g_rootDrawList->Remove(this);
    m_parent = nullptr;
    m_text.clear();
}

// ------------------------------------------------------------ properties --

void BaseObject::SetPosition(float x, float y)
{
    m_position.x = x;
    m_position.y = y;
    MarkTransform();
}

void BaseObject::SetPosition(const hgeVector& position)
{
    SetPos(position);
}

void BaseObject::SetX(float x)
{
    m_position.x = x;
    MarkTransform();
}

void BaseObject::SetY(float y)
{
    m_position.y = y;
    MarkTransform();
}

void BaseObject::SetWidth(float width)
{
    m_width = width;
    MarkTransform();
}

void BaseObject::SetHeight(float height)
{
    m_height = height;
    MarkTransform();
}

void BaseObject::SetSize(float width, float height)
{
    m_width = width;
    m_height = height;
    MarkTransform();
}

void BaseObject::SetSize(const hgeVector& size)
{
    SetSize(size.x, size.y);
}

void BaseObject::SetIntegerSize(int width, int height)
{
    if (width >= 0) {
        m_hitRect.width = width;
        m_fitRect.right = m_fitRect.left + width;
    }
    if (height >= 0) {
        m_hitRect.height = height;
        m_fitRect.bottom = m_fitRect.top + height;
    }
    SetSize(GetSize());
}

void BaseObject::SetRotation(float radians)
{
    m_rotation = radians;
    MarkScaleOrRotation();
}

void BaseObject::SetScale(float sx, float sy)
{
    m_scale.x = sx;
    m_scale.y = sy;
    MarkScaleOrRotation();
}

void BaseObject::SetScale(const hgeVector& scale)
{
    SetScale(scale.x, scale.y);
}

void BaseObject::SetScaleX(float sx)
{
    m_scale.x = sx;
    MarkScaleOrRotation();
}

void BaseObject::SetScaleY(float sy)
{
    m_scale.y = sy;
    MarkScaleOrRotation();
}

uint8_t BaseObject::GetAlpha() const
{
    return static_cast<uint8_t>(static_cast<int32_t>(m_opacity) & 0xFF);
}

void BaseObject::SetAlpha(uint8_t alpha)
{
    m_opacity = static_cast<float>(alpha);
}

void BaseObject::SetPos(const float& x, const float& y)
{
    m_position.x = x;
    m_position.y = y;
    MarkTransform();
}

void BaseObject::SetPos(const hgeVector& point)
{
    SetPos(point.x, point.y);
}

void BaseObject::Move(const hgeVector& delta)
{
    SetPos(m_position + delta);
}

void BaseObject::SetOpacity(uint8_t opacity)
{
    m_opacity = static_cast<float>(opacity);
}

void BaseObject::SetOpacityF(float opacity)
{
    m_opacity = opacity > 0.0f ? std::min(opacity, 255.0f) : 0.0f;
}

void BaseObject::SetScaleWidth(float sx)
{
    SetScaleX(sx);
}

void BaseObject::SetScaleHeight(float sy)
{
    SetScaleY(sy);
}

void BaseObject::SetUniformScale(float s)
{
    SetScale(s, s);
}

void BaseObject::SetScaleVector(const hgeVector& scale)
{
    SetScale(scale.x, scale.y);
}

void BaseObject::SetAnchor(const hgeVector& anchor)
{
    m_anchor = anchor;
    m_flags = static_cast<uint16_t>(m_flags | kLocalOutOfDate | kTransformChanged | kAbsoluteAnchor);
}

void BaseObject::SetAnchorAbsolute(const hgeVector& anchor)
{
    SetAnchor(anchor);
}

void BaseObject::SetAnchorXY(float x, float y)
{
    SetAnchor(hgeVector(x, y));
}

bool BaseObject::SwapTransform(BaseObject* other, int mode)
{
    (void)mode;
    if (!other || other == this)
        return other != nullptr;
    std::swap(m_position, other->m_position);
    std::swap(m_rotation, other->m_rotation);
    std::swap(m_scale, other->m_scale);
    std::swap(m_hitRect, other->m_hitRect);
    std::swap(m_fitRect, other->m_fitRect);
    std::swap(m_opacity, other->m_opacity);
    std::swap(m_lastDrawnPosition, other->m_lastDrawnPosition);
    // The cached matrices still place each object where the other one is
    // now: both must be rebuilt, or the swap would not show.
    MarkTransform();
    other->MarkTransform();
    return true;
}

// ------------------------------------------------------------------ tree --

void BaseObject::InsertByLayer(BaseObject* child)
{
    // From the back: the new child goes after the last child whose layer
    // is not above its own, so it lands behind its equals.
    BaseObject* where = m_children.back();
    while (where && where->m_layer > child->m_layer)
        where = where->GetPrev();
    if (where) {
        if (!where->m_parent) {
            // A damaged list: nothing is inserted.
            child->m_parent = nullptr;
            return;
        }
        m_children.insert_after(where, child);
    } else {
        m_children.push_front(child);
    }
    child->m_parent = this;
}

void AddChild(BaseObject* parent, BaseObject* child)
{
    if (!parent || !child)
        return;
    intrusive_ptr<BaseObject> keep(child);
    child->RemoveFromParent();
    parent->InsertByLayer(child);
}

void AddChild(BaseObject* parent, const intrusive_ptr<BaseObject>& child)
{
    AddChild(parent, child.get());
}

void AddChild(const intrusive_ptr<BaseObject>& parent, BaseObject* child)
{
    AddChild(parent.get(), child);
}

void AttachTo(BaseObject* child, BaseObject* parent)
{
    if (parent)
        AddChild(parent, child);
}

void AttachTo(const intrusive_ptr<BaseObject>& child, BaseObject* parent)
{
    AttachTo(child.get(), parent);
}

void AttachTo(BaseObject* child, const intrusive_ptr<BaseObject>& parent)
{
    AttachTo(child, parent.get());
}

void BaseObject::AddChild(BaseObject* child)
{
    ::AddChild(this, child);
}

void BaseObject::AttachTo(BaseObject* parent)
{
    ::AttachTo(this, parent);
}

BaseObject* BaseObject::RemoveFromParent()
{
    BaseObject* parent = m_parent;
    if (!parent)
        return nullptr;
    m_parent = nullptr;
    // May delete this object: nothing of it is touched afterwards.
    parent->m_children.unlink(this);
    return parent;
}

void BaseObject::RemoveChild(BaseObject* child)
{
    if (child && child->m_parent == this)
        child->RemoveFromParent();
}

void BaseObject::RemoveAllChildren()
{
    intrusive_ptr<BaseObject> child(m_children.front());
    while (child) {
        intrusive_ptr<BaseObject> next(child->GetNext());
        if (child->m_parent == this) {
            child->m_parent = nullptr;
            m_children.unlink(child.get());
        }
        child = next;
    }
}

void BaseObject::SetLayer(int layer)
{
    if (layer == m_layer)
        return;
    m_layer = layer;
    BaseObject* parent = m_parent;
    if (!parent)
        return;
    intrusive_ptr<BaseObject> keep(this);
    parent->m_children.unlink(this);
    parent->InsertByLayer(this);
}

void BaseObject::SetChildrenLayer(int layer)
{
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false))
        child->SetLayer(layer);
}

void BaseObject::OffsetChildrenLayer(int delta)
{
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false))
        child->SetLayer(child->GetLayer() + delta);
}

intrusive_ptr<BaseObject> BaseObject::FindChild(const std::string& name) const
{
    for (BaseObject* child = m_children.front(); child; child = child->GetNext())
        if (child->HasName(name))
            return intrusive_ptr<BaseObject>(child);
    return nullptr;
}

std::vector<intrusive_ptr<BaseObject>> BaseObject::GetChildren(bool recursive) const
{
    std::vector<intrusive_ptr<BaseObject>> result;
    std::vector<const BaseObject*> pending;  // objects whose children are still to list
    const BaseObject* current = this;
    for (;;) {
        for (BaseObject* child = current->m_children.front(); child; child = child->GetNext()) {
            result.emplace_back(child);
            if (recursive && child->HasChildren())
                pending.push_back(child);
        }
        if (pending.empty())
            break;
        current = pending.back();
        pending.pop_back();
    }
    return result;
}

BaseObject* BaseObject::FindDirectChild(const BaseObject* object) const
{
    for (BaseObject* child = m_children.front(); child; child = child->GetNext())
        if (child == object)
            return child;
    return nullptr;
}

void InsertBefore(BaseObject* sibling, BaseObject* object)
{
    if (!sibling || !object || sibling == object || !sibling->m_parent)
        return;
    BaseObject* parent = sibling->m_parent;
    intrusive_ptr<BaseObject> keep(object);
    object->RemoveFromParent();
    parent->m_children.insert_before(sibling, object);
    if (parent->m_children.contains(object))
        object->m_parent = parent;
}

void InsertAfter(BaseObject* sibling, BaseObject* object)
{
    if (!sibling || !object || sibling == object || !sibling->m_parent)
        return;
    BaseObject* parent = sibling->m_parent;
    intrusive_ptr<BaseObject> keep(object);
    object->RemoveFromParent();
    parent->m_children.insert_after(sibling, object);
    if (parent->m_children.contains(object))
        object->m_parent = parent;
}

void InsertFirstChild(BaseObject* parent, BaseObject* child)
{
    if (!parent || !child)
        return;
    intrusive_ptr<BaseObject> keep(child);
    child->RemoveFromParent();
    parent->m_children.push_front(child);
    child->m_parent = parent;
}

void SetActive(BaseObject* object, bool active)
{
    if (!object)
        return;
    object->m_active = active ? 1 : 0;
    for (BaseObject* child = object->GetFirstChild(); child; child = child->GetNext())
        child->m_active = active ? 1 : 0;
}

void SetActiveExclusive(BaseObject* object, bool active)
{
    if (!object || !object->m_parent)
        return;
    for (BaseObject* child = object->m_parent->GetFirstChild(); child; child = child->GetNext())
        child->m_active = active ? 1 : 0;
    object->m_active = active ? 0 : 1;
}

// ------------------------------------------------------------ transforms --

hgeVector BaseObject::GetAnchorOffset() const
{
    if (m_flags & kAbsoluteAnchor)
        return m_anchor;
    return hgeVector(m_anchor.x * m_width, m_anchor.y * m_height);
}

const Matrix23& BaseObject::GetLocalMatrix()
{
    if (!(m_flags & kLocalOutOfDate))
        return m_localMatrix;
    Matrix23 local;
    if (!(m_flags & kTranslationOnly)) {
        float c = 1.0f;
        float s = 0.0f;
        if (m_rotation != 0.0f) {
            c = static_cast<float>(std::cos(static_cast<double>(m_rotation)));
            s = static_cast<float>(std::sin(static_cast<double>(m_rotation)));
        }
        local.m[0] = m_scale.x * c;
        local.m[1] = m_scale.x * s;
        local.m[2] = -m_scale.y * s;
        local.m[3] = m_scale.y * c;
    }
    local.m[4] = m_position.x;
    local.m[5] = m_position.y;
    if (m_flags & kAnchorInMatrix) {
        // The anchor point lands on the position and is the centre of
        // rotation and scale.
        const hgeVector a = GetAnchorOffset();
        local.m[4] = m_position.x - a.x * local.m[0] - a.y * local.m[2];
        local.m[5] = m_position.y - a.x * local.m[1] - a.y * local.m[3];
    }
    m_localMatrix = local;
    m_flags = static_cast<uint16_t>(m_flags & ~kLocalOutOfDate);
    OnLocalTransformChanged();
    return m_localMatrix;
}

const Matrix23& BaseObject::GetInverseLocalMatrix()
{
    Invert(GetLocalMatrix(), &m_inverseLocalMatrix);
    return m_inverseLocalMatrix;
}

hgeVector BaseObject::ParentToLocal(const hgeVector& point)
{
    return GetInverseLocalMatrix().Map(point);
}

Matrix23 BaseObject::GetGlobalTransform()
{
    Matrix23 result = GetLocalMatrix();
    for (BaseObject* p = m_parent; p; p = p->m_parent)
        result = Multiply(result, p->GetLocalMatrix());
    return result;
}

hgeVector BaseObject::GetGlobalPosition()
{
    return GetGlobalTransform().Translation();
}

hgeVector BaseObject::GetGlobalAnchor()
{
    return GetGlobalTransform().Map(m_anchor);
}

float BaseObject::GetGlobalScaleFactor()
{
    return GetGlobalTransform().m[0];
}

void BaseObject::SetGlobalPosition(const hgeVector& screenPoint)
{
    Matrix23 ancestors;
    for (BaseObject* p = m_parent; p; p = p->m_parent)
        ancestors = Multiply(ancestors, p->GetLocalMatrix());
    Matrix23 inverse;
    if (!Invert(ancestors, &inverse))
        return;  // an ancestor scaled to nothing: no point maps there
    SetPos(inverse.Map(screenPoint));
}

bool BaseObject::TryGlobalToLocal(const hgeVector& screenPoint, hgeVector* local)
{
    if (!Invert(m_renderMatrix, &m_inverseRenderMatrix))
        return false;
    if (local)
        *local = m_inverseRenderMatrix.Map(screenPoint);
    return true;
}

hgeVector BaseObject::GlobalToLocal(const hgeVector& screenPoint)
{
    hgeVector local;
    TryGlobalToLocal(screenPoint, &local);
    return local;
}

void BaseObject::UpdateGlobalTransform()
{
    if (!(m_flags & kDrawable))
        return;
    const float opacity = m_opacity;
    m_opacity = 255.0f;
    RenderState state;
    ComputeRenderState(this, &state, RenderState());
    m_opacity = opacity;
}

void BaseObject::UpdateInverseGlobalTransform()
{
    Invert(m_renderMatrix, &m_inverseRenderMatrix);
}

hgeVector BaseObject::GetCenter() const
{
    return hgeVector(m_position.x + static_cast<float>(m_hitRect.width / 2),
                     m_position.y + static_cast<float>(m_hitRect.height / 2));
}

void BaseObject::CopyPositionFrom(const BaseObject* other)
{
    if (other)
        SetPos(other->m_position);
}

void BaseObject::BakeThrough(const Matrix23& p, const Matrix23& q)
{
    SetPos(p.Map(m_position));
    SetScaleVector(hgeVector(m_scale.x / Length(q.m[0], q.m[2]), m_scale.y / Length(q.m[1], q.m[3])));
    SetRotation(m_rotation - static_cast<float>(std::atan2(static_cast<double>(-p.m[1]), static_cast<double>(p.m[0]))));
}

void BaseObject::BakeParentTransform()
{
    if (!m_parent)
        return;
    BakeThrough(m_parent->m_renderMatrix, m_parent->m_inverseRenderMatrix);
    RemoveFromParent();
}

void BaseObject::BakeTransformThrough(const BaseObject* through)
{
    if (through)
        BakeThrough(through->m_renderMatrix, through->m_inverseRenderMatrix);
}

void BaseObject::ReparentKeepTransform(BaseObject* newParent)
{
    if (!newParent)
        return;
    const Matrix23& q = newParent->m_inverseRenderMatrix;
    SetPos(q.Map(m_position));
    SetScaleVector(hgeVector(m_scale.x * Length(q.m[0], q.m[2]), m_scale.y * Length(q.m[1], q.m[3])));
    SetRotation(m_rotation - static_cast<float>(std::atan2(static_cast<double>(-q.m[1]), static_cast<double>(q.m[0]))));
    ::AddChild(newParent, this);
}

ObjectBox BaseObject::GetLocalBox() const
{
    ObjectBox box;
    if (!(m_flags & kAnchorInMatrix)) {
        const hgeVector a = GetAnchorOffset();
        box.x = -a.x;
        box.y = -a.y;
    }
    box.width = m_width;
    box.height = m_height;
    return box;
}

hgeVector BaseObject::ShiftByAnchor(const hgeVector& point) const
{
    if (m_flags & kAnchorInMatrix)
        return point;
    return point - GetAnchorOffset();
}

ObjectBox BaseObject::MapLocalBox(const Matrix23& matrix) const
{
    const ObjectBox local = GetLocalBox();
    const hgeVector a = matrix.Map(hgeVector(local.x, local.y));
    const hgeVector b = matrix.Map(hgeVector(local.x + local.width, local.y + local.height));
    ObjectBox box;
    box.x = a.x;
    box.y = a.y;
    box.width = b.x - a.x;
    box.height = b.y - a.y;
    return box;
}

// ------------------------------------------------------------ hit tests --

bool BaseObject::HitTest(const hgeVector& screenPoint)
{
    hgeVector local;
    if (!TryGlobalToLocal(screenPoint, &local))
        return false;
    return local.x >= 0.0f && local.x <= static_cast<float>(m_hitRect.width) && local.y >= 0.0f &&
           local.y <= static_cast<float>(m_hitRect.height);
}

bool BaseObject::HitTestX(float x, float y)
{
    (void)y;
    return x >= m_position.x && x <= m_position.x + static_cast<float>(m_hitRect.width);
}

bool BaseObject::HitTestY(float x, float y)
{
    (void)x;
    return y >= m_position.y && y <= m_position.y + static_cast<float>(m_hitRect.height);
}

// ---------------------------------------------------------------- update --

void BaseObject::Update(float dt)
{
    if (!m_visible)
        return;
    // The reference keeps a child alive through its own step; the next
    // child is read afterwards, so a child that left its parent meanwhile
    // (its links cleared) ends the walk for this frame.
    intrusive_ptr<BaseObject> child(m_children.front());
    while (child) {
        child->Animate(dt);
        const bool active = child->IsActive();
        if (active && child->m_parent && child->m_visible)
            child->Update(dt);
        if (!active)
            child->AnimateSubtree(dt);
        child = child->GetNext();
    }
}

void BaseObject::AnimateSubtree(float dt)
{
    if (!m_visible)
        return;
    intrusive_ptr<BaseObject> child(m_children.front());
    while (child) {
        child->Animate(dt);
        if (child->m_parent && child->m_visible)
            child->AnimateSubtree(dt);
        child = child->GetNext();
    }
}

void BaseObject::Animate(float dt)
{
    (void)dt;
}

void BaseObject::CollectVisible()
{
    DrawList* list = g_rootDrawList;
    if (!list)
        return;
    intrusive_ptr<BaseObject> child(m_children.front());
    while (child) {
        intrusive_ptr<BaseObject> next(child->GetNext());
        if (child->m_parent && child->m_visible) {
            list->Insert(child->m_layer, child.get());
            child->CollectVisible();
        }
        child = next;
    }
}

// --------------------------------------------------------------- drawing --

void BaseObject::Render(const RenderState& state)
{
    (void)state;
}

void BaseObject::RenderTree(const RenderState& state)
{
    RenderTree(state, 0);
}

void BaseObject::RenderTree(const RenderState& state, int mode)
{
    RenderState copy = state;
    if (m_material)
        copy.material = m_material;
    if (copy.material)
        copy.material->RenderTree(this, copy, mode);
}

bool BaseObject::ComputeRenderState(BaseObject* object, RenderState* out, const RenderState& parent)
{
    if (!object || !out || !(object->m_flags & kDrawable))
        return false;
    const int alpha = (static_cast<int32_t>(object->m_opacity) & 0xFF) * parent.alpha / 255;
    if (alpha == 0)
        return false;

    RenderState state = parent;
    state.alpha = static_cast<uint8_t>(alpha);
    const Matrix23& local = object->GetLocalMatrix();
    const Matrix23 p = parent.GetMatrix();
    Matrix23 matrix;
    if (object->m_flags & kTranslationOnly) {
        // Only the translation is the object's own: the parent's linear part
        // is kept as it is.
        matrix = p;
        matrix.m[4] = p.MapX(local.m[4], local.m[5]);
        matrix.m[5] = p.MapY(local.m[4], local.m[5]);
    } else {
        matrix = Multiply(local, p);
    }
    state.SetMatrix(matrix);
    object->m_renderMatrix = matrix;

    // Two corners only: meant for unrotated, unmirrored objects. Without a
    // clip rectangle there is nothing to cull against.
    if ((object->m_flags & kClipCull) && state.clip) {
        const ObjectBox box = object->GetLocalBox();
        const float leftX = matrix.MapX(box.x, box.y);
        const float topY = matrix.MapY(box.x, box.y);
        const float rightX = matrix.MapX(box.x + box.width, box.y + box.height);
        const float bottomY = matrix.MapY(box.x + box.width, box.y + box.height);
        const ClipRect& clip = *state.clip;
        if (!(std::min(clip.x + clip.width, rightX) - std::max(clip.x, leftX) > 0.0f))
            return false;
        if (!(std::min(clip.y + clip.height, bottomY) - std::max(clip.y, topY) > 0.0f))
            return false;
    }
    *out = state;
    return true;
}

bool BaseObject::EmitForRender(BaseObject* object, RenderState* out, const RenderState& parent, int mode)
{
    if (!ComputeRenderState(object, out, parent))
        return false;
    if (mode != 0) {
        object->Render(*out);
    } else {
        object->m_renderState = *out;
        if (g_rootDrawList)
            g_rootDrawList->Insert(object->m_layer, object);
    }
    return true;
}

DrawList* BaseObject::GetRootDrawList()
{
    return g_rootDrawList;
}

void BaseObject::SetRootDrawList(DrawList* list)
{
    g_rootDrawList = list;
}
