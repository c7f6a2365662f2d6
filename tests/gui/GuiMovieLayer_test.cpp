// The movies' GUI side: the movie settings load their interface through
// the movie layer, a GUI template clones its "default_textbox" whose token
// draws real glyphs with its TrueType font, and every clone, sub-controls
// included, belongs to the movie's counted pointer alone and dies with it
// once (run under the ASan build to see a double free).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FontTestKit.h"
#include "gamedata/Localization.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CTextBox.h"
#include "platform/Platform.h"
#include "media/CLayer.h"
#include "media/MovieSharedTemplates.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"

namespace {

constexpr const char* kMovieGuiDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr const char* kMovieGuiFile = R"(<gui>
  <Resources>data/gui/movie.res</Resources>
  <ctrls>
    <ctrl><class_name>CTextBox</class_name><name>default_textbox</name>
      <size x="300" y="60"/></ctrl>
    <ctrl><class_name>CBackGround</class_name><name>panel</name>
      <ext_path>data/gui/movie_panel.xml</ext_path></ctrl>
  </ctrls>
</gui>
)";

constexpr const char* kMovieGuiPanelFile = R"(<gui>
  <Resources>data/gui/movie.res</Resources>
  <ctrls><ctrl><class_name>CTextBox</class_name><name>panel_caption</name></ctrl></ctrls>
</gui>
)";

constexpr const char* kMovieGuiConfig = R"(<movies>
  <gui_path>data/gui/movie.xml</gui_path>
  <gui_templates>
    <template name="talk"><ctrls>
      <gui name="default_textbox"><font>sans</font><align>left</align></gui>
    </ctrls></template>
    <template name="panel"><ctrls><gui name="panel"/></ctrls></template>
  </gui_templates>
</movies>
)";

class GuiMovieLayerTest : public FontFixture {
protected:
    void SetUp() override
    {
        FontFixture::SetUp();
        if (!std::filesystem::exists(kMovieGuiDejaVu))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_EQ(FontLibrary::Existing(), nullptr) << "a test left the font library behind";
        ASSERT_EQ(g_movieLayerGui, nullptr) << "a test left a movie layer installed";
        for (const char* folder : {"data/gui", "data/fonts", "data/scripts/system"})
            ASSERT_TRUE(platform::CreateFolders(folder));
        std::filesystem::copy_file(kMovieGuiDejaVu, "data/fonts/dejavu.ttf");
        Write("data/fonts/sans.ttfd", "<font><ttf_file>data/fonts/dejavu.ttf</ttf_file><size>24</size></font>");
        Write("data/scripts/system/fonts.xml", R"(<fonts><font name="sans" path="data/fonts/sans.ttfd"/></fonts>)");
        Write("data/gui/movie.res", "");
        Write("data/gui/slot.xml", "<gui><Resources>data/gui/movie.res</Resources><ctrls/></gui>");
        Write("data/gui/movie.xml", kMovieGuiFile);
        Write("data/gui/movie_panel.xml", kMovieGuiPanelFile);
        Write("data/movies.xml", kMovieGuiConfig);
        Write("data/Localization.xml",
              "<L><Element><Token>TXT_MOVIE_LINE</Token><Text>Hello lantern</Text></Element></L>");
        Localization::Load("data/Localization.xml");
        // Start-up makes the library before anything asks for a font.
        FontLibrary::Instance();

        m_savedTextBox = GetGuiClassCreator("CTextBox");
        m_savedBackGround = GetGuiClassCreator("CBackGround");
        RegisterCoreGuiClasses();
        m_previousManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        // A slot of its own holds the nested interfaces the files bring.
        g_guiManager->SetCurrentInterface(1);
        ASSERT_TRUE(g_guiManager->LoadInterfaceSlot(1, "data/gui/slot.xml"));
        InstallGuiMovieLayer();
        m_ready = true;
    }

    void TearDown() override
    {
        if (m_ready) {
            layer.reset();
            settings.reset();
            ReleaseGuiMovieLayer();
            g_guiManager->ReleaseCurrentInterface();
            g_guiManager = std::move(m_previousManager);
            RegisterGuiClass("CTextBox", m_savedTextBox);
            RegisterGuiClass("CBackGround", m_savedBackGround);
            Localization::Reset();
            FontLibrary::Destroy();
        }
        FontFixture::TearDown();
    }

    // The settings with their interface loaded, and a layer to build on.
    void LoadSettings()
    {
        settings = std::make_unique<MovieInterfaceSettings>();
        ASSERT_TRUE(settings->Load("data/movies.xml"));
        layer = std::make_unique<CLayer>(nullptr);
    }

    static int LitPixels(const rtest::Picture& pic, int x0, int y0, int x1, int y1)
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t rgb = pic.Rgb(x, y);
                if ((rgb & 0xFF) > 0x80 && ((rgb >> 8) & 0xFF) > 0x80 && ((rgb >> 16) & 0xFF) > 0x80)
                    ++lit;
            }
        }
        return lit;
    }

    std::unique_ptr<MovieInterfaceSettings> settings;
    std::unique_ptr<CLayer> layer;

