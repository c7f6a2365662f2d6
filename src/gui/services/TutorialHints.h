// The tutorial's hint behaviour as the GUI meets it: it may lock the
// buttons it does not name, it notes the buttons pressed, it waits for the
// strategy guide to close, and the tool bar keeps still while some of its
// steps run.
//
// Answered by the hint behaviour of the running game, which binds itself
// for its lifetime; these bodies answer as no tutorial running. Main
// thread.
#pragma once

#include <string>

class CBaseGui;

class TutorialHints {
public:
    virtual ~TutorialHints() = default;

    // False locks a button the tutorial does not name.
    virtual bool AllowsInput(CBaseGui* button)
    {
        (void)button;
        return true;
    }
    // The unique name of a button (or check box) gone down.
    virtual void NotePressed(const std::string& uniqueName) { (void)uniqueName; }
    // The strategy guide closed: the help-closed flag goes up.
    virtual void HelpClosed() {}
    // The kind of the step running, -1 for none.
    virtual int CurrentStepKind() { return -1; }
    // The mouse was over the raised tool bar this frame (the behaviour
    // reads and clears its flag itself).
    virtual void NoteMouseOverToolbar() {}
};
