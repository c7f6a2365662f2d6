// Loading a bound XML file or text into a record: disk first, then the
// virtual file system (packs, then the disk again); the corrupt-file box;
// the root element; the record left as it was on every failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PackTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"
#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

namespace {

// A record with a list and a store, so that a load shows every road.
struct TLoaderRecord {
    std::string name = "default";
    int level = -1;
    std::vector<int> values;
    UnregisteredMembers store;
};

void DeclareXml(pugi::XmlDecl<TLoaderRecord>& d)
{
    d.Attribute("name", &TLoaderRecord::name);
    d.Element("level", &TLoaderRecord::level);
    d.List("values", &TLoaderRecord::values);
    d.Store(&TLoaderRecord::store);
}

// A record that a failed load must leave exactly as it was.
TLoaderRecord Touched()
{
    TLoaderRecord r;
    r.name = "kept";
    r.level = 77;
    r.values = {1, 2};
    return r;
}

void ExpectUntouched(const TLoaderRecord& r, const std::string& what)
{
    EXPECT_EQ(r.name, "kept") << what;
    EXPECT_EQ(r.level, 77) << what;
    EXPECT_EQ(r.values, (std::vector<int>{1, 2})) << what;
    EXPECT_EQ(r.store.getMemberAsSrString("extra"), "") << what;
}

constexpr const char* kGood = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a comment before the root -->
<Record name="disk">
  <level>5</level>
  <values size="3"><param>4</param><param>5</param><param>6</param></values>
  <extra>kept by name</extra>
</Record>)";

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BoundXmlLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        g_pVfs = CVfs::Create();
    }
    void TearDown() override { g_pVfs.reset(); }

    // Loads with stderr captured into m_stderr.
    bool Load(TLoaderRecord& record, const char* path, const char* root = "Record")
    {
        testing::internal::CaptureStderr();
        const bool ok = LoadBoundFile(record, path, root);
        m_stderr = testing::internal::GetCapturedStderr();
        return ok;
    }

    void EnablePacks()
    {
        g_pVfs->Init();
        g_pVfs->SetPacksEnabled(true);
    }

    std::string m_stderr;
};

