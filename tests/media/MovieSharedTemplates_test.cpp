// The movie interface configuration over a fake GUI: the file's shared
// templates, GUI templates and control descriptions, the controls a
// show_gui layer builds while it is the movie's dialogue layer, their close
// fades, and the dialogue text swap.
#include <gtest/gtest.h>

#include "objects/CEventsManager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/MovieSharedTemplates.h"
#include "objects/BaseObject.h"
#include "objects/Tween.h"
#include "objects/TweenPresets.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"
#include "xml/TweensPoolXml.h"

namespace {

// A GUI control as the fake GUI makes it: records what the movie code set.
class FakeMovieControl : public BaseObject {
public:
    void Animate(float dt) override { UpdateTweens(dt); }
    bool textBox = false;
    std::string font, align, style, sprite;
    int effect = -1;
    float effectTime = -1.0f, velocity = -1.0f;
    std::map<std::string, std::string> params;
    std::vector<std::string> tokens;  // every text token set, in order
};

// The interface "data/interface/movie.xml": "default_textbox" is a text
// box, "panel" a frame whose source carries a child "icon", "ok" a button.
class FakeMovieGui : public MovieLayerGui {
public:
    bool LoadInterface(const std::string& path, int id) override
    {
        loads.push_back(path + "#" + std::to_string(id));
        loaded = path == "data/interface/movie.xml";
        return loaded;
    }
    void ReleaseInterface() override { ++releases; }
    BaseObject* CloneControl(const std::string& name) override
    {
        if (!loaded || (name != "default_textbox" && name != "panel" && name != "ok"))
            return nullptr;
        auto* control = new FakeMovieControl;
        control->SetName(name);
        control->textBox = name == "default_textbox";
        if (name == "panel") {
            auto* icon = new FakeMovieControl;
            icon->SetName("icon");
            ::AddChild(control, icon);
        }
        return control;
    }
    static FakeMovieControl* F(BaseObject* c) { return static_cast<FakeMovieControl*>(c); }
    void SetFontName(BaseObject* c, const std::string& v) override { F(c)->font = v; }
    void SetTextAlign(BaseObject* c, const std::string& v) override { F(c)->align = v; }
    void SetStyle(BaseObject* c, const std::string& v) override { F(c)->style = v; }
    void SetSingleSprite(BaseObject* c, const std::string& v) override { F(c)->sprite = v; }
    bool IsTextBox(BaseObject* c) override { return F(c)->textBox; }
    void SetTextEffect(BaseObject* c, int v) override { F(c)->effect = v; }
    void SetEffectTime(BaseObject* c, float v) override { F(c)->effectTime = v; }
    void SetEffectVelocity(BaseObject* c, float v) override { F(c)->velocity = v; }
    void SetParamValue(BaseObject* c, const std::string& n, const std::string& v) override { F(c)->params[n] = v; }
    std::string GetParamValue(BaseObject* c, const std::string& n) override
    {
        auto it = F(c)->params.find(n);
        return it == F(c)->params.end() ? std::string() : it->second;
    }
    void SetTextToken(BaseObject* c, const std::string& token) override { F(c)->tokens.push_back(token); }

    bool loaded = false;
    std::vector<std::string> loads;
    int releases = 0;
};

// "talk": the dialogue text box (fading in 300 ms), a panel closing with
// the "close_fade" preset and, below it, an "ok" button and a control the
// interface does not have (with a child of its own).
const char* const kInterfaceSettingsXml = R"(<movie_settings>
  <gui_path>data/interface/movie.xml</gui_path>
  <movie_templates>
    <template name="dialog"><life_time>5</life_time><Layers><Layer/></Layers></template>
  </movie_templates>
  <gui_templates>
    <template name="talk">
      <ctrls>
        <gui name="default_textbox"><disable_text_time>300</disable_text_time><font>serif</font></gui>
        <gui name="panel">
          <tween_close>close_fade</tween_close>
          <pos><x>40</x><y>50</y></pos>
          <ctrls>
            <gui name="ok"><sprite>ok_btn</sprite></gui>
            <gui name="missing"><ctrls><gui name="ok"/></ctrls></gui>
          </ctrls>
        </gui>
      </ctrls>
    </template>
    <template name="plain"><ctrls><gui name="ok"/></ctrls></template>
  </gui_templates>
</movie_settings>)";

class MovieInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(true);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_savedPath = g_gameParams.movie_settings_path;
        m_bindGui.emplace(m_gui);
        m_previous = CMovieManager::SetInstance(&m_manager);
        TweensPool fade;
        fade.name = "close_fade";
        TweenTransform step;
        step.type = "alpha";
        step.param1 = "0";
        step.duration = 100.0f;
        fade.queue_array = {{step}};
        TweenPresets::SetGuiTweens({fade});
    }
    void TearDown() override
    {
        m_manager.Shutdown();
        // The movies' events found no listener at all, so the bus keeps their
        // arguments pending for the next event; spend them here.
        if (CEventsManager::GroupCount() == 0)
            CEventsManager::RemoveAll();
        CMovieManager::SetInstance(m_previous);
        TweenPresets::Clear();
        m_bindGui.reset();
        g_gameParams.movie_settings_path = m_savedPath;
        g_pVfs.reset();
    }
    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The manager reads the configuration (there is no movie list).
    MovieInterfaceSettings& LoadThroughManager()
    {
        Write("data/settings/movies.xml", kInterfaceSettingsXml);
        g_gameParams.movie_settings_path = "data/settings/movies.xml";
        m_manager.Load();
        return *m_manager.GetInterfaceSettings();
    }
    static TLayerMovie GuiLayer(float enable, float life, const std::string& gui, const std::string& text)
    {
        TLayerMovie layer;
        layer.enable_time = enable;
        layer.life_time = life;
        layer.show_gui = gui;
        layer.default_resource_text = text;
        return layer;
    }
    static void Run(CMovieImpl& movie, float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            movie.Update(0.05f);
    }
    static FakeMovieControl* Control(const CLayer* layer, const std::string& name)
    {
        for (const intrusive_ptr<BaseObject>& c : layer->m_guiControls)
            if (c->GetName() == name)
                return static_cast<FakeMovieControl*>(c.get());
        return nullptr;
    }
    static std::vector<std::string> Names(const CLayer* layer)
    {
        std::vector<std::string> names;
        for (const intrusive_ptr<BaseObject>& c : layer->m_guiControls)
            names.push_back(c->GetName());
        return names;
    }

    FakeMovieGui m_gui;
    CMovieManager m_manager;
    std::string m_dir;
    std::optional<ScopedBind<MovieLayerGui>> m_bindGui;

private:
    std::string m_savedPath;
    CMovieManager* m_previous = nullptr;
};

TEST_F(MovieInterfaceTest, LoadReadsBothTemplateKindsAndLoadsTheInterfaceOnce)
{
    MovieInterfaceSettings& settings = LoadThroughManager();
    EXPECT_EQ(m_gui.loads, std::vector<std::string>{"data/interface/movie.xml#7"});
    EXPECT_TRUE(settings.IsInterfaceLoaded());
    ASSERT_NE(settings.FindTemplate("dialog"), nullptr);
    EXPECT_TRUE(settings.FindTemplate("dialog")->Layers.empty()) << "a shared template never carries layers";
    EXPECT_EQ(settings.GetGuiTemplateCount(), 2u);

    const TMovieInterfaceTemplate* talk = settings.FindGuiTemplate("talk");
    ASSERT_NE(talk, nullptr);
    ASSERT_EQ(talk->ctrls.size(), 2u);
    const TGuiParam& box = talk->ctrls[0];
    EXPECT_EQ(box.disable_text_time, 300);
    EXPECT_EQ(box.font, "serif");
    const TGuiParam& ok = talk->ctrls[1].ctrls[0];
    EXPECT_EQ(ok.name, "ok");
    EXPECT_EQ(ok.disable_text_time, 200) << "defaults of an unwritten member";
    EXPECT_EQ(ok.pos.x, 9999.0f);
    EXPECT_EQ(ok.width, -1);
    EXPECT_EQ(ok.time_effect, -1.0f);

    // Reading the file again keeps the interface it has: no second load.
    EXPECT_FALSE(settings.Load(g_gameParams.movie_settings_path));
    EXPECT_EQ(m_gui.loads.size(), 1u);
    m_manager.Shutdown();
    EXPECT_EQ(m_gui.releases, 1) << "shutdown lets the interface go";
}

TEST_F(MovieInterfaceTest, WithoutGuiOrFileNothingIsBuilt)
{
    MovieInterfaceSettings missing;
    EXPECT_FALSE(missing.Load("data/settings/none.xml"));
    EXPECT_TRUE(m_gui.loads.empty()) << "a missing file loads no interface";

    m_bindGui.reset();
    MovieInterfaceSettings& settings = LoadThroughManager();
    EXPECT_EQ(settings.GetGuiTemplateCount(), 2u) << "the templates are still read";
    CLayer layer(nullptr);
    EXPECT_EQ(settings.BuildLayerControls(&layer, "talk"), nullptr);
    EXPECT_TRUE(layer.m_guiControls.empty());
}

