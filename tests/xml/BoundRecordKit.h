// Helpers for the tests of bound records: read a record from a snippet,
// write it to text, and check a record's member table name by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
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
// member then holds, and the member as text.
template <class T>
struct MemberRow {
    std::string snippet;
    std::string expected;
    std::function<std::string(const T&)> get;
};

// For each row: a default record read from `<r>snippet</r>` (or from
// `<r snippet/>` when the snippet is an attribute text such as
// `name="x"`) holds `expected` in that member and its default in every
// other member of the table. Catches misspelt names and names bound to the
// wrong member.
template <class T>
void CheckMemberTable(const std::vector<MemberRow<T>>& rows)
{
    const T defaults{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& s = rows[i].snippet;
        std::string xml = (!s.empty() && s[0] == '<') ? "<r>" + s + "</r>" : "<r " + s + "/>";
        SCOPED_TRACE(xml);
        T record{};
        ReadInto(xml, record);
        for (size_t j = 0; j < rows.size(); ++j) {
            if (j == i)
                EXPECT_EQ(rows[j].get(record), rows[j].expected);
            else
                EXPECT_EQ(rows[j].get(record), rows[j].get(defaults)) << "member " << j << " changed";
        }
        EXPECT_NE(rows[i].expected, rows[i].get(defaults)) << "the row does not change its member";
    }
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
