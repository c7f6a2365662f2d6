// The movie's clock: fades, the first frame's effects on the interface and
// the sound groups, the layers' windows, sounds, videos and affine steps,
// and the player's clicks.
#include "media/CMovieImpl.h"

#include <cmath>

#include "engine/core/HGE_Impl.h"
#include "engine/render/CursorSprites.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/CMovieManager.h"
#include "media/MovieSharedTemplates.h"
#include "media/ParticleSystems.h"
#include "media/SoundSystemState.h"
#include "media/services/AchievementDialogGate.h"
#include "media/services/MovieContinueButton.h"
#include "media/services/MovieControlCenterLink.h"
#include "media/services/MovieHints.h"
#include "media/services/MovieLayerGui.h"
#include "media/services/MovieLimitGroups.h"
#include "media/services/MovieScreenControls.h"
#include "media/services/MovieStage.h"
#include "media/services/ProfileMediaState.h"
#include "objects/CAnimationLibrary.h"
#include "xml/GameParams.h"
#include "xml/TVeskarMovie.h"

namespace {

constexpr float kFastStopSpeed = 700.0f;
constexpr float kKillerClickDelay = 0.5f;
constexpr float kFadeOutWindow = 0.5f;
constexpr float kLayerAlphaSpeed = 33.3f;
constexpr int kSkipButtonLayer = 7000;
constexpr int kLeftButton = 1;
constexpr float kTwoPi = 6.28318530718f;

bool TimelineKeyUp()
{
    HGE_Impl* hge = HGE_Impl::Instance();
    return hge && hge->Input_KeyUp(kLeftButton);
}

bool TimelineKeyDown()
{
    HGE_Impl* hge = HGE_Impl::Instance();
    return hge && hge->Input_KeyDown(kLeftButton);
}

std::vector<std::string> TimelineSplit(const std::string& text)
{
    std::vector<std::string> names;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t bar = text.find('|', from);
        std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!piece.empty())
            names.push_back(std::move(piece));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return names;
}

// A point moved from start towards target by the percentage of the way.
// A step whose target is its start stays put (its direction is nothing).
hgeVector AffineLerp(const hgeVector& start, const hgeVector& target, float progress)
{
    const hgeVector diff = target - start;
    const float squared = diff.x * diff.x + diff.y * diff.y;
    if (squared <= 0.0f)
        return start;
    const float length = std::sqrt(squared);
    const float way = length / 100.0f * progress;
    return hgeVector(start.x + diff.x / length * way, start.y + diff.y / length * way);
}

}  // namespace

int* CMovieImpl::ReduceGroupVolume(TVeskarMovieVolumeReduce& reduction, int profileVolume, int group)
{
    if (reduction.value >= 100)
        reduction.value = 100;
    const int p = reduction.value;
    if (p == 0)
        return nullptr;
    int* saved = new int(profileVolume);
    const float volume = static_cast<float>(*saved - *saved * p / 100);
    if (group == 4)
        CSoundSystem::SetMusicGroupVolume(3, &volume, reduction.reduce_speed);
    else if (group == 2)
        CSoundSystem::SetSurroundGroupVolume(3, &volume, reduction.reduce_speed);
    else
        CSoundSystem::SetEffectsGroupVolume(3, &volume, reduction.reduce_speed);
    return saved;
}

