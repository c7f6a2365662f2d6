#include "scene/object_xml_helpers.h"

#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/TGlobalMapDesc.h"
#include "xml/THintBehavior.h"
#include "xml/bound_xml_loader.h"

namespace {

template <class T>
bool ReadRecord(const pugi::xml_node& element, T& record)
{
    return element && pugi::fromXml(element, record);
}

}  // namespace

bool ReadInvSettings(const pugi::xml_node& element, InvSettings& settings)
{
    return ReadRecord(element, settings);
}

bool ReadGlobalObject(const pugi::xml_node& element, TGlobalObject& object)
{
    return ReadRecord(element, object);
}

bool ReadObjectDescription(const pugi::xml_node& element, THidingObjectDesc& description)
{
    return ReadRecord(element, description);
}

bool LoadInvSettingsFile(const std::string& path, const char* childName, InvSettings& settings)
{
    return LoadBoundFile(settings, path.c_str(), childName);
}

bool LoadGlobalObjectFile(const std::string& path, const char* childName, TGlobalObject& object)
{
    return LoadBoundFile(object, path.c_str(), childName);
}

bool LoadObjectDescriptionFile(const std::string& path, const char* childName, THidingObjectDesc& description)
{
    return LoadBoundFile(description, path.c_str(), childName);
}

bool LoadObjectDescriptionText(char* text, bool inPlace, THidingObjectDesc& description)
{
    return LoadBoundString(description, text, nullptr, inPlace);
}

bool LoadObjectDescriptionFromVfs(const std::string& path, THidingObjectDesc& description)
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    const bool parsed = static_cast<bool>(doc.load_buffer(buffer, size));
    VfsFreeFile(buffer);
    return parsed && ReadRecord(doc.first_child(), description);
}

void ReadCParamsList(const pugi::xml_node& element, std::vector<CParams>& params)
{
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        CParams param;
        pugi::fromXml(child, param);
        params.push_back(std::move(param));
    }
}

void ReadMsgList(const pugi::xml_node& element, std::vector<Msg>& messages)
{
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        Msg message;
        pugi::fromXml(child, message);
        messages.push_back(std::move(message));
    }
}

std::pair<std::string, std::string> MakeStringPair(const std::string& key, const std::string& value)
{
    return {key, value};
}
