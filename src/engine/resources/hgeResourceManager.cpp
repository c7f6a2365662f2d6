#include "engine/resources/hgeResourceManager.h"

#include <string_view>

#include "engine/resources/ResDesc.h"
#include "engine/core/hge.h"
#include "engine/resources/hgeStringTable.h"
#include "engine/resources/resource_parser.h"

static_assert(hgeResourceManager::kKindCount == RES_KIND_COUNT, "one table per resource kind");

namespace {

template <class T>
T* FromHandle(uintptr_t handle)
{
    return reinterpret_cast<T*>(handle);
}

}  // namespace

hgeResourceManager::hgeResourceManager(const char* scriptname)
    : m_hge(HGE::Create(HGE_VERSION))
{
    LoadScript(scriptname);
}

hgeResourceManager::~hgeResourceManager()
{
    RemoveAll();
    if (m_hge)
        m_hge->Release();
}

void hgeResourceManager::ChangeScript(const char* scriptname)
{
    RemoveAll();
    LoadScript(scriptname);
}

void hgeResourceManager::LoadScript(const char* scriptname)
{
    m_scriptName = scriptname ? scriptname : "";
    if (!scriptname)
        return;
    Parse(this, nullptr, scriptname);
    // The script table only guards against parsing a script twice while one
    // top-level script and its includes are read.
    FreeAndClear(m_res[RES_SCRIPT]);
}

void hgeResourceManager::FreeAndClear(Table& table)
{
    for (auto& [name, entry] : table)
        entry->Free();
    table.clear();
}

void hgeResourceManager::RemoveAll()
{
    for (Table& table : m_res)
        FreeAndClear(table);
    for (auto& entry : m_replaced)
        entry->Free();
    m_replaced.clear();
}

bool hgeResourceManager::Precache(int groupid)
{
    for (Table& table : m_res) {
        for (auto& [name, entry] : table) {
            if (groupid && entry->resgroup != groupid)
                continue;
            if (!entry->Get(this))
                return false;
        }
    }
    return true;
}

void hgeResourceManager::Purge(int groupid)
{
    for (Table& table : m_res) {
        for (auto& [name, entry] : table) {
            if (!groupid || entry->resgroup == groupid)
                entry->Free();
        }
    }
}

ResDesc* hgeResourceManager::FindRes(int kind, const char* name)
{
    if (!name || kind < 0 || kind >= RES_KIND_COUNT)
        return nullptr;
    Table& table = m_res[kind];
    auto it = table.find(std::string_view(name));
    return it == table.end() ? nullptr : it->second.get();
}

void hgeResourceManager::AddRes(int kind, std::unique_ptr<ResDesc> entry)
{
    if (!entry || kind < 0 || kind >= RES_KIND_COUNT)
        return;
    Table& table = m_res[kind];
    auto it = table.lower_bound(std::string_view(entry->name));
    if (it == table.end() || it->first != entry->name) {
        std::string key = entry->name;
        table.emplace_hint(it, std::move(key), std::move(entry));
        return;
    }
    // Whatever the old entry made may still be in use (a sprite handed out
    // earlier): keep it alive until everything goes.
    m_replaced.push_back(std::move(it->second));
    it->second = std::move(entry);
}

size_t hgeResourceManager::GetResCount(int kind) const
{
    return kind >= 0 && kind < RES_KIND_COUNT ? m_res[kind].size() : 0;
}

// ------------------------------------------------------- get or load --

void* hgeResourceManager::GetResource(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_RESOURCE, name))
        return FromHandle<void>(entry->Get(this));
    if (!name || !m_hge)
        return nullptr;
    void* data = m_hge->Resource_Load(name, nullptr);
    if (!data)
        return nullptr;
    auto entry = std::make_unique<RResource>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->data = data;
    AddRes(RES_RESOURCE, std::move(entry));
    return data;
}

HTEXTURE hgeResourceManager::GetTexture(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_TEXTURE, name))
        return *static_cast<RTexture*>(entry)->GetHandlePtr(this);
    if (!name || !m_hge)
        return nullptr;
    HTEXTURE tex = m_hge->Texture_Load(name, 0, false);
    if (!tex)
        return nullptr;
    auto entry = std::make_unique<RTexture>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->tex = tex;
    AddRes(RES_TEXTURE, std::move(entry));
    return tex;
}

HEFFECT hgeResourceManager::GetEffect(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_EFFECT, name))
        return static_cast<HEFFECT>(entry->Get(this));
    if (!name || !m_hge)
        return 0;
    const uint32_t handle = m_hge->Sound_Reserved1(name, 0);
    if (!handle)
        return 0;
    auto entry = std::make_unique<REffect>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->handle = handle;
    AddRes(RES_EFFECT, std::move(entry));
    return handle;
}

