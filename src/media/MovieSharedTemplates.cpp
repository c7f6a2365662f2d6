#include "media/MovieSharedTemplates.h"

#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

void DeclareXml(pugi::XmlDecl<TMovieSharedTemplatesConfig>& d)
{
    d.Element("gui_path", &TMovieSharedTemplatesConfig::gui_path);
    d.List("movie_templates", &TMovieSharedTemplatesConfig::movie_templates, "template");
}

bool MovieSharedTemplates::Load(const std::string& path)
{
    TMovieSharedTemplatesConfig config;
    if (!LoadBoundFile(config, path.c_str()))
        return false;
    // A movie's layers always come from its own file.
    for (TVeskarMovie& shared : config.movie_templates)
        shared.Layers.clear();
    m_config = std::move(config);
    return true;
}

bool MovieSharedTemplates::ApplyTemplate(TVeskarMovie& movie) const
{
    if (movie.template_name.empty())
        return true;
    const TVeskarMovie* shared = FindTemplate(movie.template_name);
    if (!shared)
        return false;
    std::string name = std::move(movie.name);
    std::string templateName = std::move(movie.template_name);
    movie = *shared;
    movie.name = std::move(name);
    movie.template_name = std::move(templateName);
    return true;
}

const TVeskarMovie* MovieSharedTemplates::FindTemplate(const std::string& name) const
{
    for (const TVeskarMovie& shared : m_config.movie_templates) {
        if (shared.name == name)
            return &shared;
    }
    return nullptr;
}
