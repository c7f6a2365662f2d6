// The render-target list: targets read from the list file, kept by name,
// freed at shutdown and made again when the device comes back.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/render/RenderTargetList.h"
#include "engine/render/hgeSprite.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

const char* const kListFile = "Data/Scripts/System/RenderTargets/RTList.xml";

class RenderTargetListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hge = test::SharedEngine();
        ASSERT_NE(m_hge, nullptr);
        m_previousEngine = g_pHGE;
        g_pHGE = m_hge;
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("Data/Scripts/System/RenderTargets"));
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
    }
    void TearDown() override
    {
        for (const char* name : {"mirror", "map", "blur", "unnamed", "flat", "narrow"})
            RenderTargetList::Release(RenderTargetList::Find(name));
        g_pVfs.reset();
        g_pHGE = m_previousEngine;
    }

    HGE_Impl* m_hge = nullptr;
    HGE* m_previousEngine = nullptr;
};

TEST_F(RenderTargetListTest, ReadsItemsSkipsEmptyOnesAndALaterNameWins)
{
    std::ofstream(kListFile) << R"(<?xml version="1.0"?>
<Targets>
  <Item name="mirror" Width="256" Height="128" Original="1"/>
  <Item name="map" Width="64" Height="32"/>
  <Item name="flat" Width="0" Height="32"/>
  <Item name="narrow" Width="32" Height="0"/>
  <Item Width="16" Height="16"/>
  <Item name="map" Width="100" Height="50" Original="0"/>
  <Thing name="blur" Width="8" Height="8"/>
</Targets>)";
    ASSERT_TRUE(RenderTargetList::Load());

    RenderTargetEntry* mirror = RenderTargetList::Find("mirror");
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->width, 256);
    EXPECT_EQ(mirror->height, 128);
    EXPECT_TRUE(mirror->original);
    ASSERT_NE(mirror->target, nullptr);
    ASSERT_NE(mirror->sprite, nullptr);
    EXPECT_EQ(mirror->sprite->GetWidth(), 256.0f);
    EXPECT_EQ(mirror->sprite->GetHeight(), 128.0f);
    EXPECT_EQ(mirror->sprite->GetTexture(), m_hge->Target_GetTexture(mirror->target));
    EXPECT_EQ(RenderTargetList::FindSize(mirror->target), mirror);

    RenderTargetEntry* map = RenderTargetList::Find("map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width, 100) << "the second item of a name replaces the first";
    EXPECT_EQ(map->height, 50);
    EXPECT_FALSE(map->original);
    EXPECT_EQ(m_hge->Texture_GetWidth(m_hge->Target_GetTexture(map->target)), 100);

    EXPECT_EQ(RenderTargetList::Find("flat"), nullptr);
    EXPECT_EQ(RenderTargetList::Find("narrow"), nullptr);
    EXPECT_EQ(RenderTargetList::Find(""), nullptr);
    EXPECT_EQ(RenderTargetList::Find("blur"), nullptr) << "only \"Item\" elements are targets";
    EXPECT_EQ(RenderTargetList::Find(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(RenderTargetList::GetOrCreate("mirror", 8, 8, false), mirror) << "an entry by name is kept";
}

TEST_F(RenderTargetListTest, ShutdownFreesTargetsAndARestoredDeviceMakesThemAgain)
{
    std::ofstream(kListFile) << R"(<Targets><Item name="mirror" Width="64" Height="64" Original="1"/></Targets>)";
    ASSERT_TRUE(RenderTargetList::Load());
    RenderTargetEntry* mirror = RenderTargetList::Find("mirror");
    ASSERT_NE(mirror, nullptr);

    RenderTargetList::ReleaseAll();
    ASSERT_EQ(RenderTargetList::Find("mirror"), mirror) << "the entries stay";
    EXPECT_EQ(mirror->target, nullptr);
    EXPECT_EQ(mirror->sprite, nullptr);
    EXPECT_EQ(RenderTargetList::FindSize(nullptr), nullptr) << "not the entry without a target";

    RenderTargetList::RecreateAll();
    ASSERT_NE(mirror->target, nullptr);
    ASSERT_NE(mirror->sprite, nullptr);
    EXPECT_EQ(mirror->width, 64);
    EXPECT_TRUE(mirror->original);
    EXPECT_EQ(RenderTargetList::FindSize(mirror->target), mirror);
}

TEST_F(RenderTargetListTest, MissingForeignOrBrokenFileAddsNothing)
{
    EXPECT_FALSE(RenderTargetList::Load());
    std::ofstream(kListFile) << R"(<List><Item name="mirror" Width="64" Height="64"/></List>)";
    EXPECT_FALSE(RenderTargetList::Load());
    std::ofstream(kListFile) << R"(<Targets><Item name="mirror" Width="64" Height="64"/>)";
    EXPECT_FALSE(RenderTargetList::Load()) << "the part before the error counts for nothing";
    EXPECT_EQ(RenderTargetList::Find("mirror"), nullptr);
}

}  // namespace
