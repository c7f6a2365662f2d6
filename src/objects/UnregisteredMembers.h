// The store of undeclared names of a bound record: every attribute and
// child element of the record's element that its binding does not declare,
// kept by name as text. Records that take free-form settings (parameter
// groups, object and state descriptions, messages, actions, the game
// parameters) keep one; the binding fills it when reading and writes it
// back after the declared members.
//
// Plain value type; a copy carries both maps. Not locked: it belongs to its
// record, so whoever owns the record owns the store.
#pragma once

#include <map>
#include <string>

class UnregisteredMembers {
public:
    // Ordered by byte-wise name comparison; `std::less<>` lets lookups take
    // a C string without building a key.
    using Map = std::map<std::string, std::string, std::less<>>;

    // Undeclared attributes (name to value) and undeclared child elements
    // (name to the text of their first text or CDATA child).
    Map m_attributes;
    Map m_elements;

    bool empty() const { return m_attributes.empty() && m_elements.empty(); }

    // Inserting or replacing: a later duplicate wins.
    void SetAttribute(const char* name, const char* value);
    void SetElement(const char* name, const char* text);
    // The writer of the parameter lookups (same as SetElement).
    void SetMemberString(const std::string& key, const std::string& text);

    // Lookups search the element map only, keys compared exactly.
    // The text, empty when absent.
    std::string getMemberAsSrString(const char* key) const;
    // The stored text, or null when absent; valid until the store changes.
    const char* GetMemberAsCStr(const char* key) const;
    // Base-10 integer (leading blanks, optional sign, digits up to the first
    // other character, no digits give 0, clamped to 32 bits); the default
    // when absent.
    int GetMemberAsInt(const char* key, int def) const;
    // Decimal number ('.' separator, exponent allowed, no number gives 0);
    // the default when absent.
    float GetMemberAsFloat(const char* key, float def) const;
    // False only for "false" (any letter case) or "0"; absent gives false.
    bool GetMemberAsBool(const char* key) const;
    // The flag rule of stored texts: false only for "false" (any letter
    // case) or "0"; a missing text is false.
    static bool TextAsFlag(const char* text);
    // The undeclared attribute as a base-10 integer, 0 when absent.
    int GetAttributeAsInt(const char* key) const;

    bool operator==(const UnregisteredMembers& o) const = default;
};
