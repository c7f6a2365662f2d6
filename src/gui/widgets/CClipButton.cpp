// The clip button: charge, clipped drawing, strikes and charge movies.

#include "gui/widgets/CClipButton.h"

#include <cmath>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiEvents.h"
#include "media/BaseMovie.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/CEventsManager.h"
#include "objects/Material.h"
#include "xml/GameParams.h"
#include "xml/bound_xml_loader.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"
#include "gui/services/HintCharges.h"

namespace {

constexpr int kClipMovieFinishedEvent = 26;  // game event, group 1
constexpr int kClipGameEventGroup = 1;
constexpr int kClipKeyLeft = 1;
// The game types whose hint button shows but never works.
constexpr int kClipTypeOwnHintGame = 65;
constexpr int kClipTypeMapGame = 5000;

bool ClipYes(const std::string& value)
{
    return value == "1" || value == "true";
}

}  // namespace

// ------------------------------------------------------------ clip movie

ClipMovie::ClipMovie(const std::string& text, CClipButton* owner) : m_pOwner(owner)
{
    std::vector<std::string> parts;
    SplitString(parts, text, "|");
    if (!parts.empty())
        m_srName = parts[0];
    if (parts.size() > 1)
        m_bCovers = parts[1] == "1";
    if (parts.size() > 2)
        m_nLayerOffset = GuiParamInt(parts[2]);
}

ClipMovie::~ClipMovie()
{
    if (!m_pMovie)
        return;
    m_pMovie->StopMovie();
    m_pMovie->RemoveFromParent();
    m_pMovie->ReleaseRef();
    m_pMovie = nullptr;
}

void ClipMovie::Play()
{
    if (!m_pMovie) {
        m_pMovie = new BaseMovie();
        m_pMovie->AddRef();
    }
    if (m_pMovie->GetMovie()) {
        m_pMovie->RestartMovie();
        return;
    }
    m_pMovie->SetMovie(m_srName);
    if (m_pOwner) {
        m_pMovie->SetLayer(m_pOwner->GetLayer() + m_nLayerOffset);
        if (m_pMovie->GetParent() != m_pOwner)
            m_pMovie->AttachTo(m_pOwner);
    }
}

bool ClipMovie::IsPlaying() const
{
    return m_pMovie && m_pMovie->GetMovie() && !m_pMovie->GetMovie()->IsFinished();
}

void ClipMovie::Stop()
{
    if (m_pMovie)
        m_pMovie->StopMovie();
}

// ------------------------------------------------------------ set-up

CClipButton::CClipButton() = default;

CClipButton::~CClipButton()
{
    ReleaseClipMovies();
    m_vStrikePoints.clear();
}

void CClipButton::ReleaseClipMovies()
{
    m_pChargeEndMovie.reset();
    m_pChargeMovie.reset();
    m_pIdleMovie.reset();
}

void CClipButton::Release()
{
    ReleaseClipMovies();
    CButton::Release();
}

void CClipButton::SetExtendMovie(const std::string& name, const std::string& delay)
{
    CMovieImpl* movie = CMovieManager::Instance().FindMovie(name);
    if (!movie)
        return;
    m_pExtendMovie = movie;
    movie->Start();
    movie->SetActiveFlag(false);
    m_fExtendDelay = GuiParamFloat(delay);
}

void CClipButton::LoadStrikePoints(const std::string& path)
{
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, path.c_str()))
        return;
    pugi::xml_node root = doc.first_child();
    for (pugi::xml_node point : root.children()) {
        if (point.type() != pugi::node_element)
            continue;
        auto read = [&](const char* axis) {
            if (pugi::xml_attribute a = point.attribute(axis))
                return a.as_float();
            return point.child(axis).text().as_float();
        };
        m_vStrikePoints.emplace_back(read("x"), read("y"));
    }
}