uint32_t hgeResourceManager::GetMusic(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_MUSIC, name))
        return static_cast<uint32_t>(entry->Get(this));
    if (!name || !m_hge)
        return 0;
    const uint32_t handle = m_hge->Sound_Reserved5(name, 0);
    if (!handle)
        return 0;
    auto entry = std::make_unique<RMusic>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->amplify = 0;
    entry->handle = handle;
    AddRes(RES_MUSIC, std::move(entry));
    return handle;
}

uint32_t hgeResourceManager::GetStream(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_STREAM, name))
        return static_cast<uint32_t>(entry->Get(this));
    if (!name || !m_hge)
        return 0;
    const uint32_t handle = m_hge->Sound_Reserved17(name, 0);
    if (!handle)
        return 0;
    auto entry = std::make_unique<RStream>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->handle = handle;
    AddRes(RES_STREAM, std::move(entry));
    return handle;
}

HTARGET hgeResourceManager::GetTarget(const char* name)
{
    ResDesc* entry = FindRes(RES_TARGET, name);
    return entry ? FromHandle<RenderTarget>(entry->Get(this)) : nullptr;
}

// ------------------------------------------------------------ objects --

hgeSprite* hgeResourceManager::GetSprite(const char* name)
{
    if (!name || !*name)
        return nullptr;
    ResDesc* entry = FindRes(RES_SPRITE, name);
    return entry ? FromHandle<hgeSprite>(entry->Get(this)) : nullptr;
}

hgeAnimation* hgeResourceManager::GetAnimation(const char* name)
{
    ResDesc* entry = FindRes(RES_ANIMATION, name);
    return entry ? FromHandle<hgeAnimation>(entry->Get(this)) : nullptr;
}

hgeFont* hgeResourceManager::GetFont(const char* name)
{
    ResDesc* entry = FindRes(RES_FONT, name);
    return entry ? FromHandle<hgeFont>(entry->Get(this)) : nullptr;
}

hgeParticleSystem* hgeResourceManager::GetParticleSystem(const char* name)
{
    ResDesc* entry = FindRes(RES_PARTICLE, name);
    return entry ? FromHandle<hgeParticleSystem>(entry->Get(this)) : nullptr;
}

hgeDistortionMesh* hgeResourceManager::GetDistortionMesh(const char* name)
{
    ResDesc* entry = FindRes(RES_DISTORT, name);
    return entry ? FromHandle<hgeDistortionMesh>(entry->Get(this)) : nullptr;
}

hgeStringTable* hgeResourceManager::GetStringTable(const char* name, int resgroup)
{
    if (ResDesc* entry = FindRes(RES_STRTABLE, name))
        return FromHandle<hgeStringTable>(entry->Get(this));
    if (!name)
        return nullptr;
    // A missing or malformed file still gives a table, an empty one.
    auto table = std::make_unique<hgeStringTable>(name);
    hgeStringTable* result = table.get();
    auto entry = std::make_unique<RStringTable>();
    entry->name = name;
    entry->filename = name;
    entry->resgroup = resgroup;
    entry->Adopt(std::move(table));
    AddRes(RES_STRTABLE, std::move(entry));
    return result;
}

const std::string* hgeResourceManager::FindSpriteTexturePath(const char* spriteName)
{
    auto* sprite = static_cast<RSprite*>(FindRes(RES_SPRITE, spriteName));
    if (!sprite)
        return nullptr;
    auto* texture = static_cast<RTexture*>(FindRes(RES_TEXTURE, sprite->texname.c_str()));
    return texture ? &texture->filename : nullptr;
}

std::string hgeResourceManager::GetSpriteTexturePath(const char* spriteName)
{
    const std::string* path = FindSpriteTexturePath(spriteName);
    return path ? *path : std::string();
}

hgeSprite* hgeResourceManager::GetSpriteFromFile(const char* path)
{
    if (!path || !m_hge)
        return nullptr;
    HTEXTURE tex = nullptr;
    if (auto* texture = static_cast<RTexture*>(FindRes(RES_TEXTURE, path))) {
        tex = *texture->GetHandlePtr(this);
        if (!tex)
            return nullptr;
    } else {
        tex = m_hge->Texture_Load(path, 0, false);
        if (!tex)
            return nullptr;
        auto entry = std::make_unique<RTexture>();
        entry->name = path;
        entry->filename = path;
        entry->tex = tex;
        AddRes(RES_TEXTURE, std::move(entry));
    }

    auto sprite = std::make_unique<RSprite>();
    sprite->name = path;
    sprite->texname = path;
    sprite->w = static_cast<float>(m_hge->Texture_GetWidth(tex));
    sprite->h = static_cast<float>(m_hge->Texture_GetHeight(tex));
    RSprite* raw = sprite.get();
    AddRes(RES_SPRITE, std::move(sprite));
    return FromHandle<hgeSprite>(raw->Get(this));
}
