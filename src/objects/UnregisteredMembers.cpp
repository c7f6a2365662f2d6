#include "objects/UnregisteredMembers.h"

#include "objects/XmlNumberText.h"

void UnregisteredMembers::SetAttribute(const char* name, const char* value)
{
    m_attributes.insert_or_assign(std::string(name ? name : ""), std::string(value ? value : ""));
}

void UnregisteredMembers::SetElement(const char* name, const char* text)
{
    m_elements.insert_or_assign(std::string(name ? name : ""), std::string(text ? text : ""));
}

void UnregisteredMembers::SetMemberString(const std::string& key, const std::string& text)
{
    m_elements.insert_or_assign(key, text);
}

std::string UnregisteredMembers::getMemberAsSrString(const char* key) const
{
    auto it = m_elements.find(key ? key : "");
    return it == m_elements.end() ? std::string() : it->second;
}

const char* UnregisteredMembers::GetMemberAsCStr(const char* key) const
{
    auto it = m_elements.find(key ? key : "");
    return it == m_elements.end() ? nullptr : it->second.c_str();
}

int UnregisteredMembers::GetMemberAsInt(const char* key, int def) const
{
    const char* text = GetMemberAsCStr(key);
    return text ? xmltext::ParseInt(text) : def;
}

float UnregisteredMembers::GetMemberAsFloat(const char* key, float def) const
{
    const char* text = GetMemberAsCStr(key);
    return text ? static_cast<float>(xmltext::ParseDouble(text)) : def;
}

bool UnregisteredMembers::GetMemberAsBool(const char* key) const
{
    return TextAsFlag(GetMemberAsCStr(key));
}

bool UnregisteredMembers::TextAsFlag(const char* text)
{
    if (!text)
        return false;
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower != "false" && lower != "0";
}

int UnregisteredMembers::GetAttributeAsInt(const char* key) const
{
    auto it = m_attributes.find(key ? key : "");
    return it == m_attributes.end() ? 0 : xmltext::ParseInt(it->second.c_str());
}
