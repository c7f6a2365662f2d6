#include "scene/DescriptionCache.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/core/path_token_utils.h"
#include "engine/files/GameFiles.h"
#include "engine/resources/hgeResourceManager.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObjectRegistry.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/DebugView.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/THidingObjectDesc.h"
#include "xml/PuXmlBinding.h"

namespace {

hgeSprite* ScriptSprite(hgeResourceManager* script, const std::string& name)
{
    return name.empty() ? nullptr : script->GetSprite(name.c_str());
}

// Splits at one separator, keeping empty pieces.
std::vector<std::string> SplitAt(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

// The object files name an object twice, on the element and inside it;
// developers are told when the two differ.
void ReportInconsistentObject(const THidingObjectDesc& description, const std::string& name,
                              const std::string& type)
{
    char line[1024];
    std::snprintf(line, sizeof line,
                  "Unconsistent object: object.xml | name : %s, type :%s |, inside object | name : %s type : %s |",
                  description.name.c_str(), description.type.c_str(), name.c_str(), type.c_str());
    Service<ControlCenterLink>::Get().PushDeveloperMessage(Utf8ToWide(line));
}

}  // namespace

// ------------------------------------------------------------ reference --

DescriptionRef::DescriptionRef(std::string path) : m_path(std::move(path)) {}

DescriptionRef::~DescriptionRef() = default;

bool DescriptionRef::SetDescription(std::unique_ptr<THidingObjectDesc> description)
{
    if (m_description || !description)
        return false;
    m_description = std::move(description);
    return true;
}

// ---------------------------------------------------------------- cache --

DescriptionCache::DescriptionCache() = default;

DescriptionCache::~DescriptionCache() = default;

THidingObjectDesc* DescriptionCache::Read(DescriptionRef* ref)
{
    if (!ref->IsRead())
        ref->SetDescription(LoadDescriptionFile(*ref, m_script));
    return ref->GetDescription();
}

THidingObjectDesc* DescriptionCache::Find(const std::string& name)
{
    if (DescriptionRef* ref = FindDescriptionRef(name))
        return Read(ref);
    const std::string objectFolder = GetObjectFolder(name);
    if (objectFolder.empty())
        return nullptr;
    ObjectChecker::Instance()->Check(std::string(kObjectsFolder) + "/" + objectFolder, false);
    DescriptionRef* ref = FindDescriptionRef(name);
    return ref ? Read(ref) : nullptr;
}

THidingObjectDesc* DescriptionCache::FindByType(const std::string& type)
{
    const auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : Read(it->second);
}

DescriptionRef* DescriptionCache::FindDescriptionRef(const std::string& name) const
{
    // A multimap keeps equal keys in insertion order: find answers the
    // earliest.
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

DescriptionRef* DescriptionCache::AddReference(const std::string& name, const std::string& type,
                                               const std::string& path)
{
    if (path.empty())
        return nullptr;
    m_refs.push_back(std::make_unique<DescriptionRef>(path));
    DescriptionRef* ref = m_refs.back().get();

    if (!name.empty() && !type.empty()) {
        if (g_appFlags.debug && Service<DebugView>::Get().MapLevelsDeveloperFlag()) {
            const THidingObjectDesc* description = Read(ref);
            if (description && (description->name != name || description->type != type))
                ReportInconsistentObject(*description, name, type);
        }
        m_byName.emplace(name, ref);
        m_byType.emplace(type, ref);
        return ref;
    }
    const THidingObjectDesc* description = Read(ref);
    if (description) {
        m_byName.emplace(description->name, ref);
        m_byType.emplace(description->type, ref);
    }
    return ref;
}

void DescriptionCache::Clear()
{
    m_byName.clear();
    m_byType.clear();
    m_refs.clear();
    ObjectChecker::Instance()->Clear();
}

void DescriptionCache::SetResourceScript(const std::string& name)
{
    if (name == m_scriptName)
        return;
    Clear();
    Service<HiddenObjectView>::Get().ClearSceneFileCache();
    ReleaseResourceScript();
    if (!name.empty() && g_pHGE)
        m_script = g_pHGE->Resource_LoadScript(name.c_str());
    m_scriptName = name;
}

void DescriptionCache::ReleaseResourceScript()
{
    if (m_script && g_pHGE)
        g_pHGE->Resource_ReleaseScript(&m_script);
    m_script = nullptr;
    m_scriptName.clear();
}

hgeSprite* DescriptionCache::GetSprite(const char* name) const
{
    return m_script && name ? m_script->GetSprite(name) : nullptr;
}

// ------------------------------------------------------------- loading --

std::unique_ptr<THidingObjectDesc> LoadDescriptionNode(const pugi::xml_node& parent, hgeResourceManager* script)
{
    const pugi::xml_node element = parent.first_child();
    if (!element)
        return nullptr;
    auto description = std::make_unique<THidingObjectDesc>();
    if (!pugi::fromXml(element, *description))
        return nullptr;
    ResolveDescriptionResources(description.get(), script);
    return description;
}

std::unique_ptr<THidingObjectDesc> LoadDescriptionFile(const DescriptionRef& ref, hgeResourceManager* script)
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(ref.GetPath().c_str(), &size);
    if (!buffer)
        return nullptr;
    pugi::xml_document doc;
    const bool parsed = static_cast<bool>(doc.load_buffer(buffer, size));
    VfsFreeFile(buffer);
    return parsed ? LoadDescriptionNode(doc, script) : nullptr;
}

void ResolveDescriptionResources(THidingObjectDesc* description, hgeResourceManager* script)
{
    if (!description || !script)
        return;
    description->m_pSilhouetteSprite = ScriptSprite(script, description->sprite_silhouette);
    description->m_pLeftGuiNormSprite = ScriptSprite(script, description->left_gui_norm_spt);
    description->m_pLeftGuiBackSprite = ScriptSprite(script, description->left_gui_back_spt);
    description->m_pMaskSprite = ScriptSprite(script, description->mask_sprite);
    for (TStateHidingObjDesc& state : description->states) {
        state.m_pDragSprite = ScriptSprite(script, state.sprite_drag);
        state.m_pSecondSprite = ScriptSprite(script, state.sprite_second_state);
        state.m_pOverSecondSprite = ScriptSprite(script, state.over_sprite_second_state);
        state.m_pMaskSecondSprite = ScriptSprite(script, state.mask_sprite_second_state);
        if (!state.inventory_cast_obj.empty()) {
            std::vector<InventoryCastRecord> records = ParseInventoryCastList(state.inventory_cast_obj);
            state.m_inventoryCast.insert(state.m_inventoryCast.end(), records.begin(), records.end());
        }
        // The static texts are rebuilt against the script once static
        // texts can resolve their fonts there.
    }
}

std::vector<InventoryCastRecord> ParseInventoryCastList(const std::string& text)
{
    std::string packed;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    }
    std::vector<InventoryCastRecord> records;
    for (const std::string& recordText : SplitAt(packed, '|')) {
        const std::vector<std::string> fields = SplitAt(recordText, ':');
        InventoryCastRecord record;
        record.object = fields.front();
        for (size_t i = 1; i < fields.size(); ++i) {
            const std::vector<std::string> pair = SplitAt(fields[i], ';');
            if (pair.size() >= 2)
                record.values.emplace_back(pair[0], std::atoi(pair[1].c_str()));
        }
        records.push_back(std::move(record));
    }
    return records;
}

// ---- the object checker's view of the registry's cache

void* RegistryDescriptionStore::FindEntry(const std::string& name)
{
    return CWorldObjectRegistry::GetDescriptionCache().FindDescriptionRef(name);
}

void* RegistryDescriptionStore::CreateEntry(const std::string& name, const std::string& type, const std::string& path)
{
    return CWorldObjectRegistry::GetDescriptionCache().AddReference(name, type, path);
}

void RegistryDescriptionStore::AdoptDescription(void* entry, const pugi::xml_node& document)
{
    auto* ref = static_cast<DescriptionRef*>(entry);
    if (ref && !ref->IsRead()) {
        DescriptionCache& cache = CWorldObjectRegistry::GetDescriptionCache();
        ref->SetDescription(LoadDescriptionNode(document, cache.GetResourceScript()));
    }
}
