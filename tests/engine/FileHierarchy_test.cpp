// The file tree below the working folder: its shape, lookups and listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/vfs/FileHierarchy.h"
#include "support/EngineFixture.h"
#include "PackTestKit.h"

namespace {

std::vector<std::string> Names(const std::vector<TFSFolderObject>* folders)
{
    std::vector<std::string> names;
    if (folders) {
        for (const TFSFolderObject& f : *folders) {
            names.push_back(f.GetName());
        }
    }
    return names;
}

std::vector<std::string> Names(const std::vector<TFSFileObject>* files)
{
    std::vector<std::string> names;
    if (files) {
        for (const TFSFileObject& f : *files) {
            names.push_back(f.GetName());
        }
    }
    return names;
}

// A small data tree: mixed case, several sibling folders with contents
// (so the sibling vectors grow while their children are filled), and
// version-control folders.
class FileTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        packkit::WriteFile("top.txt", "t");
        packkit::WriteFile("Boot.cfg", "b");
        packkit::WriteFile(".svn", "a file of that name is data");
        packkit::WriteFile(".svn_x/kept.txt", "k");
        packkit::WriteFile("data/sprites/b.png", "b");
        packkit::WriteFile("data/sprites/A.png", "a");
        packkit::WriteFile("data/sprites/ui/c.png", "c");
        packkit::WriteFile("data/sprites/.svn/entries", "s");
        packkit::WriteFile("data/sprites/.svn/deep/x.txt", "x");
        packkit::WriteFile("data/Sounds/s.ogg", "s");
        packkit::WriteFile("data/maps/m.xml", "m");
        packkit::WriteFile("data/zeta/z.txt", "z");
        ASSERT_TRUE(platform::CreateFolders("data/empty"));
        m_root = FileHierarchy::Build();
        ASSERT_NE(m_root, nullptr);
    }

    std::unique_ptr<TFSFolderObject> m_root;
};

TEST_F(FileTree, MirrorsTheDiskInListingOrderWithoutSvnFolders)
{
    EXPECT_EQ(m_root->GetName(), "ROOT");
    EXPECT_EQ(m_root->GetPath(), "");
    EXPECT_EQ(m_root->GetKind(), TFSObject::kFolder);
    EXPECT_EQ(Names(m_root->GetSubfolders()), (std::vector<std::string>{".svn_x", "data"}));
    EXPECT_EQ(Names(m_root->GetFiles()), (std::vector<std::string>{".svn", "Boot.cfg", "top.txt"}));
    EXPECT_EQ(m_root->GetFiles()->front().GetKind(), TFSObject::kFile);

    const TFSFolderObject& data = (*m_root->GetSubfolders())[1];
    EXPECT_EQ(data.GetPath(), "data");
    EXPECT_EQ(data.GetFiles(), nullptr) << "no files vector until the first file";
    EXPECT_EQ(Names(data.GetSubfolders()), (std::vector<std::string>{"empty", "maps", "Sounds", "sprites", "zeta"}));
    const TFSFolderObject& empty = (*data.GetSubfolders())[0];
    EXPECT_EQ(empty.GetSubfolders(), nullptr);
    EXPECT_EQ(empty.GetFiles(), nullptr);

    const TFSFolderObject& sprites = (*data.GetSubfolders())[3];
    EXPECT_EQ(sprites.GetPath(), "data/sprites");
    EXPECT_EQ(Names(sprites.GetSubfolders()), (std::vector<std::string>{"ui"})) << ".svn left out with its contents";
    EXPECT_EQ(Names(sprites.GetFiles()), (std::vector<std::string>{"A.png", "b.png"}));
    EXPECT_EQ((*sprites.GetSubfolders())[0].GetPath(), "data/sprites/ui");
    EXPECT_EQ(Names((*sprites.GetSubfolders())[0].GetFiles()), (std::vector<std::string>{"c.png"}));
}

TEST_F(FileTree, FindFolderIgnoresCaseAndEmptyComponents)
{
    struct Case {
        const char* path;
        const char* found;  // the path of the folder found, null for none
    };
    const Case cases[] = {
        {"", ""},
        {"/", ""},
        {"Data/Sprites", "data/sprites"},
        {"DATA//SPRITES/", "data/sprites"},
        {"/data/sprites/UI", "data/sprites/ui"},
        {"data/sounds", "data/Sounds"},
        {"data/missing", nullptr},
        {"data/sprites/ui/deeper", nullptr},
        {"data/sprites/.svn", nullptr},
        {"data\\sprites", nullptr},  // only "/" separates folders
        {"top.txt", nullptr},        // files are no folders
    };
    for (const Case& c : cases) {
        const TFSFolderObject* folder = m_root->FindFolder(c.path);
        if (!c.found) {
            EXPECT_EQ(folder, nullptr) << c.path;
        } else {
            ASSERT_NE(folder, nullptr) << c.path;
            EXPECT_EQ(folder->GetPath(), c.found) << c.path;
        }
    }
}

TEST_F(FileTree, CollectFilesListsPathsDepthFirst)
{
    std::vector<std::string> files;
    FileHierarchy::CollectFiles(m_root.get(), "Data/Sprites", &files, true);
    EXPECT_EQ(files, (std::vector<std::string>{"data/sprites/A.png", "data/sprites/b.png", "data/sprites/ui/c.png"}));

    files = {"kept"};
    FileHierarchy::CollectFiles(m_root.get(), "data/sprites", &files, false);
    EXPECT_EQ(files, (std::vector<std::string>{"kept", "data/sprites/A.png", "data/sprites/b.png"})) << "appends";

    files.clear();
    FileHierarchy::CollectFiles(m_root.get(), "", &files, true);
    EXPECT_EQ(files, (std::vector<std::string>{"/.svn", "/Boot.cfg", "/top.txt", ".svn_x/kept.txt", "data/maps/m.xml",
                                               "data/Sounds/s.ogg", "data/sprites/A.png", "data/sprites/b.png",
                                               "data/sprites/ui/c.png", "data/zeta/z.txt"}));

    files.clear();
    FileHierarchy::CollectFiles(m_root.get(), "data/nowhere", &files, true);
    FileHierarchy::CollectFiles(nullptr, "data", &files, true);
    EXPECT_TRUE(files.empty());
}

TEST(TFSFolderObject, AddAndClear)
{
    TFSFolderObject root("ROOT");
    testing::internal::CaptureStderr();
    EXPECT_EQ(root.AddFolder(nullptr), nullptr);
    EXPECT_EQ(root.AddFile(nullptr), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("szName"), std::string::npos) << err;
    EXPECT_EQ(root.GetSubfolders(), nullptr) << "a refused add creates nothing";
    EXPECT_EQ(root.GetFiles(), nullptr);

    TFSFolderObject* a = root.AddFolder("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetPath(), "a");
    TFSFolderObject* b = a->AddFolder("B");
    EXPECT_EQ(b->GetPath(), "a/B");
    EXPECT_EQ(b->AddFile("f.txt")->GetName(), "f.txt");
    root.AddFolder("c")->AddFile("g.txt");  // may move "a": look it up again
    EXPECT_EQ(root.FindFolder("A/b")->GetFiles()->size(), 1u);

    root.Clear();
    EXPECT_EQ(root.GetSubfolders(), nullptr);
    EXPECT_EQ(root.GetFiles(), nullptr);
    EXPECT_EQ(root.FindFolder("a"), nullptr);
    EXPECT_EQ(root.FindFolder(""), &root);
}

}  // namespace
