// The object actions' movie hook in the scene: a StopMovie action of a
// scene holder ends the first live movie of that name.
#include <gtest/gtest.h>

#include <string>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "scene/SceneActionHooks.h"

namespace {

class HookMovieManager : public CMovieManager {
public:
    CMovieImpl* Adopt(const std::string& name)
    {
        CMovieImpl* movie = AdoptLive(name, new CMovieImpl());
        movie->Start();
        return movie;
    }
};

TEST(SceneActionHooksMovie, FinishMovieEndsTheFirstLiveMovieOfTheName)
{
    HookMovieManager movies;
    CMovieManager* previous = CMovieManager::SetInstance(&movies);
    CMovieImpl* first = movies.Adopt("intro");
    CMovieImpl* second = movies.Adopt("intro");
    CMovieImpl* other = movies.Adopt("intro2");

    SceneActionHooks hooks;
    hooks.FinishMovie("intro");
    hooks.FinishMovie("nothing");
    EXPECT_TRUE(first->IsFinished());
    EXPECT_FALSE(second->IsFinished());
    EXPECT_FALSE(other->IsFinished()) << "names compare exactly";
    EXPECT_EQ(movies.GetLiveCount(), 3u) << "finishing releases nothing";
    CMovieManager::SetInstance(previous);
}

}  // namespace
