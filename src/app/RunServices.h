// The services answered by objects that live for the whole run (the engine's
// resources, the scene switcher, the sound system, the world-object
// registry, ...): start-up makes one RunServices, which binds them, and
// shutdown lets it go last, which unbinds them. Objects with a shorter life
// (the GUI manager, the control center, a scene) bind their own services
// themselves. Tests that exercise the whole chain keep one for their scope.
//
// Main thread.
#pragma once

#include <memory>

class RunServices {
public:
    RunServices();
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
