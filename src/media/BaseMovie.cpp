#include "media/BaseMovie.h"

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"

BaseMovie::BaseMovie() = default;

BaseMovie::~BaseMovie()
{
    StopMovie();
}

void BaseMovie::SetMovie(const std::string& name)
{
    StopMovie();
    m_movie = CMovieManager::Instance().CreateMovie(name);
    RestartMovie();
}

void BaseMovie::RestartMovie()
{
    if (!m_movie)
        return;
    m_movie->Start();
    m_movie->Update(0.0f);
}

bool BaseMovie::StopMovie()
{
    if (!m_movie)
        return false;
    CMovieImpl* movie = m_movie;
    m_movie = nullptr;
    const bool released = CMovieManager::Instance().ReleaseMovie(movie);
    if (!released)
        movie->Release();
    return released;
}

void BaseMovie::Update(float dt)
{
    // Leaving the parent may drop the last reference to this object: hold
    // one until the step is over (an object nobody counts has no parent to
    // leave, so it needs none).
    intrusive_ptr<BaseObject> keepAlive;
    if (!IsNotCounted() && GetRefCount() > 0)
        keepAlive = this;
    if (m_movie) {
        m_movie->Update(dt);
        if (m_removeWhenFinished && m_movie && m_movie->IsFinished()) {
            RemoveFromParent();
            StopMovie();
        }
    }
    BaseObject::Update(dt);
}

void BaseMovie::Render(const RenderState& state)
{
    if (!m_movie || !IsVisible())
        return;
    RenderState own = state;
    own.SetMatrix(GetRenderMatrix());
    m_movie->Render(own);
}
