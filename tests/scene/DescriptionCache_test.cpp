// The registry's description cache fed by the object checker: lazy reads
// with the description defaults, refused objects, the earliest reference
// winning, inventory cast lists, the resource script; the global objects
// and the inventory settings beside it.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/files/vfs/CVfs.h"
#include "engine/services/Service.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/GlobalObjects.h"
#include "scene/InventorySettings.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "support/EngineFixture.h"

namespace {

std::string DescXml(const std::string& name, const std::string& type, const std::string& inner = "")
{
    return "<object name=\"" + name + "\" type=\"" + type + "\"><name>" + name + "</name><type>" + type +
           "</type>" + inner + "</object>";
}

class DescriptionCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = test::ScratchDir(true);
        Cache().Clear();
    }
    void TearDown() override
    {
        Cache().Clear();
        CWorldObjectRegistry::GetGlobalObjects().Clear();
        CWorldObjectRegistry::GetInventorySettings().Clear();
        ObjectChecker::Destroy();
        QaLoggingEnabled = false;
        g_pVfs.reset();
    }

    static DescriptionCache& Cache() { return CWorldObjectRegistry::GetDescriptionCache(); }

    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Start()
    {
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
    }

    std::string m_dir;
    // The checker hands what it accepts to the registry's cache, as in the
    // game.
    RegistryDescriptionStore m_store;
    ScopedBind<DescriptionStore> m_storeBind{m_store};
};

TEST_F(DescriptionCacheTest, DescriptionsLoadLazilyThroughTheCheckerWithTheirDefaults)
{
    Write("data/scripts/objects/01/lamp.xml", DescXml("01_lamp", "lamp", "<sprite>lamp_on</sprite>"));
    Write("data/scripts/objects/01/misplaced.xml", DescXml("02_cup", "cup"));
    Write("data/scripts/objects/02/cup.xml", DescXml("02_cup", "cup", "<layer>4</layer>"));
    Start();
    QaLoggingEnabled = true;
    const std::string folder01 = "data/scripts/objects/01";
    EXPECT_FALSE(ObjectChecker::Instance()->IsChecked(folder01));
    EXPECT_EQ(Cache().FindDescriptionRef("01_lamp"), nullptr) << "nothing is read before it is asked for";

    const THidingObjectDesc* lamp = CWorldObjectRegistry::FindDescription("01_lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(ObjectChecker::Instance()->IsChecked(folder01));
    EXPECT_EQ(lamp->sprite, "lamp_on");
    EXPECT_TRUE(lamp->decor);
    EXPECT_EQ(lamp->layer, 1);
    EXPECT_EQ(lamp->hide_alpha, 255);
    EXPECT_TRUE(lamp->drag);
    EXPECT_EQ(lamp->start_fly_pos.x, 9999.0f);
    EXPECT_EQ(lamp->bound_pos.y, 9999.0f);
    EXPECT_EQ(CWorldObjectRegistry::FindDescription("01_lamp"), lamp) << "read once, then kept";
    EXPECT_EQ(CWorldObjectRegistry::FindDescription2("lamp"), lamp);

    // Checking folder 01 refused the cup that lies there; it is logged and
    // the cup comes from its own folder.
    std::ifstream log(m_dir + "/Logs/object_errors.txt");
    std::ostringstream logText;
    logText << log.rdbuf();
    EXPECT_NE(logText.str().find("obj: \"02_cup\", folder: \"data/scripts/objects/01\""), std::string::npos);
    EXPECT_EQ(CWorldObjectRegistry::FindDescription2("cup"), nullptr) << "types are not looked for";
    const THidingObjectDesc* cup = CWorldObjectRegistry::FindDescription("02_cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->layer, 4);
    EXPECT_EQ(Cache().FindDescriptionRef("02_cup")->GetPath(), "data/scripts/objects/02/cup.xml");

    // Unknown names: no folder rule gives nothing to check; a miss is not
    // remembered, so a forgotten folder is checked again.
    EXPECT_EQ(CWorldObjectRegistry::FindDescription(nullptr), nullptr);
    EXPECT_EQ(CWorldObjectRegistry::FindDescription("ghost"), nullptr);
    EXPECT_EQ(CWorldObjectRegistry::FindDescription("03_ghost"), nullptr);
    ObjectChecker::Instance()->Clear();
    EXPECT_EQ(CWorldObjectRegistry::FindDescription("03_ghost"), nullptr);
    EXPECT_TRUE(ObjectChecker::Instance()->IsChecked("data/scripts/objects/03"));

    // Clearing drops the references and makes the checker read again.
    Cache().Clear();
    EXPECT_EQ(Cache().FindDescriptionRef("01_lamp"), nullptr);
    EXPECT_FALSE(ObjectChecker::Instance()->IsChecked(folder01));
    EXPECT_NE(CWorldObjectRegistry::FindDescription("01_lamp"), nullptr);
}

TEST_F(DescriptionCacheTest, TheEarliestReferenceOfANameOrTypeWins)
{
    Write("first.xml", DescXml("box", "chest", "<layer>2</layer>"));
    Write("second.xml", DescXml("box", "chest", "<layer>3</layer>"));
    Write("anon.xml", DescXml("crate", "chest2"));
    Start();

    EXPECT_EQ(Cache().AddReference("box", "chest", ""), nullptr);
    DescriptionRef* first = Cache().AddReference("box", "chest", "first.xml");
    Cache().AddReference("box", "chest", "second.xml");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Cache().CountByName("box"), 2u);
    EXPECT_EQ(Cache().FindDescriptionRef("box"), first);
    EXPECT_FALSE(first->IsRead());
    ASSERT_NE(Cache().Find("box"), nullptr);
    EXPECT_EQ(Cache().Find("box")->layer, 2);
    EXPECT_EQ(Cache().FindByType("chest")->layer, 2);

    // Without a name and type the file's own ones are used; an unreadable
    // file stays unrecorded.
    DescriptionRef* anon = Cache().AddReference("", "", "anon.xml");
    ASSERT_NE(anon, nullptr);
    EXPECT_TRUE(anon->IsRead());
    EXPECT_EQ(Cache().FindDescriptionRef("crate"), anon);
    EXPECT_NE(Cache().FindByType("chest2"), nullptr);
    DescriptionRef* missing = Cache().AddReference("", "", "missing.xml");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsRead());
    EXPECT_EQ(Cache().CountByName(""), 0u);

    // A reference whose file cannot be read answers null and tries again.
    Cache().AddReference("late", "t", "late.xml");
    EXPECT_EQ(Cache().Find("late"), nullptr);
    Write("late.xml", DescXml("late", "t"));
    EXPECT_NE(Cache().Find("late"), nullptr);
}

