#include "engine/resources/xml_value_readers.h"

#include <cstdlib>
#include <utility>

#include <pugixml.hpp>

namespace {

// The text of the child element, or null when there is none to read.
const char* ChildText(const pugi::xml_node& node, const char* name)
{
    if (!node || !name)
        return nullptr;
    const pugi::xml_node child = node.child(name);
    if (!child)
        return nullptr;
    const char* text = child.text().get();
    return *text ? text : nullptr;
}

}  // namespace

std::string XmlReadChildString(const pugi::xml_node& node, const char* name)
{
    const char* text = ChildText(node, name);
    return text ? std::string(text) : std::string();
}

int XmlReadChildInt(const pugi::xml_node& node, const char* name, int def)
{
    const char* text = ChildText(node, name);
    return text ? std::atoi(text) : def;
}

float XmlReadChildFloat(const pugi::xml_node& node, const char* name, float def)
{
    const char* text = ChildText(node, name);
    return text ? static_cast<float>(std::atof(text)) : def;
}

bool XmlReadChildBool(const pugi::xml_node& node, const char* name, bool def)
{
    const char* text = ChildText(node, name);
    if (!text)
        return def;
    return !(text[0] == '0' && text[1] == '\0');
}

std::string XmlReadAttributeString(const pugi::xml_node& node, const char* name)
{
    if (!node || !name)
        return std::string();
    return node.attribute(name).value();
}

int XmlReadAttributeInt(const pugi::xml_node& node, const char* name, int def)
{
    if (!node || !name)
        return def;
    const char* value = node.attribute(name).value();
    return *value ? std::atoi(value) : def;
}

hgeVector XmlReadChildVector(const pugi::xml_node& node, const char* name, const hgeVector& def)
{
    hgeVector result = def;
    if (!node || !name)
        return result;
    const pugi::xml_node child = node.child(name);
    if (!child)
        return result;
    result.x = XmlReadChildFloat(child, "x", def.x);
    result.y = XmlReadChildFloat(child, "y", def.y);
    const char* ax = child.attribute("x").value();
    if (*ax)
        result.x = static_cast<float>(std::atof(ax));
    const char* ay = child.attribute("y").value();
    if (*ay)
        result.y = static_cast<float>(std::atof(ay));
    return result;
}

std::string XmlNodeToBuffer(const pugi::xml_node& node)
{
    struct StringWriter final : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    if (!node)
        return std::string();
    if (node.type() == pugi::node_document) {
        bool hasDeclaration = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            hasDeclaration = hasDeclaration || child.type() == pugi::node_declaration;
        // What the document's own save writes.
        if (!hasDeclaration)
            writer.text = "<?xml version=\"1.0\"?>\n";
    }
    node.print(writer, "\t", pugi::format_default);
    return std::move(writer.text);
}
