// The GUI manager: switching slots when the file does not load, release of
// the current interface, the replaced interfaces freed at shutdown, the
// lookups by name, unique name and id, the busy count, the top dialog, key
// delivery and forgetting a dying element.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "support/EngineFixture.h"

namespace {

std::vector<std::string> g_mgrJournal;
int g_mgrLiveControls = 0;

class MgrTestControl : public CBaseGui {
public:
    explicit MgrTestControl(const std::string& name, int kind = 0)
    {
        SetName(name);
        SetKind(kind);
        ++g_mgrLiveControls;
    }
    ~MgrTestControl() override { --g_mgrLiveControls; }

    void Release() override
    {
        const bool releasing = g_guiManager && g_guiManager->IsReleasing();
        g_mgrJournal.push_back("release " + GetName() + (releasing ? " while releasing" : ""));
    }
    void SetVisible(bool visible) override
    {
        BaseObject::SetVisible(visible);
        g_mgrJournal.push_back((visible ? "show " : "hide ") + GetName());
    }
    void OnChar(int character) override { g_mgrJournal.push_back(GetName() + " char " + std::to_string(character)); }
    void OnKey(int key) override { g_mgrJournal.push_back(GetName() + " key " + std::to_string(key)); }
};

class MgrTestDialog : public CXDialog {
public:
    MgrTestDialog(const std::string& name, bool nonModal)
    {
        SetName(name);
        SetNonModal(nonModal);
    }
    void OnChar(int character) override { g_mgrJournal.push_back(GetName() + " char " + std::to_string(character)); }
    void OnKey(int key) override { g_mgrJournal.push_back(GetName() + " key " + std::to_string(key)); }
};

int g_mgrInterfacesDeleted = 0;

class MgrTestInterface : public CInterface {
public:
    ~MgrTestInterface() override { ++g_mgrInterfacesDeleted; }
};

class GuiManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        previousEngine = g_pHGE;
        g_pHGE = engine;
        inputBefore = engine->Input_IsEnabled();
        g_mgrJournal.clear();
        g_mgrInterfacesDeleted = 0;
        liveBefore = g_mgrLiveControls;
        g_guiManager = std::make_unique<CGuiManager>();
        manager = g_guiManager.get();
    }

    void TearDown() override
    {
        for (int slot = 0; slot < CGuiManager::kSlotCount; ++slot)
            ReleaseInterface(manager->GetInterface(slot), true);
        for (CBaseGui* element : owned)
            DestroyElement(element);
        g_guiManager.reset();
        EXPECT_EQ(g_mgrLiveControls, liveBefore);
        engine->Input_SetEnabled(inputBefore);
        g_pHGE = previousEngine;
    }

    // A control placed in a slot: the slot's release destroys it.
    MgrTestControl* Place(int slot, const std::string& name, int kind = 0)
    {
        auto* control = new MgrTestControl(name, kind);
        manager->GetInterface(slot)->m_vControls.push_back(control);
        return control;
    }
    // An element outside the slots, destroyed by the fixture.
    template <class T, class... Args>
    T* Owned(Args&&... args)
    {
        T* element = new T(std::forward<Args>(args)...);
        owned.push_back(element);
        return element;
    }

    HGE_Impl* engine = nullptr;
    HGE* previousEngine = nullptr;
    bool inputBefore = true;
    int liveBefore = 0;
    CGuiManager* manager = nullptr;
    std::vector<CBaseGui*> owned;
};

// ------------------------------------------------------------- switching --

TEST_F(GuiManagerTest, ASwitchWhoseFileDoesNotLoadKeepsTheInterfaceButMakesTheSlotCurrent)
{
    for (int slot : {5, 1}) {
        CInterface* before = manager->GetInterface(slot);
        MgrTestControl* kept = Place(slot, "kept");
        engine->Input_SetEnabled(false);

        manager->SwitchInterface(slot);
        EXPECT_EQ(manager->GetCurrentInterface(), slot);
        EXPECT_EQ(manager->GetInterface(slot), before) << slot;
        EXPECT_EQ(manager->GetControl(slot, "kept"), kept) << slot;
        EXPECT_TRUE(engine->Input_IsEnabled()) << slot;
        EXPECT_FALSE(manager->IsLoadingInterface());
        EXPECT_TRUE(manager->m_vReplaced.empty());
    }

    engine->Input_SetEnabled(false);
    manager->SwitchInterface(-1);
    EXPECT_EQ(manager->GetCurrentInterface(), -1);
    EXPECT_TRUE(engine->Input_IsEnabled());
}