bool CClipButton::Init()
{
    CButton::Init();

    m_bHorizontal = GetParamValue("isHorizontal") != "false";
    m_bReverse = ClipYes(GetParamValue("isReverse"));
    m_bDrawLabel = ClipYes(GetParamValue("RenderText"));
    m_bLabelOverAll = ClipYes(GetParamValue("RenderTextOverAll"));
    m_bOverRedraw = ClipYes(GetParamValue("isOverRedraw"));
    m_bAlwaysActive = ClipYes(GetParamValue("always_active_anim"));
    if (const std::string& v = GetParamValue("FillSprite"); !v.empty())
        m_nFillAnimation = GuiParamInt(v);
    m_srClipRectText = GetParamValue("ClipRectangle");
    m_srRHoverSound = GetParamValue("hover_sound");
    m_srDisableText = GetParamValue("DisableBBT");
    m_srCollectables = GetParamValue("collectables");
    m_nMaxCount = GuiParamInt(GetParamValue("max_count"));
    m_bClipOn = GetParamValue("disable_clip").empty();
    m_bFillStrikes = !GetParamValue("FillStrike").empty();
    m_nStrikeCount = GuiParamInt(GetParamValue("FillStrikesCount"));
    m_bStrikeAlpha = !GetParamValue("with_alpha").empty();
    if (const std::string& v = GetParamValue("movie_charge_extend"); !v.empty())
        SetExtendMovie(v, GetParamValue("movie_charge_extend_delay"));
    if (const std::string& v = GetParamValue("modified_streak"); !v.empty())
        LoadStrikePoints(v);
    const std::string& control = GetParamValue("control");
    m_nChargeKind = control == "hint" ? kHintCharge
                    : control == "skip" ? kSkipCharge
                    : control == "collectables" ? kCollectables
                                                : kNoCharge;
    if (const std::string& v = GetParamValue("movie_idle"); !v.empty() && !m_pIdleMovie)
        m_pIdleMovie = std::make_unique<ClipMovie>(v, this);
    if (const std::string& v = GetParamValue("movie_charge"); !v.empty() && !m_pChargeMovie)
        m_pChargeMovie = std::make_unique<ClipMovie>(v, this);
    if (const std::string& v = GetParamValue("movie_charge_end"); !v.empty() && !m_pChargeEndMovie)
        m_pChargeEndMovie = std::make_unique<ClipMovie>(v, this);

    std::vector<std::string> numbers;
    SplitString(numbers, m_srClipRectText, "|");
    if (numbers.size() >= 4) {
        m_clip = {GuiParamInt(numbers[0]), GuiParamInt(numbers[1]), GuiParamInt(numbers[2]),
                  GuiParamInt(numbers[3])};
    } else {
        m_clip = {static_cast<int>(GetX()), static_cast<int>(GetY()), static_cast<int>(GetWidth()),
                  static_cast<int>(GetHeight())};
    }

    Reset();
    CEventsManager::AddListener(kClipGameEventGroup, kClipMovieFinishedEvent, CEventsManager::AnySender, this,
                                &CClipButton::OnMovieFinished, false);
    return true;
}

void CClipButton::Reset()
{
    const GuiSkin* skin = GetCurrentSkinRecord();
    if (!skin)
        return;
    auto param = [&](const char* name) -> const std::string* {
        auto it = skin->parameters.find(name);
        return it == skin->parameters.end() ? nullptr : &it->second;
    };
    if (const std::string* v = param("movie_charge_end"))
        m_pChargeEndMovie = std::make_unique<ClipMovie>(*v, this);
    if (const std::string* v = param("movie_charge"))
        m_pChargeMovie = std::make_unique<ClipMovie>(*v, this);
    if (const std::string* v = param("movie_charge_extend")) {
        const std::string* delay = param("movie_charge_extend_delay");
        SetExtendMovie(*v, delay ? *delay : std::string());
    }
    if (const std::string* v = param("movie_idle"))
        m_pIdleMovie = std::make_unique<ClipMovie>(*v, this);
    if (const std::string* v = param("movie_intersect"))
        m_srHoverMovieName = *v;
    if (const std::string* v = param("text_token"))
        SetTextToken(v->c_str());
}

// ------------------------------------------------------------- charge

float CClipButton::GetHintChargeFraction()
{
    const std::optional<float> elapsed = Service<HintCharges>::Get().HintRechargeElapsed();
    if (!elapsed)
        return 1.0f;
    const Profile* profile = ProfileManager::GetCurrentProfile();
    const float time = profile ? profile->settings.hint_recharge : g_gameParams.hint_charge_time;
    if (time == 0.0f)
        return 1.0f;
    return *elapsed / time;
}

