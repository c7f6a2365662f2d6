#include "objects/STDMaterial.h"

#include <utility>

#include "engine/services/AutomaticTest.h"
#include "engine/services/Service.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeDistortionMesh.h"
#include "engine/render/hgeSprite.h"
#include "objects/CAnimObject.h"
#include "objects/RenderState.h"

std::unique_ptr<STDMaterial> g_defaultMaterial;

namespace {

constexpr int kEndKey = 0x23;
constexpr uint32_t kMeshOutlineColor = 0xFF00FFFF;

uint32_t WithAlpha(uint32_t color, uint32_t alpha)
{
    return (color & 0x00FFFFFFu) | (alpha << 24);
}

// A local point p lands on M (p - pivot) + translation + position.
void Place(hgeVertex& v, const RenderState& s, float px, float py, float pivotX, float pivotY, float posX,
           float posY)
{
    const float lx = px - pivotX;
    const float ly = py - pivotY;
    v.x = s.m[0] * lx + s.m[2] * ly + s.m[4] + posX;
    v.y = s.m[1] * lx + s.m[3] * ly + s.m[5] + posY;
}

float Offset(const float* offsets, int index)
{
    return offsets ? offsets[index] : 0.0f;
}

// The four corners of a texture rectangle, clockwise from the top-left.
void RectCorners(float x, float y, float w, float h, float cx[4], float cy[4])
{
    cx[0] = x;
    cy[0] = y;
    cx[1] = x + w;
    cy[1] = y;
    cx[2] = x + w;
    cy[2] = y + h;
    cx[3] = x;
    cy[3] = y + h;
}

}  // namespace

STDMaterial::~STDMaterial() = default;

void STDMaterial::DrawMesh(hgeDistortionMesh* mesh, const RenderState& state, const float* offsets, float x, float y,
                           float pivotX, float pivotY)
{
    SetCurrentMaterial(state.material);
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!mesh || !hge)
        return;
    const bool outline = Service<AutomaticTest>::Get().IsDebugDraw() && hge->Input_GetKeyState(kEndKey);
    const uint32_t alpha = state.alpha;
    hgeQuad quad{};
    quad.tex = mesh->GetTexture();
    quad.blend = mesh->GetBlendMode();
    for (int i = 0; i + 1 < mesh->GetRows(); ++i) {
        for (int j = 0; j + 1 < mesh->GetColumns(); ++j) {
            const hgeVertex* nodes[4] = {mesh->GetNode(j, i), mesh->GetNode(j + 1, i), mesh->GetNode(j + 1, i + 1),
                                         mesh->GetNode(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                const hgeVertex& n = *nodes[k];
                hgeVertex& v = quad.v[k];
                Place(v, state, n.x + Offset(offsets, 2 * k), n.y + Offset(offsets, 2 * k + 1), pivotX, pivotY,
                      x + pivotX, y + pivotY);
                v.z = 1.0f;
                v.col = WithAlpha(n.col, alpha);
                v.tx = n.tx;
                v.ty = n.ty;
                v.tx2 = 0.0f;
                v.ty2 = 0.0f;
            }
            hge->Gfx_RenderQuad(&quad);
            if (outline) {
                for (int k = 0; k < 4; ++k) {
                    const hgeVertex& a = quad.v[k];
                    const hgeVertex& b = quad.v[(k + 1) % 4];
                    DrawLine(a.x, a.y, b.x, b.y, kMeshOutlineColor, 0.0f, 0.0f);
                }
            }
        }
    }
}

void STDMaterial::DrawSpriteInPlace(hgeSprite* sprite, const RenderState& state, const float* offsets, float x,
                                    float y)
{
    SetCurrentMaterial(state.material);
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!sprite || !hge)
        return;
    float rx, ry, rw, rh;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    float hotX, hotY;
    sprite->GetHotSpot(&hotX, &hotY);
    float cx[4], cy[4];
    RectCorners(rx, ry, rw, rh, cx, cy);

    hgeQuad quad = sprite->GetQuad();
    const uint32_t color = WithAlpha(sprite->GetColor(0), state.alpha);
    for (int k = 0; k < 4; ++k) {
        hgeVertex& v = quad.v[k];
        Place(v, state, cx[k] + Offset(offsets, 2 * k), cy[k] + Offset(offsets, 2 * k + 1), hotX, hotY,
              x + g_sceneOffset.x, y + g_sceneOffset.y);
        v.z = 1.0f;
        v.col = color;
    }
    hge->Gfx_RenderQuad(&quad);
}

