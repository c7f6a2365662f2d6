// The small pop-up that announces an obtained resource: an icon, a
// localised text with the number obtained, the total and what is left, and
// optionally a shortcut button to the shop or the pets dialog.
//
// The interface holds one instance named "ResourceObtainDialog" as a
// template: it is never drawn nor animated. The pop-up manager copies it
// (ClonePopup), gives the copy a resource and a count (SetResource), places
// and shows it; the copy ends itself after its life time or on a click on
// it, and tells the manager.
//
// The texts and pictures per resource come from one data file read once
// into a table every instance shares; the totals come from the game
// parameters' resource counts. Both tables live for the rest of the run
// (ClearResourceTables empties them, for tests).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CXDialog.h"

class CResourceObtainDialog : public CXDialog {
public:
    static constexpr const char* kDataFile = "Data/Gui/Dialogs/Resource_Obtain_Dialog/dialog_params.xml";

    // One resource's look in the pop-up.
    struct Description {
        std::string localizedText;
        std::string localizedTextFont;
        std::string image;
        std::string openDialogByClick;
        std::string showButton;
        hgeVector textPos;
        std::string countText;
    };

    CResourceObtainDialog();
    ~CResourceObtainDialog() override;

    bool Init() override;
    void Animate(float dt) override;
    // The template draws nothing.
    void Render(const RenderState& state) override;
    void Show() override;
    CBaseGui* Clone() override;

    // Answers false; nothing asks it of this pop-up.
    virtual bool IsSpecialPopup() { return false; }
    // Makes (when dialog is null) and fills a copy of this pop-up named
    // name, its sub-controls included.
    virtual void ClonePopup(const char* name, CXDialog*& dialog);

    void SetResource(const std::string& name, int count);
    void SetTemplate(bool isTemplate) { m_bTemplate = isTemplate; }
    bool IsTemplate() const { return m_bTemplate; }
    bool IsFinished() const { return m_bFinished; }
    float GetElapsed() const { return m_fElapsed; }
    float GetLifeTime() const { return m_fLifeTime; }
    const std::string& GetResourceName() const { return m_srResource; }
    int GetCount() const { return m_nCount; }

    // The press of the shop or pets button.
    void OnShowButtonPressed();

    static const Description* FindDescription(const std::string& resource);
    static void ClearResourceTables();

private:
    void CopyPopupFields(const CResourceObtainDialog& source);
    std::wstring ReplaceValues(std::wstring text) const;

    float m_fElapsed = 0.0f;
    float m_fLifeTime = 0.0f;
    std::string m_srResource;
    int32_t m_nCount = 0;
    bool m_bTemplate = true;
    bool m_bFinished = false;
};
