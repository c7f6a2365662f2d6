// The banner controller over the event bus: the main menu's event binds the
// banner button of the current interface, its clicks open the address of
// the setting, and only web addresses reach the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Service.h"
#include "objects/BannerController.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "objects/services/MainMenuBanner.h"

namespace {

constexpr int kBannerTestGui = 0;
constexpr int kBannerTestGame = 1;
constexpr int kBannerTestClick = 1;
constexpr int kBannerTestMenuShown = 31;

// The main menu as the banner sees it: a button, the address of the
// setting, and a browser that records what it opens.
class BannerTestMenu : public MainMenuBanner {
public:
    CEventObject* FindBanner() override { return button; }
    std::string Address() override { return address; }
    bool OpenUrl(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }

    CEventObject* button = nullptr;
    std::string address = "https://example.com/offer";
    std::vector<std::string> opened;
};

class BannerControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CEventsManager::RemoveAll();
        m_ads.Init();
    }
    void TearDown() override { CEventsManager::RemoveAll(); }

    void ShowMenu() { CEventsManager::SendEvent(kBannerTestGame, kBannerTestMenuShown, CEventsManager::AnySender); }
    void Click(const CEventObject& button) { CEventsManager::SendEvent(kBannerTestGui, kBannerTestClick, &button); }

    BannerTestMenu m_menu;
    ScopedBind<MainMenuBanner> m_menuBind{m_menu};
    AdsController m_ads;
    CEventObject m_button;
};

TEST_F(BannerControllerTest, MenuShownTwiceStillOpensOncePerClick)
{
    m_menu.button = &m_button;
    ShowMenu();
    ShowMenu();
    EXPECT_EQ(CEventsManager::CountEntries(kBannerTestGui, kBannerTestClick, &m_button), 1);
    Click(m_button);
    Click(m_button);
    EXPECT_EQ(m_menu.opened, (std::vector<std::string>{"https://example.com/offer", "https://example.com/offer"}));
}

TEST_F(BannerControllerTest, NoButtonNoRegistration)
{
    ShowMenu();
    EXPECT_EQ(CEventsManager::CountEntries(kBannerTestGui, kBannerTestClick, &m_button), -1);
    Click(m_button);
    EXPECT_TRUE(m_menu.opened.empty());
}

TEST_F(BannerControllerTest, TheClickIsDroppedWithTheScene)
{
    m_menu.button = &m_button;
    ShowMenu();
    CEventsManager::ClearSceneListeners();
    Click(m_button);
    EXPECT_TRUE(m_menu.opened.empty());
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
    m_menu.button = &m_button;
    ShowMenu();
    for (const Case& c : cases) {
        m_menu.opened.clear();
        m_menu.address = c.address;
        Click(m_button);
        EXPECT_EQ(m_menu.opened.size(), c.opened ? 1u : 0u) << c.address;
    }
}

}  // namespace
