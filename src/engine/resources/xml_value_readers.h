// Small readers of one value of an XML element (pugixml), each with a
// default, for code that reads XML by hand instead of through the binding
// layer. Every reader accepts an empty node (and a null name) and then
// answers its default.
//
// Free functions; any thread, as long as the document is not changed
// meanwhile.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

namespace pugi {
class xml_node;
}

// The child element's text; empty when the element, the child or its text
// is missing.
std::string XmlReadChildString(const pugi::xml_node& node, const char* name);
// The child's text as a decimal integer (leading blanks skipped, reading
// stops at the first non-digit); the default when it is missing or empty.
int XmlReadChildInt(const pugi::xml_node& node, const char* name, int def);
float XmlReadChildFloat(const pugi::xml_node& node, const char* name, float def);
// The default when missing or empty; false only for the text "0", true for
// any other text ("false" included).
bool XmlReadChildBool(const pugi::xml_node& node, const char* name, bool def);
// The attribute's value; empty when the element or the attribute is missing.
std::string XmlReadAttributeString(const pugi::xml_node& node, const char* name);
// The attribute's value as a decimal integer, the default when it is empty.
int XmlReadAttributeInt(const pugi::xml_node& node, const char* name, int def);
// A point from the child element: its "x" and "y" child elements, each
// overridden by a non-empty attribute of the same name; missing parts keep
// the default's.
hgeVector XmlReadChildVector(const pugi::xml_node& node, const char* name, const hgeVector& def);

// The node written as XML text, indented with one tab per level: a whole
// document gets an XML declaration first (unless it holds one), an element
// is written without. Minigames turn their "Serialize" state documents into
// their state texts with it.
std::string XmlNodeToBuffer(const pugi::xml_node& node);
