#include "xml/LocationXmlWriters.h"

#include "engine/core/system_services.h"
#include "xml/PuXmlBinding.h"
#include "xml/THOScene.h"
#include "xml/TLocation.h"

namespace {

template <class T>
std::unique_ptr<char[]> WriteToXmlText(const T& record, const char* rootName, long& length)
{
    if (!rootName || !*rootName) {
        return nullptr;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName);
    // A record that cannot be written completely still gives what was
    // written.
    pugi::toXml(root, record);
    length = 0;
    char* text = nullptr;
    GetXMLPugiData(document, &text, &length);
    return std::unique_ptr<char[]>(text);
}

}  // namespace

bool WriteSceneToXmlNode(pugi::xml_node element, const THOScene& scene)
{
    return pugi::toXml(element, scene);
}

bool WriteLocationToXmlNode(pugi::xml_node element, const TLocation& location)
{
    return pugi::toXml(element, location);
}

std::unique_ptr<char[]> WriteSceneToXmlText(const THOScene& scene, const char* rootName, long& length)
{
    return WriteToXmlText(scene, rootName, length);
}

std::unique_ptr<char[]> WriteLocationToXmlText(const TLocation& location, const char* rootName, long& length)
{
    return WriteToXmlText(location, rootName, length);
}
