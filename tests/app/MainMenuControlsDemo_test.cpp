// The demo menu's controls, driven by simulated frames: the pointer and the
// left button set on the engine, the display tree updated from the root,
// characters typed through the GUI manager. Profiles live in a scratch user
// folder. The labelled buttons open their dialogs, the profile dialog lists
// the profiles on disk and a name typed into its list becomes a profile,
// the radio group always keeps one box, the pull-out panel slides out and
// the custom-difficulty dialog opens with its boxes and sliders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CAuthorizeScene.h"
#include "app/CSplashScene.h"
#include "app/SceneSwitcher.h"
#include "app/Stage.h"
#include "engine/HGE_ImplTestAccess.h"
#include "engine/core/hge.h"
#include "engine/core/StringUtils.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GuiFrameState.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/dialogs/CChangeDifficultyDialog.h"
#include "gui/dialogs/CSettingDialog.h"
#include "gui/dialogs/CProfileDialog.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CCheckBox.h"
#include "gui/widgets/CEditField.h"
#include "gui/widgets/CPulloutBackGround.h"
#include "gui/widgets/CTextBox.h"
#include "objects/CActionHooks.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "objects/names/GuiMessageNames.h"
#include "app/MenuDemoKit.h"
#include "app/MenuGuiKit.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace {

class MenuControlsDemoTest : public test::MenuDemoFixture {
protected:
    static std::vector<std::wstring> Rows(CBaseListBox* list)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItem(i)->text);
        return rows;
    }

    static void MakeProfiles(const std::vector<std::wstring>& names)
    {
        for (const std::wstring& name : names)
            ASSERT_TRUE(ProfileManager::CreateProfile(&name, "Recruit"));
    }

};

// Each labelled button shows its label centred on itself and opens its
// dialog by name on a click.
TEST_F(MenuControlsDemoTest, LabelledButtonsOpenTheirDialogs)
{
    struct Case {
        const char* button;
        const wchar_t* label;
        const char* dialog;
    } cases[] = {
        {"ch_profile", L"Profiles", "profile_dialog"},
        {"button_difficulty", L"Difficulty", "CustomDifficlutyDialog"},
        {"Settings", L"Settings", "setting_dialog"},
        {"Exit", L"Exit", "exit_dialog"},
    };
    g_guiManager->SwitchInterface(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = dynamic_cast<CButton*>(g_guiManager->GetControl(1, c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetLabel(), nullptr);
        EXPECT_EQ(button->GetLabel()->GetText(), c.label);
        // The label takes its text's size and sits in the button's middle.
        const CButton::LabelRect rect = button->GetLabelRect();
        EXPECT_GT(rect.width, 0.0f);
        EXPECT_LT(rect.width, button->GetWidth());
        EXPECT_LT(rect.height, button->GetHeight());
        EXPECT_NEAR(rect.x + rect.width * 0.5f, button->GetWidth() * 0.5f, 1.0f);
        EXPECT_NEAR(rect.y + rect.height * 0.5f, button->GetHeight() * 0.5f, 1.0f);

        CXDialog* dialog = Dialog(c.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->IsVisible());
        Click(button);
        Settle(dialog);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_EQ(g_guiManager->GetBlockingDialogCount(), 1);
        dialog->Close(0);
        for (int i = 0; i < 60 && dialog->GetState() != CXDialog::kClosed; ++i)
            dialog->Animate(0.05f);
        ASSERT_EQ(dialog->GetState(), CXDialog::kClosed);
    }
    // The settings are the real settings dialog, with the full-screen box.
    EXPECT_NE(dynamic_cast<CSettingDialog*>(Dialog("setting_dialog")), nullptr);
    EXPECT_NE(dynamic_cast<CCheckBox*>(Deep("ch_fullscreen")), nullptr);
}

// The profile button opens the list of the profiles on disk; New puts an
// empty row in edit, and the typed name becomes a profile with its folder.
TEST_F(MenuControlsDemoTest, ProfileDialogListsTheProfilesAndATypedNameBecomesOne)
{
    MakeProfiles({L"bob", L"Alice"});
    g_guiManager->SwitchInterface(1);
    auto* dialog = dynamic_cast<CProfileDialog*>(Dialog("profile_dialog"));
    ASSERT_NE(dialog, nullptr);
    Click(g_guiManager->GetControl(1, "ch_profile"));
    Settle(dialog);
    ASSERT_TRUE(dialog->IsOpen());
    CBaseListBox* list = dialog->GetList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"Alice", L"bob"}));

    Click(dialog->FindControl("button_new"));
    CEditField* edit = list->GetEditControl();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsEditing());
    // The field stands over the new row on the screen, not at the list's
    // place inside the dialog.
    const hgeVector listAt = list->GetGlobalTransform().Map(hgeVector(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(edit->GetX(), listAt.x);
    EXPECT_FLOAT_EQ(edit->GetY(), listAt.y + static_cast<float>(list->GetSelectedIndex()) * 30.0f);
    EXPECT_GT(listAt.x, list->GetX()) << "the dialog moves the list";
    for (wchar_t unit : std::wstring(L"Tom"))
        g_guiManager->OnChar(static_cast<int>(unit));
    EXPECT_EQ(edit->GetPlainText(), L"Tom");
    g_guiManager->OnChar(13);
    Frame(0.0f, 0.0f);

    Profile* tom = ProfileManager::FindProfile(L"Tom");
    ASSERT_NE(tom, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(GetProfileFolder(L"Tom")));
    // The new row, put at the top for the typing, now stands for the profile.
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"Tom", L"Alice", L"bob"}));
    EXPECT_EQ(list->GetItem(list->GetSelectedIndex())->userData, tom);

    // OK plays with the selected profile.
    Click(dialog->FindControl("button_ok"));
    EXPECT_EQ(ProfileManager::GetCurrentProfile(), tom);
    EXPECT_NE(dialog->GetState(), CXDialog::kOpen);
}

