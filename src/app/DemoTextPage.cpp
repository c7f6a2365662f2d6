#include "app/DemoTextPage.h"

#include <cmath>
#include <string>

#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/CTitleGame.h"
#include "gui/dialogs/CTutorialDialog.h"
#include "gui/dialogs/Viewer.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/CTextBoxAnimation.h"
#include "objects/CEventsManager.h"
#include "engine/core/StringUtils.h"
#include "xml/StaticText.h"

namespace {

constexpr int kTextPageMenuSlot = 1;
constexpr int kTextPageGuiGroup = 0;
const char* const kTextPageViewerPictures[] = {"spt_guide_pic_1", "spt_guide_pic_2"};

CBaseGui* TextPageControl(const char* name)
{
    return g_guiManager ? g_guiManager->FindControlDeep(kTextPageMenuSlot, name) : nullptr;
}

}  // namespace

void DemoTextPage::Wire()
{
    auto* page = dynamic_cast<CXDialog*>(TextPageControl(kPage));
    if (!page)
        return;
    CEventsManager::AddListener(kTextPageGuiGroup, GUI_EVENT_DIALOG_SHOWN, page, page, OnPageShown, true);

    // Character wrapping is a text box's code switch, not a data key.
    if (auto* wrap = dynamic_cast<CTextBox*>(TextPageControl(kWrap))) {
        wrap->SetCharWrap(true);
        wrap->Rebuild();
    }
    if (auto* tutorial = dynamic_cast<CTutorialDialog*>(TextPageControl(kTutorial)))
        tutorial->ShowForGameType(kTutorialGameType);
    // The game flow names each game's title; the demo's is a fixed one.
    if (auto* title = dynamic_cast<CTitleGame*>(TextPageControl(kTitle))) {
        title->SetTitle(WideToUtf8(Localization::GetText(kTitleToken)));
        title->SetText(WideToUtf8(Localization::GetText(kTitleTextToken)));
    }
    if (auto* viewer = dynamic_cast<Viewer*>(TextPageControl(kViewer))) {
        viewer->ClearPictures();
        if (hgeResourceManager* sprites = viewer->GetSpriteSource()) {
            for (const char* name : kTextPageViewerPictures)
                viewer->AddPicture(sprites->GetSprite(name));
        }
    }
}

void DemoTextPage::OnPageShown(void*, void*)
{
    if (auto* counter = dynamic_cast<CTextBoxAnimation*>(TextPageControl(kCounter))) {
        counter->SetStart(0.0f)
            .SetTarget(kCounterTarget)
            .SetDuration(counter->GetDurationParam())
            .SetDelay(counter->GetStartDelayParam())
            .SetFormatter([](float value) { return std::to_wstring(std::lround(value)); })
            .Start();
    }
    if (auto* reveal = dynamic_cast<CTextBox*>(TextPageControl(kReveal))) {
        TTextBoxParams params;
        params.text_token = kRevealToken;
        params.text_particle = kRevealParticle;
        params.text_particle_shift = hgeVector(0.0f, 12.0f);
        reveal->ApplyParams(params);
        reveal->StartEffect(reveal->GetTextEffect());
    }
}
