#include "objects/CAnimObject.h"

#include <utility>

#include "objects/CMeshImpl.h"
#include "objects/Material.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"
#include "engine/geometry/hgeVector.h"

namespace {

constexpr float kCornerMarkRadius = 3.0f;
constexpr int kCornerMarkSegments = 4;

uint32_t FrameWithAlpha(uint32_t colour, uint32_t alpha)
{
    return (colour & 0x00FFFFFFu) | ((alpha & 0xFFu) << 24);
}

// Frame sprites show their whole texture when an animation is built.
void ShowWholeTexture(hgeSprite* sprite)
{
    float w = 0.0f;
    float h = 0.0f;
    sprite->GetTextureSize(&w, &h);
    sprite->SetTextureRect(0.0f, 0.0f, w, h, true);
}

}  // namespace

CAnimObject::CAnimObject(hgeResourceManager* spriteSource) : m_spriteSource(spriteSource) {}

CAnimObject::~CAnimObject()
{
    // The sprites belong to their script; only the lists go.
    m_animations.clear();
}

FrameAnimation CAnimObject::MakeAnimation() const
{
    FrameAnimation animation;
    animation.frameTime = kDefaultFrameTime;
    return animation;
}

// ------------------------------------------------------------ animations --

int CAnimObject::AddAnimation(const std::vector<std::string>& spriteNames)
{
    FrameAnimation animation = MakeAnimation();
    // Without a sprite source no name can be found: the animation comes out
    // empty, as it does for unknown names.
    if (m_spriteSource) {
        for (const std::string& name : spriteNames) {
            hgeSprite* sprite = m_spriteSource->GetSprite(name.c_str());
            if (!sprite)
                continue;
            ShowWholeTexture(sprite);
            animation.frames.push_back(FrameRecord{sprite});
        }
    }
    m_animations.push_back(std::move(animation));
    ApplyFrameSize();
    return GetAnimationCount();
}

int CAnimObject::AddSingleFrameAnimation(const FrameRecord& frame, hgeSprite* mask)
{
    if (!frame.sprite)
        return -1;
    FrameAnimation animation = MakeAnimation();
    animation.frames.push_back(frame);
    animation.mask = mask;
    m_animations.push_back(std::move(animation));
    m_currentAnimation = GetAnimationCount() - 1;
    m_currentFrame = 0;
    ApplyFrameSize();
    return GetAnimationCount();
}

int CAnimObject::AddSpriteAnimation(const std::string& name)
{
    if (!m_spriteSource)
        return -1;
    hgeSprite* sprite = m_spriteSource->GetSprite(name.c_str());
    if (!sprite)
        return -1;
    return AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
}

int CAnimObject::ShowSpriteNamed(const std::string& name)
{
    if (!m_spriteSource)
        return -1;
    hgeSprite* sprite = m_spriteSource->GetSprite(name.c_str());
    if (!sprite)
        return -1;
    m_animations.clear();
    return AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
}

void CAnimObject::SetMaskSprite(const std::string& name)
{
    hgeSprite* mask = m_spriteSource ? m_spriteSource->GetSprite(name.c_str()) : nullptr;
    for (FrameAnimation& animation : m_animations)
        animation.mask = mask;
    m_maskSprite = mask;
}

int CAnimObject::SetAnimation(int n)
{
    if (n != m_currentAnimation && n >= 0 && n < GetAnimationCount()) {
        m_currentAnimation = n;
        m_currentFrame = 0;
        ApplyFrameSize();
    }
    return m_currentAnimation;
}

FrameAnimation* CAnimObject::GetCurrentAnimation()
{
    if (m_currentAnimation < 0 || m_currentFrame < 0 || m_currentAnimation >= GetAnimationCount())
        return nullptr;
    return &m_animations[static_cast<size_t>(m_currentAnimation)];
}

FrameAnimation* CAnimObject::GetFirstAnimation()
{
    return m_animations.empty() ? nullptr : &m_animations.front();
}

bool CAnimObject::IsCurrentFrameValid() const
{
    if (m_currentAnimation < 0 || m_currentFrame < 0 || m_currentAnimation >= GetAnimationCount())
        return false;
    const FrameAnimation& animation = m_animations[static_cast<size_t>(m_currentAnimation)];
    return m_currentFrame < static_cast<int>(animation.frames.size());
}

hgeSprite* CAnimObject::GetCurrentFrame()
{
    if (!IsCurrentFrameValid())
        return nullptr;
    return m_animations[static_cast<size_t>(m_currentAnimation)].frames[static_cast<size_t>(m_currentFrame)].sprite;
}

void CAnimObject::SetTextureRect(int a, int b, int c, int d)
{
    if (m_currentAnimation < 0 || m_currentAnimation >= GetAnimationCount())
        return;
    SetSize(static_cast<float>(c - a), static_cast<float>(d - b));
    for (FrameRecord& frame : m_animations[static_cast<size_t>(m_currentAnimation)].frames) {
        if (frame.sprite)
            frame.sprite->SetTextureRect(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                                         static_cast<float>(d), true);
    }
}

