// The entries of a resource manager: one description per named resource of
// a script, one class per resource kind.
//
// An entry only describes its resource until somebody asks for it: Get
// creates the object (or engine handle) on first use and keeps it, Free
// releases it, and a later Get creates it again. Entries are created by the
// script parser and by the manager's get-or-load operations and owned by
// the manager (hgeResourceManager). Every entry holds an engine reference
// while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hge.h"

class hgeResourceManager;
class hgeSprite;
class hgeAnimation;
class hgeFont;
class hgeParticleSystem;
class hgeDistortionMesh;
class hgeStringTable;

// Resource kinds: the index of the manager's entry tables (the statement
// keyword's token code - 11).
enum ResourceKind : int {
    RES_SCRIPT = 0,
    RES_RESOURCE = 1,
    RES_TEXTURE = 2,
    RES_EFFECT = 3,
    RES_MUSIC = 4,
    RES_STREAM = 5,
    RES_TARGET = 6,
    RES_SPRITE = 7,
    RES_ANIMATION = 8,
    RES_FONT = 9,
    RES_PARTICLE = 10,
    RES_DISTORT = 11,
    RES_STRTABLE = 12,
    RES_SPTFOLDER = 13,
    RES_KIND_COUNT = 14,
};

class ResDesc {
public:
    ResDesc();
    virtual ~ResDesc();
    ResDesc(const ResDesc&) = delete;
    ResDesc& operator=(const ResDesc&) = delete;

    // The object or engine handle, created on first use; 0 when it cannot
    // be had (nothing is kept then, so the next call tries again).
    virtual uintptr_t Get(hgeResourceManager* rm) = 0;
    // Releases what Get created; the entry stays and can create it again.
    virtual void Free() = 0;

    std::string name;
    int resgroup = 0;

protected:
    // One engine pointer shared by every entry; each entry counts its own
    // reference.
    static HGE* hge;
};

// An included script; exists only while its manager parses.
class RScript final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager*) override { return 0; }
    void Free() override {}
};

// Raw file data.
class RResource final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    void* data = nullptr;
};

class RTexture final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;
    // Loads the texture when needed, as Get does, and answers the place
    // that holds the handle.
    HTEXTURE* GetHandlePtr(hgeResourceManager* rm);

    std::string filename;
    bool mipmap = false;
    HTEXTURE tex = nullptr;
};

// A sound effect. The engine's loading slot for these answers 0, so such an
// entry never holds a handle.
class REffect final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    uint32_t handle = 0;
};

class RMusic final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    int amplify = 50;
    uint32_t handle = 0;
};

class RStream final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    uint32_t handle = 0;
};

// A render target.
class RTarget final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    int width = 256;
    int height = 256;
    bool zbuffer = false;
    HTARGET target = nullptr;
};

class RSprite : public ResDesc {
public:
    RSprite();
    ~RSprite() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;
    // Copies every description field of another sprite entry (not its name
    // or object).
    void CopyDescription(const RSprite& base);

    // A Texture entry's name, or an image file loaded on demand.
    std::string texname;
    float tx = 0.0f, ty = 0.0f, w = 0.0f, h = 0.0f;
    float hotx = 0.0f, hoty = 0.0f;
    int blend = BLEND_DEFAULT;
    uint32_t color = 0xFFFFFFFF;
    float z = 0.5f;
    bool bXFlip = false;
    bool bYFlip = false;

protected:
    // Puts the description's settings on a new sprite.
    void ApplySettings(hgeSprite* sprite) const;

private:
    std::unique_ptr<hgeSprite> m_sprite;
};

class RAnimation final : public RSprite {
public:
    RAnimation();
    ~RAnimation() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;
    void CopyDescription(const RAnimation& base);

    int frames = 1;
    float fps = 12.0f;
    int mode = 4;  // forward, looping
    float delayMin = 0.0f;
    float delayMax = 0.0f;

private:
    std::unique_ptr<hgeAnimation> m_anim;
};

class RFont final : public ResDesc {
public:
    RFont();
    ~RFont() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    bool mipmap = false;
    int blend = BLEND_DEFAULT;
    uint32_t color = 0xFFFFFFFF;
    float z = 0.5f;
    float scale = 1.0f;
    float proportion = 1.0f;
    float tracking = 0.0f;
    float spacing = 1.0f;
    float rotation = 0.0f;

private:
    std::unique_ptr<hgeFont> m_font;
};

class RParticle final : public ResDesc {
public:
    RParticle();
    ~RParticle() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string filename;
    // A Sprite entry's name.
    std::string spritename;

private:
    std::unique_ptr<hgeParticleSystem> m_system;
};

class RDistort final : public ResDesc {
public:
    RDistort();
    ~RDistort() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;

    std::string texname;
    float tx = 0.0f, ty = 0.0f, w = 0.0f, h = 0.0f;
    int cols = 2;
    int rows = 2;
    int blend = BLEND_DEFAULT;
    uint32_t color = 0xFFFFFFFF;
    float z = 0.5f;

private:
    std::unique_ptr<hgeDistortionMesh> m_mesh;
};

class RStringTable final : public ResDesc {
public:
    RStringTable();
    ~RStringTable() override;
    uintptr_t Get(hgeResourceManager* rm) override;
    void Free() override;
    // Takes over a table made outside Get.
    void Adopt(std::unique_ptr<hgeStringTable> table);

    std::string filename;

private:
    std::unique_ptr<hgeStringTable> m_table;
};

// A sprite folder: the folders whose images became texture and sprite
// entries. Nothing to create.
class RSpriteFolder final : public ResDesc {
public:
    uintptr_t Get(hgeResourceManager*) override { return 0; }
    void Free() override {}

    // Normalised: lower case, "/" separators, one trailing "/".
    std::vector<std::string> paths;
};
