#include "engine/render/hgeAnimation.h"

#include <algorithm>

hgeAnimation::hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h)
    : hgeSprite(texture, x, y, w, h), m_frameTime(1.0f / fps), m_frames(std::max(frames, 1))
{
    // A strip of no frames would divide by zero when frames wrap: it shows
    // its single first frame instead.
    if (m_hge)
        m_imageWidth = m_hge->Texture_GetWidth(texture, true);
    SetFrame(0);
}

void hgeAnimation::Play()
{
    m_playing = true;
    m_sinceLastFrame = -1.0f;
    if (m_mode & HGEANIM_REV) {
        m_step = -1;
        SetFrame(m_frames - 1);
    } else {
        m_step = 1;
        SetFrame(0);
    }
}

void hgeAnimation::SetMode(int mode, bool rewind)
{
    m_mode = mode;
    if (mode & HGEANIM_REV) {
        m_step = -1;
        if (rewind)
            SetFrame(m_frames - 1);
    } else {
        m_step = 1;
        if (rewind)
            SetFrame(0);
    }
}

void hgeAnimation::SetSpeed(float fps)
{
    m_frameTime = 1.0f / fps;
}

void hgeAnimation::SetFrames(int frames)
{
    m_frames = std::max(frames, 1);
}

void hgeAnimation::SetDelayLimits(float minimum, float maximum)
{
    m_delayMin = minimum;
    m_delayMax = maximum;
    m_delay = m_hge ? m_hge->Random_Float(minimum, maximum) : minimum;
}

void hgeAnimation::GetDelayLimits(float* minimum, float* maximum) const
{
    if (minimum)
        *minimum = m_delayMin;
    if (maximum)
        *maximum = m_delayMax;
}

void hgeAnimation::SetFrame(int n)
{
    ShowFrame(n, m_width, m_height, true);
}

void hgeAnimation::SetFrameExtent(float /*x*/, float /*y*/, float w, float h)
{
    ShowFrame(m_frame, w, h, false);
}

void hgeAnimation::ShowFrame(int n, float w, float h, bool adjustWidth)
{
    const int iw = static_cast<int>(w);
    if (iw == 0)
        return;
    const float imageWidth = static_cast<float>(m_imageWidth);
    const int columns = m_imageWidth / iw;
    if (w > imageWidth) {
        w = imageWidth;
        if (adjustWidth)
            m_width = w;
    }

    n %= m_frames;
    if (n < 0)
        n += m_frames;
    m_frame = n;

    float left = m_x + static_cast<float>(n) * w;
    float top = m_y;
    if (left > imageWidth - w) {
        // The strip runs off the right edge: the frames go on from the
        // left edge of the rows below.
        if (columns == 0)
            return;
        n -= static_cast<int>(imageWidth - m_x) / static_cast<int>(w);
        left = static_cast<float>(n % columns) * w;
        top += static_cast<float>(n / columns + 1) * h;
    }
    ApplyTextureCoords(left, top, w, h);
}

void hgeAnimation::StopAtEnd()
{
    m_playing = false;
    m_delay = m_hge ? m_hge->Random_Float(m_delayMin, m_delayMax) : m_delayMin;
}

void hgeAnimation::Update(float dt)
{
    if (!m_playing)
        return;
    m_delay -= dt;
    if (m_delay > 0.0f)
        return;
    m_wrapped = false;

    if (m_sinceLastFrame == -1.0f) {
        m_sinceLastFrame = 0.0f;
        m_delay = m_hge ? m_hge->Random_Float(m_delayMin, m_delayMax) : m_delayMin;
    } else {
        m_sinceLastFrame += dt;
    }

    while (m_sinceLastFrame >= m_frameTime) {
        m_sinceLastFrame -= m_frameTime;
        const int mode = m_mode & (HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP);
        if (m_frame + m_step == m_frames) {
            switch (mode) {
            case HGEANIM_FWD | HGEANIM_NOPINGPONG | HGEANIM_NOLOOP:
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_NOLOOP:
                StopAtEnd();
                break;
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_NOLOOP:
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP:
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP:
                m_step = -m_step;
                break;
            default:
                break;
            }
        } else if (m_frame + m_step < 0) {
            switch (mode) {
            case HGEANIM_REV | HGEANIM_NOPINGPONG | HGEANIM_NOLOOP:
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_NOLOOP:
                StopAtEnd();
                break;
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_NOLOOP:
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP:
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP:
                m_step = -m_step;
                break;
            default:
                break;
            }
        }
        if (m_playing) {
            SetFrame(m_frame + m_step);
            if (m_frame == 0)
                m_wrapped = true;
        }
    }
}
