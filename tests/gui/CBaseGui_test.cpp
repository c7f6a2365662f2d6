// The GUI element base: lookups through the child interface, paths,
// visibility and attachment, layering, input eligibility, the game-type
// gate, content areas, the debug colour, and what destruction and release
// leave behind in the manager.

#include "gui/core/CBaseGui.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"

namespace {

int g_elemRunningType = 0;
bool g_elemGameRuns = false;
// The control center runs a game of g_elemRunningType while g_elemGameRuns.
class ElemTestCenter : public ControlCenterGui {
public:
    bool RunningGameType(int* type) override
    {
        if (!g_elemGameRuns)
            return false;
        *type = g_elemRunningType;
        return true;
    }
};

}  // namespace

using CBaseGuiTest = ElemFixture;

TEST_F(CBaseGuiTest, WithoutChildInterfaceLookupsFindNothing)
{
    ElemCopyable* element = MakeElement("lonely");
    std::vector<CBaseGui*> found;
    element->CollectControlsByKind(0, found);
    EXPECT_EQ(element->GetChild("x", true), nullptr);
    EXPECT_EQ(element->GetChildById(0), nullptr);
    EXPECT_EQ(element->FindControl("x"), nullptr);
    EXPECT_EQ(element->GetChildIdByName("x"), -1);
    EXPECT_EQ(element->GetChildState(), -1);
    EXPECT_EQ(element->OnDialogHidden(0), -1);
    EXPECT_TRUE(found.empty());

    // An id the manager cannot resolve counts as no interface, yet the
    // dialog notification tells it apart from having none.
    element->SetChildInterfaceId(4242);
    EXPECT_EQ(element->GetChildInterface(), nullptr);
    EXPECT_EQ(element->OnDialogHidden(0), 0);
    EXPECT_EQ(element->GetChild("x", false), nullptr);
    element->DestroyChildren();
    EXPECT_EQ(element->GetChildInterfaceId(), -1);
    DestroyElement(element);
}

TEST_F(CBaseGuiTest, LookupsWalkTheChildInterfaceDepthFirst)
{
    // panel: [box: [twin, leaf], twin, button]
    ElemCopyable* panel = MakePanel("panel", {});
    ElemCopyable* box = MakePanel("box", {"twin", "leaf"});
    ElemCopyable* twin = MakeElement("twin");
    ElemCopyable* button = MakeElement("button");
    CInterface* panelInterface = panel->GetChildInterface();
    for (CBaseGui* control : {static_cast<CBaseGui*>(box), static_cast<CBaseGui*>(twin), static_cast<CBaseGui*>(button)}) {
        control->SetParentElement(panel);
        panelInterface->m_vControls.push_back(control);
    }
    CBaseGui* innerTwin = box->GetChild("twin", false);
    ASSERT_NE(innerTwin, nullptr);
    box->GetChild("leaf", false)->SetKind(1);
    button->SetKind(1);
    button->SetControlId(5);

    EXPECT_EQ(panel->GetChild("twin", false), twin);
    EXPECT_EQ(panel->GetChild("twin", true), innerTwin) << "a grandchild comes before a later sibling";
    EXPECT_EQ(panel->GetChild("leaf", false), nullptr);
    EXPECT_EQ(panel->FindControlRecursive("leaf", true), box->GetChild("leaf", false));
    EXPECT_EQ(panel->FindControlRecursive("leaf", false), nullptr);
    EXPECT_EQ(panel->GetChildById(5), button);
    EXPECT_EQ(panel->GetChildById(-1), nullptr) << "id -1 never matches, though twin and leaf have it";
    EXPECT_EQ(panel->GetChildIdByName("button"), 5);
    EXPECT_EQ(panel->GetChildIdByName(""), -1);
    EXPECT_EQ(panel->GetChildIdByName(nullptr), -1);

    std::vector<CBaseGui*> buttons;
    panel->CollectControlsByKind(1, buttons);
    EXPECT_EQ(buttons, (std::vector<CBaseGui*>{box->GetChild("leaf", false), button}));
    EXPECT_EQ(innerTwin->GetRootElement(), panel);
    DestroyTree(panel);
}