void CAnimObject::ApplyFrameSize()
{
    if (m_animations.empty())
        return;
    const bool inRange = m_currentAnimation >= 0 && m_currentAnimation < GetAnimationCount();
    const FrameAnimation& animation = m_animations[inRange ? static_cast<size_t>(m_currentAnimation) : 0];
    if (animation.frames.empty() || !animation.frames.front().sprite)
        return;
    const hgeSprite* sprite = animation.frames.front().sprite;
    float w = 0.0f, h = 0.0f;
    sprite->GetTextureSize(&w, &h);
    SetSize(w, h);
}

void CAnimObject::SetMesh(std::unique_ptr<CMeshImpl> mesh)
{
    m_mesh = std::move(mesh);
    // A new mesh has no frame on its grid yet.
    m_meshedAnimation = -1;
    m_meshedFrame = -1;
}

void CAnimObject::Release()
{
    m_animations.clear();
    m_mesh.reset();
    m_currentAnimation = 0;
}

bool CAnimObject::SwapWith(CAnimObject* other, int mode)
{
    if (!other)
        return false;
    SwapTransform(other, mode);
    std::swap(m_animations, other->m_animations);
    return true;
}

void CAnimObject::CopyAnimationsFrom(const CAnimObject& source)
{
    if (&source == this)
        return;
    m_animations = source.m_animations;
    m_currentAnimation = source.m_currentAnimation;
    m_currentFrame = source.m_currentFrame;
    m_maskSprite = source.m_maskSprite;
    m_spriteSource = source.m_spriteSource;
}

// ---------------------------------------------------------------- frames --

void CAnimObject::Update(float dt)
{
    BaseObject::Update(dt);
    if (m_mesh)
        m_mesh->Update(dt);
    if (hgeSprite* frame = GetCurrentFrame())
        frame->SetTextureRect(0.0f, 0.0f, GetWidth(), GetHeight(), true);
}

void CAnimObject::Draw()
{
    const hgeVector position = GetPosition();
    SetLastDrawnPosition(position);
    if (!IsCurrentFrameValid())
        return;
    if (m_mesh) {
        m_mesh->RenderAt(position.x, position.y);
        return;
    }
    hgeSprite* frame = GetCurrentFrame();
    if (!frame)
        return;
    const uint32_t alpha = static_cast<uint32_t>(static_cast<int32_t>(GetOpacity()));
    const uint32_t colour = FrameWithAlpha(frame->GetColor(0), alpha);
    RenderSprite(frame, position.x, position.y, GetRotation(), GetScaleX(), GetScaleY(), &colour);
}

void CAnimObject::Render(const RenderState& state)
{
    if (m_mesh && (m_currentAnimation != m_meshedAnimation || m_currentFrame != m_meshedFrame)) {
        if (hgeSprite* frame = GetCurrentFrame())
            m_mesh->SetupGrid(frame->GetTexture(), frame->GetWidth(), frame->GetHeight());
    }
    if (!IsCurrentFrameValid())
        return;
    hgeSprite* frame = GetCurrentFrame();
    if (m_mesh) {
        // The mesh turns about the anchor, always taken as a fraction of the
        // frame's size.
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        if (frame) {
            pivotX = frame->GetWidth() * GetAnchor().x;
            pivotY = frame->GetHeight() * GetAnchor().y;
        }
        m_mesh->Render(state, nullptr, 0.0f, 0.0f, pivotX, pivotY);
        m_meshedAnimation = m_currentAnimation;
        m_meshedFrame = m_currentFrame;
        return;
    }
    if (frame && state.material)
        state.material->DrawFrame(this, state);
}

// --------------------------------------------------------------- helpers --

void CAnimObject::DrawSpriteFitted(const RenderState& state, hgeSprite* sprite)
{
    if (!sprite)
        return;
    sprite->SetColor(FrameWithAlpha(sprite->GetColor(0), state.alpha), -1);
    sprite->SetTextureRect(0.0f, 0.0f, GetWidth(), GetHeight(), true);
    if (state.material)
        state.material->DrawSpriteInPlace(sprite, state, nullptr, 0.0f, 0.0f);
}

void DrawSpriteTinted(const RenderState& state, hgeSprite* sprite, const uint32_t& colour)
{
    if (!sprite)
        return;
    sprite->SetColor(colour, -1);
    if (state.material)
        state.material->DrawSprite(sprite, state);
}

void DrawQuadOutline(const hgeVector corners[4], uint32_t colour, bool markCorners)
{
    for (int i = 0; i < 4; ++i) {
        const hgeVector& a = corners[i];
        const hgeVector& b = corners[(i + 1) % 4];
        DrawLine(a.x, a.y, b.x, b.y, colour, 0.0f, 0.0f);
    }
    if (!markCorners)
        return;
    for (int i = 0; i < 4; ++i)
        DrawFilledCircle(corners[i].x, corners[i].y, kCornerMarkRadius, colour, kCornerMarkSegments);
}
