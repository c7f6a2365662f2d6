// The movie manager over a small data tree: the movie list and its movie
// files with shared templates, creating movies by (redefined) name, limit
// groups, cycling, and the releases, queued ones included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/MovieSharedTemplates.h"
#include "media/services/NameRedefinitions.h"
#include "objects/CEventsManager.h"
#include "support/EngineFixture.h"
#include "xml/GameParams.h"

namespace {

// "dialog" is a cut scene of group "talk" and carries a layer that no movie
// may inherit.
const char* const kSettings = R"(<movie_settings>
  <gui_path>data/interface/movie.xml</gui_path>
  <movie_templates>
    <template name="dialog">
      <life_time>5</life_time>
      <cut_scene>true</cut_scene>
      <limit_group><name>talk</name></limit_group>
      <Layers><Layer><resource>shared_bg</resource></Layer></Layers>
    </template>
  </movie_templates>
  <gui_templates><template name="answers"/></gui_templates>
</movie_settings>)";

std::string Entry(const std::string& name, const std::string& dir)
{
    return "<Movie><Name>" + name + "</Name><Dir>" + dir + "</Dir></Movie>";
}

// A movie that plays for ten seconds unless the file says otherwise.
std::string MovieFile(const std::string& attributes, const std::string& inner)
{
    return "<Scene " + attributes + "><life_time>10</life_time>" + inner + "</Scene>";
}

std::string GroupedMovie(const std::string& group, int maxCount, int closeType)
{
    return MovieFile("", "<limit_group><name>" + group + "</name><max_count>" + std::to_string(maxCount) +
                             "</max_count><close_type>" + std::to_string(closeType) + "</close_type></limit_group>");
}

class MovieManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(true);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_savedSettingsPath = g_gameParams.movie_settings_path;
        m_previous = CMovieManager::SetInstance(&m_manager);
    }
    void TearDown() override
    {
        m_manager.Shutdown();
        // The movies' events found no listener at all, so the bus keeps their
        // arguments pending for the next event; spend them here.
        if (CEventsManager::GroupCount() == 0)
            CEventsManager::RemoveAll();
        CMovieManager::SetInstance(m_previous);
        g_gameParams.movie_settings_path = m_savedSettingsPath;
        g_pVfs.reset();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteList(const std::string& entries)
    {
        Write("data/scripts/system/movies.xml", "<Movies><Movies_array>" + entries + "</Movies_array></Movies>");
    }
    // A list of plain movies, each file named after its movie.
    void LoadPlain(std::initializer_list<std::string> names)
    {
        std::string entries;
        for (const std::string& name : names) {
            Write("data/movies/" + name + ".xml", MovieFile("", "<life_time>1</life_time>"));
            entries += Entry(name, "data/movies/" + name + ".xml");
        }
        WriteList(entries);
        ASSERT_TRUE(m_manager.Load());
    }

    CMovieManager m_manager;
    std::string m_dir;

private:
    std::string m_savedSettingsPath;
    CMovieManager* m_previous = nullptr;
};

