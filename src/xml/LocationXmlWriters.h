// Writers that put a scene field layout (`THOScene`) or a location
// description (`TLocation`) into XML through their bindings: into an element
// the caller already has, or into a whole new document text with a root
// element of the caller's name ("Scene" for layouts, "LocationDesc" for
// locations).
//
// Anyone may call them, on any thread, one record per caller (the bindings'
// rule).
#pragma once

#include <memory>

namespace pugi {
class xml_node;
}

struct THOScene;
struct TLocation;

// Writes the record into `element` with the default write options; the
// binding's answer.
bool WriteSceneToXmlNode(pugi::xml_node element, const THOScene& scene);
bool WriteLocationToXmlNode(pugi::xml_node element, const TLocation& location);

// The whole document (tab indentation, zero-terminated) with one root
// element `rootName` holding the record; `length` gets its length without
// the terminator. Null, with `length` untouched, for a null or empty root
// name. What the binding could not write is missing from the text.
std::unique_ptr<char[]> WriteSceneToXmlText(const THOScene& scene, const char* rootName, long& length);
std::unique_ptr<char[]> WriteLocationToXmlText(const TLocation& location, const char* rootName, long& length);