TEST_F(DescriptionCacheTest, AKnownObjectKeepsItsFirstDescription)
{
    Write("data/scripts/objects/common/a.xml", DescXml("key", "key", "<layer>5</layer>"));
    Start();
    DescriptionRef* ref = Cache().AddReference("key", "key", "data/scripts/objects/common/a.xml");
    ASSERT_NE(Cache().Find("key"), nullptr);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(DescXml("key", "key", "<layer>9</layer>").c_str()));
    EXPECT_TRUE(ObjectChecker::Instance()->CheckObject(doc, "elsewhere/b.xml", true));
    EXPECT_EQ(Cache().CountByName("key"), 1u);
    EXPECT_EQ(ref->GetDescription()->layer, 5);
}

TEST(InventoryCastList, RecordsFieldsAndWhiteSpace)
{
    using Pairs = std::vector<std::pair<std::string, int>>;
    const std::vector<InventoryCastRecord> parsed = ParseInventoryCastList(" box : open;1 :close; 2 |\n key ");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0], (InventoryCastRecord{"box", Pairs{{"open", 1}, {"close", 2}}}));
    EXPECT_EQ(parsed[1], (InventoryCastRecord{"key", Pairs{}}));

    // A field without its number adds nothing; a number without digits is 0.
    const std::vector<InventoryCastRecord> loose = ParseInventoryCastList("lid:half:full;x;7");
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0], (InventoryCastRecord{"lid", Pairs{{"full", 0}}}));
}

TEST_F(DescriptionCacheTest, ResourcesResolveOnlyWithAScript)
{
    THidingObjectDesc description;
    description.states.resize(1);
    description.states[0].inventory_cast_obj = "box:open;1";
    ResolveDescriptionResources(&description, nullptr);
    EXPECT_TRUE(description.states[0].m_inventoryCast.empty());
    EXPECT_EQ(Cache().GetSprite("lamp"), nullptr);

    // Switching the script empties the cache; the current name keeps it.
    Cache().AddReference("box", "chest", "box.xml");
    Cache().SetResourceScript("objects.res");
    EXPECT_EQ(Cache().FindDescriptionRef("box"), nullptr);
    Cache().AddReference("box", "chest", "box.xml");
    Cache().SetResourceScript("objects.res");
    EXPECT_NE(Cache().FindDescriptionRef("box"), nullptr);
    EXPECT_EQ(Cache().GetResourceScriptName(), "objects.res");
    Cache().SetResourceScript("");
    EXPECT_EQ(Cache().GetResourceScript(), nullptr);
    EXPECT_EQ(Cache().FindDescriptionRef("box"), nullptr);
}

