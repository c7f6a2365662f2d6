#include "gui/widgets/CPlayButton.h"

#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/GuiMessage.h"
#include "engine/services/Service.h"
#include "gui/services/MainMenu.h"

namespace {

constexpr int kPlayBtnMsgPlayMovie = 36;
constexpr int kPlayBtnLeftButton = 1;
// Animations the interface files give the button for its movie.
constexpr int kPlayBtnHiddenAnimation = 6;
constexpr int kPlayBtnEndingAnimation = 9;
constexpr int kPlayBtnStepDoneAnimation = 1;

// The elements of a "|" list that the current interface holds.
std::vector<CBaseGui*> PlayBtnFindControls(const std::string& names)
{
    std::vector<CBaseGui*> found;
    if (!g_guiManager || names.empty())
        return found;
    std::vector<std::string> parts;
    SplitString(parts, names, "|");
    for (const std::string& name : parts) {
        if (name.empty())
            continue;
        if (CBaseGui* element = g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), name.c_str()))
            found.push_back(element);
    }
    return found;
}

void PlayBtnGiveSkin(CBaseGui* element, int skin)
{
    if (element->GetSkinCount() > 0 && element->GetCurrentSkin() != skin)
        element->SetSkin(skin, false);
}

}  // namespace

CPlayButton::~CPlayButton()
{
    if (m_pMovie)
        CMovieManager::Instance().ReleaseMovie(m_pMovie);
    m_pMovie = nullptr;
}

bool CPlayButton::Init()
{
    CButton::Init();
    m_srPlayResource = GetParamValue("play_resource");
    m_bHideButton = !GetParamValue("hide_button").empty();
    if (m_qFirstPlay.empty()) {
        for (CBaseGui* element : PlayBtnFindControls(GetParamValue("first_play_vector")))
            m_qFirstPlay.push_back(element);
    }
    const std::string& movieName = GetParamValue("first_play_movie");
    if (!m_pMovie && !movieName.empty()) {
        m_pMovie = CMovieManager::Instance().CreateMovie(movieName);
        if (m_pMovie)
            m_pMovie->Start();
    }
    return true;
}

void CPlayButton::Update(float dt)
{
    CButton::Update(dt);
    StepPresentation(dt);
}

void CPlayButton::Animate(float dt)
{
    CButton::Animate(dt);
    bool pressedOver = false;
    if (g_pHGE && g_pHGE->Input_KeyDown(kPlayBtnLeftButton)) {
        hgeVector mouse;
        Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
        pressedOver = HitTest(mouse);
    }
    AnimatePresentation(pressedOver);
}

void CPlayButton::Render(const RenderState& state)
{
    CButton::Render(state);
    if (m_pMovie && m_bActive && !m_pMovie->IsFinished())
        m_pMovie->RenderAt(nullptr, nullptr, nullptr, nullptr);
}

void CPlayButton::AnimatePresentation(bool pressedOver)
{
    m_bSeen = false;
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;
    ProfileProgress& progress = profile->GetProgress();
    m_bSeen = !m_srPlayResource.empty() && progress.GetResourceCount(m_srPlayResource, true) > 0;
    const int skinChanger = progress.GetResourceCount("skin_changer", true);

    if (progress.m_bStarted != 0) {
        // A game under way: everything shows its "played" look.
        for (CBaseGui* element : m_qFirstPlay)
            PlayBtnGiveSkin(element, 1);
        PlayBtnGiveSkin(this, 1);
    } else if (skinChanger <= 0) {
        // A fresh profile starts from the first look, once.
        for (CBaseGui* element : m_qFirstPlay)
            PlayBtnGiveSkin(element, 0);
        PlayBtnGiveSkin(this, 0);
        progress.AddResources("skin_changer", 1);
    }

    if (!pressedOver || m_bActive || m_bSeen || !m_pMovie)
        return;
    SetMovieControlsVisible(false);
    m_pMovie->Start();
    m_pMovie->Update(0.0f);
    if (!m_srPlayResource.empty())
        progress.AddResources(m_srPlayResource, 1);
    m_bActive = true;
}

void CPlayButton::GiveSkinToShownIdle()
{
    for (CBaseGui* element : m_qShown) {
        if (element->GetPlayedMovies().empty())
            PlayBtnGiveSkin(element, 1);
    }
}

void CPlayButton::StepPresentation(float dt)
{
    if (!m_bActive)
        return;

    if (!m_qFirstPlay.empty()) {
        CBaseGui* step = m_qFirstPlay.front();
        if (!step->GetParamValue("SetSkin").empty() && GetCurrentSkin() != 1)
            SetSkin(1, false);

        GuiMessage play(kPlayBtnMsgPlayMovie);
        play.name = "GBM_PLAYMOVIE";
        play.str1 = step->GetParamValue("first_play_movie");
        play.int1 = GuiParamInt(step->GetParamValue("play_before"));
        play.float1 = GuiParamFloat(step->GetParamValue("shifted_x"));
        play.float2 = GuiParamFloat(step->GetParamValue("shifted_y"));

        if (!step->GetParamValue("TimerMode").empty()) {
            if (m_fWaitTime == kNoWait)
                m_fWaitTime = GuiParamFloat(step->GetParamValue("wait_time"));
            if (!m_bStepStarted) {
                play.str2 = "hide_all";
                step->ProcessMessage(play);
                step->SetAnimation(kPlayBtnEndingAnimation);
                m_bStepStarted = true;
                return;
            }
            m_fWaitTime -= dt;
            if (m_fWaitTime > 0.0f)
                return;
            m_fWaitTime = kNoWait;
            step->SetSkin(1, false);
            step->SetAnimation(kPlayBtnStepDoneAnimation);
            m_bStepStarted = false;
            m_qFirstPlay.pop_front();
            m_qShown.push_back(step);
            return;
        }

        if (!m_bStepStarted) {
            step->ProcessMessage(play);
            m_bStepStarted = true;
            return;
        }
        if (step->GetPlayedMovies().empty()) {
            step->SetSkin(1, false);
            m_qFirstPlay.pop_front();
            m_bStepStarted = false;
            return;
        }
        GiveSkinToShownIdle();
        return;
    }

    if (!m_pMovie) {
        SetSkin(1, false);
        m_bActive = false;
        // Play starts from the main menu alone, and only once.
        MainMenu& menu = Service<MainMenu>::Get();
        if (menu.IsShown() && !menu.IsPlayStarting())
            menu.CastPlay(false);
        return;
    }

    if (m_bHideButton)
        SetAnimation(kPlayBtnHiddenAnimation);
    m_pMovie->Update(dt);
    const float timeshift = GuiParamFloat(GetParamValue("Timeshift"));
    if (m_pMovie->GetElapsedTime() >= m_pMovie->GetLifeTime() - timeshift)
        SetAnimation(kPlayBtnEndingAnimation);
    GiveSkinToShownIdle();
    if (!m_pMovie->IsFinished())
        return;
    SetMovieControlsVisible(true);
    for (CBaseGui* element : m_qShown)
        PlayBtnGiveSkin(element, 1);
    m_bActive = false;
    if (GetSkinCount() > 0)
        SetSkin(1, false);
    SetAnimation(kPlayBtnHiddenAnimation);
    if (Service<MainMenu>::Get().IsShown())
        Service<MainMenu>::Get().CastPlay(true);
}

void CPlayButton::SetMovieControlsVisible(bool visible)
{
    for (CBaseGui* element : PlayBtnFindControls(GetParamValue("hide_for_movie")))
        element->SetVisible(visible);
}
