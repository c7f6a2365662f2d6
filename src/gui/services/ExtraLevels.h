// The extra level that the deluxe button opens.
//
// Answered by the extra-level dialog controller, which binds itself for its
// lifetime; these bodies note nothing. Main thread.
#pragma once

class ExtraLevels {
public:
    virtual ~ExtraLevels() = default;

    // The extra level is opened.
    virtual void SetOpened(bool opened) { (void)opened; }
    // Its item or object has been handed out.
    virtual void SetContentGiven(bool given) { (void)given; }
};
