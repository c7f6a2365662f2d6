// The movies' GUI side: the movie settings load their interface through
// the movie layer, a GUI template clones its "default_textbox" whose token
// draws real glyphs with its TrueType font, and every clone, sub-controls
// included, belongs to the movie's counted pointer alone and dies with it
// once (run under the ASan build to see a double free). A layer's own text
// becomes a text box or a rich text, shows with its layer and goes with
// its movie.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "FontTestKit.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "gui/core/GuiMovieLayer.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CRichText.h"
#include "gui/widgets/CTextBox.h"
#include "platform/Platform.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/MovieSharedTemplates.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "support/StageDouble.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"
#include "xml/TVeskarMovie.h"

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
        ASSERT_FALSE(Service<MovieLayerGui>::IsBound()) << "a test left a movie layer installed";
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
    EXPECT_TRUE(Service<MovieLayerGui>::Get().IsTextBox(box));

    // Drawn as the stage draws: through the plain material.
    STDMaterial material;
    RenderState state;
    state.material = &material;
    const rtest::Picture blank = Draw([&] { box->Render(state); });
    EXPECT_EQ(LitPixels(blank, 0, 0, 300, 60), 0) << "no text yet";

    // What a movie's text swap does once the old text has faded.
    Service<MovieLayerGui>::Get().SetTextToken(box, "TXT_MOVIE_LINE");
    EXPECT_EQ(box->GetText(), L"Hello lantern");
    const rtest::Picture pic = Draw([&] { box->Render(state); });
    const int lit = LitPixels(pic, 0, 0, 300, 60);
    EXPECT_GT(lit, 100) << "glyph pixels of a 24-pixel face";
    EXPECT_EQ(LitPixels(pic, 300, 60, 400, 200), 0) << "nothing outside the box";
    // The source in the interface file never shows and kept its empty text.
    CBaseGui* source = static_cast<GuiMovieLayer&>(Service<MovieLayerGui>::Get()).GetInterface()->FindControl("default_textbox");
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
    BaseObject* fresh = Service<MovieLayerGui>::Get().CloneControl("panel");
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
    EXPECT_EQ(static_cast<GuiMovieLayer&>(Service<MovieLayerGui>::Get()).GetInterface(), nullptr);
    EXPECT_EQ(layer->m_guiControls[0]->GetName(), "panel");
    layer->ReleaseControls();
    EXPECT_EQ(g_guiManager->GetElements().count(uniqueId), 0u);
    EXPECT_EQ(g_guiManager->GetInterface(1)->m_mapNested.size(), nestedBefore);
}

TEST_F(GuiMovieLayerTest, UnknownNamesAndAMissingFileGiveNothing)
{
    EXPECT_EQ(Service<MovieLayerGui>::Get().CloneControl("default_textbox"), nullptr) << "nothing loaded yet";
    EXPECT_FALSE(Service<MovieLayerGui>::Get().LoadInterface("data/gui/absent.xml", 7));
    LoadSettings();
    EXPECT_EQ(Service<MovieLayerGui>::Get().CloneControl("no_such_control"), nullptr);
    // Operations on objects that are no GUI element do nothing.
    BaseObject plain;
    Service<MovieLayerGui>::Get().SetParamValue(&plain, "a", "b");
    EXPECT_EQ(Service<MovieLayerGui>::Get().GetParamValue(&plain, "a"), "");
    EXPECT_FALSE(Service<MovieLayerGui>::Get().IsTextBox(&plain));
}

// Layer texts of whole movies: the game parameters, the presets and the
// scene's resources are the test's own and put back afterwards.
class GuiMovieLayerTextTest : public GuiMovieLayerTest {
protected:
    void SetUp() override
    {
        GuiMovieLayerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(ProfileManager::GetCurrentProfile(), nullptr) << "a test left a current profile";
        m_savedParams = g_gameParams;
        g_gameParams.veskar_movie_resource_text_font.clear();
        g_gameParams.veskar_movie_resource_text_align.clear();
        g_gameParams.veskar_movie_resource_text_size = hgeVector();
        g_gameParams.veskar_movie_resource_text_pos_offset.clear();
        g_gameParams.param_movie.clear();
        Write("data/Localization.xml",
              "<L><Element><Token>TXT_MOVIE_LINE</Token><Text>Hello lantern</Text></Element>"
              "<Element><Token>TXT_MOVIE_GREET</Token><Text>^ greets __PROFILE_NAME__</Text></Element>"
              "<Element><Token>TXT_MOVIE_ONE</Token><Text>aa</Text></Element>"
              "<Element><Token>TXT_MOVIE_TWO</Token><Text>aa&#x2665;bb</Text></Element></L>");
        Localization::Load("data/Localization.xml");
        m_ownMaterial = !g_defaultMaterial;
        if (m_ownMaterial)
            g_defaultMaterial = std::make_unique<STDMaterial>();
        m_active = true;
    }

    void TearDown() override
    {
        if (m_active) {
            test::ClearProfiles();
            g_gameParams = m_savedParams;
            m_stage.resources = nullptr;
            resources.reset();
            if (m_ownMaterial)
                g_defaultMaterial.reset();
            CMovieImpl::ClearStartedNames();
        }
        GuiMovieLayerTest::TearDown();
    }

