// Test kit of the profile dialogs: a dialog fixture on the shared engine
// whose user data folder is a fresh scratch folder, so that profiles made
// here are real folders and files; side dialogs placed in the main-menu
// interface (slot 1) where the profile dialogs look for them; edit fields
// that take the characters the tests type.
//
// The fixture puts the profiles, the game parameters, the user data folder
// and slot 1 back as it found them.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DialogTestKit.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/widgets/CEditField.h"
#include "support/EngineFixture.h"
#include "support/ProfileTestKit.h"
#include "xml/GameParams.h"

class ProfDlgFixture : public DlgEngineFixture {
protected:
    void SetUp() override
    {
        DlgEngineFixture::SetUp();
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previousDataHome = previous;
        setenv("XDG_DATA_HOME", test::ScratchDir().c_str(), 1);
        ResetGamePathCache();
        m_savedParams = g_gameParams;
        g_gameParams.default_player_name = "Player";
        test::ClearProfiles();
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(1)->m_vControls.clear();
        test::ClearProfiles();
        g_gameParams = m_savedParams;
        if (m_previousDataHome)
            setenv("XDG_DATA_HOME", m_previousDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ResetGamePathCache();
        DlgEngineFixture::TearDown();
    }

    // A dialog of the class placed in the main-menu interface.
    template <class T = CXDialog>
    DlgRecording<T>* MenuDialog(const std::string& name, const std::vector<CBaseGui*>& controls = {},
                                const std::vector<std::pair<std::string, std::string>>& params = {})
    {
        DlgRecording<T>* dialog = Make<T>(name, params, controls);
        g_guiManager->GetInterface(1)->m_vControls.push_back(dialog);
        return dialog;
    }

    // An edit field that takes the letters, digits and marks the tests type.
    static CEditField* MakeEdit(const char* name, int controlId = -1)
    {
        auto* edit = new CEditField();
        edit->SetName(name);
        edit->SetControlId(controlId);
        edit->SetParamValue("available_chars", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ./:");
        edit->Init();
        return edit;
    }

    static void Type(CEditField* edit, const std::wstring& text)
    {
        for (wchar_t unit : text)
            edit->OnChar(static_cast<int>(unit));
    }

    static void AddProfiles(const std::vector<std::wstring>& names)
    {
        for (const std::wstring& name : names)
            ASSERT_TRUE(ProfileManager::CreateProfile(&name, "Recruit")) << "could not make a profile";
    }

    static std::vector<std::wstring> ProfileNames()
    {
        std::vector<std::wstring> names;
        for (const auto& [name, profile] : ProfileManager::profiles)
            names.push_back(name);
        return names;
    }

    static bool Journaled(const std::string& entry)
    {
        for (const std::string& seen : DlgJournal()) {
            if (seen == entry)
                return true;
        }
        return false;
    }

private:
    std::optional<std::string> m_previousDataHome;
    TGameParams m_savedParams;
};
