// The media layer's services answered by objects that live for the whole
// run: the current profile's sound and effect settings, the window's focus,
// the open game, the GUI manager's interface loading, the object
// redefiner's names, the stage a movie plays on (the world-object registry
// with the GUI manager's current interface) and the GUI's particle status
// checks. It also makes the GUI's movie layer and movie buttons, which bind
// their own services while they live; shutdown frees those two after the
// movies went, and this object frees them at the latest when it goes.
//
// One member of RunServices. Main thread.
#pragma once

#include <memory>

class MediaRunServices {
public:
    MediaRunServices();
    ~MediaRunServices();
    MediaRunServices(const MediaRunServices&) = delete;
    MediaRunServices& operator=(const MediaRunServices&) = delete;

private:
    struct Adapters;
    std::unique_ptr<Adapters> m_adapters;
};
