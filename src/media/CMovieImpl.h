// A playing movie: layers of pictures, animations, particles, videos,
// sounds and texts built from a movie template and played on a timeline,
// with fades, continue points, a skip button and effects on the interface
// and the sound groups while it plays.
//
// Made, owned and released by the movie manager (CMovieManager.h): it does
// `new CMovieImpl()`, names it, binds the template and starts it. Its
// owner in the scene (a movie display object, a world object, a GUI
// element) steps it every frame with Update and draws it with Render; the
// display tree never draws it. What it needs of the GUI, the world objects,
// the hints and the control center goes through the services in
// media/services/ (MovieStage, MovieScreenControls, MovieHints,
// MovieControlCenterLink, MovieContinueButton, ...). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/CSoundSystem.h"
#include "objects/BaseObject.h"

struct TVeskarMovie;
struct TVeskarMovieVolumeReduce;
struct hgeVector;
class CLayer;
class CLayerDialogAnswer;
struct TMovieInterfaceTemplate;

// Set when a click advanced a movie in this frame; the frame clears it, so
// one click moves at most one movie on.
extern bool MovieLayerFrameFlag;
// Set by the hidden-object scene when it took the click itself: a movie
// that sees it clears the input and the flag instead of continuing.
extern bool g_movieSwallowClick;
// Other movies may update and draw beside the top movie.
extern bool g_movieBesideTopMovie;
// A playing movie hides the global close button.
extern bool g_movieCloseButtonHidden;

class CMovieImpl : public BaseObject {
public:
    // An enabled, empty movie without template; the manager names it.
    CMovieImpl();
    ~CMovieImpl() override;

    const std::string& GetMovieName() const { return m_name; }
    void SetMovieName(const std::string& name) { m_name = name; }
    // Binds the template the movie is built from (not owned: the movie
    // manager keeps its templates for the whole game) and starts the
    // movie; false, and nothing done, for none.
    bool SetTemplate(TVeskarMovie* movieTemplate);
    TVeskarMovie* GetTemplate() const { return m_pTemplate; }

    // Builds the layers from the template on the first call and puts every
    // layer back to its start on every call: calling it again restarts
    // from time 0. Nothing without a template.
    virtual void Start();
    // The end processing; safe to call again (the end events go once).
    virtual void Stop();
    // One step of the timeline by the seconds (CMovieImplTimeline.cpp).
    void Update(float dt) override;
    // Frees the layers and what they loaded.
    void Release() override;
    void Draw() override {}
    void Animate(float) override {}
    void OnLocalTransformChanged() override {}
    // Draws the layers with the state's matrix, alpha and material.
    void Render(const RenderState& state) override;
    // Draws with the default material at full alpha, translated to the
    // position, scaled uniformly and rotated (radians); each argument may
    // be null, and an alpha replaces the full one.
    void RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha);

    // Bit 0: a finished movie starts again.
    void AddFlags(uint32_t bits) { m_flags |= bits; }
    void PauseLayerSounds();
    void ResumeLayerSounds();
    void StopLayerSounds(bool immediate);
    // Fades the movie out quickly; it ends when its alpha reaches 0.
    void FastStop() { m_fastStopping = true; }
    // The clock jumps to the life time: the next update ends the movie.
    void RunClockOut() { m_elapsed = m_lifeTime; }
    void SeekTo(float seconds);
    void CreateLayerAnimations();
    void SetPosVector(const hgeVector& position) { SetPos(position); }

    // Advances to the next continue point; the text is an answer's last
    // phrase. True when a continue point was ended or lies ahead.
    bool ContinueToNextLayer(const char* text = nullptr);
    // A click moves the movie on to its next layer; the frame flag keeps a
    // second click test of the same frame from moving it again.
    void AdvanceByClick();
    // Ends one layer (null: nothing).
    void EndLayer(CLayer* layer);
    // Hides the controls of a layer with a show_gui and forgets the
    // template in use (and the GUI layer when it is this one).
    void HideLayerInterface(CLayer* layer);
    // The layer whose show_gui controls are shown, and their template.
    CLayer* GetGuiLayer() const { return m_pGuiLayer; }
    const TMovieInterfaceTemplate* GetGuiTemplate() const { return m_pGuiTemplate; }

    // Dialog answers (MovieDialogAnswers.cpp). A clicked answer queues its
    // movie, which plays in place of this movie's picture; once it is over
    // (or skipped) the answer's last phrase goes into its layer's text and
    // a finished dialog moves the movie on. One answer is pending at most.
    void OnAnswerClicked(CLayerDialogAnswer* answer);
    void OnAnswerChosen();
    // Drops the first answer movie (the player skipped it); true when none
    // was queued.
    bool ReleaseNextQueuedMovie();
    // An answer is being deleted: when it is the pending one, it is
    // forgotten.
    void ForgetPendingAnswer(CLayerDialogAnswer* answer);
    CLayerDialogAnswer* GetPendingAnswer() const { return m_pPendingAnswer; }
    const std::deque<CMovieImpl*>& GetAnswerMovies() const { return m_answerMovies; }

    // Set when the movie has ended; setting it from outside makes the
    // movie count as over.
    bool IsFinished() const { return m_finished != 0; }
    void SetFinished(bool finished) { m_finished = finished ? 1 : 0; }
    bool IsStarted() const { return m_started != 0; }
    // The end processing (Stop) has run.
    bool IsEndProcessed() const { return m_endProcessed; }
    bool IsCutScene() const;
    bool IsBlocking() const;
    bool IsCutSceneWithoutMusic() const;
    bool AnyLayerVideoFinished();
    class CAVIObject* GetPlayingVideo();
    int FindActiveLayer() const;
    bool HidesElement(const std::string& name) const;
    // The continue button exists, a continue point is pending and the
    // button has a picture.
    bool IsContinueButtonShown() const;
    // The continue button was clicked: the running continue point ends
    // (at most one click a frame moves a movie on).
    void OnContinueButtonClicked();
    CEventObject* GetContinueButton() const { return m_pContinueButton; }
    static bool WasStarted(const std::string& name);
    // The main menu forgets which movies were played.
    static void ClearStartedNames();

    float GetElapsedTime() const { return m_elapsed; }
    float GetLifeTime() const { return m_lifeTime; }
    const std::vector<CLayer*>& GetLayers() const { return m_layers; }
    int GetContinuePoints() const { return m_continuePoints; }
    bool IsEnabled() const { return m_enabled != 0; }
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
    bool IsFastStop() const { return m_fastStop != 0; }
    bool IsBlockScene() const { return m_blockScene; }
    bool IsBlockExit() const { return m_blockExit; }
    float GetLoadFadeSound() const { return m_loadFadeSound; }
    bool IsGameObjectTestDisabled() const { return m_disableGameObjectTest; }
    bool IsHidingGui() const { return m_hidingGui; }

    // Called once with the movie's name when it ends by time.
    std::function<void(const std::string&)> m_onEnd;

    // The movie that plays alone while it runs; null when none.
    static CMovieImpl* s_pTopMovie;

