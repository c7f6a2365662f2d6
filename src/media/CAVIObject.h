// Video objects: one video file decoded into a texture and drawn as a
// sprite. The decoding itself (FFmpeg) lives in the platform layer's
// VideoDecoder; here the clock's frames become texture uploads.
//
// Owners (movie layers, world-object states, GUI controls) open a video,
// set its loop, play it and call Update once per frame with the frame
// time; decoding, conversion and upload all happen inside that call. Every
// open video is also in one global list, through which the application's
// device-lost and restore callbacks reach it.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class TextureContainer;
class hgeSprite;
struct RenderState;

namespace platform {
class VideoDecoder;
}

// Objects that must hear when the graphics device loses and regains its
// resources; both do nothing here.
class CRenderConditionListener {
public:
    virtual ~CRenderConditionListener() = default;
    virtual void OnDeviceLost() {}
    virtual void OnDeviceRestored() {}
};

// One open video: its path, frame size and decoder.
struct VideoPlayer {
    std::string path;
    float frameWidth = 0.0f;
    float frameHeight = 0.0f;
    std::unique_ptr<platform::VideoDecoder> decoder;
    float frameDuration = 0.0f;
    bool output = true;  // false: frames are decoded but not uploaded
    // The share of the logical screen the video covers in percent, the
    // alpha companion's added (for the debug overlay).
    float cost = 0.0f;

    VideoPlayer();
    ~VideoPlayer();
    // False when a decoder is open already or the file does not open.
    bool Open(const std::string& file);
    bool IsFinished() const;
};

// The decoders' operations, shared by every video object.
namespace VideoDecoderService {
std::unique_ptr<platform::VideoDecoder> OpenDecoder(const std::string& path, hgeVector* size,
                                                    float* frameDuration, float* cost);
// True when a new frame was uploaded into the texture.
bool UpdateDecoder(platform::VideoDecoder* decoder, float dt, TextureContainer* texture, bool output);
void RestartDecoder(platform::VideoDecoder* decoder);
void CloseDecoder(std::unique_ptr<platform::VideoDecoder>& decoder);
}  // namespace VideoDecoderService

class CAVIObject : public CRenderConditionListener {
public:
    CAVIObject();
    ~CAVIObject() override;
    CAVIObject(const CAVIObject&) = delete;
    CAVIObject& operator=(const CAVIObject&) = delete;

    // Frees the texture; the decoder keeps its place.
    void OnDeviceLost() override;
    // Rebuilds the texture and shows the frame due one frame later.
    void OnDeviceRestored() override;

    // Opens the video (and its "_alpha" companion when there is one); true
    // at once when already open. The texture comes with the first Update.
    virtual bool Open(const std::string& path);
    // Moves the video on by dt seconds and uploads the frame that is due.
    virtual void Update(float dt);
    // Moves the video to t seconds.
    virtual void SetTime(float t);
    // Nothing plays before this.
    virtual void Play();
    // Always false: owners ask IsFinished.
    virtual bool IsPlaying();
    // The last update wrapped a looping video to its start.
    virtual bool HasLooped();
    virtual void Close();

    void Restart();
    // Owners set the loop after Open: a decoder opens without it.
    void SetLoop(bool loop);
    void SetHotSpot(float x, float y);
    // Off: frames are still decoded and timed but the texture keeps its
    // picture; on: the current frame is uploaded at once.
    void SetOutputEnabled(bool enabled);
    // The scales that draw the video at `size`; (1, 1) without a frame size.
    hgeVector GetScaleForSize(const hgeVector& size) const;
    // Draws through the render state's material, flipped as the owner asks.
    void Render(const RenderState& state);
    // Draws at the object's position, rotation and scales in white with the
    // given alpha (0..255).
    void RenderAt(int alpha);

    bool IsOpened() const { return m_opened; }
    bool IsFinished() const { return m_finished; }
    bool IsStopped() const { return m_stopped; }
    TextureContainer* GetTexture() const { return m_texture; }
    hgeSprite* GetSprite() const { return m_sprite.get(); }
    const VideoPlayer* GetPlayer() const { return m_player.get(); }

    // Written by owners before drawing.
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_flipX = false;
    bool m_flipY = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;

private:
    // Makes the texture (and the sprite on it); with `clearWhenFinished`, a
    // finished video's new texture starts transparent.
    void MakeTexture(bool clearWhenFinished);

    TextureContainer* m_texture = nullptr;
    bool m_opened = false;
    bool m_playing = false;
    std::unique_ptr<hgeSprite> m_sprite;
    bool m_loop = false;
    float m_hotX = 0.0f;
    float m_hotY = 0.0f;
    bool m_stopped = false;
    bool m_finished = false;
    std::unique_ptr<VideoPlayer> m_player;
};

// Every open video object, in order of opening (not owning).
std::vector<CAVIObject*>& GetVideoList();
