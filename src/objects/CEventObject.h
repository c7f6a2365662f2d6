// The root of every object that talks over the event bus (scenes, display
// objects, games, controllers, managers).
//
// It holds no data; its one job is cleaning up: when such an object is
// destroyed, every bus registration that names it (as the listening context
// or as the sender) disappears at once, so the bus never calls a dead
// object. Objects are identified on the bus by the address of this part,
// which for a class with several bases is not the start of the object: pass
// the object itself (it converts to this part) and turn the callback's
// untyped pointers back with `EventObjectCast`.
//
// Main thread only. Objects that outlive the bus (static objects destroyed
// after it) unregister nothing.
#pragma once

class CEventObject {
public:
    CEventObject() = default;
    // A copy is a new object with no registrations of its own.
    CEventObject(const CEventObject&) = default;
    CEventObject& operator=(const CEventObject&) = default;
    virtual ~CEventObject();
};

// Turns a sender or context pointer handed to a bus callback back into the
// object it names. The pointer must be one the bus hands out for a
// `CEventObject` (its bus part); the answer is null for null, for the
// every-sender value and for an object of another class.
template <class T>
T* EventObjectCast(void* p);

// The bus's every-sender value, as an address.
bool IsAnySenderAddress(const void* p);

template <class T>
T* EventObjectCast(void* p)
{
    if (!p || IsAnySenderAddress(p))
        return nullptr;
    return dynamic_cast<T*>(static_cast<CEventObject*>(p));
}
