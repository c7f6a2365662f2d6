// The interface loader: interface files, states, controls, skins, the
// common parameters (gui/core/GuiCommonParams.h), nested files and control
// patch files.
//
// A "ctrl" is described entirely by child elements, applied in document
// order, so a later child overrides what an earlier one set. The loader
// creates and fills elements but never initialises them: that is the
// interface's Init, after the whole file is read.

#include "gui/core/CGuiManager.h"

#include <cstring>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/files/GameFiles.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "objects/BaseObject.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/PuXmlBinding.h"
#include "xml/StaticText.h"
#include "xml/TActionXml.h"
#include "gui/core/GuiCommonParams.h"

namespace {

// True once a chain of nested files went too deep; every further nested
// file of the same outermost load is refused, so a file that includes
// itself several times cannot multiply the work before the limit stops it.
bool g_loaderNestedOverflow = false;

// The text of a node: its first character-data child ("" without one).
const char* LoaderText(const pugi::xml_node& node)
{
    return node.child_value();
}

hgeVector LoaderAttrVector(const pugi::xml_node& node)
{
    return hgeVector(node.attribute("x").as_float(), node.attribute("y").as_float());
}

// A parameter the loader does not apply itself is remembered for the
// element's class: first the chain of first children as "name_child" keys,
// then the parameter's own text. Earlier entries of a key stay.
void LoaderRecordParam(const pugi::xml_node& node, CBaseGui* element, const char* value)
{
    const std::string name = node.name();
    if (node.first_child()) {
        auto& nested = element->GetNestedParams();
        for (pugi::xml_node n = node.first_child(); n; n = n.first_child()) {
            const bool text = n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
            nested.emplace(name + "_" + n.name(), text ? n.value() : "");
        }
    }
    element->GetLooseParams().emplace(name, value ? value : "");
}

// Frees an interface the loader gave up on, with whatever it already holds.
void LoaderDiscard(CInterface* interface)
{
    ReleaseInterface(interface, true);
    delete interface;
}

// Reads a whole file through the file system and parses it in place; the
// buffer stays with the caller until the document is no longer needed.
struct LoaderFile {
    void* buffer = nullptr;
    pugi::xml_document doc;
    pugi::xml_parse_result result;

    LoaderFile() = default;
    LoaderFile(const LoaderFile&) = delete;
    LoaderFile& operator=(const LoaderFile&) = delete;
    ~LoaderFile()
    {
        if (buffer)
            VfsFreeFile(buffer);
    }

    bool Load(const char* path)
    {
        uint32_t size = 0;
        buffer = VfsLoadFile(path, &size);
        if (!buffer)
            return false;
        result = doc.load_buffer_inplace(buffer, size);
        return true;
    }

    // The corrupt-file box of the interface files: the load goes on with
    // whatever was parsed.
    void ReportCorrupt(const char* path) const
    {
        if (result)
            return;
        ShowMessage("Error opening XML file",
                    std::string("File ") + path + " corrupted.\nErrore: " + result.description(),
                    platform::MessageIcon::Warning);
    }
};

// Offsets, resources and controls of an interface from its "gui" node;
// false when the node lacks what an interface needs.
bool LoaderReadInterfaceBody(CGuiManager& manager, const pugi::xml_node& root, CInterface* interface)
{
    const pugi::xml_node resources = root.child("Resources");
    if (!resources)
        return false;
    if (const pugi::xml_node pos = root.child("pos"))
        interface->m_vOffset = LoaderAttrVector(pos);
    interface->m_pResources = g_pHGE ? g_pHGE->Resource_LoadScript(LoaderText(resources)) : nullptr;
    if (const pugi::xml_node states = root.child("states"))
        return manager.ParseStates(states, interface, interface->m_pResources);
    const pugi::xml_node ctrls = root.child("ctrls");
    if (!ctrls)
        return false;
    manager.ParseControls(ctrls, interface, interface->m_vControls, interface->m_pResources, nullptr);
    return true;
}

}  // namespace

CInterface* CGuiManager::LoadInterfaceFile(int id, const char* path)
{
    if (!path)
        return nullptr;
    LoaderFile file;
    if (!file.Load(path))
        return nullptr;
    file.ReportCorrupt(path);
    const pugi::xml_node root = file.doc.child("gui");
    if (!root)
        return nullptr;
    auto* interface = new CInterface();
    interface->m_nId = id;
    interface->m_srName = root.attribute("name").value();
    interface->ReadParallax(root);
    if (!LoaderReadInterfaceBody(*this, root, interface)) {
        LoaderDiscard(interface);
        return nullptr;
    }
    return interface;
}

bool CGuiManager::LoadNestedInterface(CBaseGui* owner, const pugi::xml_node& root, CInterface* parent)
{
    auto* interface = new CInterface();
    interface->m_nId = CInterface::kNestedId;
    interface->m_srName = root.attribute("name").value();
    interface->m_pParent = parent;
    interface->m_pOwner = owner;
    if (!LoaderReadInterfaceBody(*this, root, interface)) {
        LoaderDiscard(interface);
        return false;
    }
    const int id = RegisterNested(interface);
    if (owner)
        owner->SetChildInterfaceId(id);
    return true;
}

