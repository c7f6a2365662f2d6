#include "media/CMovieImpl.h"

#include <cmath>
#include <set>

#include "engine/core/HGE_Impl.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/geometry/hgeVector.h"
#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/MovieSharedTemplates.h"
#include "media/ParticleSystems.h"
#include "media/SoundSystemState.h"
#include "media/services/AchievementDialogGate.h"
#include "media/services/MovieContinueButton.h"
#include "media/services/MovieControlCenterLink.h"
#include "media/services/MovieHints.h"
#include "media/services/MovieLayerGui.h"
#include "media/services/MovieStage.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "xml/GameParams.h"
#include "xml/TVeskarMovie.h"

bool MovieLayerFrameFlag = false;
bool g_movieSwallowClick = false;
bool g_movieBesideTopMovie = false;
bool g_movieCloseButtonHidden = false;
CMovieImpl* CMovieImpl::s_pTopMovie = nullptr;

namespace {

constexpr int kMovieGameGroup = 1;
constexpr int kMovieGuiGroup = 0;
constexpr int kMovieClickEvent = 1;

std::set<std::string>& StartedMovieNames()
{
    static std::set<std::string> names;
    return names;
}

// The names of a "|"-separated list, empty pieces dropped.
std::vector<std::string> SplitMovieNames(const std::string& text)
{
    std::vector<std::string> names;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t bar = text.find('|', from);
        const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!piece.empty())
            names.push_back(piece);
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    return names;
}

// The sprite over a whole texture, or null when the texture does not load.
hgeSprite* LoadMovieSprite(const std::string& name)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (name.empty() || !hge)
        return nullptr;
    HTEXTURE texture = hge->Texture_Load(name.c_str());
    if (!texture)
        return nullptr;
    return new hgeSprite(texture, 0.0f, 0.0f, static_cast<float>(hge->Texture_GetWidth(texture)),
                         static_cast<float>(hge->Texture_GetHeight(texture)));
}

void FreeMovieSprite(hgeSprite*& sprite)
{
    if (!sprite)
        return;
    HGE_Impl* hge = HGE_Impl::Instance();
    if (hge && sprite->GetTexture())
        hge->Texture_Free(sprite->GetTexture());
    delete sprite;
    sprite = nullptr;
}

const CMovieParam* FindMovieParam(unsigned int index)
{
    const std::vector<CMovieParam>& params = g_gameParams.param_movie;
    if (index < params.size())
        return &params[index];
    for (const CMovieParam& param : params)
        if (std::atoi(param.type.c_str()) == static_cast<int>(index))
            return &param;
    return nullptr;
}

// The layer's text control, made by the GUI from the game's text settings,
// the preset the layer names (-1: the movie's) and the layer's own. The
// movie holds the control; a text that cannot be made is skipped.
void MakeMovieLayerText(CLayer* layer, const TLayerMovie& d, const TVeskarMovie& t)
{
    MovieLayerTextDesc desc;
    desc.token = d.resource_text;
    desc.gameFont = g_gameParams.veskar_movie_resource_text_font;
    desc.gameAlign = g_gameParams.veskar_movie_resource_text_align;
    desc.gameSize = g_gameParams.veskar_movie_resource_text_size;
    desc.gameLineOffsets = g_gameParams.veskar_movie_resource_text_pos_offset;
    const long long preset = d.param_movie == -1 ? static_cast<long long>(t.param_movie) : d.param_movie;
    if (preset >= 0 && preset < static_cast<long long>(g_gameParams.param_movie.size()))
        desc.preset = &g_gameParams.param_movie[static_cast<size_t>(preset)];
    desc.font = d.resource_text_font;
    desc.align = d.resource_text_align;
    desc.size = d.resource_text_size;
    desc.posOffset = d.resource_text_pos_offset;
    desc.textbox = d.textbox;
    const MovieLayerText made = Service<MovieLayerGui>::Get().MakeLayerText(desc);
    if (!made.control)
        return;
    layer->m_textControl = made.control;
    layer->m_pText = made.control;
    if (made.hasOffset)
        layer->m_textOffset = made.offset;
}

}  // namespace

CMovieImpl::CMovieImpl() = default;

CMovieImpl::~CMovieImpl()
{
    if (m_pTemplate)
        for (const std::string& name : m_pTemplate->keep_disable_ctrls)
            Service<MovieStage>::Get().SetElementEnabled(name, true);
    CMovieImpl::Release();
    CMovieImpl::Stop();
    if (s_pTopMovie == this)
        s_pTopMovie = nullptr;
}

