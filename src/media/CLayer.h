// One layer of a playing movie: a display child of its movie that shows,
// inside its time window, a picture (optionally clipped), a particle
// system, an animation instance, a video with its companion sound, a text
// control, and runs tween queues on itself.
//
// The movie (CMovieImpl.h) builds it, copies its template's values into
// the fields below, times it (active, ending, fades, affine steps) and
// releases its picture, particles, animation and text; the layer itself
// draws its parts, steps its tweens and starts its companion sound once.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "media/CAVIObject.h"
#include "media/CSoundSystem.h"
#include "media/MovieDialogAnswers.h"
#include "objects/BaseObject.h"
#include "xml/TSoundDesc.h"
#include "xml/TweensPoolXml.h"

class CMovieImpl;
class hgeSprite;

// One affine step of a layer at run time: a move, rotation, scale or fade
// towards its targets over its duration, after waiting its start time.
struct MovieAffineRecord {
    bool started = false;
    bool done = false;
    float onTime = 0.0f;
    float waiting = 0.0f;
    float running = 0.0f;
    std::string type;
    float duration = 0.0f;
    hgeVector startPicture, startFx, startAnim;
    hgeVector targetPicture, targetFx, targetAnim;
    float startRotation = 0.0f;
    float startScale = 1.0f;
    float startAlpha = 0.0f;
    float targetRotation = 0.0f;
    float targetScale = 1.0f;
    float targetAlpha = 255.0f;
};

class CLayer : public BaseObject {
public:
    static constexpr float kUnset = 9999.0f;

    explicit CLayer(CMovieImpl* movie);
    ~CLayer() override;

    CMovieImpl* GetMovie() const { return m_pMovie; }

    void Update(float dt) override;
    // Steps the layer's own tweens and keeps the continue cursor selected.
    void Animate(float dt) override;
    // Draws the picture, the video, the text and the particles with the
    // movie's state (see the .cpp for the order).
    void Render(const RenderState& state) override;

    // Plays the companion sound of the video once, from disk only; the
    // flag tells that the movie is a cut scene.
    void StartVideoSound(bool cutScene);
    // The companion sound's path for a video path ("" for none).
    static std::string VideoSoundPath(const std::string& videoPath);
    // The loop queues start when no tween runs on the layer; the play
    // queues always start.
    void StartLoopTweens();
    void PlayTweens();
    // The part state: the layer's rotation plus the angle, its scale times
    // the scale, the anchor at the point, then the movie's matrix.
    void ComposePartState(RenderState* out, const RenderState& parent, const hgeVector& position, float angle,
                          const hgeVector& scale, const hgeVector& anchor) const;
    // Lets go of the GUI controls its show_gui interface built (they leave
    // the layer and their fades stop).
    void ReleaseControls();

    // ---- filled by the movie from its template
    CMovieImpl* m_pMovie = nullptr;
    hgeSprite* m_pSprite = nullptr;
    hgeVector m_spriteOffset;
    std::string m_particleName;
    int m_particle = -1;
    hgeVector m_fxOffset;
    std::string m_animationName;
    int m_animInstance = -1;
    hgeVector m_animOffset;
    float m_enableTime = 0.0f;
    float m_lifeTime = 0.0f;
    float m_waitingTime = 0.0f;
    float m_layerTime = 0.0f;
    uint8_t m_active = 0;
    uint8_t m_ending = 0;
    bool m_hotSpot = false;
    hgeVector m_spriteAnchor;
    hgeVector m_fxAnchor;
    hgeVector m_videoHotSpot{kUnset, kUnset};
    float m_videoWaitMin = kUnset;
    float m_videoWaitMax = kUnset;
    float m_videoWait = 0.0f;
    std::string m_videoPath;
    float m_alphaEnableCoeff = 100.0f;
    float m_alphaDisableCoeff = 100.0f;
    bool m_loop = false;
    hgeVector m_spriteOffsetStart, m_fxOffsetStart, m_animOffsetStart;
    bool m_animLoop = false;
    TSoundDesc m_sound;
    bool m_soundStarted = false;
    CAVIObject m_video;
    std::vector<MovieAffineRecord> m_affine;
    float m_scaleFactor = 1.0f;
    hgeSprite* m_pMask = nullptr;
    int m_parent = 0;
    BaseObject* m_pText = nullptr;
    // The movie's counted hold on the text control it made for the layer;
    // letting go of it deletes the control (m_pText is only the view).
    intrusive_ptr<BaseObject> m_textControl;
    hgeVector m_textOffset;
    bool m_textFromLastAnswer = false;
    MovieDialogAnswers m_answers;
    bool m_clickToContinue = false;
    std::string m_continueCursor;
    bool m_fastAlpha = false;
    bool m_affineTogether = false;
    bool m_dimandSoundStop = false;
    bool m_fixVideoSoundLifeTime = false;
    bool m_videoSoundFlag = false;
    hgeVector m_clipPos{kUnset, kUnset};
    hgeVector m_clipSize{kUnset, kUnset};
    std::string m_startGlobalMusic, m_stopGlobalMusic, m_showGui;
    std::string m_pendingTextToken;
    // The controls built from the layer's GUI template, parents before
    // their children (MovieSharedTemplates.h).
    std::vector<intrusive_ptr<BaseObject>> m_guiControls;
    uint8_t m_videoSoundPending = 1;
    SoundChannelPtr m_videoSound;
    std::vector<std::vector<TweenTransform>> m_tweensLoop, m_tweensPlay;
    std::string m_defaultText, m_textToken;
    hgeVector m_virtualVideoSize{kUnset, kUnset};
    std::string m_globalSound;
    bool m_flipX = false;
    bool m_flipY = false;
    // The cursor index this layer asked for in its last step, -1 for none.
    int m_requestedCursor = -1;

private:
    void StartTweenLists(const std::vector<std::vector<TweenTransform>>& lists, int queueRepeat);
};
