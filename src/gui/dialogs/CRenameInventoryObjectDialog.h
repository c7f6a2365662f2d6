// The dialog that lets the player name certain objects of their own when
// they arrive in the inventory. The data file lists those objects; when
// the game puts one into the inventory (game event 3, its name as the first
// argument) it becomes pending, and when its flight into the inventory ends
// (game event 4) the dialog named "rename_inventory_object_dialog" of the
// current interface opens with an edit field. The name given is stored in
// the current profile for that inventory item; a listed object may also
// move a world object of the running game on to its next state.
//
// While an object is pending the dialog is busy, so the game waits for it.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/CXDialog.h"

class CEditField;

// One object that can be renamed.
struct TRenameInventoryObject {
    std::string name;         // the inventory object's name, compared exactly
    std::string iterate_obj;  // a world object to move on once named; empty for none
    int32_t n_obj = 0;        // the game number given with that world object
};

class CRenameInventoryObjectDialog : public CXDialog {
public:
    static constexpr const char* kDialogName = "rename_inventory_object_dialog";

    CRenameInventoryObjectDialog() = default;
    ~CRenameInventoryObjectDialog() override;

    bool Init() override;
    void Update(float dt) override;
    void Show() override;
    void Close(int result) override;
    bool IsBusy() override { return m_pPending != nullptr; }
    CBaseGui* Clone() override;

    // The game's events: an object went into the inventory, its hand-off
    // ended.
    void OnObjectToInventory();
    void OnObjectArrived();
    // The edit field's events: a character went in, Enter ended the typing.
    void OnFirstCharacter();
    void OnEnter();

    const std::vector<TRenameInventoryObject>& GetItems() const { return m_vItems; }
    const TRenameInventoryObject* GetPending() const { return m_pPending; }

private:
    void LoadItems();
    void StoreName(const std::wstring& text);

    std::vector<TRenameInventoryObject> m_vItems;
    const TRenameInventoryObject* m_pPending = nullptr;
    CEditField* m_pEdit = nullptr;
    CBaseGui* m_pOk = nullptr;
};
