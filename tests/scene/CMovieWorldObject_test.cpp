// The movie world object with a stand-in movie manager whose movies paint a
// square and end after a second: opening by name, the loop flag, drawing
// at the object's place, handing the movie back, and that the pointer and
// the tree's render pass pass it by.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SceneDrawKit.h"
#include "scene/TStateHidingObjDesc.h"  // the registry kit resizes state lists
#include "WorldObjectRegistryKit.h"
#include "engine/geometry/hgeVector.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/RenderState.h"
#include "scene/CMovieWorldObject.h"

namespace {

constexpr uint32_t kMovieBlue = 0x0000FFu;

// A movie one second long that paints its sprite where it is drawn.
class PaintMovie : public CMovieImpl {
public:
    explicit PaintMovie(hgeSprite* sprite) : m_sprite(sprite) {}
    void Start() override
    {
        CMovieImpl::Start();
        ++starts;
        elapsed = 0.0f;
        SetFinished(false);  // a stand-in without template rewinds itself
    }
    void Update(float dt) override
    {
        elapsed += dt;
        if (elapsed >= 1.0f)
            SetFinished(true);
    }
    void Release() override { ++releases; }
    void Render(const RenderState& state) override
    {
        if (m_sprite && state.alpha > 0)
            m_sprite->Render(state.m[4], state.m[5]);
    }

    static inline int starts = 0;
    static inline int releases = 0;
    float elapsed = 0.0f;

private:
    hgeSprite* m_sprite;
};

// Knows the templates it is given; each movie is live with it until
// released.
class StubMovieManager : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        asked.insert(name);
        if (!known.count(name))
            return nullptr;
        auto* movie = new PaintMovie(sprite);
        movie->Start();
        return AdoptLive(name, movie);
    }
    std::set<std::string> known;
    std::set<std::string> asked;
    hgeSprite* sprite = nullptr;
};

class MovieWorldObjects : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        if (HasFatalFailure())
            return;
        manager.known = {"waterfall"};
        manager.sprite = MakeSprite(8, 8, 0xFF0000FFu);
        previous = CMovieManager::SetInstance(&manager);
        PaintMovie::starts = PaintMovie::releases = 0;
    }
    void TearDown() override
    {
        manager.ReleaseAllMovies();
        CMovieManager::SetInstance(previous);
        DrawBench::TearDown();
    }
    StubMovieManager manager;
    CMovieManager* previous = nullptr;
};

TEST_F(MovieWorldObjects, OpensTheMovieOfItsNameOrRefusesIt)
{
    CMovieWorldObject object(nullptr);
    object.MarkNotCounted();
    EXPECT_FALSE(object.SetMovie(nullptr));
    EXPECT_TRUE(manager.asked.empty()) << "a null name asks nothing";
    EXPECT_FALSE(object.InitFromName(""));
    EXPECT_FALSE(object.InitFromName("lava"));
    EXPECT_EQ(object.GetMovie(), nullptr);
    EXPECT_EQ(manager.GetLiveCount(), 0u);

    ASSERT_TRUE(object.InitFromName("waterfall"));
    EXPECT_EQ(manager.FindMovie("waterfall"), object.GetMovie());
    std::string name;
    object.GetMovieName(name);
    EXPECT_EQ(name, "waterfall");
    EXPECT_FALSE(object.HandlesMessage());
    ASSERT_NE(object.GetMovieParams(), nullptr);
    EXPECT_EQ(object.GetDescription(), nullptr) << "its own parameters are not its description";

    object.Release();
    EXPECT_EQ(manager.GetLiveCount(), 0u) << "handed back to the manager";
    EXPECT_EQ(PaintMovie::releases, 1);
    EXPECT_EQ(object.GetMovie(), nullptr);
    object.Release();
    EXPECT_EQ(PaintMovie::releases, 1) << "a second release is harmless";
}