    // One layer that shows the token from `enable` on, at full opacity.
    static TVeskarMovie TextMovie(const std::string& token, float enable = 0.0f)
    {
        TVeskarMovie t;
        t.life_time = 10.0f;
        TLayerMovie layer;
        layer.enable_time = enable;
        layer.life_time = 10.0f;
        layer.alpha_enable_coeff = 6000.0f;
        layer.resource_text = token;
        t.Layers.push_back(layer);
        return t;
    }

    // The scene's resources hold "movie_rich", an engine font whose
    // letters "a" and "b" are solid white cells of 8 x 16.
    void UseEngineFont()
    {
        rtest::WritePng("sheet.png", 32, 32, rtest::Solid(32, 32, 0xFFFFFFFF));
        Write("rich.fnt", "[HGEFONT]\nBitmap=sheet.png\nChar=\"a\",0,0,8,16,0,0\nChar=\"b\",0,0,8,16,0,0\n");
        Write("movie.res", "Font movie_rich { filename = \"rich.fnt\" }\n");
        resources = std::make_unique<hgeResourceManager>("movie.res");
        ASSERT_NE(resources->GetFont("movie_rich"), nullptr);
        m_stage.resources = resources.get();
    }

    // Lit pixels' bounding box (left, top), or (-1, -1) for none.
    static std::pair<int, int> LitCorner(const rtest::Picture& pic)
    {
        int left = -1;
        int top = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (LitPixels(pic, x, y, x + 1, y + 1)) {
                    if (left < 0 || x < left)
                        left = x;
                    if (top < 0)
                        top = y;
                }
        return {left, top};
    }

    static void Run(CMovieImpl& movie, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            movie.Update(0.1f);
    }

    std::unique_ptr<hgeResourceManager> resources;

private:
    TGameParams m_savedParams;
    bool m_ownMaterial = false;
    bool m_active = false;
    test::BoundStage m_stage;
};

TEST_F(GuiMovieLayerTextTest, AKnownFontOrTextboxParametersMakeATextBoxAnythingElseARichText)
{
    struct Case {
        const char* gameFont;
        const char* presetFont;  // null: no preset
        bool parameters;
        bool textBox;
    };
    const Case cases[] = {
        {"sans", nullptr, false, true},    // the game's font
        {"nofont", nullptr, false, false}, // named but unknown, no preset
        {"nofont", "sans", false, true},   // the preset's font
        {"", "nofont", true, true},        // parameters without any font
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameFont << " / " << (c.presetFont ? c.presetFont : "-"));
        g_gameParams.veskar_movie_resource_text_font = c.gameFont;
        g_gameParams.param_movie.clear();
        if (c.presetFont) {
            CMovieParam preset;
            preset.font = c.presetFont;
            g_gameParams.param_movie.push_back(preset);
        }
        TVeskarMovie t = TextMovie("TXT_MOVIE_LINE");
        if (c.parameters)
            t.Layers[0].textbox.push_back(CParams{"height", "40"});
        CMovieImpl movie;
        ASSERT_TRUE(movie.SetTemplate(&t));
        auto* text = dynamic_cast<CBaseGui*>(movie.GetLayers()[0]->m_pText);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(dynamic_cast<CRichText*>(text) != nullptr, !c.textBox);
        auto* box = dynamic_cast<CTextBox*>(text);
        EXPECT_EQ(box != nullptr, c.textBox);
        if (box && c.presetFont) {
            EXPECT_EQ(box->GetBitmapFont(), GetFont(c.presetFont)) << "an unknown game font keeps the preset's";
        }
        EXPECT_EQ(text->GetText(), L"Hello lantern");
        EXPECT_EQ(text->GetTextToken(), "TXT_MOVIE_LINE");
    }
}

TEST_F(GuiMovieLayerTextTest, ATextBoxTakesTheGameThenThePresetThenTheLayerAndNamesThePlayer)
{
    test::UseProfile(L"Anna");
    g_gameParams.veskar_movie_resource_text_font = "sans";
    g_gameParams.veskar_movie_resource_text_size = hgeVector(300.0f, 60.0f);
    CMovieParam preset;
    preset.font = "sans";
    preset.width = 200;
    preset.text_box_position_offset = hgeVector(30.0f, 40.0f);
    g_gameParams.param_movie.push_back(preset);
    // The layer's offset counts only with both coordinates.
    const struct {
        hgeVector layerOffset;
        hgeVector expected;
    } cases[] = {
        {{0.0f, 0.0f}, {30.0f, 40.0f}},
        {{0.0f, 15.0f}, {30.0f, 40.0f}},
        {{12.0f, 15.0f}, {12.0f, 15.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layerOffset.x << ", " << c.layerOffset.y);
        TVeskarMovie t = TextMovie("TXT_MOVIE_GREET");
        t.Layers[0].resource_text_pos_offset = c.layerOffset;
        t.Layers[0].textbox = {{"height", "80"}, {"angle", "90"}, {"text_effect", "2"}};
        CMovieImpl movie;
        ASSERT_TRUE(movie.SetTemplate(&t));
        CLayer* layer = movie.GetLayers()[0];
        auto* box = dynamic_cast<CTextBox*>(layer->m_pText);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetText(), L"A greets Anna") << "the player's letter and the profile macro";
        EXPECT_EQ(box->GetTextToken(), "TXT_MOVIE_GREET");
        EXPECT_EQ(box->GetBitmapFont(), GetFont("sans"));
        EXPECT_EQ(box->GetHitRect().width, 200) << "the preset's width over the game's";
        EXPECT_EQ(box->GetHitRect().height, 80) << "the layer's parameter last";
        EXPECT_NEAR(box->GetRotation(), 3.14159265f / 2.0f, 1e-5f) << "degrees turned into radians";
        EXPECT_EQ(box->GetTextEffect(), 2) << "any other name is the box's own parameter";
        EXPECT_EQ(layer->m_textOffset.x, c.expected.x);
        EXPECT_EQ(layer->m_textOffset.y, c.expected.y);
    }
}

