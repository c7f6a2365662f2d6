#include "media/particles/MP_Atlas_WRAP.h"

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Platform.h"
#include "objects/RenderState.h"
#include "xml/GameParams.h"

namespace {

std::string g_particleEffectFolder;

}  // namespace

void MP_Atlas_WRAP::SetEffectFolder(const std::string& folder)
{
    g_particleEffectFolder = folder;
}

const std::string& MP_Atlas_WRAP::GetEffectFolder()
{
    return g_particleEffectFolder;
}

MP_Atlas_WRAP::MP_Atlas_WRAP(int width, int height, const char* file)
    : MP_Atlas(width, height, file), m_hge(HGE::Create(HGE_VERSION))
{
    if (m_hge) {
        if (m_file.IsEmpty()) {
            m_texture = m_hge->Texture_Create(width, height, 0, 1);
        } else {
            const std::string folder =
                g_gameParams.particle_texture_new ? g_particleEffectFolder : std::string("Data/Sprites/fx_textures");
            const std::string path = folder + "/" + m_file.c_str();
            m_texture = m_hge->Texture_Load(path.c_str(), 0, false);
            if (MP_Platform* platform = MP_Platform::GetPlatform())
                platform->RestoreCurrentFolder();
        }
    }
    // Until the first batch says otherwise, particles blend as the engine's
    // default does.
    m_quad.blend = BLEND_DEFAULT;
    m_quad.tex = m_texture;
}

MP_Atlas_WRAP::~MP_Atlas_WRAP()
{
    FreeTexture();
    if (m_hge)
        m_hge->Release();
}

void MP_Atlas_WRAP::FreeTexture()
{
    if (m_texture && m_hge)
        m_hge->Texture_Free(m_texture);
    m_texture = nullptr;
    m_quad.tex = nullptr;
}

void MP_Atlas_WRAP::LoadPiece(const MagicAtlasChange* change)
{
    if (!change || !change->data || change->length == 0 || !m_hge || !m_texture)
        return;
    m_hge->Texture_LoadInto(m_texture, change->x, change->y, change->data, change->length, change->width,
                            change->height);
}

void MP_Atlas_WRAP::Clean(const MagicAtlasChange* change)
{
    if (!change || !m_hge)
        return;
    const float x0 = static_cast<float>(change->x);
    const float y0 = static_cast<float>(change->y);
    const float x1 = static_cast<float>(change->x + change->width - 1);
    const float y1 = static_cast<float>(change->y + change->height - 1);
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        hgeVertex& v = m_quad.v[i];
        v.x = xs[i];
        v.y = ys[i];
        v.col = 0;
        v.tx = 0.0f;
        v.ty = 0.0f;
    }
    m_quad.tex = nullptr;
    m_hge->Gfx_RenderQuad(&m_quad);
    m_quad.tex = m_texture;
}

void MP_Atlas_WRAP::Fill(const MagicVertexRecord* vertices, uint32_t color)
{
    for (int i = 0; i < 4; ++i) {
        hgeVertex& v = m_quad.v[i];
        v.x = vertices->corner[i].x;
        v.y = vertices->corner[i].y;
        v.z = 0.5f;
        v.col = color;
        v.tx = vertices->corner[i].u;
        v.ty = vertices->corner[i].v;
    }
}

void MP_Atlas_WRAP::DrawParticle(const MagicVertexRecord* vertices, int /*first*/, int /*second*/)
{
    if (!vertices || !m_hge)
        return;
    Fill(vertices, vertices->color);
    m_hge->Gfx_RenderQuad(&m_quad);
}

void MP_Atlas_WRAP::DrawParticleTransformed(const MagicVertexRecord* vertices, const RenderState& state)
{
    if (!vertices || !m_hge)
        return;
    const uint32_t alpha = (vertices->color >> 24) * state.alpha / 255;
    Fill(vertices, (vertices->color & 0x00FFFFFFu) | alpha << 24);
    for (hgeVertex& v : m_quad.v) {
        const float x = v.x;
        v.x = state.MapX(x, v.y);
        v.y = state.MapY(x, v.y);
    }
    m_hge->Gfx_RenderQuad(&m_quad);
}

void MP_Atlas_WRAP::DrawParticleCapped(const MagicVertexRecord* vertices, int alphaCap)
{
    if (!vertices || !m_hge)
        return;
    uint32_t color = vertices->color;
    if (alphaCap >= 0 && static_cast<uint32_t>(alphaCap) < color >> 24)
        color = (color & 0x00FFFFFFu) | static_cast<uint32_t>(alphaCap) << 24;
    Fill(vertices, color);
    m_hge->Gfx_RenderQuad(&m_quad);
}

void MP_Atlas_WRAP::SetIntense(bool intense)
{
    // Intense particles add their light; the others blend as usual.
    m_quad.blend = intense ? 0 : BLEND_ALPHABLEND;
}
