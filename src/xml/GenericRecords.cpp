#include "xml/GenericRecords.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TRECT>& d)
{
    d.Element("left", &TRECT::left);
    d.Element("top", &TRECT::top);
    d.Element("right", &TRECT::right);
    d.Element("bottom", &TRECT::bottom);
    d.ItemName("rect");
}

void DeclareXml(pugi::XmlDecl<TUniVec>& d)
{
    d.Element("int_value", &TUniVec::int_value);
    d.Element("int_value2", &TUniVec::int_value2);
    d.Element("vec_value", &TUniVec::vec_value);
    d.Element("float_value", &TUniVec::float_value);
    d.Element("float_value2", &TUniVec::float_value2);
    d.Element("float_value3", &TUniVec::float_value3);
    d.Element("float_value4", &TUniVec::float_value4);
    d.Element("bool_value", &TUniVec::bool_value);
    d.Element("bool_value2", &TUniVec::bool_value2);
    d.Element("text_title", &TUniVec::text_title);
    d.Element("text_desc", &TUniVec::text_desc);
    d.Element("string_value3", &TUniVec::string_value3);
    d.Element("ctrl_title", &TUniVec::ctrl_title);
    d.Element("ctrl_desc", &TUniVec::ctrl_desc);
    d.Element("vec_value2", &TUniVec::vec_value2);
    d.Element("rect1", &TUniVec::rect1);
    d.ItemName("value");
}

void DeclareXml(pugi::XmlDecl<ObjectsGroup>& d)
{
    d.List("first", &ObjectsGroup::first, "action");
    d.List("second", &ObjectsGroup::second, "action");
}

void DeclareXml(pugi::XmlDecl<TActiveDialog>& d)
{
    d.Attribute("name", &TActiveDialog::name);
    d.Attribute("params", &TActiveDialog::params);
    d.Store(&TActiveDialog::m_unregistered);
}
