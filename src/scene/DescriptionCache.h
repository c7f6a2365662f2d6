// The description cache of the world-object registry: every object that
// the object checker accepts from the object files is recorded here by name
// and by type with the file it came from, and its description
// (`THidingObjectDesc`) is read from that file the first time somebody asks
// for it. Reading a description resolves the sprites it names in the
// registry's resource script, which the cache keeps, and parses the
// inventory cast lists of its states.
//
// The registry owns one cache (CWorldObjectRegistry::GetDescriptionCache);
// a `RegistryDescriptionStore`, bound for the whole run, hands it to the
// object checker. A cache owns its references and their descriptions. Main
// thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/services/DescriptionStore.h"
#include "scene/TStateHidingObjDesc.h"

struct THidingObjectDesc;
class hgeResourceManager;
class hgeSprite;

namespace pugi {
class xml_node;
}

// One object file: its path and, once read, its description.
class DescriptionRef {
public:
    explicit DescriptionRef(std::string path);
    ~DescriptionRef();
    DescriptionRef(const DescriptionRef&) = delete;
    DescriptionRef& operator=(const DescriptionRef&) = delete;

    const std::string& GetPath() const { return m_path; }
    THidingObjectDesc* GetDescription() const { return m_description.get(); }
    bool IsRead() const { return m_description != nullptr; }
    // Keeps the description when the reference has none yet; answers
    // whether it took it (a refused one is deleted).
    bool SetDescription(std::unique_ptr<THidingObjectDesc> description);

private:
    std::string m_path;
    std::unique_ptr<THidingObjectDesc> m_description;
};

class DescriptionCache {
public:
    // Where the object files lie; an object's own folder follows it.
    static constexpr const char* kObjectsFolder = "data/scripts/objects";

    DescriptionCache();
    // Frees the descriptions; the resource script is the engine's and must
    // be released before the engine goes (ReleaseResourceScript).
    ~DescriptionCache();
    DescriptionCache(const DescriptionCache&) = delete;
    DescriptionCache& operator=(const DescriptionCache&) = delete;

    // The description of the earliest reference recorded under the name,
    // read on first use; null when unknown or unreadable. An unknown name
    // has its object folder checked first (every time: no memory of
    // misses).
    THidingObjectDesc* Find(const std::string& name);
    // The same by description type; unknown types are not looked for.
    THidingObjectDesc* FindByType(const std::string& type);
    // Records a reference; null for an empty path. Without a name or type
    // the description is read now and recorded under its own ones (an
    // unreadable one stays unrecorded).
    DescriptionRef* AddReference(const std::string& name, const std::string& type, const std::string& path);
    // The earliest reference recorded under the name, without reading it.
    DescriptionRef* FindDescriptionRef(const std::string& name) const;
    // Deletes every description and reference, then makes the object
    // checker forget what it read, so the files are read again.
    void Clear();
    // References recorded under a name.
    size_t CountByName(const std::string& name) const { return m_byName.count(name); }

    // The resource script that description sprites come from. Switching to
    // another name empties the cache and the hidden-object scenes' file
    // cache; the current name changes nothing. An empty name only releases.
    void SetResourceScript(const std::string& name);
    hgeResourceManager* GetResourceScript() const { return m_script; }
    const std::string& GetResourceScriptName() const { return m_scriptName; }
    void ReleaseResourceScript();
    // A sprite of the resource script; null without a script.
    hgeSprite* GetSprite(const char* name) const;

private:
    THidingObjectDesc* Read(DescriptionRef* ref);

    std::vector<std::unique_ptr<DescriptionRef>> m_refs;
    std::multimap<std::string, DescriptionRef*> m_byName;
    std::multimap<std::string, DescriptionRef*> m_byType;
    hgeResourceManager* m_script = nullptr;
    std::string m_scriptName;
};

// Reads the reference's file through the virtual file system and binds its
// first element into a new description with its resources resolved in
// `script` (may be null); null on any failure.
std::unique_ptr<THidingObjectDesc> LoadDescriptionFile(const DescriptionRef& ref, hgeResourceManager* script);
// The same from the first child of an element (a parsed object file).
std::unique_ptr<THidingObjectDesc> LoadDescriptionNode(const pugi::xml_node& parent, hgeResourceManager* script);
// Resolves the description's own and its states' sprites in the script and
// parses the states' inventory cast lists; nothing without either.
void ResolveDescriptionResources(THidingObjectDesc* description, hgeResourceManager* script);
// "box:open;1:close;2|key": records split at "|", fields at ":", the first
// field the object, each further one "key;number" (shorter fields add
// nothing). White space is dropped first.
std::vector<InventoryCastRecord> ParseInventoryCastList(const std::string& text);

// The registry's description cache as the object checker's store: entries
// are the cache's references, and a description is read into a reference
// that has none yet.
class RegistryDescriptionStore : public DescriptionStore {
public:
    void* FindEntry(const std::string& name) override;
    void* CreateEntry(const std::string& name, const std::string& type, const std::string& path) override;
    void AdoptDescription(void* entry, const pugi::xml_node& document) override;
};