TEST_F(GuiManagerTest, LoadingASlotFailsWithoutSlotPathOrFileAndTouchesNothing)
{
    manager->SwitchInterface(5);
    CInterface* before = manager->GetInterface(2);
    EXPECT_FALSE(manager->LoadInterfaceSlot(-1, "Data/Gui/Hiding/main.xml"));
    EXPECT_FALSE(manager->LoadInterfaceSlot(2, nullptr));
    EXPECT_FALSE(manager->LoadInterfaceSlot(2, "no/such/interface.xml"));
    EXPECT_EQ(manager->GetInterface(2), before);
    EXPECT_EQ(manager->GetCurrentInterface(), 5);
}

// --------------------------------------------------------------- release --

TEST_F(GuiManagerTest, ReleasingTheCurrentInterfaceEmptiesItDropsDialogsAndFocus)
{
    manager->SwitchInterface(5);
    MgrTestControl* panel = Place(5, "panel");
    Place(5, "task_dialog");
    auto* dialog = Owned<MgrTestDialog>("dialog", false);
    manager->GetOpenDialogs()[30000] = dialog;
    manager->SetFocus(panel);
    ASSERT_EQ(manager->GetBlockingDialogCount(), 1);

    CInterface* slot = manager->GetInterface(5);
    manager->ReleaseCurrentInterface();
    EXPECT_EQ(g_mgrLiveControls, liveBefore);
    EXPECT_EQ(manager->GetInterface(5), slot);
    EXPECT_TRUE(slot->m_vControls.empty());
    EXPECT_EQ(manager->GetControl(5, "panel"), nullptr);
    EXPECT_EQ(manager->GetControl(5, "task_dialog"), nullptr);
    EXPECT_EQ(manager->GetBlockingDialogCount(), 0);
    EXPECT_EQ(manager->GetFocus(), nullptr);
    EXPECT_FALSE(manager->IsReleasing());
}

TEST_F(GuiManagerTest, TheReleaseRunsUnderTheReleasingFlagAndNeedsACurrentSlot)
{
    MgrTestControl* early = Place(0, "early");
    manager->ReleaseCurrentInterface();
    EXPECT_EQ(manager->GetControl(0, "early"), early);

    manager->SetCurrentInterface(0);
    manager->ReleaseCurrentInterface();
    EXPECT_EQ(g_mgrJournal, (std::vector<std::string>{"release early while releasing"}));
}

TEST_F(GuiManagerTest, ReplacedInterfacesAreFreedAtShutdownLeavingTheNestedOnesToTheirSuccessor)
{
    auto* replaced = new MgrTestInterface();
    intrusive_ptr<BaseObject> root(new BaseObject());
    auto* old = new MgrTestControl("old");
    AddChild(root.get(), old);
    replaced->m_vControls = {old};
    // Its nested interface went on to the successor's registry, which the
    // scene's release frees; the replaced copy of the entry must not.
    auto* nested = new MgrTestInterface();
    replaced->m_mapNested[11] = nested;
    manager->m_vReplaced.push_back(replaced);

    g_guiManager.reset();
    manager = nullptr;
    EXPECT_EQ(g_mgrInterfacesDeleted, 1);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(g_mgrLiveControls, liveBefore);

    delete nested;
    g_guiManager = std::make_unique<CGuiManager>();
    manager = g_guiManager.get();
}

// --------------------------------------------------------------- lookups --

TEST_F(GuiManagerTest, GetControlFindsTopLevelFirstThenAnElementChild)
{
    MgrTestControl* same = Place(1, "same");
    auto* sameChild = Owned<MgrTestControl>("same");
    auto* ok = Owned<MgrTestControl>("ok");
    AddChild(same, sameChild);
    AddChild(same, ok);
    manager->GetInterface(1)->m_vControls.push_back(nullptr);
    MgrTestControl* holder = Place(1, "holder");
    intrusive_ptr<BaseObject> picture(new BaseObject());
    picture->SetName("picture");
    AddChild(holder, picture.get());
    MgrTestControl* laterPicture = Place(1, "picture");

    EXPECT_EQ(manager->GetControl(1, "same"), same);
    EXPECT_EQ(manager->GetControl(1, std::string("ok")), ok);
    EXPECT_EQ(manager->GetControl(1, "picture"), laterPicture);
    EXPECT_EQ(manager->GetControl(1, ""), nullptr);
    EXPECT_EQ(manager->GetControl(1, nullptr), nullptr);
    EXPECT_EQ(manager->GetControl(-1, "same"), nullptr);
    EXPECT_EQ(manager->GetControl(2, "same"), nullptr);

    // The deep lookups start from the same top-level list.
    EXPECT_EQ(manager->FindControlDeep(1, "holder"), holder);
    EXPECT_EQ(manager->FindControlDeep(1, "ok"), ok);
    EXPECT_EQ(manager->FindControlRecursive(1, "picture"), laterPicture);
    EXPECT_EQ(manager->GetChildDeep(1, "holder"), holder);
    for (int slot : {-1, 1}) {
        EXPECT_EQ(manager->FindControlDeep(slot, nullptr), nullptr);
        EXPECT_EQ(manager->FindControlRecursive(slot, nullptr), nullptr);
        EXPECT_EQ(manager->GetChildDeep(slot, nullptr), nullptr);
    }
    EXPECT_EQ(manager->FindControlDeep(-1, "holder"), nullptr);

    sameChild->RemoveFromParent();
    ok->RemoveFromParent();
    picture->RemoveFromParent();
}

