// The movie manager: movie templates of "data/scripts/system/movies.xml"
// and the live movies made from them.
//
// One global manager (Instance); whoever shows a movie asks it for one by
// name and gives it back through ReleaseMovie, or through QueueRelease
// while the movie may still be drawn this frame (the frame callback empties
// that queue). The manager owns every live movie: movies are marked not
// counted, so counted pointers never delete them. Main thread only.
//
// For now the least form: templates are not read yet, so CreateMovie finds
// no template and answers null; the live list, the release queue and the
// releases already work for movies filed by a stand-in manager (tests
// install one with SetInstance). Loading, templates and limit groups are
// filled in with the movie player.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>

class CMovieImpl;

class CMovieManager {
public:
    CMovieManager();
    // Deletes the movies still live.
    virtual ~CMovieManager();
    CMovieManager(const CMovieManager&) = delete;
    CMovieManager& operator=(const CMovieManager&) = delete;

    // The global manager: the built-in one, or the one installed last.
    static CMovieManager& Instance();
    // Installs a manager in place of the built-in one (null puts the
    // built-in one back) and answers the one that was installed, if any.
    static CMovieManager* SetInstance(CMovieManager* manager);

    // Start-up, the per-frame release of queued movies, and shutdown, on
    // the global manager.
    static void Init();
    static void ReleaseQueued();
    static void ReleaseAll();

    // A new, started movie of the template of that name, live until it is
    // released; null for an empty name or a name without template.
    virtual CMovieImpl* CreateMovie(const std::string& name);
    // The first live movie of that exact name, or null.
    CMovieImpl* FindMovie(const std::string& name) const;
    bool IsLive(const CMovieImpl* movie) const;
    size_t GetLiveCount() const { return m_live.size(); }
    // Stops, detaches and deletes a live movie; false (nothing freed) for
    // null or for a movie that is not live.
    bool ReleaseMovie(CMovieImpl* movie);
    // Releases the movie at the start of the next frame; null is ignored.
    void QueueRelease(CMovieImpl* movie);
    // Releases the queued movies, oldest first (a movie queued twice goes
    // once).
    void ReleaseAllPending();
    // Detaches and deletes every live movie without stopping it.
    void ReleaseAllMovies();

protected:
    // Files a new movie as live under the name, after the live movies of
    // the same name, names it and takes it over (one reference, then not
    // counted). Answers the movie.
    CMovieImpl* AdoptLive(const std::string& name, CMovieImpl* movie);

private:
    std::multimap<std::string, CMovieImpl*> m_live;
    std::list<CMovieImpl*> m_pending;
};
