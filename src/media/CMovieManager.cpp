#include "media/CMovieManager.h"

#include <algorithm>
#include <cstdint>

#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "engine/services/Service.h"
#include "media/CMovieImpl.h"
#include "media/MovieSharedTemplates.h"
#include "media/services/NameRedefinitions.h"
#include "xml/GameParams.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

namespace {

CMovieManager* g_installedManager = nullptr;

CMovieManager& BuiltInManager()
{
    static CMovieManager manager;
    return manager;
}

const char* const kMovieListPath = "data/scripts/system/movies.xml";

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
    Instance().Load();
}

void CMovieManager::ReleaseQueued()
{
    Instance().ReleaseAllPending();
}

void CMovieManager::ReleaseAll()
{
    Instance().Shutdown();
}

// ------------------------------------------------------------ loading --

bool CMovieManager::Load()
{
    // A reload (the debug keys) keeps the configuration it has: only the
    // movie list is read again.
    if (!m_pInterfaceSettings) {
        m_pInterfaceSettings = std::make_unique<MovieInterfaceSettings>();
        // A missing or corrupt configuration leaves no shared templates;
        // movies then start from the defaults.
        m_pInterfaceSettings->Load(g_gameParams.movie_settings_path);
    }
    return LoadMoviesXml(kMovieListPath);
}

bool CMovieManager::LoadMoviesXml(const std::string& path)
{
    pugi::xml_document listDoc;
    if (!bound_xml::LoadDocument(listDoc, path.c_str()))
        return false;
    const pugi::xml_node moviesNode = listDoc.child("Movies");
    if (!moviesNode)
        return false;
    TMovieDescStr list;
    pugi::fromXml(moviesNode, list);
    m_movieList = std::move(list.Movies_array);

    for (const TMovieDesc& entry : m_movieList) {
        uint32_t size = 0;
        void* buffer = VfsLoadFile(entry.Dir.c_str(), &size);
        if (!buffer)
            continue;
        // The parser keeps its own copy, so the block goes back at once.
        pugi::xml_document doc;
        const bool parsed = static_cast<bool>(doc.load_buffer(buffer, size));
        VfsFreeFile(buffer);
        const pugi::xml_node scene = parsed ? doc.child("Scene") : pugi::xml_node();
        if (!scene)
            continue;

        TVeskarMovie movie;
        const pugi::xml_attribute shared = scene.attribute("template");
        if (m_pInterfaceSettings && shared) {
            movie.template_name = shared.value();
            // An unknown shared template leaves the defaults.
            m_pInterfaceSettings->ApplyTemplate(movie);
        }
        // The file's own members override what the shared template gave.
        pugi::fromXml(scene, movie);
        // Kept under the list's name, not the file's; an existing template
        // is overwritten in place, so live movies built from it stay valid.
        m_templates.insert_or_assign(entry.Name, std::move(movie));
    }
    return true;
}

const TVeskarMovie* CMovieManager::FindTemplate(const std::string& name) const
{
    auto it = m_templates.find(name);
    return it == m_templates.end() ? nullptr : &it->second;
}

// ------------------------------------------------------- live movies --

