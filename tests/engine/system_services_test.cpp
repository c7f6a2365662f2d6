// Printing an XML document into a buffer.
#include <cstring>
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include "engine/core/system_services.h"

namespace {

TEST(GetXMLPugiData, PrintsWithOneTabPerLevelIntoAZeroTerminatedBuffer)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root><a x=\"1\"><b/>text</a><c/></root>"));
    char* data = nullptr;
    long length = -1;
    ASSERT_TRUE(GetXMLPugiData(doc, &data, &length));
    ASSERT_NE(data, nullptr);
    const std::string expected =
        "<root>\n"
        "\t<a x=\"1\">\n"
        "\t\t<b />text</a>\n"
        "\t<c />\n"
        "</root>\n";
    EXPECT_EQ(std::string(data), expected);
    EXPECT_EQ(length, static_cast<long>(expected.size()));
    EXPECT_EQ(data[length], '\0');
    delete[] data;
}

TEST(GetXMLPugiData, EmptyDocumentGivesAnEmptyBuffer)
{
    pugi::xml_document doc;
    char* data = nullptr;
    long length = -1;
    ASSERT_TRUE(GetXMLPugiData(doc, &data, &length));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data[0], '\0');
    delete[] data;
}

}  // namespace
