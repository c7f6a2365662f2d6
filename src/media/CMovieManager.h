// The movie manager: movie templates of "data/scripts/system/movies.xml"
// and the live movies made from them.
//
// One global manager (Instance); whoever shows a movie asks it for one by
// name and gives it back through ReleaseMovie, or through QueueRelease
// while the movie may still be drawn this frame (the frame callback empties
// that queue at the start of the next frame). The manager owns every live
// movie: movies are marked not counted, so counted pointers never delete
// them. It also keeps the limit groups, which close the oldest movies of a
// group once too many of it are live. Main thread only; the lists are not
// safe against a release while the manager walks them, which is why code
// running inside a movie's own update queues its releases.
#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xml/TVeskarMovie.h"

class CMovieImpl;
class MovieInterfaceSettings;

// A limit group: at most max_count of its movies live, the oldest closed
// first (close_type 0: ends on its next update; 1: fast fade-out; other:
// only leaves the group).
struct MovieLimitGroup {
    std::string name;
    int max_count = 1;
    int close_type = 1;
    std::deque<CMovieImpl*> members;  // oldest at the front
};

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

    // Start-up (Load), the per-frame release of queued movies, and shutdown
    // (Shutdown), on the global manager.
    static void Init();
    static void ReleaseQueued();
    static void ReleaseAll();

    // Reads the shared templates of the movie configuration (the game
    // parameter "movie_settings_path") unless they are read already, then
    // the movie list; answers whether the movie list was read.
    bool Load();
    // Reads the movie list and every movie file it names. Movies of files
    // that are missing or unreadable are skipped; templates read before
    // under other names stay, those of the same name are overwritten in
    // place (live movies keep pointing at them). True once the list file
    // was read.
    bool LoadMoviesXml(const std::string& path);
    // The shared templates, or null before Load.
    MovieInterfaceSettings* GetInterfaceSettings() const { return m_pInterfaceSettings.get(); }
    // The template kept under exactly that name (no redefinition), or null.
    const TVeskarMovie* FindTemplate(const std::string& name) const;
    size_t GetTemplateCount() const { return m_templates.size(); }

    // A new, started movie of the template of that name (after the current
    // profile's movie redefinitions), live under the requested name until
    // it is released; null for an empty name or a name without template.
    virtual CMovieImpl* CreateMovie(const std::string& name);
    // The first live movie of that exact name, or null.
    CMovieImpl* FindMovie(const std::string& name) const;
    // A list of the first live movie of that name; empty when there is none.
    std::list<CMovieImpl*> FindMovies(const std::string& name) const;
    bool IsLive(const CMovieImpl* movie) const;
    size_t GetLiveCount() const { return m_live.size(); }
    size_t GetPendingCount() const { return m_pending.size(); }
    // Steps the cycle index by -1, 0 or +1 (wrapping round) and answers the
    // live movie at it in name order; null without live movies.
    CMovieImpl* CycleMovie(int step);
    // A live movie is playing (started, not finished) a cut scene.
    bool AnyBlockingMovie() const;
    // A live movie is playing and hides the GUI or blocks the scene.
    bool AnyMovieBlocksInput() const;
    // Stops every live movie that is playing; true when one was stopped.
    // The movies stay live.
    bool StopAllMovies();

    // Files a starting movie in its template's limit group and closes the
    // group's oldest movies beyond its count. Null, or a template without
    // group, does nothing.
    void AddToLimitGroup(CMovieImpl* movie);
    // The group of that name, or null when none has live members.
    const MovieLimitGroup* FindLimitGroup(const std::string& name) const;

    // Stops, detaches and deletes a live movie; false (nothing freed) for
    // null or for a movie that is not live.
    bool ReleaseMovie(CMovieImpl* movie);
    // ReleaseMovie of the first live movie of that name.
    bool ReleaseMovieByName(const std::string& name);
    // Releases the movie at the start of the next frame; null is ignored.
    void QueueRelease(CMovieImpl* movie);
    // Releases the queued movies, oldest first (a movie queued twice goes
    // once).
    void ReleaseAllPending();
    // Detaches and deletes every live movie without stopping it.
    void ReleaseAllMovies();
    // ReleaseAllMovies, then drops the shared templates.
    void Shutdown();

protected:
    // Files a new movie as live under the name, after the live movies of
    // the same name, names it and takes it over (one reference, then not
    // counted). Answers the movie.
    CMovieImpl* AdoptLive(const std::string& name, CMovieImpl* movie);

private:
    // Takes a movie out of every limit group (dropping groups left empty)
    // and every entry of it out of the release queue.
    void ForgetMovie(CMovieImpl* movie);
    // Closes a movie pushed out of its limit group.
    static void CloseGroupMember(CMovieImpl* movie, int closeType);

    std::vector<TMovieDesc> m_movieList;
    std::map<std::string, TVeskarMovie> m_templates;
    std::multimap<std::string, CMovieImpl*> m_live;
    std::list<CMovieImpl*> m_pending;
    int m_cycleIndex = 0;
    std::unique_ptr<MovieInterfaceSettings> m_pInterfaceSettings;
    std::map<std::string, MovieLimitGroup> m_limitGroups;
};