TEST_F(GuiMovieLayerTextTest, ARichTextMovesByTheGamesOffsetForItsLineCount)
{
    UseEngineFont();
    g_gameParams.veskar_movie_resource_text_font = "movie_rich";  // no library font: a rich text
    g_gameParams.veskar_movie_resource_text_size = hgeVector(100.0f, 100.0f);
    auto corner = [&](const char* token, const std::vector<hgeVector>& offsets, const hgeVector& layerOffset) {
        g_gameParams.veskar_movie_resource_text_pos_offset = offsets;
        TVeskarMovie t = TextMovie(token);
        t.Layers[0].resource_text_pos_offset = layerOffset;
        CMovieImpl movie;
        movie.SetTemplate(&t);
        movie.Update(0.1f);
        EXPECT_NE(dynamic_cast<CRichText*>(movie.GetLayers()[0]->m_pText), nullptr);
        EXPECT_EQ(movie.GetLayers()[0]->m_textOffset.x, 0.0f) << "the layer itself stays";
        return LitCorner(Draw([&] { movie.RenderAt(nullptr, nullptr, nullptr, nullptr); }));
    };
    const hgeVector none;
    const std::vector<hgeVector> offsets{{5.0f, 7.0f}, {40.0f, 30.0f}};
    const struct {
        const char* token;
        hgeVector layerOffset;
        int dx, dy;
    } cases[] = {
        {"TXT_MOVIE_ONE", none, 5, 7},       // one line: entry 0
        {"TXT_MOVIE_TWO", none, 40, 30},     // two lines: entry 1
        {"TXT_MOVIE_TWO", {0.0f, 9.0f}, 40, 30},
        {"TXT_MOVIE_TWO", {10.0f, 20.0f}, 10, 20},  // the layer's own wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.token << " " << c.layerOffset.x << ", " << c.layerOffset.y);
        const std::pair<int, int> base = corner(c.token, {}, none);
        ASSERT_GE(base.first, 0) << "the text is drawn";
        const std::pair<int, int> moved = corner(c.token, offsets, c.layerOffset);
        EXPECT_EQ(moved.first - base.first, c.dx);
        EXPECT_EQ(moved.second - base.second, c.dy);
    }
}

TEST_F(GuiMovieLayerTextTest, TheTextShowsWithItsLayerAndGoesWithTheMovie)
{
    g_gameParams.veskar_movie_resource_text_font = "sans";
    g_gameParams.veskar_movie_resource_text_size = hgeVector(300.0f, 60.0f);
    intrusive_ptr<BaseObject> watch;
    {
        TVeskarMovie t = TextMovie("TXT_MOVIE_LINE", 0.5f);
        t.Layers[0].resource_text_pos_offset = hgeVector(100.0f, 200.0f);
        CMovieImpl movie;
        ASSERT_TRUE(movie.SetTemplate(&t));
        BaseObject* text = movie.GetLayers()[0]->m_pText;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetRefCount(), 1) << "the movie's hold alone";
        watch = text;
        auto frame = [&] { return Draw([&] { movie.RenderAt(nullptr, nullptr, nullptr, nullptr); }); };

        movie.Update(0.1f);
        EXPECT_EQ(LitPixels(frame(), 0, 0, 500, 300), 0) << "not before its layer starts";
        Run(movie, 0.5f);
        ASSERT_TRUE(movie.GetLayers()[0]->m_active);
        const rtest::Picture shown = frame();
        EXPECT_GT(LitPixels(shown, 100, 200, 400, 260), 100) << "glyphs in the box at the layer's offset";
        EXPECT_EQ(LitPixels(shown, 0, 0, 500, 195), 0);

        movie.Start();
        EXPECT_EQ(movie.GetLayers()[0]->m_pText, text) << "a restart keeps the control";
        EXPECT_EQ(text->GetRefCount(), 2);
    }
    // The movie let go; the watch's release is the last and deletes it
    // (a second delete would show under the sanitizers).
    EXPECT_EQ(watch->GetRefCount(), 1) << "the control went with the movie";
}

}  // namespace
