// The popup dialogs: the small hint bubbles of the GUI, a nine-slice frame
// around a localised text with optional extra sprites. They are not GUI
// elements. One list, read from
// "Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml", holds the popup
// descriptions and one display record: the popup asked for, its text and
// where it stands. Hovered elements ask for their popup every frame; the
// stage counts the display down (UpdateTimer) and draws it after the scene
// (RenderCurrent).
//
// Ownership: the list is a singleton made by the first GetPopupDialogs that
// reads the file and freed by ReleasePopupDialogs at shutdown. Frame
// textures, sprites and fonts belong to the resource scripts and the font
// library.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/hge.h"
#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "xml/StaticText.h"

class BitMapFont;
class hgeFont;
class hgeSprite;
struct RenderState;

// What an element asks to see; passed by value.
struct PopupRequest {
    std::string name;        // popup description
    std::string text;        // localisation token
    float x = 9999.0f;       // both 9999: at the mouse
    float y = 9999.0f;
    bool relative = false;   // x, y are added to the mouse position
    float fadeTime = 0.2f;   // grow-in seconds
    bool fade = false;       // the alpha rises with the grow-in
    float hold = 0.0f;       // seconds up after the last request, before the fade-out
    float fadeOut = 0.0f;    // seconds of fading at the end of the hold
};

// A popup description with what it needs on screen: the nine frame quads,
// the resolved font and its own grow-in state.
class CPopupDialogRuntime : public CPopupDialog {
public:
    CPopupDialogRuntime() = default;
    explicit CPopupDialogRuntime(const CPopupDialog& description);

    // Texture coordinates of the frame pieces and the font; no texture, or
    // one of no size, leaves the quads empty.
    void BuildNineSlice(HTEXTURE texture);
    // Draws the popup grown out of the anchor and advances its grow-in.
    void Render(float x, float y, const std::wstring& text);
    // The frame's alpha: alpha x progress while fading in, else alpha.
    int GetAlpha() const;

    // Quads in the order top-left, top, top-right, left, centre, right,
    // bottom-left, bottom, bottom-right.
    const hgeQuad& GetQuad(int index) const { return m_quads[index]; }
    const hgeRect& GetLocalRect() const { return m_localRect; }
    const hgeVector& GetAnchor() const { return m_anchor; }
    const hgeVector& GetTopLeft() const { return m_topLeft; }
    const hgeVector& GetTextPos() const { return m_textPos; }
    const std::wstring& GetCurrentText() const { return m_currentText; }
    float GetProgress() const { return m_progress; }
    hgeFont* GetHgeFont() const { return m_pHgeFont; }
    BitMapFont* GetBitmapFont() const { return m_pBitmapFont; }
    void ClearCurrentText() { m_currentText.clear(); }

    int alpha = 255;
    float fadeTime = 0.2f;
    bool fade = false;

private:
    void Layout(float width, float height);
    void RenderExtraSprites(float scale);

    hgeQuad m_quads[9] = {};
    HTEXTURE m_texture = nullptr;
    hgeFont* m_pHgeFont = nullptr;
    BitMapFont* m_pBitmapFont = nullptr;
    std::wstring m_currentText;
    float m_progress = 1.0f;
    hgeVector m_anchor;
    hgeVector m_topLeft;
    hgeVector m_textPos;
    hgeRect m_localRect;
    // One per extra sprite, looked up on first use.
    std::vector<hgeSprite*> m_extraSprites;
    std::vector<bool> m_extraLooked;
};

class PopupDialogs {
public:
    // Reads the popup file, else the one "popup_path" names; false when
    // neither gives a list.
    bool Load();

    void Display(const PopupRequest& request);
    void Show(const std::string& name, const std::string& token);
    void ShowAt(const std::string& name, const std::string& token, float x, float y, bool relative);
    void ShowWide(const std::string& name, const std::wstring& token);
    void ShowWideAt(const std::string& name, const std::wstring& token, float x, float y, bool relative);
    // Clears the display record.
    void Hide();
    // Counts the shown popup's hold and fade-out down.
    void UpdateTimer(float dt);
    // Draws the shown popup above the stage's tree, then clears the display
    // record unless its hold lasts (or a modal dialog or movie took over).
    void RenderCurrent(const RenderState& state);

    // A hovered element asks for its popup: "popup name|text token". Any
    // other form clears the display. Nothing without a popup list.
    static void ShowFromParam(const std::string& param);
    static void ShowFromParamAt(const std::string& param, float x, float y);
    // The last request's popup name and text, and how many were made
    // (what elements asked for, list or not).
    static const std::string& GetRequestedDialog();
    static const std::string& GetRequestedText();
    static int GetRequestCount();

    // The first description of that name, or null.
    CPopupDialogRuntime* FindDialog(const std::string& name);
    const std::vector<CPopupDialogRuntime>& GetDialogs() const { return m_dialogs; }
    const std::string& GetDisplayName() const { return m_displayName; }
    const std::wstring& GetDisplayText() const { return m_displayText; }
    const hgeVector& GetDisplayPos() const { return m_displayPos; }
    float GetRemaining() const { return m_remaining; }
    int GetDisplayAlpha() const { return m_displayAlpha; }

private:
    std::vector<CPopupDialogRuntime> m_dialogs;
    std::string m_displayName;
    hgeVector m_displayPos = hgeVector(9999.0f, 9999.0f);
    std::wstring m_displayText;
    float m_remaining = 0.0f;
    float m_fadeOut = 0.0f;
    int m_displayAlpha = 255;
};

// The popup list, read on first use; null when no file gives one. After a
// failed read the files are tried again only once a second has passed, as
// hovered elements ask every frame.
PopupDialogs* GetPopupDialogs();
// Frees the popup list at shutdown; nothing when it was not loaded. The
// next GetPopupDialogs reads the files at once.
void ReleasePopupDialogs();

// The millisecond clock of the retry wait (the platform's by default; tests
// put theirs). Null puts the platform's back.
using PopupRetryClock = uint32_t (*)();
void SetPopupRetryClock(PopupRetryClock clock);
