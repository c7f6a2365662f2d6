// The dialog base: a GUI element (kind 2) that opens and closes with a
// result code. States: 3 closed, 0 opening, 1 open, 2 closing, 4 waiting
// before closing.
//
// Main thread. For now a dialog opens and closes at once; its tweens,
// blackout, layers and buttons will live here.
#pragma once

#include <string>

#include "gui/core/CBaseGui.h"

class CXDialog : public CBaseGui {
public:
    static constexpr int kOpening = 0;
    static constexpr int kOpen = 1;
    static constexpr int kClosing = 2;
    static constexpr int kClosed = 3;
    static constexpr int kWaiting = 4;

    CXDialog();

    CBaseGui* Clone() override;
    void CloneTree(const std::string& name, CBaseGui*& element) override;

    int GetState() const { return m_nState; }
    bool IsOpen() const { return m_nState == kOpen; }
    // Non-modal dialogs leave the scene below playable.
    bool IsNonModal() const { return m_bNonModal; }
    void SetNonModal(bool nonModal) { m_bNonModal = nonModal; }
    int GetResult() const { return m_nResult; }

    virtual void Show();
    virtual void ShowWithArg(const std::string& argument);
    virtual void Close(int result);
    // The argument of a "WatchMovie" opening that the dialog does not use.
    virtual void IgnoreArgument(const std::string& argument) { (void)argument; }
    void SetPlaySoundOnce(bool once) { m_bPlaySoundOnce = once; }
    const std::string& GetArgument() const { return m_srArgument; }

protected:
    void CopyDialogFields(const CXDialog& source);

    int m_nState = kClosed;
    int m_nResult = 0;
    bool m_bNonModal = false;
    bool m_bPlaySoundOnce = false;
    std::string m_srArgument;
};
