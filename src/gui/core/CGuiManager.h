// The GUI manager: the one object through which the rest of the game
// reaches the GUI. It holds the six interface slots (0 base game, 1 main
// menu, 2 hidden-object game, 3 splash, 4 intro, 5 empty), loads interface
// files into them, registers every element the loader makes under a unique
// id, keeps the registry of nested interfaces, creates controls by class or
// type name, and answers the lookups by which scenes, games and dialogs find
// their controls. It also keeps the open dialogs by layer and the focused
// element.
//
// One global, created by start-up after the engine, the file system and the
// game parameters, and deleted by shutdown after the stage. Main thread;
// the only datum a loading-screen thread reads is the GUI loading share
// (atomic).
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "engine/services/Service.h"
#include "gui/core/GuiSceneQueries.h"

class BaseObject;
class CBaseGui;
class CInterface;
class CXDialog;
class hgeResourceManager;

namespace pugi {
class xml_node;
}

class CGuiManager {
public:
    static constexpr int kSlotCount = 6;
    // The first id the nested-interface counter hands out.
    static constexpr int kFirstNestedId = 7;
    // Nested "ext_path" files may include others this deep at most.
    static constexpr int kMaxNestedFileDepth = 16;

    CGuiManager();
    CGuiManager(const CGuiManager&) = delete;
    CGuiManager& operator=(const CGuiManager&) = delete;
    virtual ~CGuiManager();

    // --------------------------------------------------------- slots
    int GetCurrentInterface() const { return m_nCurrentInterface; }
    // Sets the number only; files are loaded by SwitchInterface and
    // LoadInterfaceSlot.
    void SetCurrentInterface(int slot) { m_nCurrentInterface = slot; }
    CInterface* GetInterface(int slot) const;
    void SwitchInterface(int slot);
    bool LoadInterfaceSlot(int slot, const char* path);
    CInterface* LoadInterfaceFile(int id, const char* path);
    void InitInterface(int slot);
    void ReleaseCurrentInterface();
    void StopInterfaceSounds();
    bool IsReleasing() const { return m_bReleasing; }
    // True while an interface file loads (sounds started meanwhile wait).
    bool IsLoadingInterface() const { return m_bDeferSounds; }

    // ------------------------------------------------------ factories
    CBaseGui* CreateControl(const char* className);
    CBaseGui* CreateControlByType(const char* typeName);
    static int GetTypeIndex(const char* typeName);

    // -------------------------------------------------------- lookups
    CBaseGui* GetControl(int slot, const char* name) const;
    CBaseGui* GetControl(int slot, const std::string& name) const { return GetControl(slot, name.c_str()); }
    CBaseGui* FindControlDeep(int slot, const char* name) const;
    CBaseGui* FindControlRecursive(int slot, const char* name) const;
    CBaseGui* GetChildDeep(int slot, const char* name) const;
    void CollectControlsByType(int slot, int kind, std::vector<CBaseGui*>& out) const;
    CInterface* GetInterfaceById(int id) const;
    CBaseGui* FindElement(const std::string& uniqueName) const;
    void SetVisibleByUniqueName(const std::string& uniqueName, bool visible);
    void RegisterElement(CBaseGui* element);
    void UnregisterElement(int uniqueId, const CBaseGui* element = nullptr);
    CBaseGui* GetParentElement(const CBaseGui* element) const;
    // The control center's search: top-level controls of the current slot,
    // then deep in it, then the other slots, then every element by name.
    CBaseGui* FindGuiElement(const char* name) const;
    const std::map<int32_t, CBaseGui*>& GetElements() const { return m_mapElements; }

