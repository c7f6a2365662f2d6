#include "gui/dialogs/CPlayGameConfirmDialog.h"

#include <cstdio>
#include <vector>

#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "platform/Platform.h"

namespace {

// The sprite of the resource script the picture control was loaded with
// (else the dialog's), named by the control's parameter; null when either
// is missing.
hgeSprite* ConfirmNamedSprite(CBaseGui* dialog, CBaseGui* control, const char* param)
{
    const std::string& name = control->GetParamValue(param);
    if (name.empty())
        return nullptr;
    hgeResourceManager* resources = control->GetSpriteSource();
    if (!resources)
        resources = dialog->GetSpriteSource();
    return resources ? resources->GetSprite(name.c_str()) : nullptr;
}

void ConfirmSetVisible(CBaseGui* dialog, const char* name, bool visible)
{
    if (CBaseGui* control = dialog->FindControl(name))
        control->SetVisible(visible);
}

// The buttons for a main game finished or not; without a profile
// (finished null) "button_continue_game" stays as it is.
void ConfirmLayOutButtons(CBaseGui* dialog, const bool* finished)
{
    const bool isFinished = finished && *finished;
    CBaseGui* restart = dialog->FindControl("button_restart_ok");
    if (restart) {
        restart->SetVisible(isFinished);
        // Without a restart button a finished game keeps its new game.
        ConfirmSetVisible(dialog, "button_new_game", !isFinished);
    }
    ConfirmSetVisible(dialog, "restart_game_text", isFinished);
    if (finished) {
        if (CBaseGui* next = dialog->FindControl("button_continue_game"))
            next->SetEnable(!isFinished);
    }
}

HTEXTURE ConfirmLoadProfileScreenshot(Profile* profile)
{
    return profile ? LoadScreenshot(GetProfileFolder(profile->name)) : nullptr;
}

void ConfirmFreeTexture(HTEXTURE& texture)
{
    if (texture && g_pHGE)
        g_pHGE->Texture_Free(texture);
    texture = nullptr;
}

}  // namespace

HTEXTURE LoadScreenshot(const std::string& folder)
{
    if (!g_pHGE)
        return nullptr;
    const std::string path = platform::ResolvePath(folder + "screen");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    HTEXTURE texture = nullptr;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size > 0 && static_cast<uint64_t>(size) > kMaxScreenshotBytes) {
        g_pHGE->System_Log("Saved picture %s is %ld bytes, more than a screen: not shown", path.c_str(), size);
    } else if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
        std::vector<char> bytes(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size())
            texture = g_pHGE->Texture_Load(bytes.data(), static_cast<uint32_t>(bytes.size()), false);
    }
    std::fclose(file);
    return texture;
}

void FitSprite(CBaseGui* control, hgeSprite* sprite)
{
    if (!control || !sprite || sprite->GetWidth() <= 0.0f || sprite->GetHeight() <= 0.0f)
        return;
    const int x1 = static_cast<int>(control->GetPosition().x);
    const int y1 = static_cast<int>(control->GetPosition().y);
    const int x2 = static_cast<int>(control->GetPosition().x + control->GetWidth());
    const int y2 = static_cast<int>(control->GetPosition().y + control->GetHeight());
    control->SetScaleVector(hgeVector(static_cast<float>(x2 - x1) / sprite->GetWidth(),
                                      static_cast<float>(y2 - y1) / sprite->GetHeight()));
    control->RemoveAllAnimations();
    FrameRecord frame;
    frame.sprite = sprite;
    control->AddSingleFrameAnimation(frame, nullptr);
    control->SetAnimation(0);
    control->SetCurrentFrameIndex(0);
}

hgeSprite* MakeFittedSprite(CBaseGui* control, HTEXTURE texture)
{
    if (!control || !texture || !g_pHGE)
        return nullptr;
    const float width = static_cast<float>(g_pHGE->Texture_GetWidth(texture, false));
    const float height = static_cast<float>(g_pHGE->Texture_GetHeight(texture, false));
    auto* sprite = new hgeSprite(texture, 0.0f, 0.0f, width, height);
    FitSprite(control, sprite);
    return sprite;
}

// ------------------------------------------------------ CPlayGameConfirmDialog

CPlayGameConfirmDialog::~CPlayGameConfirmDialog()
{
    delete m_pScreenshotSprite;
    m_pScreenshotSprite = nullptr;
    ConfirmFreeTexture(m_hScreenshot);
}

