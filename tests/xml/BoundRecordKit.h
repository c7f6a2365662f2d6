// Helpers for the tests of bound records: read a record from a snippet,
// write it to text, and check a record's member table name by name.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/PuXmlBinding.h"

namespace boundkit {

inline std::string Dump(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The record written into a fresh element `name`, as raw text.
template <class T>
std::string Write(const T& record, const char* name = "r")
{
    pugi::xml_document doc;
    pugi::toXml(doc, name, record);
    return Dump(doc);
}

// `record` read from the root element of `xml` (over what it holds).
template <class T>
void ReadInto(const std::string& xml, T& record)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
    pugi::fromXml(doc.first_child(), record);
}

template <class T>
T Read(const std::string& xml)
{
    T record{};
    ReadInto(xml, record);
    return record;
}

// A member as comparable text.
template <class M>
std::string Text(const M& value)
{
    return pugi::ConvertToString<M>(&value);
}
inline std::string Text(const hgeVector& v)
{
    return Text(v.x) + "," + Text(v.y);
}

// One declared member: a child snippet that sets it (attributes and
// elements of the record element alike, see `MemberTable`), the text the
// member then holds, and where the member is: a pointer to it, shown with
// `Text`, or for a view of several fields a plain function. Rows are data,
// so a long table costs no code per row.
template <class T>
class MemberRow {
public:
    template <class M, class C>
    MemberRow(std::string snippet, std::string expected, M C::*member)
        : snippet(std::move(snippet)), expected(std::move(expected)),
          m_member(reinterpret_cast<ErasedMember>(static_cast<M T::*>(member))), m_show(&ShowMember<M>)
    {
    }
    MemberRow(std::string snippet, std::string expected, std::string (*get)(const T&))
        : snippet(std::move(snippet)), expected(std::move(expected)), m_get(get)
    {
    }

    // The member of `record` as text.
    std::string Get(const T& record) const { return m_get ? m_get(record) : m_show(record, m_member); }

    std::string snippet;
    std::string expected;

private:
    struct Erased {};
    using ErasedMember = char Erased::*;

    template <class M>
    static std::string ShowMember(const T& record, ErasedMember member)
    {
        return Text(record.*reinterpret_cast<M T::*>(member));
    }

    ErasedMember m_member = nullptr;
    std::string (*m_show)(const T&, ErasedMember) = nullptr;
    std::string (*m_get)(const T&) = nullptr;
};

// The checks of `CheckMemberTable` on the members as text: `seen[i][j]` is
// member j after reading row i's snippet, `defaults[j]` is member j of a
// default record.
inline void CheckMemberTexts(const std::vector<std::string>& xmls, const std::vector<std::string>& expected,
                             const std::vector<std::string>& defaults,
                             const std::vector<std::vector<std::string>>& seen)
{
    for (size_t i = 0; i < xmls.size(); ++i) {
        SCOPED_TRACE(xmls[i]);
        for (size_t j = 0; j < xmls.size(); ++j) {
            if (j == i)
                EXPECT_EQ(seen[i][j], expected[j]);
            else
                EXPECT_EQ(seen[i][j], defaults[j]) << "member " << j << " changed";
        }
        EXPECT_NE(expected[i], defaults[i]) << "the row does not change its member";
    }
}

// For each row: a default record read from `<r>snippet</r>` (or from
// `<r snippet/>` when the snippet is an attribute text such as
// `name="x"`) holds `expected` in that member and its default in every
// other member of the table. Catches misspelt names and names bound to the
// wrong member.
template <class T>
void CheckMemberTable(const std::vector<MemberRow<T>>& rows)
{
    const T defaults{};
    std::vector<std::string> xmls, expected, defaultTexts;
    std::vector<std::vector<std::string>> seen;
    for (const MemberRow<T>& row : rows) {
        const std::string& s = row.snippet;
        xmls.push_back((!s.empty() && s[0] == '<') ? "<r>" + s + "</r>" : "<r " + s + "/>");
        expected.push_back(row.expected);
        defaultTexts.push_back(row.Get(defaults));
    }
    for (const std::string& xml : xmls) {
        T record{};
        ReadInto(xml, record);
        seen.emplace_back();
        for (const MemberRow<T>& row : rows)
            seen.back().push_back(row.Get(record));
    }
    CheckMemberTexts(xmls, expected, defaultTexts, seen);
}

// Written, read back into a default record and written again: the same
// text (records without operator== compare by their XML).
template <class T>
void ExpectRoundTrip(const T& record, const char* name = "r")
{
    std::string first = Write(record, name);
    T back{};
    ReadInto(first, back);
    EXPECT_EQ(Write(back, name), first);
}

}  // namespace boundkit
