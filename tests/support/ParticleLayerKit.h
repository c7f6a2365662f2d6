// Doubles of the particle layer's device, atlas and platform for tests:
// the atlases write down every particle they are asked to draw (its centre,
// colour and blend) instead of drawing it, and the platform's temporary
// folder is a scratch folder.
//
//     test::RecordingParticleDevice device;   // the layer's device while it lives
//     ... ParticleSystems::Render(handle, -1, false);
//     device.Drawn()   // every particle drawn, in order
//
// Header only (the support library sits below the particle layer). Main
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Atlas.h"
#include "media/particles/MP_Device.h"
#include "media/particles/MP_Platform.h"
#include "objects/RenderState.h"

namespace test {

struct DrawnParticle {
    float x = 0.0f;  // centre, after the state's matrix
    float y = 0.0f;
    uint32_t color = 0;
    bool intense = false;
};

class RecordingParticleAtlas final : public MP_Atlas {
public:
    RecordingParticleAtlas(int width, int height, const char* file, std::vector<DrawnParticle>* out)
        : MP_Atlas(width, height, file), m_out(out)
    {
    }
    void FreeTexture() override {}
    void LoadPiece(const MagicAtlasChange*) override {}
    void Clean(const MagicAtlasChange*) override {}
    void DrawParticle(const MagicVertexRecord* v, int, int) override { Add(v, v->color, RenderState()); }
    void DrawParticleTransformed(const MagicVertexRecord* v, const RenderState& state) override
    {
        Add(v, (v->color & 0x00FFFFFFu) | ((v->color >> 24) * state.alpha / 255) << 24, state);
    }
    void DrawParticleCapped(const MagicVertexRecord* v, int cap) override
    {
        uint32_t color = v->color;
        if (cap >= 0 && static_cast<uint32_t>(cap) < color >> 24)
            color = (color & 0x00FFFFFFu) | static_cast<uint32_t>(cap) << 24;
        Add(v, color, RenderState());
    }
    void SetIntense(bool intense) override { m_intense = intense; }

private:
    void Add(const MagicVertexRecord* v, uint32_t color, const RenderState& state)
    {
        float x = 0.0f;
        float y = 0.0f;
        for (const MagicCorner& c : v->corner) {
            x += c.x / 4.0f;
            y += c.y / 4.0f;
        }
        m_out->push_back({state.MapX(x, y), state.MapY(x, y), color, m_intense});
    }

    std::vector<DrawnParticle>* m_out;
    bool m_intense = false;
};

class RecordingParticleDevice final : public MP_Device {
public:
    RecordingParticleDevice() : MP_Device(1024, 768) {}
    bool Create() override { return true; }
    void NoEffect() override {}
    bool WasLost() override { return false; }
    std::unique_ptr<MP_Atlas> CreateAtlas(int width, int height, const char* file) override
    {
        ++m_atlasesMade;
        return std::make_unique<RecordingParticleAtlas>(width, height, file, &m_drawn);
    }
    std::vector<DrawnParticle>& Drawn() { return m_drawn; }
    int AtlasesMade() const { return m_atlasesMade; }

private:
    std::vector<DrawnParticle> m_drawn;
    int m_atlasesMade = 0;
};

// The temporary folder is `temp` (ending in '/'); the other folders are
// the working folder.
class ScratchParticlePlatform final : public MP_Platform {
public:
    explicit ScratchParticlePlatform(std::string temp) : m_temp(std::move(temp)) {}
    uint32_t TickCount() override { return 1234; }
    bool CreateFolderChain() override { return true; }
    void EnterTempFolder() override { Enter(m_temp); }
    void EnterModuleFolder() override { Enter(""); }
    void EnterTextureFolder() override { Enter(""); }
    const char* FindFirstEffectFile() override { return nullptr; }
    const char* FindNextEffectFile() override { return nullptr; }
    void SaveCurrentFolder() override { m_remembered = m_current; }
    void RestoreCurrentFolder() override { m_current = m_remembered; }
    std::string GetCurrentFolder() const override { return m_current; }

private:
    void Enter(const std::string& folder)
    {
        SaveCurrentFolder();
        m_current = folder;
    }
    std::string m_temp;
    std::string m_current;
    std::string m_remembered;
};

}  // namespace test
