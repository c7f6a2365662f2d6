// The base reaction of GUI elements to messages, the glide to the second
// position and back, the show and hide fades, and recorded control states.

#include "gui/core/CBaseGui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/geometry/movement_helpers.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "xml/GameParams.h"
#include "gui/core/GuiEvents.h"
#include "gui/services/MainMenu.h"
#include "engine/services/Service.h"

namespace {

// Message codes the base element answers.
enum : int32_t {
    kMsgVisible = 13,
    kMsgHide = 14,
    kMsgEnable = 15,
    kMsgDisable = 16,
    kMsgOpenDialog = 27,
    kMsgSetSkin = 29,
    kMsgSetNextSkin = 30,
    kMsgSetText = 33,
    kMsgSetActionParam = 35,
    kMsgPlayMovie = 36,
    kMsgStopMovie = 37,
    kMsgSetSecondPos = 39,
    kMsgPlayParticleManual = 40,
    kMsgStopParticleManual = 41,
    kMsgForceOver = 48,
    kMsgForceClick = 49,
    kMsgPlayExtraGame = 90,
};

// The glide never jumps further than a slow frame would take it.
constexpr float kMessagesGlideMaxStep = 0.05f;
// A jump reaches any target on screen in one step.
constexpr float kMessagesJumpSpeed = 100000.0f;
constexpr float kMessagesAtSecondTolerance = 0.001f;

const char* const kMessagesManualParticlePrefix = "particle_instance_manual:";

bool MessagesIsRecordedName(const std::string& name)
{
    const std::vector<std::string>& names = g_gameParams.save_gui_objects;
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool CBaseGui::ProcessMessage(const GuiMessage& message)
{
    switch (message.code) {
    case kMsgVisible: {
        const bool wasVisible = IsVisible();
        SetVisible(true);
        RecordControlState(kMsgVisible, nullptr);
        if (!wasVisible)
            RestartManualParticles();
        return true;
    }
    case kMsgHide:
        SetVisible(false);
        RecordControlState(kMsgHide, nullptr);
        return true;
    case kMsgEnable:
        SetEnable(true);
        RecordControlState(kMsgEnable, nullptr);
        return true;
    case kMsgDisable:
        SetEnable(false);
        RecordControlState(kMsgDisable, nullptr);
        return true;
    case kMsgOpenDialog:
        return OpenDialogMessage(message);
    case kMsgSetSkin:
        if (message.int1 < 0 || message.int1 >= GetSkinCount())
            return false;
        if (SetSkin(message.int1, false))
            RecordControlState(kMsgSetSkin, nullptr);
        return true;
    case kMsgSetNextSkin: {
        // Without skins this asks for skin 0, which fails quietly.
        const int next = m_nCurrentSkin + 1 < GetSkinCount() ? m_nCurrentSkin + 1 : 0;
        SetSkin(next, false);
        RecordControlState(kMsgSetNextSkin, nullptr);
        return true;
    }
    case kMsgSetText:
        SetTextToken(message.str1.c_str());
        return true;
    case kMsgSetActionParam:
        SetActionParam(message.str1, message.str2, message.str3);
        RecordControlState(kMsgSetActionParam, &message);
        return true;
    case kMsgPlayMovie:
        return PlayMovieMessage(message);
    case kMsgStopMovie:
        return StopMovieMessage(message);
    case kMsgSetSecondPos:
        SetSecondPosition(message.float1 > 0.0f, message.float2 > 0.0f);
        return false;
    case kMsgPlayParticleManual: {
        if (message.str1.empty())
            return false;
        for (TMagicParticleDescStruct& particle : m_vManualParticles) {
            if (particle.name != message.str1)
                continue;
            particle.Start();
            particle.m_bRunning = true;
            particle.m_bStopped = false;
            RecordControlState(kMsgPlayParticleManual, &message);
            break;
        }
        return false;
    }
    case kMsgStopParticleManual: {
        if (message.str1.empty())
            return false;
        for (TMagicParticleDescStruct& particle : m_vManualParticles) {
            if (particle.m_nHandle == -1 || particle.name != message.str1)
                continue;
            // The live particles finish their life; a later "GBM_VISIBLE"
            // leaves this one alone.
            particle.Stop();
            particle.m_bStopped = true;
            particle.m_bRunning = false;
            RecordControlState(kMsgStopParticleManual, &message);
            break;
        }
        return false;
    }
    case kMsgForceOver:
        m_bForcedOver = message.int1 != 0;
        return false;
    case kMsgForceClick:
        OnClick();
        return false;
    case kMsgPlayExtraGame:
        // The extras dialog lives in the main menu's interface whatever the
        // current one is.
        if (g_guiManager) {
            if (CBaseGui* extras = g_guiManager->GetControl(1, "extra_dialog"))
                Service<MainMenu>::Get().PlayExtraGame(extras);
        }
        return false;
    default:
        return false;
    }
}

void CBaseGui::SetSecondPosition(bool toSecond, bool atOnce)
{
    m_nSecondPosState = toSecond ? 1 : 2;
    if (!atOnce)
        return;
    const hgeVector target = toSecond ? m_vFirstPos + m_vSecondDelta : m_vFirstPos;
    hgeVector position = GetPosition();
    if (!MoveTowardsPoint(position, target, kMessagesJumpSpeed)) {
        m_nSecondPosState = 0;
        FireEvent(toSecond ? GUI_EVENT_AT_SECOND_POSITION : GUI_EVENT_AT_FIRST_POSITION);
    }
    SetPos(position);
}

void CBaseGui::MoveToSecondPosition()
{
    SetPos(m_vFirstPos + m_vSecondDelta);
}

hgeVector CBaseGui::GetOffsetFromSecondPosition() const
{
    return GetPosition() - (m_vFirstPos + m_vSecondDelta);
}

bool CBaseGui::IsAtSecondPosition() const
{
    return GetOffsetFromSecondPosition().Length() <= kMessagesAtSecondTolerance;
}

void CBaseGui::SetShown(bool show, bool keepAlpha)
{
    m_nShowState = show ? 1 : 2;
    // Hiding waits for the fade-out, which hides the element at its end.
    if (!show)
        return;
    SetVisible(true);
    if (!keepAlpha) {
        SetOpacity(0);
        m_fFadeAlpha = 0.0f;
    }
}

void CBaseGui::SetShownAtOnce(bool show)
{
    SetVisible(show);
    m_nShowState = 0;
    if (show) {
        SetOpacity(255);
        m_fFadeAlpha = 255.0f;
    }
}

void CBaseGui::RecordControlState(int code, const GuiMessage* message)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile || !MessagesIsRecordedName(m_srName))
        return;
    NamedEntry& record = profile->GetProgress().m_mapNamedEntries[m_srName];
    record.flagA = IsVisible() ? 1 : 0;
    record.flagB = m_bEnabled ? 1 : 0;
    switch (code) {
    case kMsgSetSkin:
    case kMsgSetNextSkin:
        record.value = static_cast<uint32_t>(m_nCurrentSkin);
        break;
    case kMsgSetActionParam:
        if (message)
            record.names.push_back("action_param:" + message->str1 + "|" + message->str2 + "|" + message->str3);
        break;
    case kMsgPlayParticleManual:
        if (message)
            record.names.push_back(kMessagesManualParticlePrefix + message->str1);
        break;
    case kMsgStopParticleManual:
        if (message) {
            const std::string entry = kMessagesManualParticlePrefix + message->str1;
            auto found = std::find(record.names.begin(), record.names.end(), entry);
            if (found != record.names.end())
                record.names.erase(found);
        }
        break;
    default:
        break;
    }
}

