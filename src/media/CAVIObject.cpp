#include "media/CAVIObject.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "objects/Material.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "platform/VideoDecoder.h"

namespace {

// The share of the logical screen that a picture of this size covers, in
// percent; 0 while the screen has no size.
float ScreenShare(int width, int height)
{
    const float screen = static_cast<float>(GetScreenWidth()) * static_cast<float>(GetScreenHeight());
    if (screen <= 0.0f)
        return 0.0f;
    return static_cast<float>(width) * static_cast<float>(height) * 100.0f / screen;
}

// The automatic test paces videos by updates rather than by time, and while
// it plays by itself a video ends at once, so no run waits for one.
platform::VideoPacing CurrentPacing()
{
    platform::VideoPacing pacing;
    pacing.oneFramePerUpdate = g_appFlags.autoTest;
    pacing.endAtOnce = g_appFlags.autoTest && g_appFlags.autoPlay;
    return pacing;
}

}  // namespace

std::vector<CAVIObject*>& GetVideoList()
{
    static std::vector<CAVIObject*> list;
    return list;
}

// ------------------------------------------------------------ VideoPlayer --

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer()
{
    VideoDecoderService::CloseDecoder(decoder);
}

bool VideoPlayer::Open(const std::string& file)
{
    if (decoder)
        return false;
    hgeVector size;
    decoder = VideoDecoderService::OpenDecoder(file, &size, &frameDuration, &cost);
    if (!decoder)
        return false;
    path = file;
    frameWidth = size.x;
    frameHeight = size.y;
    return true;
}

bool VideoPlayer::IsFinished() const
{
    return !decoder || decoder->IsFinished();
}

// ---------------------------------------------------- VideoDecoderService --

namespace VideoDecoderService {

std::unique_ptr<platform::VideoDecoder> OpenDecoder(const std::string& path, hgeVector* size,
                                                    float* frameDuration, float* cost)
{
    auto decoder = std::make_unique<platform::VideoDecoder>();
    if (!decoder->Open(path))
        return nullptr;
    size->x = static_cast<float>(decoder->GetWidth());
    size->y = static_cast<float>(decoder->GetHeight());
    *frameDuration = decoder->GetFrameDuration();
    *cost = ScreenShare(decoder->GetWidth(), decoder->GetHeight());
    platform::VideoStream& alpha = decoder->GetAlphaStream();
    if (alpha.IsOpened())
        *cost += ScreenShare(alpha.GetWidth(), alpha.GetHeight());
    return decoder;
}

bool UpdateDecoder(platform::VideoDecoder* decoder, float dt, TextureContainer* texture, bool output)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!decoder || !decoder->Advance(dt, CurrentPacing()) || !output || !hge)
        return false;
    int width = 0, height = 0, pitch = 0;
    const uint8_t* pixels = decoder->ConvertFrame(&width, &height, &pitch);
    if (!pixels)
        return false;
    return hge->Texture_Update(width, height, pixels, &texture, 0);
}

void RestartDecoder(platform::VideoDecoder* decoder)
{
    if (decoder)
        decoder->Restart();
}

void CloseDecoder(std::unique_ptr<platform::VideoDecoder>& decoder)
{
    if (decoder)
        decoder->Close();
    decoder.reset();
}

}  // namespace VideoDecoderService

// ------------------------------------------------------------- CAVIObject --

CAVIObject::CAVIObject() = default;

CAVIObject::~CAVIObject()
{
    if (m_opened)
        Close();
    auto& list = GetVideoList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CAVIObject::OnDeviceLost()
{
    if (m_texture) {
        if (HGE_Impl* hge = HGE_Impl::Instance())
            hge->Texture_Free(m_texture);
        m_texture = nullptr;
    }
    if (m_sprite)
        m_sprite->SetTexture(nullptr);
}

void CAVIObject::OnDeviceRestored()
{
    Update(m_player ? m_player->frameDuration : 0.0f);
}

bool CAVIObject::Open(const std::string& path)
{
    if (m_opened)
        return true;
    auto player = std::make_unique<VideoPlayer>();
    if (!player->Open(path)) {
        if (HGE_Impl* hge = HGE_Impl::Instance())
            hge->System_Log("[video] Error: can't open file: %s", path.c_str());
        return false;
    }
    m_player = std::move(player);
    auto& list = GetVideoList();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    m_opened = true;
    return true;
}

void CAVIObject::MakeTexture(bool clearWhenFinished)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    const int width = static_cast<int>(m_player->frameWidth);
    const int height = static_cast<int>(m_player->frameHeight);
    if (!hge || width <= 0 || height <= 0)
        return;
    // Dynamic RGBA; the engine refuses sides over 2048 and every update
    // tries again.
    m_texture = hge->Texture_Create(width, height, 3, 1);
    if (!m_texture)
        return;
    if (clearWhenFinished && m_player->IsFinished()) {
        const std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        hge->Texture_Update(width, height, clear.data(), &m_texture, 0);
    }
    if (!m_sprite) {
        m_sprite = std::make_unique<hgeSprite>(m_texture, 0.0f, 0.0f, static_cast<float>(width),
                                               static_cast<float>(height));
        m_sprite->SetHotSpot(m_hotX, m_hotY);
    } else {
        m_sprite->SetTexture(m_texture);
    }
}