bool CMovieImpl::SetTemplate(TVeskarMovie* movieTemplate)
{
    if (!movieTemplate)
        return false;
    m_pTemplate = movieTemplate;
    Start();
    return true;
}

bool CMovieImpl::WasStarted(const std::string& name)
{
    return StartedMovieNames().count(name) != 0;
}

void CMovieImpl::ClearStartedNames()
{
    StartedMovieNames().clear();
}

void CMovieImpl::SendMovieEvent(int id)
{
    CEventsManager::PushArgument(m_name);
    CEventsManager::SendEvent(kMovieGameGroup, id, this);
}

void CMovieImpl::Start()
{
    if (!m_pTemplate)
        return;
    TVeskarMovie& t = *m_pTemplate;
    if (!m_name.empty())
        StartedMovieNames().insert(m_name);
    SetOpacity(255);
    m_finished = 0;
    m_started = 0;
    m_continuePoints = 0;
    m_idleTime = 0.0f;

    if (m_layers.empty()) {
        m_lifeTime = t.life_time;
        m_fastStop = t.fast_stop ? 1 : 0;
        m_hideButtonClose = t.hide_button_close;
        m_killerClick = t.killer_click;
        m_closeDialog = t.close_dialog;
        m_blockScene = t.block_scene;
        m_blockExit = t.block_exit;
        m_loadFadeSound = t.HACK_LoadfadeSound;
        m_hideFrame = t.hide_frame;
        m_timeHideCursor = t.time_hide_cursor;
        for (const TLayerMovie& d : t.Layers) {
            CLayer* layer = new CLayer(this);
            layer->m_spriteOffset = layer->m_spriteOffsetStart = d.create_position;
            layer->m_fxOffset = layer->m_fxOffsetStart = d.create_fx_position;
            layer->m_animOffset = layer->m_animOffsetStart = d.create_anim_position;
            layer->m_particleName = d.particle;
            layer->m_animationName = d.animation;
            layer->m_enableTime = d.enable_time;
            layer->m_lifeTime = d.life_time;
            layer->m_alphaEnableCoeff = d.alpha_enable_coeff;
            layer->m_alphaDisableCoeff = d.alpha_disable_coeff;
            layer->m_hotSpot = d.hot_spot;
            layer->m_spriteAnchor = d.hot_spot_position;
            layer->m_fxAnchor = d.hot_spot_position_fx;
            layer->m_videoHotSpot = d.movie_avi_hot_spot;
            layer->m_clipPos = d.start_clip_pos;
            layer->m_clipSize = d.clip_param;
            layer->m_dimandSoundStop = d.dimand_sound_stop;
            if (d.movie_avi_wait_min_limit != -1.0f && d.movie_avi_wait_max_limit != -1.0f) {
                layer->m_videoWaitMin = d.movie_avi_wait_min_limit;
                layer->m_videoWaitMax = d.movie_avi_wait_max_limit;
            }
            layer->m_videoPath = d.movie_avi;
            layer->m_animLoop = d.anim_loop;
            layer->m_sound = d.sound;
            layer->m_loop = d.loop;
            layer->m_parent = d.parent;
            layer->m_clickToContinue = d.click_to_continue;
            layer->m_continueCursor = d.click_to_continue_cursor;
            layer->m_showGui = d.show_gui;
            layer->m_fastAlpha = d.fast_alpha;
            layer->m_affineTogether = d.affine_together;
            layer->m_startGlobalMusic = d.start_global_music;
            layer->m_stopGlobalMusic = d.stop_global_music;
            layer->m_tweensLoop = d.tweens_loop;
            layer->m_tweensPlay = d.tweens_play;
            layer->m_defaultText = d.default_resource_text;
            layer->m_textToken = d.resource_text;
            layer->m_virtualVideoSize = d.virtual_video_size;
            layer->m_textFromLastAnswer = d.resource_text_from_last_answer;
            layer->m_globalSound = d.global_sound;
            layer->m_fixVideoSoundLifeTime = d.fix_movie_avi_sound_life_time;
            layer->SetRotation(0.0f);
            layer->SetScale(1.0f, 1.0f);
            layer->m_pSprite = LoadMovieSprite(d.resource);
            if (!d.movie_sprite_mask.empty())
                layer->m_pMask = LoadMovieSprite(d.movie_sprite_mask);
            for (const TAffineBehavior& b : d.affine_behavior) {
                MovieAffineRecord r;
                r.onTime = b.on_time;
                r.type = b.type;
                r.duration = b.coeff;
                r.targetRotation = b.rotation;
                r.targetScale = b.scale;
                r.targetAlpha = b.alpha;
                r.targetPicture = b.move_position;
                r.targetFx = b.move_position - d.create_position + d.create_fx_position;
                r.targetAnim = b.move_position - d.create_position + d.create_anim_position;
                layer->m_affine.push_back(r);
            }
            if (!d.resource_text.empty() && !layer->m_pText)
                MakeMovieLayerText(layer, d, t);
            m_layers.push_back(layer);
            ::AddChild(this, layer);
            if (!d.dialog.answers.empty())
                layer->m_answers.Build(this, d.dialog, layer);
        }
    }
    CreateContinueButton();

    for (size_t k = 0; k < m_layers.size(); ++k) {
        CLayer* layer = m_layers[k];
        const TLayerMovie& d = t.Layers[k];
        layer->StopAllTweens(false);
        layer->m_ending = 0;
        layer->m_active = 0;
        layer->m_soundStarted = false;
        layer->m_waitingTime = 0.0f;
        layer->m_layerTime = 0.0f;
        layer->m_videoSoundPending = 1;
        layer->SetPosition(0.0f, 0.0f);
        layer->SetSize(0.0f, 0.0f);
        layer->SetScale(1.0f, 1.0f);
        layer->SetOpacity(layer->m_alphaEnableCoeff >= 5000.0f ? 255 : 0);
        layer->SetRotation(0.0f);
        layer->m_spriteOffset = d.create_position;
        layer->m_fxOffset = layer->m_fxOffsetStart;
        layer->m_animOffset = layer->m_animOffsetStart;
        layer->m_scaleFactor = 1.0f;
        layer->m_videoSoundFlag = layer->m_fixVideoSoundLifeTime;
        HGE_Impl* hge = HGE_Impl::Instance();
        layer->m_videoWait = hge ? hge->Random_Float(layer->m_videoWaitMin, layer->m_videoWaitMax) : 0.0f;
        if (layer->m_animInstance != -1)
            CAnimationLibrary::Instance().Restart(layer->m_animInstance);
        layer->m_video.Restart();
        for (MovieAffineRecord& r : layer->m_affine) {
            r.started = false;
            r.done = false;
            r.waiting = 0.0f;
            r.running = 0.0f;
            r.startPicture = d.create_position;
        }
        layer->m_sound.Stop(0);
        layer->m_sound.StopShot(0);
        layer->m_sound = d.sound;
        if (layer->m_particle != -1) {
            ParticleSystems::Stop(layer->m_particle, false);
            ParticleSystems::Destroy(layer->m_particle);
        }
    }
    m_elapsed = 0.0f;
    m_fadeInDone = false;

    if (const CMovieParam* param = FindMovieParam(t.param_movie)) {
        // The presets fill in what a movie leaves open.
        if (param->common_alpha_coeff > 1.0f && t.common_alpha_coeff <= 0.0f)
            t.common_alpha_coeff = param->common_alpha_coeff;
        if (param->common_alpha_coeff_dis > 1.0f && t.common_alpha_coeff_dis == -1.0f)
            t.common_alpha_coeff_dis = param->common_alpha_coeff_dis;
        if (param->black_alpha_max > 1 && t.black_alpha_max == -1)
            t.black_alpha_max = param->black_alpha_max;
    }
    if (t.common_alpha_coeff >= 0.0f)
        SetOpacity(0);
}