void CBaseGui::StepSecondPosition(float dt)
{
    if (m_nSecondPosState != 1 && m_nSecondPosState != 2)
        return;
    dt = std::min(dt, kMessagesGlideMaxStep);
    hgeVector position = GetPosition();
    if (m_nSecondPosState == 1) {
        if (!MoveTowardsPoint(position, m_vFirstPos + m_vSecondDelta, m_fSpeedToSecond, dt)) {
            m_nSecondPosState = 0;
            FireEvent(GUI_EVENT_AT_SECOND_POSITION);
        }
    } else {
        // Home is kept relative to the parent; the way back aims at where
        // the parent is on screen now.
        hgeVector target = m_vFirstPos;
        if (m_pParentElement)
            target += m_pParentElement->GetScreenPosition(true);
        if (!MoveTowardsPoint(position, target, m_fSpeedBack, dt)) {
            FireEvent(GUI_EVENT_AT_FIRST_POSITION);
            m_nSecondPosState = 0;
        }
    }
    SetPos(position);
}

void CBaseGui::StepFades(float dt)
{
    if (m_nShowState == 1) {
        if (!MoveTowardsValueDt(m_fFadeAlpha, 255.0f, m_fVisibilitySpeed, dt))
            m_nShowState = 0;
        SetOpacity(static_cast<uint8_t>(static_cast<int>(m_fFadeAlpha)));
    } else if (m_nShowState == 2) {
        if (!MoveTowardsValueDt(m_fFadeAlpha, 0.0f, m_fVisibilitySpeed, dt)) {
            m_nShowState = 0;
            SetVisible(false);
        }
        SetOpacity(static_cast<uint8_t>(static_cast<int>(m_fFadeAlpha)));
    } else {
        // Between fades the fade follows whatever set the opacity.
        m_fFadeAlpha = static_cast<float>(GetAlpha());
    }
}

void CBaseGui::RestartManualParticles()
{
    // Names first: the restart goes through the virtual handler, which may
    // be a class's own.
    std::vector<std::string> running;
    for (const TMagicParticleDescStruct& particle : m_vManualParticles) {
        if (particle.m_bRunning)
            running.push_back(particle.name);
    }
    for (const std::string& name : running) {
        GuiMessage restart(kMsgPlayParticleManual);
        restart.str1 = name;
        ProcessMessage(restart);
    }
}

bool CBaseGui::OpenDialogMessage(const GuiMessage& message)
{
    if (!g_guiManager)
        return false;
    CBaseGui* control = g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), message.str1);
    if (!control || control->GetKind() != 2)
        return false;
    auto* dialog = dynamic_cast<CXDialog*>(control);
    if (!dialog)
        return false;

    if (message.str3 == "setPos") {
        if (CInterface* inner = dialog->GetChildInterface())
            inner->m_vOffset = hgeVector(message.float1, message.float2);
    }
    if (!message.wstr1.empty()) {
        const hgeVector delta(static_cast<float>(message.int1), static_cast<float>(message.int2));
        if (message.wstr1 == L"setSecondPos") {
            dialog->SetSecondDelta(delta);
        } else {
            std::vector<std::string> pieces;
            SplitString(pieces, WideToUtf8(message.wstr1), "|");
            if (pieces.size() >= 2 && pieces[0] == "WatchMovie")
                dialog->IgnoreArgument(pieces[1]);
            if (message.wstr1 == L"WatchEndMovie")
                dialog->SetSecondDelta(delta);
        }
    }
    if (!message.str2.empty()) {
        dialog->SetPlaySoundOnce(!message.parameters.getMemberAsSrString("play_sound_once").empty());
        dialog->ShowWithArg(message.str2);
    } else {
        dialog->Show();
    }
    return false;
}
