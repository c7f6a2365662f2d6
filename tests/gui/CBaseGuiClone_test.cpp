// Copies of GUI elements: a clone's own child interface with copies of the
// sub-controls, nested ids, detachment, the shared parallax, and the
// exchange of two live elements.

#include "gui/core/CBaseGui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiMouseParallax.h"

using CBaseGuiCloneTest = ElemFixture;

TEST_F(CBaseGuiCloneTest, CloneOfALeafIsADetachedCopyHeldOnce)
{
    intrusive_ptr<BaseObject> root(new BaseObject());
    ElemCopyable* source = MakeElement("cell");
    root->AddChild(source);
    source->SetParamValue("colour", "red");
    source->SetPosition(12.0f, 34.0f);
    source->SetControlId(9);
    source->GetSkins()[1].sprites = {"cell_lit"};
    g_guiManager->RegisterElement(source);
    const int sourceRefs = source->GetRefCount();

    CBaseGui* copy = nullptr;
    source->CloneTree("cell", copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetRefCount(), 1);
    EXPECT_EQ(copy->GetCloneSource(), source);
    EXPECT_EQ(source->GetRefCount(), sourceRefs + 1) << "the copy holds its source";
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetChildInterfaceId(), -1);
    EXPECT_EQ(copy->GetUniqueId(), -1) << "a clone is nobody's registered element";
    EXPECT_EQ(copy->GetName(), "cell");
    EXPECT_EQ(copy->GetParamValue("colour"), "red");
    EXPECT_EQ(copy->GetControlId(), 9);
    EXPECT_EQ(copy->GetPosition().x, 12.0f);
    EXPECT_EQ(copy->GetSkinCount(), 1);

    // Destroying the copy gives the reference on the source back and leaves
    // the source's registration alone.
    copy->DestroyChildren();
    EXPECT_EQ(source->GetRefCount(), sourceRefs);
    DestroyElement(copy);
    EXPECT_EQ(g_guiManager->GetElements().count(source->GetUniqueId()), 1u);
    DestroyTree(source);
}

TEST_F(CBaseGuiCloneTest, CloningAPanelCopiesItsSubControlsUnderANewNestedId)
{
    const int destroyedBefore = ElemCopyable::s_destroyed;
    ElemCopyable* panel = MakePanel("panel", {"a", "b", "c"});
    CInterface* sourceInterface = panel->GetChildInterface();
    intrusive_ptr<BaseObject> root(new BaseObject());
    root->AddChild(panel);
    const int expectedId = CGuiManager::PeekNestedId();

    CBaseGui* copy = nullptr;
    panel->CloneTree("panel", copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChildInterfaceId(), expectedId);
    EXPECT_EQ(CGuiManager::PeekNestedId(), expectedId + 1);
    CInterface* copied = copy->GetChildInterface();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, sourceInterface);
    EXPECT_EQ(g_guiManager->GetInterfaceById(expectedId), copied);
    EXPECT_EQ(copied->m_pOwner, copy);
    EXPECT_TRUE(copied->m_bSharedResources);
    EXPECT_EQ(copy->GetParent(), nullptr) << "the copy starts detached";
    EXPECT_EQ(panel->GetParent(), root.get());

    ASSERT_EQ(copied->m_vControls.size(), 3u);
    const char* names[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        CBaseGui* control = copied->m_vControls[i];
        EXPECT_NE(control, sourceInterface->m_vControls[i]);
        EXPECT_EQ(control->GetName(), names[i]);
        EXPECT_EQ(control->GetParentElement(), copy);
        EXPECT_EQ(sourceInterface->m_vControls[i]->GetParentElement(), panel) << "the source keeps its own";
    }
    EXPECT_EQ(copy->GetChild("b", false), copied->m_vControls[1]);

    copy->SetVisible(true);
    EXPECT_EQ(copy->GetChildCount(), 3u) << "showing the copy attaches its controls";
    DestroyTree(copy);
    EXPECT_EQ(g_guiManager->GetInterfaceById(expectedId), nullptr);
    EXPECT_EQ(ElemCopyable::s_destroyed - destroyedBefore, 4) << "the copy and its three controls";
    DestroyTree(panel);
}

TEST_F(CBaseGuiCloneTest, CopiedInterfaceWithStatesStartsInStateZero)
{
    ElemCopyable* panel = MakePanel("panel", {"a", "b"});
    CInterface* sourceInterface = panel->GetChildInterface();
    ElemCopyable* alternative = MakeElement("a2");
    alternative->SetParentElement(panel);
    sourceInterface->m_mapStates[0] = sourceInterface->m_vControls;
    sourceInterface->m_mapStates[1] = {alternative, sourceInterface->m_vControls[1]};
    sourceInterface->m_nCurrentState = 0;

    CBaseGui* copy = nullptr;
    panel->CloneTree("panel", copy);
    ASSERT_NE(copy, nullptr);
    CInterface* copied = copy->GetChildInterface();
    EXPECT_EQ(copy->GetChildState(), 0);
    ASSERT_EQ(copied->m_mapStates.size(), 2u);
    EXPECT_EQ(copied->m_vControls, copied->m_mapStates[0]);
    EXPECT_EQ(copied->m_mapStates[1][0]->GetName(), "a2");
    EXPECT_EQ(copied->m_mapStates[1][0]->GetParentElement(), copy);
    DestroyTree(copy);
    DestroyTree(panel);
}