void CMovieImpl::Render(const RenderState& given)
{
    if (!m_pTemplate)
        return;
    const TVeskarMovie& t = *m_pTemplate;
    SetRenderState(given);
    RenderState state = given;
    state.alpha = static_cast<uint8_t>(given.alpha * (static_cast<int>(GetOpacity()) & 0xFF) / 255);
    SetRenderState(state);
    // A playing answer movie stands in for the whole movie.
    if (!m_answerMovies.empty()) {
        m_answerMovies.front()->Render(state);
        return;
    }
    if (m_finished || !m_enabled)
        return;
    if (g_movieBesideTopMovie) {
        if (s_pTopMovie == this || t.cut_scene)
            return;
    } else if (s_pTopMovie && s_pTopMovie != this) {
        return;
    }
    const bool clipped = (t.render_clip_pos.x < 9999.0f ||
                          (t.render_clip_pos.x == 9999.0f && t.render_clip_pos.y < 9999.0f)) &&
                         (t.render_clip_size.x < 9999.0f ||
                          (t.render_clip_size.x == 9999.0f && t.render_clip_size.y < 9999.0f));
    if (clipped)
        SetClipping(t.render_clip_pos, t.render_clip_size);
    if (t.black_alpha_max > 0) {
        const float w = static_cast<float>(GetScreenWidth());
        const float xs[4] = {-512.0f, w + 512.0f, w + 512.0f, -512.0f};
        const float ys[4] = {0.0f, 0.0f, 1024.0f, 1024.0f};
        const uint32_t alpha = static_cast<uint32_t>((static_cast<int>(GetOpacity()) & 0xFF) * t.black_alpha_max / 255);
        DrawScreenQuad(xs, ys, (alpha & 0xFFu) << 24);
    }
    // Each layer composes its parts from the movie's state itself, so the
    // layers are drawn straight, not through the tree's walk.
    // The GUI controls a layer shows (dialog answers, texts) hang below it
    // in the tree and follow the layer's own place.
    for (CLayer* layer : m_layers) {
        if (!layer->IsVisible())
            continue;
        layer->Render(state);
        RenderState layerState;
        if (!layer->GetFirstChild() || !BaseObject::ComputeRenderState(layer, &layerState, state))
            continue;
        intrusive_ptr<BaseObject> child(layer->GetFirstChild());
        while (child) {
            child->RenderTree(layerState, 1);
            child = child->GetNextSibling();
        }
    }
    if (clipped)
        ResetClipping();
    // The button lies over the layers and shows only while it has
    // something to continue.
    if (m_pContinueButton && m_continuePoints > 0)
        Service<MovieContinueButton>::Get().Render(m_pContinueButton, given, static_cast<int>(GetOpacity()) & 0xFF);
}

