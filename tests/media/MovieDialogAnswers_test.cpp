// Dialog answers of movie layers, played through real movies built from
// templates in code: buttons bound through a fake GUI, clicks sent on the
// event bus, answer movies made by the movie manager and played in place of
// the movie, last phrases written into layer texts and the continue that
// ends the dialog.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RenderTestKit.h"
#include "engine/core/CommandLine.h"
#include "engine/core/HGE_Impl.h"
#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/MovieDialogAnswers.h"
#include "media/services/ExtraLevelAnswers.h"
#include "media/services/MovieAnswerGui.h"
#include "objects/BaseObject.h"
#include "objects/CEventsManager.h"
#include "objects/STDMaterial.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TemplateMovieManager.h"
#include "xml/TVeskarMovie.h"

namespace {

struct FakeButton : CEventObject {
    std::string name;
    bool visible = false;
    bool enabled = false;
    std::string token;
    std::wstring text;
};

// What the fake GUI holds and what it was told.
struct FakeAnswerGui {
    std::vector<std::unique_ptr<FakeButton>> buttons;  // every layer shows them all
    bool hasSkip = false;
    bool skipVisible = false;
    std::map<const BaseObject*, std::string> texts;
    std::vector<std::string> extraLevel;

    FakeButton* Add(const std::string& name)
    {
        buttons.push_back(std::make_unique<FakeButton>());
        buttons.back()->name = name;
        return buttons.back().get();
    }
    FakeButton* Button(const std::string& name)
    {
        for (auto& b : buttons)
            if (b->name == name)
                return b.get();
        return nullptr;
    }
};

FakeAnswerGui* g_fakeGui = nullptr;

// The fake GUI answers the movie's answer buttons and the extra-level
// controller, and keeps what it was told in g_fakeGui.
class FakeAnswerGuiService : public MovieAnswerGui, public ExtraLevelAnswers {
public:
    CEventObject* FindButton(CLayer*, const std::string& name) override { return g_fakeGui->Button(name); }
    void SetButtonVisible(CEventObject* b, bool v) override { static_cast<FakeButton*>(b)->visible = v; }
    void SetButtonEnabled(CEventObject* b, bool e) override { static_cast<FakeButton*>(b)->enabled = e; }
    void SetButtonTextToken(CEventObject* b, const std::string& t) override { static_cast<FakeButton*>(b)->token = t; }
    void SetButtonText(CEventObject* b, const std::wstring& t) override { static_cast<FakeButton*>(b)->text = t; }
    bool GetSkipButtonVisible(bool* visible) override
    {
        *visible = g_fakeGui->skipVisible;
        return g_fakeGui->hasSkip;
    }
    void SetSkipButtonVisible(bool v) override { g_fakeGui->skipVisible = v; }
    void SetTextToken(BaseObject* text, const std::string& token) override { g_fakeGui->texts[text] = token; }
    void Init(const std::string& name, const std::string& number) override
    {
        g_fakeGui->extraLevel.push_back("init:" + name + ":" + number);
    }
    void Chosen(bool autoTest) override { g_fakeGui->extraLevel.push_back(autoTest ? "chosen:auto" : "chosen"); }
};

class TextProbe : public BaseObject {};

TLayerMovieDialogAnswer Answer(const std::string& button, const std::string& movie, const std::string& phrase)
{
    TLayerMovieDialogAnswer a;
    a.button = button;
    a.text = button + "_TEXT";
    a.movie = movie;
    a.last_phrase = phrase;
    return a;
}

TLayerMovie ContinueLayer(float enable, float life)
{
    TLayerMovie layer;
    layer.enable_time = enable;
    layer.life_time = life;
    layer.parent = 1;
    layer.click_to_continue = true;
    return layer;
}

class MovieAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedFlags = g_appFlags;
        g_fakeGui = &gui;
        m_bindAnswers.emplace(m_guiService);
        m_bindExtraLevel.emplace(m_guiService);
        manager.Define("ansA", 1.0f);
        manager.Define("ansB", 1.0f);
        // The talk: a dialog layer up to 50 s, then the next continue
        // point, which starts exactly where the dialog ends.
        movieTemplate.life_time = 100.0f;
        movieTemplate.Layers.push_back(ContinueLayer(0.0f, 50.0f));
        movieTemplate.Layers.push_back(ContinueLayer(50.0f, 20.0f));
        dialog().answers = {Answer("btnA", "ansA", "PH_A"), Answer("btnB", "ansB", "")};
    }
    void TearDown() override
    {
        if (movie) {
            movie->Release();
            movie.reset();
        }
        m_bindExtraLevel.reset();
        m_bindAnswers.reset();
        g_appFlags = m_savedFlags;
        g_fakeGui = nullptr;
        CMovieImpl::ClearStartedNames();
        CEventsManager::FlushRemovals();
    }

    TLayerMovieDialog& dialog() { return movieTemplate.Layers[0].dialog; }

    // Starts the movie with text controls on both layers and runs its
    // first frame.
    void Play()
    {
        movie = std::make_unique<CMovieImpl>();
        movie->SetMovieName("talk");
        ASSERT_TRUE(movie->SetTemplate(&movieTemplate));
        for (size_t k = 0; k < 2; ++k)
            movie->GetLayers()[k]->m_pText = &textProbes[k];
        movie->Update(0.1f);
    }
    CLayer* layer(size_t k) const { return movie->GetLayers()[k]; }
    static void Click(FakeButton* button) { CEventsManager::SendEvent(0, 1, button); }
    // Steps of 0.1 s.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f)
            movie->Update(0.1f);
    }

    FakeAnswerGui gui;
    test::TemplateMovieManager manager;
    TVeskarMovie movieTemplate;
    TextProbe textProbes[2];
    std::unique_ptr<CMovieImpl> movie;

    // The GUI goes away for a test that plays without one.
    void DropGui()
    {
        m_bindExtraLevel.reset();
        m_bindAnswers.reset();
    }