void CMovieImpl::ApplyFirstFrame(float dt)
{
    (void)dt;
    TVeskarMovie& t = *m_pTemplate;
    m_started = 1;
    m_hidingGui = t.hide_gui_element;
    m_operateWithHiddenGui = t.can_operate_with_hide_gui;
    m_hidingByName = !t.hide_gui_element_by_name.empty();
    if (t.hide_gui_element)
        Service<MovieControlCenterLink>::Get().HideToolbarButtons(true);
    for (const std::string& name : TimelineSplit(t.hide_gui_element_by_name))
        Service<MovieStage>::Get().SetElementVisible(name, false);
    for (const std::string& name : TimelineSplit(t.disable_intersect_elements))
        Service<MovieStage>::Get().SetElementPickable(name, false);
    if (t.button_skip == 0.0f)
        Service<MovieScreenControls>::Get().ShowSkipButton(0);
    if ((t.cut_scene && !t.activate_bbt.empty() && t.activate_bbt_start.empty()) || !t.no_bbt.empty())
        Service<MovieHints>::Get().CloseHintDialogs();
    if (!t.activate_bbt_start.empty())
        Service<MovieHints>::Get().ShowObjectHint(t.activate_bbt_start);
    if (t.cut_scene && !t.continue_music) {
        const float silent = 0.0f;
        CSoundSystem::SetMusicGroupVolume(3, &silent, -1.0f);
        CSoundSystem::SetMusicLock(3600.0f);
    }
    SoundProfileVolumes volumes;
    if (Service<ProfileMediaState>::Get().Volumes(&volumes)) {
        if (!t.cut_scene && t.volume_back_music_reduce.value != -1)
            m_savedMusic.reset(ReduceGroupVolume(t.volume_back_music_reduce, volumes.music, 4));
        if (t.volume_surround_sound_reduce.value != -1)
            m_savedSurround.reset(ReduceGroupVolume(t.volume_surround_sound_reduce, volumes.environment, 2));
        if (t.volume_effects_sound_reduce.value != -1)
            m_savedEffects.reset(ReduceGroupVolume(t.volume_effects_sound_reduce, volumes.effects, 1));
    }
    m_mutedChannels.clear();
    for (const std::string& name : t.mute_sounds) {
        std::vector<SoundChannelPtr> channels;
        {
            SoundLockGuard guard;
            auto found = SoundState().channels.find(name);
            if (found != SoundState().channels.end())
                channels = found->second;
        }
        for (const SoundChannelPtr& channel : channels) {
            const int saved = static_cast<int>(channel->m_fPercent);
            SetChannelVolumePercent(channel, 0);
            PauseChannel(channel);
            m_mutedChannels.emplace_back(channel, saved);
        }
    }
    for (const std::string& name : t.kill_sounds)
        CSoundSystem::StopChannelList(name, true);
    if (t.cut_scene && !t.start_music_after_start.empty()) {
        CSoundSystem::SetMusicLock(0.0f);
        const float lock =
            t.start_music_after_start_fade < 0.0f ? g_gameParams.pause_between_sound : t.start_music_after_start_fade;
        CSoundSystem::PlayMusic(t.start_music_after_start, lock, false, true, false);
        CSoundSystem::BlockAutoMusic();
    }
    m_disableGameObjectTest = t.disable_game_object_test;
    Service<MovieStage>::Get().FireObjectEvent("BEGIN_MOVIE", m_name, std::string());
    SendMovieEvent(24);
    if (t.cut_scene || t.top_video || t.hide_gui_element)
        Service<AchievementDialogGate>::Get().AllowAchievementDialogs(false);
    if (!t.limit_group.name.empty())
        Service<MovieLimitGroups>::Get().AddToLimitGroup(this);
}

