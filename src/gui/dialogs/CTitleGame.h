// The game title panel: shows a game's title and introduction text when the
// game starts ("title_game_dialog"). The game flow fills it for each game;
// it closes by its "button_close", always accepted. Its backdrop
// "BgBackGround" is drawn by the panel itself, and nothing is drawn while a
// second blocking dialog lies over the game.
//
// Main thread only.
#pragma once

#include <string>

#include "gui/core/CXDialog.h"

class CTitleGame : public CXDialog {
public:
    CTitleGame();
    ~CTitleGame() override;

    void Release() override;
    void Draw() override;
    // The stage's drawing: the backdrop at the panel's opacity, under the
    // title, the text and the close button.
    void Render(const RenderState& state) override;
    bool Init() override;
    void Close(int result) override;
    void Show() override;
    CBaseGui* Clone() override;

    // UTF-8 texts for the "title" and "text" controls.
    void SetTitle(const std::string& utf8);
    void SetText(const std::string& utf8);
    using CBaseGui::SetText;

private:
    CBaseGui* m_pTitle = nullptr;
    CBaseGui* m_pText = nullptr;
};
