// The tutorial dialog: entries read from the tutorial file and picked by
// inventory object or game type (the first match wins, a failed pick keeps
// what is shown), the picked entry's animation drawn at the dialog's
// corner as it grows from its centre, and the three kinds of bad file:
// missing, broken and not a tutorial file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "DialogTestKit.h"
#include "FontTestKit.h"
#include "objects/CAnimationLibrary.h"
#include "objects/RenderState.h"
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

// On the shared engine, with the program's animation library holding two
// one-frame animations of 16 x 16 pixels: "glow_green" and "glow_red".
class TutorialDrawTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        m_savedManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        ASSERT_EQ(CAnimationLibrary::Instance().DefinitionCount(), 0u) << "the library must start empty";
        const std::string dir = test::ScratchDir();
        const std::string green = rtest::WritePng(dir + "/green.png", 16, 16, rtest::Solid(16, 16, 0x00FF00FFu));
        const std::string red = rtest::WritePng(dir + "/red.png", 16, 16, rtest::Solid(16, 16, 0xFF0000FFu));
        Write(dir + "/glow.res", "Texture green { filename = \"" + green + "\" }\n"
                                 "Texture red { filename = \"" + red + "\" }\n"
                                 "Animation glow_green { texture = green rect = 0, 0, 16, 16 frames = 1 fps = 1 }\n"
                                 "Animation glow_red { texture = red rect = 0, 0, 16, 16 frames = 1 fps = 1 }\n");
        std::string list = "<Animations>";
        for (const char* name : {"glow_green", "glow_red"}) {
            const std::string definition = dir + "/" + name + ".xml";
            Write(definition, "<Animation><Resource path=\"" + dir + "/glow.res\"><part><name>" + name +
                                  "</name></part></Resource></Animation>");
            list += std::string("<Animation><name>") + name + "</name><path>" + definition + "</path></Animation>";
        }
        Write(dir + "/animations.xml", list + "</Animations>");
        CAnimationLibrary::Instance().Load(dir + "/animations.xml");
        ASSERT_EQ(CAnimationLibrary::Instance().DefinitionCount(), 2u);
        m_tutorials = dir + "/tutorial.xml";
        Write(m_tutorials, "<Tutorial_Desc><Array>" + TutorialEntryWithAnimation(10, "glow_green") +
                               TutorialEntryWithAnimation(11, "glow_green") +
                               TutorialEntryWithAnimation(57, "glow_red") + "</Array></Tutorial_Desc>");
    }
    void TearDown() override
    {
        if (dialog) {
            CEventsManager::RemoveContext(static_cast<CEventObject*>(dialog), -1);
            DestroyElement(dialog);
        }
        CAnimationLibrary::Instance().ReleaseAll();
        g_guiManager = std::move(m_savedManager);
        FontFixture::TearDown();
    }

    static std::string TutorialEntryWithAnimation(int gameType, const std::string& animation)
    {
        return "<Tutorial><game_type>" + std::to_string(gameType) + "</game_type><anim_name>" + animation +
               "</anim_name></Tutorial>";
    }

    CTutorialDialog* dialog = nullptr;
    std::string m_tutorials;

private:
    std::unique_ptr<CGuiManager> m_savedManager;
};

TEST_F(TutorialDrawTest, ThePickedEntrysAnimationIsDrawnAtTheCornerOfTheGrowingDialog)
{
    dialog = new CTutorialDialog();
    dialog->Init();
    ASSERT_TRUE(dialog->LoadTutorials(m_tutorials));
    // Half grown: the corner of a 200 x 100 dialog at (100, 50) lies at
    // (150, 75).
    dialog->SetPosition(100.0f, 50.0f);
    dialog->SetSize(200.0f, 100.0f);
    dialog->SetScale(0.5f, 0.5f);
    dialog->SetAlpha(255);
    const RenderState state;

    rtest::Picture picture = Draw([&] { dialog->Render(state); });
    EXPECT_EQ(picture.Rgb(154, 79), 0x000000u) << "nothing picked, nothing drawn";

    ASSERT_TRUE(dialog->ShowForGameType(57));
    EXPECT_EQ(dialog->GetCurrentEntry(), 2);
    dialog->Update(0.1f);
    picture = Draw([&] { dialog->Render(state); });
    EXPECT_EQ(picture.Rgb(151, 76), 0xFF0000u);
    EXPECT_EQ(picture.Rgb(157, 82), 0xFF0000u) << "drawn at half size";
    EXPECT_EQ(picture.Rgb(161, 86), 0x000000u);
    EXPECT_EQ(picture.Rgb(146, 71), 0x000000u);
    EXPECT_FLOAT_EQ(dialog->GetX(), 100.0f) << "the dialog goes back after drawing";

    // A failed pick keeps the shown entry and its animation.
    EXPECT_FALSE(dialog->ShowForGameType(3));
    picture = Draw([&] { dialog->Render(state); });
    EXPECT_EQ(picture.Rgb(151, 76), 0xFF0000u);
}

}  // namespace
