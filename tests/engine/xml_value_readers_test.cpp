// The XML value readers: text and attribute conversions with their defaults.
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/resources/xml_value_readers.h"

namespace {

pugi::xml_document Parse(const char* text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text)) << text;
    return doc;
}

struct ChildCase {
    const char* name;
    const char* child;  // the element <v> holds, "" for <v/>; null: no <v> at all
    std::string text;
    int integer;        // default -5
    float real;         // default 2.5
    bool boolean;       // default as given
    bool boolDefault;
};

void PrintTo(const ChildCase& c, std::ostream* os)
{
    *os << c.name;
}

class XmlReadChild : public ::testing::TestWithParam<ChildCase> {};

TEST_P(XmlReadChild, ConvertsTheChildsTextOrGivesTheDefault)
{
    const ChildCase& c = GetParam();
    std::string xml = "<root>";
    if (c.child)
        xml += std::string("<v>") + c.child + "</v>";
    xml += "<other>9</other></root>";
    pugi::xml_document doc = Parse(xml.c_str());
    const pugi::xml_node root = doc.child("root");

    EXPECT_EQ(XmlReadChildString(root, "v"), c.text);
    EXPECT_EQ(XmlReadChildInt(root, "v", -5), c.integer);
    EXPECT_FLOAT_EQ(XmlReadChildFloat(root, "v", 2.5f), c.real);
    EXPECT_EQ(XmlReadChildBool(root, "v", c.boolDefault), c.boolean);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlReadChild,
    ::testing::Values(ChildCase{"DigitsThenLetters", "12abc", "12abc", 12, 12.0f, true, false},
                      ChildCase{"LeadingBlank", " 7", " 7", 7, 7.0f, true, false},
                      ChildCase{"NegativeFraction", "-3.75", "-3.75", -3, -3.75f, true, false},
                      ChildCase{"One", "1", "1", 1, 1.0f, true, false},
                      ChildCase{"Yes", "yes", "yes", 0, 0.0f, true, false},
                      ChildCase{"FalseWord", "false", "false", 0, 0.0f, true, false},
                      ChildCase{"DoubleZero", "00", "00", 0, 0.0f, true, false},
                      ChildCase{"Zero", "0", "0", 0, 0.0f, false, true},
                      // An empty element, or none, gives the defaults.
                      ChildCase{"EmptyDefaultTrue", "", "", -5, 2.5f, true, true},
                      ChildCase{"EmptyDefaultFalse", "", "", -5, 2.5f, false, false},
                      ChildCase{"OnlyAnElement", "<inner>4</inner>", "", -5, 2.5f, true, true},
                      ChildCase{"MissingDefaultTrue", nullptr, "", -5, 2.5f, true, true},
                      ChildCase{"MissingDefaultFalse", nullptr, "", -5, 2.5f, false, false}),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return std::string(info.param.name); });

TEST(XmlReaders, EmptyNodesAndNamesGiveTheDefaults)
{
    const pugi::xml_node none;
    EXPECT_EQ(XmlReadChildString(none, "v"), "");
    EXPECT_EQ(XmlReadChildInt(none, "v", 4), 4);
    EXPECT_FLOAT_EQ(XmlReadChildFloat(none, "v", 1.5f), 1.5f);
    EXPECT_TRUE(XmlReadChildBool(none, "v", true));
    EXPECT_EQ(XmlReadAttributeString(none, "a"), "");
    EXPECT_EQ(XmlReadAttributeInt(none, "a", 8), 8);
    const hgeVector v = XmlReadChildVector(none, "p", hgeVector(1, 2));
    EXPECT_EQ(v, hgeVector(1, 2));

    pugi::xml_document doc = Parse("<root a='3'><v>6</v></root>");
    const pugi::xml_node root = doc.child("root");
    EXPECT_EQ(XmlReadChildString(root, nullptr), "");
    EXPECT_EQ(XmlReadChildInt(root, nullptr, 4), 4);
    EXPECT_EQ(XmlReadAttributeString(root, nullptr), "");
    EXPECT_EQ(XmlReadAttributeInt(root, nullptr, 8), 8);
    EXPECT_EQ(XmlReadChildVector(root, nullptr, hgeVector(1, 2)), hgeVector(1, 2));
}

TEST(XmlReaders, AttributesReadAsTextOrIntegers)
{
    pugi::xml_document doc = Parse("<root a='12x' b='' c=' -4' d='word'/>");
    const pugi::xml_node root = doc.child("root");
    EXPECT_EQ(XmlReadAttributeString(root, "a"), "12x");
    EXPECT_EQ(XmlReadAttributeString(root, "missing"), "");
    EXPECT_EQ(XmlReadAttributeInt(root, "a", 5), 12);
    EXPECT_EQ(XmlReadAttributeInt(root, "b", 5), 5) << "empty: the default";
    EXPECT_EQ(XmlReadAttributeInt(root, "c", 5), -4);
    EXPECT_EQ(XmlReadAttributeInt(root, "d", 5), 0) << "not a number, but not empty either";
    EXPECT_EQ(XmlReadAttributeInt(root, "missing", 5), 5);
}

struct VectorCase {
    const char* name;
    const char* xml;
    hgeVector expected;  // with the default (1, 2)
};

void PrintTo(const VectorCase& c, std::ostream* os)
{
    *os << c.name;
}

class XmlReadVector : public ::testing::TestWithParam<VectorCase> {};

TEST_P(XmlReadVector, ReadsElementsThenAttributes)
{
    pugi::xml_document doc = Parse(GetParam().xml);
    const hgeVector v = XmlReadChildVector(doc.child("root"), "p", hgeVector(1, 2));
    EXPECT_FLOAT_EQ(v.x, GetParam().expected.x) << GetParam().xml;
    EXPECT_FLOAT_EQ(v.y, GetParam().expected.y) << GetParam().xml;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlReadVector,
    ::testing::Values(VectorCase{"Elements", "<root><p><x>3</x><y>4</y></p></root>", hgeVector(3, 4)},
                      VectorCase{"Attributes", "<root><p x='3' y='4'/></root>", hgeVector(3, 4)},
                      VectorCase{"OnlyX", "<root><p x='3'/></root>", hgeVector(3, 2)},
                      VectorCase{"OnlyYElement", "<root><p><y>-0.5</y></p></root>", hgeVector(1, -0.5f)},
                      // Attributes win over elements; empty ones do not count.
                      VectorCase{"AttributesWin", "<root><p x='7' y=''><x>3</x><y>4</y></p></root>", hgeVector(7, 4)},
                      VectorCase{"EmptyChild", "<root><p/></root>", hgeVector(1, 2)},
                      VectorCase{"NoChild", "<root><q x='5'/></root>", hgeVector(1, 2)}),
    [](const ::testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

}  // namespace