TEST_F(GuiManagerTest, ControlsAreCollectedByKindInOrder)
{
    MgrTestControl* a = Place(2, "a", 5);
    Place(2, "b", 1);
    manager->GetInterface(2)->m_vControls.push_back(nullptr);
    MgrTestControl* c = Place(2, "c", 5);

    std::vector<CBaseGui*> found;
    manager->CollectControlsByType(2, 5, found);
    EXPECT_EQ(found, (std::vector<CBaseGui*>{a, c}));
    found.clear();
    manager->CollectControlsByType(-1, 5, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(GuiManagerTest, UniqueNamesFindTheLowestIdAndShowEveryElement)
{
    auto* first = Owned<MgrTestControl>("first");
    auto* other = Owned<MgrTestControl>("other");
    auto* second = Owned<MgrTestControl>("second");
    for (MgrTestControl* element : {first, other, second})
        manager->RegisterElement(element);
    first->SetUniqueName("door");
    second->SetUniqueName("door");
    other->SetUniqueName("window");

    EXPECT_EQ(manager->FindElement("door"), first);
    EXPECT_EQ(manager->FindElement("window"), other);
    EXPECT_EQ(manager->FindElement(""), nullptr);
    EXPECT_EQ(manager->FindElement("Door"), nullptr);

    manager->SetVisibleByUniqueName("door", false);
    manager->SetVisibleByUniqueName("", true);
    EXPECT_EQ(g_mgrJournal, (std::vector<std::string>{"hide first", "hide second"}));
}

TEST_F(GuiManagerTest, NestedInterfacesAreLookedUpFromSlotZeroOnwards)
{
    CInterface inSlot0, inSlot2;
    manager->GetInterface(2)->m_mapNested[40] = &inSlot2;
    manager->GetInterface(0)->m_mapNested[40] = &inSlot0;
    manager->GetInterface(5)->m_mapNested[41] = &inSlot2;
    EXPECT_EQ(manager->GetInterfaceById(40), &inSlot0);
    EXPECT_EQ(manager->GetInterfaceById(41), &inSlot2);
    EXPECT_EQ(manager->GetInterfaceById(42), nullptr);
    for (int slot : {0, 2, 5})
        manager->GetInterface(slot)->m_mapNested.clear();
}

TEST_F(GuiManagerTest, TheControlCentreSearchPrefersTheCurrentSlotThenTheOthersThenTheRegistry)
{
    Place(0, "hint");
    MgrTestControl* current = Place(4, "hint");
    MgrTestControl* elsewhere = Place(3, "map");
    auto* registered = Owned<MgrTestControl>("floating");
    manager->RegisterElement(registered);
    manager->SetCurrentInterface(4);

    EXPECT_EQ(manager->FindGuiElement("hint"), current);
    EXPECT_EQ(manager->FindGuiElement("map"), elsewhere);
    EXPECT_EQ(manager->FindGuiElement("floating"), registered);
    EXPECT_EQ(manager->FindGuiElement("none"), nullptr);
    EXPECT_EQ(manager->FindGuiElement(nullptr), nullptr);

    auto* child = Owned<MgrTestControl>("child");
    child->SetParentElement(current);
    EXPECT_EQ(manager->GetParentElement(child), current);
    EXPECT_EQ(manager->GetParentElement(nullptr), nullptr);
}

// ----------------------------------------------- dialogs, keys and focus --

TEST_F(GuiManagerTest, TheBusyCountCountsBlockingDialogsElseAShownEnabledTaskPanel)
{
    manager->SetCurrentInterface(2);
    auto& open = manager->GetOpenDialogs();
    open[8000] = Owned<MgrTestDialog>("popup", true);
    EXPECT_EQ(manager->GetBlockingDialogCount(), 0);

    MgrTestControl* task = Place(2, "task_dialog");
    EXPECT_EQ(manager->GetBlockingDialogCount(), 1);
    task->SetEnable(false);
    EXPECT_EQ(manager->GetBlockingDialogCount(), 0);
    task->SetEnable(true);
    task->BaseObject::SetVisible(false);
    EXPECT_EQ(manager->GetBlockingDialogCount(), 0);

    open[30000] = Owned<MgrTestDialog>("first", false);
    open[31000] = Owned<MgrTestDialog>("second", false);
    EXPECT_EQ(manager->GetBlockingDialogCount(), 2);
    open.clear();
}

TEST_F(GuiManagerTest, TheTopDialogOfEachKindIsTheHighestLayer)
{
    auto& open = manager->GetOpenDialogs();
    auto* lowBlocking = Owned<MgrTestDialog>("low", false);
    auto* popup = Owned<MgrTestDialog>("popup", true);
    auto* highBlocking = Owned<MgrTestDialog>("high", false);
    EXPECT_EQ(manager->GetTopDialog(true), nullptr);

    open[30000] = lowBlocking;
    open[31000] = highBlocking;
    EXPECT_EQ(manager->GetTopDialog(true), highBlocking);
    EXPECT_EQ(manager->GetTopDialog(false), nullptr);

    open[8000] = popup;
    EXPECT_EQ(manager->GetTopDialog(false), popup);
    EXPECT_EQ(manager->GetTopDialog(true), highBlocking);
    open.clear();
}

TEST_F(GuiManagerTest, KeysGoToTheTopDialogElseToTheEnabledControlsOfTheCurrentSlot)
{
    Place(1, "a");
    Place(1, "off")->SetEnable(false);
    Place(1, "b");

    manager->OnChar('x');
    EXPECT_TRUE(g_mgrJournal.empty());

    manager->SetCurrentInterface(1);
    manager->OnChar('x');
    manager->OnKey(13);
    EXPECT_EQ(g_mgrJournal, (std::vector<std::string>{"a char 120", "b char 120", "a key 13", "b key 13"}));

    // The top dialog takes them whatever its modality or state.
    g_mgrJournal.clear();
    auto* blocking = Owned<MgrTestDialog>("blocking", false);
    auto* popup = Owned<MgrTestDialog>("popup", true);
    popup->SetEnable(false);
    manager->GetOpenDialogs()[30000] = blocking;
    manager->GetOpenDialogs()[38000] = popup;
    manager->OnChar('y');
    manager->OnKey(27);
    EXPECT_EQ(g_mgrJournal, (std::vector<std::string>{"popup char 121", "popup key 27"}));
    manager->GetOpenDialogs().clear();
}

TEST_F(GuiManagerTest, ForgettingAnElementClearsFocusItsOwnEntryAndItsOpenDialog)
{
    auto* a = Owned<MgrTestControl>("a");
    auto* b = Owned<MgrTestControl>("b");
    manager->RegisterElement(a);
    manager->RegisterElement(b);
    auto* dialog = Owned<MgrTestDialog>("dialog", false);
    manager->GetOpenDialogs()[30000] = dialog;

    // A copy carries the id of its source; forgetting it keeps the source's
    // entry.
    auto* copy = Owned<MgrTestControl>("copy");
    copy->SetUniqueId(a->GetUniqueId());
    manager->SetFocus(copy);
    manager->ForgetElement(copy);
    EXPECT_EQ(manager->GetFocus(), nullptr);
    EXPECT_EQ(manager->GetElements().count(a->GetUniqueId()), 1u);

    manager->SetFocus(a);
    manager->ForgetElement(b);
    EXPECT_EQ(manager->GetFocus(), a);
    EXPECT_EQ(manager->GetElements().count(b->GetUniqueId()), 0u);
    EXPECT_EQ(manager->GetElements().count(a->GetUniqueId()), 1u);

    manager->ForgetElement(dialog);
    EXPECT_TRUE(manager->GetOpenDialogs().empty());
    manager->ForgetElement(nullptr);
}

TEST_F(GuiManagerTest, StoppingInterfaceSoundsClearsTheirNames)
{
    MgrTestControl* a = Place(2, "a");
    a->GetSoundEntries().entries.resize(2);
    a->GetSoundEntries().entries[0].m_srSoundName = "click";
    a->GetSoundEntries().entries[1].m_srSoundName = "hum";
    manager->GetInterface(2)->m_vControls.push_back(nullptr);

    manager->StopInterfaceSounds();
    EXPECT_EQ(a->GetSoundEntries().entries[0].m_srSoundName, "click");

    manager->SetCurrentInterface(2);
    manager->StopInterfaceSounds();
    for (const TSoundDesc& sound : a->GetSoundEntries().entries)
        EXPECT_TRUE(sound.m_srSoundName.empty());
}

}  // namespace
