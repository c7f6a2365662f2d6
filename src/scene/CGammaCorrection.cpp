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
