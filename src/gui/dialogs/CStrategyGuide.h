// The strategy guide: a dialog that pages through a walkthrough read from
// its own XML file ("data_file"). An optional table of contents comes
// first, its lines links to the chapters; then every page of every
// chapter, each with a caption, lines of text and up to five pictures on
// the buttons "btn_image_0".."btn_image_4". A clicked picture opens large
// in the dialog named by "open_dialog". The page shown last is kept in the
// player's progress, so the guide reopens where it was left.
//
// Ownership: the guide owns its pages and its resource script; the
// picture sprites belong to that script.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/core/CXDialog.h"

class hgeResourceManager;
class hgeSprite;

// One line of a guide page; table-of-contents lines are links.
struct GuideLine {
    std::wstring text;
    bool link = false;
};

// One picture of a page: its sprite name and the picture button it goes to.
struct GuidePicture {
    std::string src;
    int position = 0;
    hgeSprite* sprite = nullptr;  // resolved on first display; the script's
};

struct GuidePage {
    std::wstring title;
    std::vector<GuideLine> lines;
    std::vector<GuidePicture> pictures;
};

class CStrategyGuide : public CXDialog {
public:
    static constexpr int kPictureButtons = 5;

    CStrategyGuide() = default;
    ~CStrategyGuide() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    bool IsChildVisible(CBaseGui* child) override;
    void OnLinkedObjectChanged(BaseObject* child) override;
    void Close(int result) override;
    void Show() override;
    CBaseGui* Clone() override;

    // False when the path is empty or the file cannot be read.
    bool LoadGuideFile(const std::string& path);
    void ShowPage();
    void TurnPage(bool forward);
    void ShowFirstPage();

    int GetCurrentPage() const { return m_nCurrentPage; }
    int GetPageCount() const { return static_cast<int>(m_vPages.size()); }
    const GuidePage* GetPage(int index) const;
    float GetPictureScale() const { return m_fPictureScale; }

private:
    void FreePages();
    void Subscribe();
    void OnPictureClicked(CBaseGui* button);
    void TrackContents();
    bool IsPictureButton(CBaseGui* child) const;
    CBaseGui* FindNamedControl(const char* parameter);
    CBaseGui* FindGuideControl(const std::string& name);
    void HideNotepadButton();

    hgeResourceManager* m_pResources = nullptr;
    std::vector<std::unique_ptr<GuidePage>> m_vPages;
    int m_nCurrentPage = 0;
    float m_fPictureScale = 100.0f;
};
