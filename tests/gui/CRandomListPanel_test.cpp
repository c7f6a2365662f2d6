// The random find list: names fill free lines (a held name or a fourth one
// changes nothing), types with several objects count them, a find frees its
// line only when the game allows it, and a freed line plays "list_line",
// keeps its text while the animation runs, then fades out and empties.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "DialogTestKit.h"
#include "engine/RenderTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gui/widgets/CRandomListPanel.h"
#include "gui/widgets/CStatusCheck.h"
#include "gui/widgets/CTextBox.h"
#include "objects/CAnimationLibrary.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "scene/THidingObjectDesc.h"
#include "xml/THOScene.h"

namespace {

// A game that lets the names in `stillToFind` free their lines.
class ListKitGame : public SceneGame, public RandomListGame {
public:
    SceneGame* GetListSceneGame() override { return this; }
    bool IsObjectStillToFind(const std::string& text) override { return stillToFind.count(text) != 0; }
    int GetListFlags() const override { return flags; }
    std::set<std::string> stillToFind;
    int flags = 0;
};

class RandomListTest : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        m_previousDir = std::filesystem::current_path();
        const std::string dir = test::ScratchDir(true);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        std::ofstream("Localization.xml") << "<L><Element><Token>TXT_KEY</Token><Text>Key</Text></Element>"
                                             "<Element><Token>TXT_COIN</Token><Text>Coin</Text></Element>"
                                             "<Element><Token>TXT_LAMP</Token><Text>Lamp</Text></Element></L>";
        Localization::Load("Localization.xml");
        m_loader = std::make_unique<rtest::DiskLoader>(engine);
        // "list_line": one frame shown for a quarter second, once; its first
        // step only starts the clock.
        ASSERT_EQ(CAnimationLibrary::Instance().DefinitionCount(), 0u) << "the library must start empty";
        const std::string png = rtest::WritePng(dir + "/line.png", 16, 16, rtest::Solid(16, 16, 0xFFFFFFFFu));
        std::ofstream(dir + "/line.res") << "Texture line { filename = \"" + png +
                                                "\" }\nAnimation list_line { texture = line rect = 0, 0, 16, 16 "
                                                "frames = 1 fps = 4 mode = FORWARD, NOLOOP }\n";
        std::ofstream(dir + "/list_line.xml")
            << "<Animation><Resource path=\"" + dir + "/line.res\"><part><name>list_line</name></part></Resource>"
                                                      "</Animation>";
        std::ofstream(dir + "/animations.xml")
            << "<Animations><Animation><name>list_line</name><path>" + dir + "/list_line.xml</path></Animation>"
                                                                               "</Animations>";
        CAnimationLibrary::Instance().Load(dir + "/animations.xml");
        ASSERT_EQ(CAnimationLibrary::Instance().DefinitionCount(), 1u);

        AddObject("key", "key", "TXT_KEY");
        for (const char* coin : {"coin1", "coin2", "coin3"})
            AddObject(coin, "coins", "TXT_COIN");
        AddObject("lamp", "", "TXT_LAMP");

        for (int i = 0; i < 3; ++i) {
            lines[i] = new CTextBox();
            lines[i]->SetName("ho_text" + std::to_string(i + 1));
        }
        progress = new CStatusCheck();
        progress->SetName("ho_progress_status_check");
        panel = new CRandomListPanel();
        GiveChildInterface(panel, {lines[0], lines[1], lines[2], progress});
        panel->SetGame(&game);
    }

    void TearDown() override
    {
        panel->DestroyChildren();
        DestroyElement(panel);
        CWorldObjectRegistry::ReleaseAllGames();
        CWorldObjectRegistry::Clear();
        CAnimationLibrary::Instance().ReleaseAll();
        m_loader.reset();
        Localization::Reset();
        g_pVfs = std::move(m_previousVfs);
        std::filesystem::current_path(m_previousDir);
        DlgEngineFixture::TearDown();
    }

    CWorldObject* AddObject(const std::string& name, const std::string& type, const std::string& token)
    {
        THidingObjectDesc& description = m_descriptions.emplace_back();
        description.name = name;
        description.type = type;
        description.name_desc = token;
        auto* object = new CWorldObject(&game);
        object->SetDescription(&description);
        if (!m_entry)
            m_entry = CWorldObjectRegistry::AddGame(TWorldField(), &game);
        m_entry->objects.push_back(object);
        return object;
    }
    CWorldObject* Object(const std::string& name) { return CWorldObjectRegistry::FindByName(name, &game); }

    void Frame(float dt)
    {
        engine->Timer_SetDelta(dt, 0);
        rtest::BeginPlainScene(engine);
        panel->Render(RenderState());
        rtest::Flush(engine);
        engine->Gfx_EndScene();
    }

    ListKitGame game;
    CRandomListPanel* panel = nullptr;
    CTextBox* lines[3] = {};
    CStatusCheck* progress = nullptr;

private:
    std::filesystem::path m_previousDir;
    std::unique_ptr<CVfs> m_previousVfs;
    std::unique_ptr<rtest::DiskLoader> m_loader;
    std::deque<THidingObjectDesc> m_descriptions;
    GameEntry* m_entry = nullptr;
};