void CMovieImpl::Update(float dt)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (m_pTemplate && m_pTemplate->always_play && hge)
        dt = hge->Timer_GetDelta(1);
    if (!m_enabled)
        return;
    if (m_pTemplate) {
        const TVeskarMovie& t = *m_pTemplate;
        float opacity = GetOpacity();
        if (t.common_alpha_coeff >= 0.0f && !m_fadeInDone) {
            if (!MoveTowardsValue(opacity, 255.0f, t.common_alpha_coeff))
                m_fadeInDone = true;
            SetOpacityF(opacity);
        }
        if (t.common_alpha_coeff_dis >= 0.0f && m_lifeTime - m_elapsed < kFadeOutWindow) {
            MoveTowardsValue(opacity, 0.0f, t.common_alpha_coeff_dis);
            SetOpacityF(opacity);
        }
        for (const std::string& name : t.keep_disable_ctrls)
            Service<MovieStage>::Get().SetElementEnabled(name, false);
    }
    if (!m_answerMovies.empty()) {
        CMovieImpl* answer = m_answerMovies.front();
        answer->Update(dt);
        if (answer->IsFinished()) {
            m_answerMovies.pop_front();
            DropAnswerMovie(answer);
            OnAnswerChosen();
        }
    }
    if (!m_pTemplate)
        return;
    TVeskarMovie& t = *m_pTemplate;
    if (!m_started)
        ApplyFirstFrame(dt);
    if (s_pTopMovie && s_pTopMovie != this && !g_movieBesideTopMovie)
        return;
    if (m_finished && !(m_flags & 1u))
        return;
    if (t.no_bbt == "all_time")
        Service<MovieHints>::Get().CloseHintDialogs();
    if (!s_pTopMovie && t.top_video)
        s_pTopMovie = this;
    if (m_fastStopping) {
        float opacity = GetOpacity();
        if (!MoveTowardsValue(opacity, 0.0f, kFastStopSpeed))
            m_elapsed = m_lifeTime;
        SetOpacityF(opacity);
    }
    g_movieCloseButtonHidden = g_movieCloseButtonHidden || m_hideButtonClose;
    m_finished = 0;
    bool killed = false;
    m_elapsed += dt;

    if (m_elapsed > kKillerClickDelay && m_killerClick && TimelineKeyUp()) {
        m_elapsed = m_lifeTime;
        m_finished = 1;
        killed = true;
        if (!m_closeDialog.empty())
            Service<MovieStage>::Get().CloseDialog(m_closeDialog, 1);
    }
    if (m_elapsed >= t.button_skip)
        Service<MovieScreenControls>::Get().ShowSkipButton(kSkipButtonLayer);

    if (m_started && !m_finished && IsBlocking() && hge) {
        float x = 0.0f, y = 0.0f;
        hge->Input_GetMousePos(&x, &y);
        if (x == m_lastMouseX && y == m_lastMouseY) {
            m_idleTime += dt;
            if (m_idleTime >= m_timeHideCursor)
                Service<MovieScreenControls>::Get().HideCursorThisFrame();
        } else {
            m_lastMouseX = x;
            m_lastMouseY = y;
            m_idleTime = 0.0f;
        }
    }

    if (m_elapsed >= m_lifeTime) {
        SetOpacity(0);
        m_finished = 1;
        if (m_onEnd) {
            auto onEnd = std::move(m_onEnd);
            m_onEnd = nullptr;
            onEnd(m_name);
        }
        Stop();
        SendMovieEvent(26);
    }

    m_cursorArmed = false;
    for (CLayer* layer : m_layers)
        UpdateLayer(layer, dt);

    if (m_cursorArmed) {
        if (TimelineKeyUp() && m_mousePressed) {
            AdvanceByClick();
            return;
        }
        if (TimelineKeyDown())
            m_mousePressed = 1;
    }
    if (UpdateContinueButton(dt))
        return;
    // The layer interface's continue control is not wired yet: its continue
    // points advance by the cursor or the continue button.

    if (m_finished && (m_flags & 1u)) {
        Start();
        return;
    }
    if (killed)
        m_finished = 1;
}

