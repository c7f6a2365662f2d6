// Test kit of the button family (check box, slide button, deluxe button,
// pull-out panel): a dialog fixture on the shared engine whose pointer
// comes from the object hooks and whose left-button edges are set on the
// engine directly, so that one frame may also see a press and a release;
// a journal of GUI events ("name:1"); and the elements a test makes,
// destroyed at the end. Hooks and the frame state are put back as found.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "engine/HGE_ImplTestAccess.h"
#include "gui/core/GuiFrameState.h"
#include "gui/widgets/CButton.h"
#include "objects/CEventsManager.h"
#include "support/ScreenServicesKit.h"

inline hgeVector& BtnKitMouse()
{
    static hgeVector mouse;
    return mouse;
}

class BtnKitFixture : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        ResetGuiFrameState();
    }

    void TearDown() override
    {
        SetKeys(false, false, false);
        g_guiManager->GetInterface(0)->m_vControls.clear();
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
            CBaseGui* element = *it;
            CEventsManager::RemoveSender(element);
            element->RemoveFromParent();
            element->DestroyChildren();
            DestroyElement(element);
        }
        ResetGuiFrameState();
        DlgEngineFixture::TearDown();
    }

    // Keeps an element for destruction at the end and names it; 100 x 40 at
    // (x, y), hit by its rectangle.
    template <class T>
    T* Track(T* element, const std::string& name, float x = 100.0f, float y = 100.0f)
    {
        m_made.push_back(element);
        element->SetName(name);
        element->SetUniqueName(name);
        element->SetPosition(x, y);
        element->SetSize(100.0f, 40.0f);
        element->SetParamValue("subtype", "box");
        element->SetParamValue("standart", "1");
        return element;
    }

    // Writes "name:event" to the journal for each event of the element.
    static void Journal(CBaseGui* element, const std::vector<int>& events)
    {
        for (int id : events) {
            const void* context = reinterpret_cast<const void*>(static_cast<intptr_t>(id));
            CEventsManager::AddListener(
                0, id, element, context,
                [](void* sender, void* eventId) {
                    auto* source = static_cast<CBaseGui*>(static_cast<CEventObject*>(sender));
                    DlgJournal().push_back(source->GetName() + ":" +
                                           std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(eventId))));
                },
                false);
        }
    }

    static std::string TakeJournal()
    {
        std::string out;
        for (const std::string& entry : DlgJournal())
            out += (out.empty() ? "" : " ") + entry;
        DlgJournal().clear();
        return out;
    }

    void SetKeys(bool down, bool held, bool up)
    {
        HGE_ImplTestAccess::SetKeyEdges(engine, HGEK_LBUTTON, down, up);
        engine->Input_InjectKeyState(HGEK_LBUTTON, held);
    }

    // One frame: the pointer and the left button as given, then each
    // element's Update in order.
    void Frame(float mx, float my, bool down, bool held, bool up, const std::vector<CBaseGui*>& elements)
    {
        ResetGuiFrameState();
        BtnKitMouse() = hgeVector(mx, my);
        SetKeys(down, held, up);
        for (CBaseGui* element : elements)
            element->Update(0.02f);
    }

    // Hover, press, release over (mx, my): a whole mouse click.
    void Click(float mx, float my, const std::vector<CBaseGui*>& elements)
    {
        Frame(mx, my, false, false, false, elements);
        Frame(mx, my, true, true, false, elements);
        Frame(mx, my, false, false, true, elements);
    }

private:
    test::BoundPointer m_pointer{[](float* x, float* y) {
        *x = BtnKitMouse().x;
        *y = BtnKitMouse().y;
    }};
    std::vector<CBaseGui*> m_made;
};
