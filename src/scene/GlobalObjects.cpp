#include "scene/GlobalObjects.h"

#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "xml/bound_xml_loader.h"

bool GlobalObjects::Load(const std::string& listPath)
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(listPath.c_str(), &size);
    if (!buffer)
        return false;
    pugi::xml_document list;
    list.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    const pugi::xml_node root = list.child("Objects");
    if (!root)
        return false;

    std::vector<std::string> paths;
    for (const pugi::xml_node entry : root.children("Object"))
        paths.emplace_back(entry.child_value());

    Clear();
    for (const std::string& path : paths) {
        TGlobalObject object;
        if (!LoadBoundFile(object, path.c_str(), "global_object"))
            continue;
        for (const std::string& part : object.parts)
            m_partOwners[part] = object.name;
        m_objects.push_back(std::move(object));
    }
    return true;
}

void GlobalObjects::Clear()
{
    m_objects.clear();
    m_partOwners.clear();
}

const TGlobalObject* GlobalObjects::FindByPart(const std::string& partName) const
{
    const auto it = m_partOwners.find(partName);
    return it == m_partOwners.end() ? nullptr : Find(it->second);
}

const TGlobalObject* GlobalObjects::Find(const std::string& name) const
{
    for (const TGlobalObject& object : m_objects) {
        if (object.name == name)
            return &object;
    }
    return nullptr;
}