TEST_F(CBaseGuiTest, OnlyTheRecursiveFindLooksAtTheDisplayTreesElements)
{
    // panel: [box: [inner]], with "hung" hung under box in the display
    // tree (a "childs" control) and, deeper, "deep" hung under inner.
    ElemCopyable* panel = MakePanel("panel", {});
    ElemCopyable* box = MakePanel("box", {"inner"});
    box->SetParentElement(panel);
    panel->GetChildInterface()->m_vControls.push_back(box);
    CBaseGui* inner = box->GetChild("inner", false);
    ASSERT_NE(inner, nullptr);
    ElemCopyable* hung = MakeElement("hung");
    ElemCopyable* deep = MakeElement("deep");
    box->AddChild(hung);
    inner->AddChild(deep);

    EXPECT_EQ(box->FindControlRecursive("hung", false), hung);
    EXPECT_EQ(panel->FindControlRecursive("hung", true), hung);
    EXPECT_EQ(panel->FindControlRecursive("deep", true), deep) << "under an interface control, by the same rule";
    EXPECT_EQ(panel->FindControlRecursive("hung", false), nullptr);
    EXPECT_EQ(box->GetChild("hung", true), nullptr);
    EXPECT_EQ(panel->GetChild("deep", true), nullptr);
    EXPECT_EQ(panel->GetChild("inner", true), inner);

    hung->RemoveFromParent();
    deep->RemoveFromParent();
    DestroyElement(hung);
    DestroyElement(deep);
    DestroyTree(panel);
}

TEST_F(CBaseGuiTest, PathNamesAtMost32LevelsFromTheOutermost)
{
    std::vector<ElemCopyable*> chain;
    for (int level = 0; level < 40; ++level) {
        chain.push_back(MakeElement("n" + std::to_string(level)));
        if (level > 0)
            chain.back()->SetParentElement(chain[level - 1]);
    }
    std::string expected;
    for (int level = 8; level < 40; ++level)
        expected += (level > 8 ? "->n" : "n") + std::to_string(level);
    EXPECT_EQ(chain.back()->GetPath(), expected);
    EXPECT_EQ(chain[2]->GetPath(), "n0->n1->n2");

    // Unnamed in the middle: its address stands in for the name.
    chain[1]->SetName("");
    EXPECT_TRUE(std::regex_match(chain[2]->GetPath(), std::regex("n0->unnamed_CBaseGui_0x[0-9A-F]{8}->n2")))
        << chain[2]->GetPath();
    // An element that is its own parent ends the walk.
    chain[0]->SetParentElement(chain[0]);
    EXPECT_EQ(chain[0]->GetPath(), "n0");
    for (ElemCopyable* element : chain)
        DestroyElement(element);
}

TEST_F(CBaseGuiTest, VisibleUpTheTreeNeedsEveryAncestorShown)
{
    ElemCopyable* outer = MakeElement("outer");
    ElemCopyable* middle = MakeElement("middle");
    ElemCopyable* inner = MakeElement("inner");
    middle->SetParentElement(outer);
    inner->SetParentElement(middle);
    EXPECT_TRUE(inner->IsVisible(true));
    outer->BaseObject::SetVisible(false);
    EXPECT_TRUE(inner->IsVisible(false));
    EXPECT_FALSE(inner->IsVisible(true));
    EXPECT_FALSE(middle->IsVisible(true));
    for (CBaseGui* element : {outer, middle, inner})
        DestroyElement(element);
}

TEST_F(CBaseGuiTest, FlagUpTheTreeMarksTheElementAndItsAncestorsOnly)
{
    ElemCopyable* outer = MakeElement("outer");
    ElemCopyable* middle = MakeElement("middle");
    ElemCopyable* inner = MakeElement("inner");
    ElemCopyable* sibling = MakeElement("sibling");
    middle->SetParentElement(outer);
    inner->SetParentElement(middle);
    sibling->SetParentElement(middle);
    middle->SetFlagUpTree(1);
    EXPECT_EQ(outer->GetDebugFlag(), 1);
    EXPECT_EQ(middle->GetDebugFlag(), 1);
    EXPECT_EQ(inner->GetDebugFlag(), 0) << "children stay unmarked";
    EXPECT_EQ(sibling->GetDebugFlag(), 0);
    middle->SetFlagUpTree(0);
    EXPECT_EQ(outer->GetDebugFlag(), 0);
    for (CBaseGui* element : {outer, middle, inner, sibling})
        DestroyElement(element);
}

