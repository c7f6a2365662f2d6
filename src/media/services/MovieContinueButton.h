// A movie's continue button: a GUI push button made from the template's
// "btn_click_to_continue" entries ("spt" sprites, "x", "y", "width",
// "height", "text_token" labels, anything else a named parameter of the
// button). The movie owns what Create hands back until it gives it to
// Destroy; it listens to the button's click (GUI group 0, event 1). The
// GUI's movie buttons answer (GuiMovieButtons) from start-up until
// shutdown, after the movies went.
//
// Neutral: no button; continue points then advance by the continue cursor
// or a plain click.
//
// Main thread.
#pragma once

#include <vector>

class BaseObject;
class CEventObject;
struct CParams;
struct RenderState;

class MovieContinueButton {
public:
    virtual ~MovieContinueButton() = default;

    // Null when nothing can be made.
    virtual CEventObject* Create(const std::vector<CParams>& description)
    {
        (void)description;
        return nullptr;
    }
    virtual void Update(CEventObject* button, float dt)
    {
        (void)button;
        (void)dt;
    }
    // Drawn with the movie's state, its translation replaced by the
    // button's position mapped through that state, at the movie's opacity.
    virtual void Render(CEventObject* button, const RenderState& movieState, int opacity)
    {
        (void)button;
        (void)movieState;
        (void)opacity;
    }
    // The button has a picture to show.
    virtual bool HasFrames(CEventObject* button)
    {
        (void)button;
        return false;
    }
    virtual void Destroy(CEventObject* button) { (void)button; }
    // The text effect a layer's text control still runs (0: none, or no
    // text box).
    virtual int TextEffect(BaseObject* text)
    {
        (void)text;
        return 0;
    }
};
