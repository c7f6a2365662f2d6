// The particle systems: every particle effect of the game plays by name
// through here. The effects are described in
// "data/scripts/system/particles.xml" (effect file, loop, the difficulty and
// option that allow it, a sound, status-check bindings). Creating a system
// loads its effect file once (the file's last emitter becomes the name's
// template), duplicates the template through the particle layer
// (media/particles/MP_Manager.h) and answers the duplicate's handle; -1 is
// none. Owners start, stop, move, update, draw and destroy their systems by
// handle; released systems belong to a group that runs them out.
//
// What the systems need of higher layers (profile, focus, automatic test,
// mouse force, GUI controls) comes through the services in media/services/
// (ProfileMediaState, AppFocus, AutoTestMode, ParticleForceField,
// ParticleStatusChecks). Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "xml/TSoundDesc.h"

struct hgeVector;
struct RenderState;
class hgeSprite;

// A status-check control bound to a description: the control's name and
// the params under which it takes the system.
struct StatusCheckBinding {
    std::string control;
    std::vector<std::string> params;
};

// One entry of particles.xml.
struct ParticleDescription {
    std::string file;        // "dir": the effect file
    int loop = 1;            // used as a flag
    int need_level = 2;      // highest difficulty that still shows a type-0 effect
    int type = 0;            // which option gates the effect
    bool unused = true;
    bool hide_on_active_hint = false;  // kept, not acted on
    std::string sound_fx;    // a sound of the sound system
    SoundChannelRef sound;   // the looping sound shared by the description's systems
    std::map<int, StatusCheckBinding> bindings;  // by kind; 0 is "status_check"
};

class ParticleSystems {
public:
    // Reads particles.xml and sets up the particle layer (device, platform,
    // manager).
    static void Init();
    // Drops every system, template and description and gives the layer
    // back (shutdown, before the engine goes; tests between cases).
    static void Shutdown();
    static bool LoadDescriptions(const char* path);

    static int Create(const std::string& name, bool ignoreLevel);
    // Also plays the description's sound.
    static void Start(int handle);
    static void Stop(int handle, bool atOnce);
    // Also sets the caller's variable to -1.
    static void Destroy(int& handle);
    static void Update(float seconds, int& handle);
    // Once per frame: runs the released systems and drops the ended ones.
    static void UpdateReleased(float seconds);
    // The caller gives the handle up.
    static void ReleaseToGroup(int handle, int group);
    static bool IsAlive(int handle);

    // alphaCap: 0..255, or -1 for none.
    static void Render(int handle, int alphaCap, bool zoomed);
    static void RenderAt(int handle, const RenderState& state);
    static void RenderAtPoint(int handle, float x, float y);

    static void Move(int handle, const hgeVector& point, bool direct);
    static void SetPosition(int handle, const hgeVector& point);
    static void GetPosition(int handle, hgeVector& point);
    static void SetDirection(int handle, float angle);
    static void SetDirectionWithMode(int handle, float angle, bool mode);
    static void SetLoopMode(int handle, bool loop);
    static void SetScale(int handle, float factor);
    static void SetDiagramFactor(int handle, int diagram, float factor);
    static bool SetEmitterImage(int handle, hgeSprite* sprite);

    static ParticleDescription* GetDescription(int handle);
    static int GetNeedLevel(const std::string& name);
    static bool IsShown(const std::string& name);
    // The description by name as the filter lets it through, or null.
    static ParticleDescription* FindDescription(const std::string& name, bool ignoreLevel);
    // The group's released handles, in order of release.
    static std::vector<int> GetReleased(int group);
    // The template loaded for a description name, -1 when none is.
    static int GetTemplate(const std::string& name);
};
