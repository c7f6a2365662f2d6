// The XML form of object actions: a `TAction` is an element with the
// attribute "event", the child element "type" and any further attributes
// and child elements as its parameters; action lists are "actions"
// elements, every child one action whatever its name.
//
// Any thread for the binding; LoadActions changes its holder, so it runs
// where the holder is owned.
#pragma once

#include "objects/CActionHolder.h"
#include "xml/PuXmlBindingFwd.h"

namespace pugi {
class xml_node;
}

void DeclareXml(pugi::XmlDecl<TAction>& d);

// When the node is an element named exactly "actions", replaces the
// holder's action list with its children; any other node, or a null one,
// changes nothing.
void LoadActions(CActionHolder& holder, const pugi::xml_node& node);