bool CGuiManager::LoadNestedInterfaceFile(CBaseGui* owner, const char* path, CInterface* parent)
{
    if (!path || !*path)
        return false;
    if (m_nNestedFileDepth == 0)
        g_loaderNestedOverflow = false;
    if (g_loaderNestedOverflow)
        return false;
    if (m_nNestedFileDepth >= kMaxNestedFileDepth) {
        // A file that includes itself, directly or through others, would
        // never end: the chain stops here, once, for the whole load.
        g_loaderNestedOverflow = true;
        LogDataLine("Interface files nested deeper than %d at %s: not loaded", kMaxNestedFileDepth, path);
        return false;
    }
    LoaderFile file;
    if (!file.Load(path))
        return false;
    bool loaded = false;
    if (const pugi::xml_node root = file.doc.child("gui")) {
        ++m_nNestedFileDepth;
        loaded = LoadNestedInterface(owner, root, parent);
        --m_nNestedFileDepth;
    }
    return loaded;
}

bool CGuiManager::ParseStates(const pugi::xml_node& node, CInterface* interface, hgeResourceManager* resources)
{
    if (!node)
        return false;
    for (pugi::xml_node state = node.child("state"); state; state = state.next_sibling("state")) {
        const pugi::xml_attribute idAttr = state.attribute("id");
        const int id = idAttr ? idAttr.as_int() : -1;
        if (id == -1 || interface->m_mapStates.count(id))
            continue;
        const std::vector<CBaseGui*>* base = nullptr;
        if (const pugi::xml_attribute inherit = state.attribute("inherit_from_id")) {
            // Only a state read before this one can be a base.
            const int baseId = inherit.as_int();
            auto it = interface->m_mapStates.find(baseId);
            if (baseId == -1 || it == interface->m_mapStates.end())
                continue;
            base = &it->second;
        }
        const pugi::xml_node ctrls = state.child("ctrls");
        if (!ctrls)
            continue;
        std::vector<CBaseGui*> list;
        ParseControls(ctrls, interface, list, resources, base);
        interface->m_mapStates[id] = std::move(list);
    }
    interface->SetState(0);
    return true;
}

bool CGuiManager::ParseControls(const pugi::xml_node& node, CInterface* interface, std::vector<CBaseGui*>& out,
                                hgeResourceManager* resources, const std::vector<CBaseGui*>* templates)
{
    if (!node)
        return false;
    if (templates)
        out = *templates;
    // Top-level controls of a slot interface join the scene as they load;
    // nested and stand-alone interfaces and sub-controls do not.
    BaseObject* sceneRoot = nullptr;
    if (std::strcmp(node.name(), "ctrls") == 0 && interface && interface->m_nId != CInterface::kNestedId)
        sceneRoot = Service<StageLink>::Get().SceneRoot();
    for (pugi::xml_node ctrl = node.child("ctrl"); ctrl; ctrl = ctrl.next_sibling("ctrl")) {
        CBaseGui* matched = nullptr;
        CBaseGui* element = ParseControl(ctrl, interface, resources, templates, &matched);
        if (!element)
            continue;
        if (matched) {
            // The re-declared control takes its base's place.
            for (CBaseGui*& entry : out) {
                if (entry && entry->GetName() == matched->GetName()) {
                    entry = element;
                    break;
                }
            }
        } else {
            out.push_back(element);
        }
        if (sceneRoot)
            AddChild(sceneRoot, element);
    }
    return true;
}

CBaseGui* CGuiManager::ParseControl(const pugi::xml_node& ctrl, CInterface* interface, hgeResourceManager* resources,
                                    const std::vector<CBaseGui*>* templates, CBaseGui** matched)
{
    CBaseGui* element = nullptr;
    CBaseGui* base = nullptr;
    if (templates) {
        const pugi::xml_node nameNode = ctrl.child("name");
        const char* name = LoaderText(nameNode);
        if (nameNode && *name) {
            for (CBaseGui* candidate : *templates) {
                if (candidate && candidate->GetName() == name) {
                    base = candidate;
                    break;
                }
            }
        }
        if (base) {
            if (matched)
                *matched = base;
            base->CloneTree(base->GetName(), element);
        }
    }
    if (!element) {
        // A class name that is not known is not retried by type.
        if (const pugi::xml_node className = ctrl.child("class_name"))
            element = CreateControl(LoaderText(className));
        else if (const pugi::xml_node type = ctrl.child("type"))
            element = CreateControlByType(LoaderText(type));
    }
    if (!element)
        return nullptr;
    RegisterElement(element);
    element->SetSpriteSource(resources);
    if (interface)
        element->SetParentElement(interface->m_pOwner);
    for (pugi::xml_node n = ctrl.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || !*n.name())
            continue;
        if (ReadCommonParam(n, element, interface))
            continue;
        const char* text = LoaderText(n);
        if (*text)
            element->SetParamValue(n.name(), text);
        else
            element->ReadXmlParam(n);
    }
    if (base) {
        // A clone that declared its own sprites shows them in its own look.
        auto& skins = element->GetSkins();
        auto it = skins.find(0);
        if (it != skins.end())
            it->second.sprites = element->GetSpriteNames();
    }
    if (const pugi::xml_node skins = ctrl.child("skins"))
        ParseSkins(skins, element);
    if (const pugi::xml_node childs = ctrl.child("childs")) {
        std::vector<CBaseGui*> children;
        ParseControls(childs, interface, children, resources, nullptr);
        for (size_t i = 0; i < children.size(); ++i) {
            CBaseGui* child = children[i];
            child->SetLayer(child->GetLayerOffset() + element->GetLayer() + static_cast<int>(i) + 1);
            AddChild(element, child);
            // No interface lists a "childs" control: its parent element owns
            // it through the display tree and lets it go when it releases.
            child->DropSelfReference();
        }
    }
    return element;
}

