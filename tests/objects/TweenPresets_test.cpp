// The tween preset table: both files read at start-up, lookup by exact
// name, and reloads that keep the records handed out.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/services/Service.h"
#include "objects/TweenPresets.h"
#include "engine/files/vfs/CVfs.h"
#include "xml/TweensPoolXml.h"
#include "platform/Platform.h"
#include "support/EngineFixture.h"

namespace {

const char* const kGuiFile = "data/scripts/system/gui_tweens.xml";
const char* const kObjectFile = "data/scripts/system/object_tweens.xml";

void Write(const char* path, const std::string& text)
{
    std::ofstream(path) << text;
}

std::string PresetXml(const std::string& name, const std::string& extra = "")
{
    return "<tween_queue><name>" + name + "</name>" + extra + "</tween_queue>";
}

class TweenPresetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("data/scripts/system"));
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        TweenPresets::Clear();
    }
    void TearDown() override
    {
        TweenPresets::Clear();
        g_pVfs.reset();
    }

private:
    TweenPresetFiles m_reader;
    ScopedBind<TweenPresetReader> m_readerBind{m_reader};
};

TEST_F(TweenPresetsTest, LoadsBothFilesAndFindsGuiPresetsByExactName)
{
    Write(kGuiFile, "<tweens size=\"3\">" +
                        PresetXml("show",
                               "<start_alpha>0</start_alpha><anchor x=\"0.5\" y=\"1\"/>"
                               "<queue_array size=\"2\">"
                               "<queue size=\"2\"><transform><type>alpha</type><param1>255</param1>"
                               "<duration>300</duration></transform>"
                               "<transform><type>scale</type><delay>50.5</delay></transform></queue>"
                               "<queue size=\"1\"><transform><type>position</type><param3>1</param3>"
                               "<type_int>ease_outBack</type_int></transform></queue>"
                               "</queue_array>") +
                        PresetXml("show", "<start_scale>2</start_scale>") + PresetXml("hide") + "</tweens>");
    Write(kObjectFile, "<tweens>" + PresetXml("shake") + "</tweens>");
    TweenPresets::Load();

    EXPECT_EQ(TweenPresets::GetGuiCount(), 3u);
    EXPECT_EQ(TweenPresets::GetObjectCount(), 1u);
    const TweensPool* show = TweenPresets::Find("show");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->start_alpha, 0.0f);
    EXPECT_EQ(show->start_scale, -9999.0f) << "the first of two presets of one name";
    EXPECT_EQ(show->anchor, hgeVector(0.5f, 1.0f));
    ASSERT_EQ(show->queue_array.size(), 2u);
    ASSERT_EQ(show->queue_array[0].size(), 2u);
    EXPECT_EQ(show->queue_array[0][0].type, "alpha");
    EXPECT_EQ(show->queue_array[0][0].param1, "255");
    EXPECT_EQ(show->queue_array[0][0].duration, 300.0f);
    EXPECT_EQ(show->queue_array[0][1].delay, 50.5f);
    EXPECT_EQ(show->queue_array[0][1].duration, 1.0f);
    EXPECT_EQ(show->queue_array[0][1].type_int, "ease_outSin");
    ASSERT_EQ(show->queue_array[1].size(), 1u);
    EXPECT_EQ(show->queue_array[1][0].type_int, "ease_outBack");

    const TweensPool* hide = TweenPresets::Find("hide");
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->start_alpha, -9999.0f) << "no start_alpha in the file";
    EXPECT_TRUE(hide->queue_array.empty());

    EXPECT_EQ(TweenPresets::Find("Show"), nullptr);
    EXPECT_EQ(TweenPresets::Find(""), nullptr);
    EXPECT_EQ(TweenPresets::Find("shake"), nullptr) << "object presets are a list of their own";
    ASSERT_NE(TweenPresets::FindObjectTween("shake"), nullptr);
    EXPECT_EQ(TweenPresets::FindObjectTween("show"), nullptr);
}

TEST_F(TweenPresetsTest, MissingCorruptOrForeignFilesLeaveTheListEmpty)
{
    EXPECT_FALSE(TweenPresets::LoadGuiTweens(kGuiFile));
    TweenPresets::Load();
    EXPECT_EQ(TweenPresets::GetGuiCount(), 0u);

    // Each broken form after a good load: the list empties, the record a
    // control already holds stays readable.
    const std::string broken[] = {"<tweens>" + PresetXml("broken"), "<presets>" + PresetXml("other") + "</presets>"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        Write(kGuiFile, "<tweens>" + PresetXml("show") + "</tweens>");
        ASSERT_TRUE(TweenPresets::LoadGuiTweens(kGuiFile));
        const TweensPool* show = TweenPresets::Find("show");
        ASSERT_NE(show, nullptr);

        Write(kGuiFile, text);
        EXPECT_FALSE(TweenPresets::LoadGuiTweens(kGuiFile));
        EXPECT_EQ(TweenPresets::Find("show"), nullptr);
        EXPECT_EQ(TweenPresets::Find("broken"), nullptr);
        EXPECT_EQ(TweenPresets::GetGuiCount(), 0u);
        EXPECT_EQ(show->name, "show");
    }
}

TEST_F(TweenPresetsTest, AReloadRefreshesRecordsInPlace)
{
    Write(kGuiFile, "<tweens>" + PresetXml("show", "<start_alpha>10</start_alpha>") + PresetXml("hide") +
                        PresetXml("pulse") + PresetXml("pulse", "<type>2</type>") + "</tweens>");
    ASSERT_TRUE(TweenPresets::LoadGuiTweens(kGuiFile));
    TweensPool* show = TweenPresets::Find("show");
    TweensPool* hide = TweenPresets::Find("hide");
    ASSERT_NE(show, nullptr);
    ASSERT_NE(hide, nullptr);

    // A designer edits the file while the game runs: new values, one preset
    // gone, one new, the order changed.
    Write(kGuiFile, "<tweens>" + PresetXml("spin") + PresetXml("pulse", "<type>5</type>") +
                        PresetXml("show", "<start_alpha>99</start_alpha>") + "</tweens>");
    ASSERT_TRUE(TweenPresets::LoadGuiTweens(kGuiFile));
    EXPECT_EQ(TweenPresets::GetGuiCount(), 3u);
    EXPECT_EQ(TweenPresets::Find("show"), show) << "a control's pointer sees the new values";
    EXPECT_EQ(show->start_alpha, 99.0f);
    EXPECT_EQ(TweenPresets::Find("hide"), nullptr);
    EXPECT_EQ(hide->name, "hide") << "a dropped preset stays readable";
    ASSERT_NE(TweenPresets::Find("spin"), nullptr);
    EXPECT_EQ(TweenPresets::Find("pulse")->type, 5);

    // Held every frame: the same records over and over.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(TweenPresets::LoadGuiTweens(kGuiFile));
    EXPECT_EQ(TweenPresets::Find("show"), show);
    EXPECT_EQ(TweenPresets::GetGuiCount(), 3u);

    // Records handed out outlive Clear as well.
    TweenPresets::Clear();
    EXPECT_EQ(TweenPresets::Find("show"), nullptr);
    EXPECT_EQ(show->start_alpha, 99.0f);
}

}  // namespace
