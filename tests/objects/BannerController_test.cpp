// The banner controller over the event bus: the main menu's event binds the
// banner button of the current interface, its clicks open the address of
// the setting, and only web addresses reach the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/BannerController.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"

namespace {

constexpr int kBannerTestGui = 0;
constexpr int kBannerTestGame = 1;
constexpr int kBannerTestClick = 1;
constexpr int kBannerTestMenuShown = 31;

CEventObject* g_bannerTestButton = nullptr;
std::string g_bannerTestAddress;
std::vector<std::string> g_bannerTestOpened;

class BannerControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CEventsManager::RemoveAll();
        m_savedHooks = g_bannerHooks;
        g_bannerHooks.findBanner = [] { return g_bannerTestButton; };
        g_bannerHooks.address = [] { return g_bannerTestAddress; };
        g_bannerHooks.openUrl = [](const std::string& url) {
            g_bannerTestOpened.push_back(url);
            return true;
        };
        g_bannerTestButton = nullptr;
        g_bannerTestAddress = "https://example.com/offer";
        g_bannerTestOpened.clear();
        m_ads.Init();
    }
    void TearDown() override
    {
        CEventsManager::RemoveAll();
        g_bannerHooks = m_savedHooks;
        g_bannerTestButton = nullptr;
    }

    void ShowMenu() { CEventsManager::SendEvent(kBannerTestGame, kBannerTestMenuShown, CEventsManager::AnySender); }
    void Click(const CEventObject& button) { CEventsManager::SendEvent(kBannerTestGui, kBannerTestClick, &button); }

    BannerHooks m_savedHooks;
    AdsController m_ads;
    CEventObject m_button;
};

TEST_F(BannerControllerTest, MenuShownTwiceStillOpensOncePerClick)
{
    g_bannerTestButton = &m_button;
    ShowMenu();
    ShowMenu();
    EXPECT_EQ(CEventsManager::CountEntries(kBannerTestGui, kBannerTestClick, &m_button), 1);
    Click(m_button);
    Click(m_button);
    EXPECT_EQ(g_bannerTestOpened, (std::vector<std::string>{"https://example.com/offer", "https://example.com/offer"}));
}

TEST_F(BannerControllerTest, NoButtonNoRegistration)
{
    ShowMenu();
    EXPECT_EQ(CEventsManager::CountEntries(kBannerTestGui, kBannerTestClick, &m_button), -1);
    Click(m_button);
    EXPECT_TRUE(g_bannerTestOpened.empty());
}

TEST_F(BannerControllerTest, TheClickIsDroppedWithTheScene)
{
    g_bannerTestButton = &m_button;
    ShowMenu();
    CEventsManager::ClearSceneListeners();
    Click(m_button);
    EXPECT_TRUE(g_bannerTestOpened.empty());
}

TEST_F(BannerControllerTest, OnlyWebAddressesAreOpened)
{
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"", false},
        {"http://example.com", true},
        {"HTTPS://example.com/a?b=1", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"example.com; rm -rf ~", false},
        {"javascript:alert(1)", false},
    };
    g_bannerTestButton = &m_button;
    ShowMenu();
    for (const Case& c : cases) {
        g_bannerTestOpened.clear();
        g_bannerTestAddress = c.address;
        Click(m_button);
        EXPECT_EQ(g_bannerTestOpened.size(), c.opened ? 1u : 0u) << c.address;
    }
}

}  // namespace
