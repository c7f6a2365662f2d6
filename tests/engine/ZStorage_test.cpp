// The pack storage: zip archives in "Packs/" indexed by the hash of their
// upper-cased entry names.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/hash_update.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/xstorage/ZStorage.h"
#include "support/EngineFixture.h"
#include "PackTestKit.h"

namespace {

// Loads through the storage from a writable copy of the path; answers the
// text (empty for null) and what the path became.
struct Loaded {
    bool found = false;
    std::string data;
    uint32_t size = 0xDEADu;
    std::string path;
};

Loaded Load(const ZStorage& storage, const std::string& path, bool skip = false)
{
    Loaded out;
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    void* buffer = storage.Load(text.data(), &out.size, skip);
    out.path = text.data();
    if (buffer) {
        out.found = true;
        const char* bytes = static_cast<const char*>(buffer);
        EXPECT_EQ(bytes[out.size], '\0') << "zero byte after the data";
        out.data.assign(bytes, out.size);
        CVfs::FreeBuffer(buffer);
    }
    return out;
}

class PackStorage : public ::testing::Test {
protected:
    void SetUp() override { test::ScratchDir(true); }
    ZStorage m_storage;
};

TEST_F(PackStorage, NamesHashUpperCasedWithSlashes)
{
    uint32_t upper = 0;
    HashUpdate(upper, "DATA/MAIN.RES", std::strlen("DATA/MAIN.RES"));
    EXPECT_EQ(ZStorage::HashName("data\\main.res"), upper);
    EXPECT_EQ(ZStorage::HashName("Data/Main.RES"), upper);
    EXPECT_EQ(upper, 0xC2518507u) << "packs made by earlier builds rely on it";
    EXPECT_NE(ZStorage::HashName("data/main.re"), upper);
}

TEST_F(PackStorage, StartIndexesEveryZipOfThePackFolder)
{
    packkit::WritePack("b.zip", {{"data/one.txt", "one"}, {"Data/Two.txt", "two"}, {"data/", ""}});
    packkit::WritePack("A.zip", {{"x.txt", "x"}});
    packkit::WriteFile("Packs/readme.txt", "not a zip archive");
    packkit::WriteFile("Packs/empty.zip", "");
    ASSERT_TRUE(platform::CreateFolders("Packs/sub"));
    packkit::WriteZip(platform::ResolvePath("Packs/sub/c.zip"), {{"sub.txt", "in a subfolder"}});

    m_storage.Start();
    const std::vector<ZStorage::Pack>& packs = m_storage.GetPacks();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].path, "Packs/A.zip");
    EXPECT_EQ(packs[1].path, "Packs/b.zip");
    EXPECT_EQ(packs[1].entries.size(), 3u);
    ASSERT_EQ(packs[1].entries.count(ZStorage::HashName("DATA/TWO.TXT")), 1u) << "names are indexed upper-cased";
    EXPECT_EQ(packs[1].entries.at(ZStorage::HashName("DATA/TWO.TXT")).size, 3u);
    EXPECT_FALSE(Load(m_storage, "sub.txt").found);

    // A second start forgets what the first found.
    ASSERT_TRUE(platform::DeleteFile("Packs/A.zip"));
    m_storage.Start();
    EXPECT_EQ(m_storage.GetPacks().size(), 1u);
    m_storage.Clear();
    EXPECT_TRUE(m_storage.GetPacks().empty());
}