TEST_F(CBaseGuiTest, ShowingAttachesToTheParentElementOrTheSceneRoot)
{
    intrusive_ptr<BaseObject> root(new BaseObject());
    m_stage.root = root.get();

    ElemCopyable* loose = MakeElement("loose");
    loose->SetVisible(true);
    EXPECT_EQ(loose->GetParent(), root.get());
    loose->SetVisible(false);
    EXPECT_EQ(loose->GetParent(), root.get()) << "hiding never detaches";
    EXPECT_FALSE(loose->IsVisible());

    // With a parent element it goes under that element, not the root.
    ElemCopyable* panel = MakePanel("panel", {"hidden", "shown"});
    CBaseGui* hidden = panel->GetChild("hidden", false);
    CBaseGui* shown = panel->GetChild("shown", false);
    hidden->BaseObject::SetVisible(false);
    shown->SetVisible(true);
    EXPECT_EQ(shown->GetParent(), panel);

    // The panel comes to the root and takes only its visible controls along.
    panel->SetVisible(true);
    EXPECT_EQ(panel->GetParent(), root.get());
    EXPECT_EQ(hidden->GetParent(), nullptr);
    EXPECT_EQ(panel->GetChildCount(), 1u);

    m_stage.root = nullptr;
    DestroyTree(panel);
    DestroyTree(loose);
}

TEST_F(CBaseGuiTest, RelayeringStacksControlsAboveTheParentInOrder)
{
    ElemCopyable* panel = MakePanel("panel", {"a", "b", "c"});
    panel->BaseObject::SetLayer(100);
    CInterface* childInterface = panel->GetChildInterface();
    childInterface->m_vControls[1]->BaseObject::SetVisible(false);
    childInterface->m_vControls[2]->SetLayerOffset(50);
    panel->RelayerChildren();

    EXPECT_EQ(childInterface->m_vControls[0]->GetLayer(), 101);
    EXPECT_EQ(childInterface->m_vControls[1]->GetLayer(), 102);
    EXPECT_EQ(childInterface->m_vControls[2]->GetLayer(), 153);
    // Hidden controls get their layer but stay out of the display tree.
    EXPECT_EQ(childInterface->m_vControls[0]->GetParent(), panel);
    EXPECT_EQ(childInterface->m_vControls[1]->GetParent(), nullptr);
    EXPECT_EQ(panel->GetFirstChild(), childInterface->m_vControls[0]);
    EXPECT_EQ(panel->GetLastChild(), childInterface->m_vControls[2]);
    DestroyTree(panel);
}

TEST_F(CBaseGuiTest, InputNeedsAnOpenParentDialogAndPointerOrForcedOver)
{
    auto* dialog = new CXDialog();
    ElemCopyable* control = MakeElement("ok");
    control->SetParentElement(dialog);
    EXPECT_FALSE(control->CanReceiveInput()) << "not under the mouse, not forced";

    control->SetForcedOver(true);
    EXPECT_FALSE(control->CanReceiveInput()) << "the dialog is closed";
    dialog->Show();
    EXPECT_FALSE(control->CanReceiveInput()) << "the dialog is still opening";
    dialog->Animate(0.0f);  // without an open tween the opening ends on the next frame
    EXPECT_TRUE(control->CanReceiveInput());

    control->SetHoverNeedsEnabled(true);
    control->SetEnable(false);
    EXPECT_FALSE(control->CanReceiveInput()) << "disabled with intersect_movie_enable";
    control->SetEnable(true);
    EXPECT_TRUE(control->CanReceiveInput());

    dialog->Close(0);
    control->SetParentElement(nullptr);
    DestroyElement(control);
    dialog->RemoveFromParent();
    DestroyElement(dialog);
}

TEST_F(CBaseGuiTest, GameTypeGateFollowsTheRunningGame)
{
    ElemTestCenter center;
    ScopedBind<ControlCenterGui> centerBind{center};
    ElemCopyable* element = MakeElement("bonus");
    element->SetGameType(3);

    struct Case {
        bool runs;
        int type;
        bool visible;
        bool enabled;
    };
    // Without a running game the element keeps the state the previous row
    // left.
    const Case cases[] = {
        {true, 5, false, false},
        {false, 0, false, false},
        {true, 3, true, true},
        {false, 0, true, true},
        {true, 4, false, false},
    };
    for (const Case& c : cases) {
        g_elemGameRuns = c.runs;
        g_elemRunningType = c.type;
        element->Animate(0.01f);
        EXPECT_EQ(element->IsVisible(), c.visible) << "runs " << c.runs << " type " << c.type;
        EXPECT_EQ(element->IsEnabled(), c.enabled) << "runs " << c.runs << " type " << c.type;
    }
    g_elemGameRuns = false;

    // Game type 0 is never gated.
    ElemCopyable* plain = MakeElement("plain");
    g_elemGameRuns = true;
    g_elemRunningType = 7;
    plain->Animate(0.01f);
    EXPECT_TRUE(plain->IsVisible());
    g_elemGameRuns = false;
    DestroyTree(plain);
    DestroyTree(element);
}

