// The movie interface configuration (the file named by the game parameter
// "movie_settings_path"): the shared movie templates a movie file may start
// from by naming one in its "template" attribute, and the GUI templates,
// named sets of controls cloned from one GUI interface file and placed on a
// movie layer whose show_gui names the set (the text box and buttons of a
// dialogue).
//
// Owned by the movie manager, read once at start-up; the movie player asks
// it to build, hide and retext a layer's controls while it plays. The GUI
// itself lives above the media layer: everything this file needs of it
// goes through the MovieLayerGui service. Without one bound, no interface
// loads and layers get no controls; movies still play.
// Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "media/services/MovieLayerGui.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/TVeskarMovie.h"

class BaseObject;
class CLayer;

// One control of a GUI template; every member is optional, and the marker
// values below mean "not given".
struct TGuiParam {
    static constexpr float kUnsetPos = 9999.0f;

    std::string name;                        // the source control in the interface
    hgeVector pos{kUnsetPos, kUnsetPos};
    hgeVector size{kUnsetPos, kUnsetPos};
    int width = -1;
    int height = -1;
    std::string align;
    std::string style;
    std::string font;
    std::string sprite;
    int text_effect = -1;
    float time_effect = -1.0f;
    float base_velocity = -1.0f;
    std::string tween_open;
    std::string tween_close;
    int disable_text_time = 200;             // milliseconds of the text fades
    std::vector<TGuiParam> ctrls;            // children, items "gui"
};
void DeclareXml(pugi::XmlDecl<TGuiParam>& d);

struct TMovieInterfaceTemplate {
    std::string name;
    std::vector<TGuiParam> ctrls;            // items "gui"
    // Set once the configuration's interface has loaded; not read from
    // the file. Only tells that controls can be built.
    bool m_interfaceLoaded = false;

    // One control and, below it, its children, each appended to the
    // layer's controls; null when the interface or the source is missing
    // (its children are then not built either).
    BaseObject* BuildControl(CLayer* layer, const TGuiParam& desc) const;
    // Applies the given members of the description (null control: nothing).
    static void ApplyGuiParam(const TGuiParam& desc, BaseObject* control);
    // The control of that name among the controls of the current GUI layer
    // of the layer's movie, or null.
    static BaseObject* FindLayerControl(const CLayer* layer, const std::string& name);
    // Top level first, then each entry's children in order, recursively.
    const TGuiParam* FindGuiParam(const std::string& name) const;
    // Fades the dialogue text box out, puts the token in and fades it back.
    void SwapText(CLayer* layer, const std::string& token) const;
    // Fades the dialogue text box out and leaves it so.
    void HideText(CLayer* layer) const;
};
void DeclareXml(pugi::XmlDecl<TMovieInterfaceTemplate>& d);

// The configuration file's root element, whatever its name.
struct TMovieInterfaceConfig {
    std::string gui_path;                                // the GUI interface of the source controls
    std::vector<TVeskarMovie> movie_templates;           // items "template"
    std::vector<TMovieInterfaceTemplate> gui_templates;  // items "template"
};
void DeclareXml(pugi::XmlDecl<TMovieInterfaceConfig>& d);

class MovieInterfaceSettings {
public:
    // The GUI interface id of the movie controls.
    static constexpr int kInterfaceId = 7;

    ~MovieInterfaceSettings();

    // Reads the file (disk, then the virtual file system); a missing file
    // (silently) or a corrupt one (after the corrupt-file box) leaves the
    // settings as they were. Loads the GUI interface when none is loaded
    // yet; true only when this call loaded it.
    bool Load(const std::string& path);
    // Copies the shared template named by the movie's `template` into the
    // movie, which keeps its own `name` and `template`. True for a movie
    // without template; false, the movie untouched, for an unknown name.
    bool ApplyTemplate(TVeskarMovie& movie) const;
    // Builds the named GUI template's controls on the layer and returns
    // the template; null without interface, for an unknown name or for a
    // layer that already has controls.
    const TMovieInterfaceTemplate* BuildLayerControls(CLayer* layer, const std::string& name) const;
    // Starts the close tween of every control of the layer that has one.
    void HideLayerControls(CLayer* layer) const;
    void ReleaseInterface();

    // The first shared template of exactly that name, or null.
    const TVeskarMovie* FindTemplate(const std::string& name) const;
    const TMovieInterfaceTemplate* FindGuiTemplate(const std::string& name) const;
    size_t GetTemplateCount() const { return m_config.movie_templates.size(); }
    size_t GetGuiTemplateCount() const { return m_config.gui_templates.size(); }
    const std::string& GetGuiPath() const { return m_config.gui_path; }
    bool IsInterfaceLoaded() const { return m_interfaceLoaded; }

private:
    TMovieInterfaceConfig m_config;
    bool m_interfaceLoaded = false;
};