TEST_F(BoundXmlLoader, ReadsAFileFromTheDisk)
{
    packkit::WriteFile("Data/Scripts/record.xml", kGood);
    TLoaderRecord r;
    // Game paths: any letter case and backslashes.
    ASSERT_TRUE(Load(r, "data\\scripts\\RECORD.xml"));
    EXPECT_EQ(m_stderr, "");
    EXPECT_EQ(r.name, "disk");
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(r.values, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(r.store.getMemberAsSrString("extra"), "kept by name");
}

TEST_F(BoundXmlLoader, KeysTheFileLeavesOutKeepTheirValues)
{
    packkit::WriteFile("data/partial.xml", "<Record><level>9</level></Record>");
    TLoaderRecord r = Touched();
    ASSERT_TRUE(Load(r, "data/partial.xml"));
    EXPECT_EQ(r.level, 9);
    EXPECT_EQ(r.name, "kept") << "the loader never resets the record";
    EXPECT_EQ(r.values, (std::vector<int>{1, 2}));
}

TEST_F(BoundXmlLoader, ReadsAFileFromAPack)
{
    packkit::WritePack("main.zip", {{"data/packed.xml", "<Record name=\"pack\"><level>3</level></Record>"}});
    EnablePacks();
    TLoaderRecord r;
    ASSERT_TRUE(Load(r, "data/packed.xml"));
    EXPECT_EQ(m_stderr, "");
    EXPECT_EQ(r.name, "pack");
    EXPECT_EQ(r.level, 3);
}

TEST_F(BoundXmlLoader, CorruptDiskCopyFallsBackToAGoodPackSilently)
{
    packkit::WriteFile("data/both.xml", "<Record><level>1</level>");
    packkit::WritePack("main.zip", {{"data/both.xml", "<Record><level>2</level></Record>"}});
    EnablePacks();
    TLoaderRecord r;
    ASSERT_TRUE(Load(r, "data/both.xml"));
    EXPECT_EQ(m_stderr, "") << "only the file system's copy is ever reported";
    EXPECT_EQ(r.level, 2);
}

TEST_F(BoundXmlLoader, MissingFileIsFalseWithoutMessage)
{
    EnablePacks();
    TLoaderRecord r = Touched();
    EXPECT_FALSE(Load(r, "data/nowhere.xml"));
    EXPECT_EQ(m_stderr, "");
    ExpectUntouched(r, "missing");

    EXPECT_FALSE(Load(r, nullptr));
    EXPECT_EQ(m_stderr, "");
    ExpectUntouched(r, "null path");
}

// The parser's requests for memory, the largest one remembered. A request
// no file of ours could need is refused here rather than tried.
struct ParserMemoryWatch {
    ParserMemoryWatch()
        : m_allocate(pugi::get_memory_allocation_function()), m_free(pugi::get_memory_deallocation_function())
    {
        s_largest = 0;
        pugi::set_memory_management_functions(Allocate, Free);
    }
    ~ParserMemoryWatch() { pugi::set_memory_management_functions(m_allocate, m_free); }
    ParserMemoryWatch(const ParserMemoryWatch&) = delete;
    ParserMemoryWatch& operator=(const ParserMemoryWatch&) = delete;

    static void* Allocate(size_t size)
    {
        s_largest = std::max(s_largest, size);
        return size > (size_t{64} << 20) ? nullptr : std::malloc(size);
    }
    static void Free(void* block) { std::free(block); }

    static inline size_t s_largest = 0;
    pugi::allocation_function m_allocate;
    pugi::deallocation_function m_free;
};

TEST_F(BoundXmlLoader, AFolderWhereAFileIsExpectedIsMissing)
{
    ASSERT_TRUE(platform::CreateFolders("data/global_objects.xml/inner"));
    EnablePacks();
    TLoaderRecord r = Touched();
    {
        ParserMemoryWatch watch;
        EXPECT_FALSE(Load(r, "data/global_objects.xml"));
        EXPECT_LT(ParserMemoryWatch::s_largest, size_t{1} << 20) << "the parser sized a folder as a file";
    }
    EXPECT_EQ(m_stderr, "") << "missing, not corrupt";
    ExpectUntouched(r, "folder");
}

TEST_F(BoundXmlLoader, CorruptFileShowsTheBoxAndKeepsTheRecord)
{
    struct Case {
        const char* text;
        const char* description;  // the parser's own words
    };
    const Case cases[] = {
        {"<Record><level>4</level>", "Start-end tags mismatch"},
        {"<Record name=><level>4</level></Record>", "Error parsing element attribute"},
        {"", "No document element found"},  // an empty file is found, and corrupt
    };
    for (const Case& c : cases) {
        packkit::WriteFile("data/bad.xml", c.text);
        TLoaderRecord r = Touched();
        EXPECT_FALSE(Load(r, "data/bad.xml")) << c.text;
        EXPECT_EQ(m_stderr, std::string("Error opening XML file: File data/bad.xml corrupted.\nErrore: ") +
                                c.description + "\n")
            << "one box per load: " << c.text;
        ExpectUntouched(r, c.text);
    }
}

TEST_F(BoundXmlLoader, CorruptFileReportGoesToTheEngineLog)
{
    HGE* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    packkit::WriteFile("data/broken.xml", "<Record><level>");
    const size_t before = ReadWhole(test::EngineLogPath()).size();
    g_pHGE = engine;
    TLoaderRecord r = Touched();
    const bool ok = Load(r, "data/broken.xml");
    g_pHGE = nullptr;
    EXPECT_FALSE(ok);
    const std::string added = ReadWhole(test::EngineLogPath()).substr(before);
    EXPECT_NE(added.find("Error opening XML file: File data/broken.xml corrupted.\nErrore: Start-end tags mismatch"),
              std::string::npos)
        << added;
    EXPECT_EQ(platform::LastMessageBoxIcon(), platform::MessageIcon::Warning);
}

TEST_F(BoundXmlLoader, RootElementMustBeATopChildSpeltExactly)
{
    struct Case {
        const char* text;
        const char* root;  // null: the first node
        bool loads;
        int level;
    };
    const Case cases[] = {
        {"<Record><level>1</level></Record>", "Record", true, 1},
        {"<record><level>1</level></record>", "Record", false, 77},
        {"<Outer><Record><level>1</level></Record></Outer>", "Record", false, 77},
        {"<Other/><Record><level>2</level></Record>", "Record", true, 2},  // not the first, still found
        {"<Other><level>3</level></Other>", nullptr, true, 3},
        {"<!-- note --><First><level>4</level></First><Second/>", nullptr, true, 4},
    };
    for (const Case& c : cases) {
        packkit::WriteFile("data/root.xml", c.text);
        TLoaderRecord r = Touched();
        EXPECT_EQ(Load(r, "data/root.xml", c.root), c.loads) << c.text;
        EXPECT_EQ(m_stderr, "") << c.text;
        EXPECT_EQ(r.level, c.level) << c.text;
    }
}

TEST(BoundXmlString, LoadsTextsAndFailsQuietly)
{
    TLoaderRecord r;
    ASSERT_TRUE(LoadBoundString(r, "<Record name=\"text\"><level>8</level></Record>", "Record"));
    EXPECT_EQ(r.name, "text");
    EXPECT_EQ(r.level, 8);

    std::string own = "<Record><level>6</level></Record>";
    const std::string before = own;
    ASSERT_TRUE(LoadBoundString(r, own.data(), "Record", false));
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(own, before) << "a copy was parsed";
    std::string inPlace = "<Record><level>12</level></Record>";
    ASSERT_TRUE(LoadBoundString(r, inPlace.data(), "Record", true));
    EXPECT_EQ(r.level, 12);

    TLoaderRecord t = Touched();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadBoundString(t, static_cast<const char*>(nullptr), "Record"));
    EXPECT_FALSE(LoadBoundString(t, static_cast<char*>(nullptr), "Record", true));
    EXPECT_FALSE(LoadBoundString(t, "<Record><level>5</level>", "Record"));
    EXPECT_FALSE(LoadBoundString(t, "<Other><level>5</level></Other>", "Record"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the text form shows no box";
    ExpectUntouched(t, "text failures");
}

}  // namespace
