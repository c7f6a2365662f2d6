#include "scene/CGammaCorrection.h"

CGammaCorrection* CGammaCorrection::Instance()
{
    static CGammaCorrection instance;
    return &instance;
}

void CGammaCorrection::Init()
{
}

void CGammaCorrection::Render()
{
}

void CGammaCorrection::Restore()
{
}

void CGammaCorrection::SetLevel(float level)
{
    if (level < 0.0f) {
        level = 0.0f;
    } else if (level > 100.0f) {
        level = 100.0f;
    }
    m_level = level;
}
