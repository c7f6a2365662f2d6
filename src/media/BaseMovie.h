// The movie display object: shows one scripted movie in place inside the
// display tree (scenes, minigames, extras and GUI panels put one where a
// movie should play). It gets its movie by name from the movie manager,
// steps it every frame, draws it with its own transform, and can take
// itself out of the tree when the movie is over.
//
// Ownership: the movie manager owns the movie; this object keeps its
// pointer and gives it back to the manager when it drops it. The movie's
// own layers are drawn by the movie, in this object's place in the layer
// order, not filed in the draw list. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "objects/BaseObject.h"

class CMovieImpl;

class BaseMovie : public BaseObject {
public:
    BaseMovie();
    // Drops the movie as StopMovie does.
    ~BaseMovie() override;

    // Drops the current movie, asks the manager for the movie of that name
    // (none when there is no such template) and starts it.
    void SetMovie(const std::string& name);
    // Starts the movie from its template again and steps it once by 0.
    virtual void RestartMovie();
    // Gives the movie back to the manager; one the manager does not know is
    // only released. The object is then without a movie. True when the
    // manager released it.
    bool StopMovie();

    CMovieImpl* GetMovie() const { return m_movie; }
    // When set, the object leaves its parent (and drops its movie) in the
    // frame its movie reports finished.
    bool GetRemoveWhenFinished() const { return m_removeWhenFinished != 0; }
    void SetRemoveWhenFinished(bool remove) { m_removeWhenFinished = remove ? 1 : 0; }

    // Steps the movie, handles its end, then updates the children.
    void Update(float dt) override;
    // The movie draws its layers with the state, its matrix replaced by
    // this object's render matrix; nothing while the object is hidden.
    void Render(const RenderState& state) override;
    using BaseObject::RenderTree;

private:
    CMovieImpl* m_movie = nullptr;
    uint8_t m_removeWhenFinished = 0;
};