TEST_F(MovieManagerTest, LoadsTheListAndItsFilesOverSharedTemplates)
{
    Write("data/scripts/system/movie_settings.xml", kSettings);
    g_gameParams.movie_settings_path = "data/scripts/system/movie_settings.xml";
    Write("data/movies/intro.xml",
          MovieFile("name=\"IntroFile\" template=\"dialog\"",
                    "<life_time>2</life_time><Layers><Layer><resource>own_bg</resource></Layer></Layers>"));
    Write("data/movies/odd.xml", MovieFile("template=\"nothing\"", "<block_scene>true</block_scene>"));
    Write("data/movies/broken.xml", "<Scene><life_time>1</Scene>");
    Write("data/movies/other.xml", "<Film/>");
    WriteList(Entry("intro", "data/movies/intro.xml") + Entry("odd", "data/movies/odd.xml") +
              Entry("ghost", "data/movies/ghost.xml") + Entry("broken", "data/movies/broken.xml") +
              Entry("other", "data/movies/other.xml"));

    ASSERT_TRUE(m_manager.Load());
    ASSERT_NE(m_manager.GetInterfaceSettings(), nullptr);
    EXPECT_EQ(m_manager.GetInterfaceSettings()->GetTemplateCount(), 1u);
    EXPECT_EQ(m_manager.GetTemplateCount(), 2u) << "missing, corrupt and scene-less files are skipped";
    EXPECT_EQ(m_manager.FindTemplate("ghost"), nullptr);
    EXPECT_EQ(m_manager.FindTemplate("IntroFile"), nullptr) << "kept under the list's name";

    const TVeskarMovie* intro = m_manager.FindTemplate("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->name, "IntroFile");
    EXPECT_EQ(intro->template_name, "dialog");
    EXPECT_FLOAT_EQ(intro->life_time, 2.0f) << "the file overrides the shared template";
    EXPECT_TRUE(intro->cut_scene);
    EXPECT_EQ(intro->limit_group.name, "talk");
    ASSERT_EQ(intro->Layers.size(), 1u);
    EXPECT_EQ(intro->Layers[0].resource, "own_bg");

    const TVeskarMovie* odd = m_manager.FindTemplate("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->template_name, "nothing");
    EXPECT_FALSE(odd->cut_scene) << "an unknown shared template leaves the defaults";
    EXPECT_TRUE(odd->block_scene);

    // A reload overwrites a template in place (live movies point at it) and
    // keeps those the list no longer names.
    Write("data/movies/intro.xml", MovieFile("", "<life_time>7</life_time>"));
    WriteList(Entry("intro", "data/movies/intro.xml"));
    ASSERT_TRUE(m_manager.Load());
    EXPECT_EQ(m_manager.FindTemplate("intro"), intro);
    EXPECT_FLOAT_EQ(intro->life_time, 7.0f);
    EXPECT_FALSE(intro->cut_scene);
    EXPECT_NE(m_manager.FindTemplate("odd"), nullptr);
}

TEST_F(MovieManagerTest, ListFilesThatFailOrNameNothingReadable)
{
    EXPECT_FALSE(m_manager.LoadMoviesXml("data/scripts/system/none.xml"));
    Write("wrong_root.xml", "<Films><Movies_array/></Films>");
    EXPECT_FALSE(m_manager.LoadMoviesXml("wrong_root.xml"));
    Write("corrupt.xml", "<Movies><Movies_array>");
    EXPECT_FALSE(m_manager.LoadMoviesXml("corrupt.xml"));

    Write("all_missing.xml", "<Movies><Movies_array>" + Entry("a", "data/a.xml") + Entry("b", "data/b.xml") +
                                 "</Movies_array></Movies>");
    EXPECT_TRUE(m_manager.LoadMoviesXml("all_missing.xml"));
    EXPECT_EQ(m_manager.GetTemplateCount(), 0u);
    EXPECT_EQ(m_manager.GetInterfaceSettings(), nullptr) << "only Load reads the configuration";
}

TEST_F(MovieManagerTest, CreatesStartedMoviesByNameAndReleasesTheFirstOfAName)
{
    LoadPlain({"intro", "outro"});
    EXPECT_EQ(m_manager.CreateMovie(""), nullptr);
    EXPECT_EQ(m_manager.CreateMovie("unknown"), nullptr);
    EXPECT_EQ(m_manager.GetLiveCount(), 0u);

    CMovieImpl* first = m_manager.CreateMovie("intro");
    CMovieImpl* second = m_manager.CreateMovie("intro");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Built from their template; the first frame starts them.
    first->Update(0.0f);
    second->Update(0.0f);
    EXPECT_TRUE(first->IsStarted());
    EXPECT_EQ(first->GetMovieName(), "intro");
    EXPECT_EQ(first->GetTemplate(), m_manager.FindTemplate("intro"));
    EXPECT_EQ(m_manager.FindMovie("intro"), first);
    EXPECT_EQ(m_manager.FindMovies("intro"), std::list<CMovieImpl*>{first});
    EXPECT_TRUE(m_manager.FindMovies("outro").empty());

    EXPECT_TRUE(m_manager.ReleaseMovieByName("intro"));
    EXPECT_EQ(m_manager.FindMovie("intro"), second);
    EXPECT_FALSE(m_manager.ReleaseMovieByName("outro"));

    // Stopping all ends the playing movies and keeps them live.
    EXPECT_TRUE(m_manager.StopAllMovies());
    EXPECT_TRUE(second->IsEndProcessed());
    EXPECT_FALSE(m_manager.StopAllMovies());
    EXPECT_EQ(m_manager.GetLiveCount(), 1u);
}

TEST_F(MovieManagerTest, RedefinedNameTakesTheReplacementTemplateButKeepsItsName)
{
    LoadPlain({"intro", "intro_anna"});
    struct Redefiner : NameRedefinitions {
        std::string to;
        std::string MovieName(const std::string& name) override { return name == "intro" ? to : name; }
    } redefiner;
    redefiner.to = "intro_anna";
    ScopedBind<NameRedefinitions> bindNames{redefiner};
    CMovieImpl* movie = m_manager.CreateMovie("intro");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->GetTemplate(), m_manager.FindTemplate("intro_anna"));
    EXPECT_EQ(movie->GetMovieName(), "intro");
    EXPECT_EQ(m_manager.FindMovie("intro"), movie);
    EXPECT_EQ(m_manager.FindMovie("intro_anna"), nullptr);
    EXPECT_TRUE(m_manager.ReleaseMovieByName("intro"));

    // A replacement without template gives no movie.
    redefiner.to = "gone";
    EXPECT_EQ(m_manager.CreateMovie("intro"), nullptr);
    EXPECT_EQ(m_manager.GetLiveCount(), 0u);
}

// The oldest movie of a full group is closed the group's way: type 0 runs
// its clock out, so its next step ends it; type 1 fades it out at 700 a
// second from full opacity and ends it once it is gone; other types let it
// play on outside the group.
TEST_F(MovieManagerTest, LimitGroupsCloseTheirOldestMovies)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    const float savedDelta = engine->Timer_GetDelta(0);
    engine->Timer_SetDelta(0.1f, 0);  // the fade follows the frame's time

    struct Case {
        int closeType;
        int stepsToEnd;  // -1: it plays on
    };
    for (const Case& c : {Case{0, 1}, Case{1, 4}, Case{2, -1}}) {
        SCOPED_TRACE(c.closeType);
        Write("data/movies/a.xml", GroupedMovie("g", 1, c.closeType));
        Write("data/movies/wide.xml", GroupedMovie("g", 2, c.closeType));
        WriteList(Entry("a", "data/movies/a.xml") + Entry("wide", "data/movies/wide.xml"));
        ASSERT_TRUE(m_manager.Load());

        CMovieImpl* first = m_manager.CreateMovie("a");
        CMovieImpl* second = m_manager.CreateMovie("a");
        const MovieLimitGroup* group = m_manager.FindLimitGroup("g");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->members, std::deque<CMovieImpl*>{second}) << "the oldest leaves the group";
        EXPECT_FALSE(first->IsFinished()) << "the close takes effect as the movie plays";
        EXPECT_EQ(first->GetOpacity(), 255.0f);
        EXPECT_EQ(m_manager.GetLiveCount(), 2u) << "closing does not release";

        std::vector<float> opacities;
        int steps = 0;
        while (!first->IsFinished() && steps < 20) {
            first->Update(0.1f);
            opacities.push_back(first->GetOpacity());
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToEnd < 0 ? 20 : c.stepsToEnd);
        if (c.closeType == 1) {
            EXPECT_EQ(opacities, (std::vector<float>{185.0f, 115.0f, 45.0f, 0.0f})) << "a fast fade, not a cut";
        }
        EXPECT_TRUE(first->IsEndProcessed() || c.stepsToEnd < 0) << "an ended movie ran its end";
        EXPECT_FALSE(second->IsFinished());

        // A group whose last member goes disappears; the next start builds
        // it again with its own template's values.
        m_manager.AddToLimitGroup(second);
        EXPECT_EQ(group->members.size(), 1u) << "a member is not added twice";
        ASSERT_TRUE(m_manager.ReleaseMovie(second));
        EXPECT_EQ(m_manager.FindLimitGroup("g"), nullptr);
        CMovieImpl* third = m_manager.CreateMovie("wide");
        CMovieImpl* fourth = m_manager.CreateMovie("wide");
        group = m_manager.FindLimitGroup("g");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->max_count, 2);
        EXPECT_EQ(group->members, (std::deque<CMovieImpl*>{third, fourth}));
        third->Update(0.1f);
        EXPECT_FALSE(third->IsFinished());
        EXPECT_EQ(third->GetOpacity(), 255.0f);
        m_manager.ReleaseAllMovies();
    }
    engine->Timer_SetDelta(savedDelta, 0);
}

