#include "app/GuiRunServices.h"

#include "app/FrameCallback.h"
#include "app/SceneSwitcher.h"
#include "app/StartScreen.h"
#include "app/Translations.h"
#include "platform/Platform.h"

namespace {

// The switcher's kind of the hidden-object game scene.
constexpr int kGuiRunHiddenObjectKind = 3;

}  // namespace

int GuiRunServices::SwitcherScene::Kind()
{
    return SceneSwitcher::GetCurrentKind();
}

bool GuiRunServices::SwitcherScene::IsReady()
{
    return g_sceneReady;
}

bool GuiRunServices::SwitcherScene::IsHiddenObjectGame()
{
    return SceneSwitcher::GetCurrentKind() == kGuiRunHiddenObjectKind;
}

BaseObject* GuiRunServices::SwitcherScene::DialogBlackout()
{
    return StartScreen::GetBlackout();
}

void GuiRunServices::AppFrameCursor::Record(int cursorIndex)
{
    g_frameCursor = cursorIndex;
}

bool GuiRunServices::PlatformBrowser::Open(const std::string& url)
{
    return platform::OpenUrl(url);
}

std::wstring GuiRunServices::AppTranslations::Translate(const std::string& title)
{
    return Translations::IsLoaded() ? Translations::Get(title) : std::wstring();
}