TEST_F(CBaseGuiTest, ContentAreasContainRectanglesEdgesIncluded)
{
    ElemCopyable* element = MakeElement("text");
    element->SetHitRect(ObjectRect{10, 20, 200, 100});
    EXPECT_FALSE(element->HasContentAreas());
    EXPECT_FALSE(element->FitsContentArea(0, 0, 0, 0));
    element->AddContentArea(0, 0, 50, 40);
    element->AddContentAreaFromPadding(5, 6, 7, 8);
    ASSERT_EQ(element->GetContentAreas().size(), 2u);
    const GuiContentArea padded = element->GetContentAreas()[1];
    EXPECT_FLOAT_EQ(padded.x, 15.0f);
    EXPECT_FLOAT_EQ(padded.y, 26.0f);
    EXPECT_FLOAT_EQ(padded.width, 200.0f - 7.0f - 15.0f);
    EXPECT_FLOAT_EQ(padded.height, 100.0f - 8.0f - 26.0f);

    struct Case {
        float x, y, w, h;
        bool inArea, inElement;
    };
    const Case cases[] = {
        {0, 0, 50, 40, true, true},        // exactly the first area
        {0, 0, 50.5f, 40, false, true},    // a little too wide
        {-1, 0, 10, 10, false, false},     // left of both
        {15, 26, 178, 66, true, true},     // exactly the padded area
        {100, 50, 100, 50, false, true},   // the element's far corner
        {100, 50, 101, 50, false, false},  // past it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(element->FitsContentArea(c.x, c.y, c.w, c.h), c.inArea) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(element->FitsElement(c.x, c.y, c.w, c.h), c.inElement) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    DestroyElement(element);
}

TEST_F(CBaseGuiTest, DebugColourRunsThroughSixSegmentsIn100Seconds)
{
    ElemCopyable* element = MakeElement("debug");
    // The accumulator is shared: bring it round to 0 first (whatever ran
    // before), and leave it at 0.
    float elapsed = 0.0f;
    auto advanceTo = [&elapsed](float t) {
        CBaseGui::AdvanceDebugColour(t - elapsed);
        elapsed = t;
    };
    CBaseGui::AdvanceDebugColour(100.0f);
    const float segment = 100.0f / 6.0f;
    struct Case {
        float t;
        uint32_t colour;
    };
    const Case cases[] = {
        {0.0f, 0xFF0000FFu},                      // blue
        {segment * 0.5f + 0.001f, 0xFF0080FFu},   // half way to cyan
        {segment * 1.0f + 0.001f, 0xFF00FFFFu},   // cyan
        {segment * 2.0f + 0.001f, 0xFF00FF00u},   // green
        {segment * 3.0f + 0.001f, 0xFFFFFF00u},   // yellow
        {segment * 4.0f + 0.001f, 0xFFFF0000u},   // red
        {segment * 5.0f + 0.001f, 0xFFFF00FFu},   // magenta
        {99.9f, 0xFF0100FFu},                     // nearly blue again
    };
    for (const Case& c : cases) {
        advanceTo(c.t);
        EXPECT_EQ(element->GetDebugColour(), c.colour) << "t = " << c.t;
    }
    advanceTo(100.0f);
    EXPECT_EQ(element->GetDebugColour(), 0xFF0000FFu) << "restarts at 100 seconds";
    DestroyElement(element);
}

TEST_F(CBaseGuiTest, DestroyedElementLeavesNeitherFocusNorSelection)
{
    ElemCopyable* focused = MakeElement("edit");
    ElemCopyable* selected = MakeElement("picked");
    ElemCopyable* other = MakeElement("other");
    focused->SetFocus();
    EXPECT_TRUE(focused->HasFocus());
    g_pDebugSelectedElement = selected;
    DestroyElement(focused);
    EXPECT_EQ(g_guiManager->GetFocus(), nullptr);
    DestroyElement(selected);
    EXPECT_EQ(g_pDebugSelectedElement, nullptr);

    // Another element's death leaves both alone.
    other->SetFocus();
    g_pDebugSelectedElement = other;
    ElemCopyable* bystander = MakeElement("bystander");
    DestroyElement(bystander);
    EXPECT_EQ(g_guiManager->GetFocus(), other);
    EXPECT_EQ(g_pDebugSelectedElement, other);
    DestroyElement(other);
    EXPECT_EQ(g_guiManager->GetFocus(), nullptr);
}

TEST_F(CBaseGuiTest, ReleaseUnregistersOnlyItsOwnEntry)
{
    ElemCopyable* a = MakeElement("a");
    ElemCopyable* b = MakeElement("b");
    g_guiManager->RegisterElement(a);
    g_guiManager->RegisterElement(b);
    const int idA = a->GetUniqueId();
    const int idB = b->GetUniqueId();
    // After a swap each carries the other's id; releasing one must not take
    // the other's entry with it.
    a->SwapWith(b, 0);
    ASSERT_EQ(a->GetUniqueId(), idB);
    a->Release();
    const auto& elements = g_guiManager->GetElements();
    EXPECT_EQ(elements.count(idA), 0u) << "a's own entry goes";
    ASSERT_EQ(elements.count(idB), 1u);
    EXPECT_EQ(elements.at(idB), b);
    DestroyElement(a);

    // A registered element that dies without Release leaves no entry.
    DestroyElement(b);
    EXPECT_EQ(elements.count(idB), 0u);
}

TEST_F(CBaseGuiTest, DestroyChildrenForgetsTheInterfaceInEverySlot)
{
    const int before = ElemCopyable::s_destroyed;
    ElemCopyable* panel = MakePanel("panel", {"a", "b"});
    CBaseGui* a = panel->GetChild("a", false);
    panel->AddChild(a);
    const int id = panel->GetChildInterfaceId();
    CInterface* childInterface = panel->GetChildInterface();
    // A switch leaves the entry in the old slot's registry copy as well.
    g_guiManager->GetInterface(2)->m_mapNested[id] = childInterface;
    g_guiManager->SetCurrentInterface(2);

    panel->DestroyChildren();
    EXPECT_EQ(panel->GetChildInterfaceId(), -1);
    EXPECT_EQ(panel->GetChildCount(), 0u);
    EXPECT_EQ(ElemCopyable::s_destroyed - before, 2) << "both sub-controls die";
    EXPECT_EQ(g_guiManager->GetInterfaceById(id), nullptr);
    for (int slot = 0; slot < CGuiManager::kSlotCount; ++slot)
        EXPECT_EQ(g_guiManager->GetInterface(slot)->m_mapNested.count(id), 0u) << "slot " << slot;
    DestroyElement(panel);
}

TEST_F(CBaseGuiTest, FirstUpdateInitialisesOnceAndLayersDisplayChildren)
{
    ElemCopyable* element = MakeElement("late");
    ElemCopyable* child = MakeElement("label");
    element->AddChild(child);
    element->BaseObject::SetLayer(40);
    child->SetLayerOffset(3);
    element->SetPosition(10.0f, 20.0f);
    element->SetInitialised(false);

    element->Update(0.0f);
    EXPECT_TRUE(element->IsInitialised());
    EXPECT_EQ(element->GetFirstPosition().x, 10.0f);
    EXPECT_EQ(element->GetFirstPosition().y, 20.0f);
    EXPECT_EQ(element->GetOriginPosition().y, 20.0f);
    EXPECT_EQ(child->GetLayer(), 43);

    // Initialised once: moving on does not move home.
    element->SetPosition(30.0f, 40.0f);
    element->Update(0.0f);
    EXPECT_EQ(element->GetFirstPosition().x, 10.0f);
    DestroyTree(element);
    DestroyElement(child);
}

namespace {

// Hiding silences an element's sounds without forgetting them: once shown
// again it has the same entries to play.
TEST_F(CBaseGuiTest, HiddenElementKeepsItsSoundsForWhenItShowsAgain)
{
    ElemCopyable* element = MakeElement("bell");
    TSoundDesc entry;
    entry.m_srSoundName = "bell_ring";
    element->GetSoundEntries().entries.push_back(entry);
    element->BaseObject::SetVisible(false);
    element->Animate(0.1f);
    ASSERT_EQ(element->GetSoundEntries().entries.size(), 1u);
    EXPECT_EQ(element->GetSoundEntries().entries[0].m_srSoundName, "bell_ring");
    DestroyElement(element);
}

}  // namespace
