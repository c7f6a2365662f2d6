// The page viewer: shows one picture at a time, with optional texts drawn
// over it, a page counter ("tb_number") and previous and next buttons
// ("btn_prev", "btn_next"). The notepad fills it with the pictures of its
// entries and opens it. With "loop" paging wraps around and the buttons
// keep the look the interface gave them; without it the buttons are
// dimmed at the ends.
//
// Ownership: the pictures belong to their resource scripts and the text
// lists to their owner; the viewer keeps pointers only.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gui/core/CXDialog.h"

class hgeSprite;
struct StaticText;

// The page counter's text: the format given by data, with only integer
// conversions (%d, %i, %u, with flags and width) taking the values in turn
// and "%%" giving "%"; any other conversion, and one without a value left,
// is copied as written. The result holds at most 127 characters.
std::string FormatCounterText(const std::string& format, std::initializer_list<int> values);

class Viewer : public CXDialog {
public:
    static constexpr size_t kCounterLimit = 127;

    Viewer() = default;
    ~Viewer() override;

    void Release() override;
    void Draw() override;
    // The stage's drawing: the current page under the viewer's buttons.
    void Render(const RenderState& state) override;
    bool Init() override;
    void OnLinkedPosition(const hgeVector& position) override;
    void Close(int result) override;
    void Show() override;
    CBaseGui* Clone() override;

    // Ignored for null.
    void AddPicture(hgeSprite* picture);
    void AddPictures(const std::vector<hgeSprite*>& pictures);
    void AddOverlayList(std::vector<StaticText>& texts);
    unsigned GetPageCount() const { return static_cast<unsigned>(m_vPictures.size()); }
    void ClearPictures();
    void ClearOverlayLists() { m_vOverlays.clear(); }
    void NextPage();
    void PreviousPage();

    unsigned GetCurrentPage() const { return m_nCurrentPage; }
    bool IsLooping() const { return m_bLoop; }

private:
    void Refresh();
    void DrawPage(const hgeVector& at);

    std::vector<hgeSprite*> m_vPictures;
    std::vector<std::vector<StaticText>*> m_vOverlays;
    unsigned m_nCurrentPage = 0;
    bool m_bLoop = false;
    CBaseGui* m_pCounter = nullptr;
    CBaseGui* m_pPrev = nullptr;
    CBaseGui* m_pNext = nullptr;
};