float CClipButton::ComputeCharge() const
{
    if (m_nChargeKind == kHintCharge)
        return GetHintChargeFraction();
    if (m_nChargeKind == kSkipCharge)
        return Service<HintCharges>::Get().SkipChargePercent() / 100.0f;
    return 1.0f;
}

bool CClipButton::RechargeSwitchOn() const
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return true;
    if (m_nChargeKind == kHintCharge)
        return profile->settings.hint != 0;
    if (m_nChargeKind == kSkipCharge)
        return profile->settings.skip_puzzle != 0;
    return true;
}

bool CClipButton::CanReceiveInput()
{
    if (m_fCharge < 1.0f)
        return false;
    if (m_pChargeEndMovie && m_pChargeEndMovie->IsCovering())
        return false;
    return CButton::CanReceiveInput();
}

void CClipButton::ShowNotReadyText()
{
    if (!g_guiManager || g_guiManager->GetBlockingDialogCount() != 0)
        return;
    const std::string& text = GetParamValue("fill_in_process_click_bbt_text");
    if (text.empty())
        return;
    auto* dialog = dynamic_cast<CXDialog*>(g_guiManager->FindGuiElement("BBTDialog"));
    if (dialog && !dialog->IsVisible())
        dialog->ShowWithArg(text);
}

// ------------------------------------------------------------- movies

void CClipButton::PlayIdleUnlessEnding()
{
    if (m_pIdleMovie && !m_pIdleMovie->IsPlaying() && (!m_pChargeEndMovie || !m_pChargeEndMovie->IsPlaying()))
        m_pIdleMovie->Play();
}

void CClipButton::PlayChargeEnd()
{
    if (m_pChargeMovie && m_pChargeMovie->HasDisplay())
        m_pChargeMovie->Stop();
    if (m_pChargeEndMovie)
        m_pChargeEndMovie->Play();
    else if (m_pIdleMovie && !m_pIdleMovie->IsPlaying())
        m_pIdleMovie->Play();
}

void CClipButton::OnMovieFinished(void* sender, void* context)
{
    (void)sender;
    auto* self = static_cast<CClipButton*>(static_cast<CEventObject*>(context));
    if (!self || !self->IsVisible())
        return;
    const std::optional<std::string> name = CEventsManager::GetArgument(0);
    if (!name || !CMovieManager::Instance().FindMovie(*name))
        return;
    const bool ours = (self->m_pIdleMovie && self->m_pIdleMovie->GetName() == *name) ||
                      (self->m_pChargeEndMovie && self->m_pChargeEndMovie->GetName() == *name);
    if (!ours)
        return;
    if (self->m_nChargeKind == kHintCharge && self->m_fCharge < 1.0f)
        return;
    if (self->m_nChargeKind == kSkipCharge && Service<HintCharges>::Get().SkipChargePercent() != 100.0f)
        return;
    self->PlayIdleUnlessEnding();
}

// ------------------------------------------------------------- the frame

void CClipButton::Update(float dt)
{
    CButton::Update(dt);
    if (IsEnabled() && (m_nState == kHover || m_nState == kPressedChecked))
        m_bHoverLeavePending = true;
    if (m_bHoverLeavePending && m_nState != kHover) {
        if (!m_srRHoverSound.empty())
            CSoundSystem::PlaySound(m_srRHoverSound, false, GetName());
        m_bHoverLeavePending = false;
    }
}