void CPlayGameConfirmDialog::ReleaseImages()
{
    delete m_pScreenshotSprite;
    m_pScreenshotSprite = nullptr;
    ConfirmFreeTexture(m_hScreenshot);
    if (CBaseGui* picture = FindControl("screen_image"))
        picture->CAnimObject::Release();
}

void CPlayGameConfirmDialog::Show()
{
    ReleaseImages();
    Profile* profile = ProfileManager::GetCurrentProfile();
    m_hScreenshot = ConfirmLoadProfileScreenshot(profile);
    if (CBaseGui* picture = FindControl("screen_image")) {
        if (hgeSprite* inProgress = ConfirmNamedSprite(this, picture, "spt_game_in_progress"))
            FitSprite(picture, inProgress);
        else if (m_hScreenshot)
            m_pScreenshotSprite = MakeFittedSprite(picture, m_hScreenshot);
    }
    const bool finished = profile && profile->GetProgress().m_bGameFinished != 0;
    ConfirmLayOutButtons(this, profile ? &finished : nullptr);
    CXDialog::Show();
}

void CPlayGameConfirmDialog::OnClosed()
{
    CXDialog::OnClosed();
    ReleaseImages();
}

// ------------------------------------------------- CPlayGameConfirmDialogExtra

CPlayGameConfirmDialogExtra::~CPlayGameConfirmDialogExtra()
{
    for (int i = 0; i < 2; ++i) {
        delete m_pScreenshotSprite[i];
        m_pScreenshotSprite[i] = nullptr;
        ConfirmFreeTexture(m_hScreenshot[i]);
    }
}

void CPlayGameConfirmDialogExtra::ReleaseImages()
{
    for (int i = 0; i < 2; ++i) {
        delete m_pScreenshotSprite[i];
        m_pScreenshotSprite[i] = nullptr;
        ConfirmFreeTexture(m_hScreenshot[i]);
    }
    for (const char* name : {"screen_image", "screen_image_extra"}) {
        if (CBaseGui* picture = FindControl(name))
            picture->CAnimObject::Release();
    }
}

void CPlayGameConfirmDialogExtra::Show()
{
    ReleaseImages();
    Profile* profile = ProfileManager::GetCurrentProfile();
    Profile* companion = profile ? ProfileManager::GetExtraProfile(profile->name) : nullptr;
    if (!profile || !companion)
        return;

    Profile* owners[2] = {profile, companion};
    const char* pictures[2] = {"screen_image", "screen_image_extra"};
    for (int i = 0; i < 2; ++i) {
        CBaseGui* picture = FindControl(pictures[i]);
        if (!picture)
            continue;
        if (owners[i]->GetProgress().m_bGameFinished != 0) {
            if (hgeSprite* done = ConfirmNamedSprite(this, picture, "spt_game_finished")) {
                FitSprite(picture, done);
            } else {
                m_hScreenshot[i] = ConfirmLoadProfileScreenshot(owners[i]);
                m_pScreenshotSprite[i] = MakeFittedSprite(picture, m_hScreenshot[i]);
            }
            continue;
        }
        m_hScreenshot[i] = ConfirmLoadProfileScreenshot(owners[i]);
        if (m_hScreenshot[i]) {
            if (hgeSprite* inProgress = ConfirmNamedSprite(this, picture, "spt_game_in_progress"))
                FitSprite(picture, inProgress);
            else
                m_pScreenshotSprite[i] = MakeFittedSprite(picture, m_hScreenshot[i]);
        } else if (hgeSprite* notStarted = ConfirmNamedSprite(this, picture, "spt_game_not_started")) {
            FitSprite(picture, notStarted);
        }
    }

    const bool finished = profile->GetProgress().m_bGameFinished != 0;
    ConfirmLayOutButtons(this, &finished);
    if (CBaseGui* next = FindControl("button_continue_game_extra"))
        next->SetEnable(companion->GetProgress().m_bGameFinished == 0);
    if (CBaseGui* fresh = FindControl("button_new_game_extra")) {
        if (companion->GetProgress().m_bStarted == 0)
            fresh->SetEnable(false);
    }
    CXDialog::Show();
}

void CPlayGameConfirmDialogExtra::OnClosed()
{
    CXDialog::OnClosed();
    ReleaseImages();
}