void CMovieImpl::UpdateLayer(CLayer* layer, float dt)
{
    const TVeskarMovie& t = *m_pTemplate;
    layer->StartLoopTweens();
    layer->Animate(dt);
    layer->Update(dt);
    if (layer->m_active && !layer->m_ending) {
        if (!layer->m_startGlobalMusic.empty())
            Service<MovieControlCenterLink>::Get().PlayGlobalMusic(layer->m_startGlobalMusic);
        if (!layer->m_soundStarted) {
            if (t.cut_scene && !layer->m_sound.m_srSoundName.empty())
                CSoundSystem::RegisterCutSceneSound(layer->m_sound.m_srSoundName);
            layer->m_sound.Play();
            if (!layer->m_globalSound.empty() && !CSoundSystem::IsPlaying(layer->m_globalSound))
                CSoundSystem::PlaySound(layer->m_globalSound, false, "pLayer->m_srGlobalSound.c_str()");
            layer->m_soundStarted = true;
        } else {
            layer->m_sound.Update(dt);
        }
        if (dt != 0.0f && layer->m_videoSoundPending)
            layer->StartVideoSound(t.cut_scene);
    }
    ParticleSystems::Update(dt, layer->m_particle);
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    if (!layer->m_animationName.empty() && layer->m_animInstance == -1) {
        layer->m_animInstance = library.CreateInstance(layer->m_animationName.c_str());
        if (layer->m_animInstance != -1) {
            library.Play(layer->m_animInstance, true, true, false);
            library.SetLoop(layer->m_animInstance, layer->m_animLoop);
        }
    }
    if (layer->m_video.IsStopped())
        layer->m_active = 0;
    if (layer->m_active && !layer->m_ending) {
        if (layer->m_animInstance != -1)
            library.Update(layer->m_animInstance, dt);
        if (layer->m_pText)
            layer->m_pText->Animate(dt);
        CAVIObject& video = layer->m_video;
        if (!video.IsFinished()) {
            video.Update(dt);
        } else if (layer->m_loop) {
            if (layer->m_videoWaitMin == CLayer::kUnset && layer->m_videoWaitMax == CLayer::kUnset) {
                video.Update(dt);
            } else if (layer->m_videoWait <= 0.0f) {
                HGE_Impl* hge = HGE_Impl::Instance();
                layer->m_videoWait =
                    hge ? hge->Random_Float(layer->m_videoWaitMin, layer->m_videoWaitMax) : layer->m_videoWaitMin;
            } else {
                layer->m_videoWait -= dt;
                if (layer->m_videoWait <= 0.0f) {
                    if (layer->m_videoWaitMin != 0.0f || layer->m_videoWaitMax != 0.0f) {
                        layer->m_sound.loop = false;
                        layer->m_sound.m_fCountdown = layer->m_videoWait;
                        layer->m_sound.m_bPending = true;
                        layer->m_sound.Update(dt);
                    }
                    video.Restart();
                    video.Update(0.0f);
                }
            }
        }
    }
    float opacity = layer->GetOpacity();
    if (layer->m_ending) {
        MoveTowardsValueDt(opacity, 0.0f, layer->m_alphaDisableCoeff * kLayerAlphaSpeed, dt);
        layer->SetOpacityF(opacity);
        return;
    }
    if (!layer->m_active) {
        layer->m_waitingTime += dt;
        if (layer->m_waitingTime < layer->m_enableTime)
            return;
        StartLayer(layer, dt);
        if (!layer->m_active)
            return;
    }
    if (layer->m_fastAlpha) {
        SetOpacity(255);
    } else {
        opacity = layer->GetOpacity();
        MoveTowardsValueDt(opacity, 255.0f, layer->m_alphaEnableCoeff * kLayerAlphaSpeed, dt);
        layer->SetOpacityF(opacity);
    }
    layer->m_layerTime = m_elapsed - layer->m_enableTime;
    if (layer->m_layerTime >= layer->m_lifeTime) {
        EndLayer(layer);
        opacity = layer->GetOpacity();
        MoveTowardsValueDt(opacity, 0.0f, layer->m_alphaDisableCoeff * kLayerAlphaSpeed, dt);
        layer->SetOpacityF(opacity);
        return;
    }
    if (!layer->m_continueCursor.empty() && CursorSprites::FindIndex(layer->m_continueCursor) >= 0)
        m_cursorArmed = true;
    RunAffine(layer, dt);
}

void CMovieImpl::StartLayer(CLayer* layer, float dt)
{
    CAVIObject& video = layer->m_video;
    if (!layer->m_videoPath.empty() && !layer->m_ending) {
        video.Open(layer->m_videoPath);
        if (layer->m_videoHotSpot.x != CLayer::kUnset || layer->m_videoHotSpot.y != CLayer::kUnset)
            video.SetHotSpot(layer->m_videoHotSpot.x, layer->m_videoHotSpot.y);
        video.SetLoop(layer->m_loop && layer->m_videoWaitMin == CLayer::kUnset &&
                      layer->m_videoWaitMax == CLayer::kUnset);
    }
    video.Play();
    layer->PlayTweens();
    video.Update(dt);
    layer->m_active = 1;
    if (!layer->m_startGlobalMusic.empty())
        Service<MovieControlCenterLink>::Get().PlayGlobalMusic(layer->m_startGlobalMusic);
    if (!layer->m_showGui.empty()) {
        // One dialogue interface at a time: the previous one fades away.
        if (m_pGuiLayer && !m_pGuiLayer->m_showGui.empty())
            HideLayerInterface(m_pGuiLayer);
        m_pGuiLayer = nullptr;
        m_pGuiTemplate = nullptr;
        // A template that is not found is skipped: the layer plays without.
        if (const MovieInterfaceSettings* settings = CMovieManager::Instance().GetInterfaceSettings()) {
            if (const TMovieInterfaceTemplate* gui = settings->BuildLayerControls(layer, layer->m_showGui)) {
                m_pGuiLayer = layer;
                m_pGuiTemplate = gui;
            }
        }
    }
    if (!layer->m_defaultText.empty() && m_pGuiTemplate)
        m_pGuiTemplate->SwapText(layer, layer->m_defaultText);
    if (layer->m_answers.AnyEnabled())
        layer->m_answers.BindAll();
    if (layer->m_clickToContinue)
        ++m_continuePoints;
}

