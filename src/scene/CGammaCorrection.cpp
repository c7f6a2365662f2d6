#include "scene/CGammaCorrection.h"

#include <cmath>

#include "engine/render/debug_draw.h"
#include "xml/GameParams.h"

namespace {

CGammaCorrection* g_gammaInstance = nullptr;

// The parameter's "not given" value.
constexpr int kDefaultGammaLimit = 25;

}  // namespace

CGammaCorrection::CGammaCorrection()
{
    const int limit = g_gameParams.gamma_correction_limit == -1 ? kDefaultGammaLimit
                                                                : g_gameParams.gamma_correction_limit;
    m_strength = static_cast<float>(limit < 0 ? 0 : (limit > 100 ? 100 : limit));
}

CGammaCorrection* CGammaCorrection::GetInstance()
{
    if (!g_gammaInstance)
        g_gammaInstance = new CGammaCorrection();
    return g_gammaInstance;
}

CGammaCorrection* CGammaCorrection::FindInstance()
{
    return g_gammaInstance;
}

void CGammaCorrection::InitInstance()
{
    GetInstance()->Init();
}

void CGammaCorrection::DestroyInstance()
{
    if (g_gammaInstance == this)
        g_gammaInstance = nullptr;
    delete this;
}

bool CGammaCorrection::Init()
{
    const float w = g_gameParams.logical_screen_width;
    const float h = g_gameParams.logical_screen_height;
    const float xs[4] = {0.0f, w, w, 0.0f};
    const float ys[4] = {0.0f, 0.0f, h, h};
    for (int k = 0; k < 4; ++k) {
        hgeVertex& v = m_quad.v[k];
        v = hgeVertex{};
        v.x = xs[k];
        v.y = ys[k];
        v.z = 0.5f;
        v.col = 0;
    }
    m_quad.tex = nullptr;
    m_quad.blend = BLEND_ALPHABLEND;
    return true;
}

void CGammaCorrection::SetLevel(float level)
{
    if (level > 100.0f)
        level = 100.0f;
    else if (!(level > 0.0f))
        level = 0.0f;
    m_level = level;

    // In single precision and in this order, so that the ends land on the
    // same alpha everywhere (63 at the default strength).
    float a = std::fabs(level - 50.0f) * 2.0f;
    a = a * (m_strength / 100.0f);
    a = a * 255.0f;
    a = a / 100.0f;
    const uint32_t alpha = static_cast<uint32_t>(a) & 0xFFu;
    const uint32_t rgb = level >= 50.0f ? 0x00FFFFFFu : 0u;
    for (hgeVertex& v : m_quad.v)
        v.col = (alpha << 24) | rgb;
}

void CGammaCorrection::Render()
{
    if (std::fabs(m_level - 50.0f) <= 0.001f)
        return;
    RenderQuadTransformed(m_quad);
}
