// Reading a whole XML file (or text) into a bound record: the one loading
// routine that every bound data file of the game goes through.
//
//     TGameParams params;                       // built with its defaults
//     LoadBoundFile(params, "data/game_param.xml", "Game_Params");
//
// The file is parsed from the disk first; when that fails for any reason it
// is read through the virtual file system (packs, then the disk again). A
// file that is found but does not parse shows "Error opening XML file" with
// the warning icon (on stderr when headless; in the engine log whenever the
// log is on). The record is written in
// place and never reset: on false it is exactly as it was, so the caller
// goes on with its defaults.
//
// Threads: any thread. The loader keeps no state between calls and each
// call parses into its own document; the bindings take a record's store
// from the record itself, so loads of different records may run at once.
// The corrupt-file box blocks the calling thread until it is closed.
#pragma once

#include "engine/core/system_services.h"
#include "xml/PuXmlBinding.h"

namespace bound_xml {

// Parses the file into `doc`: the parser's own disk read (path resolved
// like every game path), then the virtual file system. False when neither
// has the file (silently) or when the copy from the file system does not
// parse (after the corrupt-file box).
bool LoadDocument(pugi::xml_document& doc, const char* path);
// Parses a zero-terminated text: a copy of it, or the text itself (which
// the parser then alters and which must outlive `doc`) when `inPlace`.
bool ParseText(pugi::xml_document& doc, char* text, bool inPlace);
bool ParseText(pugi::xml_document& doc, const char* text);
// The record's element: the first child of the document named exactly
// `rootName`, or the document's first child when no name is given.
pugi::xml_node FindRoot(const pugi::xml_document& doc, const char* rootName);
// A file that does not parse is reported with the engine's corrupt-file box
// (`ReportCorruptFile`, engine/core/system_services.h).

// Binds the record's element of a parsed document into the record; false
// when the document has no such element.
template <class T>
bool BindRoot(const pugi::xml_document& doc, const char* rootName, T& record)
{
    pugi::xml_node root = FindRoot(doc, rootName);
    if (!root) {
        return false;
    }
    return pugi::fromXml(root, record);
}

}  // namespace bound_xml

// Loads the file at `path` into `record`: true only when the root element
// was found and bound. A null path gives false.
template <class T>
bool LoadBoundFile(T& record, const char* path, const char* rootName = nullptr)
{
    pugi::xml_document doc;
    return path && bound_xml::LoadDocument(doc, path) && bound_xml::BindRoot(doc, rootName, record);
}

// Loads a text that holds the whole XML into `record`. A null text, a text
// that does not parse (no message) or a missing root gives false. With
// `inPlace` the text itself is parsed and altered.
template <class T>
bool LoadBoundString(T& record, char* text, const char* rootName, bool inPlace)
{
    pugi::xml_document doc;
    return text && bound_xml::ParseText(doc, text, inPlace) && bound_xml::BindRoot(doc, rootName, record);
}

// The copying form, for texts the caller keeps.
template <class T>
bool LoadBoundString(T& record, const char* text, const char* rootName = nullptr)
{
    pugi::xml_document doc;
    return text && bound_xml::ParseText(doc, text) && bound_xml::BindRoot(doc, rootName, record);
}
