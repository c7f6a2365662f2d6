// The global objects: objects made of parts that lie in several scenes. A
// list file names one file per global object; each holds a
// "global_object" element (`TGlobalObject`). The registry keeps them in
// file order with a map from each part to its global object.
//
// The registry owns one (CWorldObjectRegistry::GetGlobalObjects), read
// again at each location start. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "xml/TGlobalMapDesc.h"

class GlobalObjects {
public:
    // The list read at each location start.
    static constexpr const char* kListFile = "Data/Scripts/Objects/global_objects.xml";

    // Reads the list (root "Objects", one "Object" per file path, through
    // the virtual file system) and then each file it names, from the disk
    // first; a corrupt file shows the corrupt-file box and is skipped, as is
    // one without a "global_object" element. False without a readable list,
    // which keeps what was read before.
    bool Load(const std::string& listPath);
    void Clear();

    // The global object one of whose parts is the named object (the last
    // file that names the part wins), or null.
    const TGlobalObject* FindByPart(const std::string& partName) const;
    // The first global object of that name, or null.
    const TGlobalObject* Find(const std::string& name) const;
    const std::vector<TGlobalObject>& GetAll() const { return m_objects; }

private:
    std::vector<TGlobalObject> m_objects;
    std::map<std::string, std::string> m_partOwners;  // part name -> global object name
};
