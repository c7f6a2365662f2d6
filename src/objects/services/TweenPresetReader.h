// Reads a tween preset file for the preset tables: the binding layer's
// reader answers (xml/TweensPoolXml.h). With nobody bound every load fails
// and leaves its list empty.
//
// Main thread.
#pragma once

#include <vector>

struct TweensPool;

class TweenPresetReader {
public:
    virtual ~TweenPresetReader() = default;

    // Reads the file ("tweens" root) into the list; false when the file
    // cannot be read, does not parse or has no such root.
    virtual bool Read(const char* path, std::vector<TweensPool>& presets)
    {
        (void)path, (void)presets;
        return false;
    }
};