TEST_F(MovieInterfaceTest, BuildsEachLayerOnceAndSkipsWhatTheInterfaceLacks)
{
    MovieInterfaceSettings& settings = LoadThroughManager();
    CLayer layer(nullptr);
    EXPECT_EQ(settings.BuildLayerControls(&layer, "nothing"), nullptr);
    EXPECT_TRUE(layer.m_guiControls.empty());

    const TMovieInterfaceTemplate* talk = settings.BuildLayerControls(&layer, "talk");
    ASSERT_EQ(talk, settings.FindGuiTemplate("talk"));
    // "missing" is not in the interface: neither it nor its child is built.
    EXPECT_EQ(Names(&layer), (std::vector<std::string>{"default_textbox", "panel", "ok"}));
    EXPECT_EQ(layer.GetChildCount(), 2u) << "top-level controls hang on the layer";
    FakeMovieControl* panel = Control(&layer, "panel");
    FakeMovieControl* ok = Control(&layer, "ok");
    EXPECT_EQ(ok->GetParent(), panel);
    EXPECT_NE(panel->FindChild("icon"), nullptr) << "the source's own children are cloned";
    EXPECT_EQ(panel->GetPosition().x, 40.0f);
    EXPECT_EQ(ok->sprite, "ok_btn");
    EXPECT_EQ(panel->params["m_srTweenHide"], "close_fade");

    EXPECT_EQ(settings.BuildLayerControls(&layer, "plain"), nullptr) << "a layer is built once";
    EXPECT_EQ(layer.m_guiControls.size(), 3u);

    settings.HideLayerControls(&layer);
    EXPECT_NE(panel->FindTween("close_fade"), nullptr);
    EXPECT_EQ(Control(&layer, "default_textbox")->GetTweens().size(), 0u) << "no close tween: left alone";

    layer.ReleaseControls();
    EXPECT_TRUE(layer.m_guiControls.empty());
    EXPECT_EQ(layer.GetChildCount(), 0u);
}

TEST_F(MovieInterfaceTest, ApplyGuiParamTakesOnlyWhatIsGiven)
{
    struct Case {
        const char* what;
        TGuiParam desc;
        bool textBox;
        hgeVector pos, size;
        float effectTime;
    };
    TGuiParam half;
    half.pos = hgeVector(9999.0f, 100.0f);
    TGuiParam sized;
    sized.size = hgeVector(30.7f, 20.9f);
    sized.width = 55;
    TGuiParam timed;
    timed.time_effect = 2.5f;
    const Case cases[] = {
        {"nothing given", TGuiParam(), true, {1, 2}, {3, 4}, -1.0f},
        {"one coordinate places", half, false, {9999, 100}, {3, 4}, -1.0f},
        {"width wins over size", sized, false, {1, 2}, {55, 20}, -1.0f},
        {"effect time on a button", timed, false, {1, 2}, {3, 4}, -1.0f},
        {"effect time on a text box", timed, true, {1, 2}, {3, 4}, 2.5f},
    };
    for (const Case& c : cases) {
        intrusive_ptr<FakeMovieControl> control(new FakeMovieControl);
        control->textBox = c.textBox;
        control->SetPosition(1.0f, 2.0f);
        control->SetSize(3.0f, 4.0f);
        TMovieInterfaceTemplate::ApplyGuiParam(c.desc, control.get());
        EXPECT_EQ(control->GetPosition().x, c.pos.x) << c.what;
        EXPECT_EQ(control->GetPosition().y, c.pos.y) << c.what;
        EXPECT_EQ(control->GetWidth(), c.size.x) << c.what;
        EXPECT_EQ(control->GetHeight(), c.size.y) << c.what;
        EXPECT_EQ(control->effectTime, c.effectTime) << c.what;
    }
    TMovieInterfaceTemplate::ApplyGuiParam(timed, nullptr);  // no control: nothing
}

TEST_F(MovieInterfaceTest, FindGuiParamSearchesTopLevelBeforeChildren)
{
    auto Desc = [](const char* name, int width, std::vector<TGuiParam> children = {}) {
        TGuiParam p;
        p.name = name;
        p.width = width;
        p.ctrls = std::move(children);
        return p;
    };
    TMovieInterfaceTemplate t;
    t.ctrls = {Desc("a", 1, {Desc("b", 2), Desc("c", 3, {Desc("deep", 4)})}), Desc("b", 5, {Desc("e", 6)})};
    const std::pair<const char*, int> expected[] = {{"b", 5}, {"e", 6}, {"deep", 4}, {"c", 3}};
    for (const auto& [name, width] : expected) {
        const TGuiParam* found = t.FindGuiParam(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->width, width) << name;
    }
    EXPECT_EQ(t.FindGuiParam("zzz"), nullptr);
}

