// The store of object descriptions that the object checker hands the
// objects it accepts to: the world-object registry's description cache
// answers. Entries are opaque to the checker. With nobody bound the store
// knows no entry and takes none, so every object is refused after its
// folder check.
//
// Main thread.
#pragma once

#include <string>

namespace pugi {
class xml_node;
}

class DescriptionStore {
public:
    virtual ~DescriptionStore() = default;

    // The store's entry of an object, or null when it knows none.
    virtual void* FindEntry(const std::string& name)
    {
        (void)name;
        return nullptr;
    }
    // Creates an entry from the object's name, type and definition file;
    // null when the store cannot use it.
    virtual void* CreateEntry(const std::string& name, const std::string& type, const std::string& path)
    {
        (void)name, (void)type, (void)path;
        return nullptr;
    }
    // Binds a description from the parsed file (whose first element is the
    // object) into an entry that holds none yet; one that has one keeps it.
    virtual void AdoptDescription(void* entry, const pugi::xml_node& document)
    {
        (void)entry, (void)document;
    }
};
