// The prompt dialog: a prompt fills its caption and description and moves
// the dialog to the prompt's place, whatever of the two it lacks.
#include <gtest/gtest.h>

#include "DialogTestKit.h"
#include "gui/dialogs/CPromtDialog.h"
#include "gui/widgets/CText.h"
#include "xml/TLocation.h"

namespace {

CText* PromtLabel(const char* name)
{
    auto* label = new CText();
    label->SetName(name);
    return label;
}

TEST_F(DlgFixture, APromptFillsItsTextsAndMovesTheDialog)
{
    CText* caption = PromtLabel("caption_text");
    CText* desc = PromtLabel("desc_text");
    auto* dialog = Make<CPromtDialog>("promt_dialog", {}, {caption, desc});

    TPromt first{"tip_1", "Caf\xC3\xA9 door", "Look behind the counter", hgeVector(120.0f, 80.0f)};
    dialog->SetPrompt(first);
    EXPECT_EQ(caption->GetDisplayText(), L"Caf\u00e9 door");
    EXPECT_EQ(desc->GetDisplayText(), L"Look behind the counter");
    EXPECT_FLOAT_EQ(dialog->GetPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(dialog->GetPosition().y, 80.0f);

    // Filled again before it shows: the second prompt wins, an empty
    // caption included.
    TPromt second{"tip_2", "", "The key is cold", hgeVector(300.0f, 40.0f)};
    dialog->SetPrompt(second);
    EXPECT_EQ(caption->GetDisplayText(), L"");
    EXPECT_EQ(desc->GetDisplayText(), L"The key is cold");
    EXPECT_FLOAT_EQ(dialog->GetPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(dialog->GetPosition().y, 40.0f);
}

TEST_F(DlgFixture, APromptDialogWithoutTextControlsStillMoves)
{
    auto* dialog = Make<CPromtDialog>("promt_dialog");
    dialog->SetPrompt(TPromt{"tip", "Caption", "Text", hgeVector(64.0f, 32.0f)});
    EXPECT_FLOAT_EQ(dialog->GetPosition().x, 64.0f);
    EXPECT_FLOAT_EQ(dialog->GetPosition().y, 32.0f);
}

}  // namespace
