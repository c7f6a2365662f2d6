// The bound records that describe a sound or a particle effect wherever a
// scene, an object state, a movie layer, a global-map image or a game names
// one: the sound description, the background sound set of a game and the
// particle description with its sound. (The particle display object
// `BaseParticle` binds the same names on itself: "scene/BaseParticle.h".)
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). Reading and writing
// go through the binding layer ("xml/PuXmlBinding.h"); playing, stopping
// and updating what they describe is the business of their owners' run-time
// operations. Any thread may bind them; the run-time state is main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"

namespace pugi {
class xml_node;
}

class SoundChannel;
class ref_counter;

// A counted reference to a playing sound of the sound system, which lives
// in a higher layer. A channel is an intrusively counted object of the
// object model, so the reference counts it through that part of it; only
// taking a channel needs to know what a channel is, and that is defined
// with the sound system (media/TSoundDescRuntime.cpp). Copies count;
// dropping the last reference never stops a sound.
class SoundChannelRef {
public:
    SoundChannelRef() = default;
    SoundChannelRef(const SoundChannelRef& other);
    SoundChannelRef(SoundChannelRef&& other) noexcept;
    SoundChannelRef& operator=(const SoundChannelRef& other);
    SoundChannelRef& operator=(SoundChannelRef&& other) noexcept;
    ~SoundChannelRef();

    SoundChannel* get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Holds that channel (counted); resetting to the held one is harmless.
    void reset(SoundChannel* channel);
    // Holds none.
    void reset();

private:
    void Assign(SoundChannel* channel, ref_counter* count);

    SoundChannel* m_p = nullptr;
    ref_counter* m_count = nullptr;  // the same object as m_p, as counted
};

// One described sound; list items "sound".
//
// Its run-time operations (declared here, defined with the sound system in
// media/TSoundDescRuntime.cpp) play it once in a loop for as long as the
// owner lives, or again and again after random pauses.
struct TSoundDesc {
    // ---- bound
    std::string m_srSoundName;       // "name": a sound of the sound system
    bool loop = false;               // plays in a loop while its owner lives
    bool period = false;             // replays after every random pause, else plays once
    float period_min = 0.0f;         // bounds of the random pause, seconds
    float period_max = 0.0f;
    bool release_with_fade = false;  // fades out when its owner lets it go
    bool frame_paused = false;       // silent while a game is open over its owner
    bool catch_sound = false;
    bool override_block = false;     // plays even while sounds are blocked

    // ---- run time, not bound
    SoundChannelRef m_loopChannel;  // the channel of a looping description
    float m_fCountdown = 0.0f;  // seconds left until the next play of a non-looping sound
    bool m_bPending = true;     // a non-looping sound still has a play to make
    SoundChannelRef m_shotChannel;  // the latest single play
    bool m_bStarted = false;    // the owner has started the description

    // Owners call Play when the object shows, Update every frame, Pause and
    // Resume around a game opened over it, and StopShot then Stop when it
    // goes. Stop modes: 0 at once, 1 fade out, 2 fade out when
    // release_with_fade is set, otherwise let the sound end by itself.
    void Play();
    void Update(float dt);
    void Stop(int mode);
    void StopShot(int mode);
    void Pause();
    void Resume();
    bool IsShotActive() const;
};
void DeclareXml(pugi::XmlDecl<TSoundDesc>& d);

// A set of background sounds of a game (its "SoundsBack").
struct TSoundArray {
    std::vector<TSoundDesc> sounds;  // items "sound"
    float min_limit_time = 0.0f;
    float max_limit_time = 0.0f;
    bool play_all = false;
};
void DeclareXml(pugi::XmlDecl<TSoundArray>& d);

// One described particle effect with the sound that plays with it; list
// items "instance". Fields in storage order.
struct TMagicParticleDescStruct {
    std::string name;              // bound: a particle-system description
    int m_nHandle = -1;            // the running system, -1 for none
    int m_nReserved = 0;
    hgeVector position;            // bound: where the owner places the effect
    bool loop = true;              // bound: loop mode applied at every (re)start
    float period_time_min_limit = 0.0f;  // bound: bounds of the owners' random pause
    float period_time_max_limit = 0.0f;
    float m_fTimer = 0.0f;         // timers kept by the owners
    float m_fTimerLimit = 0.0f;
    TSoundDesc sound;              // bound: starts and stops with the effect
    bool auto_play_on_parent_ctrl_visible = false;  // read by the hand-written reader only
    bool skip_render_in_xo_and_mini = false;        // likewise
    // Kept by owners that start and stop the effect on request (GUI
    // elements' manual particles): started and not stopped since, and
    // stopped on request.
    bool m_bRunning = false;
    bool m_bStopped = false;
    // Kept by the scenes' particle layers: a looping effect that died out
    // waits out its random pause; an owner may ask that it be dropped when
    // it next dies out instead.
    bool m_bWaiting = false;
    bool m_bReleaseRequested = false;

    // Run-time operations, defined with the particle systems in
    // media/TMagicParticleDescRuntime.cpp. The description owns at most one
    // running system: Start creates it when needed and (re)starts it when it
    // is not alive, with the sound; Stop cuts it (the handle stays); Release
    // destroys it. ReadFromXml fills the description from child elements,
    // for owners that read their XML by hand.
    void ReadFromXml(const pugi::xml_node& element);
    void Start();
    void Stop();
    void Release();
    bool IsAlive() const;
};
void DeclareXml(pugi::XmlDecl<TMagicParticleDescStruct>& d);
