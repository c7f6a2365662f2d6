// The movie holder against a stand-in movie manager: making and starting a
// movie by name, stepping and drawing it in its own pass, and handing it
// back once.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/MovieRef.h"
#include "objects/RenderState.h"

namespace {

struct HeldMovieLog {
    int starts = 0;
    bool deleted = false;
    std::vector<float> steps;
    std::vector<RenderState> draws;
    std::vector<uint8_t> alphaAtDraw;
};

class HeldMovie : public CMovieImpl {
public:
    explicit HeldMovie(HeldMovieLog* log) : m_log(log) {}
    ~HeldMovie() override { m_log->deleted = true; }
    void Start() override
    {
        CMovieImpl::Start();
        ++m_log->starts;
    }
    void Update(float dt) override { m_log->steps.push_back(dt); }
    void Render(const RenderState& state) override
    {
        m_log->draws.push_back(state);
        m_log->alphaAtDraw.push_back(GetAlpha());
    }

private:
    HeldMovieLog* m_log;
};

// Knows the template "skin" only.
class HolderManager : public CMovieManager {
public:
    HolderManager() { m_previous = SetInstance(this); }
    ~HolderManager() override
    {
        ReleaseAllMovies();
        SetInstance(m_previous);
    }
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        if (name != "skin")
            return nullptr;
        logs.push_back(std::make_unique<HeldMovieLog>());
        return AdoptLive(name, new HeldMovie(logs.back().get()));
    }
    HeldMovie* MakeUnstarted()
    {
        logs.push_back(std::make_unique<HeldMovieLog>());
        return static_cast<HeldMovie*>(AdoptLive("made", new HeldMovie(logs.back().get())));
    }

    std::vector<std::unique_ptr<HeldMovieLog>> logs;

private:
    CMovieManager* m_previous = nullptr;
};

TEST(MovieRef, UnknownOrEmptyNameHoldsNothing)
{
    HolderManager manager;
    for (const char* name : {"", "nobody"}) {
        MovieRef ref{std::string(name)};
        EXPECT_EQ(ref.GetMovie(), nullptr) << name;
        EXPECT_FALSE(ref.IsRunning());
        ref.Update(0.1f);
        ref.RenderWithOffset(nullptr, false);
        ReleaseMovieRef(ref);
    }
    EXPECT_EQ(manager.GetLiveCount(), 0u);
}

TEST(MovieRef, NamedHolderStartsAndRunsUntilTheMovieEnds)
{
    HolderManager manager;
    MovieRef ref{std::string("skin")};
    ASSERT_NE(ref.GetMovie(), nullptr);
    EXPECT_EQ(manager.logs[0]->starts, 1);
    EXPECT_TRUE(ref.GetMovie()->IsActive());
    EXPECT_TRUE(ref.IsRunning());
    ref.Update(0.25f);
    EXPECT_EQ(manager.logs[0]->steps, std::vector<float>{0.25f});
    EXPECT_EQ(ref.updateDepth, 0);
    ref.GetMovie()->SetFinished(true);
    EXPECT_FALSE(ref.IsRunning());
}

TEST(MovieRef, PointerHolderActivatesWithoutStarting)
{
    HolderManager manager;
    HeldMovie* movie = manager.MakeUnstarted();
    movie->SetActiveFlag(false);
    MovieRef ref(movie);
    EXPECT_EQ(manager.logs[0]->starts, 0);
    EXPECT_TRUE(movie->IsActive());
}

TEST(MovieRef, DrawsOnlyInItsOwnPassWithItsAlpha)
{
    HolderManager manager;
    MovieRef ref{std::string("skin")};
    HeldMovieLog& log = *manager.logs[0];
    ref.GetMovie()->SetAlpha(200);
    ref.SetAlpha(77.9f);
    RenderState state;
    state.m[4] = 3.0f;

    ref.Render(state, true);
    EXPECT_TRUE(log.draws.empty());
    EXPECT_EQ(ref.GetMovie()->GetAlpha(), 200) << "the other pass leaves the opacity alone";

    ref.Render(state, false);
    ASSERT_EQ(log.draws.size(), 1u);
    EXPECT_EQ(log.alphaAtDraw[0], 77);
    EXPECT_FLOAT_EQ(log.draws[0].m[4], 3.0f);

    ref.SetLayerFlag(true);
    ref.RenderWithOffset(nullptr, false);
    EXPECT_EQ(log.draws.size(), 1u);
}

TEST(MovieRef, OffsetAndPositionAreNotScaled)
{
    HolderManager manager;
    MovieRef ref{std::string("skin")};
    ref.SetScale(2.0f);
    ref.SetPosition(hgeVector(10.0f, 20.0f));
    const hgeVector offset(5.0f, 5.0f);
    ref.RenderWithOffset(&offset, false);
    ref.RenderWithOffset(nullptr, false);
    const std::vector<RenderState>& draws = manager.logs[0]->draws;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_FLOAT_EQ(draws[0].MapX(1.0f, 1.0f), 17.0f);
    EXPECT_FLOAT_EQ(draws[0].MapY(1.0f, 1.0f), 27.0f);
    EXPECT_FLOAT_EQ(draws[0].m[1], 0.0f);
    EXPECT_FLOAT_EQ(draws[0].m[2], 0.0f);
    EXPECT_EQ(draws[0].alpha, 255);
    EXPECT_EQ(draws[0].clip, nullptr);
    EXPECT_FLOAT_EQ(draws[1].m[4], 10.0f);
    EXPECT_FLOAT_EQ(draws[1].m[5], 20.0f);
}

TEST(MovieRef, ReleaseQueuesOnceAndReplaceReleasesAtOnce)
{
    HolderManager manager;
    MovieRef ref{std::string("skin")};
    ReleaseMovieRef(ref);
    ReleaseMovieRef(ref);
    EXPECT_EQ(ref.GetMovie(), nullptr);
    EXPECT_FALSE(manager.logs[0]->deleted) << "freed at the next frame, not now";
    manager.ReleaseAllPending();
    EXPECT_TRUE(manager.logs[0]->deleted);
    EXPECT_EQ(manager.GetLiveCount(), 0u);

    MovieRef swapping{std::string("skin")};
    HeldMovie* next = manager.MakeUnstarted();
    swapping.Replace(next);
    EXPECT_TRUE(manager.logs[1]->deleted) << "the old movie goes at once";
    EXPECT_EQ(swapping.GetMovie(), next);
    EXPECT_EQ(manager.logs[2]->starts, 1);
    swapping.Replace(nullptr);
    EXPECT_TRUE(manager.logs[2]->deleted);
    EXPECT_FALSE(swapping.IsRunning());
}

}  // namespace