void CClipButton::Render(const RenderState& state)
{
    if (!IsVisible() || (m_bHiddenWhenDisabled && m_nState == kDisabled))
        return;

    m_fCharge = ComputeCharge();
    m_bFull = m_nChargeKind == kHintCharge || m_nChargeKind == kSkipCharge ? m_fCharge == 1.0f : true;

    ClipRect frame = m_clip;
    if (m_bHorizontal) {
        frame.width = static_cast<int>(static_cast<float>(m_clip.width) * m_fCharge);
        if (m_bReverse)
            frame.x = static_cast<int>(static_cast<float>(m_clip.x + m_clip.width) -
                                       static_cast<float>(m_clip.width) * m_fCharge);
    } else {
        frame.height = static_cast<int>(static_cast<float>(m_clip.height) * m_fCharge);
        if (m_bReverse)
            frame.y = static_cast<int>(static_cast<float>(m_clip.y + m_clip.height) -
                                       static_cast<float>(m_clip.height) * m_fCharge);
    }
    // An empty button still shows a sliver, so the player sees it is there.
    frame.width = std::max(frame.width, 2);
    frame.height = std::max(frame.height, 2);
    m_frameClip = frame;

    const bool charging = m_fCharge < 1.0f;
    if (charging) {
        BaseObject* parent = GetParent();
        if (IsUnderMouse() && (!parent || parent->IsActive())) {
            CButton::Render(state);
        } else if (m_bOverRedraw && !m_bFull && state.material && GetAnimationCount() >= 5) {
            const FrameAnimation& disabled = GetAnimations()[kDisabled];
            const int index = GetCurrentFrameIndex();
            if (index >= 0 && index < static_cast<int>(disabled.frames.size()) && disabled.frames[index].sprite)
                state.material->DrawSprite(disabled.frames[index].sprite, state);
        }
    }
    if (m_bDrawLabel)
        DrawLabel(state);
    if (m_bClipOn)
        SetClippingXYWH(frame.x, frame.y, frame.width, frame.height);
    if (charging) {
        CButton::Render(state);
        if (m_bFillStrikes) {
            DrawFillStrikes(state, m_fCharge, m_nStrikeCount);
        } else if (state.material && m_nFillAnimation >= 0 && m_nFillAnimation < GetAnimationCount()) {
            const FrameAnimation& fill = GetAnimations()[m_nFillAnimation];
            const int index = GetCurrentFrameIndex();
            if (index >= 0 && index < static_cast<int>(fill.frames.size()) && fill.frames[index].sprite)
                state.material->DrawSprite(fill.frames[index].sprite, state);
        }
    }
    DrawLabel(state);
    if (m_bClipOn)
        ResetClipping();
    if (m_pExtendMovie && m_pExtendMovie->IsActive())
        m_pExtendMovie->Render(state);
    if (!charging && !(m_pChargeEndMovie && m_pChargeEndMovie->IsCovering()))
        CButton::Render(state);
}

void CClipButton::DrawFillStrikes(RenderState state, float charge, int count)
{
    if (!state.material || m_nFillAnimation < 0 || m_nFillAnimation >= GetAnimationCount())
        return;
    const FrameAnimation& fill = GetAnimations()[m_nFillAnimation];
    const int index = GetCurrentFrameIndex();
    if (index < 0 || index >= static_cast<int>(fill.frames.size()) || !fill.frames[index].sprite)
        return;
    hgeSprite* sprite = fill.frames[index].sprite;
    const uint8_t baseAlpha = state.alpha;

    if (m_vStrikePoints.empty()) {
        const int w = m_clip.width;
        // Each strike is at least a pixel wide: more strikes than pixels
        // must not leave a zero step.
        int step = count != 0 ? w / count : 1;
        if (step <= 0)
            step = 1;
        const int filled = static_cast<int>(static_cast<float>(w) * charge);
        const int full = filled / step;
        const int rest = filled % step;
        // Strikes stand on the fill's own row, so that they line up with
        // the clipped fill wherever the button sits.
        const float y = state.m[5];
        for (int n = 0; n < full; ++n) {
            state.m[4] = static_cast<float>(m_clip.x + n * step);
            state.m[5] = y;
            state.alpha = baseAlpha;
            state.material->DrawSprite(sprite, state);
        }
        state.m[4] = static_cast<float>(m_clip.x + full * step);
        state.m[5] = y;
        state.alpha = m_bStrikeAlpha ? static_cast<uint8_t>(static_cast<float>(rest) / static_cast<float>(step) * 255.0f)
                                     : baseAlpha;
        state.material->DrawSprite(sprite, state);
        return;
    }

    const float originX = state.m[4];
    const float originY = state.m[5];
    const int points = static_cast<int>(m_vStrikePoints.size());
    const float f = static_cast<float>(points) * charge;
    const int k = static_cast<int>(std::floor(f));
    for (int n = 0; n < k && n < points; ++n) {
        state.m[4] = originX + m_vStrikePoints[n].x;
        state.m[5] = originY + m_vStrikePoints[n].y;
        state.alpha = 255;
        state.material->DrawSprite(sprite, state);
    }
    if (k >= 0 && k < points) {
        state.m[4] = originX + m_vStrikePoints[k].x;
        state.m[5] = originY + m_vStrikePoints[k].y;
        state.alpha = m_bStrikeAlpha ? static_cast<uint8_t>((f - static_cast<float>(k)) * 255.0f) : 255;
        state.material->DrawSprite(sprite, state);
    }
}

