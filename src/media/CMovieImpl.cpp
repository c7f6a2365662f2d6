#include "media/CMovieImpl.h"

#include <cmath>

#include "objects/STDMaterial.h"
#include "engine/geometry/hgeVector.h"

CMovieImpl::CMovieImpl() = default;

CMovieImpl::~CMovieImpl() = default;

void CMovieImpl::Start()
{
    // No template to build from yet: a start only rewinds the movie.
    m_started = 1;
    m_finished = 0;
}

void CMovieImpl::Stop()
{
    m_finished = 1;
}

void CMovieImpl::Update(float dt)
{
    BaseObject::Update(dt);
}

void CMovieImpl::Release()
{
}

void CMovieImpl::Render(const RenderState& state)
{
    (void)state;
}

void CMovieImpl::RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha)
{
    RenderState state;
    state.material = g_defaultMaterial.get();
    if (alpha)
        state.alpha = static_cast<uint8_t>(*alpha);
    const float s = scale ? *scale : 1.0f;
    const float r = rotation ? *rotation : 0.0f;
    const float c = std::cos(r);
    const float n = std::sin(r);
    state.m[0] = s * c;
    state.m[1] = s * n;
    state.m[2] = -s * n;
    state.m[3] = s * c;
    if (position) {
        state.m[4] = position->x;
        state.m[5] = position->y;
    }
    Render(state);
}
