// One loaded interface: the controls of one "gui" file or of one nested
// "gui" node, with its resource group, offset, states (alternative sets of
// controls swapped in by content) and optional mouse parallax.
//
// Ownership: the interface holds raw pointers. Its controls live in the
// display tree (slot interfaces) or in their owner's child list; the
// free function ReleaseInterface with destroy set is the one place that
// deletes them, with the nested interfaces of the registry, the parallax
// and the resource group. The destructor frees only the containers.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class CBaseGui;
class GuiMouseParallax;
class hgeResourceManager;

namespace pugi {
class xml_node;
}

class CInterface {
public:
    // The id of nested and stand-alone interfaces.
    static constexpr int kNestedId = 7;

    CInterface() = default;
    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;
    virtual ~CInterface();

    // Init and Update(0) of each top-level control, then of state 1's
    // controls; once per interface. A null control stops it, unfinished.
    void Init();
    // Activates a state by swapping contents into the shown controls.
    void SetState(int id);
    CBaseGui* FindControl(const std::string& name) const;
    int GetControlIdByName(const char* name) const;
    int IndexOfControl(const CBaseGui* control) const;
    void SwapControls(CBaseGui* a, CBaseGui* b);
    hgeVector GetAbsolutePosition() const;
    void SetSkin(int number, bool propagate);
    void SetOpacity(uint8_t opacity);
    void SetScale(const hgeVector& scale);
    GuiMouseParallax* GetParallax() const { return m_pParallax; }
    // Creates the parallax from the node's "mouse_move_parallax" child.
    void ReadParallax(const pugi::xml_node& gui);
    void UpdateParallax(float dt);
    void UpdateWithOffset(float dt);
    // Key and character delivery to the enabled top-level controls.
    void OnChar(int character);
    void OnKey(int keyCode);

    int32_t m_nId = -1;
    std::string m_srName;
    std::map<int32_t, CInterface*> m_mapNested;
    std::vector<CBaseGui*> m_vControls;
    hgeVector m_vOffset;
    CInterface* m_pParent = nullptr;
    bool m_bInitialised = false;
    bool m_bSharedResources = false;
    hgeResourceManager* m_pResources = nullptr;
    CBaseGui* m_pOwner = nullptr;
    std::map<int32_t, std::vector<CBaseGui*>> m_mapStates;
    int32_t m_nCurrentState = -1;
    hgeVector m_vScale{1.0f, 1.0f};
    GuiMouseParallax* m_pParallax = nullptr;
    // A copy of another interface shares its parallax without owning it.
    bool m_bOwnsParallax = true;
};

// Releases what an interface holds: the parallax, the controls (destroyed
// with destroy set, else told OnInterfaceReleased), and with destroy also
// the state lists, the nested interfaces and the resource script.
void ReleaseInterface(CInterface* interface, bool destroy);