TEST_F(MovieWorldObjects, ForwardsItsStepAndStartsAgainOnlyWhenLooping)
{
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        CMovieWorldObject object(nullptr);
        object.MarkNotCounted();
        object.Update(0.5f);  // no movie yet: nothing happens
        object.SetLoop(loop);
        ASSERT_TRUE(object.SetMovie("waterfall"));
        auto* movie = static_cast<PaintMovie*>(object.GetMovie());
        const int startsBefore = PaintMovie::starts;

        object.Update(0.6f);
        EXPECT_FLOAT_EQ(movie->elapsed, 0.6f);
        object.Update(0.6f);
        EXPECT_EQ(movie->IsFinished(), !loop);
        EXPECT_EQ(PaintMovie::starts - startsBefore, loop ? 1 : 0);
        if (loop) {
            EXPECT_EQ(movie->elapsed, 0.0f) << "the template plays again from its start";
            object.Update(1.0f);
            EXPECT_EQ(PaintMovie::starts - startsBefore, 2) << "every time it ends";
        }
        object.Release();
    }
}

TEST_F(MovieWorldObjects, DrawsItsMovieOnlyWhenAskedAndIsNeverHit)
{
    CMovieWorldObject object(nullptr);
    object.MarkNotCounted();
    object.SetPosition(hgeVector(120.0f, 80.0f));
    object.Draw();
    EXPECT_EQ(Pixel(123, 83), 0u) << "no movie, nothing drawn";

    ASSERT_TRUE(object.SetMovie("waterfall"));
    object.SetRotation(1.0f);
    object.SetScale(hgeVector(3.0f, 3.0f));
    object.SetOpacity(0);
    object.Draw();
    EXPECT_EQ(Pixel(123, 83), kMovieBlue) << "at its place, without its scale, turn or alpha";
    EXPECT_EQ(Pixel(131, 83), 0u);
    EXPECT_FALSE(object.HitTest(hgeVector(123.0f, 83.0f)));

    object.SetPosition(hgeVector(300.0f, 80.0f));
    object.Render(DefaultState());
    EXPECT_EQ(Pixel(303, 83), 0u) << "the tree's render pass leaves it to its owner";
    object.Release();
}

TEST_F(MovieWorldObjects, TheFactoryMakesKindThreeFromTheRecordsMovieWithItsLoopFlag)
{
    regkit::Game game;
    game.GetRootObject()->SetLayer(10);
    GameEntry* entry = regkit::AddEntry(&game);
    THOObject record;
    record.name = "lava";
    record.type = 3;
    record.layer = 2;
    record.loop = true;
    EXPECT_EQ(CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr), nullptr)
        << "no movie of that name";
    EXPECT_TRUE(entry->objects.empty());

    record.name = "waterfall";
    auto* object =
        dynamic_cast<CMovieWorldObject*>(CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr));
    ASSERT_NE(object, nullptr) << "a movie object needs no description";
    EXPECT_EQ(entry->objects.front(), object);
    EXPECT_EQ(object->GetParent(), game.GetRootObject());
    EXPECT_EQ(object->GetKind(), 3);
    EXPECT_EQ(object->GetLayer(), 12);
    EXPECT_EQ(object->m_descLayer, 2);
    EXPECT_TRUE(object->IsLooping());
    EXPECT_EQ(manager.FindMovie("waterfall"), object->GetMovie());

    auto* made = dynamic_cast<CMovieWorldObject*>(CWorldObjectRegistry::CreateWorldObject("waterfall", 3, entry, 5, false));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsLooping());
    EXPECT_EQ(made->m_stateLayer, 5);
    EXPECT_EQ(manager.GetLiveCount(), 2u);

    made->SetPosition(hgeVector(60.0f, 60.0f));
    made->Draw();
    EXPECT_EQ(Pixel(62, 62), kMovieBlue);

    CWorldObjectRegistry::ReleaseAllGames();
    EXPECT_EQ(manager.GetLiveCount(), 0u) << "releasing the games hands the movies back";
}

}  // namespace