// A name with letters beyond ASCII is typed whole into the list and becomes
// a profile of that name; a character outside the fields' letters is still
// refused. Every letter the name fields take has a glyph in the sheet the
// selected row is drawn with.
TEST_F(MenuControlsDemoTest, NameFieldsTakeTheLatinLettersTheFontsDraw)
{
    MakeProfiles({L"bob"});
    g_guiManager->SwitchInterface(1);
    auto* dialog = dynamic_cast<CProfileDialog*>(Dialog("profile_dialog"));
    ASSERT_NE(dialog, nullptr);
    Click(g_guiManager->GetControl(1, "ch_profile"));
    Settle(dialog);
    CBaseListBox* list = dialog->GetList();
    ASSERT_NE(list, nullptr);
    Click(dialog->FindControl("button_new"));
    CEditField* edit = list->GetEditControl();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->IsEditing());

    const std::wstring name = L"Zo\u00e9 \u0141\u00f8\u0219\u00df";  // Zoé Łøșß
    for (wchar_t unit : std::wstring(L"Zo\u00e9 \u0141\u20ac\u00f8\u00d7\u0219\u4e2d\u00df"))
        g_guiManager->OnChar(static_cast<int>(unit));
    EXPECT_EQ(edit->GetPlainText(), name) << "the euro, times and a CJK letter are refused";
    g_guiManager->OnChar(13);
    Frame(0.0f, 0.0f);
    Profile* made = ProfileManager::FindProfile(name);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(std::filesystem::exists(GetProfileFolder(name) + WideToUtf8(name) + ".prf"));
    // The new row stays at the top, where it was typed.
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{name, L"bob"}));

    BitMapFont* sheet = FontLibrary::Instance()->GetFont("dejavu_image");
    ASSERT_NE(sheet, nullptr);
    // The list's field, and the one of the new and edit profile dialogs.
    for (CBaseGui* field : {static_cast<CBaseGui*>(edit), Deep("edit_profile")}) {
        ASSERT_NE(field, nullptr);
        const std::wstring letters = Utf8ToWide(field->GetParamValue("available_chars"));
        EXPECT_NE(letters.find(L'\u00e9'), std::wstring::npos) << field->GetName();
        for (wchar_t unit : letters)
            EXPECT_NE(sheet->GetChar(static_cast<uint16_t>(unit)), nullptr)
                << field->GetName() << " U+" << std::hex << static_cast<int>(unit);
    }
}

