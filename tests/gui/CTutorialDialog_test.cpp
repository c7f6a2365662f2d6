// The tutorial dialog: entries read from the tutorial file and picked by
// inventory object or game type (the first match wins, a failed pick keeps
// what is shown), and the three kinds of bad file: missing, broken and not
// a tutorial file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "DialogTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "gui/dialogs/CTutorialDialog.h"
#include "gui/widgets/CText.h"

namespace {

std::string TutorialEntry(int gameType, const std::string& caption, const std::string& inventoryObject)
{
    return "<Tutorial><game_type>" + std::to_string(gameType) + "</game_type><text_caption>" + caption +
           "</text_caption><text_description>About " + caption +
           "</text_description><sprite_back>no_sprite</sprite_back><anim_name></anim_name><inventory_obj>" +
           inventoryObject + "</inventory_obj></Tutorial>";
}

class TutorialDialogTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        m_dir = test::ScratchDir();
        m_savedVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
    }
    void TearDown() override
    {
        DlgFixture::TearDown();
        g_pVfs = std::move(m_savedVfs);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    CTutorialDialog* MakeDialog()
    {
        caption = new CText();
        caption->SetName("text_caption");
        description = new CText();
        description->SetName("text_desc");
        return Make<CTutorialDialog>("tutorial", {}, {caption, description});
    }

    // Loads with the messages written to stderr kept.
    bool Load(CTutorialDialog* dialog, const std::string& path)
    {
        testing::internal::CaptureStderr();
        const bool loaded = dialog->LoadTutorials(path);
        messages = testing::internal::GetCapturedStderr();
        return loaded;
    }

    CText* caption = nullptr;
    CText* description = nullptr;
    std::string messages;

private:
    std::string m_dir;
    std::unique_ptr<CVfs> m_savedVfs;
};

TEST_F(TutorialDialogTest, PicksTheFirstMatchingEntryAndKeepsItWhenNothingMatches)
{
    CTutorialDialog* dialog = MakeDialog();
    const std::string path = Write("tutorial.xml", "<Tutorial_Desc><Array>" + TutorialEntry(10, "Keys", "key") +
                                                       TutorialEntry(20, "Spare keys", "key") +
                                                       TutorialEntry(57, "Lamp\xE2\x80\x99s light", "lamp") +
                                                       "</Array></Tutorial_Desc>");
    ASSERT_TRUE(Load(dialog, path));
    ASSERT_EQ(dialog->GetEntries().size(), 3u);
    EXPECT_EQ(dialog->GetCurrentEntry(), -1);

    EXPECT_TRUE(dialog->ShowForInventoryObject("key"));
    EXPECT_EQ(dialog->GetCurrentEntry(), 0);
    EXPECT_EQ(caption->GetDisplayText(), L"Keys");
    EXPECT_EQ(description->GetDisplayText(), L"About Keys");

    EXPECT_TRUE(dialog->ShowForGameType(57));
    EXPECT_EQ(dialog->GetCurrentEntry(), 2);
    EXPECT_EQ(caption->GetDisplayText(), L"Lamp\u2019s light");

    EXPECT_FALSE(dialog->ShowForGameType(99));
    EXPECT_FALSE(dialog->ShowForInventoryObject("Key")) << "names match exactly";
    EXPECT_EQ(dialog->GetCurrentEntry(), 2);
    EXPECT_EQ(caption->GetDisplayText(), L"Lamp\u2019s light");
}

TEST_F(TutorialDialogTest, BadFilesLeaveNoEntriesAndOnlyABrokenOneSpeaks)
{
    CTutorialDialog* dialog = MakeDialog();
    const std::string good =
        Write("good.xml", "<Tutorial_Desc><Array>" + TutorialEntry(1, "A", "a") + "</Array></Tutorial_Desc>");

    struct Case {
        const char* name;
        std::string path;
        bool reported;
    };
    const Case cases[] = {
        {"another root", Write("other.xml", "<Tasks><Array>" + TutorialEntry(1, "A", "a") + "</Array></Tasks>"), false},
        {"missing", Write("unused.txt", "") + ".absent", false},
        {"broken", Write("broken.xml", "<Tutorial_Desc><Array><Tutorial>"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(dialog, good));
        ASSERT_TRUE(dialog->ShowForGameType(1));
        EXPECT_FALSE(Load(dialog, c.path));
        EXPECT_TRUE(dialog->GetEntries().empty());
        EXPECT_EQ(dialog->GetCurrentEntry(), -1);
        EXPECT_EQ(messages.find("Error opening XML file") != std::string::npos, c.reported) << messages;
    }
}

}  // namespace
