// The credits: a list of entries, each a title and a description shown in
// two text controls of the dialog's interface, rolls upward through the
// scroll area at a steady speed, clipped to the clip rectangle, with the
// masks "top_alpha_mask" and "bottom_alpha_mask" drawn over its edges.
// Once the last title has left the top of the area the dialog closes
// itself with 1; any closing with a true result sends game event 33
// (group 1). The entries come from "Data/Scripts/system/credits.xml".
// Interface files make it by the class name "CCredits"; the main menu's
// "Help" opens it as "credits_dialog" when the game parameter
// "is_creep_credits" is set.
//
// Several entries share one pair of text controls: the dialog draws each
// entry by filling, moving and drawing the controls itself, so those
// controls (and the masks) are kept out of the stage's own drawing.
//
// Ownership: the text controls and masks belong to the dialog's interface.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "gui/core/CXDialog.h"
#include "xml/StaticText.h"

class CCredits : public CXDialog {
public:
    static constexpr const char* kCreditsPath = "Data/Scripts/system/credits.xml";
    // Game event (group 1) of a credits roll closed with a true result.
    static constexpr int kCreditsClosedEvent = 33;

    CCredits();
    ~CCredits() override;

    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    void Close(int result) override;
    void Show() override;

    float GetScroll() const { return m_fScroll; }
    bool IsFinished() const { return m_bFinished; }
    const TCredits& GetCredits() const { return m_Credits; }

private:
    void LoadCredits();
    // The entry control of that name, or null when the interface lacks it.
    CBaseGui* CreditsControl(const std::string& name) const;
    // The step of engine timer 1 when an engine runs, else the given one.
    static float RollStep(float dt);

    TCredits m_Credits;
    std::map<std::string, CBaseGui*> m_mapControls;  // not owned
    float m_fScroll = 0.0f;
    int32_t m_nSpeed = 0;
    float m_fGap = 0.0f;
    float m_fSpacingExtra = 0.0f;
    bool m_bFinished = false;
    CBaseGui* m_pTopMask = nullptr;     // not owned
    CBaseGui* m_pBottomMask = nullptr;  // not owned
};