void CAVIObject::Update(float dt)
{
    if (!m_player || !m_playing)
        return;
    if (!m_texture)
        MakeTexture(true);
    if (!m_texture)
        return;
    const bool uploaded =
        VideoDecoderService::UpdateDecoder(m_player->decoder.get(), dt, m_texture, m_player->output);
    if (!uploaded && m_player->IsFinished())
        m_finished = true;
}

void CAVIObject::SetTime(float t)
{
    if (!m_player)
        return;
    if (!m_texture)
        MakeTexture(false);
    platform::VideoDecoder* decoder = m_player->decoder.get();
    if (!m_texture || !decoder || !decoder->IsOpened())
        return;
    decoder->SeekTo(t);
    m_finished = false;
}

void CAVIObject::Play()
{
    if (m_opened)
        m_playing = true;
}

bool CAVIObject::IsPlaying()
{
    return false;
}

bool CAVIObject::HasLooped()
{
    return m_player && m_player->decoder && m_player->decoder->HasLooped();
}

void CAVIObject::Close()
{
    m_opened = false;
    m_playing = false;
    m_stopped = true;
    m_finished = true;
    m_sprite.reset();
    if (m_texture) {
        if (HGE_Impl* hge = HGE_Impl::Instance())
            hge->Texture_Free(m_texture);
        m_texture = nullptr;
    }
    auto& list = GetVideoList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (m_player) {
        VideoDecoderService::CloseDecoder(m_player->decoder);
        m_player.reset();
    }
}

void CAVIObject::Restart()
{
    m_stopped = false;
    m_finished = false;
    if (m_player && m_player->decoder && m_player->decoder->IsOpened())
        VideoDecoderService::RestartDecoder(m_player->decoder.get());
}

void CAVIObject::SetLoop(bool loop)
{
    m_loop = loop;
    if (m_player && m_player->decoder)
        m_player->decoder->SetLoop(loop);
}

void CAVIObject::SetHotSpot(float x, float y)
{
    m_hotX = x;
    m_hotY = y;
    if (m_sprite)
        m_sprite->SetHotSpot(x, y);
}

void CAVIObject::SetOutputEnabled(bool enabled)
{
    if (!m_player)
        return;
    m_player->output = enabled;
    platform::VideoDecoder* decoder = m_player->decoder.get();
    HGE_Impl* hge = HGE_Impl::Instance();
    // Switched back on: the picture catches up with the frames decoded
    // while it was off.
    if (!enabled || !m_texture || !decoder || !hge)
        return;
    int width = 0, height = 0, pitch = 0;
    if (const uint8_t* pixels = decoder->ConvertFrame(&width, &height, &pitch))
        hge->Texture_Update(width, height, pixels, &m_texture, 0);
}

hgeVector CAVIObject::GetScaleForSize(const hgeVector& size) const
{
    if (!m_player || m_player->frameWidth <= 0.0f || m_player->frameHeight <= 0.0f)
        return hgeVector(1.0f, 1.0f);
    return hgeVector(size.x / m_player->frameWidth, size.y / m_player->frameHeight);
}

void CAVIObject::Render(const RenderState& state)
{
    if (!m_sprite)
        return;
    m_sprite->SetFlip(m_flipX, m_flipY, false);
    RenderState drawn = state;
    if (!drawn.material)
        drawn.material = g_defaultMaterial.get();
    if (drawn.material)
        drawn.material->DrawSprite(m_sprite.get(), drawn);
}

void CAVIObject::RenderAt(int alpha)
{
    if (!m_sprite)
        return;
    const uint32_t colour = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
    RenderSprite(m_sprite.get(), m_x, m_y, m_rotation, m_scaleX, m_scaleY, &colour);
}
