// Printing an XML document into a buffer; message boxes.
#include <cstring>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/core/system_services.h"
#include "support/EngineFixture.h"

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

// Headless, a box goes to stderr; with the log on it goes to the log as
// well, and without one nothing is written anywhere else.
TEST(ShowMessage, GoesToStderrAndToTheLogWhenTheLogIsOn)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    HGE* const previous = g_pHGE;
    g_pHGE = engine;
    const std::string log = test::ScratchDir() + "/boxes.log";
    engine->System_SetStateString(HGE_LOGFILE, log.c_str());

    testing::internal::CaptureStderr();
    ShowMessage("Error!", "invalid stof argument");
    ShowMessage("Error opening XML file", "File a.xml corrupted.\nErrore: x", platform::MessageIcon::Warning);
    const std::string err = testing::internal::GetCapturedStderr();
    const platform::MessageIcon icon = platform::LastMessageBoxIcon();

    engine->System_SetStateString(HGE_LOGFILE, nullptr);
    testing::internal::CaptureStderr();
    ShowMessage("Error!", "no log");
    const std::string errWithoutLog = testing::internal::GetCapturedStderr();
    engine->System_SetStateString(HGE_LOGFILE, test::EngineLogPath().c_str());
    g_pHGE = previous;

    const std::string both = "Error!: invalid stof argument\nError opening XML file: File a.xml corrupted.\nErrore: x\n";
    EXPECT_EQ(err, both);
    std::ifstream in(log, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), both);
    EXPECT_EQ(icon, platform::MessageIcon::Warning);
    EXPECT_EQ(errWithoutLog, "Error!: no log\n");
}
