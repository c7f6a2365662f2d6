// The play confirmations of the main menu: dialogs that stand between a
// click on Play and the start of play, showing the saved game's picture and
// offering continue, new game or restart as the profile's progress allows.
// "play_game_confirm_dialog" covers the main game;
// "play_game_confirm_dialog_extra" covers the main game and the profile's
// extra-content companion side by side. The buttons' clicks belong to the
// main-menu scene, which listens to their click events; these dialogs only
// show, hide, enable and disable them.
//
// Ownership: each dialog owns the screenshot textures and sprites it made,
// from one Show until it closes or shows again. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/hge.h"
#include "gui/core/CXDialog.h"

class hgeSprite;

// The saved picture is written by the game itself and is a screen's worth;
// a larger file is not a picture we made, and is not read.
constexpr uint64_t kMaxScreenshotBytes = 64ull * 1024 * 1024;

// The texture of the file "screen" in the folder (which ends in a
// separator), or null when it is missing, empty, larger than
// kMaxScreenshotBytes, unreadable or no image.
HTEXTURE LoadScreenshot(const std::string& folder);
// Puts the sprite on the control, scaled to fill the control's rectangle.
void FitSprite(CBaseGui* control, hgeSprite* sprite);
// A new sprite over the whole texture, fitted on the control; the caller
// owns it. Null without texture or control.
hgeSprite* MakeFittedSprite(CBaseGui* control, HTEXTURE texture);

class CPlayGameConfirmDialog : public CXDialog {
public:
    CPlayGameConfirmDialog() = default;
    ~CPlayGameConfirmDialog() override;

    void Show() override;
    void OnClosed() override;

    // Drops the screenshot and the picture the control shows.
    void ReleaseImages();
    HTEXTURE GetScreenshotTexture() const { return m_hScreenshot; }
    hgeSprite* GetScreenshotSprite() const { return m_pScreenshotSprite; }

private:
    HTEXTURE m_hScreenshot = nullptr;
    hgeSprite* m_pScreenshotSprite = nullptr;
};

class CPlayGameConfirmDialogExtra : public CXDialog {
public:
    // Picture 0 is the main game's, picture 1 the extra content's.
    static constexpr int kMainPicture = 0;
    static constexpr int kExtraPicture = 1;

    CPlayGameConfirmDialogExtra() = default;
    ~CPlayGameConfirmDialogExtra() override;

    void Show() override;
    void OnClosed() override;

    void ReleaseImages();
    HTEXTURE GetScreenshotTexture(int picture) const { return m_hScreenshot[picture]; }
    hgeSprite* GetScreenshotSprite(int picture) const { return m_pScreenshotSprite[picture]; }

private:
    HTEXTURE m_hScreenshot[2] = {nullptr, nullptr};
    hgeSprite* m_pScreenshotSprite[2] = {nullptr, nullptr};
};