bool CGuiManager::ParseSkins(const pugi::xml_node& node, CBaseGui* element)
{
    if (!node || !element)
        return false;
    auto& skins = element->GetSkins();
    if (node.child("skin")) {
        // Skin 0 is the look the element has now.
        skins.clear();
        GuiSkin own;
        own.number = 0;
        own.sprites = element->GetSpriteNames();
        own.maskSprite = element->GetMaskSpriteName();
        own.parameters = element->GetParams();
        own.actions = element->GetActions();
        skins[0] = std::move(own);
    }
    for (pugi::xml_node skin = node.child("skin"); skin; skin = skin.next_sibling("skin")) {
        const pugi::xml_attribute id = skin.attribute("id");
        if (!id)
            break;
        GuiSkin record;
        record.number = id.as_int();
        if (const pugi::xml_node actions = skin.child("actions")) {
            std::vector<TAction> loaded;
            if (pugi::GetPuXmlBinding<std::vector<TAction>>()->fromXml(actions, &loaded, pugi::XmlParams{}))
                record.actions = std::move(loaded);
        }
        // The sprite names sit in "sprites", or straight in the skin.
        pugi::xml_node sprites = skin.child("sprites");
        if (!sprites)
            sprites = skin;
        for (pugi::xml_node spt = sprites.child("spt"); spt; spt = spt.next_sibling("spt"))
            record.sprites.emplace_back(LoaderText(spt));
        record.maskSprite = LoaderText(skin.child("mask_sprite"));
        for (pugi::xml_node p = skin.child("parameters").first_child(); p; p = p.next_sibling()) {
            if (p.type() == pugi::node_element)
                record.parameters[p.name()] = LoaderText(p);
        }
        skins[record.number] = std::move(record);
    }
    return true;
}

bool CGuiManager::ReadCommonParam(const pugi::xml_node& node, CBaseGui* element, CInterface* interface)
{
    if (!node || !element || !*node.name())
        return false;
    // The nested file is the one common parameter that needs the manager.
    if (std::strcmp(node.name(), "ext_path") == 0) {
        if (const char* path = LoaderText(node); *path)
            LoadNestedInterfaceFile(element, path, interface);
        return true;
    }
    if (GuiCommonParams::Read(node, *element))
        return true;
    const char* text = LoaderText(node);
    LoaderRecordParam(node, element, *text ? text : nullptr);
    return false;
}

void CGuiManager::ReadPadding(const pugi::xml_node& node, CBaseGui* element)
{
    if (element)
        GuiCommonParams::ReadContentArea(node, *element);
}

bool CGuiManager::LoadExternalControl(const std::string& path)
{
    LoaderFile file;
    if (!file.Load(path.c_str()))
        return false;
    file.ReportCorrupt(path.c_str());
    const pugi::xml_node root = file.doc.child("gui");
    if (!root)
        return false;
    for (pugi::xml_node ctrl = root.child("ctrl"); ctrl; ctrl = ctrl.next_sibling("ctrl"))
        ApplyControlPatch(ctrl, nullptr);
    return true;
}

bool CGuiManager::ApplyControlPatch(const pugi::xml_node& node, CBaseGui* parent)
{
    if (!node)
        return false;
    const char* name = node.attribute("name").value();
    CBaseGui* target = nullptr;
    if (parent) {
        CInterface* child = parent->GetChildInterface();
        if (!child)
            return false;
        target = child->FindControl(name);
    } else {
        target = GetControl(m_nCurrentInterface, name);
    }
    if (!target)
        return false;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), "ctrl") == 0) {
            ApplyControlPatch(c, target);
        } else if (std::strcmp(c.name(), "ext_path") != 0) {
            if (!ReadCommonParam(c, target, nullptr))
                target->SetParamValue(c.name(), LoaderText(c));
        }
    }
    return true;
}
