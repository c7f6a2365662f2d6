// The zoomable picture and the rate-game dialog that holds it: the images
// take turns with a cross-fade, a click enlarges the current one from the
// control's place to its own point and back, and the dialog lets the click
// through only a second after it was shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <pugixml.hpp>

#include "DialogTestKit.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/GuiEvents.h"
#include "gui/dialogs/CRateGameDialog.h"
#include "gui/widgets/ZoomableImage.h"
#include "support/EngineFixture.h"

namespace {

class ZoomTest : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        parent = new CBaseGui();
        parent->SetName("picture");
        parent->SetSize(80.0f, 60.0f);
        parent->BaseObject::SetPos(hgeVector(100.0f, 50.0f));
    }

    void TearDown() override
    {
        DestroyElement(parent);
        DlgFixture::TearDown();
    }

    // Small pictures of 40 x 30, enlargements of 400 x 300 at (10, 20).
    ZoomableImage::Image MakeImage()
    {
        small.push_back(std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 40.0f, 30.0f));
        large.push_back(std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 400.0f, 300.0f));
        ZoomableImage::Image image;
        image.sprite = small.back().get();
        image.zoomedSprite = large.back().get();
        image.zoomedPos = hgeVector(10.0f, 20.0f);
        return image;
    }

    CBaseGui* parent = nullptr;
    std::vector<std::unique_ptr<hgeSprite>> small;
    std::vector<std::unique_ptr<hgeSprite>> large;
};

TEST_F(ZoomTest, TwoImagesTakeTurnsWithAFade)
{
    ZoomableImage zoom(nullptr);
    pugi::xml_document doc;
    doc.load_string("<zoomable_image><images_switch_time>3</images_switch_time></zoomable_image>");
    zoom.Load(doc.first_child());
    zoom.SetParent(parent);
    zoom.AddImage(MakeImage());
    zoom.AddImage(MakeImage());
    EXPECT_EQ(zoom.GetCurrentIndex(), 0);
    EXPECT_FLOAT_EQ(parent->GetScaleX(), 2.0f) << "the picture fills the control";

    for (int i = 0; i < 5; ++i)
        zoom.Update(0.5f);
    EXPECT_LT(zoom.GetTime(), 3.0f);
    zoom.Update(0.5f);
    EXPECT_EQ(zoom.GetFadeAlpha(), 0.0f);
    EXPECT_EQ(zoom.GetCurrentIndex(), 0) << "image 0 stays its three seconds";
    zoom.Update(0.5f);
    EXPECT_FLOAT_EQ(zoom.GetFadeAlpha(), 200.0f);
    EXPECT_EQ(zoom.GetCurrentIndex(), 0);
    zoom.Update(0.2f);
    EXPECT_EQ(zoom.GetCurrentIndex(), 1) << "the fade ends within 255 / 400 s";
    EXPECT_EQ(zoom.GetTime(), 0.0f);
    EXPECT_EQ(parent->GetCurrentFrame(), small[1].get());
}

TEST_F(ZoomTest, AClickEnlargesTheSingleImageFromThePictureToItsPoint)
{
    ZoomableImage zoom(nullptr);
    zoom.SetParent(parent);
    zoom.AddImage(MakeImage());
    zoom.StartZoom();
    ASSERT_EQ(zoom.GetZoomState(), ZoomableImage::kZoomingIn);
    EXPECT_FALSE(parent->IsVisible());
    EXPECT_FLOAT_EQ(zoom.GetZoomScale().x, 0.1f) << "it starts at the small size";
    EXPECT_FLOAT_EQ(zoom.GetZoomPosition().x, 100.0f);

    zoom.Update(0.45f);  // 10 % + 45 %: halfway
    EXPECT_FLOAT_EQ(zoom.GetZoomScale().x, 0.55f);
    EXPECT_FLOAT_EQ(zoom.GetZoomPosition().x, 55.0f);
    EXPECT_FLOAT_EQ(zoom.GetZoomPosition().y, 35.0f);
    zoom.Update(1.0f);
    EXPECT_EQ(zoom.GetZoomState(), ZoomableImage::kZoomed);
    EXPECT_EQ(zoom.GetZoomPosition().x, 10.0f);
    EXPECT_EQ(zoom.GetTime(), 0.0f) << "no cross-fade with one image";

    zoom.StartZoomOut();
    zoom.Update(1.0f);
    EXPECT_EQ(zoom.GetZoomState(), ZoomableImage::kZoomNone);
    EXPECT_EQ(zoom.GetZoomSprite(), nullptr);
    EXPECT_TRUE(parent->IsVisible());
}

TEST_F(ZoomTest, AnImageWithoutBothSpritesCannotBeZoomed)
{
    ZoomableImage zoom(nullptr);
    zoom.SetParent(parent);
    ZoomableImage::Image image = MakeImage();
    image.zoomedSprite = nullptr;
    zoom.AddImage(image);
    zoom.StartZoom();
    EXPECT_EQ(zoom.GetZoomState(), ZoomableImage::kZoomNone);
    EXPECT_TRUE(parent->IsVisible());
}

TEST_F(ZoomTest, TheDialogReadsItsPictureAndTakesClicksOnlyAfterASecond)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    test::ScratchDir(true);
    std::ofstream("rate.xml") << "<params><zoomable_image><images_switch_time>9</images_switch_time>"
                                 "</zoomable_image><zoomable_image>"
                                 "<parent_gui_ctrl_name>picture</parent_gui_ctrl_name>"
                                 "<zoom_speed>250</zoom_speed><close_by_any_click>1</close_by_any_click>"
                                 "<dont_change_parent_gui_sprite>false</dont_change_parent_gui_sprite>"
                                 "<image><spt_name>nowhere</spt_name></image>"
                                 "</zoomable_image></params>";
    auto* picture = new CBaseGui();
    picture->SetName("picture");
    CRateGameDialog* dialog = Make<CRateGameDialog>("rate", {{"data_file", "rate.xml"}}, {picture});
    std::filesystem::current_path(previous);

    ZoomableImage* zoom = dialog->GetZoomable();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->GetSwitchTime(), 1) << "the last zoomable image is kept";
    EXPECT_EQ(zoom->GetZoomSpeed(), 250.0f);
    EXPECT_TRUE(zoom->ClosesByAnyClick());
    EXPECT_FALSE(zoom->KeepsParentSprite());
    ASSERT_EQ(zoom->GetParent(), picture);
    ASSERT_EQ(zoom->GetImages().size(), 1u);
    EXPECT_EQ(zoom->GetImages()[0].sprite, nullptr) << "an unknown sprite name";

    // Give the image real sprites, then click at 0.5 s and at 1.5 s.
    const_cast<ZoomableImage::Image&>(zoom->GetImages()[0]) = MakeImage();
    dialog->Show();
    dialog->Update(0.5f);
    picture->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(zoom->GetZoomState(), ZoomableImage::kZoomNone);
    dialog->Update(1.0f);
    picture->FireEvent(GUI_EVENT_CLICKED);
    EXPECT_EQ(zoom->GetZoomState(), ZoomableImage::kZoomingIn);

    dialog->Show();
    EXPECT_EQ(zoom->GetZoomState(), ZoomableImage::kZoomNone) << "every Show starts without a zoom";
    EXPECT_TRUE(picture->IsVisible());
}

}  // namespace