void CMovieImpl::RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha)
{
    RenderState state;
    state.material = g_defaultMaterial.get();
    if (alpha)
        state.alpha = static_cast<uint8_t>(*alpha);
    const float s = scale ? *scale : 1.0f;
    const float r = rotation ? *rotation : 0.0f;
    const float c = std::cos(r);
    const float n = std::sin(r);
    state.m[0] = s * c;
    state.m[1] = s * n;
    state.m[2] = -s * n;
    state.m[3] = s * c;
    if (position) {
        state.m[4] = position->x;
        state.m[5] = position->y;
    }
    Render(state);
}

void CMovieImpl::Stop()
{
    TVeskarMovie* t = m_pTemplate;
    for (CLayer* layer : m_layers)
        if (!layer->m_stopGlobalMusic.empty())
            Service<MovieControlCenterLink>::Get().StopGlobalMusic(layer->m_stopGlobalMusic);
    g_movieCloseButtonHidden = false;
    m_hideButtonClose = false;
    m_operateWithHiddenGui = false;
    m_hideFrame = false;  // the frame's alpha belongs to the control center
    if (m_hidingGui) {
        Service<MovieControlCenterLink>::Get().HideToolbarButtons(false);
        m_hidingGui = false;
    }
    if (m_hidingByName && t) {
        for (const std::string& name : SplitMovieNames(t->hide_gui_element_by_name))
            Service<MovieStage>::Get().SetElementVisible(name, true);
        m_hidingByName = false;
    }
    if (t && !t->disable_intersect_elements.empty())
        for (const std::string& name : SplitMovieNames(t->disable_intersect_elements))
            Service<MovieStage>::Get().SetElementPickable(name, true);
    if (s_pTopMovie == this)
        s_pTopMovie = nullptr;
    StopLayerSounds(false);

    if (m_started && t) {
        m_started = 0;
        if (!t->activate_bbt.empty())
            Service<MovieHints>::Get().ShowObjectHint(t->activate_bbt);
        if (t->cut_scene || t->top_video || t->hide_gui_element)
            Service<AchievementDialogGate>::Get().AllowAchievementDialogs(true);
        for (auto& [channel, saved] : m_mutedChannels) {
            SetChannelVolumePercent(channel, saved);
            ResumeChannel(channel);
        }
        m_mutedChannels.clear();
        for (const std::string& name : t->kill_sounds_after_end)
            CSoundSystem::StopChannelList(name, true);
        bool switchedMusic = false;
        if (t->cut_scene) {
            const float pause = g_gameParams.pause_between_sound;
            if (!t->start_music_after_end.empty()) {
                CSoundSystem::SetMusicLock(0.0f);
                switchedMusic = CSoundSystem::PlayMusic(t->start_music_after_end, pause, false, true, false);
            }
            if (!switchedMusic && !t->continue_music)
                CSoundSystem::SetMusicLock(pause);
            CSoundSystem::BlockAutoMusic();
        }
        const bool loweredMusic = !t->cut_scene && m_savedMusic;
        const bool silencedMusic = t->cut_scene && !t->continue_music && !switchedMusic;
        if (loweredMusic || silencedMusic) {
            const float speed = t->volume_back_music_reduce.restore_speed;
            CSoundSystem::SetMusicGroupVolume(1, nullptr, speed);
        }
        if (m_savedSurround)
            CSoundSystem::SetSurroundGroupVolume(1, nullptr, t->volume_surround_sound_reduce.restore_speed);
        if (m_savedEffects)
            CSoundSystem::SetEffectsGroupVolume(1, nullptr, t->volume_effects_sound_reduce.restore_speed);
        if (!m_endProcessed) {
            m_endProcessed = true;
            Service<MovieStage>::Get().FireObjectEvent("END_MOVIE", m_name, std::string());
            Service<MovieHints>::Get().SetLastEndedMovie(m_name);
            SendMovieEvent(25);
            if (t->cut_scene)
                SendMovieEvent(45);
        }
    }
    m_savedMusic.reset();
    m_savedSurround.reset();
    m_savedEffects.reset();
}

