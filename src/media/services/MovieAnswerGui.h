// What a movie layer's dialog answers need of the GUI: the answer buttons
// among the controls the layer's show_gui interface built, the
// "ButtonSkip" control of the current interface and the layer's text
// control. The GUI's movie buttons answer (GuiMovieButtons) from start-up
// until shutdown, after the movies went.
//
// Neutral: no such control; answers stay unbound, cannot be clicked and
// the layer ends by its life time.
//
// Main thread.
#pragma once

#include <string>

class BaseObject;
class CEventObject;
class CLayer;

class MovieAnswerGui {
public:
    virtual ~MovieAnswerGui() = default;

    // The first of the layer's GUI controls with that name; it sends the
    // click (GUI group 0, event 1). Null when the layer has no such control.
    virtual CEventObject* FindButton(CLayer* layer, const std::string& name)
    {
        (void)layer;
        (void)name;
        return nullptr;
    }
    virtual void SetButtonVisible(CEventObject* button, bool visible)
    {
        (void)button;
        (void)visible;
    }
    virtual void SetButtonEnabled(CEventObject* button, bool enabled)
    {
        (void)button;
        (void)enabled;
    }
    // The button shows the text of a localisation token.
    virtual void SetButtonTextToken(CEventObject* button, const std::string& token)
    {
        (void)button;
        (void)token;
    }
    // The button shows this text as it is.
    virtual void SetButtonText(CEventObject* button, const std::wstring& text)
    {
        (void)button;
        (void)text;
    }
    // False when there is no skip button, else its visibility in *visible.
    virtual bool GetSkipButtonVisible(bool* visible)
    {
        (void)visible;
        return false;
    }
    virtual void SetSkipButtonVisible(bool visible) { (void)visible; }
    // A layer's text control shows the text of a localisation token.
    virtual void SetTextToken(BaseObject* text, const std::string& token)
    {
        (void)text;
        (void)token;
    }
};
