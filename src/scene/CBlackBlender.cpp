#include "scene/CBlackBlender.h"

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/hgeVector.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "objects/CEventsManager.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"

int FrameMaxFadeAlpha = 0;
uint8_t g_skipFade = 0;

namespace {

constexpr int kGameGroup = 1;
// The black reaches past both sides of the logical screen so that it also
// covers the letter-box margins.
constexpr float kFadeMargin = 512.0f;
constexpr float kFadeHeight = 1024.0f;

float TimerDelta(int timer)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    return hge ? hge->Timer_GetDelta(timer) : 0.0f;
}

}  // namespace

void CBlackBlender::Send(int event)
{
    CEventsManager::SendEvent(kGameGroup, event, this);
}

void CBlackBlender::Start(bool clear, bool silent, bool keepAlpha, float speed)
{
    m_speed = speed;
    m_pendingBlack = 0;
    if (!clear) {
        m_state = kDarkening;
        return;
    }
    m_state = kClearing;
    if (!keepAlpha)
        m_alpha = 255.0f;
    if (!silent)
        Send(kEventBlack);
}

void CBlackBlender::Update(float dt)
{
    (void)dt;
    const float step = TimerDelta(1);
    switch (m_state) {
    case kDarkening:
        if (g_skipFade) {
            Send(kEventBlack);
            Send(kEventEnded);
            m_pendingBlack = 0;
            g_skipFade = 0;
            m_state = kIdle;
            break;
        }
        if (!ApproachValue(m_alpha, 255.0f, m_speed, step)) {
            m_state = kClearing;
            m_pendingBlack = 1;
        }
        break;
    case kClearing:
        if (m_pendingBlack) {
            m_pendingBlack = 0;
            Send(kEventBlack);
        }
        if (Service<StageLink>::Get().HoldScreenFade())
            break;
        if (!ApproachValue(m_alpha, 0.0f, m_speed, step))
            m_state = kFinishing;
        break;
    case kFinishing:
        m_state = kIdle;
        Send(kEventEnded);
        break;
    default:
        break;
    }
}

void CBlackBlender::Render()
{
    const int alpha = static_cast<int>(m_alpha);
    if (alpha > FrameMaxFadeAlpha)
        FrameMaxFadeAlpha = alpha;
    if (m_alpha == 0.0f)
        return;

    const float w = static_cast<float>(GetScreenWidth());
    const float xs[4] = {-kFadeMargin, w + kFadeMargin, w + kFadeMargin, -kFadeMargin};
    const float ys[4] = {0.0f, 0.0f, kFadeHeight, kFadeHeight};
    DrawScreenQuad(xs, ys, static_cast<uint32_t>(alpha & 0xFF) << 24);
}

bool CBlackBlender::Cancel()
{
    if (!HGE_Impl::Instance())
        return false;
    m_alpha = 0.0f;
    return true;
}

void CBlackBlender::Reset()
{
    m_alpha = 0.0f;
    m_state = kIdle;
    m_pendingBlack = 0;
}

bool CBlackBlender::MoveAlphaTowards(float target, float speed)
{
    return MoveTowardsValueDt(m_alpha, target, speed, TimerDelta(0));
}
