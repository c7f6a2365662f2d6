// The saved minigame state records and their "Serialize" texts: exact text,
// round trips through text, empty and broken items, cell defaults and the
// field game's bare list of cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "SchemaTableKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/TSerializeIntArray.h"
#include "xml/serialize_text.h"

using boundkit::Write;
using schemakit::Kind;

namespace {

// A state written to text, read back into a fresh record and written again
// gives the same text.
template <class T>
void ExpectTextRoundTrip(const T& state)
{
    std::string text = SaveSerializeText(state);
    T back{};
    ASSERT_TRUE(LoadSerializeText(text.c_str(), back)) << text;
    EXPECT_EQ(SaveSerializeText(back), text);
}

}  // namespace

TEST(TSerializeIntArray, MemberTables)
{
    schemakit::CheckTable<TSerializeIntArray>({{"int_array", Kind::NumList}});
    schemakit::CheckTable<TSerializeHgeVectorArray>({{"hge_vec_array", Kind::VectorList}});
    schemakit::CheckTable<TSVecStringSerialize>({{"serialize_string", Kind::TextList}});
    schemakit::CheckTable<TVectorAndStrings>({
        {"vectors", Kind::VectorList},
        {"strings1", Kind::TextList},
        {"strings2", Kind::TextList},
    });
    schemakit::CheckTable<TMiniGameFieldSerialize>({
        {"x", Kind::Int, "-1"},
        {"y", Kind::Int, "-1"},
        {"i", Kind::Int, "-1"},
    });
    schemakit::CheckTable<TIndiciesWords>({{"indicies", Kind::NumList}});
    schemakit::CheckTable<TMiniGameWordsSerialize>({
        {"fields", Kind::Custom, "", "<c><x>1</x></c>",
         "<fields size=\"1\"><coords><i>-1</i><x>1</x><y>-1</y></coords></fields>"},
        {"findings", Kind::TextList},
        {"indicies", Kind::Custom, "", "<a><indicies><p>4</p></indicies></a>",
         "<indicies size=\"1\"><iv><indicies size=\"1\"><param>4</param></indicies></iv></indicies>"},
    });
}

TEST(TSerializeIntArray, StateTextIsTheSerializeDocument)
{
    TSerializeIntArray state;
    state.int_array = {3, 0, -2};
    const std::string text = SaveSerializeText(state);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\"?>\n"
              "<Serialize>\n"
              "\t<int_array size=\"3\">\n"
              "\t\t<param>3</param>\n"
              "\t\t<param>0</param>\n"
              "\t\t<param>-2</param>\n"
              "\t</int_array>\n"
              "</Serialize>\n");
    TSerializeIntArray back;
    ASSERT_TRUE(LoadSerializeText(text.c_str(), back));
    EXPECT_EQ(back.int_array, (std::vector<int>{3, 0, -2}));

    // The games that save nothing write an empty list.
    EXPECT_EQ(SaveSerializeText(TSerializeIntArray{}),
              "<?xml version=\"1.0\"?>\n<Serialize>\n\t<int_array size=\"0\" />\n</Serialize>\n");
}

TEST(TSerializeHgeVectorArray, PointsAreWrittenBothWays)
{
    TSerializeHgeVectorArray state;
    state.hge_vec_array = {hgeVector(1.5f, 2)};
    const std::string text = SaveSerializeText(state);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\"?>\n"
              "<Serialize>\n"
              "\t<hge_vec_array size=\"1\">\n"
              "\t\t<hge_vector x=\"1.5\" y=\"2\">\n"
              "\t\t\t<x>1.5</x>\n"
              "\t\t\t<y>2</y>\n"
              "\t\t</hge_vector>\n"
              "\t</hge_vec_array>\n"
              "</Serialize>\n");
    TSerializeHgeVectorArray back;
    ASSERT_TRUE(LoadSerializeText(text.c_str(), back));
    ASSERT_EQ(back.hge_vec_array.size(), 1u);
    EXPECT_EQ(back.hge_vec_array[0].x, 1.5f);
    EXPECT_EQ(back.hge_vec_array[0].y, 2.0f);
}

