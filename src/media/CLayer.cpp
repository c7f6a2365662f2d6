#include "media/CLayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/HGE_Impl.h"
#include "engine/files/GameFiles.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "media/CMovieImpl.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/EaseKind.h"
#include "objects/Material.h"
#include "objects/Matrix23.h"
#include "objects/TweenQueue.h"

namespace {

bool LayerVectorSet(const hgeVector& v)
{
    return v.x != CLayer::kUnset || v.y != CLayer::kUnset;
}

float LayerFrameDelta()
{
    HGE_Impl* hge = HGE_Impl::Instance();
    return hge ? hge->Timer_GetDelta(0) : 0.0f;
}

}  // namespace

CLayer::CLayer(CMovieImpl* movie) : m_pMovie(movie)
{
}

CLayer::~CLayer()
{
    ReleaseControls();
    m_videoSound.reset();
}

void CLayer::ReleaseControls()
{
    // A pending text fade refers back to this layer: stop it first.
    for (const intrusive_ptr<BaseObject>& control : m_guiControls)
        control->StopAllTweens(false);
    for (const intrusive_ptr<BaseObject>& control : m_guiControls)
        if (control->GetParent())
            control->RemoveFromParent();
    m_guiControls.clear();
}

void CLayer::Update(float dt)
{
    BaseObject::Update(dt);
}

void CLayer::Animate(float dt)
{
    UpdateTweens(dt);
    m_requestedCursor = -1;
    if (m_active && !m_ending && !m_continueCursor.empty()) {
        const int index = CursorSprites::FindIndex(m_continueCursor);
        if (index >= 0) {
            m_requestedCursor = index;
            CursorSprites::Select(index);
        }
    }
}

void CLayer::ComposePartState(RenderState* out, const RenderState& parent, const hgeVector& position, float angle,
                              const hgeVector& scale, const hgeVector& anchor) const
{
    const float theta = GetRotation() + angle;
    float c = 1.0f;
    float n = 0.0f;
    if (theta != 0.0f) {
        c = static_cast<float>(std::cos(static_cast<double>(theta)));
        n = static_cast<float>(std::sin(static_cast<double>(theta)));
    }
    const float sx = GetScale().x * scale.x;
    const float sy = GetScale().y * scale.y;
    const float a = sx * c;
    const float cc = sx * n;
    const float b = -sy * n;
    const float d = sy * c;
    const float tx = position.x - anchor.x * a - anchor.y * b;
    const float ty = position.y - anchor.x * cc - anchor.y * d;
    out->alpha = static_cast<uint8_t>((static_cast<int>(GetOpacity()) & 0xFF) * parent.alpha / 255);
    if (GetParent()) {
        // The movie's matrix is the state it was last drawn with.
        const Matrix23 local(a, cc, b, d, tx, ty);
        const Matrix23 global = Multiply(local, GetParent()->GetRenderState().GetMatrix());
        global.CopyTo(out->m);
    }
}

void CLayer::Render(const RenderState& state)
{
    if (!m_active || (m_ending && (static_cast<int>(GetOpacity()) & 0xFF) == 0))
        return;
    const hgeVector movieAt = m_pMovie ? m_pMovie->GetPosition() : hgeVector();
    const hgeVector& own = GetPosition();
    const hgeVector spritePoint = movieAt + m_spriteOffset + own;
    const hgeVector fxPoint = movieAt + m_fxOffset + own;
    const hgeVector animPoint = movieAt + m_animOffset + own;
    const hgeVector textPoint = movieAt + m_textOffset;

    if (!m_particleName.empty() && m_particle == -1) {
        m_particle = ParticleSystems::Create(m_particleName, false);
        ParticleSystems::Start(m_particle);
        ParticleSystems::Move(m_particle, m_fxOffset, true);
    }
    if (!m_animationName.empty() && m_animInstance == -1) {
        CAnimationLibrary& library = CAnimationLibrary::Instance();
        m_animInstance = library.CreateInstance(m_animationName.c_str());
        if (m_animInstance != -1) {
            library.Play(m_animInstance, true, true, false);
            library.SetLoop(m_animInstance, m_animLoop);
            library.Update(m_animInstance, LayerFrameDelta());
        }
    }

    RenderState part;
    part.material = state.material;
    // Scale steps of the movie grow every part of the layer alike.
    const hgeVector partScale(m_scaleFactor, m_scaleFactor);
    if (m_pSprite) {
        m_pSprite->SetHotSpot(0.0f, 0.0f);
        ComposePartState(&part, state, spritePoint, 0.0f, partScale, m_spriteAnchor);
        const bool clipped = LayerVectorSet(m_clipPos) && LayerVectorSet(m_clipSize);
        if (clipped)
            SetClipping(m_clipPos, m_clipSize);
        if (part.material && part.alpha)
            part.material->DrawSprite(m_pSprite, part);
        if (clipped)
            ResetClipping();
    }

    hgeVector videoScale = partScale;
    if (LayerVectorSet(m_virtualVideoSize)) {
        const hgeVector fit = m_video.GetScaleForSize(m_virtualVideoSize);
        videoScale = hgeVector(fit.x * m_scaleFactor, fit.y * m_scaleFactor);
    }
    ComposePartState(&part, state, animPoint, 0.0f, videoScale, m_spriteAnchor);
    m_video.m_flipX = m_flipX;
    m_video.m_flipY = m_flipY;
    if (part.alpha)
        m_video.Render(part);

    if (m_pText) {
        ComposePartState(&part, state, textPoint, m_pText->GetRotation(), hgeVector(1.0f, 1.0f), hgeVector());
        m_pText->Render(part);
    }

    if (m_particle != 0 && m_particle != -1) {
        ParticleSystems::Move(m_particle, hgeVector(), true);
        ComposePartState(&part, state, fxPoint, 0.0f, partScale, m_fxAnchor);
        ParticleSystems::RenderAt(m_particle, part);
    }
}

