// Test kit of the dialog tests: a fixture with a fresh GUI manager (slot 0
// current), a scene root for dialogs to attach to, no engine unless a test
// takes the shared one, and a journal of what dialogs did: their events
// ("name:9") and the sounds they played ("name~sound").
//
// The fixture puts the manager, the engine pointer, the dialog and scene
// hooks and the GUI tween templates back as it found them; every dialog a
// test makes through Make is destroyed at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "GuiTreeKit.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "objects/BaseObject.h"
#include "objects/CEventsManager.h"
#include "objects/TweenPresets.h"
#include "support/StageDouble.h"
#include "support/EngineFixture.h"
#include "xml/TweensPoolXml.h"

inline std::vector<std::string>& DlgJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A dialog class that writes its sounds into the journal instead of
// playing them.
template <class Base>
class DlgRecording : public Base {
public:
    void PlaySoundOnce(const std::string& name) override
    {
        if (!name.empty())
            DlgJournal().push_back(this->GetName() + "~" + name);
    }
};

class DlgFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedManager = std::move(g_guiManager);
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(0);
        m_savedEngine = g_pHGE;
        g_pHGE = nullptr;
        s_root = new BaseObject();
        s_root->AddRef();  // the fixture's own count, dropped in TearDown
        m_stage.root = s_root;
        DlgJournal().clear();
    }

    void TearDown() override
    {
        for (CBaseGui* dialog : m_made) {
            dialog->RemoveFromParent();
            dialog->DestroyChildren();
            DestroyElement(dialog);
        }
        s_root->RemoveAllChildren();
        s_root->ReleaseRef();
        s_root = nullptr;
        m_stage.root = nullptr;
        TweenPresets::Clear();
        g_pHGE = m_savedEngine;
        g_guiManager = std::move(m_savedManager);
    }

    // A dialog of the class with the parameters, initialised, closed, its
    // events recorded.
    template <class T = CXDialog>
    DlgRecording<T>* Make(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params = {},
                          const std::vector<CBaseGui*>& controls = {})
    {
        auto* dialog = new DlgRecording<T>();
        dialog->SetName(name);
        if (!controls.empty())
            GiveControls(dialog, controls);
        dialog->SetUniqueName(name);
        for (const auto& [key, value] : params)
            dialog->SetParamValue(key.c_str(), value.c_str());
        // Loaded hidden: Init leaves it closed, as the loader's dialogs are.
        dialog->BaseObject::SetVisible(false);
        dialog->Init();
        Listen(static_cast<CXDialog*>(dialog));
        m_made.push_back(dialog);
        return dialog;
    }

    // Gives a dialog child controls in its interface.
    static CInterface* GiveControls(CBaseGui* owner, const std::vector<CBaseGui*>& controls)
    {
        return GiveChildInterface(owner, controls);
    }

    static void Listen(CXDialog* dialog)
    {
        for (int eventId : {9, 10, 11, 12}) {
            // The context carries the event number.
            const void* context = reinterpret_cast<const void*>(static_cast<intptr_t>(eventId));
            CEventsManager::AddListener(
                0, eventId, dialog, context,
                [](void* sender, void* id) {
                    auto* source = static_cast<CXDialog*>(static_cast<CEventObject*>(sender));
                    DlgJournal().push_back(source->GetName() + ":" +
                                           std::to_string(static_cast<int>(reinterpret_cast<intptr_t>(id))));
                },
                false);
        }
    }

    static inline BaseObject* s_root = nullptr;

private:
    std::unique_ptr<CGuiManager> m_savedManager;
    HGE* m_savedEngine = nullptr;
    test::BoundStage m_stage;
    std::vector<CBaseGui*> m_made;
};

// A dialog fixture on the shared engine, for tests that click and press
// keys through the engine's input.
class DlgEngineFixture : public DlgFixture {
protected:
    void SetUp() override
    {
        DlgFixture::SetUp();
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        g_pHGE = engine;
    }

    HGE_Impl* engine = nullptr;
};

// Makes "grow" the one GUI tween preset: a scale step that lasts 1000
// seconds, so a dialog opened with it stays in its opening.
inline void UseEndlessGrowPreset()
{
    TweenTransform grow;
    grow.type = "scale";
    grow.param1 = "1";
    grow.param2 = "1";
    grow.duration = 1000.0f;
    grow.type_int = "ease_linear";
    TweensPool preset;
    preset.name = "grow";
    preset.queue_array = {{grow}};
    TweenPresets::SetGuiTweens({preset});
}
