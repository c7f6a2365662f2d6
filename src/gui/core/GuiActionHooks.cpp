// The GUI's answers to the object actions.

#include "gui/core/GuiActionHooks.h"

#include "engine/core/hge.h"
#include "gui/core/CBaseGui.h"
#include "engine/core/StringUtils.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMessages.h"
#include "scene/SceneHooks.h"
#include "media/CMovieImpl.h"

namespace {

// Actions only ever hand GUI elements to these hooks; anything else is
// treated as no element at all.
CBaseGui* GuiHooksElement(CActionHolder& holder)
{
    return dynamic_cast<CBaseGui*>(&holder);
}

const CBaseGui* GuiHooksElement(const CActionHolder& holder)
{
    return dynamic_cast<const CBaseGui*>(&holder);
}

}  // namespace

int GuiActionHooks::GetSkin(const CActionHolder& element)
{
    const CBaseGui* gui = GuiHooksElement(element);
    return gui ? gui->GetCurrentSkin() : 0;
}

void GuiActionHooks::SetSkin(CActionHolder& element, int skin)
{
    if (CBaseGui* gui = GuiHooksElement(element))
        gui->SetSkin(skin, false);
}

int GuiActionHooks::CountRunningMovies(const CActionHolder& element, const std::string& movieName)
{
    CBaseGui* gui = const_cast<CBaseGui*>(GuiHooksElement(element));
    if (!gui)
        return 0;
    int count = 0;
    for (const GuiMovieRef& played : gui->GetPlayedMovies()) {
        const CMovieImpl* movie = played.ref ? played.ref->GetMovie() : nullptr;
        if (movie && movie->GetMovieName() == movieName && !movie->IsFinished())
            ++count;
    }
    return count;
}

void GuiActionHooks::DisableClick(CActionHolder& element)
{
    // Only buttons have a click-enabled byte; no button class exists yet.
    (void)element;
}

void GuiActionHooks::ProcessMessage(CActionHolder& element, const GuiMessage& message)
{
    if (CBaseGui* gui = GuiHooksElement(element))
        gui->ProcessMessage(message);
}

bool GuiActionHooks::SendToGuiElement(const std::string& name, const GuiMessage& message)
{
    CBaseGui* element = FindTarget(name);
    if (!element)
        return false;
    element->ProcessMessage(message);
    return true;
}

CBaseGui* GuiActionHooks::FindTarget(const std::string& name)
{
    return FindGuiTarget(name);
}

namespace {

CBaseGui* SceneHookFindControl(int slot, const char* name)
{
    return g_guiManager && name ? g_guiManager->GetControl(slot, name) : nullptr;
}

void SceneHookShowControl(CBaseGui* control, bool shown)
{
    if (!control)
        return;
    control->SetVisible(shown);
    control->SetEnable(shown);
}

bool SceneHookElementCentre(const CBaseGui* element, hgeVector* centre)
{
    if (!element || !centre)
        return false;
    auto* gui = const_cast<CBaseGui*>(element);
    const ObjectRect& rect = gui->GetHitRect();
    *centre = gui->GetScreenPosition(true) +
              hgeVector(static_cast<float>(rect.width / 2), static_cast<float>(rect.height / 2));
    return true;
}

bool SceneHookControlPosition(const char* name, hgeVector* screen)
{
    CBaseGui* control = g_guiManager && name ? g_guiManager->FindGuiElement(name) : nullptr;
    if (!control || !screen)
        return false;
    *screen = control->GetScreenPosition(true);
    return true;
}

const char* SceneHookTopDialogName()
{
    CXDialog* top = g_guiManager ? g_guiManager->GetTopDialog(true) : nullptr;
    return top ? top->GetName().c_str() : "";
}

bool SceneHookTaskDialogOpen()
{
    CBaseGui* task = g_guiManager ? g_guiManager->FindGuiElement("task_dialog") : nullptr;
    return task && task->IsVisible(false) && task->IsEnabled();
}

}  // namespace

void InstallGuiSceneHooks()
{
    g_sceneHooks.findGuiControl = SceneHookFindControl;
    g_sceneHooks.showGuiControl = SceneHookShowControl;
    g_sceneHooks.getGuiElementCentre = SceneHookElementCentre;
    g_sceneHooks.getGuiControlPosition = SceneHookControlPosition;
    g_sceneHooks.getTopDialogName = SceneHookTopDialogName;
    g_sceneHooks.isTaskDialogOpen = SceneHookTaskDialogOpen;
    g_sceneHooks.findGuiElement = [](const char* name) -> CBaseGui* {
        return g_guiManager && name ? g_guiManager->FindGuiElement(name) : nullptr;
    };
    g_sceneHooks.findGuiChild = [](CBaseGui* parent, const char* name) -> CBaseGui* {
        return parent && name ? parent->FindControlRecursive(name, true) : nullptr;
    };
    g_sceneHooks.setGuiText = [](CBaseGui* control, const std::string& text) {
        if (control)
            control->SetText(Utf8ToWide(text));
    };
    g_sceneHooks.isGuiShown = [](const CBaseGui* control) { return control && control->IsVisible(true); };
}