// Delete asks first: No keeps the profile, Yes deletes it with its folder.
TEST_F(MenuControlsDemoTest, DeletingAProfileAsksFirst)
{
    MakeProfiles({L"Alice", L"bob"});
    g_guiManager->SwitchInterface(1);
    auto* dialog = dynamic_cast<CProfileDialog*>(Dialog("profile_dialog"));
    CXDialog* confirm = Dialog("delete_profile_confirm_dialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(confirm, nullptr);
    Click(g_guiManager->GetControl(1, "ch_profile"));
    Settle(dialog);
    CBaseListBox* list = dialog->GetList();
    ASSERT_NE(list, nullptr);
    list->SetSelectedIndex(1);
    ASSERT_EQ(list->GetItem(1)->text, L"bob");

    Click(dialog->FindControl("button_delete"));
    Settle(confirm);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"Alice", L"bob"}));
    Click(confirm->FindControl("button_cancel"));
    EXPECT_NE(ProfileManager::FindProfile(L"bob"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(GetProfileFolder(L"bob")));

    list->SetSelectedIndex(1);
    Click(dialog->FindControl("button_delete"));
    Settle(confirm);
    ASSERT_TRUE(confirm->IsOpen());
    Click(confirm->FindControl("button_ok"));
    EXPECT_EQ(ProfileManager::FindProfile(L"bob"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(GetProfileFolder(L"bob")));
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"Alice"}));
    EXPECT_TRUE(dialog->IsOpen());
}

// The three boxes are the profile's difficulty, in the words the settings
// and the new game's question use: they open on the profile's level, a click
// makes its level the profile's (kept on disk), a level set elsewhere moves
// them, and exactly one box stays checked whatever is clicked.
TEST_F(MenuControlsDemoTest, RadioGroupIsTheProfilesDifficulty)
{
    ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
    Profile& ada = test::UseProfile(L"Ada");
    ada.settings.level_difficulty = 2;
    stepScenes = true;
    BrandingShown = true;
    auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 60 && menu->GetIntroPhase() != CAuthorizeScene::kPhaseMenu; ++i)
        Frame(10.0f, 10.0f);
    const char* names[] = {"radio_relaxed", "radio_casual", "radio_expert"};
    const wchar_t* words[] = {L"Relaxed", L"Casual", L"Expert"};
    CCheckBox* boxes[3] = {};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = dynamic_cast<CCheckBox*>(g_guiManager->GetControl(1, names[i]));
        ASSERT_NE(boxes[i], nullptr) << names[i];
        ASSERT_NE(boxes[i]->GetLabel(), nullptr);
        EXPECT_EQ(boxes[i]->GetLabel()->GetText(), words[i]);
    }
    auto checked = [&] {
        std::string out;
        for (CCheckBox* box : boxes)
            out += box->IsDown() ? '1' : '0';
        return out;
    };
    Frame(10.0f, 10.0f);
    EXPECT_EQ(checked(), "001") << "the profile plays Expert";
    struct Step {
        int click;
        const char* expected;
    } steps[] = {{0, "100"}, {0, "100"}, {2, "001"}, {1, "010"}, {1, "010"}};
    for (const Step& step : steps) {
        Click(boxes[step.click]);
        EXPECT_EQ(checked(), step.expected) << "after a click on " << names[step.click];
        EXPECT_EQ(ProfileManager::GetCurrentProfile()->settings.level_difficulty, step.click);
    }
    // Kept: the profile read back from its file plays Casual.
    Profile reread;
    ASSERT_TRUE(reread.Read(GetProfileFolder(L"Ada") + "/Ada.prf"));
    EXPECT_EQ(reread.settings.level_difficulty, 1);
    // Set elsewhere (the settings, a new game's question), the boxes follow.
    ProfileManager::GetCurrentProfile()->settings.level_difficulty = 0;
    Frame(10.0f, 10.0f);
    EXPECT_EQ(checked(), "100");
}