// Deleting every movie used to leave them in their limit group and in the
// release queue: the group's next start closed a freed movie, and the next
// frame could free a new movie at the old address.
TEST_F(MovieManagerTest, ReleasingEverythingEmptiesGroupsAndQueue)
{
    Write("data/movies/a.xml", GroupedMovie("g", 1, 1));
    WriteList(Entry("a", "data/movies/a.xml"));
    ASSERT_TRUE(m_manager.Load());

    for (bool shutdown : {false, true}) {
        SCOPED_TRACE(shutdown);
        CMovieImpl* old = m_manager.CreateMovie("a");
        ASSERT_NE(old, nullptr);
        m_manager.QueueRelease(old);
        m_manager.QueueRelease(old);
        if (shutdown)
            m_manager.Shutdown();
        else
            m_manager.ReleaseAllMovies();
        EXPECT_EQ(m_manager.GetLiveCount(), 0u);
        EXPECT_EQ(m_manager.FindLimitGroup("g"), nullptr);
        EXPECT_EQ(m_manager.GetPendingCount(), 0u);

        CMovieImpl* fresh = m_manager.CreateMovie("a");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(m_manager.FindLimitGroup("g")->members, std::deque<CMovieImpl*>{fresh});
        m_manager.ReleaseAllPending();
        EXPECT_TRUE(m_manager.IsLive(fresh));
        EXPECT_FALSE(fresh->IsFinished());
        m_manager.ReleaseAllMovies();
    }
    EXPECT_EQ(m_manager.GetInterfaceSettings(), nullptr) << "shutdown drops the configuration";
}

