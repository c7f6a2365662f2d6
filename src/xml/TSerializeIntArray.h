// The records in which an unfinished minigame keeps its progress: the
// minigame state text of a game's save record is one of these records
// written under a root element "Serialize" and turned into text; on return
// the text is parsed again and the root read back into a fresh record.
//
// Plain value types, empty by default; none keeps undeclared names. The
// texts are made and read by "xml/serialize_text.h". Any thread, one record
// per caller.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"

// A list of integers in the game's own order.
struct TSerializeIntArray {
    std::vector<int> int_array;  // items "param"
};
void DeclareXml(pugi::XmlDecl<TSerializeIntArray>& d);

// A list of points (mostly piece positions) in the game's own order.
struct TSerializeHgeVectorArray {
    std::vector<hgeVector> hge_vec_array;  // items "hge_vector"
};
void DeclareXml(pugi::XmlDecl<TSerializeHgeVectorArray>& d);

// A list of texts in the game's own order.
struct TSVecStringSerialize {
    std::vector<std::string> serialize_string;  // items "action"
};
void DeclareXml(pugi::XmlDecl<TSVecStringSerialize>& d);

// Sprite positions (one per sprite, in the game's sprite order) and two
// lists of texts.
struct TVectorAndStrings {
    std::vector<hgeVector> vectors;
    std::vector<std::string> strings1;
    std::vector<std::string> strings2;
};
void DeclareXml(pugi::XmlDecl<TVectorAndStrings>& d);

// One cell of a field game; items "coords". A field game's whole state is
// a list of these written directly as the "Serialize" element.
struct TMiniGameFieldSerialize {
    int x = -1;  // column
    int y = -1;  // row
    int i = -1;  // value of the cell
};
void DeclareXml(pugi::XmlDecl<TMiniGameFieldSerialize>& d);

// The integers that belong to one found entry of the word game; items "iv".
struct TIndiciesWords {
    std::vector<int> indicies;
};
void DeclareXml(pugi::XmlDecl<TIndiciesWords>& d);

// The word game's field state.
struct TMiniGameWordsSerialize {
    std::vector<TMiniGameFieldSerialize> fields;  // the cells of the field
    std::vector<std::string> findings;            // the entries found so far
    std::vector<TIndiciesWords> indicies;         // one per entry of "findings", same order
};
void DeclareXml(pugi::XmlDecl<TMiniGameWordsSerialize>& d);
