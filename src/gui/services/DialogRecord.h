// The profile's record of the dialogs opened and closed (by name).
//
// Answered by the game's progress record, which binds itself for its
// lifetime; these bodies record nothing. Main thread.
#pragma once

#include <string>

class DialogRecord {
public:
    virtual ~DialogRecord() = default;

    virtual void Opened(const std::string& name) { (void)name; }
    virtual void Closed(const std::string& name) { (void)name; }
};