// Only the tab shows at the right edge; a click on it slides the panel out
// by its offset, a second one back home.
TEST_F(MenuControlsDemoTest, PulloutPanelSlidesOutOnAClickAndBackOnTheNext)
{
    g_guiManager->SwitchInterface(1);
    auto* panel = dynamic_cast<CPulloutBackGround*>(g_guiManager->GetControl(1, "pullout_panel"));
    ASSERT_NE(panel, nullptr);
    const hgeVector home = panel->GetPosition();
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kIn);
    EXPECT_GT(home.x + panel->GetWidth(), 1024.0f) << "most of it lies off the screen";

    ClickAt(home.x + 20.0f, home.y + panel->GetHeight() * 0.5f);
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kOut);
    for (int i = 0; i < 30; ++i)
        Frame(0.0f, 0.0f, false, false, false, 0.05f);
    EXPECT_FLOAT_EQ(panel->GetX(), home.x - 220.0f);
    EXPECT_LE(panel->GetX() + panel->GetWidth(), 1024.0f) << "wholly on the screen once out";

    ClickAt(panel->GetX() + 20.0f, home.y + panel->GetHeight() * 0.5f);
    EXPECT_EQ(panel->GetPullState(), CPulloutBackGround::kIn);
    for (int i = 0; i < 30; ++i)
        Frame(0.0f, 0.0f, false, false, false, 0.05f);
    EXPECT_FLOAT_EQ(panel->GetX(), home.x);
}

// The difficulty button opens the custom-difficulty dialog with its check
// boxes and both sliders over 0 to 90 seconds.
TEST_F(MenuControlsDemoTest, DifficultyDialogOpensWithItsBoxesAndSliders)
{
    test::UseProfile(L"Tester");
    g_guiManager->SwitchInterface(1);
    auto* dialog = dynamic_cast<CCustomDifficultyDialog*>(Dialog("CustomDifficlutyDialog"));
    ASSERT_NE(dialog, nullptr);
    Click(g_guiManager->GetControl(1, "button_difficulty"));
    Settle(dialog);
    ASSERT_TRUE(dialog->IsOpen());
    for (auto box : {CCustomDifficultyDialog::kTutorial, CCustomDifficultyDialog::kHint,
                     CCustomDifficultyDialog::kSkipPuzzle})
        EXPECT_NE(dialog->GetBox(box), nullptr) << box;
    for (auto slider : {CCustomDifficultyDialog::kHintSlider, CCustomDifficultyDialog::kSkipSlider}) {
        SCOPED_TRACE(slider);
        ASSERT_NE(dialog->GetSlider(slider), nullptr);
        EXPECT_TRUE(dialog->GetSlider(slider)->IsVisible(true));
        EXPECT_FLOAT_EQ(dialog->GetRangeMin(slider), 0.0f);
        EXPECT_FLOAT_EQ(dialog->GetRangeMax(slider), 90.0f);
    }
    // A click on a box switches its assistance in the dialog's record.
    const int32_t tutorial = dialog->settings.tutorial;
    Click(dialog->GetBox(CCustomDifficultyDialog::kTutorial));
    EXPECT_NE(dialog->settings.tutorial, tutorial);
}

