// The tool tip: a popup that never blocks input, made of a three-piece
// frame ("up", a stretching "middle", "down"), a picture ("spt_desc") and
// three texts ("title_text", "desc_text", "extra_text"). Its owner fills
// it, moves it near the pointer (kept inside the game's default window)
// and shows or hides it every frame as needed; the frame grows with the
// text.
//
// Ownership: the pieces are the tool tip's own controls, looked up at
// Init and not owned here.
//
// Main thread only.
#pragma once

#include <string>

#include "gui/core/CXDialog.h"

class hgeSprite;

class CToolTip : public CXDialog {
public:
    static constexpr float kInitialTextBottom = 100.0f;

    CToolTip() = default;

    bool Init() override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;
    // Shown and hidden without the dialog ceremony: no tween, sound or music.
    void Close(int result) override;
    void Show() override;
    bool IsNonModal() const override { return true; }

    virtual int TipHook(int first, int second);
    virtual void MoveTo(float x, float y);
    // Keeps the whole tip inside the game's default window.
    virtual void SetClampedPosition(float x, float y);
    // The picture the achievements dialog passes; the tip draws its own.
    virtual void SetPicture(const std::string& picture);

    void SetTitleText(const std::wstring& text);
    void SetDescText(const std::wstring& text);
    void SetExtraText(const std::wstring& text);
    void SetPicture(hgeSprite* sprite);

    float GetTextBottom() const { return m_fTextBottom; }

private:
    CBaseGui* m_pUp = nullptr;
    CBaseGui* m_pMiddle = nullptr;
    CBaseGui* m_pDown = nullptr;
    CBaseGui* m_pPicture = nullptr;
    CBaseGui* m_pTitle = nullptr;
    CBaseGui* m_pDesc = nullptr;
    CBaseGui* m_pExtra = nullptr;
    float m_fTextBottom = kInitialTextBottom;
};
