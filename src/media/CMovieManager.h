// The movie manager: movie templates of "data/scripts/system/movies.xml"
// and the live movies made from them.
//
// Main thread. For now there are no movies; templates, creation and release
// will live here.
#pragma once

class CMovieManager {
public:
    static void Init();
    static void ReleaseQueued();
    static void ReleaseAll();
};