std::string CLayer::VideoSoundPath(const std::string& videoPath)
{
    if (videoPath.empty())
        return std::string();
    std::string path = videoPath;
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string moviesFolder = "data/movies/";
    for (size_t at = path.find(moviesFolder); at != std::string::npos; at = path.find(moviesFolder, at))
        path.erase(at, moviesFolder.size());
    if (path.size() >= 3)
        path.replace(path.size() - 3, 3, "ogg");
    return "data/sounds/movies/" + path;
}

void CLayer::StartVideoSound(bool cutScene)
{
    if (!m_videoPath.empty()) {
        const std::string soundPath = VideoSoundPath(m_videoPath);
        // Companion sounds are loose files beside the packs; the packs are
        // not searched for them.
        if (FileExists(soundPath.c_str())) {
            if (cutScene)
                CSoundSystem::RegisterCutSceneSound(soundPath.substr(0, soundPath.rfind('.')));
            m_videoSound = CSoundSystem::PlaySoundFile(soundPath, m_loop);
        }
    }
    m_videoSoundPending = 0;
}

void CLayer::StartLoopTweens()
{
    if (!GetTweens().empty())
        return;
    StartTweenLists(m_tweensLoop, -1);
}

void CLayer::PlayTweens()
{
    StartTweenLists(m_tweensPlay, 1);
}

void CLayer::StartTweenLists(const std::vector<std::vector<TweenTransform>>& lists, int queueRepeat)
{
    for (const std::vector<TweenTransform>& list : lists) {
        intrusive_ptr<TweenQueue> queue(new TweenQueue());
        for (const TweenTransform& step : list) {
            const int duration = static_cast<int>(step.duration);
            const int delay = static_cast<int>(step.delay);
            const int ease = EaseTypeFromName(step.type_int.c_str());
            const float first = static_cast<float>(std::atof(step.param1.c_str()));
            const float second = static_cast<float>(std::atof(step.param2.c_str()));
            const bool relative = std::atoi(step.param3.c_str()) != 0;
            const bool endless = std::atoi(step.param4.c_str()) != 0;
            const int repeat = endless ? -1 : 1;
            const bool pingPong = false;
            if (step.type == "scale") {
                hgeVector target(first, second);
                if (relative)
                    target = target + GetScale();
                queue->AddScaleTween(target, duration, repeat, pingPong, delay, ease);
            } else if (step.type == "position") {
                hgeVector target(first, second);
                if (relative)
                    target = target + GetPosition();
                queue->AddPositionTween(target, duration, repeat, pingPong, delay, ease);
            } else if (step.type == "alpha") {
                // An alpha target is always absolute.
                queue->AddAlphaTween(static_cast<uint8_t>(static_cast<int>(first)), duration, repeat, pingPong, delay,
                                     ease);
            } else if (step.type == "rotation") {
                float target = first;  // radians
                if (relative)
                    target += GetRotation();
                queue->AddRotationTween(target, duration, repeat, pingPong, delay, ease);
            }
        }
        queue->SetRepeat(queueRepeat);
        AddTween(intrusive_ptr<Tween>(queue.get()));
    }
}
