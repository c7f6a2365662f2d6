#include "scene/CMovieWorldObject.h"

#include "engine/geometry/hgeVector.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"

CMovieWorldObject::CMovieWorldObject(SceneGame* game) : CWorldObject(game)
{
}

// The movie stays with the manager: only Release gives it back.
CMovieWorldObject::~CMovieWorldObject() = default;

bool CMovieWorldObject::SetMovie(const char* name)
{
    if (!name)
        return false;
    m_movieName = name;
    m_pMovie = CMovieManager::Instance().CreateMovie(m_movieName);
    return m_pMovie != nullptr;
}

void CMovieWorldObject::Release()
{
    if (!m_pMovie)
        return;
    m_pMovie->Release();
    CMovieManager::Instance().ReleaseMovie(m_pMovie);
    m_pMovie = nullptr;
}

void CMovieWorldObject::Update(float dt)
{
    if (!m_pMovie)
        return;
    m_pMovie->Update(dt);
    // A looping object shows its movie again from the start once it ends.
    if (m_loop && m_pMovie->IsFinished())
        m_pMovie->Start();
}

void CMovieWorldObject::Draw()
{
    if (!m_pMovie)
        return;
    const hgeVector at = GetPosition();
    m_pMovie->RenderAt(&at, nullptr, nullptr, nullptr);
}