// The whole way through the demo's menu, as a player goes: the branding
// pictures, each skipped by a click in its hold, give way to the menu, which
// greets the profile; Play with no saved game asks for the difficulty, a
// level leads through the buttons' start animations into the hidden-object
// scene, and its "ButtonMenu" comes back to the menu.
TEST_F(MenuControlsDemoTest, BrandingMenuPlayAndBackEndToEnd)
{
    // The game's own parameters: the difficulty question is on.
    ASSERT_TRUE(LoadGameParams("Data/game_param.xml"));
    ASSERT_TRUE(g_gameParams.hard_level_dialog);
    std::filesystem::copy(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo" / "branding",
                          std::filesystem::path(tree->Root()) / "branding");
    // The file system of this run only: the next test starts without it.
    struct VfsForTheTest {
        std::unique_ptr<CVfs> saved = std::move(g_pVfs);
        ~VfsForTheTest() { g_pVfs = std::move(saved); }
    } vfsScope;
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    test::UseProfile(L"Ada");

    // A frame of the game: the display tree, then the scenes.
    auto step = [&](float x, float y, bool down = false, bool up = false, float dt = 0.05f) {
        Frame(x, y, down, down, up, dt);
        SceneSwitcher::Update(dt);
    };
    auto click = [&](CBaseGui* control) {
        ASSERT_NE(control, nullptr);
        const hgeVector at =
            control->GetGlobalTransform().Map(hgeVector(control->GetWidth() * 0.5f, control->GetHeight() * 0.5f));
        step(at.x, at.y);
        step(at.x, at.y, true, false);
        step(at.x, at.y, false, true);
        step(at.x, at.y);
    };

    auto* menu = dynamic_cast<CAuthorizeScene*>(SceneSwitcher::SwitchTo(1, true));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->GetSplash(), nullptr);
    EXPECT_EQ(menu->GetSplash()->GetPictureCount(), 2);
    EXPECT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseSplash);
    // Each picture fades in, then a click in its hold sends it away.
    for (int picture = 0; picture < 2; ++picture) {
        for (int i = 0; i < 40 && menu->GetSplash() &&
                        menu->GetSplash()->GetPhase() != CSplashScene::kHolding;
             ++i)
            step(10.0f, 10.0f);
        ASSERT_NE(menu->GetSplash(), nullptr);
        ASSERT_EQ(menu->GetSplash()->GetPhase(), CSplashScene::kHolding) << "picture " << picture;
        step(10.0f, 10.0f, true, false);
        step(10.0f, 10.0f, false, true);
    }
    for (int i = 0; i < 60 && menu->GetIntroPhase() != CAuthorizeScene::kPhaseMenu; ++i)
        step(10.0f, 10.0f);
    ASSERT_EQ(menu->GetIntroPhase(), CAuthorizeScene::kPhaseMenu);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_EQ(Deep("name_welcome")->GetText(), L"Ada");
    ASSERT_EQ(menu->GetStartAnimations().size(), 4u) << "the demo's start_animations.xml";

    click(g_guiManager->GetControl(1, "Play"));
    CXDialog* offer = Dialog("offer_dialog");
    Settle(offer);
    ASSERT_TRUE(offer->IsOpen()) << "no saved game: the difficulty first";
    click(offer->FindControl("button_norm"));
    EXPECT_EQ(menu->GetPendingAction(), CAuthorizeScene::kPendingPlay);
    EXPECT_TRUE(menu->IsMainMenu()) << "the buttons slide away";
    for (int i = 0; i < 100 && SceneSwitcher::GetCurrentKind() != 3; ++i)
        step(10.0f, 10.0f);
    ASSERT_EQ(SceneSwitcher::GetCurrentKind(), 3);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 2);

    click(g_guiManager->FindControlDeep(2, "ButtonMenu"));
    for (int i = 0; i < 40 && SceneSwitcher::GetCurrentKind() != 1; ++i)
        step(10.0f, 10.0f);
    ASSERT_EQ(SceneSwitcher::GetCurrentKind(), 1);
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_EQ(g_guiManager->FindControlDeep(2, "ButtonMenu"), nullptr) << "the game's buttons left with it";
    EXPECT_NE(dynamic_cast<CAuthorizeScene*>(SceneSwitcher::GetCurrentScene()), nullptr);
}

}  // namespace
