// A movie manager for tests that makes the movies of the templates it was
// given, as the real manager does from its movie files, and notes each name
// it made. It stands in as the manager for its life and puts the previous
// one back, releasing its movies, when it goes. Main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "xml/TVeskarMovie.h"

namespace test {

class TemplateMovieManager : public CMovieManager {
public:
    TemplateMovieManager() { m_previous = SetInstance(this); }
    ~TemplateMovieManager() override
    {
        ReleaseAllMovies();
        SetInstance(m_previous);
    }
    TemplateMovieManager(const TemplateMovieManager&) = delete;
    TemplateMovieManager& operator=(const TemplateMovieManager&) = delete;

    CMovieImpl* CreateMovie(const std::string& name) override
    {
        auto found = templates.find(name);
        if (found == templates.end())
            return nullptr;
        created.push_back(name);
        CMovieImpl* movie = AdoptLive(name, new CMovieImpl());
        movie->SetTemplate(&found->second);
        return movie;
    }
    void Define(const std::string& name, float lifeTime) { templates[name].life_time = lifeTime; }

    std::map<std::string, TVeskarMovie> templates;
    std::vector<std::string> created;

private:
    CMovieManager* m_previous = nullptr;
};

}  // namespace test
