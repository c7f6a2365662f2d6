// The GUI's services that whole-run objects answer: the scene switcher
// (the scene on screen), the frame's cursor, the desktop's browser and the
// translation table. RunServices keeps one for the whole run; each part
// answers from the application's own state, so nothing here outlives what
// it reads.
//
// Main thread.
#pragma once

#include <string>

#include "engine/services/Service.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/services/DesktopBrowser.h"
#include "gui/services/FrameCursor.h"
#include "gui/services/TranslationTable.h"

class GuiRunServices {
public:
    GuiRunServices() = default;
    GuiRunServices(const GuiRunServices&) = delete;
    GuiRunServices& operator=(const GuiRunServices&) = delete;

private:
    // The scene switcher's current scene. The parallax does not yet rest
    // between scenes: IsSwitching keeps its neutral answer.
    class SwitcherScene : public CurrentScene {
    public:
        int Kind() override;
        bool IsReady() override;
        bool IsHiddenObjectGame() override;
        BaseObject* DialogBlackout() override;
    };
    // The frame's cursor that the application shows.
    class AppFrameCursor : public FrameCursor {
    public:
        void Record(int cursorIndex) override;
    };
    // The platform's URL opener (never a shell).
    class PlatformBrowser : public DesktopBrowser {
    public:
        bool Open(const std::string& url) override;
    };
    // The application's translations of titles.
    class AppTranslations : public TranslationTable {
    public:
        std::wstring Translate(const std::string& title) override;
    };

    SwitcherScene m_scene;
    AppFrameCursor m_cursor;
    PlatformBrowser m_browser;
    AppTranslations m_translations;
    ScopedBind<CurrentScene> m_sceneBind{m_scene};
    ScopedBind<FrameCursor> m_cursorBind{m_cursor};
    ScopedBind<DesktopBrowser> m_browserBind{m_browser};
    ScopedBind<TranslationTable> m_translationsBind{m_translations};
};
