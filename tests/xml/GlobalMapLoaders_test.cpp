// The readers of the global map and of a player's rooms: disk first, then
// the packs, the corrupt-file box, and the element forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/PackTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "support/EngineFixture.h"
#include "xml/TGlobalMapDesc.h"

namespace {

class GlobalMapLoaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        g_pVfs = CVfs::Create();
    }
    void TearDown() override { g_pVfs.reset(); }
    void EnablePacks()
    {
        g_pVfs->Init();
        g_pVfs->SetPacksEnabled(true);
    }
};

constexpr const char* kMapPath = "Data/Maps/Global_Map_Locations.xml";

TEST_F(GlobalMapLoaders, MapReadsFromDiskThenFromAPack)
{
    packkit::WriteFile(kMapPath, "<room><room_id>4</room_id><back_sprite>disk</back_sprite></room>");
    TGlobalMapDesc fromDisk;
    ASSERT_TRUE(LoadGlobalMapDesc(fromDisk, kMapPath));
    EXPECT_EQ(fromDisk.room_id, 4);
    EXPECT_EQ(fromDisk.back_sprite, "disk");

    packkit::WritePack("main.zip", {{"data/maps/packed_map.xml", "<room><room_id>7</room_id></room>"}});
    EnablePacks();
    TGlobalMapDesc fromPack;
    ASSERT_TRUE(LoadGlobalMapDesc(fromPack, "data/maps/packed_map.xml"));
    EXPECT_EQ(fromPack.room_id, 7);

    TGlobalMapDesc none;
    EXPECT_FALSE(LoadGlobalMapDesc(none, nullptr));
    EXPECT_FALSE(LoadGlobalMapDesc(none, "data/maps/nowhere.xml"));
}

TEST_F(GlobalMapLoaders, CorruptRoomFileShowsTheBoxOnceAndBindsNothing)
{
    packkit::WriteFile("data/maps/rooms.xml", "<Rooms><Rooms><room><room_id>2</room_id></room>");
    TGlobalRoomDesc rooms;
    rooms.Rooms.resize(1);
    rooms.Rooms[0].room_id = 55;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadGlobalRoomDesc(rooms, "data/maps/rooms.xml"));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string box = "Error opening XML file: File data/maps/rooms.xml corrupted.\nErrore: ";
    EXPECT_EQ(err.find(box), 0u) << err;
    EXPECT_EQ(err.find(box, 1), std::string::npos) << "one box";
    ASSERT_EQ(rooms.Rooms.size(), 1u);
    EXPECT_EQ(rooms.Rooms[0].room_id, 55);
}

TEST_F(GlobalMapLoaders, ElementFormsBindTheNamedTopElement)
{
    // A file with two top-level elements; the parser keeps both.
    packkit::WriteFile("data/maps/two.xml",
                       "<First><Rooms><room><room_id>1</room_id></room></Rooms></First>"
                       "<Second><Rooms><room><room_id>2</room_id></room><room><room_id>3</room_id></room>"
                       "</Rooms></Second>");
    struct Case {
        const char* element;
        int rooms;      // -1: false
        int firstId;
    };
    const Case cases[] = {{"Second", 2, 2}, {nullptr, 1, 1}, {"Third", -1, 0}, {"second", -1, 0}};
    for (const Case& c : cases) {
        TGlobalRoomDesc rooms;
        const bool ok = LoadGlobalRoomDescElement(rooms, "data/maps/two.xml", c.element);
        const std::string name = c.element ? c.element : "(null)";
        ASSERT_EQ(ok, c.rooms >= 0) << name;
        if (!ok)
            continue;
        ASSERT_EQ(static_cast<int>(rooms.Rooms.size()), c.rooms) << name;
        EXPECT_EQ(rooms.Rooms[0].room_id, c.firstId) << name;
    }

    TGlobalMapDesc map;
    packkit::WriteFile("data/maps/map.xml", "<a><room_id>8</room_id></a><b><room_id>9</room_id></b>");
    ASSERT_TRUE(LoadGlobalMapDescElement(map, "data/maps/map.xml", "b"));
    EXPECT_EQ(map.room_id, 9);
}

}  // namespace
