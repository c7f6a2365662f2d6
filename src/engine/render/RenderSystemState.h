// What the shader stages need of the render system: its device resources
// and the matrices it keeps for the vertex constants.
//
// DX11RenderSystem implements it; the stage objects hold a pointer to it for
// their whole life. Threads: as the render system (the drawing thread, with
// the render lock held around device work).
#pragma once

class DX11DeviceResources;

class RenderStageHost {
public:
    // The device resources the stages create their objects on (the device
    // itself is process-wide; the stages only need it to exist).
    virtual DX11DeviceResources* GetDeviceResources() = 0;
    // 16 floats each. View and projection are row-vector matrices stored
    // transposed (ready for the constant buffer); the mask transform is
    // stored as built.
    virtual const float* GetViewMatrix() const = 0;
    virtual const float* GetProjectionMatrix() const = 0;
    virtual const float* GetMaskTransform() const = 0;

protected:
    ~RenderStageHost() = default;
};
