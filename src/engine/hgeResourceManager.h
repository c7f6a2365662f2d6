// The resource manager: owns the entries of one resource script and hands
// out ready objects by kind and name.
//
// The engine keeps one manager per script name with a use count
// (HGE::Resource_LoadScript / Resource_ReleaseScript); nothing else creates
// or deletes the shared ones. For now the manager only reads its script;
// the entry tables come with the script parser.
//
// Threads: main thread only.
#pragma once

#include <string>

class HGE;

class hgeResourceManager {
public:
    // Takes an engine reference and loads the script when a name is given.
    explicit hgeResourceManager(const char* scriptname = nullptr);
    ~hgeResourceManager();

    hgeResourceManager(const hgeResourceManager&) = delete;
    hgeResourceManager& operator=(const hgeResourceManager&) = delete;

    // Loads another script in place of the current one.
    void ChangeScript(const char* scriptname = nullptr);
    // Frees every entry.
    void RemoveAll();

    // The use count kept for the engine's script table (1 after construction).
    void AddRef() { ++m_useCount; }
    // Lowers the use count and answers what remains.
    int ReleaseRef() { return --m_useCount; }
    int GetUseCount() const { return m_useCount; }

    // The name of the script last loaded, empty for none.
    const std::string& GetScriptName() const { return m_scriptName; }

private:
    void LoadScript(const char* scriptname);

    HGE* m_hge = nullptr;
    int m_useCount = 1;
    std::string m_scriptName;
};
