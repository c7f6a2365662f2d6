// Small bound records that many data files embed: the integer rectangle,
// the general-purpose value bag, a pair of object-name groups and a dialog
// to open with free parameters. (The engine's `hgeVector` and `hgeRect` are
// declared in "xml/PuXmlBinding.h".)
//
// Plain value types; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBindingFwd.h"
#include "objects/UnregisteredMembers.h"

// An integer rectangle; list items "rect".
struct TRECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
void DeclareXml(pugi::XmlDecl<TRECT>& d);

// A general-purpose bag of values; list items "value".
struct TUniVec {
    int int_value = 0;
    int int_value2 = 0;
    hgeVector vec_value;
    float float_value = 0.0f;
    float float_value2 = 0.0f;
    float float_value3 = 0.0f;
    float float_value4 = 0.0f;
    bool bool_value = false;
    bool bool_value2 = false;
    std::string text_title;     // a localisation token
    std::string text_desc;      // a localisation token
    std::string string_value3;
    std::string ctrl_title = "token";  // the control that shows the title
    std::string ctrl_desc = "text";    // the control that shows the description
    // Filled by the record's user (resolved texts); not in the XML.
    std::wstring wtext_title;
    std::wstring wtext_desc;
    std::wstring wstring_value3;
    hgeVector vec_value2;
    TRECT rect1;
};
void DeclareXml(pugi::XmlDecl<TUniVec>& d);

// Two groups of object names.
struct ObjectsGroup {
    std::vector<std::string> first;
    std::vector<std::string> second;
};
void DeclareXml(pugi::XmlDecl<ObjectsGroup>& d);

// A dialog to open; every further attribute and child element of its
// element is kept as a named parameter.
struct TActiveDialog {
    std::string name;
    std::string params;
    UnregisteredMembers m_unregistered;
};
void DeclareXml(pugi::XmlDecl<TActiveDialog>& d);
