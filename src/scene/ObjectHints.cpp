// The hint button and the hint dialogs.

#include "scene/ObjectHints.h"

#include "gamedata/Profile.h"
#include "engine/services/Service.h"
#include "gamedata/ProfileManager.h"
#include "xml/GameParams.h"

namespace {

constexpr int kButtonNormal = 0;
constexpr int kButtonDisabled = 4;
constexpr int kDialogOpening = 0;
constexpr int kDialogClosed = 3;
constexpr int kHintDialogSlot = 2;

CBaseGui* g_hintButton = nullptr;
int g_hintButtonMode = 0;

HintGui& Gui()
{
    return Service<HintGui>::Get();
}

// The cached button; without the hint system the neutral GUI never finds
// one, and drives nothing it is handed.
CBaseGui* Button()
{
    return g_hintButton;
}

// A new player may take hints until the options say otherwise.
bool ProfileAllowsHints()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    return !profile || profile->settings.hint != 0;
}

}  // namespace

bool IsHintCharging()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    return profile->settings.hint_recharge + g_gameParams.first_hint_charge_time > Gui().GetHintChargeTimer();
}

void FindHintButton()
{
    g_hintButton = Gui().FindHintButton();
}

void ForgetHintButton()
{
    g_hintButton = nullptr;
}

int GetHintButtonMode()
{
    return g_hintButtonMode;
}

void SetHintButtonMode(int mode)
{
    HintGui& gui = Gui();
    if (gui.IsSuspended())
        return;
    if (mode == 0) {
        if (Button())
            gui.SetVisible(g_hintButton, true);
        if (!ProfileAllowsHints() || IsHintCharging())
            return;
    }
    g_hintButtonMode = mode;
    if (!Button())
        return;
    switch (mode) {
    case 0:
        gui.SetEnable(g_hintButton, ProfileAllowsHints());
        gui.SetVisible(g_hintButton, true);
        RefreshHintButton(0);
        break;
    case 1:
        gui.SetEnable(g_hintButton, false);
        gui.SetVisible(g_hintButton, true);
        gui.SetState(g_hintButton, kButtonDisabled);
        break;
    case 2:
        gui.SetEnable(g_hintButton, false);
        gui.SetVisible(g_hintButton, false);
        gui.SetState(g_hintButton, kButtonDisabled);
        break;
    default:
        break;
    }
}

void RefreshHintButton(int state)
{
    if (!Button())
        return;
    HintGui& gui = Gui();
    if (state != kButtonNormal) {
        gui.SetState(g_hintButton, state);
        return;
    }
    gui.SetVisible(g_hintButton, true);
    if (!ProfileAllowsHints()) {
        gui.SetState(g_hintButton, kButtonDisabled);
        return;
    }
    // While charging the button keeps whatever state it shows.
    if (IsHintCharging())
        return;
    gui.SetState(g_hintButton, kButtonNormal);
}

void SetHintButtonEnabled(bool enable)
{
    if (enable && ProfileManager::GetCurrentProfile())
        enable = ProfileAllowsHints();
    if (Button() && g_hintButtonMode == 0)
        Gui().SetEnable(g_hintButton, enable);
}

void SetHintButtonState(bool enable, bool visible)
{
    if (enable && ProfileManager::GetCurrentProfile())
        enable = ProfileAllowsHints();
    if (!Button())
        return;
    Gui().SetEnable(g_hintButton, enable);
    Gui().SetVisible(g_hintButton, visible);
}

void SetHintButtonVisible(bool visible)
{
    if (Button() && g_hintButtonMode == 0)
        Gui().SetVisible(g_hintButton, visible);
}

bool IsHintButtonEnabled()
{
    return Button() && Gui().IsEnabled(g_hintButton);
}

bool IsHintButtonVisible()
{
    return Button() && Gui().IsVisible(g_hintButton);
}

void StepHintClipButton()
{
    if (Button() && Gui().IsVisible(g_hintButton))
        Gui().StepClip(g_hintButton);
}

bool IsHintDialogOpen()
{
    CBaseGui* dialog = Gui().FindElement("BBTDialog");
    return dialog && Gui().GetDialogState(dialog) != kDialogClosed;
}

bool IsHintDialogOpening()
{
    CBaseGui* dialog = Gui().FindElement("BBTDialog");
    return dialog && Gui().GetDialogState(dialog) == kDialogOpening;
}

CBaseGui* CloseHintDialogs(int result)
{
    HintGui& gui = Gui();
    if (CBaseGui* text = gui.FindElement("BBTDialog"))
        gui.CloseDialog(text, result);
    CBaseGui* objectHint = gui.GetControl(kHintDialogSlot, "hint_obj_dialog");
    if (objectHint)
        gui.CloseDialog(objectHint, result);
    return objectHint;
}

CBaseGui* ShowObjectHint(const std::string& text)
{
    HintGui& gui = Gui();
    if (text.empty())
        return nullptr;
    if (text.size() > 3 && text.find(".xml") != std::string::npos) {
        CBaseGui* dialog = gui.GetControl(kHintDialogSlot, "hint_obj_dialog");
        if (!dialog || !gui.LoadObjectHint(dialog, text))
            return nullptr;
        gui.ShowDialog(dialog);
        return dialog;
    }
    CBaseGui* dialog = gui.FindElement("BBTDialog");
    if (dialog)
        gui.ShowDialogWithText(dialog, text);
    return dialog;
}
