// The game's prompts: the "promts" triggers, one prompt a frame while no
// modal dialog is open, and each prompt once per profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CFindObject.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/DialogTestKit.h"
#include "gui/dialogs/CPromtDialog.h"
#include "gui/widgets/CText.h"
#include "support/ProfileTestKit.h"
#include "xml/TLocation.h"

namespace {

class GamePrompts : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        caption = new CText();
        caption->SetName("caption_text");
        text = new CText();
        text->SetName("desc_text");
        dialog = Make<CPromtDialog>("promt_dialog", {}, {caption, text});
        g_guiManager->RegisterElement(dialog);
        records = {TPromt{"note_key#key", "A key", "It opens the cellar", hgeVector(120.0f, 80.0f)},
                   TPromt{"note_half#5", "Halfway", "Five found", hgeVector(10.0f, 20.0f)}};
    }

    void TearDown() override
    {
        test::ClearProfiles();
        DlgFixture::TearDown();
    }

    // A game of the location "garden" (number 2), game 7, as the control
    // center starts it.
    void StartGame(CFindObject& game, const std::string& promts)
    {
        game.SetPromptKey("garden", 2, 7);
        game.SetPromptRecords(records);
        game.ParsePromptTriggers(promts);
    }

    // Closes the prompt dialog at once, as a click on its button would
    // after its closing.
    static void Dismiss() { g_guiManager->CloseDialogsExcept(nullptr); }

    CText* caption = nullptr;
    CText* text = nullptr;
    CXDialog* dialog = nullptr;
    std::vector<TPromt> records;
};

TEST_F(GamePrompts, AFoundObjectShowsItsPromptOncePerProfile)
{
    Profile& profile = test::UseProfile(L"Prompted");
    {
        CFindObject game;
        StartGame(game, "find#note_key#key|count#note_half#5");
        EXPECT_FALSE(game.QueuePrompt(1, "vase")) << "no prompt for this object";
        EXPECT_TRUE(game.QueuePrompt(1, "key"));
        EXPECT_FALSE(game.QueuePrompt(1, "key")) << "a trigger fires once";

        EXPECT_TRUE(game.ShowNextPrompt());
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_NE(dialog->GetState(), CXDialog::kClosed);
        EXPECT_EQ(caption->GetDisplayText(), L"A key");
        EXPECT_EQ(text->GetDisplayText(), L"It opens the cellar");
        EXPECT_FLOAT_EQ(dialog->GetPosition().x, 120.0f);
        EXPECT_TRUE(profile.GetProgress().HasFlag("garden_2_7_note_key#key"));
        Dismiss();
    }

    // The next visit of the same game: its trigger fires again, the queue
    // moves on, and nothing shows.
    CFindObject again;
    StartGame(again, "find#note_key#key");
    caption->SetTextW(L"");
    EXPECT_TRUE(again.QueuePrompt(1, "key"));
    EXPECT_TRUE(again.ShowNextPrompt());
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_EQ(caption->GetDisplayText(), L"");
    EXPECT_FALSE(again.ShowNextPrompt()) << "the queue is empty";

    // Another profile has not seen it.
    test::UseProfile(L"Newcomer");
    CFindObject third;
    StartGame(third, "find#note_key#key");
    third.QueuePrompt(1, "key");
    third.ShowNextPrompt();
    EXPECT_NE(dialog->GetState(), CXDialog::kClosed);
    Dismiss();
}

TEST_F(GamePrompts, TheShownKeyOutlivesTheProgram)
{
    Profile& profile = test::UseProfile(L"Saver");
    CFindObject game;
    StartGame(game, "find#note_key#key");
    game.ShowPrompt("note_key#key");
    Dismiss();

    Profile reread;
    reread.name = profile.name;
    ASSERT_TRUE(reread.LoadGameState());
    EXPECT_TRUE(reread.GetProgress().HasFlag("garden_2_7_note_key#key"));
}

TEST_F(GamePrompts, PromptsOpenOneAFrameAndNeverOverAModalDialog)
{
    CFindObject game;
    StartGame(game, "find#note_key#key|count#note_half#5");
    // Without a profile every firing shows.
    EXPECT_TRUE(game.QueuePrompt(2, "5"));
    EXPECT_TRUE(game.QueuePrompt(1, "key"));

    EXPECT_TRUE(game.ShowNextPrompt());
    EXPECT_EQ(caption->GetDisplayText(), L"Halfway") << "in firing order";
    EXPECT_FALSE(game.ShowNextPrompt()) << "the prompt itself is modal: the next one waits";
    EXPECT_EQ(caption->GetDisplayText(), L"Halfway");
    Dismiss();
    EXPECT_TRUE(game.ShowNextPrompt());
    EXPECT_EQ(caption->GetDisplayText(), L"A key");
    Dismiss();
}

TEST_F(GamePrompts, TheTriggerTextIsReadPieceByPiece)
{
    struct Case {
        const char* text;
        int kind;
        const char* key;
        const char* token;  // null: nothing stored there
    };
    for (const Case& c : {Case{"find#note_key#key", 1, "key", "note_key#key"},
                          Case{"count%note_half%5", 2, "5", "note_half#5"},
                          Case{"||find##note#vase#extra|", 1, "vase", "note#vase"},
                          Case{"find#too_short", 1, "too_short", nullptr},
                          Case{"look#note#key", 1, "key", nullptr},
                          Case{"find#first#key|find#second#key", 1, "key", "second#key"},
                          Case{"time#note_late#30", 0, "30", "note_late#30"}}) {
        CFindObject game;
        game.ParsePromptTriggers(c.text);
        const auto& triggers = game.m_mapPromptTriggers;
        const auto kind = triggers.find(c.kind);
        const bool stored = kind != triggers.end() && kind->second.count(c.key) != 0;
        ASSERT_EQ(stored, c.token != nullptr) << c.text;
        if (c.token) {
            EXPECT_EQ(kind->second.at(c.key), c.token) << c.text;
        }
    }

    // Time triggers are kept but never fire; a new text replaces the old.
    CFindObject game;
    game.ParsePromptTriggers("time#note_late#30");
    EXPECT_FALSE(game.QueuePrompt(0, "30"));
    EXPECT_FALSE(game.ShowNextPrompt());
    game.ParsePromptTriggers("");
    EXPECT_TRUE(game.m_mapPromptTriggers.empty());
}

TEST_F(GamePrompts, APromptWithoutRecordOrDialogShowsNothingButIsRemembered)
{
    Profile& profile = test::UseProfile(L"Quiet");
    CFindObject game;
    StartGame(game, "");
    game.ShowPrompt("unknown#token");
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_TRUE(profile.GetProgress().HasFlag("garden_2_7_unknown#token"));

    dialog->SetName("renamed");
    game.ShowPrompt("note_key#key");
    EXPECT_EQ(dialog->GetState(), CXDialog::kClosed);
    EXPECT_TRUE(profile.GetProgress().HasFlag("garden_2_7_note_key#key"));
}

}  // namespace
