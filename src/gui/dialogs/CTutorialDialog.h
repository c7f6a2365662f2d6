// The tutorial dialog: explains one game situation at a time with a
// background picture, a caption, a description and a looping animation,
// all from one entry of "data/scripts/Game/tutorial.xml". An entry is
// picked by the name of an inventory object or by a game type number.
//
// Ownership: the dialog owns its entries and their animation instances;
// the background sprites belong to the main resource script.
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "gui/core/CXDialog.h"
#include "xml/THintBehavior.h"

class hgeSprite;

// What an entry holds while the dialog lives: its background sprite (the
// main script's; null for an unknown name) and its animation instance.
struct TutorialRuntime {
    hgeSprite* back = nullptr;
    int animation = -1;
};

class CTutorialDialog : public CXDialog {
public:
    static constexpr const char* kTutorialFile = "data/scripts/Game/tutorial.xml";

    CTutorialDialog() = default;
    ~CTutorialDialog() override;

    bool Init() override;
    void Update(float dt) override;
    void Render(const RenderState& state) override;
    CBaseGui* Clone() override;

    // Replaces the entries with the file's; false (no entries) when the file
    // is missing, broken or not a tutorial file.
    bool LoadTutorials(const std::string& path);
    // Select the first entry that matches; false, and the shown entry kept,
    // when none does.
    bool ShowForInventoryObject(const std::string& name);
    bool ShowForGameType(int gameType);

    int GetCurrentEntry() const { return m_nCurrentEntry; }
    const std::vector<TTutorial>& GetEntries() const { return m_entries.Array; }

private:
    void FreeEntries();
    void SelectEntry(int index);
    bool HasCurrentEntry() const;

    TTutorialDesc m_entries;
    std::vector<TutorialRuntime> m_vRuntime;  // parallel to the entries
    int m_nCurrentEntry = -1;
};