TEST(TSerializeIntArray, EveryStateRecordRoundTripsThroughText)
{
    TSerializeIntArray ints;
    ints.int_array = {1, -1, 999, 777, 2147483647, -2147483647 - 1};
    ExpectTextRoundTrip(ints);

    TSerializeHgeVectorArray points;
    points.hge_vec_array = {hgeVector(0.25f, -3), hgeVector(1e6f, 123.456f), hgeVector()};
    ExpectTextRoundTrip(points);

    TSVecStringSerialize names;
    names.serialize_string = {"gear_1", "a <b> & \"c\"", "Ünïcode"};
    ExpectTextRoundTrip(names);
    TSVecStringSerialize namesBack;
    ASSERT_TRUE(LoadSerializeText(SaveSerializeText(names).c_str(), namesBack));
    EXPECT_EQ(namesBack.serialize_string, names.serialize_string);

    TVectorAndStrings swaps;
    swaps.vectors = {hgeVector(10, 20), hgeVector(30, 40)};
    swaps.strings1 = {"a"};
    swaps.strings2 = {"b", "c"};
    ExpectTextRoundTrip(swaps);

    TMiniGameWordsSerialize words;
    words.fields = {{0, 0, 5}, {1, 0, -1}, {2, 3, 12}};
    words.findings = {"CAT", "DOG"};
    words.indicies = {{{0, 1, 2}}, {{7, 8, 9}}};
    ExpectTextRoundTrip(words);
    TMiniGameWordsSerialize wordsBack;
    ASSERT_TRUE(LoadSerializeText(SaveSerializeText(words).c_str(), wordsBack));
    ASSERT_EQ(wordsBack.indicies.size(), 2u);
    EXPECT_EQ(wordsBack.indicies[1].indicies, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(wordsBack.fields[2].y, 3);
    EXPECT_EQ(wordsBack.findings, words.findings);
}

TEST(TMiniGameFieldSerialize, FieldStateIsABareListOfCells)
{
    std::vector<TMiniGameFieldSerialize> cells = {{0, 1, 2}, {3, 4, -1}};
    const std::string text = SaveSerializeText(cells);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\"?>\n"
              "<Serialize size=\"2\">\n"
              "\t<coords>\n\t\t<i>2</i>\n\t\t<x>0</x>\n\t\t<y>1</y>\n\t</coords>\n"
              "\t<coords>\n\t\t<i>-1</i>\n\t\t<x>3</x>\n\t\t<y>4</y>\n\t</coords>\n"
              "</Serialize>\n");
    std::vector<TMiniGameFieldSerialize> back;
    ASSERT_TRUE(LoadSerializeText(text.c_str(), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].x, 3);
    EXPECT_EQ(back[1].i, -1);
    ExpectTextRoundTrip(cells);

    // A cell without "i" (or anything) keeps -1.
    ASSERT_TRUE(LoadSerializeText("<Serialize size=\"2\"><coords><x>5</x><y>6</y></coords><coords/></Serialize>",
                                  back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].x, 5);
    EXPECT_EQ(back[0].i, -1);
    EXPECT_EQ(back[1].x, -1);
    EXPECT_EQ(back[1].y, -1);
}

TEST(TSerializeIntArray, BrokenOrEmptyTexts)
{
    // An empty "param" fails the list: the fresh record stays empty.
    TSerializeIntArray state;
    EXPECT_TRUE(LoadSerializeText(
        "<Serialize><int_array size=\"3\"><param>1</param><param/><param>3</param></int_array></Serialize>", state));
    EXPECT_TRUE(state.int_array.empty());

    // Whatever the root is called, the first element is read.
    EXPECT_TRUE(LoadSerializeText("<State><int_array><param>4</param></int_array></State>", state));
    EXPECT_EQ(state.int_array, (std::vector<int>{4}));

    // Nothing to read: false and the record untouched.
    const char* bad[] = {nullptr, "", "not xml", "<Serialize><int_array>", "<?xml version=\"1.0\"?>"};
    for (const char* text : bad) {
        SCOPED_TRACE(text ? text : "(null)");
        EXPECT_FALSE(LoadSerializeText(text, state));
        EXPECT_EQ(state.int_array, (std::vector<int>{4}));
    }

    // A bare list whose item fails keeps what it had.
    std::vector<int> list = {9};
    EXPECT_FALSE(LoadSerializeText("<Serialize><param>1</param><param/></Serialize>", list));
    EXPECT_EQ(list, (std::vector<int>{9}));
}

TEST(TSerializeIntArray, ElementTextHasNoDeclaration)
{
    // A document gets the declaration once (never twice); an element none.
    pugi::xml_document doc;
    doc.append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    pugi::xml_node root = doc.append_child("Serialize");
    pugi::toXml(root, TSerializeIntArray{{5}});
    EXPECT_EQ(XmlNodeToBuffer(doc),
              "<?xml version=\"1.0\"?>\n<Serialize>\n\t<int_array size=\"1\">\n\t\t<param>5</param>\n"
              "\t</int_array>\n</Serialize>\n");
    EXPECT_EQ(XmlNodeToBuffer(root.first_child()), "<int_array size=\"1\">\n\t<param>5</param>\n</int_array>\n");
    EXPECT_EQ(XmlNodeToBuffer(pugi::xml_node()), "");
}
