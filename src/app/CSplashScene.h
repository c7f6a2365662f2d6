// The branding splash shown before the main menu: every picture of the
// branding folder in turn (0.5 s fade in, 4 s hold, 0.5 s fade out), then
// the movies listed in "data/scripts/system/branding.xml" one after the
// other. A left-button release skips the current picture (from its hold)
// or movie. With "no_branding" it has nothing to show.
//
// A display object, not a scene of the switcher: the main-menu scene makes
// it, calls Init, hangs it under its display tree (whose update animates
// its fades and plays its movies), calls Update and Render every frame and,
// once IsFinished, unlinks and releases it. Main thread only.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "objects/BaseObject.h"

class CMovieImpl;
class CSplashScene;
class hgeSprite;

struct TSplashSceneAction {
    std::string movie_name;
    CMovieImpl* movie = nullptr;
    CSplashScene* owner = nullptr;

    // Sets the owner and creates the movie (advanced by 0) when named.
    void Bind(CSplashScene* splash);
    void ReleaseMovie();
    // The movie joins the owner's display tree, which draws it.
    void Attach();
    bool IsMovieDone() const;
    // A finished movie leaves the tree; under the automatic test the movie
    // counts as finished at once.
    void CheckFinished();
};

struct TSplashSceneConfig {
    std::vector<TSplashSceneAction> actions;
    int current = -1;

    TSplashSceneAction* Current();
    // Releases the current movie and moves to the next action; false (the
    // index kept) when there is none.
    bool Next();
};

class CSplashScene : public BaseObject {
public:
    static constexpr const char* kBrandingFile = "data/scripts/system/branding.xml";
    static constexpr float kHoldSeconds = 4.0f;
    static constexpr int kFadeMs = 500;

    enum State { kStart = 1, kPictures = 2, kMovies = 3, kFinished = 4 };
    enum PicturePhase { kNone = 0, kFadingIn = 1, kFadingOut = 2, kHolding = 3 };

    CSplashScene() = default;
    ~CSplashScene() override;

    // Loads the pictures and the branding file; always true.
    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    // Frees the pictures and the movies.
    void Release() override;

    bool HasNothingToShow() const;
    bool IsFinished() const { return m_state == kFinished; }

    int GetState() const { return m_state; }
    int GetPhase() const { return m_phase; }
    int GetPictureCount() const { return m_pictureCount; }
    const TSplashSceneConfig& GetConfig() const { return m_config; }

private:
    void FadeIn();
    void FadeOut();
    void StartMovies();
    void LoadPictures();
    void LoadBrandingFile();

    int m_state = kStart;
    std::list<hgeSprite*> m_pictures;
    int m_pictureCount = 0;
    TSplashSceneConfig m_config;
    int m_phase = kNone;
    float m_holdTimer = 0.0f;
};
