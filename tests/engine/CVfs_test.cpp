// The virtual file system: whole-file loading from the disk and the packs,
// the packs switch, the file tree, and the engine's loading through it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/files/GameFiles.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/FileHierarchy.h"
#include "support/EngineFixture.h"
#include "PackTestKit.h"

namespace {

class Vfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        m_vfs = CVfs::Create();
        ASSERT_NE(m_vfs, nullptr);
    }

    // The file as text, or "<null>"; checks the zero byte after it.
    std::string Text(const char* path, uint32_t* sizeOut = nullptr)
    {
        uint32_t size = 0xDEADu;
        void* buffer = m_vfs->LoadFile(path, &size);
        if (sizeOut) {
            *sizeOut = size;
        }
        if (!buffer) {
            return "<null>";
        }
        const char* bytes = static_cast<const char*>(buffer);
        EXPECT_EQ(bytes[size], '\0') << path;
        std::string text(bytes, size);
        m_vfs->FreeFile(&buffer);
        EXPECT_EQ(buffer, nullptr);
        return text;
    }

    std::unique_ptr<CVfs> m_vfs;
};

TEST_F(Vfs, LoadsWholeFilesZeroTerminated)
{
    packkit::WriteFile("Data/Five.txt", "12345");
    packkit::WriteFile("data/Empty.bin", "");
    packkit::WriteFile("data/bin.dat", std::string("a\0b", 3));

    uint32_t size = 0;
    void* buffer = m_vfs->LoadFile("Data/Five.txt", &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(buffer, "12345\0", 6), 0) << "6 bytes: the data and a zero";
    m_vfs->FreeFile(&buffer);

    struct Case {
        const char* path;
        std::string text;
    };
    const Case cases[] = {
        {"data\\five.TXT", "12345"},
        {"DATA/FIVE.TXT", "12345"},
        {"./data//five.txt", "12345"},
        {"data/empty.bin", ""},
        {"data\\BIN.dat", std::string("a\0b", 3)},
        {"data/missing.txt", "<null>"},
        {"data", "<null>"},  // a folder is no file
        {"", "<null>"},
    };
    for (const Case& c : cases) {
        uint32_t got = 0;
        EXPECT_EQ(Text(c.path, &got), c.text) << c.path;
        if (c.text == "<null>") {
            EXPECT_EQ(got, 0xDEADu) << "size untouched for a missing file: " << c.path;
        }
    }

    void* noSize = m_vfs->LoadFile("data/five.txt", nullptr);
    ASSERT_NE(noSize, nullptr);
    m_vfs->FreeFile(&noSize);
}

TEST_F(Vfs, CallerErrorsAndFreeing)
{
    uint32_t size = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_vfs->LoadFile(nullptr, &size), nullptr);
    EXPECT_EQ(m_vfs->LoadFileInPlace(nullptr, &size), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("szData"), std::string::npos);
    EXPECT_EQ(size, 3u);

    // Far longer than any path buffer: refused by the disk, never overrun.
    const std::string longPath(10000, 'a');
    EXPECT_EQ(m_vfs->LoadFile(longPath.c_str(), &size), nullptr);
    m_vfs->SetPacksEnabled(true);
    EXPECT_EQ(m_vfs->LoadFile(longPath.c_str(), &size), nullptr);

    void* none = nullptr;
    m_vfs->FreeFile(&none);
    EXPECT_EQ(none, nullptr);
    m_vfs->FreeFile(nullptr);

    EXPECT_FALSE(m_vfs->Reserved7(nullptr));
    EXPECT_FALSE(m_vfs->Reserved8(nullptr));
}

