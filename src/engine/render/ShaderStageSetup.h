// Shader stages: the two pipeline configurations the render system draws
// with, plain (vertex colour, optionally times a texture) and alpha-masked
// (the same, with the alpha times a mask texture sampled at the second
// coordinate pair). A stage object owns its programs, input layout,
// constant buffer and samplers, creates and releases them on the device and
// binds them on request.
//
// The render system keeps one object of each of the four concrete classes;
// they hold a pointer to it (RenderStageHost) for their whole life. Create
// throws DX::DX11Exception when the device refuses an object. Threads: the
// drawing thread; Apply, UpdateConstants and SetTextured take the render lock.
#pragma once

#include <cstdint>
#include <map>

class RenderStageHost;

namespace platform::gpu {
struct Buffer;
struct InputLayout;
struct VertexShader;
struct PixelShader;
struct SamplerState;
}  // namespace platform::gpu

class ShaderStageSetup {
public:
    explicit ShaderStageSetup(RenderStageHost* host);
    virtual ~ShaderStageSetup() = default;
    ShaderStageSetup(const ShaderStageSetup&) = delete;
    ShaderStageSetup& operator=(const ShaderStageSetup&) = delete;

    // Creates the GPU objects (old ones released first); throws on failure.
    virtual void Create() = 0;
    virtual void Release() = 0;
    // Binds the stage on the device.
    virtual void Apply() = 0;

protected:
    RenderStageHost* m_host;
};

class VertexStageSetup : public ShaderStageSetup {
public:
    using ShaderStageSetup::ShaderStageSetup;
    // Refreshes the constants from the render system and uploads them.
    virtual void UpdateConstants() = 0;
};

class PixelStageSetup : public ShaderStageSetup {
public:
    using ShaderStageSetup::ShaderStageSetup;
    // Chooses the textured or the colour-only program; re-applies the stage
    // when the choice changes.
    virtual void SetTextured(bool textured) = 0;
};

// The two vertex stages differ only in their program, their input layout
// and how many matrices they upload (the masked one adds the mask
// transform).
class MatrixVertexStageSetup : public VertexStageSetup {
public:
    ~MatrixVertexStageSetup() override;
    void Create() override;
    void Release() override;
    void Apply() override;
    void UpdateConstants() override;

    // model, view, projection (and the mask transform), as last uploaded.
    const float* GetConstants() const { return m_constants; }

protected:
    MatrixVertexStageSetup(RenderStageHost* host, bool masked);

private:
    bool m_masked;
    int m_matrices;
    platform::gpu::VertexShader* m_shader = nullptr;
    platform::gpu::InputLayout* m_layout = nullptr;
    platform::gpu::Buffer* m_constantBuffer = nullptr;
    alignas(16) float m_constants[4 * 16] = {};
};

class DefaultVertexStageSetup final : public MatrixVertexStageSetup {
public:
    explicit DefaultVertexStageSetup(RenderStageHost* host) : MatrixVertexStageSetup(host, false) {}
};

class AlphamaskVertexStageSetup final : public MatrixVertexStageSetup {
public:
    explicit AlphamaskVertexStageSetup(RenderStageHost* host) : MatrixVertexStageSetup(host, true) {}
};

// Both pixel stages hold a textured and a colour-only program and the
// diffuse sampler, and pick the program by the textured flag.
class TexturedPixelStageSetup : public PixelStageSetup {
public:
    ~TexturedPixelStageSetup() override;
    void Create() override;
    void Release() override;
    void Apply() override;
    void SetTextured(bool textured) override;

    bool IsTextured() const { return m_textured; }

protected:
    TexturedPixelStageSetup(RenderStageHost* host, bool masked);

private:
    bool m_masked;
    platform::gpu::PixelShader* m_texturedShader = nullptr;
    platform::gpu::PixelShader* m_colourShader = nullptr;
    platform::gpu::SamplerState* m_diffuseSampler = nullptr;
    bool m_textured = true;
};

class DefaultPixelStageSetup final : public TexturedPixelStageSetup {
public:
    explicit DefaultPixelStageSetup(RenderStageHost* host) : TexturedPixelStageSetup(host, false) {}
};

class AlphamaskPixelStageSetup final : public TexturedPixelStageSetup {
public:
    explicit AlphamaskPixelStageSetup(RenderStageHost* host) : TexturedPixelStageSetup(host, true) {}
    ~AlphamaskPixelStageSetup() override;
    void Create() override;
    void Release() override;
    void Apply() override;
    // Alpha (0..255) the mask gives outside its image; used from the next
    // Apply.
    void SetOutsideAlpha(uint8_t alpha);

    uint8_t GetOutsideAlpha() const { return m_outsideAlpha; }
    // Cache entries, and those that hold a live sampler (tests).
    size_t MaskSamplerEntries() const { return m_maskSamplers.size(); }
    size_t LiveMaskSamplers() const;

private:
    platform::gpu::SamplerState* MaskSampler(uint8_t alpha);

    // One point/border sampler per outside alpha, made on first use.
    std::map<uint8_t, platform::gpu::SamplerState*> m_maskSamplers;
    uint8_t m_outsideAlpha = 0;
};