void CMovieImpl::Release()
{
    // Answer movies live no longer than the movie that asked for them.
    ReleaseAnswerMovies();
    StopLayerSounds(true);
    for (CLayer* layer : m_layers) {
        FreeMovieSprite(layer->m_pSprite);
        FreeMovieSprite(layer->m_pMask);
        layer->m_sound.Stop(0);
        layer->m_sound.StopShot(0);
        ParticleSystems::Destroy(layer->m_particle);
        if (layer->m_animInstance != -1)
            CAnimationLibrary::Instance().ReleaseInstance(layer->m_animInstance, false);
        layer->m_video.Close();
        layer->m_answers.Clear();
        layer->m_pText = nullptr;
        layer->m_textControl.reset();
        if (m_pContinueLayer == layer)
            m_pContinueLayer = nullptr;
        // The movie's link is the last hold on the layer: it dies here.
        layer->RemoveFromParent();
    }
    m_layers.clear();
    m_pGuiLayer = nullptr;
    m_pGuiTemplate = nullptr;
    ReleaseContinueButton();
}

void CMovieImpl::CreateContinueButton()
{
    if (m_pContinueButton || !m_pTemplate || m_pTemplate->btn_click_to_continue.empty())
        return;
    bool anyContinue = false;
    for (const CLayer* layer : m_layers)
        anyContinue = anyContinue || layer->m_clickToContinue;
    if (!anyContinue)
        return;
    m_pContinueButton = Service<MovieContinueButton>::Get().Create(m_pTemplate->btn_click_to_continue);
    if (m_pContinueButton)
        CEventsManager::AddListener(kMovieGuiGroup, kMovieClickEvent, m_pContinueButton, this,
                                    &CMovieImpl::OnContinueButtonEvent, false);
}

void CMovieImpl::ReleaseContinueButton()
{
    if (!m_pContinueButton)
        return;
    CEventsManager::QueueRemoval(kMovieGuiGroup, kMovieClickEvent, m_pContinueButton, this,
                                 &CMovieImpl::OnContinueButtonEvent);
    Service<MovieContinueButton>::Get().Destroy(m_pContinueButton);
    m_pContinueButton = nullptr;
}

void CMovieImpl::OnContinueButtonEvent(void*, void* context)
{
    if (CMovieImpl* movie = EventObjectCast<CMovieImpl>(context))
        movie->OnContinueButtonClicked();
}

