#include "gui/widgets/CInventory.h"

#include <cstdio>
#include <string>

#include "engine/services/Service.h"
#include "gamedata/InventoryItemList.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/services/ControlCenterGui.h"
#include "scene/services/InventoryView.h"

// The inventory answers the scene's flights for as long as it lives.
class CInventory::Answers : public InventoryView {
public:
    explicit Answers(CInventory& inventory) : m_inventory(inventory) {}

    bool Slot(int slot, InventorySlotInfo* info) override
    {
        if (!m_inventory.IsVisible(true))
            return false;
        info->position = m_inventory.GetSlotPosition(slot);
        info->width = m_inventory.GetSlotWidth();
        info->height = m_inventory.GetSlotHeight();
        info->alpha = m_inventory.GetAlpha();
        return true;
    }
    bool TakeItem(const std::string& name, hgeVector* start, hgeSprite** sprite) override
    {
        // The strip is there even when it lacks the item: the flight then
        // has no picture and lands at once.
        if (!m_inventory.TakeItem(name, start, sprite))
            *sprite = nullptr;
        return true;
    }

private:
    CInventory& m_inventory;
    ScopedBind<InventoryView> m_bind{*this};
};

CInventory::CInventory() : m_pAnswers(std::make_unique<Answers>(*this)) {}

CInventory::~CInventory() = default;

CBaseGui* CInventory::Clone()
{
    auto* copy = new CInventory();
    copy->CopyStripFrom(*this);
    copy->m_nOpenState = m_nOpenState;
    FinishClone(copy);
    return copy;
}

void CInventory::Update(float dt)
{
    CMultiElement::Update(dt);
    if (m_bRefreshPending) {
        m_bRefreshPending = false;
        RefreshState();
    }
}

void CInventory::RefreshState(const std::string& name)
{
    AppendProfileLog("CInventory::RefreshState start");
    Profile* profile = ProfileManager::GetCurrentProfile();
    InventoryItemList empty;
    InventoryItemList& items =
        profile ? profile->GetProgress().GetOrAddGameRecord(PlayState::currentPlayer).items : empty;
    int sceneGame = -1;
    int sceneCategory = 0;
    Service<ControlCenterGui>::Get().InventoryScene(&sceneGame, &sceneCategory);
    auto belongs = [&](const InventoryItemRecord& item) {
        return item.attributeA == sceneCategory && (item.attributeB == -1 || item.attributeB == sceneGame);
    };

    for (int i = GetElementCount() - 1; i >= 0; --i) {
        const InventoryItemRecord* item = items.Find(m_vElements[static_cast<size_t>(i)].name);
        if (!item || !belongs(*item))
            RemoveElementAt(i);
    }
    for (const InventoryItemRecord& item : items.items) {
        if (!belongs(item))
            continue;
        // An item whose object is still flying in shows when it lands.
        const bool busy = IndexOf(item.name) >= GetElementCount();
        if (busy && item.name != name)
            continue;
        const int index = IndexOf(item.name);
        const InvElement* element = GetElementAt(index);
        if (element && element->count == item.count)
            continue;
        AddElement(item.name, item.count, element ? index : -1, 0, true, item.attributeB,
                   item.sourceText.empty() ? item.name : item.sourceText);
    }
    if (GetElementCount() > 0 && m_nScrollIndex >= GetElementCount())
        m_nScrollIndex = GetElementCount() - 1;
    for (const InvElement& element : m_vElements) {
        char line[512];
        std::snprintf(line, sizeof(line), "Inv item: %s (%s) n: %d", element.name.c_str(), element.descName.c_str(),
                      element.count);
        AppendProfileLog(line);
    }
    AppendProfileLog("CInventory::RefreshState end");
}

void CInventory::MarkNew(const std::string& name)
{
    if (InvElement* element = FindElement(name))
        element->isNew = true;
}

bool CInventory::TakeItem(const std::string& name, hgeVector* point, hgeSprite** picture)
{
    const int index = IndexOf(name);
    InvElement* element = GetElementAt(index);
    if (!element)
        return false;
    // The player sees the item leave from its slot.
    if (index < m_nScrollIndex || index >= m_nScrollIndex + m_nVisibleCount)
        ScrollTo(index);
    *point = GetSlotPosition(index);
    *picture = element->icon;
    if (--element->count <= 0)
        RemoveElement(name);
    return true;
}

CBaseGui* CInventory::GetBackControl()
{
    return FindChildByName("back_inv", false, true);
}
