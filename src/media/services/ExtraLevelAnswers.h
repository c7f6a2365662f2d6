// What an extra-level answer of a movie dialog tells the extra-level
// dialog controller: the dialog to prepare with its background, and that
// the answer was chosen. The controller answers while it lives.
//
// Neutral: no controller; the answer still plays its movie.
//
// Main thread.
#pragma once

#include <string>

class ExtraLevelAnswers {
public:
    virtual ~ExtraLevelAnswers() = default;
    // The dialog to prepare and the background number (decimal text).
    virtual void Init(const std::string& dialogName, const std::string& backgroundNumber)
    {
        (void)dialogName;
        (void)backgroundNumber;
    }
    // The controller takes its auto flag in the automatic test, shows its
    // button and saves its state.
    virtual void Chosen(bool autoTest) { (void)autoTest; }
};
