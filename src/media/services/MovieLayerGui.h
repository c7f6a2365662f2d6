// What the movie layers need of the GUI: the source interface of the
// movies' GUI templates, clones of its controls and the operations on a
// control that the generic display object does not have, and a layer's
// text control (see MovieSharedTemplates.h).
//
// Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/StaticText.h"

class BaseObject;

// What a layer's text control is made from, gathered by the movie from the
// game parameters, the layer's movie preset and the layer itself.
struct MovieLayerTextDesc {
    std::string token;                       // resource_text
    // The game's settings for every movie text.
    std::string gameFont;                    // veskar_movie_resource_text_font
    std::string gameAlign;                   // veskar_movie_resource_text_align
    hgeVector gameSize;                      // veskar_movie_resource_text_size
    std::vector<hgeVector> gameLineOffsets;  // veskar_movie_resource_text_pos_offset, by line count - 1
    // The movie preset the layer names, null when there is none.
    const CMovieParam* preset = nullptr;
    // The layer's own.
    std::string font;                        // resource_text_font
    std::string align;                       // resource_text_align
    hgeVector size;                          // resource_text_size
    hgeVector posOffset;                     // resource_text_pos_offset
    std::vector<CParams> textbox;            // textbox
};

// A made text control: handed over with count 0, so the first counted
// pointer is its only owner and it dies when that lets go. `hasOffset`
// tells that `offset` replaces the layer's text offset.
struct MovieLayerText {
    BaseObject* control = nullptr;
    bool hasOffset = false;
    hgeVector offset;
};

// What the movie layers need of the GUI: the source interface and the
// operations on a control that the generic display object does not have.
// The GUI's movie layer (GuiMovieLayer) answers from start-up until
// shutdown, after the movies went. Neutral: no GUI; every lookup is "not
// found", which is skipped, and nothing loads.
class MovieLayerGui {
public:
    virtual ~MovieLayerGui() = default;
    // Loads the GUI interface file under the id and initialises its
    // controls; false when it cannot be loaded.
    virtual bool LoadInterface(const std::string& path, int id)
    {
        (void)path;
        (void)id;
        return false;
    }
    virtual void ReleaseInterface() {}
    // A clone, children included, of the loaded interface's control of
    // that name, under the source's name (a fresh object, count 0); null
    // when there is no such control or the clone fails.
    virtual BaseObject* CloneControl(const std::string& name)
    {
        (void)name;
        return nullptr;
    }
    virtual void SetFontName(BaseObject* control, const std::string& font)
    {
        (void)control;
        (void)font;
    }
    // From the alignment words ("left", "center", ...).
    virtual void SetTextAlign(BaseObject* control, const std::string& align)
    {
        (void)control;
        (void)align;
    }
    virtual void SetStyle(BaseObject* control, const std::string& style)
    {
        (void)control;
        (void)style;
    }
    // Its pictures become one single-frame animation of that sprite.
    virtual void SetSingleSprite(BaseObject* control, const std::string& sprite)
    {
        (void)control;
        (void)sprite;
    }
    virtual bool IsTextBox(BaseObject* control)
    {
        (void)control;
        return false;
    }
    // Text boxes only: the text effect, its time and its base speed.
    virtual void SetTextEffect(BaseObject* control, int effect)
    {
        (void)control;
        (void)effect;
    }
    virtual void SetEffectTime(BaseObject* control, float seconds)
    {
        (void)control;
        (void)seconds;
    }
    virtual void SetEffectVelocity(BaseObject* control, float velocity)
    {
        (void)control;
        (void)velocity;
    }
    // The control's named parameters ("" for one never set).
    virtual void SetParamValue(BaseObject* control, const std::string& name, const std::string& value)
    {
        (void)control;
        (void)name;
        (void)value;
    }
    virtual std::string GetParamValue(BaseObject* control, const std::string& name)
    {
        (void)control;
        (void)name;
        return {};
    }
    // The text from the localisation table's token.
    virtual void SetTextToken(BaseObject* control, const std::string& token)
    {
        (void)control;
        (void)token;
    }
    // A layer's text control: a text box when the layer has textbox
    // parameters or a known font was named, else a rich text; it shows the
    // localised text of the token and keeps the token as its text key.
    // Without a GUI that can make one, no control (the layer plays on).
    virtual MovieLayerText MakeLayerText(const MovieLayerTextDesc& desc)
    {
        (void)desc;
        return {};
    }
};