TEST_F(PackStorage, FindsEntriesWhateverTheCaseAndSlashes)
{
    const std::string big(100000, 'q');
    // The pack folder may be named in any case.
    ASSERT_TRUE(platform::CreateFolders("packs"));
    packkit::WriteZip("packs/main.zip", {{"data/scripts/five.txt", "12345"}, {"DATA/BIG.BIN", big}});
    m_storage.Start();
    ASSERT_EQ(m_storage.GetPacks().size(), 1u);

    for (const char* path : {"data\\scripts\\five.txt", "DATA/SCRIPTS/FIVE.TXT", "Data/Scripts\\Five.txt"}) {
        const Loaded l = Load(m_storage, path);
        EXPECT_TRUE(l.found) << path;
        EXPECT_EQ(l.data, "12345") << path;
        EXPECT_EQ(l.size, 5u) << path;
        EXPECT_EQ(l.path, "DATA/SCRIPTS/FIVE.TXT") << "the caller's text is rewritten";
    }
    const Loaded b = Load(m_storage, "data/big.bin");
    EXPECT_EQ(b.size, big.size());
    EXPECT_EQ(b.data, big);

    const Loaded missing = Load(m_storage, "data/scripts/six.txt");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.size, 0u);

    const Loaded skipped = Load(m_storage, "data/scripts/five.txt", true);
    EXPECT_FALSE(skipped.found) << "with the flag nothing is read";
    EXPECT_EQ(skipped.size, 0u);
    EXPECT_EQ(skipped.path, "DATA/SCRIPTS/FIVE.TXT");
}

TEST_F(PackStorage, EmptyAndNullPaths)
{
    packkit::WritePack("p.zip", {{"", "nameless"}, {"a.txt", "a"}});
    m_storage.Start();
    const Loaded empty = Load(m_storage, "");
    EXPECT_FALSE(empty.found);
    EXPECT_EQ(empty.size, 0xDEADu) << "an empty path is answered before anything is touched";

    uint32_t size = 7;
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_storage.Load(nullptr, &size, false), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("szPath"), std::string::npos);
    EXPECT_EQ(size, 7u);

    char path[] = "A.TXT";
    void* buffer = m_storage.Load(path, nullptr, false);  // no size wanted
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(static_cast<const char*>(buffer), "a");
    CVfs::FreeBuffer(buffer);
}

TEST_F(PackStorage, TheFirstListedPackAnswers)
{
    packkit::WritePack("B.zip", {{"shared.txt", "from B"}, {"empty.txt", "B has data"}, {"onlyb.txt", "b"}});
    packkit::WritePack("a.zip", {{"shared.txt", "from a"}, {"empty.txt", ""}});
    m_storage.Start();
    EXPECT_EQ(Load(m_storage, "shared.txt").data, "from a");
    EXPECT_EQ(Load(m_storage, "onlyb.txt").data, "b");

    // An empty entry counts as missing and ends the search there.
    const Loaded empty = Load(m_storage, "empty.txt");
    EXPECT_FALSE(empty.found);
    EXPECT_EQ(empty.size, 0u);
}

TEST_F(PackStorage, DamagedEncryptedAndVanishedPacks)
{
    // The first pack's copy is damaged: the deflated data starts with a
    // reserved block type, so it cannot be read whole.
    packkit::WritePack("a.zip", {{"doc.txt", std::string(2000, 'd')}});
    packkit::WritePack("b.zip", {{"doc.txt", "good copy"}, {"secret.txt", "hidden", "pw"}, {"plain.txt", "p"}});
    {
        std::fstream f(platform::ResolvePath("Packs/a.zip"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(30 + static_cast<std::streamoff>(std::strlen("doc.txt")));  // first byte after the local header
        f.put(static_cast<char>(0xFF));
    }
    m_storage.Start();
    ASSERT_EQ(m_storage.GetPacks().size(), 2u);
    EXPECT_EQ(Load(m_storage, "doc.txt").data, "good copy");

    EXPECT_EQ(m_storage.GetPacks()[1].entries.count(ZStorage::HashName("SECRET.TXT")), 0u)
        << "entries that need a password are left out";
    EXPECT_FALSE(Load(m_storage, "secret.txt").found);
    EXPECT_EQ(Load(m_storage, "plain.txt").data, "p");

    // A pack that went away after the scan ends the search.
    ASSERT_TRUE(platform::DeleteFile("Packs/a.zip"));
    const Loaded gone = Load(m_storage, "doc.txt");
    EXPECT_FALSE(gone.found);
    EXPECT_EQ(gone.size, 0u);
}

}  // namespace
