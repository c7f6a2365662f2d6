// The media layer's state shared between tests: the movie manager's movies
// and templates, and the particle layer's emitters (their library handles
// are given back; the library itself is the engine's reset).
#include "media/CMovieManager.h"
#include "media/particles/MP_Manager.h"
#include "support/TestEnvironment.h"

namespace {

const bool kMediaMovies =
    test::AddResetBetweenTests("movie manager", test::kResetMedia, [] { CMovieManager::ReleaseAll(); });
const bool kMediaParticles =
    test::AddResetBetweenTests("particle layer", test::kResetMedia, [] { MP_Manager::GetInstance().Reset(); });

}  // namespace
