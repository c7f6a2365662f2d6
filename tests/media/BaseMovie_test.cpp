// The movie display object against a stand-in movie manager whose movies
// record what is done to them: choosing, restarting and dropping a movie,
// stepping and drawing it, and leaving the tree when it is over.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/BaseMovie.h"
#include "objects/RenderState.h"

namespace {

// What happened to one movie; kept outside it, since the manager deletes it.
struct MovieLog {
    int starts = 0;
    int releases = 0;  // resource releases
    int stops = 0;
    bool deleted = false;
    std::vector<float> steps;
    std::vector<RenderState> draws;
};

// Ends once its clock reaches its life time.
class FakeMovie : public CMovieImpl {
public:
    FakeMovie(MovieLog* log, float lifeTime) : m_log(log), m_lifeTime(lifeTime) {}
    ~FakeMovie() override { m_log->deleted = true; }

    void Start() override
    {
        CMovieImpl::Start();
        ++m_log->starts;
        m_clock = 0.0f;
    }
    void Stop() override
    {
        CMovieImpl::Stop();
        ++m_log->stops;
    }
    void Update(float dt) override
    {
        m_log->steps.push_back(dt);
        m_clock += dt;
        if (m_clock >= m_lifeTime)
            SetFinished(true);
    }
    void Release() override { ++m_log->releases; }
    void Render(const RenderState& state) override { m_log->draws.push_back(state); }

private:
    MovieLog* m_log;
    float m_lifeTime;
    float m_clock = 0.0f;
};

// Knows the movies "intro" (1 s) and "loop" (endless); "stray" answers a
// movie that it never files as live (the test owns it).
class FakeManager : public CMovieManager {
public:
    FakeManager() { m_previous = SetInstance(this); }
    ~FakeManager() override
    {
        // Before the logs go: the movies write to them as they die.
        ReleaseAllMovies();
        SetInstance(m_previous);
    }

    CMovieImpl* CreateMovie(const std::string& name) override
    {
        created.push_back(name);
        if (name == "stray")
            return stray.get();
        float life = 0.0f;
        if (name == "intro")
            life = 1.0f;
        else if (name == "loop")
            life = 1e9f;
        else
            return nullptr;
        logs.push_back(std::make_unique<MovieLog>());
        return AdoptLive(name, new FakeMovie(logs.back().get(), life));
    }

    MovieLog& Log(size_t i) { return *logs.at(i); }

