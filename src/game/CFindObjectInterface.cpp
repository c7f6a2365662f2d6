// The scene and the interface around it: whether a screen point lies on a
// control (so that a click there never reaches the scene or a minigame),
// the dialog that reports a found part of a global object, and whether the
// current location's games are all done.
#include <set>
#include <string>

#include "engine/core/StringUtils.h"
#include "engine/services/Service.h"
#include "game/CFindObject.h"
#include "game/CGameControlCenter.h"
#include "game/services/GameWindowHost.h"
#include "gamedata/GameSaveRecord.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/widgets/CToolbarPanel.h"
#include "media/CSoundSystem.h"
#include "objects/services/LogicalPointer.h"
#include "scene/THidingObjectDesc.h"
#include "xml/TGame.h"
#include "xml/TGlobalMapDesc.h"
#include "xml/TLocation.h"

namespace {

// The interface the hidden-object scene shares the screen with.
constexpr int kInterfaceHiddenObject = 2;
// Control kinds: backgrounds never stop a click, dialogs are tested apart.
constexpr int kInterfaceKindBackground = 0;
constexpr int kInterfaceKindDialog = 2;
// The play status a finished game leaves in its sub-location's record.
constexpr int kInterfaceGameDone = 2;

CBaseGui* InterfaceElement(const char* name)
{
    return g_guiManager ? g_guiManager->FindGuiElement(name) : nullptr;
}

// Controls inside panels keep their place relative to their parent, and
// a hit test goes by the transform of the last drawing, which a control
// not drawn yet does not have: the control stands at its screen position
// for the test and goes back. The transform it keeps is where it shows.
bool InterfaceHitAtScreenPosition(CBaseGui* control, const hgeVector& point)
{
    const hgeVector own = control->GetPosition();
    control->SetPosition(control->GetScreenPosition(true));
    control->UpdateGlobalTransform();
    const bool hit = control->HitTest(point);
    control->SetPosition(own);
    return hit;
}

bool InterfaceShownAndHit(CBaseGui* control, const hgeVector& point)
{
    return control && control->IsVisible() && InterfaceHitAtScreenPosition(control, point);
}

void InterfaceSetText(CBaseGui* dialog, const char* child, const std::wstring& text)
{
    if (CBaseGui* control = dialog->FindChildByName(child, true, true))
        control->SetText(text);
}

}  // namespace

bool CFindObject::IsPointOverInterface(float x, float y, bool deep)
{
    const hgeVector point(x, y);
    bool result = false;

    // The tool bar answers for its own panels and buttons.
    if (CToolbarPanel* toolbar = CToolbarPanel::Find(); toolbar && toolbar->IsVisible())
        result = toolbar->IsMouseIntersect(point);

    for (const char* name : {"right_menu", "MiniGameDiffHard", "MiniGameDiffEasy"}) {
        if (CBaseGui* control = InterfaceElement(name)) {
            if (control->IsMouseInside(false) || control->HitTest(point))
                result = true;
        }
    }

    if (!result && g_guiManager) {
        const bool overControl =
            deep ? g_guiManager->HitTestInterface(point, kInterfaceHiddenObject, nullptr, nullptr, false, false)
                 : g_guiManager->IsMouseOverInterface(point, kInterfaceHiddenObject, kInterfaceKindBackground,
                                                      nullptr);
        result = overControl &&
                 !g_guiManager->IsMouseOverInterface(point, kInterfaceHiddenObject, kInterfaceKindDialog, nullptr);
    }

    for (const char* name : {"MiniGameInfo", "MiniGameReset", "main_palette", "task_state_panel"}) {
        if (InterfaceShownAndHit(InterfaceElement(name), point))
            return true;
    }
    auto* closeButton = dynamic_cast<CBaseGui*>(Service<GameWindowHost>::Get().MiniWindowCloseButton());
    if (closeButton && closeButton->IsEnabled() && InterfaceShownAndHit(closeButton, point))
        return true;
    for (const char* name : {"SkipMiniWindowBtn", "ParallelGame"}) {
        if (InterfaceShownAndHit(InterfaceElement(name), point))
            return true;
    }
    if (CBaseGui* splash = InterfaceElement("hint_splash"); splash && splash->IsVisible()) {
        if (InterfaceShownAndHit(splash->FindChildByName("button_skip", true, true), point))
            return true;
    }
    return result;
}

bool CFindObject::IsMouseOverInterface(bool deep)
{
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    return IsPointOverInterface(mouse.x, mouse.y, deep);
}

void CFindObject::ShowGlobalObjectFound(const TGlobalObject* globalObject, const THidingObjectDesc* part)
{
    if (!globalObject || !part)
        return;
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return;

    CBaseGui* dialog = InterfaceElement("find_global_obj_dialog");
    if (dialog)
        InterfaceSetText(dialog, "rich_text_congratulation", Localization::GetText("congratulation"));

    // A part found again (a replayed scene) is not news.
    std::set<std::string>& found = profile->GetProgress().m_mapNameSets[globalObject->name];
    if (!found.insert(part->name).second)
        return;

    const bool whole = found.size() == globalObject->parts.size();
    CSoundSystem::PlaySound(whole ? "find_global_object_full" : "find_global_object", false,
                            "CFindObject::ShowGlobalObjectFound");
    if (dialog) {
        InterfaceSetText(dialog, "rich_text_desc", Utf8ToWide(whole ? globalObject->desc : part->global_desc));
        // The text tells the story; the picture slot stays empty.
        if (CBaseGui* picture = dialog->FindChildByName("Data_Spt", true, true))
            picture->SetCurrentFrameIndex(-1);
        if (auto* window = dynamic_cast<CXDialog*>(dialog))
            window->Show();
        else
            dialog->SetVisible(true);
    }
    profile->SaveGameState();
}

bool CFindObject::AreLocationGamesDone()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    const TLocation* location = CGameControlCenter::m_pCurrentLocationDesc;
    if (!profile || !location)
        return false;
    ProfileProgress& progress = profile->GetProgress();
    for (const TSubLocation& subLocation : location->Location) {
        const GameSaveRecord* record = progress.FindGameState(subLocation.n);
        for (const TGame& game : subLocation.Games) {
            if (!record)
                return false;
            auto it = record->m_mapGameProgress.find(game.n);
            if (it == record->m_mapGameProgress.end() || it->second != kInterfaceGameDone)
                return false;
        }
    }
    return true;
}