void CMovieImpl::RunAffine(CLayer* layer, float dt)
{
    bool moveTaken = false, rotateTaken = false, scaleTaken = false;
    bool allDone = true;
    for (MovieAffineRecord& r : layer->m_affine) {
        if (r.done)
            continue;
        if (!r.started) {
            r.waiting += dt;
            if (r.waiting < r.onTime) {
                allDone = false;
                continue;
            }
            r.started = true;
            r.startPicture = layer->m_spriteOffset;
            r.startFx = layer->m_fxOffset;
            r.startAnim = layer->m_animOffset;
            r.startRotation = layer->GetRotation();
            r.startScale = layer->m_scaleFactor;
            r.startAlpha = layer->GetOpacity();
            r.running = r.waiting - r.onTime;
        } else {
            r.running += dt;
        }
        // A step without a duration has nothing to spread: it lands at once.
        const bool instant = r.duration <= 0.0f;
        const float progress = instant ? 100.0f : r.running / r.duration * 100.0f;
        if (r.type == "move") {
            if (moveTaken) {
                r.waiting = r.onTime;
                allDone = false;
                continue;
            }
            layer->m_spriteOffset = AffineLerp(r.startPicture, r.targetPicture, progress);
            layer->m_fxOffset = AffineLerp(r.startFx, r.targetFx, progress);
            layer->m_animOffset = AffineLerp(r.startAnim, r.targetAnim, progress);
        } else if (r.type == "rotate") {
            if (rotateTaken) {
                allDone = false;
                continue;
            }
            float angle = r.startRotation + (r.targetRotation - r.startRotation) / 100.0f * progress;
            angle = std::fmod(angle + 0.1f, kTwoPi);
            if (angle < 0.0f)
                angle += kTwoPi;
            layer->SetRotation(angle - 0.1f);
        } else if (r.type == "scale") {
            if (scaleTaken) {
                allDone = false;
                continue;
            }
            layer->m_scaleFactor = r.startScale + (r.targetScale - r.startScale) / 100.0f * progress;
        } else if (r.type == "alpha") {
            if (scaleTaken) {
                allDone = false;
                continue;
            }
            layer->SetOpacityF(r.startAlpha + (r.targetAlpha - r.startAlpha) / 100.0f * progress);
        }
        if (instant || r.running >= r.duration) {
            if (r.type == "move") {
                for (MovieAffineRecord& other : layer->m_affine) {
                    other.startPicture = layer->m_spriteOffset;
                    other.startFx = layer->m_fxOffset;
                    other.startAnim = layer->m_animOffset;
                }
                layer->m_spriteOffset = r.targetPicture;
                layer->m_fxOffset = r.targetFx;
                layer->m_animOffset = r.targetAnim;
            } else if (r.type == "rotate") {
                for (MovieAffineRecord& other : layer->m_affine)
                    other.startRotation = layer->GetRotation();
            } else if (r.type == "scale") {
                for (MovieAffineRecord& other : layer->m_affine)
                    other.startScale = layer->m_scaleFactor;
            }
            r.done = true;
            continue;
        }
        allDone = false;
        if (r.type == "move")
            moveTaken = true;
        else if (r.type == "rotate")
            rotateTaken = true;
        else if (r.type == "scale")
            scaleTaken = true;
    }
    if (allDone && layer->m_loop && !layer->m_affine.empty()) {
        layer->m_spriteOffset = layer->m_spriteOffsetStart;
        layer->m_fxOffset = layer->m_fxOffsetStart;
        layer->m_animOffset = layer->m_animOffsetStart;
        layer->m_scaleFactor = 1.0f;
        for (MovieAffineRecord& r : layer->m_affine) {
            r.started = false;
            r.done = false;
            r.waiting = 0.0f;
            r.running = 0.0f;
        }
    }
}

