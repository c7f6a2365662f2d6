#include "objects/BannerController.h"

#include <cctype>

#include "objects/CEventsManager.h"

BannerHooks g_bannerHooks;
AdsController g_adsController;

namespace {

constexpr int kBannerGroupGui = 0;
constexpr int kBannerGroupGame = 1;
constexpr int kBannerEventClick = 1;
constexpr int kBannerEventMainMenuShown = 31;

bool BannerHasPrefix(const std::string& url, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= url.size() ||
            std::tolower(static_cast<unsigned char>(url[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return url.size() > i;
}

}  // namespace

bool IsBannerAddressAllowed(const std::string& url)
{
    return BannerHasPrefix(url, "http://") || BannerHasPrefix(url, "https://");
}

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
    if (!IsBannerAddressAllowed(url))
        return;
    if (g_bannerHooks.openUrl)
        g_bannerHooks.openUrl(url);
}