void STDMaterial::DrawFrame(CAnimObject* object, const RenderState& state)
{
    SetCurrentMaterial(state.material);
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!object || !hge)
        return;
    hgeSprite* frame = object->GetCurrentFrame();
    if (!frame)
        return;
    float hotX, hotY;
    frame->GetHotSpot(&hotX, &hotY);
    float cx[4], cy[4];
    RectCorners(0.0f, 0.0f, object->GetWidth(), object->GetHeight(), cx, cy);

    hgeQuad quad = frame->GetQuad();
    const uint32_t color = WithAlpha(frame->GetColor(0), state.alpha);
    for (int k = 0; k < 4; ++k) {
        hgeVertex& v = quad.v[k];
        Place(v, state, cx[k], cy[k], hotX, hotY, 0.0f, 0.0f);
        v.z = 0.5f;
        v.col = color;
    }
    hge->Gfx_RenderQuad(&quad);
}

void STDMaterial::DrawSprite(hgeSprite* sprite, const RenderState& state)
{
    SetCurrentMaterial(state.material);
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!sprite || !hge || !sprite->GetTexture())
        return;
    float rx, ry, rw, rh;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    float hotX, hotY;
    sprite->GetHotSpot(&hotX, &hotY);
    float cx[4], cy[4];
    RectCorners(0.0f, 0.0f, rw, rh, cx, cy);

    hgeQuad quad = sprite->GetQuad();
    const uint32_t spriteColor = sprite->GetColor(0);
    const uint32_t alpha = (spriteColor >> 24) * state.alpha / 255;
    const uint32_t color = WithAlpha(spriteColor, alpha);

    // Texture coordinates from the rectangle and the texture's size, so a
    // sprite whose coordinates were left stale still samples its rectangle.
    const float texW = static_cast<float>(hge->Texture_GetWidth(quad.tex));
    const float texH = static_cast<float>(hge->Texture_GetHeight(quad.tex));
    float left = rx / texW;
    float right = (rx + rw) / texW;
    float top = ry / texH;
    float bottom = (ry + rh) / texH;
    bool flipX = false;
    bool flipY = false;
    sprite->GetFlip(&flipX, &flipY);
    if (flipX)
        std::swap(left, right);
    if (flipY)
        std::swap(top, bottom);
    const float tu[4] = {left, right, right, left};
    const float tv[4] = {top, top, bottom, bottom};

    for (int k = 0; k < 4; ++k) {
        hgeVertex& v = quad.v[k];
        Place(v, state, cx[k], cy[k], hotX, hotY, 0.0f, 0.0f);
        v.z = 1.0f;
        v.col = color;
        v.tx = tu[k];
        v.ty = tv[k];
    }
    hge->Gfx_RenderQuad(&quad);
}

void STDMaterial::SetMask(hgeSprite* sprite, const float* transform, const float* value, int extra)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge)
        return;
    if (!sprite) {
        hge->Gfx_SetAlphaMask(nullptr, value, 0);
        return;
    }
    static const float kIdentity[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    const float* t = transform ? transform : kIdentity;
    float rx, ry, rw, rh;
    sprite->GetTextureRect(&rx, &ry, &rw, &rh);
    float cx[4], cy[4];
    RectCorners(rx, ry, rw, rh, cx, cy);

    hgeQuad quad = sprite->GetQuad();
    for (int k = 0; k < 4; ++k) {
        hgeVertex& v = quad.v[k];
        v.x = t[0] * cx[k] + t[2] * cy[k] + t[4];
        v.y = t[1] * cx[k] + t[3] * cy[k] + t[5];
        v.z = 1.0f;
        v.col = 0xFFFFFFFF;
    }
    hge->Gfx_SetAlphaMask(&quad, value, extra);
}
