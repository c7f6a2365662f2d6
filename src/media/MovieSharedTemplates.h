// The shared movie templates of the movie interface configuration (the file
// named by the game parameter "movie_settings_path"): whole movie records
// that a movie file names in its "template" attribute to start from.
//
// Only the templates are read here; the configuration's GUI templates are
// left to the code that builds a movie layer's controls. Owned by the movie
// manager, read once at start-up; main thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "xml/PuXmlBindingFwd.h"
#include "xml/TVeskarMovie.h"

// The configuration file's root element, whatever its name. Undeclared
// members (the GUI templates among them) are dropped when read.
struct TMovieSharedTemplatesConfig {
    std::string gui_path;                       // the GUI interface of the movie controls
    std::vector<TVeskarMovie> movie_templates;  // items "template"
};
void DeclareXml(pugi::XmlDecl<TMovieSharedTemplatesConfig>& d);

class MovieSharedTemplates {
public:
    // Reads the file (disk, then the virtual file system): false for a
    // missing file (silently) or a corrupt one (after the corrupt-file box),
    // which leaves no templates. Shared templates never carry layers.
    bool Load(const std::string& path);
    // Copies the shared template named by the movie's `template` into the
    // movie, which keeps its own `name` and `template`. True for a movie
    // without template; false, the movie untouched, for an unknown name.
    bool ApplyTemplate(TVeskarMovie& movie) const;
    // The first shared template of exactly that name, or null.
    const TVeskarMovie* FindTemplate(const std::string& name) const;
    size_t GetTemplateCount() const { return m_config.movie_templates.size(); }
    const std::string& GetGuiPath() const { return m_config.gui_path; }

private:
    TMovieSharedTemplatesConfig m_config;
};
