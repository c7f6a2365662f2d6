// Small XML helpers around the records of the world objects: binding an
// inventory settings record, a global object or an object description from
// an element, from a file or from a text in memory, and the parameter and
// message lists that GUI descriptions share.
//
// Stateless; any thread may bind, as the binding layer allows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "xml/StaticText.h"

struct InvSettings;
struct TGlobalObject;
struct THidingObjectDesc;

namespace pugi {
class xml_node;
}

// Binds the record from the element; false for a null element.
bool ReadInvSettings(const pugi::xml_node& element, InvSettings& settings);
bool ReadGlobalObject(const pugi::xml_node& element, TGlobalObject& object);
bool ReadObjectDescription(const pugi::xml_node& element, THidingObjectDesc& description);

// The same from a file (disk first, then the virtual file system, with the
// corrupt-file box): the child of that name, or the first child with no
// name.
bool LoadInvSettingsFile(const std::string& path, const char* childName, InvSettings& settings);
bool LoadGlobalObjectFile(const std::string& path, const char* childName, TGlobalObject& object);
bool LoadObjectDescriptionFile(const std::string& path, const char* childName, THidingObjectDesc& description);

// An object description from the first element of an XML text in memory;
// with `inPlace` the text itself is parsed (and altered), else a copy.
bool LoadObjectDescriptionText(char* text, bool inPlace, THidingObjectDesc& description);
// An object description from the first element of a file read through the
// virtual file system only (no box: a file that does not parse gives false).
bool LoadObjectDescriptionFromVfs(const std::string& path, THidingObjectDesc& description);

// Appends one record per child element of the element.
void ReadCParamsList(const pugi::xml_node& element, std::vector<CParams>& params);
void ReadMsgList(const pugi::xml_node& element, std::vector<Msg>& messages);

std::pair<std::string, std::string> MakeStringPair(const std::string& key, const std::string& value);
