#include "gui/dialogs/CDlgOpenPicture.h"

#include "engine/render/CursorSprites.h"
#include "gui/core/CGuiManager.h"

namespace {

// The cursor table's "spt_cursor_transition", turned to point left.
constexpr int kPictureTransitionCursor = 5;
constexpr float kPictureCursorAngle = 3.1415927f;

}  // namespace

bool CDlgOpenPicture::Init()
{
    CXDialog::Init();
    CBlackBlender::Cancel();
    return true;
}

void CDlgOpenPicture::Close(int result)
{
    (void)result;
    CXDialog::Close(1);
}

void CDlgOpenPicture::Update(float dt)
{
    CXDialog::Update(dt);
    CBlackBlender::Update(dt);
    if (LeftButtonWentDown())
        Close(1);
}

void CDlgOpenPicture::Draw()
{
    CXDialog::Draw();
    CBlackBlender::Render();
    CXDialog* top = g_guiManager ? g_guiManager->GetTopDialog(true) : nullptr;
    if (!top || top == this) {
        CursorSprites::SetTransitionAngle(kPictureCursorAngle);
        CursorSprites::Select(kPictureTransitionCursor);
    }
}

CBaseGui* CDlgOpenPicture::Clone()
{
    auto* copy = new CDlgOpenPicture();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