bool CMovieImpl::UpdateContinueButton(float dt)
{
    if (!m_pContinueButton || m_continuePoints <= 0)
        return false;
    // The button's own click lands in OnContinueButtonClicked.
    Service<MovieContinueButton>::Get().Update(m_pContinueButton, dt);
    // A text still typing itself out takes the first click to finish.
    CLayer* textLayer = nullptr;
    for (CLayer* layer : m_layers)
        if (layer->m_active && !layer->m_ending && layer->m_parent != 0 && layer->m_pText &&
            Service<MovieContinueButton>::Get().TextEffect(layer->m_pText) != 0)
            textLayer = layer;
    const bool released = TimelineKeyUp();
    if ((released || !textLayer) && g_movieSwallowClick) {
        if (HGE_Impl* hge = HGE_Impl::Instance())
            hge->Input_ClearKeys();
        g_movieSwallowClick = false;
        return true;
    }
    if (released && !MovieLayerFrameFlag && m_mousePressed) {
        if (textLayer) {
            MovieLayerGui& gui = Service<MovieLayerGui>::Get();
            gui.SetEffectTime(textLayer->m_pText, 0.0001f);
            gui.SetEffectVelocity(textLayer->m_pText, 9999.0f);
            return true;
        }
        AdvanceByClick();
    }
    if (TimelineKeyDown())
        m_mousePressed = 1;
    return false;
}

bool CMovieImpl::ContinueToNextLayer(const char* text)
{
    CLayer* running = nullptr;
    for (CLayer* layer : m_layers) {
        if (layer->m_active && !layer->m_ending && layer->m_parent != 0) {
            running = layer;
            break;
        }
    }
    if (running && running == m_pContinueLayer) {
        m_clickContinue = 0;
        return false;
    }
    bool result = false;
    if (running) {
        m_pContinueLayer = running;
        EndLayer(running);
        running->m_layerTime = running->m_lifeTime;
        m_elapsed = running->m_lifeTime + running->m_enableTime;
        for (CLayer* layer : m_layers) {
            if (!layer->m_active)
                layer->m_waitingTime = m_elapsed;
            else
                layer->m_layerTime = m_elapsed - layer->m_enableTime;
        }
        result = true;
    } else {
        for (CLayer* layer : m_layers)
            if (!layer->m_active && layer->m_parent != 0)
                result = true;
    }
    // An answer's last phrase also goes to the continue point that starts
    // right now, so the talk goes on with what was said.
    if (text && *text)
        for (CLayer* layer : m_layers)
            if (layer->m_clickToContinue && !layer->m_active && layer->m_pText && layer->m_enableTime == m_elapsed)
                SetMovieLayerTextToken(layer, text);
    if (!result)
        m_elapsed = m_lifeTime;
    m_clickContinue = 0;
    return result;
}

void CMovieImpl::EndLayer(CLayer* layer)
{
    if (!layer)
        return;
    layer->m_sound.Stop(0);
    layer->m_sound.StopShot(m_clickContinue || layer->m_dimandSoundStop ? 0 : 2);
    layer->m_ending = 1;
    if (layer->m_videoSound && layer->m_fixVideoSoundLifeTime) {
        CSoundSystem::StopChannel(layer->m_videoSound);
        layer->m_videoSound.reset();
    }
    HideLayerInterface(layer);
    layer->m_answers.Clear();
    if (!layer->m_stopGlobalMusic.empty())
        Service<MovieControlCenterLink>::Get().StopGlobalMusic(layer->m_stopGlobalMusic);
    if (layer->m_clickToContinue)
        --m_continuePoints;
    if (!layer->m_defaultText.empty() && m_pGuiTemplate)
        m_pGuiTemplate->HideText(layer);
}

void CMovieImpl::HideLayerInterface(CLayer* layer)
{
    if (!layer || layer->m_showGui.empty())
        return;
    if (const MovieInterfaceSettings* settings = CMovieManager::Instance().GetInterfaceSettings())
        settings->HideLayerControls(layer);
    m_pGuiTemplate = nullptr;
    if (m_pGuiLayer == layer)
        m_pGuiLayer = nullptr;
}
