// The movies' buttons made by the GUI: a movie with continue points makes
// its continue button from its description, draws it over its layers only
// while a point is pending, moves on by one point for a click on it (its
// own click event and the movie's release test must not both count), and
// frees it once on release (run under the ASan build to see a double free);
// a layer's answer button is found by name among its controls, shown with
// its label, and its click queues the answer's movie.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ButtonFrameKit.h"
#include "engine/RenderTestKit.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/GuiMovieButtons.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CTextBox.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/MovieDialogAnswers.h"
#include "objects/STDMaterial.h"
#include "support/StageDouble.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TemplateMovieManager.h"
#include "xml/StaticText.h"
#include "xml/TVeskarMovie.h"

namespace {

constexpr uint32_t kMvBtnRed = 0xFF0000u;

class GuiMovieButtonsTest : public BtnKitFixture {
protected:
    void SetUp() override
    {
        BtnKitFixture::SetUp();
        const std::string dir = test::ScratchDir();
        loader = std::make_unique<rtest::DiskLoader>(engine);
        const std::string png = rtest::WritePng(dir + "/next.png", 40, 20, rtest::Solid(40, 20, 0xFF0000FFu));
        const std::string script = dir + "/movie_buttons.res";
        std::ofstream(script) << "Texture next { filename = \"" << png << "\" }\n"
                              << "Sprite btn_next { texture = next rect = 0, 0, 40, 20 }\n";
        resources = std::make_unique<hgeResourceManager>(script.c_str());
        ASSERT_NE(resources->GetSprite("btn_next"), nullptr) << "the test script did not load";
        m_stage.resources = resources.get();
        m_ownMaterial = !g_defaultMaterial;
        if (m_ownMaterial)
            g_defaultMaterial = std::make_unique<STDMaterial>();
        InstallGuiMovieButtons();
    }

    void TearDown() override
    {
        ReleaseGuiMovieButtons();
        CEventsManager::FlushRemovals();
        CMovieImpl::ClearStartedNames();
        MovieLayerFrameFlag = false;
        g_movieSwallowClick = false;
        if (m_ownMaterial)
            g_defaultMaterial.reset();
        m_stage.resources = nullptr;
        resources.reset();
        loader.reset();
        BtnKitFixture::TearDown();
    }

    static TLayerMovie ContinueLayer(float enable, float life)
    {
        TLayerMovie layer;
        layer.enable_time = enable;
        layer.life_time = life;
        layer.parent = 1;
        layer.click_to_continue = true;
        return layer;
    }

    // Two continue points of 50 and 20 s and a button at (200, 150) that
    // tests its circle (40 px across, centred at (220, 160)).
    static TVeskarMovie TwoPointMovie()
    {
        TVeskarMovie t;
        t.life_time = 100.0f;
        t.Layers = {ContinueLayer(0.0f, 50.0f), ContinueLayer(50.0f, 20.0f)};
        t.btn_click_to_continue = {{"spt", "btn_next"}, {"x", "200"}, {"y", "150"}, {"standart", "1"}};
        return t;
    }

    // One game frame of the movie: the pointer and the left button as
    // given, the per-frame flags cleared as the frame callback does.
    void MovieFrame(CMovieImpl& movie, float mx, float my, bool down, bool held, bool up)
    {
        MovieLayerFrameFlag = false;
        ResetGuiFrameState();
        BtnKitMouse() = hgeVector(mx, my);
        SetKeys(down, held, up);
        movie.Update(0.02f);
    }

    void MovieClick(CMovieImpl& movie, float mx, float my)
    {
        MovieFrame(movie, mx, my, false, false, false);
        MovieFrame(movie, mx, my, true, true, false);
        MovieFrame(movie, mx, my, false, false, true);
        MovieFrame(movie, mx, my, false, false, false);
    }

    uint32_t PixelOf(CMovieImpl& movie, int x, int y)
    {
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_SetClipping();
        engine->Gfx_SetTransform();
        engine->Gfx_Clear(0xFF000000u);
        movie.RenderAt(nullptr, nullptr, nullptr, nullptr);
        test::FlushBatch();
        const uint32_t px = test::BackBufferPixel(x, y) & 0x00FFFFFFu;
        engine->Gfx_EndScene();
        return px;
    }

