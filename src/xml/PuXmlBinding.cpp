#include "xml/PuXmlBinding.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "engine/core/StringUtils.h"
#include "xml/XmlNumberText.h"

namespace pugi {

namespace detail {

const char_t* NodeText(xml_node node)
{
    xml_node_type type = node.type();
    if (type == node_pcdata || type == node_cdata)
        return node.value();
    for (xml_node child = node.first_child(); child; child = child.next_sibling()) {
        type = child.type();
        if (type == node_pcdata || type == node_cdata)
            return child.value();
    }
    return "";
}

bool NameEqualsIgnoreCase(const char_t* a, const char_t* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == 0)
            return true;
    }
}

void AppendText(xml_node element, const char_t* text)
{
    element.append_child(node_pcdata).set_value(text);
}

}  // namespace detail

template <>
void ConvertFromString<int>(const char* text, int* value)
{
    *value = xmltext::ParseInt(text);
}

template <>
void ConvertFromString<unsigned int>(const char* text, unsigned int* value)
{
    *value = xmltext::ParseUnsigned(text);
}

template <>
void ConvertFromString<float>(const char* text, float* value)
{
    *value = static_cast<float>(xmltext::ParseDouble(text));
}

template <>
void ConvertFromString<double>(const char* text, double* value)
{
    *value = xmltext::ParseDouble(text);
}

template <>
void ConvertFromString<bool>(const char* text, bool* value)
{
    *value = text && (std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "yes") == 0);
}

template <>
void ConvertFromString<std::string>(const char* text, std::string* value)
{
    if (text)
        value->assign(text);
}

template <>
void ConvertFromString<std::wstring>(const char* text, std::wstring* value)
{
    if (text)
        *value = Utf8ToWide(text);
}

template <>
std::string ConvertToString<int>(const int* value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof(buf), *value);
    return std::string(buf, r.ptr);
}

template <>
std::string ConvertToString<unsigned int>(const unsigned int* value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof(buf), *value);
    return std::string(buf, r.ptr);
}

template <>
std::string ConvertToString<float>(const float* value)
{
    return xmltext::FormatGeneral6(static_cast<double>(*value));
}

template <>
std::string ConvertToString<double>(const double* value)
{
    return xmltext::FormatGeneral6(*value);
}

template <>
std::string ConvertToString<bool>(const bool* value)
{
    return *value ? "1" : "0";
}

template <>
std::string ConvertToString<std::string>(const std::string* value)
{
    return *value;
}

template <>
std::string ConvertToString<std::wstring>(const std::wstring* value)
{
    return WideToUtf8(*value);
}

}  // namespace pugi

void DeclareXml(pugi::XmlDecl<hgeVector>& d)
{
    d.Both("x", &hgeVector::x);
    d.Both("y", &hgeVector::y);
    d.ItemName("hge_vector");
}

void DeclareXml(pugi::XmlDecl<hgeRect>& d)
{
    d.Element("x1", &hgeRect::x1);
    d.Element("y1", &hgeRect::y1);
    d.Element("x2", &hgeRect::x2);
    d.Element("y2", &hgeRect::y2);
}
