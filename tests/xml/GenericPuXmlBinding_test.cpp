// The leaves of the binding layer: text converters and the primitive
// bindings that read a value from an element's text and write it back.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "xml/PuXmlBinding.h"

namespace {

std::string Dump(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Parses one element with the loaders' default options.
struct Snippet {
    pugi::xml_document doc;
    explicit Snippet(const char* xml) { EXPECT_TRUE(doc.load_string(xml)) << xml; }
    pugi::xml_node root() const { return doc.first_child(); }
};

struct IntCase {
    const char* text;
    int expected;
};

TEST(ConvertFromString, IntReadsLeadingNumberLikeAStream)
{
    const IntCase cases[] = {
        {"42", 42},         {" 42abc", 42},   {"abc", 0},         {"", 0},
        {"-7", -7},         {"+3", 3},        {"\t\n12", 12},     {"- 5", 0},
        {"0x10", 0},        {"3.9", 3},       {"-2147483648", INT_MIN},
        {"99999999999", INT_MAX},             {"-99999999999", INT_MIN},
    };
    for (const IntCase& c : cases) {
        int v = 1234;
        pugi::ConvertFromString<int>(c.text, &v);
        EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
    }
    int v = 1234;
    pugi::ConvertFromString<int>(nullptr, &v);
    EXPECT_EQ(v, 0);
}

TEST(ConvertFromString, UnsignedWrapsNegativeAndSaturates)
{
    unsigned int v = 5;
    pugi::ConvertFromString<unsigned int>("17", &v);
    EXPECT_EQ(v, 17u);
    pugi::ConvertFromString<unsigned int>("-1", &v);
    EXPECT_EQ(v, 4294967295u);
    pugi::ConvertFromString<unsigned int>("99999999999", &v);
    EXPECT_EQ(v, 4294967295u);
    pugi::ConvertFromString<unsigned int>("x", &v);
    EXPECT_EQ(v, 0u);
}

struct FloatCase {
    const char* text;
    float expected;
};

TEST(ConvertFromString, FloatIsPlainDecimalConversion)
{
    const FloatCase cases[] = {
        {"1e3", 1000.0f}, {".5", 0.5f},  {"1,5", 1.0f},    {"", 0.0f},     {"  -2.5x", -2.5f},
        {"+4", 4.0f},     {"abc", 0.0f}, {"0x10", 0.0f},   {"1E-2", 0.01f}, {"+-1", 0.0f},
        {"1234567", 1234567.0f},
    };
    for (const FloatCase& c : cases) {
        float v = 77.0f;
        pugi::ConvertFromString<float>(c.text, &v);
        EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
    }
}

TEST(ConvertFromString, BoolIsTrueOnlyForThreeExactWords)
{
    for (const char* t : {"1", "true", "yes"}) {
        bool v = false;
        pugi::ConvertFromString<bool>(t, &v);
        EXPECT_TRUE(v) << t;
    }
    for (const char* t : {"True", "YES", "on", "2", "0", "", " 1", "false"}) {
        bool v = true;
        pugi::ConvertFromString<bool>(t, &v);
        EXPECT_FALSE(v) << t;
    }
}

struct FloatTextCase {
    float value;
    const char* text;
};

TEST(ConvertToString, FloatUsesSixSignificantDigits)
{
    const FloatTextCase cases[] = {
        {0.5f, "0.5"},      {100.0f, "100"},   {1234567.0f, "1.23457e+06"}, {0.0001f, "0.0001"},
        {0.00001f, "1e-05"}, {0.1f, "0.1"},    {-3.25f, "-3.25"},           {123456.0f, "123456"},
        {0.0f, "0"},        {1e20f, "1e+20"},
    };
    for (const FloatTextCase& c : cases) {
        EXPECT_EQ(pugi::ConvertToString(&c.value), c.text);
        const double d = static_cast<double>(std::stof(c.text));
        EXPECT_EQ(pugi::ConvertToString(&d), c.text);  // doubles print alike
    }
}

TEST(ConvertToString, IntegersFlagsAndTexts)
{
    int i = -5;
    unsigned int u = 4000000000u;
    bool t = true, f = false;
    std::string s = "  two  words ";
    EXPECT_EQ(pugi::ConvertToString(&i), "-5");
    EXPECT_EQ(pugi::ConvertToString(&u), "4000000000");
    EXPECT_EQ(pugi::ConvertToString(&t), "1");
    EXPECT_EQ(pugi::ConvertToString(&f), "0");
    EXPECT_EQ(pugi::ConvertToString(&s), s);
}

TEST(ConvertString, WideTextTravelsAsUtf8)
{
    std::wstring w = L"caf\u00e9 \u4e2d";
    std::string utf8 = pugi::ConvertToString(&w);
    EXPECT_EQ(utf8, "caf\xc3\xa9 \xe4\xb8\xad");
    std::wstring back;
    pugi::ConvertFromString<std::wstring>(utf8.c_str(), &back);
    EXPECT_EQ(back, w);
}

struct ElementCase {
    const char* xml;
    bool ok;
    int expected;
};

TEST(GenericPuXmlBinding, IntElementReadsTextOfFirstChildNode)
{
    const ElementCase cases[] = {
        {"<v>42</v>", true, 42},
        {"<v> 42abc</v>", true, 42},
        {"<v>abc</v>", true, 0},
        {"<v><![CDATA[7]]></v>", true, 7},
        {"<v><a>5</a></v>", true, 5},
        {"<v><a/>9</v>", true, 0},  // the first child is an element without text
        {"<v/>", false, -1},
        {"<v></v>", false, -1},
    };
    for (const ElementCase& c : cases) {
        Snippet s(c.xml);
        int v = -1;
        EXPECT_EQ(pugi::GetPuXmlBinding<int>()->fromXml(s.root(), &v, {}), c.ok) << c.xml;
        EXPECT_EQ(v, c.expected) << c.xml;
    }
}

TEST(GenericPuXmlBinding, TextKeepsBlanksAndEmptyWriteReadsBackUnchanged)
{
    Snippet s("<t>  two words  </t>");
    std::string v;
    ASSERT_TRUE(pugi::fromXml(s.root(), v));
    EXPECT_EQ(v, "  two words  ");

    pugi::xml_document out;
    std::string empty;
    pugi::toXml(out, "t", empty);
    EXPECT_EQ(Dump(out), "<t></t>");
    Snippet back(Dump(out).c_str());
    std::string prior = "prior";
    EXPECT_FALSE(pugi::fromXml(back.root(), prior));
    EXPECT_EQ(prior, "prior");
}

TEST(GenericPuXmlBinding, FloatRoundTripLosesDigitsBeyondSix)
{
    pugi::xml_document out;
    float f = 1234567.0f;
    pugi::toXml(out, "f", f);
    EXPECT_EQ(Dump(out), "<f>1.23457e+06</f>");
    float back = 0;
    ASSERT_TRUE(pugi::fromXml(out.first_child(), back));
    EXPECT_EQ(back, 1234570.0f);
}

TEST(GenericPuXmlBinding, OwnTextFormNeverFailsAndWritesText)
{
    Snippet s("<v a=\"1\"/>");
    int v = 9;
    EXPECT_TRUE(pugi::GetPuXmlBinding<int>()->fromXmlValue(s.root(), &v, {}));
    EXPECT_EQ(v, 0);
    Snippet t("<v><x/>40</v>");
    EXPECT_TRUE(pugi::GetPuXmlBinding<int>()->fromXmlValue(t.root(), &v, {}));
    EXPECT_EQ(v, 40);

    pugi::xml_document out;
    pugi::xml_node e = out.append_child("v");
    bool b = true;
    EXPECT_TRUE(pugi::GetPuXmlBinding<bool>()->intoXmlValue(e, &b, {}));
    EXPECT_EQ(Dump(out), "<v>1</v>");
}

TEST(GenericPuXmlBinding, BindingsAreProcessWideSingletons)
{
    EXPECT_EQ(pugi::GetPuXmlBinding<int>(), pugi::GetPuXmlBinding<int>());
    int x = 0;
    EXPECT_EQ(pugi::GetPuXmlBinding(&x), pugi::GetPuXmlBinding<int>());
    // Lists and records have no own-text form.
    std::vector<int> list;
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("l");
    EXPECT_FALSE(pugi::GetPuXmlBinding<std::vector<int>>()->fromXmlValue(e, &list, {}));
    EXPECT_FALSE(pugi::GetPuXmlBinding<std::vector<int>>()->intoXmlValue(e, &list, {}));
}

}  // namespace
