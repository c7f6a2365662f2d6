// The engine's particle atlas: one engine texture, and one quad refilled in
// place for every particle drawn from it (nothing is allocated per particle).
//
// An atlas with a file name loads that picture from "Data/Sprites/fx_textures"
// (or, with the game parameter particle_texture_new, from the folder of the
// effect file being loaded); one without gets a blank texture that the
// library's load changes fill. Main thread.
#pragma once

#include <string>

#include "engine/core/hge.h"
#include "media/particles/MP_Atlas.h"

class MP_Atlas_WRAP : public MP_Atlas {
public:
    MP_Atlas_WRAP(int width, int height, const char* file);
    ~MP_Atlas_WRAP() override;

    void FreeTexture() override;
    void LoadPiece(const MagicAtlasChange* change) override;
    void Clean(const MagicAtlasChange* change) override;
    void DrawParticle(const MagicVertexRecord* vertices, int first, int second) override;
    void DrawParticleTransformed(const MagicVertexRecord* vertices, const RenderState& state) override;
    void DrawParticleCapped(const MagicVertexRecord* vertices, int alphaCap) override;
    void SetIntense(bool intense) override;

    HTEXTURE GetTexture() const { return m_texture; }
    int GetBlend() const { return m_quad.blend; }

    // The folder of the effect file being loaded; the particle systems set
    // it while they load one and empty it afterwards.
    static void SetEffectFolder(const std::string& folder);
    static const std::string& GetEffectFolder();

private:
    // Fills the quad's corners from the record, z 0.5, one colour.
    void Fill(const MagicVertexRecord* vertices, uint32_t color);

    HGE* m_hge;
    HTEXTURE m_texture = nullptr;
    hgeQuad m_quad{};
};