CMovieImpl* CMovieManager::CreateMovie(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // The player's earlier choices may swap the movie's content; it is
    // still found and released under the name asked for.
    const std::string shown = Service<NameRedefinitions>::Get().MovieName(name);
    auto found = m_templates.find(shown);
    if (found == m_templates.end())
        return nullptr;

    auto* movie = new CMovieImpl();
    movie->MarkNotCounted();
    movie->SetMovieName(name);
    // Binding the template builds the layers and starts the movie.
    movie->SetTemplate(&found->second);
    // The player files itself into its limit group on every start; doing it
    // here as well is harmless (a member is never added twice) and keeps
    // the group right whatever the player's start does.
    AddToLimitGroup(movie);
    m_live.insert(m_live.upper_bound(name), {name, movie});
    return movie;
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

std::list<CMovieImpl*> CMovieManager::FindMovies(const std::string& name) const
{
    std::list<CMovieImpl*> found;
    if (CMovieImpl* movie = FindMovie(name))
        found.push_back(movie);
    return found;
}

bool CMovieManager::IsLive(const CMovieImpl* movie) const
{
    return movie && std::any_of(m_live.begin(), m_live.end(), [movie](const auto& e) { return e.second == movie; });
}

CMovieImpl* CMovieManager::CycleMovie(int step)
{
    int index = m_cycleIndex + step;
    const int count = static_cast<int>(m_live.size());
    if (index >= count)
        index = 0;
    else if (index < 0)
        index = count - 1;
    m_cycleIndex = index;
    if (count == 0)
        return nullptr;
    return std::next(m_live.begin(), index)->second;
}

bool CMovieManager::AnyBlockingMovie() const
{
    return std::any_of(m_live.begin(), m_live.end(), [](const auto& e) {
        const CMovieImpl* movie = e.second;
        const TVeskarMovie* tpl = movie->GetTemplate();
        return movie->IsStarted() && !movie->IsFinished() && tpl && tpl->cut_scene;
    });
}

bool CMovieManager::AnyMovieBlocksInput() const
{
    // A movie takes its hide and block switches from its template.
    return std::any_of(m_live.begin(), m_live.end(), [](const auto& e) {
        const CMovieImpl* movie = e.second;
        const TVeskarMovie* tpl = movie->GetTemplate();
        return movie->IsStarted() && !movie->IsFinished() && tpl && (tpl->hide_gui_element || tpl->block_scene);
    });
}

bool CMovieManager::StopAllMovies()
{
    bool stopped = false;
    for (const auto& entry : m_live) {
        CMovieImpl* movie = entry.second;
        if (movie->IsStarted() && !movie->IsEndProcessed()) {
            movie->Stop();
            stopped = true;
        }
    }
    return stopped;
}

// ------------------------------------------------------ limit groups --

void CMovieManager::AddToLimitGroup(CMovieImpl* movie)
{
    if (!movie)
        return;
    const TVeskarMovie* tpl = movie->GetTemplate();
    if (!tpl || tpl->limit_group.name.empty())
        return;
    MovieLimitGroup& group = m_limitGroups[tpl->limit_group.name];
    // Every start brings its own template's values.
    group.name = tpl->limit_group.name;
    group.max_count = tpl->limit_group.max_count;
    group.close_type = tpl->limit_group.close_type;
    if (std::find(group.members.begin(), group.members.end(), movie) == group.members.end())
        group.members.push_back(movie);
    while (static_cast<int>(group.members.size()) > group.max_count) {
        CMovieImpl* oldest = group.members.front();
        group.members.pop_front();
        CloseGroupMember(oldest, group.close_type);
    }
}

void CMovieManager::CloseGroupMember(CMovieImpl* movie, int closeType)
{
    // Type 0 runs the movie's clock out, so its next step ends it with all
    // its end handling; type 1 lets it fade out fast and end when it is
    // gone. Other types only let the movie leave the group.
    if (closeType == 0)
        movie->RunClockOut();
    else if (closeType == 1)
        movie->FastStop();
}

const MovieLimitGroup* CMovieManager::FindLimitGroup(const std::string& name) const
{
    auto it = m_limitGroups.find(name);
    return it == m_limitGroups.end() ? nullptr : &it->second;
}

// --------------------------------------------------------- releasing --

void CMovieManager::ForgetMovie(CMovieImpl* movie)
{
    for (auto it = m_limitGroups.begin(); it != m_limitGroups.end();) {
        auto& members = it->second.members;
        members.erase(std::remove(members.begin(), members.end(), movie), members.end());
        it = members.empty() ? m_limitGroups.erase(it) : std::next(it);
    }
    // Every queued entry goes: a later one would name freed memory, which
    // a new movie may take over.
    m_pending.remove(movie);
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
    ForgetMovie(movie);
    movie->RemoveFromParent();
    delete movie;
    return true;
}

bool CMovieManager::ReleaseMovieByName(const std::string& name)
{
    return ReleaseMovie(FindMovie(name));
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
    while (!m_live.empty()) {
        CMovieImpl* movie = m_live.begin()->second;
        m_live.erase(m_live.begin());
        // A group or the queue must not keep the pointer: the next start
        // of the group would close a freed movie, and the next frame would
        // release one.
        ForgetMovie(movie);
        movie->RemoveFromParent();
        delete movie;
    }
}

void CMovieManager::Shutdown()
{
    ReleaseAllMovies();
    if (m_pInterfaceSettings)
        m_pInterfaceSettings->ReleaseInterface();
    m_pInterfaceSettings.reset();
}