    std::unique_ptr<rtest::DiskLoader> loader;
    std::unique_ptr<hgeResourceManager> resources;

private:
    bool m_ownMaterial = false;
    test::BoundStage m_stage;
};

TEST_F(GuiMovieButtonsTest, TheContinueButtonShowsWhileAPointIsPendingAndAClickOnItMovesOnePoint)
{
    TVeskarMovie t = TwoPointMovie();
    CMovieImpl movie;
    movie.SetTemplate(&t);
    auto* button = dynamic_cast<CButton*>(movie.GetContinueButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPosition().x, 200.0f);
    EXPECT_EQ(button->GetWidth(), 40.0f) << "the sprite's rectangle";
    EXPECT_FALSE(movie.IsContinueButtonShown()) << "no point has started yet";
    EXPECT_EQ(PixelOf(movie, 210, 160), 0u);

    MovieFrame(movie, 0.0f, 0.0f, false, false, false);
    ASSERT_EQ(movie.GetContinuePoints(), 1);
    EXPECT_TRUE(movie.IsContinueButtonShown());
    EXPECT_EQ(PixelOf(movie, 210, 160), kMvBtnRed);
    EXPECT_EQ(PixelOf(movie, 245, 160), 0u) << "nothing right of the 40-pixel sprite";

    Journal(button, {1});
    MovieClick(movie, 210.0f, 155.0f);
    EXPECT_EQ(TakeJournal(), ":1") << "the button itself was clicked";
    EXPECT_TRUE(movie.GetLayers()[0]->m_ending);
    EXPECT_TRUE(movie.GetLayers()[1]->m_active) << "the second point took over";
    EXPECT_FALSE(movie.GetLayers()[1]->m_ending) << "one click, one point";
    EXPECT_NEAR(movie.GetElapsedTime(), 50.02f, 1e-3f);
    EXPECT_TRUE(movie.IsContinueButtonShown());

    // The button's own click event alone (no mouse) ends the second point;
    // with none left the button is hidden.
    MovieLayerFrameFlag = false;
    CEventsManager::SendEvent(0, 1, button);
    EXPECT_TRUE(movie.GetLayers()[1]->m_ending);
    EXPECT_EQ(movie.GetContinuePoints(), 0);
    EXPECT_FALSE(movie.IsContinueButtonShown());
    EXPECT_EQ(PixelOf(movie, 210, 160), 0u);
}

TEST_F(GuiMovieButtonsTest, AReleaseTheSceneTookIsSwallowedOnce)
{
    TVeskarMovie t = TwoPointMovie();
    CMovieImpl movie;
    movie.SetTemplate(&t);
    MovieFrame(movie, 0.0f, 0.0f, false, false, false);
    MovieFrame(movie, 10.0f, 10.0f, true, true, false);
    g_movieSwallowClick = true;
    MovieFrame(movie, 10.0f, 10.0f, false, false, true);
    EXPECT_FALSE(movie.GetLayers()[0]->m_ending);
    EXPECT_FALSE(g_movieSwallowClick);
    // The next release away from the button is the player's: the whole
    // screen moves the movie on while the button shows.
    MovieClick(movie, 10.0f, 10.0f);
    EXPECT_TRUE(movie.GetLayers()[0]->m_ending);
}

TEST_F(GuiMovieButtonsTest, NoButtonWithoutAContinuePointOrADescriptionAndReleaseFreesItOnce)
{
    TVeskarMovie plain = TwoPointMovie();
    for (TLayerMovie& layer : plain.Layers)
        layer.click_to_continue = false;
    TVeskarMovie bare = TwoPointMovie();
    bare.btn_click_to_continue.clear();
    for (TVeskarMovie* t : {&plain, &bare}) {
        CMovieImpl movie;
        movie.SetTemplate(t);
        EXPECT_EQ(movie.GetContinueButton(), nullptr);
    }

    // The GUI's buttons, counting what they destroy.
    struct CountingButtons : GuiMovieButtons {
        int destroyed = 0;
        void Destroy(CEventObject* button) override
        {
            ++destroyed;
            GuiMovieButtons::Destroy(button);
        }
    } buttons;
    const int& destroyed = buttons.destroyed;
    TVeskarMovie t = TwoPointMovie();
    {
        CMovieImpl movie;
        movie.SetTemplate(&t);
        CEventObject* button = movie.GetContinueButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(CEventsManager::HasListener(0, 1, button));
        movie.Start();  // a restart keeps the one button
        EXPECT_EQ(movie.GetContinueButton(), button);
        movie.Release();
        EXPECT_EQ(movie.GetContinueButton(), nullptr);
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 1) << "the destructor's release finds no button";
}

// A button the layer's interface would have built, owned by the layer.
CButton* MvBtnLayerButton(CLayer* layer, const std::string& name)
{
    auto* button = new CButton();
    button->SetName(name);
    button->SetSize(100.0f, 40.0f);
    button->SetParamValue("subtype", "box");
    button->SetParamValue("standart", "1");
    button->Init();
    button->BaseObject::SetVisible(false);
    button->SetEnable(false);
    button->HandOverSelfReference();
    layer->m_guiControls.push_back(intrusive_ptr<BaseObject>(button));
    ::AddChild(layer, button);
    return button;
}

TEST_F(GuiMovieButtonsTest, AnAnswerButtonFoundByNameShowsAndItsClickQueuesTheAnswerMovie)
{
    test::TemplateMovieManager manager;
    manager.templates["answer_movie"].life_time = 5.0f;
    TVeskarMovie t;
    t.life_time = 100.0f;
    t.Layers = {ContinueLayer(0.0f, 50.0f)};
    TLayerMovieDialogAnswer answer;
    answer.button = "answer_a";
    answer.text = "TXT_ANSWER_A";
    answer.movie = "answer_movie";
    t.Layers[0].dialog.answers = {answer};
    CMovieImpl movie;
    movie.SetTemplate(&t);
    CLayer* layer = movie.GetLayers()[0];

    // Only a push button of that name will do.
    auto* label = new CTextBox();
    label->SetName("answer_a");
    label->HandOverSelfReference();
    layer->m_guiControls.push_back(intrusive_ptr<BaseObject>(label));
    CButton* button = MvBtnLayerButton(layer, "answer_a");
    MovieAnswerGui& gui = Service<MovieAnswerGui>::Get();
    EXPECT_EQ(gui.FindButton(layer, "answer_a"), static_cast<CEventObject*>(button));
    EXPECT_EQ(gui.FindButton(layer, "answer_b"), nullptr);
    EXPECT_EQ(gui.FindButton(nullptr, "answer_a"), nullptr);

    MovieFrame(movie, 0.0f, 0.0f, false, false, false);
    const CLayerDialogAnswer* bound = layer->m_answers.GetAnswers().at(0).get();
    EXPECT_EQ(bound->GetButton(), static_cast<CEventObject*>(button));
    EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->GetTextToken(), "TXT_ANSWER_A");
    EXPECT_TRUE(movie.GetAnswerMovies().empty());
    // The layer draws the controls it shows, at the layer's opacity.
    button->SetSpriteSource(resources.get());
    button->AddAnimation({"btn_next"});
    button->SetAnimation(0);
    EXPECT_NE(PixelOf(movie, 10, 10) & kMvBtnRed, 0u);
    EXPECT_EQ(PixelOf(movie, 10, 10) & 0x00FFFFu, 0u) << "red only";
    button->RemoveAllAnimations();

    // The layer steps its controls: a mouse click on the button reaches the
    // movie, which plays the answer's movie and disables the button.
    MovieClick(movie, 50.0f, 20.0f);
    ASSERT_EQ(movie.GetAnswerMovies().size(), 1u);
    EXPECT_EQ(movie.GetAnswerMovies().front()->GetMovieName(), "answer_movie");
    EXPECT_EQ(movie.GetPendingAnswer(), bound);
    EXPECT_FALSE(button->IsEnabled());

}

}  // namespace
