// Checks a bound record against its member table, row by row, through the
// XML it writes: every row's name is declared (and nothing else is), its
// default is the written default, and a file that sets only that member
// changes only that member's element, which is then written with the
// expected item names. Catches misspelt names, wrong types, wrong defaults
// and two names bound to one member, without a getter per member.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xml/PuXmlBinding.h"

namespace schemakit {

enum class Kind {
    Text,        // a text element
    Int,         // an integer element
    Float,       // a float element
    Bool,        // a flag element
    Vector,      // an hgeVector element (attributes and elements)
    TextList,    // list of "action"
    NumList,     // list of "param" (integers or floats)
    VectorList,  // list of "hge_vector"
    Custom,      // anything else: the row gives the snippet and the result
};

struct Row {
    const char* name;
    Kind kind;
    // The default as written: the element's text; "x,y" for a vector;
    // ignored for lists (which must be empty) and custom rows.
    const char* def = "";
    // Custom rows: the inner XML of the member's element to read, and the
    // member's element as written afterwards (raw; null: only that it
    // differs from the default).
    const char* set = nullptr;
    const char* expect = nullptr;
    // Another declared name of the same member, which changes with it.
    const char* alias = nullptr;
};

inline std::string Raw(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

inline std::string Attr(pugi::xml_node n, const char* a)
{
    return n.attribute(a).value();
}

// What a row reads and what it must write.
inline void Probe(const Row& row, std::string& inner, std::string& written)
{
    const std::string n = row.name;
    switch (row.kind) {
    case Kind::Text:
        inner = "probe";
        written = "<" + n + ">probe</" + n + ">";
        break;
    case Kind::Int:
        inner = std::string(row.def) == "7" ? "8" : "7";
        written = "<" + n + ">" + inner + "</" + n + ">";
        break;
    case Kind::Float:
        inner = std::string(row.def) == "2.5" ? "-0.75" : "2.5";
        written = "<" + n + ">" + inner + "</" + n + ">";
        break;
    case Kind::Bool:
        inner = std::string(row.def) == "1" ? "0" : "1";
        written = "<" + n + ">" + inner + "</" + n + ">";
        break;
    case Kind::Vector:
        inner = "<x>1.5</x><y>-2</y>";
        written = "<" + n + " x=\"1.5\" y=\"-2\"><x>1.5</x><y>-2</y></" + n + ">";
        break;
    case Kind::TextList:
        inner = "<a>p</a><b>q</b>";
        written = "<" + n + " size=\"2\"><action>p</action><action>q</action></" + n + ">";
        break;
    case Kind::NumList:
        inner = "<a>4</a><b>5</b>";
        written = "<" + n + " size=\"2\"><param>4</param><param>5</param></" + n + ">";
        break;
    case Kind::VectorList:
        inner = "<p x=\"1\" y=\"2\"/>";
        written = "<" + n + " size=\"1\"><hge_vector x=\"1\" y=\"2\"><x>1</x><y>2</y></hge_vector></" + n + ">";
        break;
    case Kind::Custom:
        inner = row.set ? row.set : "";
        written = row.expect ? row.expect : "";
        break;
    }
}

// The record-independent part of `CheckTable`: `writeDefaults` writes a
// default record into an element "r" under the node it is handed,
// `readAndWrite` reads a fresh record from the element and writes it the
// same way.
inline void CheckRows(const std::vector<Row>& rows, void (*writeDefaults)(pugi::xml_node parent),
                      void (*readAndWrite)(pugi::xml_node element, pugi::xml_node parent))
{
    pugi::xml_document defaultsDoc;
    writeDefaults(defaultsDoc);
    const pugi::xml_node defaults = defaultsDoc.first_child();

    // Exactly the table's names (and aliases) are declared.
    std::set<std::string> expectedNames, writtenNames;
    for (const Row& row : rows) {
        expectedNames.insert(row.name);
        if (row.alias)
            expectedNames.insert(row.alias);
    }
    for (pugi::xml_node c = defaults.first_child(); c; c = c.next_sibling())
        EXPECT_TRUE(writtenNames.insert(c.name()).second) << "written twice: " << c.name();
    EXPECT_EQ(writtenNames, expectedNames);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const pugi::xml_node d = defaults.child(row.name);
        ASSERT_TRUE(d) << "not declared";
        switch (row.kind) {
        case Kind::Text:
        case Kind::Int:
        case Kind::Float:
        case Kind::Bool:
            EXPECT_EQ(std::string(d.text().get()), row.def) << "default";
            break;
        case Kind::Vector:
            EXPECT_EQ(Attr(d, "x") + "," + Attr(d, "y"), row.def) << "default";
            break;
        case Kind::TextList:
        case Kind::NumList:
        case Kind::VectorList:
            EXPECT_EQ(Attr(d, "size"), "0");
            EXPECT_FALSE(d.first_child());
            break;
        case Kind::Custom:
            break;
        }

        std::string inner, written;
        Probe(row, inner, written);
        const std::string xml = "<r><" + std::string(row.name) + ">" + inner + "</" + row.name + "></r>";
        pugi::xml_document in;
        ASSERT_TRUE(in.load_string(xml.c_str())) << xml;
        pugi::xml_document outDoc;
        readAndWrite(in.first_child(), outDoc);
        const pugi::xml_node out = outDoc.first_child();

        if (row.kind == Kind::Custom && !row.expect) {
            EXPECT_NE(Raw(out.child(row.name)), Raw(d)) << "read from " << xml;
        } else {
            EXPECT_EQ(Raw(out.child(row.name)), written) << "read from " << xml;
            EXPECT_NE(Raw(d), written) << "the probe does not change the member";
        }
        for (pugi::xml_node c = out.first_child(); c; c = c.next_sibling()) {
            const std::string name = c.name();
            if (name == row.name)
                continue;
            if (row.alias && name == row.alias) {
                // The alias is the same member, written under its own name.
                std::string expected = written;
                expected.replace(1, std::string(row.name).size(), row.alias);
                expected.replace(expected.size() - 1 - std::string(row.name).size(),
                                 std::string(row.name).size(), row.alias);
                EXPECT_EQ(Raw(c), expected);
                continue;
            }
            EXPECT_EQ(Raw(c), Raw(defaults.child(c.name()))) << "member " << name << " changed too";
        }
    }
}

template <class T>
void WriteDefaultRecord(pugi::xml_node parent)
{
    pugi::toXml(parent.append_child("r"), T{});
}

template <class T>
void ReadAndWriteRecord(pugi::xml_node element, pugi::xml_node parent)
{
    T record{};
    pugi::fromXml(element, record);
    pugi::toXml(parent.append_child("r"), record);
}

template <class T>
void CheckTable(const std::vector<Row>& rows)
{
    CheckRows(rows, &WriteDefaultRecord<T>, &ReadAndWriteRecord<T>);
}
}  // namespace schemakit
