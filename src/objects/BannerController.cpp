#include "objects/BannerController.h"

#include "objects/CEventsManager.h"
#include "platform/Platform.h"

BannerHooks g_bannerHooks;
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
    CEventObject* banner = g_bannerHooks.findBanner ? g_bannerHooks.findBanner() : nullptr;
    if (!banner)
        return;
    CEventsManager::AddListener(kBannerGroupGui, kBannerEventClick, banner, this, &BannerController::OnBannerClick,
                                true);
}

void BannerController::OnBannerClick(void* sender, void* context)
{
    (void)sender;
    (void)context;
    const std::string url = g_bannerHooks.address ? g_bannerHooks.address() : std::string();
    if (url.empty())
        return;
    // Data may name anything; only web pages go to the browser.
    if (!platform::IsOpenableUrl(url))
        return;
    if (g_bannerHooks.openUrl)
        g_bannerHooks.openUrl(url);
}