    std::vector<std::string> created;
    std::vector<std::unique_ptr<MovieLog>> logs;
    MovieLog strayLog;
    std::unique_ptr<FakeMovie> stray = std::make_unique<FakeMovie>(&strayLog, 1.0f);

private:
    CMovieManager* m_previous = nullptr;
};

// Counts its own updates and its lifetime.
class Child : public BaseObject {
public:
    explicit Child(int* updates) : m_updates(updates) {}
    void Update(float dt) override
    {
        ++*m_updates;
        BaseObject::Update(dt);
    }

private:
    int* m_updates;
};

class MovieObject : public BaseMovie {
public:
    explicit MovieObject(bool* deleted) : m_deleted(deleted) {}
    ~MovieObject() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST(BaseMovie, SetMovieStartsTheMovieAndStepsItOnceByZero)
{
    FakeManager manager;
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_FALSE(object->GetRemoveWhenFinished());

    object->SetMovie("intro");
    ASSERT_NE(object->GetMovie(), nullptr);
    EXPECT_EQ(manager.FindMovie("intro"), object->GetMovie());
    EXPECT_EQ(manager.Log(0).starts, 1);
    EXPECT_EQ(manager.Log(0).steps, std::vector<float>{0.0f});

    object->Update(0.25f);
    object->RestartMovie();
    EXPECT_EQ(manager.Log(0).starts, 2);
    EXPECT_EQ(manager.Log(0).steps, (std::vector<float>{0.0f, 0.25f, 0.0f}));
}

TEST(BaseMovie, SetMovieDropsThePreviousMovie)
{
    FakeManager manager;
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    object->SetMovie("intro");
    object->SetMovie("loop");
    EXPECT_TRUE(manager.Log(0).deleted) << "the manager released the first movie";
    EXPECT_EQ(manager.Log(0).stops, 1);
    EXPECT_EQ(manager.Log(0).releases, 0);
    EXPECT_EQ(manager.GetLiveCount(), 1u);
    EXPECT_EQ(manager.FindMovie("loop"), object->GetMovie());

    // An unknown name leaves the object without a movie.
    object->SetMovie("nosuch");
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_TRUE(manager.Log(1).deleted);
    EXPECT_EQ(manager.GetLiveCount(), 0u);
    EXPECT_EQ(manager.created, (std::vector<std::string>{"intro", "loop", "nosuch"}));
}

TEST(BaseMovie, StopMovieTellsWhetherTheManagerReleasedIt)
{
    FakeManager manager;
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    EXPECT_FALSE(object->StopMovie()) << "no movie";

    object->SetMovie("loop");
    EXPECT_TRUE(object->StopMovie());
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_TRUE(manager.Log(0).deleted);

    // A movie the manager does not hold is only released, not deleted.
    object->SetMovie("stray");
    ASSERT_EQ(object->GetMovie(), manager.stray.get());
    EXPECT_FALSE(object->StopMovie());
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_EQ(manager.strayLog.releases, 1);
    EXPECT_FALSE(manager.strayLog.deleted);
}

TEST(BaseMovie, DestroyingTheObjectGivesTheMovieBack)
{
    FakeManager manager;
    {
        intrusive_ptr<BaseMovie> object(new BaseMovie());
        object->SetMovie("loop");
        ASSERT_EQ(manager.GetLiveCount(), 1u);
    }
    EXPECT_TRUE(manager.Log(0).deleted);
    EXPECT_EQ(manager.GetLiveCount(), 0u);
}

TEST(BaseMovie, WithoutAMovieOnlyTheChildrenAreHandled)
{
    FakeManager manager;
    int updates = 0;
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    object->AddChild(new Child(&updates));
    object->SetMovie("nosuch");
    object->Update(0.1f);
    EXPECT_EQ(updates, 1);
    object->Render(RenderState());  // nothing to draw, nothing breaks

    object->SetVisible(false);
    object->Update(0.1f);
    EXPECT_EQ(updates, 1) << "a hidden object's children are not updated";
}

TEST(BaseMovie, AFinishedMovieStaysUnlessTheObjectIsToGo)
{
    FakeManager manager;
    intrusive_ptr<BaseObject> parent(new BaseObject());
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    parent->AddChild(object.get());
    object->SetMovie("intro");
    parent->Update(2.0f);
    EXPECT_TRUE(object->GetMovie()->IsFinished());
    EXPECT_EQ(object->GetParent(), parent.get());
    EXPECT_FALSE(manager.Log(0).deleted);
}

TEST(BaseMovie, TheFrameTheMovieEndsRemovesTheObjectAndItsMovie)
{
    FakeManager manager;
    int childUpdates = 0;
    int siblingUpdates = 0;
    bool deleted = false;
    intrusive_ptr<BaseObject> parent(new BaseObject());
    auto* object = new MovieObject(&deleted);
    parent->AddChild(object);
    parent->AddChild(new Child(&siblingUpdates));
    object->AddChild(new Child(&childUpdates));
    object->SetRemoveWhenFinished(true);
    object->SetMovie("intro");

    parent->Update(0.5f);  // still playing
    EXPECT_EQ(object->GetParent(), parent.get());
    EXPECT_EQ(childUpdates, 1);
    EXPECT_EQ(siblingUpdates, 1);

    parent->Update(0.5f);  // the movie reports finished in this frame
    EXPECT_TRUE(deleted) << "nothing else held the object once it left its parent";
    EXPECT_TRUE(manager.Log(0).deleted);
    EXPECT_EQ(manager.Log(0).stops, 1);
    EXPECT_EQ(manager.GetLiveCount(), 0u);
    EXPECT_EQ(childUpdates, 2) << "its own children still got this frame's update";
    EXPECT_EQ(siblingUpdates, 1) << "the walk over its siblings ends with it this frame";
    EXPECT_EQ(parent->GetChildCount(), 1u);

    parent->Update(0.5f);
    EXPECT_EQ(siblingUpdates, 2);
}

TEST(BaseMovie, AnObjectHeldElsewhereOutlivesItsRemoval)
{
    FakeManager manager;
    bool deleted = false;
    intrusive_ptr<BaseObject> parent(new BaseObject());
    intrusive_ptr<MovieObject> object(new MovieObject(&deleted));
    parent->AddChild(object.get());
    object->SetRemoveWhenFinished(true);
    object->SetMovie("intro");
    object->Update(1.0f);  // stepped directly, not through the parent's walk
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_EQ(object->GetMovie(), nullptr);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST(BaseMovie, RenderHandsTheMovieTheObjectsMatrix)
{
    FakeManager manager;
    intrusive_ptr<BaseObject> parent(new BaseObject());
    intrusive_ptr<BaseMovie> object(new BaseMovie());
    parent->AddChild(object.get());
    parent->SetPos(10, 20);
    object->SetPos(5, 5);
    object->SetMovie("loop");

    RenderState given;
    given.alpha = 77;
    given.m[4] = 999;  // replaced by the object's own matrix
    object->UpdateGlobalTransform();  // the object alone: (5, 5)
    object->Render(given);
    ASSERT_EQ(manager.Log(0).draws.size(), 1u);
    const RenderState& drawn = manager.Log(0).draws[0];
    EXPECT_EQ(drawn.alpha, 77);
    EXPECT_EQ(drawn.m[4], 5.0f);
    EXPECT_EQ(drawn.m[5], 5.0f);

    // Drawn at once through the tree: under the parent, at (15, 25).
    RenderState root;
    BaseObject::EmitForRender(parent.get(), &root, RenderState(), 1);
    RenderState own;
    ASSERT_TRUE(BaseObject::EmitForRender(object.get(), &own, root, 1));
    ASSERT_EQ(manager.Log(0).draws.size(), 2u);
    EXPECT_EQ(manager.Log(0).draws[1].m[4], 15.0f);
    EXPECT_EQ(manager.Log(0).draws[1].m[5], 25.0f);

    object->SetVisible(false);
    object->Render(given);
    EXPECT_EQ(manager.Log(0).draws.size(), 2u) << "a hidden movie object draws nothing";
}

TEST(CMovieManager, ReleasesOnlyLiveMoviesAndEmptiesItsQueueOnce)
{
    FakeManager manager;
    CMovieImpl* first = manager.CreateMovie("loop");
    CMovieImpl* second = manager.CreateMovie("loop");
    EXPECT_EQ(manager.FindMovie("loop"), first) << "the first of a name is found";
    EXPECT_FALSE(manager.ReleaseMovie(nullptr));
    EXPECT_FALSE(manager.ReleaseMovie(manager.stray.get()));
    EXPECT_FALSE(manager.strayLog.deleted);

    manager.QueueRelease(first);
    manager.QueueRelease(first);
    manager.QueueRelease(nullptr);
    manager.ReleaseAllPending();
    EXPECT_TRUE(manager.Log(0).deleted);
    EXPECT_EQ(manager.Log(0).stops, 1);
    EXPECT_EQ(manager.FindMovie("loop"), second);

    manager.QueueRelease(second);
    manager.ReleaseAllMovies();  // deletes without stopping
    EXPECT_TRUE(manager.Log(1).deleted);
    EXPECT_EQ(manager.Log(1).stops, 0);
    manager.ReleaseAllPending();  // the queue went with the movies
    EXPECT_EQ(manager.GetLiveCount(), 0u);
}

TEST(CMovieManager, KnowsNoTemplatesYet)
{
    CMovieManager& builtIn = CMovieManager::Instance();
    EXPECT_EQ(builtIn.CreateMovie(""), nullptr);
    EXPECT_EQ(builtIn.CreateMovie("intro"), nullptr);
    EXPECT_EQ(builtIn.GetLiveCount(), 0u);
    {
        FakeManager manager;
        EXPECT_EQ(&CMovieManager::Instance(), &manager);
    }
    EXPECT_EQ(&CMovieManager::Instance(), &builtIn);
}

}  // namespace
