// The GUI's answers to the object actions.

#include "gui/core/GuiActionHooks.h"

#include "engine/core/hge.h"
#include "gui/core/CBaseGui.h"
#include "engine/core/StringUtils.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiMessages.h"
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
