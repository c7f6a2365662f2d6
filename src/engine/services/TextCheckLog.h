// The QA text check's report of texts that overflow their boxes, opened by
// the command line's "text_oob_check". The GUI's text check answers; with
// nobody bound the switch only sets its flag.
//
// Main thread.
#pragma once

#include <string>

class TextCheckLog {
public:
    virtual ~TextCheckLog() = default;

    // Opens the report at that path (relative to the game's folder).
    virtual void Open(const std::string& path) { (void)path; }
};