TEST_F(RandomListTest, NamesFillFreeLinesAndTypesOfSeveralObjectsShowTheirCount)
{
    panel->AddText("key");
    panel->AddText("coins");
    panel->AddText("key");
    EXPECT_EQ(panel->GetText(2), "") << "a held name takes no second line";
    panel->AddText("coin2");
    panel->AddText("lamp");
    EXPECT_EQ(panel->IndexOfText("lamp"), -1) << "a fourth name is ignored";
    EXPECT_EQ(panel->IndexOfText("coins"), 1);
    EXPECT_EQ(panel->IndexOfText("Coins"), -1);
    // By type and by the name of one of the type's objects alike.
    EXPECT_EQ(lines[0]->GetText(), L"Key");
    EXPECT_EQ(lines[1]->GetText(), L"Coin $3");
    EXPECT_EQ(lines[2]->GetText(), L"Coin $3");

    panel->SetProgressPercent(40);
    EXPECT_FLOAT_EQ(progress->GetPercent(), 40.0f);
    panel->SetGame(&game);
    EXPECT_EQ(panel->GetText(0), "");
    EXPECT_EQ(lines[0]->GetText(), L"");
    EXPECT_EQ(panel->GetProgress(), 0);
}

TEST_F(RandomListTest, AFindFreesItsLineOnlyWhenTheGameAllowsIt)
{
    panel->AddText("key");
    panel->AddText("coins");
    // Another of three coins: the game decides, asked with the type.
    EXPECT_FALSE(panel->OnObjectFound(Object("coin1")));
    EXPECT_EQ(panel->GetText(1), "coins");
    EXPECT_FALSE(panel->IsFading(1));
    game.stillToFind = {"coins"};
    EXPECT_TRUE(panel->OnObjectFound(Object("coin1")));
    EXPECT_EQ(panel->GetText(1), "");
    EXPECT_TRUE(panel->IsFading(1));
    // The only object of its type frees its line whatever the game says.
    EXPECT_TRUE(panel->OnObjectFound(Object("key")));
    EXPECT_EQ(panel->GetText(0), "");
    // An object no line names changes nothing.
    EXPECT_FALSE(panel->OnObjectFound(Object("lamp")));
    EXPECT_FALSE(panel->IsFading(2));
}

TEST_F(RandomListTest, AFreedLinePlaysTheListLineAnimationThenFadesOutAndEmpties)
{
    panel->AddText("key");
    panel->AddText("coins");
    panel->AddText("lamp");
    ASSERT_TRUE(panel->OnObjectFound(Object("key")));
    const int animation = CRandomListPanel::GetListLineAnimation();
    ASSERT_NE(animation, -1);
    EXPECT_TRUE(CAnimationLibrary::Instance().IsPlaying(animation));
    // A new name does not overwrite the line while it is taken away.
    panel->AddText("coin2");
    EXPECT_EQ(panel->GetText(0), "coin2");
    EXPECT_EQ(lines[0]->GetText(), L"Key");

    // The animation runs: the text stays whole meanwhile.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(lines[0]->GetDisappearAlpha(), 255.0f);
    Frame(0.3f);
    EXPECT_FALSE(CAnimationLibrary::Instance().IsPlaying(animation));
    // Then the fade-out at the default 400 a second.
    Frame(0.25f);
    EXPECT_NEAR(lines[0]->GetDisappearAlpha(), 255.0f - 0.249f * 400.0f, 1.0f);
    EXPECT_TRUE(panel->IsFading(0));
    Frame(0.5f);
    Frame(0.0f);
    EXPECT_FALSE(panel->IsFading(0));
    EXPECT_EQ(lines[0]->GetText(), L"");
    EXPECT_FLOAT_EQ(lines[0]->GetDisappearAlpha(), 255.0f);
    // Free again: the next refresh shows the line's new name.
    panel->SetProgressPercent(10);
    EXPECT_EQ(lines[0]->GetText(), L"Coin $3");
}

TEST_F(RandomListTest, TwoFadingLinesShareOneAnimationAndTheSecondRemovalRestartsIt)
{
    panel->AddText("key");
    panel->AddText("lamp");
    game.stillToFind = {"lamp"};
    ASSERT_TRUE(panel->OnObjectFound(Object("key")));
    const int animation = CRandomListPanel::GetListLineAnimation();
    Frame(0.1f);
    ASSERT_TRUE(panel->OnObjectFound(Object("lamp")));
    EXPECT_EQ(CRandomListPanel::GetListLineAnimation(), animation);
    // Each fading line steps the shared instance: 0.2 s since the restart,
    // short of its quarter second; 0.3 s without the restart.
    Frame(0.1f);
    EXPECT_TRUE(CAnimationLibrary::Instance().IsPlaying(animation));
    EXPECT_FLOAT_EQ(lines[0]->GetDisappearAlpha(), 255.0f);
    EXPECT_FLOAT_EQ(lines[1]->GetDisappearAlpha(), 255.0f);
}

}  // namespace
