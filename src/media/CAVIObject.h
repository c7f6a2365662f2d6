// Video objects: videos decoded into textures, kept in one global list so
// that a lost device can be told.
//
// Main thread. For now the list stays empty; decoding and drawing will live
// here.
#pragma once

#include <vector>

class CAVIObject {
public:
    virtual ~CAVIObject() = default;
    virtual void OnDeviceLost() {}
    virtual void OnDeviceRestored() {}
};

// Every live video object.
std::vector<CAVIObject*>& GetVideoList();
