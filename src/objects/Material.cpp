#include "objects/Material.h"

#include "objects/BaseObject.h"
#include "objects/RenderState.h"

hgeVector g_sceneOffset;

namespace {

Material* g_currentMaterial = nullptr;

}  // namespace

void SetCurrentMaterial(Material* material)
{
    if (material == g_currentMaterial)
        return;
    Material* previous = g_currentMaterial;
    if (previous)
        previous->Deactivate();
    if (material)
        material->Activate(previous);
    g_currentMaterial = material;
}

Material* GetCurrentMaterial()
{
    return g_currentMaterial;
}

Material::~Material()
{
    if (g_currentMaterial == this)
        g_currentMaterial = nullptr;
}

void Material::Activate(Material* previous)
{
    (void)previous;
}

void Material::Deactivate()
{
}

void Material::RenderTree(BaseObject* object, const RenderState& parent, int mode)
{
    if (!object || !object->IsVisible())
        return;
    RenderState state;
    if (!BaseObject::PrepareRenderState(object, &state, parent, mode))
        return;
    intrusive_ptr<BaseObject> child(object->GetFirstChild());
    while (child) {
        // The reference keeps the child alive through its own visit, even
        // when it leaves the tree meanwhile (its links are then cleared and
        // the walk over its siblings ends).
        child->RenderTree(state, mode);
        child = child->GetNextSibling();
    }
}

void Material::DrawMesh(hgeDistortionMesh*, const RenderState&, const float*, float, float, float, float)
{
}

void Material::DrawSpriteInPlace(hgeSprite*, const RenderState&, const float*, float, float)
{
}

void Material::DrawFrame(CAnimObject*, const RenderState&)
{
}

void Material::DrawSprite(hgeSprite*, const RenderState&)
{
}

void Material::SetMask(hgeSprite*, const float*, const float*, int)
{
}
