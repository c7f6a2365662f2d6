// The resource pop-up: its texts from the shared description table with the
// obtained number, the total and what is left; the token + "_multi" for
// more than one; the shortcut buttons; the life time; the template that is
// never animated; and the copies the pop-up manager makes of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DialogTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gui/dialogs/CResourceObtainDialog.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CText.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"

namespace {

class ResourcePopupTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        m_previousDir = std::filesystem::current_path();
        test::ScratchDir(true);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_savedParams = g_gameParams;
        g_gameParams.resource_count = {{"gems", 10}};
        g_gameParams.achiev_dlg_life_time = 3.0f;
        CResourceObtainDialog::ClearResourceTables();
        ASSERT_TRUE(platform::CreateFolders("data/gui/dialogs/resource_obtain_dialog"));
        Write("data/gui/dialogs/resource_obtain_dialog/dialog_params.xml",
              "<Dialog_params><resources>"
              "<resource><resource_name>gems</resource_name><localized_text>TXT_GEMS</localized_text>"
              "<text_pos> 12 | 34 </text_pos><show_button>BtnShowDialogShop</show_button></resource>"
              "<resource><resource_name>coins</resource_name><localized_text>TXT_COINS</localized_text>"
              "<text_pos>5</text_pos></resource>"
              "<resource><localized_text>TXT_NOBODY</localized_text></resource>"
              "</resources></Dialog_params>");
        Write("data/Localization.xml",
              "<L><Element><Token>TXT_GEMS</Token><Text>a gem of %TOTAL%</Text></Element>"
              "<Element><Token>TXT_GEMS_multi</Token><Text>%NUM% of %TOTAL%</Text></Element>"
              "<Element><Token>TXT_COINS_multi</Token><Text>%NUM%/[%TOTAL%]/[%LEFT%]</Text></Element></L>");
        Localization::Load("data/Localization.xml");
    }

    void TearDown() override
    {
        CResourceObtainDialog::ClearResourceTables();
        Localization::Reset();
        g_gameParams = m_savedParams;
        g_pVfs = std::move(m_previousVfs);
        std::filesystem::current_path(m_previousDir);
        DlgFixture::TearDown();
    }

    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    // A pop-up copy as the manager shows it, with a text, a shop and a pets
    // button; the text control starts at (7, 8).
    CResourceObtainDialog* MakePopup()
    {
        text = new CText();
        text->SetName("text_desc");
        text->BaseObject::SetPos(hgeVector(7.0f, 8.0f));
        shop = new CButton();
        shop->SetName("BtnShowDialogShop");
        pets = new CButton();
        pets->SetName("BtnShowDialogPets");
        auto* popup = Make<CResourceObtainDialog>("ResourceObtainDialog", {}, {text, shop, pets});
        popup->SetTemplate(false);
        return popup;
    }

    CText* text = nullptr;
    CButton* shop = nullptr;
    CButton* pets = nullptr;

private:
    std::filesystem::path m_previousDir;
    std::unique_ptr<CVfs> m_previousVfs;
    TGameParams m_savedParams;
};

TEST_F(ResourcePopupTest, TheTextCarriesTheCountAndTheTotal)
{
    struct Case {
        const char* resource;
        int count;
        const wchar_t* text;
        float x, y;
    };
    const Case cases[] = {
        {"gems", 3, L"3 of 10", 12.0f, 34.0f},
        {"gems", 1, L"a gem of 10", 12.0f, 34.0f},
        // Not among the totals: %TOTAL% is empty, and so is %LEFT% without
        // a profile; a missing second number keeps the control's y.
        {"coins", 2, L"2/[]/[]", 5.0f, 8.0f},
    };
    CResourceObtainDialog* popup = MakePopup();
    for (const Case& c : cases) {
        text->SetText(L"before");
        popup->SetResource(c.resource, c.count);
        popup->Show();
        EXPECT_EQ(text->GetText(), c.text) << c.resource << " " << c.count;
        EXPECT_EQ(text->GetPosition().x, c.x) << c.resource;
        EXPECT_EQ(text->GetPosition().y, c.y) << c.resource;
        popup->Close(0);
    }
    EXPECT_EQ(CResourceObtainDialog::FindDescription(""), nullptr) << "an entry without a name is not kept";
}

TEST_F(ResourcePopupTest, OnlyTheNamedButtonShowsAndAnUnknownResourceShowsBare)
{
    CResourceObtainDialog* popup = MakePopup();
    pets->SetVisible(true);
    popup->SetResource("gems", 3);
    popup->Show();
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_FALSE(pets->IsVisible());
    popup->Close(0);

    text->SetText(L"before");
    popup->SetResource("feathers", 2);
    popup->Show();
    EXPECT_NE(popup->GetState(), CXDialog::kClosed) << "the base Show still runs";
    EXPECT_EQ(text->GetText(), L"before");
    EXPECT_FALSE(shop->IsVisible());
    popup->Close(0);

    popup->SetResource("", 2);
    popup->Show();
    EXPECT_EQ(popup->GetState(), CXDialog::kClosed) << "no resource: nothing at all";
}

TEST_F(ResourcePopupTest, ThePopupEndsOnTheFirstAnimateAtItsLifeTime)
{
    CResourceObtainDialog* popup = MakePopup();
    popup->SetResource("gems", 3);
    popup->Show();
    for (int i = 0; i < 5; ++i)
        popup->Animate(0.5f);
    EXPECT_FALSE(popup->IsFinished()) << "2.5 s";
    EXPECT_NE(popup->GetState(), CXDialog::kClosed);
    popup->Animate(0.5f);
    EXPECT_TRUE(popup->IsFinished());
    EXPECT_EQ(popup->GetState(), CXDialog::kClosed);
    EXPECT_EQ(popup->GetResult(), 1);
}

TEST_F(ResourcePopupTest, TheTemplateNeverAgesAndItsCopiesCarryTheResource)
{
    CResourceObtainDialog* popup = MakePopup();
    popup->SetTemplate(true);
    popup->SetResource("gems", 3);
    popup->Show();
    popup->Animate(10.0f);
    EXPECT_FALSE(popup->IsFinished());
    EXPECT_EQ(popup->GetElapsed(), 0.0f);
    popup->Close(0);

    CXDialog* copy = nullptr;
    popup->ClonePopup("gems_popup", copy);
    ASSERT_NE(copy, nullptr);
    auto* resourceCopy = dynamic_cast<CResourceObtainDialog*>(copy);
    ASSERT_NE(resourceCopy, nullptr);
    EXPECT_EQ(copy->GetName(), "gems_popup");
    EXPECT_EQ(resourceCopy->GetResourceName(), "gems");
    EXPECT_EQ(resourceCopy->GetCount(), 3);
    EXPECT_EQ(resourceCopy->GetLifeTime(), 3.0f);
    CBaseGui* copiedText = copy->FindControl("text_desc");
    ASSERT_NE(copiedText, nullptr);
    EXPECT_NE(copiedText, text) << "the copy has controls of its own";
    copy->DestroyChildren();
    DestroyElement(copy);
}

}  // namespace
