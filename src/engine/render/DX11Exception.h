// The exception the render system throws when a device call fails: it
// carries the failing result code. Nothing below the launcher catches it.
#pragma once

#include <cstdint>
#include <exception>

namespace DX {

class DX11Exception : public std::exception {
public:
    explicit DX11Exception(int32_t result) : m_result(result) {}

    // "DX11RenderSystem\nFailure with HRESULT of XXXXXXXX", formatted into
    // one buffer shared by every instance (the text of the last call wins).
    const char* what() const noexcept override;
    int32_t GetResult() const { return m_result; }

private:
    int32_t m_result;
};

// Throws DX11Exception when the code is a failure.
void ThrowIfFailed(int32_t result);

}  // namespace DX