TEST_F(Vfs, PacksAreOffUntilSwitchedOn)
{
    packkit::WriteFile("data/both.txt", "disk");
    packkit::WritePack("main.zip", {{"data/both.txt", "pack"}, {"data/onlypack.txt", "packed"}});
    EXPECT_FALSE(m_vfs->HasPacks());
    m_vfs->Init();
    EXPECT_FALSE(m_vfs->HasPacks()) << "Init indexes the packs but does not switch them on";
    ASSERT_EQ(m_vfs->GetPackStorage().GetPacks().size(), 1u);

    EXPECT_EQ(Text("data/both.txt"), "disk");
    uint32_t size = 0;
    EXPECT_EQ(Text("data/onlypack.txt", &size), "<null>");

    m_vfs->SetPacksEnabled(true);
    EXPECT_TRUE(m_vfs->HasPacks());
    EXPECT_EQ(Text("data\\BOTH.txt"), "pack");
    EXPECT_EQ(Text("data/onlypack.txt", &size), "packed");
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(Text("data/nowhere.txt", &size), "<null>");
    EXPECT_EQ(size, 0u) << "a file in no pack leaves the size at 0";

    // LoadFile works on its own copy; LoadFileInPlace on the caller's text.
    char path[] = "data\\both.txt";
    void* buffer = m_vfs->LoadFile(path, &size);
    m_vfs->FreeFile(&buffer);
    EXPECT_STREQ(path, "data\\both.txt");
    buffer = m_vfs->LoadFileInPlace(path, &size);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(static_cast<const char*>(buffer), "pack");
    m_vfs->FreeFile(&buffer);
    EXPECT_STREQ(path, "DATA/BOTH.TXT");

    char direct[] = "data/onlypack.txt";
    buffer = m_vfs->LoadFromPacks(direct, &size, false);
    ASSERT_NE(buffer, nullptr);
    m_vfs->FreeFile(&buffer);
    EXPECT_EQ(m_vfs->LoadFromPacks(direct, &size, true), nullptr);

    // A pack gone after the scan: the disk answers.
    ASSERT_TRUE(platform::DeleteFile("Packs/main.zip"));
    EXPECT_EQ(Text("data/both.txt"), "disk");

    m_vfs->SetPacksEnabled(false);
    EXPECT_FALSE(m_vfs->HasPacks());
}

TEST_F(Vfs, InitBuildsTheTreeOnceAndRescansPacks)
{
    packkit::WriteFile("data/a.txt", "a");
    EXPECT_EQ(m_vfs->GetFileHierarchy(), nullptr);
    m_vfs->Init();
    TFSFolderObject* tree = m_vfs->GetFileHierarchy();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), "ROOT");
    EXPECT_TRUE(m_vfs->GetPackStorage().GetPacks().empty());

    packkit::WriteFile("data/later.txt", "l");
    packkit::WritePack("late.zip", {{"x.txt", "x"}});
    m_vfs->Init();
    EXPECT_EQ(m_vfs->GetFileHierarchy(), tree) << "the tree is kept";
    std::vector<std::string> files;
    FileHierarchy::CollectFiles(tree, "DATA", &files, true);
    EXPECT_EQ(files, (std::vector<std::string>{"data/a.txt"})) << "and not refreshed";
    EXPECT_EQ(m_vfs->GetPackStorage().GetPacks().size(), 1u) << "the packs are scanned again";
}

// The process's file system as start-up installs it: the engine's resource
// loading and the folder enumeration go through it.
class InstalledVfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        packkit::WriteFile("Data/Scripts/main.res", "[Resources]\n");
        packkit::WriteFile("Data/Scripts/sub/x.xml", "<x/>");
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_hge = HGE::Create(HGE_VERSION);
        ASSERT_NE(m_hge, nullptr);
        m_hge->System_SetStateFuncLoad(HGE_LOADFUNC, VfsLoadFile);
        m_hge->System_SetStateFuncFree(HGE_FREEFUNC, VfsFreeFile);
    }

    void TearDown() override
    {
        if (m_hge) {
            m_hge->System_SetStateFuncLoad(HGE_LOADFUNC, nullptr);
            m_hge->System_SetStateFuncFree(HGE_FREEFUNC, nullptr);
            m_hge->Release();
        }
        g_pVfs.reset();
    }

    HGE* m_hge = nullptr;
};

TEST_F(InstalledVfs, ResourceLoadReadsThroughTheFileSystem)
{
    uint32_t size = 0;
    void* data = m_hge->Resource_Load("data\\scripts\\MAIN.res", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 12u);
    EXPECT_STREQ(static_cast<const char*>(data), "[Resources]\n");
    m_hge->Resource_Free(data);

    data = m_hge->Resource_Load("Data/Scripts/main.res");  // no size wanted
    ASSERT_NE(data, nullptr);
    m_hge->Resource_Free(data);
    EXPECT_EQ(m_hge->Resource_Load("Data/Scripts/none.res", &size), nullptr);

    std::vector<std::string> files;
    FileHierarchy::CollectFiles("data/scripts", &files, true);
    EXPECT_EQ(files, (std::vector<std::string>{"Data/Scripts/main.res", "Data/Scripts/sub/x.xml"}));
    g_pVfs.reset();
    files.clear();
    FileHierarchy::CollectFiles("data/scripts", &files, true);
    EXPECT_TRUE(files.empty()) << "no file system, nothing listed";
}

}  // namespace