private:
    void ApplyFirstFrame(float dt);
    void UpdateLayer(CLayer* layer, float dt);
    void StartLayer(CLayer* layer, float dt);
    void RunAffine(CLayer* layer, float dt);
    int* ReduceGroupVolume(TVeskarMovieVolumeReduce& reduction, int profileVolume, int group);
    void SendMovieEvent(int id);
    bool ReadyForInput() const;
    // The movie manager releases an answer movie that is still live.
    static void DropAnswerMovie(CMovieImpl* movie);
    void ReleaseAnswerMovies();
    void CreateContinueButton();
    void ReleaseContinueButton();
    static void OnContinueButtonEvent(void* sender, void* context);
    // The continue button's part of a frame; true when Update must return.
    bool UpdateContinueButton(float dt);

    std::string m_name;
    uint8_t m_clickContinue = 0;
    uint8_t m_mousePressed = 0;
    uint8_t m_fastStop = 0;
    TVeskarMovie* m_pTemplate = nullptr;
    std::vector<CLayer*> m_layers;
    uint32_t m_flags = 0;
    uint8_t m_finished = 0;
    float m_lifeTime = 0.0f;
    float m_elapsed = 0.0f;
    bool m_fadeInDone = false;
    bool m_fastStopping = false;
    bool m_hideFrame = false;
    bool m_hidingGui = false;
    bool m_hidingByName = false;
    bool m_operateWithHiddenGui = false;
    bool m_blockScene = false;
    uint8_t m_started = 0;
    bool m_killerClick = false;
    std::string m_closeDialog;
    bool m_hideButtonClose = false;
    bool m_disableGameObjectTest = false;
    bool m_endProcessed = false;
    uint8_t m_enabled = 1;
    std::unique_ptr<int> m_savedMusic, m_savedSurround, m_savedEffects;
    CLayer* m_pContinueLayer = nullptr;
    CEventObject* m_pContinueButton = nullptr;  // owned: made and destroyed through the MovieContinueButton service
    int m_continuePoints = 0;
    bool m_blockExit = false;
    float m_loadFadeSound = -1.0f;
    float m_idleTime = 0.0f;
    float m_timeHideCursor = 2.0f;
    float m_lastMouseX = 0.0f, m_lastMouseY = 0.0f;
    bool m_cursorArmed = false;
    std::vector<std::pair<SoundChannelPtr, int>> m_mutedChannels;
    std::deque<CMovieImpl*> m_answerMovies;
    CLayerDialogAnswer* m_pPendingAnswer = nullptr;
    CLayer* m_pGuiLayer = nullptr;
    const TMovieInterfaceTemplate* m_pGuiTemplate = nullptr;
};
