// A small holder of one scripted movie inside a GUI element, a scene object
// or the notepad: it makes and starts the movie, steps it, draws it at its
// own place with its own scale and opacity, and hands it back to the movie
// manager, which frees it later, outside the owner's update.
//
// The movie belongs to the movie manager, never to the holder. Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

class CMovieImpl;
struct RenderState;

struct MovieRef {
    // Makes the movie of that template and starts it; an empty name or an
    // unknown template leaves the holder empty.
    explicit MovieRef(const std::string& templateName);
    // Holds a movie its creator starts.
    explicit MovieRef(CMovieImpl* movie);
    MovieRef(const MovieRef&) = delete;
    MovieRef& operator=(const MovieRef&) = delete;

    // Gives the held movie back at once and holds (and starts) the new one.
    void Replace(CMovieImpl* movie);
    bool IsRunning() const;
    void Update(float dt);
    // Draws only in the holder's own pass (the layer flag).
    void Render(const RenderState& state, bool layerFlag);
    // Draws at the holder's position plus the offset, scaled by the
    // holder's scale; the offset and position are not scaled.
    void RenderWithOffset(const hgeVector* offset, bool layerFlag);

    void SetPosition(const hgeVector& position)
    {
        x = position.x;
        y = position.y;
    }
    void SetScale(float value) { scale = value; }
    void SetAlpha(float value) { alpha = value; }
    void SetLayerFlag(bool flag) { layerFlag = flag; }
    CMovieImpl* GetMovie() const { return movie; }

    CMovieImpl* movie = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    float alpha = 255.0f;  // truncated to a byte when applied
    int updateDepth = 0;   // counts updates under way
    bool layerFlag = false;
    void* reserved = nullptr;
};

// Queues the held movie for release at the next frame and forgets it;
// an empty holder is left alone.
void ReleaseMovieRef(MovieRef& ref) noexcept;
