// The GUI manager's answers to the scene objects' GUI queries: controls by
// slot and name, their positions, visibility and texts, the dialog on top,
// the task dialog and the busy count. The manager keeps one and binds it
// for its lifetime.
//
// Main thread.
#pragma once

#include "scene/services/GuiQueries.h"

class CGuiManager;

class GuiSceneQueries final : public GuiQueries {
public:
    explicit GuiSceneQueries(CGuiManager& manager) : m_manager(manager) {}

    CBaseGui* FindControl(int interfaceSlot, const char* name) override;
    CBaseGui* FindElement(const char* name) override;
    CBaseGui* FindChild(CBaseGui* parent, const char* name) override;
    void ShowControl(CBaseGui* control, bool shown) override;
    bool IsShown(const CBaseGui* control) override;
    void SetText(CBaseGui* control, const std::string& text) override;
    bool ElementCentre(const CBaseGui* element, hgeVector* centre) override;
    bool ControlPosition(const char* name, hgeVector* screen) override;
    std::string TopDialogName() override;
    bool IsTaskDialogOpen() override;
    int BlockingDialogCount() override;

private:
    CGuiManager& m_manager;
};