void CClipButton::Animate(float dt)
{
    CButton::Animate(dt);
    if (BaseObject* parent = GetParent(); parent && !parent->IsActive())
        return;
    const bool up = g_pHGE && g_pHGE->Input_KeyUp(kClipKeyLeft);

    if (m_fCharge < 1.0f) {
        const bool act = m_bAlwaysActive || RechargeSwitchOn();
        if (m_pChargeMovie) {
            const bool playing = m_pChargeMovie->IsPlaying();
            if (playing && !act) {
                m_pChargeMovie->Stop();
            } else if (!playing && act) {
                m_pChargeMovie->Play();
                if (m_pChargeEndMovie)
                    m_pChargeEndMovie->Stop();
            }
        }
        if (m_pExtendMovie && act) {
            if (!m_pExtendMovie->IsActive()) {
                m_pExtendMovie->SetActiveFlag(true);
                m_pExtendMovie->Start();
            }
            const float now = m_pExtendMovie->GetElapsedTime();
            if (now < m_fExtendDelay)
                m_pExtendMovie->Update(dt);
            else
                m_pExtendMovie->Update((m_pExtendMovie->GetLifeTime() - m_fExtendDelay) * m_fCharge + m_fExtendDelay -
                                       now);
        }
        if (m_pIdleMovie && m_pIdleMovie->IsPlaying())
            m_pIdleMovie->Stop();
    } else if (m_pExtendMovie) {
        m_pExtendMovie->SetActiveFlag(false);
    }

    if (up && !IsEnabled() && IsVisible(true) && GetAlpha() == 255 && IsUnderMouse()) {
        const bool kinded = m_nChargeKind == kHintCharge || m_nChargeKind == kSkipCharge;
        const float target = m_nChargeKind == kHintCharge ? 1.0f : 0.0f;
        if (kinded && !RechargeSwitchOn()) {
            FireEvent(GUI_EVENT_CLIP_READY_CLICKED);
        } else if (std::fabs(m_fCharge - target) <= 0.001f) {
            FireEvent(GUI_EVENT_CLIP_READY_CLICKED);
        } else {
            ShowNotReadyText();
            FireEvent(GUI_EVENT_CLIP_NOT_READY_CLICKED);
        }
    }

    ApplyGameLook();
}

void CClipButton::ApplyGameLook()
{
    if (m_nChargeKind != kHintCharge && m_nChargeKind != kSkipCharge)
        return;
    ClipButtonGame game;
    if (!Service<ControlCenterGui>::Get().ClipGame(&game))
        return;
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;

    if (m_nChargeKind == kHintCharge) {
        if (game.exists) {
            bool show = true;
            if (game.type == kClipTypeMapGame || game.inPlay)
                show = game.status != 1;
            if (game.ownHint)
                show = true;
            bool enable;
            if (game.type == kClipTypeOwnHintGame || game.type == kClipTypeMapGame) {
                show = true;
                m_bFull = false;
                enable = false;
            } else {
                enable = m_bFull && show;
            }
            if (show != IsVisible()) {
                SetVisible(show);
                if (m_pLinkedElement) {
                    m_pLinkedElement->SetVisible(show);
                    if (!show)
                        m_pLinkedElement->ReleaseMovies();
                }
            }
            SetEnable(enable && profile->settings.hint != 0);
        }
        if (GetHintChargeFraction() < 1.0f)
            return;
    } else {
        if (game.exists) {
            bool show = game.status == 1 && (game.inPlay || game.actLikeGame);
            if (game.ownHint || game.type == kClipTypeOwnHintGame)
                show = false;
            const bool enable = m_bFull && show;
            if (show != IsVisible())
                SetVisible(show);
            SetEnable(enable && profile->settings.skip_puzzle != 0);
        }
        if (Service<HintCharges>::Get().SkipChargePercent() != 100.0f)
            return;
    }
    PlayIdleUnlessEnding();
}
