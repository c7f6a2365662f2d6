#include "xml/TSerializeIntArray.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TSerializeIntArray>& d)
{
    d.List("int_array", &TSerializeIntArray::int_array);
}

void DeclareXml(pugi::XmlDecl<TSerializeHgeVectorArray>& d)
{
    d.List("hge_vec_array", &TSerializeHgeVectorArray::hge_vec_array);
}

void DeclareXml(pugi::XmlDecl<TSVecStringSerialize>& d)
{
    d.List("serialize_string", &TSVecStringSerialize::serialize_string);
}

void DeclareXml(pugi::XmlDecl<TVectorAndStrings>& d)
{
    d.List("vectors", &TVectorAndStrings::vectors);
    d.List("strings1", &TVectorAndStrings::strings1);
    d.List("strings2", &TVectorAndStrings::strings2);
}

void DeclareXml(pugi::XmlDecl<TMiniGameFieldSerialize>& d)
{
    d.Element("x", &TMiniGameFieldSerialize::x);
    d.Element("y", &TMiniGameFieldSerialize::y);
    d.Element("i", &TMiniGameFieldSerialize::i);
    d.ItemName("coords");
}

void DeclareXml(pugi::XmlDecl<TIndiciesWords>& d)
{
    d.List("indicies", &TIndiciesWords::indicies);
    d.ItemName("iv");
}

void DeclareXml(pugi::XmlDecl<TMiniGameWordsSerialize>& d)
{
    d.List("fields", &TMiniGameWordsSerialize::fields);
    d.List("findings", &TMiniGameWordsSerialize::findings);
    d.List("indicies", &TMiniGameWordsSerialize::indicies);
}
