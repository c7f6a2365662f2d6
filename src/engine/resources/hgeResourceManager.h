// The resource manager: owns the entries of one resource script (and of
// every script it includes) and hands out ready objects by kind and name:
// textures, sprites, animations, fonts, particle systems, distortion
// meshes, string tables, raw file data, render targets and sound handles.
//
// Each entry remembers only its description until it is asked for; the
// first request creates the object, later requests answer the same object,
// and it lives until it is freed (Purge) or the manager goes. What the
// manager hands out belongs to it: callers never delete it.
//
// The engine keeps one manager per script name with a use count
// (HGE::Resource_LoadScript / Resource_ReleaseScript); game code gets the
// shared ones from there. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"

class ResDesc;
class hgeSprite;
class hgeAnimation;
class hgeFont;
class hgeParticleSystem;
class hgeDistortionMesh;
class hgeStringTable;

class hgeResourceManager {
public:
    // Takes an engine reference and loads the script when a name is given.
    explicit hgeResourceManager(const char* scriptname = nullptr);
    ~hgeResourceManager();

    hgeResourceManager(const hgeResourceManager&) = delete;
    hgeResourceManager& operator=(const hgeResourceManager&) = delete;

    // Drops every entry, then loads another script when a name is given.
    void ChangeScript(const char* scriptname = nullptr);
    // Creates every entry of a group (0: all), kind by kind and by name,
    // until one cannot be had; true when none failed.
    bool Precache(int groupid = 0);
    // Frees the objects of a group (0: all); the entries stay.
    void Purge(int groupid = 0);
    // Frees and deletes every entry.
    void RemoveAll();

    // Raw file data; a file without an entry is loaded and registered.
    void* GetResource(const char* name, int resgroup = 0);
    // A texture; an image file without an entry is loaded and registered.
    HTEXTURE GetTexture(const char* name, int resgroup = 0);
    HEFFECT GetEffect(const char* name, int resgroup = 0);
    uint32_t GetMusic(const char* name, int resgroup = 0);
    uint32_t GetStream(const char* name, int resgroup = 0);
    HTARGET GetTarget(const char* name);

    hgeSprite* GetSprite(const char* name);
    hgeAnimation* GetAnimation(const char* name);
    hgeFont* GetFont(const char* name);
    hgeParticleSystem* GetParticleSystem(const char* name);
    hgeDistortionMesh* GetDistortionMesh(const char* name);
    // A string table; a file without an entry is read and registered.
    hgeStringTable* GetStringTable(const char* name, int resgroup = 0);

    // The file name of the texture a sprite entry draws from; empty when the
    // sprite or its texture entry is missing.
    std::string GetSpriteTexturePath(const char* spriteName);
    // The same as the manager's own copy, or null.
    const std::string* FindSpriteTexturePath(const char* spriteName);
    // A sprite showing a whole image file, registered under the path (and
    // its texture too, when it had no entry); null when the image cannot be
    // loaded.
    hgeSprite* GetSpriteFromFile(const char* path);

    // The entry tables, one per resource kind (ResourceKind, ResDesc.h).
    static constexpr int kKindCount = 14;

    // The entry of a kind with this exact name, or null.
    ResDesc* FindRes(int kind, const char* name);
    // Adds an entry to its kind's table under its name. An entry already
    // there is no longer reachable; it is kept (with its object, which
    // somebody may still hold) until RemoveAll.
    void AddRes(int kind, std::unique_ptr<ResDesc> entry);
    // Entries of one kind, ordered by name.
    size_t GetResCount(int kind) const;

    // The use count kept for the engine's script table (1 after construction).
    void AddRef() { ++m_useCount; }
    // Lowers the use count and answers what remains.
    int ReleaseRef() { return --m_useCount; }
    int GetUseCount() const { return m_useCount; }

    // The name of the script last loaded, empty for none.
    const std::string& GetScriptName() const { return m_scriptName; }

private:
    // Ordered by name, byte by byte; looked up without copying the name.
    using Table = std::map<std::string, std::unique_ptr<ResDesc>, std::less<>>;

    void LoadScript(const char* scriptname);
    static void FreeAndClear(Table& table);

    HGE* m_hge = nullptr;
    int m_useCount = 1;
    std::string m_scriptName;
    Table m_res[kKindCount];
    // Entries replaced by a later one of the same kind and name.
    std::vector<std::unique_ptr<ResDesc>> m_replaced;
};
