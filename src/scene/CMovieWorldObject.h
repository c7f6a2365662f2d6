// The movie kind of world object: a scripted movie standing in a scene as
// an object. It asks the movie manager for the movie of its name, forwards
// its frame step to the movie and draws the movie at its position; it has
// no states of its own, is never hit by the pointer and draws nothing in
// the tree's render pass (its owner calls Draw).
//
// The registry's factory makes it for record kind 3, sets the loop flag and
// then the movie. The object hands its movie back to the manager on
// Release; it owns a default description that no file fills. Main thread
// only.
#pragma once

#include <string>

#include "scene/CWorldObject.h"
#include "scene/THidingObjectDesc.h"

class CMovieWorldObject : public CWorldObject {
public:
    explicit CMovieWorldObject(SceneGame* game);
    ~CMovieWorldObject() override;

    // ------------------------------------------------- display object
    // Stops the movie and gives it back to the manager; a second call, or
    // one without a movie, does nothing.
    void Release() override;
    void Draw() override;
    void Update(float dt) override;

    // ------------------------------------------------- world object
    // The factory opens the movie from the record's name.
    bool InitFromName(const std::string& name) override { return SetMovie(name.c_str()); }
    // Asks the movie manager for the movie of that template; false for a
    // null name or when the manager made none.
    bool SetMovie(const char* name);
    void SetLoop(bool loop) { m_loop = loop; }
    bool IsLooping() const { return m_loop; }
    bool HandlesMessage() const { return false; }
    THidingObjectDesc* GetMovieParams() { return &m_params; }
    void GetMovieName(std::string& out) const { out = m_movieName; }
    CMovieImpl* GetMovie() const { return m_pMovie; }

private:
    CMovieImpl* m_pMovie = nullptr;  // the manager's; released through it
    THidingObjectDesc m_params;
    std::string m_movieName;  // as asked for, before any redefinition
    bool m_loop = false;
};