TEST_F(DescriptionCacheTest, GlobalObjectsMapTheirParts)
{
    auto Global = [](const std::string& name, const std::string& parts) {
        return "<global_object><name>" + name + "</name><parts>" + parts + "</parts><sprite>" + name +
               "_spr</sprite></global_object>";
    };
    Write("g/amulet.xml", Global("amulet", "<action>shard_a</action><action>shard_b</action>"));
    Write("g/crown.xml", Global("crown", "<action>shard_b</action><action>gem</action>"));
    Write("g/broken.xml", "<global_object><name>x</name>");
    Write("g/wrong.xml", "<other/>");
    Write("list.xml",
          "<Objects><Object>g/amulet.xml</Object><Object>g/broken.xml</Object><Object>g/wrong.xml</Object>"
          "<Object>g/missing.xml</Object><Object>g/crown.xml</Object></Objects>");
    Write("bad_list.xml", "<Things/>");
    Start();
    GlobalObjects& globals = CWorldObjectRegistry::GetGlobalObjects();

    testing::internal::CaptureStderr();
    EXPECT_TRUE(globals.Load("list.xml"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("File g/broken.xml corrupted."), std::string::npos) << err;

    ASSERT_EQ(globals.GetAll().size(), 2u);
    EXPECT_EQ(globals.GetAll()[0].name, "amulet");
    EXPECT_EQ(globals.GetAll()[1].sprite, "crown_spr");
    EXPECT_EQ(globals.FindByPart("shard_a")->name, "amulet");
    EXPECT_EQ(globals.FindByPart("shard_b")->name, "crown") << "a later object takes a shared part";
    EXPECT_EQ(globals.FindByPart("gem")->name, "crown");
    EXPECT_EQ(globals.FindByPart("amulet"), nullptr);

    EXPECT_FALSE(globals.Load("bad_list.xml"));
    EXPECT_FALSE(globals.Load("no_list.xml"));
    EXPECT_EQ(globals.GetAll().size(), 2u) << "a failed read keeps what was read";
}

TEST_F(DescriptionCacheTest, InventorySettingsFindGroupsAndPresets)
{
    Write("inv.xml",
          "<inv_params>"
          "<multi_params><param><name>fly</name><value>300</value></param>"
          "<param><name>drop</name><value>1</value></param></multi_params>"
          "<tweens><tween_queue><type>2</type><name>in</name></tween_queue>"
          "<tween_queue><type>5</type><name>out</name></tween_queue></tweens>"
          "</inv_params>");
    Write("no_inv.xml", "<settings/>");
    Start();
    InventorySettings& settings = CWorldObjectRegistry::GetInventorySettings();
    EXPECT_EQ(settings.GetLastTweenPool(), nullptr);
    ASSERT_TRUE(settings.Load("inv.xml"));

    ASSERT_NE(settings.FindMultiParam("fly"), nullptr);
    EXPECT_EQ(settings.FindMultiParam("fly")->m_Value, "300");
    EXPECT_EQ(settings.FindMultiParam("Fly"), nullptr);
    EXPECT_EQ(settings.FindTweenPool("out")->type, 5);
    EXPECT_EQ(settings.FindTweenPoolByType(2)->name, "in");
    EXPECT_EQ(settings.FindTweenPoolByType(3), nullptr);
    EXPECT_EQ(settings.GetLastTweenPool()->name, "out");

    EXPECT_FALSE(settings.Load("no_inv.xml"));
    EXPECT_EQ(settings.GetLastTweenPool()->name, "out") << "kept when the element is missing";
}

TEST_F(DescriptionCacheTest, TheDemoObjectsLoad)
{
    std::filesystem::create_directories(m_dir + "/Data/Scripts");
    std::filesystem::copy(std::string(QUORVANE_SOURCE_DIR) + "/demo/Data/Scripts/Objects", m_dir + "/Data/Scripts/Objects",
                          std::filesystem::copy_options::recursive);
    Start();
    QaLoggingEnabled = true;

    const THidingObjectDesc* lamp = CWorldObjectRegistry::FindDescription("01_lamp");
    ASSERT_NE(lamp, nullptr);
    ASSERT_EQ(lamp->states.size(), 2u);
    EXPECT_EQ(lamp->states[1].over_sprite, "lamp_on_over");
    const THidingObjectDesc* key = CWorldObjectRegistry::FindDescription("01_key");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->states.size(), 1u);
    EXPECT_EQ(key->states[0].mode, "Click");
    EXPECT_EQ(key->states[0].mode_param3, "1") << "a click finds it";

    ObjectChecker::Instance()->Check(ObjectChecker::kCommonFolder, true);
    EXPECT_NE(CWorldObjectRegistry::FindDescription("coin"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/Logs/object_errors.txt")) << "no demo object is misplaced";

    GlobalObjects& globals = CWorldObjectRegistry::GetGlobalObjects();
    ASSERT_TRUE(globals.Load(GlobalObjects::kListFile));
    ASSERT_NE(globals.FindByPart("01_key"), nullptr);
    EXPECT_EQ(globals.FindByPart("01_key")->name, "amulet");
}

}  // namespace
