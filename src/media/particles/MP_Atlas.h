// One texture atlas of the particle layer: the picture that the particle
// library's atlas changes build, and the drawing of single particles from it.
// The engine's atlas is MP_Atlas_WRAP.
//
// Made by MP_Device::CreateAtlas and owned by the particle manager; main
// thread.
#pragma once

#include "media/particles/MP_String.h"

struct MagicAtlasChange;
struct MagicVertexRecord;
struct RenderState;
class MP_Emitter;

class MP_Atlas {
public:
    // An empty file name: an atlas the library fills itself.
    MP_Atlas(int width, int height, const char* file);
    virtual ~MP_Atlas();

    virtual void FreeTexture() = 0;
    virtual void LoadPiece(const MagicAtlasChange* change) = 0;
    virtual void Clean(const MagicAtlasChange* change) = 0;
    virtual void BeginEmitter(MP_Emitter* emitter);
    virtual void EndEmitter(MP_Emitter* emitter);
    virtual void BeginBatch();
    virtual void EndBatch();
    // The two ints are the caller's and are not used to draw.
    virtual void DrawParticle(const MagicVertexRecord* vertices, int first, int second) = 0;
    virtual void DrawParticleTransformed(const MagicVertexRecord* vertices, const RenderState& state) = 0;
    // alphaCap: 0..255, or below 0 for none.
    virtual void DrawParticleCapped(const MagicVertexRecord* vertices, int alphaCap) = 0;
    virtual void SetIntense(bool intense) = 0;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const MP_String& GetFileName() const { return m_file; }

protected:
    int m_width;
    int m_height;
    MP_String m_file;
};
