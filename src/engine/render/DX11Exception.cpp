#include "engine/render/DX11Exception.h"

#include <cstdio>

namespace DX {

namespace {

// One buffer for every instance: the text is made when asked for.
char g_message[64];

}  // namespace

const char* DX11Exception::what() const noexcept
{
    std::snprintf(g_message, sizeof g_message, "DX11RenderSystem\nFailure with HRESULT of %08X",
                  static_cast<unsigned>(m_result));
    return g_message;
}

void ThrowIfFailed(int32_t result)
{
    if (result < 0)
        throw DX11Exception(result);
}

}  // namespace DX