private:
    FakeAnswerGuiService m_guiService;
    std::optional<ScopedBind<MovieAnswerGui>> m_bindAnswers;
    std::optional<ScopedBind<ExtraLevelAnswers>> m_bindExtraLevel;
    AppFlags m_savedFlags;
};

TEST_F(MovieAnswers, StartingLayerShowsItsButtonsWithTheirTexts)
{
    FakeButton* a = gui.Add("btnA");
    FakeButton* b = gui.Add("btnB");
    FakeButton* other = gui.Add("btnOther");
    Play();
    ASSERT_TRUE(layer(0)->m_active);
    for (FakeButton* button : {a, b}) {
        EXPECT_TRUE(button->visible) << button->name;
        EXPECT_TRUE(button->enabled) << button->name;
        EXPECT_EQ(button->token, button->name + "_TEXT");
        EXPECT_TRUE(CEventsManager::HasListener(0, 1, button)) << button->name;
    }
    EXPECT_FALSE(other->visible);
    EXPECT_TRUE(layer(1)->m_answers.GetAnswers().empty());
}

TEST_F(MovieAnswers, WithoutOneAnswerTheDialogEndsAfterEveryAnswerMovie)
{
    FakeButton* a = gui.Add("btnA");
    FakeButton* b = gui.Add("btnB");
    Play();
    Click(a);
    ASSERT_EQ(manager.created, std::vector<std::string>{"ansA"});
    ASSERT_EQ(movie->GetAnswerMovies().size(), 1u);
    CMovieImpl* answerMovie = movie->GetAnswerMovies().front();
    EXPECT_TRUE(answerMovie->IsStarted()) << "kicked once on queueing";
    EXPECT_FALSE(a->enabled);
    Click(b);  // ignored while A's movie is pending
    EXPECT_EQ(manager.created, std::vector<std::string>{"ansA"});
    EXPECT_TRUE(b->enabled);

    Run(1.2f);
    EXPECT_FALSE(manager.IsLive(answerMovie));
    EXPECT_TRUE(movie->GetAnswerMovies().empty());
    EXPECT_EQ(movie->GetPendingAnswer(), nullptr);
    EXPECT_EQ(layer(0)->m_textToken, "PH_A");
    EXPECT_EQ(gui.texts[&textProbes[0]], "PH_A");
    EXPECT_FALSE(layer(0)->m_ending) << "B is still open";

    Click(b);
    EXPECT_EQ(manager.created, (std::vector<std::string>{"ansA", "ansB"}));
    Run(1.2f);
    // B's empty phrase leaves A's in the text and passes nothing on.
    EXPECT_TRUE(layer(0)->m_ending);
    EXPECT_NEAR(movie->GetElapsedTime(), 50.0f, 0.35f);
    EXPECT_TRUE(layer(1)->m_active);
    EXPECT_EQ(layer(0)->m_textToken, "PH_A");
    EXPECT_EQ(gui.texts.count(&textProbes[1]), 0u);
    EXPECT_TRUE(layer(0)->m_answers.GetAnswers().empty());
    EXPECT_FALSE(CEventsManager::HasListener(0, 1, a)) << "click listeners went with the answers";
}