TEST_F(MovieInterfaceTest, ShowGuiLayersHandTheDialogueOnAndSwapTheirText)
{
    LoadThroughManager();
    TVeskarMovie t;
    t.life_time = 5.0f;
    t.Layers = {GuiLayer(0.0f, 1.0f, "talk", "HELLO"), GuiLayer(1.0f, 1.0f, "talk", ""),
                GuiLayer(0.5f, 3.0f, "", "")};
    CMovieImpl movie;
    ASSERT_TRUE(movie.SetTemplate(&t));
    CLayer* first = movie.GetLayers()[0];
    CLayer* second = movie.GetLayers()[1];

    Run(movie, 0.1f);
    ASSERT_EQ(movie.GetGuiLayer(), first);
    EXPECT_EQ(movie.GetGuiTemplate(), m_manager.GetInterfaceSettings()->FindGuiTemplate("talk"));
    FakeMovieControl* box = Control(first, "default_textbox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->tokens.empty()) << "the token goes in once the box has faded out";
    Run(movie, 0.4f);
    EXPECT_EQ(box->tokens, std::vector<std::string>{"HELLO"});
    Run(movie, 0.3f);
    EXPECT_EQ(box->GetAlpha(), 255) << "and it fades back in";
    EXPECT_TRUE(movie.GetLayers()[2]->m_guiControls.empty()) << "a layer without show_gui builds nothing";

    // The second dialogue layer takes over: the first one's panel closes.
    Run(movie, 0.35f);
    EXPECT_EQ(movie.GetGuiLayer(), second);
    EXPECT_EQ(second->m_guiControls.size(), 3u);
    EXPECT_EQ(Control(first, "panel")->GetAlpha(), 0) << "closed by its preset";
    EXPECT_EQ(Control(first, "default_textbox")->GetAlpha(), 255) << "no close tween: left as it is";
    Run(movie, 1.0f);
    EXPECT_EQ(movie.GetGuiLayer(), nullptr) << "an ended layer's interface is forgotten";
    EXPECT_EQ(movie.GetGuiTemplate(), nullptr);
}

TEST_F(MovieInterfaceTest, TextSwapsShowTheLatestTokenAndHideTextFadesOut)
{
    LoadThroughManager();
    TVeskarMovie t;
    t.life_time = 5.0f;
    t.Layers = {GuiLayer(0.0f, 4.0f, "talk", "")};
    CMovieImpl movie;
    ASSERT_TRUE(movie.SetTemplate(&t));
    Run(movie, 0.1f);
    CLayer* layer = movie.GetLayers()[0];
    const TMovieInterfaceTemplate* talk = movie.GetGuiTemplate();
    ASSERT_NE(talk, nullptr);
    FakeMovieControl* box = Control(layer, "default_textbox");

    talk->SwapText(layer, "FIRST");
    Run(movie, 0.15f);
    talk->SwapText(layer, "SECOND");
    EXPECT_EQ(layer->m_pendingTextToken, "SECOND");
    Run(movie, 0.8f);
    EXPECT_EQ(box->tokens, std::vector<std::string>{"SECOND"});
    EXPECT_EQ(box->GetAlpha(), 255);

    talk->HideText(layer);
    EXPECT_NE(box->FindTween("hide_reset_text"), nullptr);
    Run(movie, 0.5f);
    EXPECT_EQ(box->GetAlpha(), 0);
    EXPECT_EQ(box->tokens.size(), 1u) << "hiding puts no text in";
}

}  // namespace

namespace {

// The movie parameter records fill in the fades a movie leaves open; a
// movie's own values stay.
TEST(MovieParamDefaults, RecordFillsOnlyTheOpenFades)
{
    const std::vector<CMovieParam> saved = g_gameParams.param_movie;
    CMovieParam record;
    record.common_alpha_coeff = 510.0f;
    record.common_alpha_coeff_dis = 300.0f;
    record.black_alpha_max = 90;
    g_gameParams.param_movie = {record};

    TVeskarMovie open;
    open.life_time = 5.0f;
    TVeskarMovie own = open;
    own.common_alpha_coeff = 100.0f;
    own.black_alpha_max = 20;
    {
        CMovieImpl a, b;
        ASSERT_TRUE(a.SetTemplate(&open));
        ASSERT_TRUE(b.SetTemplate(&own));
        EXPECT_EQ(a.GetOpacity(), 0.0f) << "a fading movie starts unseen";
    }
    EXPECT_EQ(open.common_alpha_coeff, 510.0f);
    EXPECT_EQ(open.common_alpha_coeff_dis, 300.0f);
    EXPECT_EQ(open.black_alpha_max, 90);
    EXPECT_EQ(own.common_alpha_coeff, 100.0f);
    EXPECT_EQ(own.common_alpha_coeff_dis, 300.0f);
    EXPECT_EQ(own.black_alpha_max, 20);
    g_gameParams.param_movie = saved;
    CMovieImpl::ClearStartedNames();
}

}  // namespace
