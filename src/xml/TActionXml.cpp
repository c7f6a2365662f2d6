#include "xml/TActionXml.h"

#include <cstring>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TAction>& d)
{
    d.Attribute("event", &TAction::event);
    d.Element("type", &TAction::type);
    d.Store(&TAction::params);
    d.ItemName("actions");
}

void LoadActions(CActionHolder& holder, const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element || std::strcmp(node.name(), "actions") != 0)
        return;
    // Every child element is one action, whatever its name.
    std::vector<TAction> loaded;
    if (pugi::GetPuXmlBinding<std::vector<TAction>>()->fromXml(node, &loaded, pugi::XmlParams{}))
        holder.actions = std::move(loaded);
}

