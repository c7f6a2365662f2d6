#include "media/CMovieManager.h"

#include <algorithm>

#include "media/CMovieImpl.h"

namespace {

CMovieManager* g_installedManager = nullptr;

CMovieManager& BuiltInManager()
{
    static CMovieManager manager;
    return manager;
}

}  // namespace

CMovieManager::CMovieManager() = default;

CMovieManager::~CMovieManager()
{
    ReleaseAllMovies();
}

CMovieManager& CMovieManager::Instance()
{
    return g_installedManager ? *g_installedManager : BuiltInManager();
}

CMovieManager* CMovieManager::SetInstance(CMovieManager* manager)
{
    CMovieManager* previous = g_installedManager;
    g_installedManager = manager;
    return previous;
}

void CMovieManager::Init()
{
}

void CMovieManager::ReleaseQueued()
{
    Instance().ReleaseAllPending();
}

void CMovieManager::ReleaseAll()
{
    Instance().ReleaseAllMovies();
}

CMovieImpl* CMovieManager::CreateMovie(const std::string& name)
{
    // No templates are read yet, so no name has one.
    (void)name;
    return nullptr;
}

CMovieImpl* CMovieManager::AdoptLive(const std::string& name, CMovieImpl* movie)
{
    if (!movie)
        return nullptr;
    movie->MarkNotCounted();
    movie->SetMovieName(name);
    // upper_bound: after the live movies of the same name.
    m_live.insert(m_live.upper_bound(name), {name, movie});
    return movie;
}

CMovieImpl* CMovieManager::FindMovie(const std::string& name) const
{
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second;
}

bool CMovieManager::IsLive(const CMovieImpl* movie) const
{
    return movie && std::any_of(m_live.begin(), m_live.end(), [movie](const auto& e) { return e.second == movie; });
}

bool CMovieManager::ReleaseMovie(CMovieImpl* movie)
{
    if (!movie)
        return false;
    auto it = std::find_if(m_live.begin(), m_live.end(), [movie](const auto& e) { return e.second == movie; });
    if (it == m_live.end())
        return false;
    movie->Stop();
    m_live.erase(it);
    auto queued = std::find(m_pending.begin(), m_pending.end(), movie);
    if (queued != m_pending.end())
        m_pending.erase(queued);
    movie->RemoveFromParent();
    delete movie;
    return true;
}

void CMovieManager::QueueRelease(CMovieImpl* movie)
{
    if (movie)
        m_pending.push_back(movie);
}

void CMovieManager::ReleaseAllPending()
{
    while (!m_pending.empty()) {
        CMovieImpl* movie = m_pending.front();
        m_pending.pop_front();
        ReleaseMovie(movie);
    }
}

void CMovieManager::ReleaseAllMovies()
{
    // Whatever is queued is one of these movies: the queue would only
    // hold dangling pointers afterwards.
    m_pending.clear();
    while (!m_live.empty()) {
        CMovieImpl* movie = m_live.begin()->second;
        m_live.erase(m_live.begin());
        movie->RemoveFromParent();
        delete movie;
    }
}