TEST_F(CBaseGuiCloneTest, CloneOfATwoLevelTreeGetsAnIdPerLevel)
{
    ElemCopyable* panel = MakePanel("panel", {"leaf"});
    ElemCopyable* box = MakePanel("box", {"inner"});
    box->SetParentElement(panel);
    panel->GetChildInterface()->m_vControls.push_back(box);

    const int first = CGuiManager::PeekNestedId();
    CBaseGui* copy = nullptr;
    panel->CloneTree("panel", copy);
    ASSERT_NE(copy, nullptr);
    CBaseGui* boxCopy = copy->GetChild("box", false);
    ASSERT_NE(boxCopy, nullptr);
    ASSERT_NE(boxCopy, box);
    CBaseGui* innerCopy = boxCopy->GetChild("inner", false);
    ASSERT_NE(innerCopy, nullptr);
    EXPECT_NE(innerCopy, box->GetChild("inner", false));
    EXPECT_EQ(innerCopy->GetParentElement(), boxCopy);
    EXPECT_EQ(boxCopy->GetParentElement(), copy);

    // The inner level is copied (and numbered) before its parent's
    // interface is registered.
    EXPECT_EQ(boxCopy->GetChildInterfaceId(), first);
    EXPECT_EQ(copy->GetChildInterfaceId(), first + 1);
    EXPECT_EQ(g_guiManager->GetInterfaceById(first), boxCopy->GetChildInterface());
    EXPECT_EQ(g_guiManager->GetInterfaceById(first + 1), copy->GetChildInterface());
    DestroyTree(copy);
    EXPECT_EQ(g_guiManager->GetInterfaceById(first), nullptr);
    EXPECT_EQ(box->GetChild("inner", false)->GetName(), "inner") << "the source tree is untouched";
    DestroyTree(panel);
}

TEST_F(CBaseGuiCloneTest, CopiedInterfaceSharesTheParallaxWithoutOwningIt)
{
    ElemCopyable* panel = MakePanel("menu", {"a"});
    CInterface* sourceInterface = panel->GetChildInterface();
    GuiMouseParallax parallax(sourceInterface);
    sourceInterface->m_pParallax = &parallax;

    CBaseGui* copy = nullptr;
    panel->CloneTree("menu", copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChildInterface()->m_pParallax, &parallax);
    EXPECT_FALSE(copy->GetChildInterface()->m_bOwnsParallax);
    EXPECT_TRUE(sourceInterface->m_bOwnsParallax);
    DestroyTree(copy);
    sourceInterface->m_pParallax = nullptr;
    DestroyTree(panel);
}

TEST_F(CBaseGuiCloneTest, FirstNestedIdOfARunIs7)
{
    // The counter lives for the whole run: check it in a fresh process.
    if (std::getenv("ELEM_CLONE_FRESH_RUN")) {
        ASSERT_EQ(CGuiManager::PeekNestedId(), 7);
        ElemCopyable* panel = MakePanel("panel", {"a"});
        EXPECT_EQ(panel->GetChildInterfaceId(), 7);
        CBaseGui* copy = nullptr;
        panel->CloneTree("panel", copy);
        EXPECT_EQ(copy->GetChildInterfaceId(), 8);
        DestroyTree(copy);
        DestroyTree(panel);
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "ELEM_CLONE_FRESH_RUN=1 '" + self +
                                "' --gtest_filter=CBaseGuiCloneTest.FirstNestedIdOfARunIs7 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(CBaseGuiCloneTest, SwapExchangesDescriptionsAndKeepsPlaces)
{
    ElemCopyable* list = MakePanel("list", {"cell1", "cell2"});
    CBaseGui* one = list->GetChild("cell1", false);
    CBaseGui* two = list->GetChild("cell2", false);
    list->RelayerChildren();
    one->SetPosition(0.0f, 0.0f);
    one->SetFirstPosition(hgeVector(0.0f, 0.0f));
    two->SetPosition(0.0f, 50.0f);
    two->SetFirstPosition(hgeVector(0.0f, 50.0f));
    one->GetSkins()[0].sprites = {"red"};
    two->GetSkins()[0].sprites = {"blue"};
    two->GetSkins()[1].sprites = {"blue_lit"};
    one->SetParamValue("value", "1");
    two->SetEnable(false);
    g_guiManager->RegisterElement(one);
    g_guiManager->RegisterElement(two);
    const int idOne = one->GetUniqueId();
    const int idTwo = two->GetUniqueId();

    EXPECT_TRUE(one->SwapWith(two, 0));
    EXPECT_EQ(one->GetName(), "cell2");
    EXPECT_EQ(two->GetName(), "cell1");
    EXPECT_EQ(one->GetSkinCount(), 2);
    EXPECT_EQ(one->GetSkins()[0].sprites, std::vector<std::string>{"blue"});
    EXPECT_EQ(two->GetSkins()[0].sprites, std::vector<std::string>{"red"});
    EXPECT_EQ(two->GetParamValue("value"), "1");
    EXPECT_EQ(one->GetUniqueId(), idTwo);
    EXPECT_EQ(two->GetUniqueId(), idOne);
    // The transform travels with the description, the first position with
    // it, so the positions the interface laid out stay consistent.
    EXPECT_EQ(one->GetPosition().y, 50.0f);
    EXPECT_EQ(one->GetFirstPosition().y, 50.0f);
    // Tree places, parents and flags stay with each element.
    EXPECT_EQ(list->GetChildInterface()->m_vControls[0], one);
    EXPECT_EQ(one->GetParent(), list);
    EXPECT_EQ(one->GetParentElement(), list);
    EXPECT_TRUE(one->IsEnabled());
    EXPECT_FALSE(two->IsEnabled());

    // With itself nothing changes.
    EXPECT_TRUE(one->SwapWith(one, 0));
    EXPECT_EQ(one->GetName(), "cell2");
    EXPECT_EQ(one->GetPosition().y, 50.0f);
    DestroyTree(list);
    EXPECT_TRUE(g_guiManager->GetElements().empty()) << "both entries go with their elements";
}