    // --------------------------------------------- dialogs and input
    // (CGuiManagerDialogs.cpp)
    std::map<int32_t, CXDialog*>& GetOpenDialogs() { return m_mapOpenDialogs; }
    // Enters a dialog that opens under its layer, puts the scene's blackout
    // under it, focuses, shows, relayers and enables it. False, and nothing
    // done, for null, a dialog already in, or a layer another one holds.
    bool AddOpenDialog(CXDialog* dialog);
    // Takes out a dialog whose closing has ended; the focus goes to the
    // new top dialog (it stays when none is left).
    void RemoveDialog(CXDialog* dialog);
    // Drops every open dialog but `keep` (none: all) without the closing
    // ceremony; each leaves closed and detached, ready to open again.
    void CloseDialogsExcept(CXDialog* keep);
    // Moves the scene's blackout under the topmost darkening dialog that
    // stays when `leaving` goes.
    void LowerBlackout(CXDialog* leaving);
    // The blackout's opacity for this frame: 200 under two or more
    // darkening dialogs, the one's alpha x scale x blackout / 255 under
    // one, else 0. Every scene update calls it with its blackout object.
    void UpdateBlackout(BaseObject* blackout);
    // The first open dialog in ascending layer with exactly that name.
    CXDialog* FindOpenDialog(const char* name) const;
    CXDialog* FindOpenDialog(const std::string& name) const { return FindOpenDialog(name.c_str()); }
    // Raised by the game control center while it stores the running games
    // into the profile: the busy count is 0 meanwhile.
    void SetGuiSuspended(bool suspended) { m_bGuiSuspended = suspended; }
    bool IsGuiSuspended() const { return m_bGuiSuspended; }
    // The mouse-over tests: a visible top-level control of the slot (not of
    // the excluded kind) under the engine's mouse; the open dialogs' child
    // interfaces first with HitTestGui. All false in the automatic test.
    bool IsMouseOverInterface(const hgeVector& point, int slot, int excludedKind, CBaseGui** out);
    bool HitTestGui(const hgeVector& point, int slot, CBaseGui** out, bool testPixels);
    bool HitTestInterface(const hgeVector& point, int slot, CBaseGui** out, CInterface* interface,
                          bool includeDialogs, bool testPixels);
    // The busy count: open blocking dialogs; with none, 1 while
    // "task_dialog" is shown and enabled; 0 while the GUI is suspended.
    int GetBlockingDialogCount() const;
    // The topmost open blocking dialog with blocking set, else the topmost
    // open non-modal one; null when there is none of that kind.
    CXDialog* GetTopDialog(bool blocking) const;
    void OnChar(int character);
    void OnKey(int keyCode);
    CBaseGui* GetFocus() const { return m_pFocus; }
    void SetFocus(CBaseGui* element) { m_pFocus = element; }
    // Forgets a dying element wherever the manager keeps it.
    void ForgetElement(const CBaseGui* element);

    // --------------------------------------------------------- loader
    bool LoadNestedInterface(CBaseGui* owner, const pugi::xml_node& root, CInterface* parent);
    bool LoadNestedInterfaceFile(CBaseGui* owner, const char* path, CInterface* parent);
    bool ParseStates(const pugi::xml_node& node, CInterface* interface, hgeResourceManager* resources);
    bool ParseControls(const pugi::xml_node& node, CInterface* interface, std::vector<CBaseGui*>& out,
                       hgeResourceManager* resources, const std::vector<CBaseGui*>* templates);
    CBaseGui* ParseControl(const pugi::xml_node& ctrl, CInterface* interface, hgeResourceManager* resources,
                           const std::vector<CBaseGui*>* templates, CBaseGui** matched);
    bool ParseSkins(const pugi::xml_node& node, CBaseGui* element);
    bool ReadCommonParam(const pugi::xml_node& node, CBaseGui* element, CInterface* interface);
    void ReadPadding(const pugi::xml_node& node, CBaseGui* element);
    bool LoadExternalControl(const std::string& path);
    bool ApplyControlPatch(const pugi::xml_node& node, CBaseGui* parent);

    // -------------------------------------------------------- counters
    // The next unique element id and nested-interface id (global, never
    // reused).
    static int NextUniqueId();
    static int PeekNestedId();
    static int TakeNestedId();
    // Registers a nested interface in the current slot's registry under a
    // new id and answers the id.
    int RegisterNested(CInterface* nested);

    // Interfaces a switch replaced, freed at shutdown.
    std::vector<CInterface*> m_vReplaced;

private:
    int32_t m_nCurrentInterface = -1;
    CInterface* m_pInterfaces[kSlotCount] = {};
    std::map<int32_t, CXDialog*> m_mapOpenDialogs;
    std::map<int32_t, CBaseGui*> m_mapElements;
    CBaseGui* m_pFocus = nullptr;
    bool m_bReleasing = false;
    bool m_bDeferSounds = false;
    bool m_bGuiSuspended = false;
    int m_nNestedFileDepth = 0;
    // The scene objects' GUI queries, answered while this manager lives;
    // the destructor lets them go before it tears the interfaces down.
    GuiSceneQueries m_sceneQueries{*this};
    std::optional<ScopedBind<GuiQueries>> m_sceneQueriesBind;
};

extern std::unique_ptr<CGuiManager> g_guiManager;

// The share of the loading progress the GUI fills (percent; the loading
// screen's other shares come from LoadingScreenShares); written on the game
// thread, read by the loading screen's thread.
extern std::atomic<float> g_guiLoadingShare;

// Registration of control classes: each subsystem that owns element classes
// registers their creators at start-up; a name without a creator behaves as
// an unknown one.
using GuiControlCreator = CBaseGui* (*)();
// Binds a creator to one of the class names; false for a name outside the
// table.
bool RegisterGuiClass(const char* className, GuiControlCreator creator);
// Binds a creator to a type kind (0 to 22, not 10); false outside.
bool RegisterGuiType(int kind, GuiControlCreator creator);
// The creator bound to a class name or a type kind, null when none (so a
// registration can be put back as it was).
GuiControlCreator GetGuiClassCreator(const char* className);
GuiControlCreator GetGuiTypeCreator(int kind);
// The class names the factory knows, in order.
int GetGuiClassNameCount();
const char* GetGuiClassName(int index);
// Registers the classes of the GUI core and widgets built so far.
void RegisterCoreGuiClasses();