TEST_F(MovieManagerTest, QueuedReleasesFreeEachMovieOnce)
{
    LoadPlain({"a"});
    CMovieImpl* first = m_manager.CreateMovie("a");
    CMovieImpl* second = m_manager.CreateMovie("a");
    m_manager.QueueRelease(first);
    m_manager.QueueRelease(nullptr);
    m_manager.QueueRelease(first);
    EXPECT_EQ(m_manager.GetPendingCount(), 2u);
    EXPECT_TRUE(m_manager.IsLive(first)) << "queued movies live until the queue is emptied";

    CMovieManager::ReleaseQueued();  // the frame's entry, on the installed manager
    EXPECT_EQ(m_manager.GetPendingCount(), 0u);
    EXPECT_FALSE(m_manager.IsLive(first));
    EXPECT_EQ(m_manager.FindMovie("a"), second);

    // A movie released directly leaves the queue with it.
    m_manager.QueueRelease(second);
    EXPECT_TRUE(m_manager.ReleaseMovie(second));
    EXPECT_EQ(m_manager.GetPendingCount(), 0u);
}

TEST_F(MovieManagerTest, CyclingWrapsRoundTheLiveMoviesInNameOrder)
{
    EXPECT_EQ(m_manager.CycleMovie(-1), nullptr);
    EXPECT_EQ(m_manager.CycleMovie(1), nullptr);
    LoadPlain({"c", "a", "b"});
    CMovieImpl* c = m_manager.CreateMovie("c");
    CMovieImpl* a = m_manager.CreateMovie("a");
    CMovieImpl* b = m_manager.CreateMovie("b");
    EXPECT_EQ(m_manager.CycleMovie(0), a);
    EXPECT_EQ(m_manager.CycleMovie(-1), c);
    EXPECT_EQ(m_manager.CycleMovie(1), a);
    EXPECT_EQ(m_manager.CycleMovie(1), b);
}

TEST_F(MovieManagerTest, BlockingAsksPlayingMoviesTemplates)
{
    Write("data/movies/cut.xml", MovieFile("", "<cut_scene>true</cut_scene>"));
    Write("data/movies/hide.xml", MovieFile("", "<hide_gui_element>true</hide_gui_element>"));
    Write("data/movies/plain.xml", MovieFile("", ""));
    WriteList(Entry("cut", "data/movies/cut.xml") + Entry("hide", "data/movies/hide.xml") +
              Entry("plain", "data/movies/plain.xml"));
    ASSERT_TRUE(m_manager.Load());

    m_manager.CreateMovie("plain")->Update(0.0f);
    EXPECT_FALSE(m_manager.AnyBlockingMovie());
    EXPECT_FALSE(m_manager.AnyMovieBlocksInput());
    CMovieImpl* cut = m_manager.CreateMovie("cut");
    EXPECT_FALSE(m_manager.AnyBlockingMovie()) << "not playing before its first frame";
    cut->Update(0.0f);
    EXPECT_TRUE(m_manager.AnyBlockingMovie());
    EXPECT_FALSE(m_manager.AnyMovieBlocksInput());
    cut->SetFinished(true);
    EXPECT_FALSE(m_manager.AnyBlockingMovie()) << "a finished movie blocks nothing";
    m_manager.CreateMovie("hide")->Update(0.0f);
    EXPECT_TRUE(m_manager.AnyMovieBlocksInput());
}

}  // namespace
