#include "engine/resources/ResDesc.h"

#include "engine/render/hgeAnimation.h"
#include "engine/render/hgeDistortionMesh.h"
#include "engine/resources/hgeFont.h"
#include "engine/render/hgeParticleSystem.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeStringTable.h"

namespace {

template <class T>
uintptr_t AsHandle(T* p)
{
    return reinterpret_cast<uintptr_t>(p);
}

}  // namespace

HGE* ResDesc::hge = nullptr;

ResDesc::ResDesc()
{
    hge = HGE::Create(HGE_VERSION);
}

ResDesc::~ResDesc()
{
    if (hge)
        hge->Release();
}

// ------------------------------------------------------------ resource --

uintptr_t RResource::Get(hgeResourceManager*)
{
    if (!data)
        data = hge->Resource_Load(filename.c_str(), nullptr);
    return AsHandle(data);
}

void RResource::Free()
{
    if (data)
        hge->Resource_Free(data);
    data = nullptr;
}

// ------------------------------------------------------------- texture --

HTEXTURE* RTexture::GetHandlePtr(hgeResourceManager*)
{
    if (!tex)
        tex = hge->Texture_Load(filename.c_str(), 0, mipmap);
    return &tex;
}

uintptr_t RTexture::Get(hgeResourceManager* rm)
{
    return AsHandle(*GetHandlePtr(rm));
}

void RTexture::Free()
{
    if (tex)
        hge->Texture_Free(tex);
    tex = nullptr;
}

// ------------------------------------------------------------- sounds --

uintptr_t REffect::Get(hgeResourceManager*)
{
    if (!handle)
        handle = hge->Sound_Reserved1(filename.c_str(), 0);
    return handle;
}

void REffect::Free()
{
    if (handle)
        hge->Effect_Release(handle);
    handle = 0;
}

uintptr_t RMusic::Get(hgeResourceManager*)
{
    if (!handle) {
        handle = hge->Sound_Reserved5(filename.c_str(), 0);
        if (handle)
            hge->Sound_Reserved8(handle, amplify);
    }
    return handle;
}

void RMusic::Free()
{
    if (handle)
        hge->Sound_Reserved6(handle);
    handle = 0;
}

uintptr_t RStream::Get(hgeResourceManager*)
{
    if (!handle)
        handle = hge->Sound_Reserved17(filename.c_str(), 0);
    return handle;
}

void RStream::Free()
{
    if (handle)
        hge->Sound_Reserved18(handle);
    handle = 0;
}

// -------------------------------------------------------------- target --

uintptr_t RTarget::Get(hgeResourceManager*)
{
    if (!target)
        target = hge->Target_Create(width, height, zbuffer, 0);
    return AsHandle(target);
}

void RTarget::Free()
{
    if (target)
        hge->Target_Free(target);
    target = nullptr;
}

// -------------------------------------------------------------- sprite --

RSprite::RSprite() = default;
RSprite::~RSprite() = default;

void RSprite::CopyDescription(const RSprite& base)
{
    resgroup = base.resgroup;
    texname = base.texname;
    tx = base.tx;
    ty = base.ty;
    w = base.w;
    h = base.h;
    hotx = base.hotx;
    hoty = base.hoty;
    blend = base.blend;
    color = base.color;
    z = base.z;
    bXFlip = base.bXFlip;
    bYFlip = base.bYFlip;
}

void RSprite::ApplySettings(hgeSprite* sprite) const
{
    sprite->SetColor(color);
    sprite->SetZ(z);
    sprite->SetBlendMode(blend);
    sprite->SetHotSpot(hotx, hoty);
    sprite->SetFlip(bXFlip, bYFlip, false);
}

uintptr_t RSprite::Get(hgeResourceManager* rm)
{
    if (!m_sprite) {
        // A texture that cannot be had still gives a sprite, untextured.
        HTEXTURE tex = rm->GetTexture(texname.c_str(), resgroup);
        m_sprite = std::make_unique<hgeSprite>(tex, tx, ty, w, h);
        ApplySettings(m_sprite.get());
    }
    return AsHandle(m_sprite.get());
}

void RSprite::Free()
{
    m_sprite.reset();
}

// ----------------------------------------------------------- animation --

RAnimation::RAnimation() = default;
RAnimation::~RAnimation() = default;

void RAnimation::CopyDescription(const RAnimation& base)
{
    RSprite::CopyDescription(base);
    frames = base.frames;
    fps = base.fps;
    mode = base.mode;
    delayMin = base.delayMin;
    delayMax = base.delayMax;
}

uintptr_t RAnimation::Get(hgeResourceManager* rm)
{
    if (!m_anim) {
        HTEXTURE tex = rm->GetTexture(texname.c_str(), resgroup);
        m_anim = std::make_unique<hgeAnimation>(tex, frames, fps, tx, ty, w, h);
        ApplySettings(m_anim.get());
        m_anim->SetDelayLimits(delayMin, delayMax);
        m_anim->SetMode(mode, true);
    }
    return AsHandle(m_anim.get());
}

void RAnimation::Free()
{
    m_anim.reset();
}

// ---------------------------------------------------------------- font --

RFont::RFont() = default;
RFont::~RFont() = default;

uintptr_t RFont::Get(hgeResourceManager*)
{
    if (!m_font) {
        m_font = std::make_unique<hgeFont>(filename.c_str(), mipmap);
        m_font->SetColor(color);
        // Glyphs keep their own depth and blending; the font ignores these.
        m_font->SetZ(z);
        m_font->SetBlendMode(blend);
        m_font->SetScale(scale);
        m_font->SetProportion(proportion);
        m_font->SetTracking(tracking);
        m_font->SetSpacing(spacing);
        m_font->SetRotation(rotation);
    }
    return AsHandle(m_font.get());
}

void RFont::Free()
{
    m_font.reset();
}

// ------------------------------------------------------------ particle --

RParticle::RParticle() = default;
RParticle::~RParticle() = default;

uintptr_t RParticle::Get(hgeResourceManager* rm)
{
    if (!m_system)
        m_system = std::make_unique<hgeParticleSystem>(filename.c_str(), rm->GetSprite(spritename.c_str()));
    return AsHandle(m_system.get());
}

void RParticle::Free()
{
    m_system.reset();
}

// ---------------------------------------------------------- distortion --

RDistort::RDistort() = default;
RDistort::~RDistort() = default;

uintptr_t RDistort::Get(hgeResourceManager* rm)
{
    if (!m_mesh) {
        m_mesh = std::make_unique<hgeDistortionMesh>(cols, rows);
        m_mesh->SetTexture(rm->GetTexture(texname.c_str(), resgroup));
        m_mesh->SetTextureRect(tx, ty, w, h);
        m_mesh->SetBlendMode(blend);
        m_mesh->Clear(color, z);
    }
    return AsHandle(m_mesh.get());
}

void RDistort::Free()
{
    m_mesh.reset();
}

// -------------------------------------------------------- string table --

RStringTable::RStringTable() = default;
RStringTable::~RStringTable() = default;

uintptr_t RStringTable::Get(hgeResourceManager*)
{
    if (!m_table)
        m_table = std::make_unique<hgeStringTable>(filename.c_str());
    return AsHandle(m_table.get());
}

void RStringTable::Free()
{
    m_table.reset();
}

void RStringTable::Adopt(std::unique_ptr<hgeStringTable> table)
{
    m_table = std::move(table);
}
