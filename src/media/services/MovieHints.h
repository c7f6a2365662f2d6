// What a movie asks of the object hints: it closes the hint dialogs while
// it plays, shows a hint by name when it starts or ends, and the hint
// behaviour remembers the movie that ended last. The hint system answers.
//
// Neutral: no hints.
//
// Main thread.
#pragma once

#include <string>

class MovieHints {
public:
    virtual ~MovieHints() = default;
    virtual void CloseHintDialogs() {}
    virtual void ShowObjectHint(const std::string& name) { (void)name; }
    virtual void SetLastEndedMovie(const std::string& name) { (void)name; }
};