TEST_F(MovieAnswers, OneAnswerContinuesAndPassesThePhraseToTheNextPoint)
{
    dialog().one_answer = true;
    gui.Add("btnA");
    FakeButton* b = gui.Add("btnB");
    Play();
    Click(gui.Button("btnA"));
    Run(1.2f);
    EXPECT_TRUE(b->enabled);
    EXPECT_TRUE(layer(0)->m_ending);
    EXPECT_TRUE(layer(1)->m_active) << "the continue's own update starts the next point";
    EXPECT_EQ(layer(1)->m_textToken, "PH_A");
    EXPECT_EQ(gui.texts[&textProbes[1]], "PH_A");
}

TEST_F(MovieAnswers, SkippingTheAnswerMovieResolvesItAtOnce)
{
    gui.Add("btnA");
    gui.hasSkip = true;
    gui.skipVisible = false;
    Play();
    EXPECT_TRUE(movie->ReleaseNextQueuedMovie()) << "nothing queued";
    Click(gui.Button("btnA"));
    CMovieImpl* answerMovie = movie->GetAnswerMovies().front();
    gui.skipVisible = true;  // the answer movie showed it
    EXPECT_FALSE(movie->ReleaseNextQueuedMovie());
    EXPECT_FALSE(manager.IsLive(answerMovie));
    EXPECT_FALSE(gui.skipVisible) << "back as it was before the answer";
    EXPECT_EQ(layer(0)->m_textToken, "PH_A");
    EXPECT_EQ(movie->GetPendingAnswer(), nullptr);
    EXPECT_FALSE(layer(0)->m_ending) << "B still open";
}

TEST_F(MovieAnswers, AnswersThatCannotPlayChangeNothing)
{
    // A button the layer lacks: unbound, but the dialog waits for it.
    dialog().answers.push_back(Answer("btnMissing", "ansA", ""));
    // An answer whose movie is unknown stays open when clicked.
    dialog().answers[1].movie = "unknown";
    gui.Add("btnA");
    FakeButton* b = gui.Add("btnB");
    Play();
    Click(b);
    EXPECT_TRUE(movie->GetAnswerMovies().empty());
    EXPECT_EQ(movie->GetPendingAnswer(), nullptr);
    EXPECT_TRUE(b->enabled);
    Click(gui.Button("btnA"));
    Run(1.2f);
    EXPECT_EQ(layer(0)->m_textToken, "PH_A");
    EXPECT_FALSE(layer(0)->m_ending);
    EXPECT_EQ(layer(0)->m_answers.GetAnswers()[2]->GetButton(), nullptr);
}

TEST_F(MovieAnswers, WithoutGuiTheLayerEndsByItsLifeTime)
{
    DropGui();
    Play();
    EXPECT_TRUE(layer(0)->m_answers.AnyEnabled());
    Run(50.0f);
    EXPECT_TRUE(layer(0)->m_ending);
    EXPECT_TRUE(manager.created.empty());
}

TEST_F(MovieAnswers, AutomaticTestAnswersAOneAnswerDialogWhileBuilding)
{
    dialog().one_answer = true;
    g_appFlags.autoTest = true;
    g_appFlags.autoPlay = true;
    movie = std::make_unique<CMovieImpl>();
    movie->SetTemplate(&movieTemplate);
    EXPECT_EQ(manager.created, std::vector<std::string>{"ansA"});
    EXPECT_NE(movie->GetPendingAnswer(), nullptr);

    // Without one_answer the player is left to choose.
    movie->Release();
    TVeskarMovie open = movieTemplate;
    open.Layers[0].dialog.one_answer = false;
    manager.created.clear();
    CMovieImpl other;
    other.SetTemplate(&open);
    EXPECT_TRUE(manager.created.empty());
    other.Release();
}

