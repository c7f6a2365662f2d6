// The minigame state texts: a bound record (or list) written under one root
// element "Serialize" of a fresh document and turned into XML text; and the
// way back, a text parsed and its first element read into a fresh record.
//
//     TSerializeIntArray state;
//     state.int_array = {3, 0, -2};
//     std::string text = SaveSerializeText(state);
//     ...
//     TSerializeIntArray back;
//     if (LoadSerializeText(text.c_str(), back)) ...
//
// Templates over any bound type (a list such as
// `std::vector<TMiniGameFieldSerialize>` included); any thread, each call
// on its own document.
#pragma once

#include <string>
#include <utility>

#include "engine/resources/xml_value_readers.h"
#include "xml/bound_xml_loader.h"

// The name of the root element of every minigame state text.
inline constexpr const char* kSerializeRootName = "Serialize";

// The state text of `record`: an XML declaration, then the "Serialize"
// element as the record's binding writes it, one tab per level.
template <class T>
std::string SaveSerializeText(const T& record)
{
    pugi::xml_document doc;
    pugi::toXml(doc.append_child(kSerializeRootName), record);
    return XmlNodeToBuffer(doc);
}

// Reads the document's first element into `record` (which the caller
// builds fresh, so members the text lacks stay empty). False for a null
// text, a text that does not parse or one without an element, with the
// record untouched; otherwise the binding's answer (a list whose item fails
// answers false and keeps its previous content).
template <class T>
bool LoadSerializeText(const char* text, T& record)
{
    pugi::xml_document doc;
    if (!text || !bound_xml::ParseText(doc, text))
        return false;
    pugi::xml_node root = doc.first_child();
    while (root && root.type() != pugi::node_element)
        root = root.next_sibling();
    if (!root)
        return false;
    if constexpr (pugi::detail::IsVector<T>) {
        // A list read on its own replaces the content only when every item
        // reads, as a list member does.
        T items;
        if (!pugi::GetPuXmlBinding<T>()->fromXml(root, &items, pugi::XmlParams{}))
            return false;
        record = std::move(items);
        return true;
    } else {
        return pugi::fromXml(root, record);
    }
}
