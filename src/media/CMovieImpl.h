// A playing movie: layers of sprites, animations, sounds and texts built
// from a movie template and advanced as a display object.
//
// Made and released by the movie manager; main thread. For now the least
// form: a movie has no layers and is finished from the start; its
// template, layers, timing and drawing will live here.
#pragma once

struct hgeVector;

class CMovieImpl {
public:
    virtual ~CMovieImpl() = default;
    bool IsFinished() const { return m_finished; }
    // Draws the movie; each argument may be null, and with none given the
    // movie draws at its own place.
    void RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha);

private:
    bool m_finished = true;
};
