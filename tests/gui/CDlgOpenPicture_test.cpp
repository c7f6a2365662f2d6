// The picture dialog: it always closes "accepted", a click anywhere closes
// it, its draw points the transition cursor left only while nothing
// blocking lies above it, and the loader makes it by its class name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "engine/core/HGE_Impl.h"
#include "engine/render/CursorSprites.h"
#include "gui/core/CGuiManager.h"
#include "gui/dialogs/CDlgOpenPicture.h"
#include "support/EngineFixture.h"

namespace {

using PictureJournal = std::vector<std::string>;

TEST_F(DlgFixture, ThePictureClosedWithZeroReportsOne)
{
    auto* picture = Make<CDlgOpenPicture>("picture");
    picture->Show();
    picture->Animate(0.0f);
    DlgJournal().clear();
    picture->Close(0);
    EXPECT_EQ(picture->GetState(), CXDialog::kClosed);
    EXPECT_EQ(picture->GetResult(), 1);
    EXPECT_EQ(DlgJournal(), (PictureJournal{"picture:10", "picture~splash_disapear", "picture:12"}));
}

TEST_F(DlgFixture, ThePictureTurnsTheCursorOnlyWhileNoBlockingDialogIsAboveIt)
{
    const int savedCursor = CursorSprites::GetSelected();
    const float savedAngle = CursorSprites::GetTransitionAngle();
    auto* picture = Make<CDlgOpenPicture>("picture");
    auto* above = Make("above");
    picture->Show();
    picture->Animate(0.0f);

    CursorSprites::SetTransitionAngle(0.0f);
    CursorSprites::Select(1);
    picture->Draw();
    EXPECT_EQ(CursorSprites::GetSelected(), 5);
    EXPECT_FLOAT_EQ(CursorSprites::GetTransitionAngle(), 3.1415927f);

    above->Show();
    CursorSprites::Select(1);
    picture->Draw();
    EXPECT_EQ(CursorSprites::GetSelected(), 1);

    CursorSprites::SetTransitionAngle(savedAngle);
    CursorSprites::Select(savedCursor);
}

TEST_F(DlgFixture, TheFactoryMakesTheDialogClassesByName)
{
    const char* const names[] = {"CXDialog", "CDlgOpenPicture", "CFinalDialog", "CMainSettingDialog"};
    std::vector<GuiControlCreator> saved;
    for (const char* name : names)
        saved.push_back(GetGuiClassCreator(name));
    RegisterCoreGuiClasses();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CBaseGui* element = g_guiManager->CreateControl(name);
        ASSERT_NE(element, nullptr);
        auto* dialog = dynamic_cast<CXDialog*>(element);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetKind(), 2);
        EXPECT_EQ(std::string(name) == "CDlgOpenPicture", dynamic_cast<CDlgOpenPicture*>(dialog) != nullptr);
        DestroyElement(element);
    }
    for (size_t i = 0; i < std::size(names); ++i)
        RegisterGuiClass(names[i], saved[i]);
}

using PictureClickTest = DlgEngineFixture;

TEST_F(PictureClickTest, AnyLeftClickClosesThePicture)
{
    auto* picture = Make<CDlgOpenPicture>("picture");
    picture->Show();
    picture->Animate(0.0f);
    ASSERT_EQ(picture->GetState(), CXDialog::kOpen);

    // Frames without a click leave it open.
    test::RunFrames(2, [picture](int) { picture->Update(0.0f); });
    EXPECT_EQ(picture->GetState(), CXDialog::kOpen);

    test::InjectButton(1, true, false, 20, 20);
    test::InjectButton(1, false, false, 20, 20);
    test::RunFrames(3, [picture](int) { picture->Update(0.0f); });
    EXPECT_EQ(picture->GetState(), CXDialog::kClosed);
    EXPECT_EQ(picture->GetResult(), 1);
}

}  // namespace
