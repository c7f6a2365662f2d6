#include "media/MovieRef.h"

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"

namespace {

// The movie updates and draws only while its own active flag is set; a
// holder that takes a movie switches it on.
void TakeMovie(CMovieImpl* movie, bool start)
{
    if (!movie)
        return;
    if (start)
        movie->Start();
    movie->SetActiveFlag(true);
}

}  // namespace

MovieRef::MovieRef(const std::string& templateName)
{
    if (templateName.empty())
        return;
    movie = CMovieManager::Instance().CreateMovie(templateName);
    TakeMovie(movie, true);
}

MovieRef::MovieRef(CMovieImpl* held) : movie(held)
{
    TakeMovie(movie, false);
}

void MovieRef::Replace(CMovieImpl* next)
{
    if (movie)
        CMovieManager::Instance().ReleaseMovie(movie);
    movie = next;
    TakeMovie(movie, true);
}

bool MovieRef::IsRunning() const
{
    return movie && !movie->IsFinished();
}

void MovieRef::Update(float dt)
{
    if (!movie)
        return;
    ++updateDepth;
    movie->Update(dt);
    --updateDepth;
}

void MovieRef::Render(const RenderState& state, bool flag)
{
    if (!movie || flag != layerFlag)
        return;
    movie->SetAlpha(static_cast<uint8_t>(static_cast<int>(alpha)));
    movie->Render(state);
}

void MovieRef::RenderWithOffset(const hgeVector* offset, bool flag)
{
    if (!movie || flag != layerFlag)
        return;
    movie->SetAlpha(static_cast<uint8_t>(static_cast<int>(alpha)));
    RenderState state;
    state.m[0] = scale;
    state.m[3] = scale;
    state.m[4] = x + (offset ? offset->x : 0.0f);
    state.m[5] = y + (offset ? offset->y : 0.0f);
    state.material = g_defaultMaterial.get();
    movie->Render(state);
}

void ReleaseMovieRef(MovieRef& ref) noexcept
{
    if (!ref.movie)
        return;
    CMovieManager::Instance().QueueRelease(ref.movie);
    ref.movie = nullptr;
}