TEST_F(MovieAnswers, ExtraLevelAnswerTellsTheController)
{
    dialog().extralevel_dialog = true;
    dialog().extralevel_dialog_name = "el_cave";
    dialog().dop_fon_num = -3;
    dialog().answers.resize(1);
    FakeButton* a = gui.Add("btnA");
    Play();
    EXPECT_EQ(gui.extraLevel, std::vector<std::string>{"init:el_cave:-3"});
    // No localisation loaded: the token reads as itself.
    EXPECT_EQ(a->text, L"btnA_TEXT");
    EXPECT_TRUE(a->token.empty());
    Click(a);
    EXPECT_EQ(gui.extraLevel, (std::vector<std::string>{"init:el_cave:-3", "chosen"}));
    EXPECT_EQ(manager.created, std::vector<std::string>{"ansA"});
}

TEST_F(MovieAnswers, QueuedAnswerMoviesPlayInOrderAndGoWithTheMovie)
{
    // A's layer ends while A's movie still plays; the next layer's answer
    // then queues behind it.
    manager.Define("ansA", 10.0f);
    movieTemplate.Layers[0].life_time = 5.0f;
    movieTemplate.Layers[1].enable_time = 5.0f;
    movieTemplate.Layers[1].dialog.answers = {Answer("btnC", "ansB", "PH_C")};
    gui.Add("btnA");
    gui.Add("btnC");
    Play();
    Click(gui.Button("btnA"));
    Run(5.0f);
    ASSERT_TRUE(layer(0)->m_ending);
    EXPECT_EQ(movie->GetPendingAnswer(), nullptr) << "its answer went with its layer";
    ASSERT_TRUE(layer(1)->m_active);
    Click(gui.Button("btnC"));
    ASSERT_EQ(movie->GetAnswerMovies().size(), 2u);
    CMovieImpl* first = movie->GetAnswerMovies()[0];
    CMovieImpl* second = movie->GetAnswerMovies()[1];
    EXPECT_EQ(first->GetMovieName(), "ansA");
    Run(1.0f);
    EXPECT_FLOAT_EQ(second->GetElapsedTime(), 0.0f) << "waits behind the first";
    Run(4.5f);
    ASSERT_FALSE(manager.IsLive(first));
    // The first one's end resolves the answer pending behind it at once
    // (the one-answer layer of C moves the movie on before C's own movie
    // had its turn).
    EXPECT_EQ(movie->GetPendingAnswer(), nullptr);
    EXPECT_TRUE(layer(1)->m_ending);

    movie->Release();
    EXPECT_FALSE(manager.IsLive(second));
    EXPECT_TRUE(movie->GetAnswerMovies().empty());
}

TEST_F(MovieAnswers, AnAnswerMovieIsDrawnInPlaceOfTheMovie)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    const std::string dir = test::ScratchDir();
    rtest::DiskLoader loader(engine);
    const bool ownMaterial = !g_defaultMaterial;
    if (ownMaterial)
        g_defaultMaterial = std::make_unique<STDMaterial>();
    auto picture = [&](const std::string& name, uint32_t colour, float x) {
        TLayerMovie layer;
        layer.life_time = 100.0f;
        layer.resource = rtest::WritePng(dir + "/" + name + ".png", 16, 16, rtest::Solid(16, 16, colour));
        layer.create_position = hgeVector(x, 100.0f);
        layer.alpha_enable_coeff = 6000.0f;
        return layer;
    };
    movieTemplate.Layers.push_back(picture("red", 0xFF0000FFu, 100.0f));
    manager.templates["ansA"].Layers.push_back(picture("green", 0x00FF00FFu, 300.0f));
    gui.Add("btnA");
    Play();

    auto frame = [&](int x, int y) {
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_SetClipping();
        engine->Gfx_SetTransform();
        engine->Gfx_Clear(0xFF000000u);
        movie->RenderAt(nullptr, nullptr, nullptr, nullptr);
        test::FlushBatch();
        const uint32_t px = test::BackBufferPixel(x, y) & 0x00FFFFFFu;
        engine->Gfx_EndScene();
        return px;
    };
    EXPECT_EQ(frame(108, 108), 0xFF0000u);
    EXPECT_EQ(frame(308, 108), 0u);
    Click(gui.Button("btnA"));
    EXPECT_EQ(frame(308, 108), 0x00FF00u);
    Run(1.2f);
    EXPECT_EQ(frame(108, 108), 0xFF0000u);
    EXPECT_EQ(frame(308, 108), 0u);
    movie->Release();
    movie.reset();
    if (ownMaterial)
        g_defaultMaterial.reset();
}

}  // namespace
