// The animation library: named frame animations longer than one sprite
// strip. Each definition is a sequence of parts, every part an engine
// animation of one resource script, played one after another and
// optionally looped with a random pause. Definitions are declared in
// "data/scripts/system/animations.xml", each naming a small definition
// file.
//
// Code creates instances by name and addresses them by an integer handle
// (-1: none). A definition's resource script is loaded when the definition
// is first used and shared by all its instances, so the engine animations
// are shared too: each instance keeps its own playback state, put into the
// shared animations before every step or draw and read back after it.
//
// One program-wide library (Instance()), loaded by the run step and emptied
// by shutdown; tests may make their own. The library holds the definitions
// and instance states; the resource scripts belong to the engine's script
// table. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class hgeResourceManager;
class hgeAnimation;

struct AnimationDefinition {
    std::string resourcePath;  // the resource script holding the parts
    std::string name;          // the declared name
    int32_t users = 0;         // instances holding the resource script
    hgeResourceManager* resourceScript = nullptr;  // null until acquired; cleared when released
    std::vector<std::string> parts;                // engine animation names, in playing order
    int32_t currentPart = 0;   // the part the shared animations are on (from the loaded state)
    struct {
        float x = 0.0f;
        float width = 0.0f;
        float y = 0.0f;
        float height = 0.0f;
    } frameRect;               // texture rectangle of the last part found when the script was loaded
    bool forward = true;       // direction of the shared animations (from the loaded state)
};

struct AnimationInstanceKey {
    const void* owner = nullptr;
    int32_t handle = -1;
    AnimationDefinition* definition = nullptr;

    // By owner, then handle, then definition.
    bool operator<(const AnimationInstanceKey& other) const;
};

struct AnimationInstanceState {
    const void* owner = nullptr;
    int32_t part = 0;
    int32_t frame = 0;
    float frameTimer = 0.0f;  // the part's time since its last frame change; -1 just started
    AnimationDefinition* definition = nullptr;
    bool playing = false;     // the instance runs and is drawn
    bool forward = true;
    float wait = 0.0f;        // the part's pause timer (seconds before frames advance)
};

// One entry of the handle table.
struct AnimationInstanceRef {
    AnimationInstanceState* state = nullptr;  // null when the first part was missing at creation
    const void* owner = nullptr;
    int32_t handle = -1;
    AnimationDefinition* definition = nullptr;
};

class CAnimationLibrary {
public:
    CAnimationLibrary();
    // Gives back nothing: the engine may be gone. Call ReleaseAll while the
    // engine lives (shutdown does).
    ~CAnimationLibrary();
    CAnimationLibrary(const CAnimationLibrary&) = delete;
    CAnimationLibrary& operator=(const CAnimationLibrary&) = delete;

    // The program-wide library.
    static CAnimationLibrary& Instance();

    // While on, releasing a definition's last instance also frees its
    // resource script. The game control center turns it on while it tears
    // a game down and off afterwards.
    static void SetFreeOnRelease(bool on);
    static bool IsFreeOnRelease();

    // Load("data/scripts/system/animations.xml").
    void LoadDefault();
    // Replaces every definition by those the list file declares (the first
    // of a name wins; a definition file that cannot be read is skipped).
    // A list that cannot be read leaves the library empty.
    void Load(const std::string& path);

    // The named definition with its resource script held (loaded on first
    // use, shared afterwards); null for a null or unknown name.
    AnimationDefinition* Acquire(const char* name);
    // A new stopped instance; -1 for an empty or unknown name. Handles are
    // never reused.
    int CreateInstance(const char* name);
    // Ends an instance and sets the handle to -1; false only for -1.
    bool ReleaseInstance(int& handle, bool force);

    // Starts (or, by the flags, restarts) an instance; false for -1, an
    // unknown handle, or a pause-first request the instance cannot honour.
    bool Play(int handle, bool startIfStopped, bool restart, bool pauseFirst);
    void Stop(int handle);
    void Restart(int handle);
    // Loop mode (or none) for every part of the instance's definition: this
    // changes all instances of the definition.
    void SetLoop(int handle, bool loop);
    // Steps a playing instance; LastStepEnded() tells the result.
    void Update(int handle, float dt);
    bool LastStepEnded() const { return m_lastStepEnded; }
    // Draws a playing instance at (x, y); scale and alpha are optional.
    void Render(int handle, float x, float y, float rotation, const float* scale = nullptr,
                const uint8_t* alpha = nullptr);

    bool IsPlaying(int handle) const;
    bool IsRunning(int handle) const;
    bool IsFinished(int handle) const;
    void JumpToEnd(int handle);

    hgeAnimation* GetCurrentPartAnimation(int handle, AnimationDefinition** definition) const;
    const AnimationInstanceRef* GetInstanceRef(int handle) const;
    AnimationInstanceState* GetOrCreateState(const AnimationInstanceKey& key);
    hgeAnimation* GetPartAnimation(const AnimationInstanceKey& key, int index) const;
    hgeAnimation* GetPartAnimationForKey(const AnimationInstanceKey& key) const;
    hgeAnimation* GetPartAnimationByName(const char* name, int index) const;

    // Releases every resource script and drops every definition, with the
    // instances that refer to them (shutdown).
    void ReleaseAll();

    // The self-running instances: nothing fills that set, so these do
    // nothing; the frame, render and scene code call them all the same.
    void UpdateAll(float dt);
    void DrawAll();
    void ClearSelfRunning();

    // For tests and tools.
    const AnimationDefinition* FindDefinition(const std::string& name) const;
    size_t DefinitionCount() const { return m_definitions.size(); }
    size_t InstanceCount() const { return m_states.size(); }

private:
    static hgeAnimation* PartAnimation(const AnimationDefinition* definition, int index);
    AnimationInstanceState* MakeState(const AnimationInstanceKey& key);
    AnimationInstanceState* StateOf(int handle) const;
    static void LoadState(const AnimationInstanceState& state);
    static void SaveState(AnimationInstanceState& state);
    void StepDefinition(AnimationDefinition& definition, float dt);
    static void DrawDefinition(const AnimationDefinition& definition, float x, float y, float rotation, float scale,
                               uint32_t color);
    void RemoveInstance(int handle);

    std::map<std::string, AnimationDefinition> m_definitions;
    std::map<AnimationInstanceKey, AnimationInstanceState> m_states;
    std::map<int32_t, AnimationInstanceRef> m_handles;
    int32_t m_nextHandle = 0;
    bool m_lastStepEnded = false;
};
