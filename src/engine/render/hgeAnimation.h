// An animation: a sprite whose texture rectangle steps through frames laid
// side by side in its texture (continuing on the rows below when the strip
// runs off the right edge), with forward, reverse, ping-pong and loop modes
// and an optional random pause before it starts.
//
// Made by resource entries (Animation blocks of a resource script) and game
// code, owned by its maker; holds an engine reference through its sprite.
// Main thread. Updating allocates nothing.
#pragma once

#include "engine/render/hgeSprite.h"

// Mode bits.
enum : int {
    HGEANIM_FWD = 0,
    HGEANIM_REV = 1,
    HGEANIM_PINGPONG = 2,
    HGEANIM_NOPINGPONG = 0,
    HGEANIM_LOOP = 4,
    HGEANIM_NOLOOP = 0,
};

class hgeAnimation : public hgeSprite {
public:
    // `frames` frames of size (w, h) starting at (x, y) of the texture,
    // played at `fps` frames per second. Starts stopped on frame 0. A frame
    // count below 1 counts as 1.
    hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h);
    hgeAnimation(const hgeAnimation& other) = default;
    hgeAnimation& operator=(const hgeAnimation& other) = default;

    // Starts from the first frame (the last one when reversed).
    void Play();
    // Stops where it is; Resume goes on from there.
    void Stop() { m_playing = false; }
    void Resume() { m_playing = true; }
    // Advances the frames by dt seconds, by the mode.
    void Update(float dt);
    bool IsPlaying() const { return m_playing; }

    // Stores the mode bits and the direction they imply; with rewind the
    // animation goes back to its first frame (its last one when reversed).
    void SetMode(int mode, bool rewind = false);
    int GetMode() const { return m_mode; }
    void SetSpeed(float fps);
    float GetSpeed() const { return 1.0f / m_frameTime; }
    // Shows frame n, taken modulo the frame count (so -1 is the last).
    void SetFrame(int n);
    int GetFrame() const { return m_frame; }
    // A frame count below 1 counts as 1.
    void SetFrames(int frames);
    int GetFrames() const { return m_frames; }
    // Recomputes the current frame's texture coordinates for frames of
    // extent (w, h); x and y are not used. The sprite keeps its size.
    void SetFrameExtent(float x, float y, float w, float h);
    void SetFrameRect(float x, float y, float w, float h) { SetFrameExtent(x, y, w, h); }

    // Stores the bounds of the random pause and draws a pause from them.
    void SetDelayLimits(float minimum, float maximum);
    void GetDelayLimits(float* minimum, float* maximum) const;
    // The pause left before frames advance.
    float GetDelay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    // Seconds since the last frame change; -1 right after Play.
    float GetFrameTimer() const { return m_sinceLastFrame; }
    void SetFrameTimer(float seconds) { m_sinceLastFrame = seconds; }
    // True when the last update got past the pause and landed on frame 0.
    bool IsWrapped() const { return m_wrapped; }
    void SetWrapped(bool wrapped) { m_wrapped = wrapped; }
    void SetPlaying(bool playing) { m_playing = playing; }
    int GetDirection() const { return m_step; }

private:
    // Selects frame n with frames of size (w, h); with adjust, a frame
    // wider than the image also narrows the sprite.
    void ShowFrame(int n, float w, float h, bool adjustWidth);
    void StopAtEnd();

    float m_delay = 0.0f;
    float m_delayMin = 0.0f;
    float m_delayMax = 0.0f;
    int m_imageWidth = 1;
    bool m_playing = false;
    bool m_wrapped = false;
    float m_frameTime;
    float m_sinceLastFrame = -1.0f;
    int m_mode = HGEANIM_FWD | HGEANIM_LOOP;
    int m_step = 1;
    int m_frames;
    int m_frame = 0;
};