private:
    std::unique_ptr<CGuiManager> m_previousManager;
    GuiControlCreator m_savedTextBox = nullptr;
    GuiControlCreator m_savedBackGround = nullptr;
    bool m_ready = false;
};

TEST_F(GuiMovieLayerTest, TheTemplatesTextBoxDrawsItsTokenWithItsFont)
{
    LoadSettings();
    ASSERT_NE(settings->BuildLayerControls(layer.get(), "talk"), nullptr);
    ASSERT_EQ(layer->m_guiControls.size(), 1u);
    auto* box = dynamic_cast<CTextBox*>(layer->m_guiControls[0].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), "default_textbox");
    ASSERT_NE(box->GetBitmapFont(), nullptr) << "the template's font";
    EXPECT_EQ(box->GetBitmapFont(), GetFont("sans"));
    EXPECT_TRUE(g_movieLayerGui->IsTextBox(box));

    // Drawn as the stage draws: through the plain material.
    STDMaterial material;
    RenderState state;
    state.material = &material;
    const rtest::Picture blank = Draw([&] { box->Render(state); });
    EXPECT_EQ(LitPixels(blank, 0, 0, 300, 60), 0) << "no text yet";

    // What a movie's text swap does once the old text has faded.
    g_movieLayerGui->SetTextToken(box, "TXT_MOVIE_LINE");
    EXPECT_EQ(box->GetText(), L"Hello lantern");
    const rtest::Picture pic = Draw([&] { box->Render(state); });
    const int lit = LitPixels(pic, 0, 0, 300, 60);
    EXPECT_GT(lit, 100) << "glyph pixels of a 24-pixel face";
    EXPECT_EQ(LitPixels(pic, 300, 60, 400, 200), 0) << "nothing outside the box";
    // The source in the interface file never shows and kept its empty text.
    CBaseGui* source = static_cast<GuiMovieLayer*>(g_movieLayerGui)->GetInterface()->FindControl("default_textbox");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetParent(), nullptr);
    EXPECT_TRUE(source->GetText().empty());
}

TEST_F(GuiMovieLayerTest, ACloneBelongsToTheMoviesPointerAloneAndDiesOnceWithItsSubControls)
{
    LoadSettings();
    const size_t elementsBefore = g_guiManager->GetElements().size();
    const size_t nestedBefore = g_guiManager->GetInterface(1)->m_mapNested.size();

    // Handed out fresh: the first counted pointer makes it 1.
    BaseObject* fresh = g_movieLayerGui->CloneControl("panel");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetRefCount(), 0);
    auto* panel = dynamic_cast<CBaseGui*>(fresh);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsCounterOwned());
    CInterface* sub = panel->GetChildInterface();
    ASSERT_NE(sub, nullptr) << "the clone brought its sub-controls";
    ASSERT_EQ(sub->m_vControls.size(), 1u);
    EXPECT_EQ(sub->m_vControls[0]->GetName(), "panel_caption");
    EXPECT_EQ(g_guiManager->GetInterface(1)->m_mapNested.size(), nestedBefore)
        << "no slot registry holds the clone's sub-controls";
    {
        intrusive_ptr<BaseObject> owner(fresh);
        EXPECT_EQ(owner->GetRefCount(), 1);
    }
    EXPECT_EQ(g_guiManager->GetElements().size(), elementsBefore) << "clone and sub-control left the registry";

    // Built by a template, the clone outlives its source's interface and
    // goes with the layer.
    ASSERT_NE(settings->BuildLayerControls(layer.get(), "panel"), nullptr);
    ASSERT_EQ(layer->m_guiControls.size(), 1u);
    const int uniqueId = dynamic_cast<CBaseGui*>(layer->m_guiControls[0].get())->GetUniqueId();
    settings->ReleaseInterface();
    EXPECT_EQ(static_cast<GuiMovieLayer*>(g_movieLayerGui)->GetInterface(), nullptr);
    EXPECT_EQ(layer->m_guiControls[0]->GetName(), "panel");
    layer->ReleaseControls();
    EXPECT_EQ(g_guiManager->GetElements().count(uniqueId), 0u);
    EXPECT_EQ(g_guiManager->GetInterface(1)->m_mapNested.size(), nestedBefore);
}

TEST_F(GuiMovieLayerTest, UnknownNamesAndAMissingFileGiveNothing)
{
    EXPECT_EQ(g_movieLayerGui->CloneControl("default_textbox"), nullptr) << "nothing loaded yet";
    EXPECT_FALSE(g_movieLayerGui->LoadInterface("data/gui/absent.xml", 7));
    LoadSettings();
    EXPECT_EQ(g_movieLayerGui->CloneControl("no_such_control"), nullptr);
    // Operations on objects that are no GUI element do nothing.
    BaseObject plain;
    g_movieLayerGui->SetParamValue(&plain, "a", "b");
    EXPECT_EQ(g_movieLayerGui->GetParamValue(&plain, "a"), "");
    EXPECT_FALSE(g_movieLayerGui->IsTextBox(&plain));
}

}  // namespace