void CMovieImpl::OnContinueButtonClicked()
{
    // The release that clicked the button also reaches the movie's own
    // click test in this frame: one of them moves the movie on, not both.
    if (MovieLayerFrameFlag || !m_pContinueButton || m_continuePoints <= 0)
        return;
    AdvanceByClick();
}

void CMovieImpl::AdvanceByClick()
{
    MovieLayerFrameFlag = true;
    m_clickContinue = 1;
    ContinueToNextLayer(nullptr);
}

bool CMovieImpl::IsContinueButtonShown() const
{
    return m_pContinueButton && m_continuePoints > 0 &&
           Service<MovieContinueButton>::Get().HasFrames(m_pContinueButton);
}

void CMovieImpl::PauseLayerSounds()
{
    for (CLayer* layer : m_layers) {
        if (layer->m_sound.m_loopChannel && IsChannelPlaying(SoundChannelPtr(layer->m_sound.m_loopChannel.get())))
            layer->m_sound.Pause();
        if (IsChannelPlaying(layer->m_videoSound))
            PauseChannel(layer->m_videoSound);
    }
}

void CMovieImpl::ResumeLayerSounds()
{
    for (CLayer* layer : m_layers) {
        if (layer->m_sound.m_loopChannel && IsChannelPaused(SoundChannelPtr(layer->m_sound.m_loopChannel.get())))
            layer->m_sound.Resume();
        if (IsChannelPaused(layer->m_videoSound))
            ResumeChannel(layer->m_videoSound);
    }
}

void CMovieImpl::StopLayerSounds(bool immediate)
{
    for (CLayer* layer : m_layers) {
        int mode = immediate ? 0 : 1;
        if (layer->m_sound.catch_sound || CSoundSystem::GetSoundGroup(layer->m_sound.m_srSoundName) == 3)
            mode = 0;
        layer->m_sound.Stop(mode);
        layer->m_sound.StopShot(mode);
        if (layer->m_videoSound) {
            CSoundSystem::StopOrFadeChannel(layer->m_videoSound, !immediate);
            layer->m_videoSound.reset();
        }
        // A movie that ran to its end leaves its global sounds playing.
        if (m_elapsed < m_lifeTime && !layer->m_globalSound.empty())
            CSoundSystem::StopChannelList(layer->m_globalSound, immediate ? false : true);
    }
}

void CMovieImpl::SeekTo(float seconds)
{
    m_elapsed = seconds;
    for (CLayer* layer : m_layers) {
        layer->m_active = 1;
        layer->m_layerTime = seconds;
        layer->m_video.Restart();
        layer->m_video.SetTime(seconds);
    }
}

void CMovieImpl::CreateLayerAnimations()
{
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (CLayer* layer : m_layers) {
        if (layer->m_animationName.empty() || layer->m_animInstance != -1)
            continue;
        layer->m_animInstance = library.CreateInstance(layer->m_animationName.c_str());
        if (layer->m_animInstance != -1) {
            library.Play(layer->m_animInstance, true, true, false);
            library.SetLoop(layer->m_animInstance, layer->m_animLoop);
        }
    }
}

bool CMovieImpl::IsCutScene() const
{
    return m_pTemplate && m_pTemplate->cut_scene;
}

bool CMovieImpl::IsBlocking() const
{
    return m_pTemplate && (m_pTemplate->cut_scene || m_pTemplate->top_video || m_pTemplate->hide_gui_element);
}

bool CMovieImpl::IsCutSceneWithoutMusic() const
{
    return m_pTemplate && m_pTemplate->cut_scene && !m_pTemplate->continue_music;
}

bool CMovieImpl::AnyLayerVideoFinished()
{
    for (CLayer* layer : m_layers)
        if (layer->m_video.HasLooped())
            return true;
    return false;
}

CAVIObject* CMovieImpl::GetPlayingVideo()
{
    for (CLayer* layer : m_layers)
        if (layer->m_video.IsOpened())
            return &layer->m_video;
    return nullptr;
}

int CMovieImpl::FindActiveLayer() const
{
    for (size_t k = 0; k < m_layers.size(); ++k)
        if (m_layers[k]->m_active)
            return static_cast<int>(k);
    return -1;
}

bool CMovieImpl::HidesElement(const std::string& name) const
{
    if (!m_pTemplate)
        return false;
    for (const std::string& entry : SplitMovieNames(m_pTemplate->hide_gui_element_by_name))
        if (entry == name)
            return true;
    return false;
}
