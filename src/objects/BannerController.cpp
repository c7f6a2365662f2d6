#include "objects/BannerController.h"

#include "engine/services/Service.h"
#include "objects/CEventsManager.h"
#include "objects/services/MainMenuBanner.h"
#include "platform/Platform.h"

AdsController g_adsController;

namespace {

constexpr int kBannerGroupGui = 0;
constexpr int kBannerGroupGame = 1;
constexpr int kBannerEventClick = 1;
constexpr int kBannerEventMainMenuShown = 31;

}  // namespace

void BannerController::Init()
{
    g_adsController.Init();
}

void AdsController::Init()
{
    CEventsManager::AddListener(kBannerGroupGame, kBannerEventMainMenuShown, CEventsManager::AnySender, this,
                                &AdsController::OnMainMenuShown, false);
}

void AdsController::OnMainMenuShown(void* sender, void* context)
{
    (void)sender;
    if (AdsController* ads = EventObjectCast<AdsController>(context))
        ads->m_banner.BindBanner();
}

void BannerController::BindBanner()
{
    CEventObject* banner = Service<MainMenuBanner>::Get().FindBanner();
    if (!banner)
        return;
    CEventsManager::AddListener(kBannerGroupGui, kBannerEventClick, banner, this, &BannerController::OnBannerClick,
                                true);
}

void BannerController::OnBannerClick(void* sender, void* context)
{
    (void)sender;
    (void)context;
    const std::string url = Service<MainMenuBanner>::Get().Address();
    if (url.empty())
        return;
    // Data may name anything; only web pages go to the browser.
    if (!platform::IsOpenableUrl(url))
        return;
    Service<MainMenuBanner>::Get().OpenUrl(url);
}
