// A playing movie: layers of sprites, animations, sounds and texts built
// from a movie template and advanced as a display object.
//
// Made, owned and released by the movie manager (CMovieManager.h); its
// owner in the scene (a movie display object, a world object, a GUI
// element) steps it every frame and draws it with a render state. Main
// thread only.
//
// For now the least form: no template can be bound yet, so a movie has no
// layers and nothing to draw; starting it only rewinds it, and it ends when
// stopped or when told it is finished. The template, the layers, the
// timeline and the drawing are filled in with the movie player.
#pragma once

#include <string>

#include "objects/BaseObject.h"

struct TVeskarMovie;
struct hgeVector;

class CMovieImpl : public BaseObject {
public:
    // An enabled, empty movie without template; the manager names it.
    CMovieImpl();
    ~CMovieImpl() override;

    const std::string& GetMovieName() const { return m_name; }
    void SetMovieName(const std::string& name) { m_name = name; }
    // The template the movie is built from by Start (not owned: the movie
    // manager keeps its templates for the whole game).
    void SetTemplate(TVeskarMovie* movieTemplate) { m_pTemplate = movieTemplate; }
    TVeskarMovie* GetTemplate() const { return m_pTemplate; }

    // Builds the movie from its template on the first call and puts it back
    // to its start on every call: calling it again restarts from time 0.
    virtual void Start();
    // The end processing: the movie is finished from here on.
    virtual void Stop();
    // One step of the timeline by the seconds.
    void Update(float dt) override;
    // Frees what the movie loaded (its layers' resources).
    void Release() override;
    // Draws the layers with the state's matrix, alpha and material. The
    // owner calls it; the movie is not filed by the tree's walk.
    void Render(const RenderState& state) override;
    // Draws with the default material at full alpha, translated to the
    // position, scaled uniformly and rotated (radians); each argument may
    // be null, and an alpha replaces the full one.
    void RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha);

    // Set when the movie has ended or was stopped; setting it from outside
    // makes the movie end.
    bool IsFinished() const { return m_finished != 0; }
    void SetFinished(bool finished) { m_finished = finished ? 1 : 0; }
    bool IsStarted() const { return m_started != 0; }

private:
    std::string m_name;
    TVeskarMovie* m_pTemplate = nullptr;
    uint8_t m_finished = 0;
    uint8_t m_started = 0;
};
