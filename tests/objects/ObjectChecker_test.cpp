// The object-definition checker: folders read once under any spelling, the
// folder rule for object names, the QA log of refused objects, what reaches
// the description store and the loading progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "objects/ObjectChecker.h"
#include "objects/services/DescriptionStore.h"
#include "objects/services/LoadingScreenProgress.h"
#include "support/EngineFixture.h"

namespace {

// A description store that records what the checker hands it: entries by
// name with the type and file of their creation, and how often each was
// offered a description.
class CheckerFakeStore : public DescriptionStore {
public:
    struct Entry {
        std::string type;
        std::string path;
        int offered = 0;
    };
    std::map<std::string, Entry> entries;
    bool refuseCreation = false;

    void* FindEntry(const std::string& name) override
    {
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : &it->second;
    }
    void* CreateEntry(const std::string& name, const std::string& type, const std::string& path) override
    {
        if (refuseCreation)
            return nullptr;
        return &(entries[name] = Entry{type, path, 0});
    }
    void AdoptDescription(void* entry, const pugi::xml_node& document) override
    {
        EXPECT_STREQ(document.first_child().name(), "object");
        ++static_cast<Entry*>(entry)->offered;
    }
};

// The loading screen's percentage.
class CheckerFakeProgress : public LoadingScreenProgress {
public:
    explicit CheckerFakeProgress(float start) : percent(start) {}
    float Percent() override { return percent; }
    void Add(float step) override { percent += step; }
    float percent;
};

std::string CheckerObjectXml(const std::string& name, const std::string& type = "thing")
{
    return "<object name=\"" + name + "\" type=\"" + type + "\"><name>" + name + "</name></object>";
}

class ObjectCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(true);
        ObjectChecker::Destroy();
    }
    void TearDown() override
    {
        ObjectChecker::Destroy();
        QaLoggingEnabled = false;
        g_pVfs.reset();
    }

    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Builds the file system (and its tree) over what was written so far.
    ObjectChecker* Start()
    {
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker* checker = ObjectChecker::Instance();
        EXPECT_NE(checker->SetFileTree(g_pVfs.get()), nullptr);
        return checker;
    }
    std::string ErrorLog() const
    {
        std::ifstream in(m_dir + "/" + ObjectChecker::kErrorLog, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_dir;
    CheckerFakeStore m_store;
    ScopedBind<DescriptionStore> m_storeBind{m_store};
};

TEST_F(ObjectCheckerTest, NamesMustFitTheEndOfTheirFolder)
{
    struct Case {
        const char* file;
        const char* name;
        bool registered;
    };
    const Case cases[] = {
        {"data/scripts/objects/01/02/lamp.xml", "01_02_lamp", true},
        {"data/scripts/objects/03/lamp.xml", "01_02_clock", false},
        {"data/scripts/objects/101/02/vase.xml", "01_02_vase", true},  // only the end counts
        {"data/scripts/objects/02/cup.xml", "01_02_cup", false},       // folder shorter than 01/02
        {"data/scripts/objects/03/rope.xml", "rope", true},            // no digit groups: no rule
        {"data/scripts/objects/03/rope2.xml", "rope_01", true},        // a letter comes first
        {"data/scripts/objects/common/key.xml", "07_key", true},       // common objects go anywhere
    };
    for (const Case& c : cases)
        Write(c.file, CheckerObjectXml(c.name));
    QaLoggingEnabled = true;
    ObjectChecker* checker = Start();
    checker->Check("data/scripts/objects", true);

    // The whole tree is one non-common check, so only a check of the common
    // folder itself waives the rule; 07_key fits no folder 07.
    EXPECT_EQ(m_store.entries.count("07_key"), 0u);
    checker->Check("data/scripts/objects/common", false);

    for (const Case& c : cases) {
        EXPECT_EQ(m_store.entries.count(c.name), c.registered ? 1u : 0u) << c.name;
        if (c.registered) {
            EXPECT_EQ(m_store.entries[c.name].path, std::string(c.file)) << c.name;
        }
    }

    const std::string log = ErrorLog();
    EXPECT_NE(log.find("Object BLOCKED! name and folder name mismatch: obj: \"01_02_clock\", folder: "
                       "\"data/scripts/objects/03\" \n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("obj: \"01_02_cup\", folder: \"data/scripts/objects/02\" \n"), std::string::npos) << log;
    EXPECT_NE(log.find("obj: \"07_key\", folder: \"data/scripts/objects/common\" \n"), std::string::npos) << log;
}

TEST_F(ObjectCheckerTest, RefusalsAreLoggedOnlyWithQaLogging)
{
    Write("data/scripts/objects/03/lamp.xml", CheckerObjectXml("01_lamp"));
    ObjectChecker* checker = Start();
    checker->Check("data/scripts/objects/03", false);
    EXPECT_TRUE(m_store.entries.empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/Logs"));
}

TEST_F(ObjectCheckerTest, AFolderIsReadOnceUnderAnySpellingUntilCleared)
{
    Write("data/scripts/objects/common/key.xml", CheckerObjectXml("key"));
    ObjectChecker* checker = Start();
    checker->Check("DATA\\Scripts\\Objects\\Common\\", true);
    ASSERT_EQ(m_store.entries.count("key"), 1u);
    EXPECT_EQ(m_store.entries["key"].offered, 1);
    EXPECT_TRUE(checker->IsChecked("data/scripts/objects/common"));

    checker->Check("data/scripts/objects/common", true);
    checker->Check("data/scripts/objects/common//", false);
    EXPECT_EQ(m_store.entries["key"].offered, 1) << "read once";

    // A known object is offered again (the store keeps its first
    // description) once the checker has forgotten the folder.
    checker->Clear();
    checker->CheckFileFolder("data\\scripts\\objects\\common\\scene.xml");
    EXPECT_EQ(m_store.entries["key"].offered, 2);

    // A folder the tree does not hold is marked all the same.
    checker->Check("data/scripts/objects/none", false);
    EXPECT_TRUE(checker->IsChecked("Data/Scripts/Objects/None/"));

    ObjectChecker::Destroy();
    EXPECT_FALSE(ObjectChecker::Instance()->IsChecked("data/scripts/objects/common"));
}

TEST_F(ObjectCheckerTest, WhatReachesTheStore)
{
    Write("objs/a_plain.xml", CheckerObjectXml("plain"));
    Write("objs/b_notype.xml", "<object name=\"untyped\"/>");
    Write("objs/c_noname.xml", "<object type=\"thing\"/>");
    Write("objs/d_other.xml", "<scene name=\"other\" type=\"thing\"/>");
    Write("objs/e_broken.xml", "<object name=\"broken\" type=\"thing\">");
    ObjectChecker* checker = Start();

    testing::internal::CaptureStderr();
    checker->Check("objs", false);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(m_store.entries.size(), 1u);
    EXPECT_EQ(m_store.entries["plain"].type, "thing");
    EXPECT_NE(err.find("Error opening XML file"), std::string::npos) << err;
    EXPECT_NE(err.find("File objs/e_broken.xml corrupted."), std::string::npos) << err;

    // CheckObject directly: a store that cannot use the object refuses it.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(CheckerObjectXml("fresh").c_str()));
    m_store.refuseCreation = true;
    EXPECT_FALSE(checker->CheckObject(doc, "objs/fresh.xml", false));
    m_store.refuseCreation = false;
    EXPECT_TRUE(checker->CheckObject(doc, "objs/fresh.xml", false));
    // Known already: true without creating anew, even with the store refusing.
    m_store.refuseCreation = true;
    EXPECT_TRUE(checker->CheckObject(doc, "objs/other.xml", false));
    EXPECT_EQ(m_store.entries["fresh"].path, "objs/fresh.xml");
}

TEST_F(ObjectCheckerTest, EveryListedFileMovesTheLoadingProgressUpToFull)
{
    for (int i = 0; i < 4; ++i)
        Write("objs/f" + std::to_string(i) + ".xml", i == 0 ? std::string("not xml at all <") : CheckerObjectXml("o" + std::to_string(i)));
    Write("more/g.xml", CheckerObjectXml("g"));
    CheckerFakeProgress loading(90.0f);
    ScopedBind<LoadingScreenProgress> loadingBind(loading);
    ObjectChecker* checker = Start();

    testing::internal::CaptureStderr();
    checker->Check("objs", false);
    testing::internal::GetCapturedStderr();
    // 90, 93, 96, 99, then one more step past 100 and no further.
    EXPECT_FLOAT_EQ(loading.percent, 102.0f);
    checker->Check("more", false);
    EXPECT_FLOAT_EQ(loading.percent, 102.0f);

    // Without a file tree nothing is read or marked.
    checker->SetFileTree(static_cast<TFSFolderObject*>(nullptr));
    checker->Check("other", false);
    EXPECT_FALSE(checker->IsChecked("other"));
}

}  // namespace
