// The demo menu's text page and its neighbours, brought to life after the
// menu interface loads. What data alone cannot ask for is done here: the
// page's counter runs from 0 to 100 and its coloured line is revealed again
// with its sparkle each time the page shows; the wrapped box breaks by
// characters; the tutorial shows its first entry; the title panel gets its
// title; the viewer pages through the guide's pictures.
//
// The menu scene calls Wire once its interface is current; the listeners
// are scene-scoped and go with the scene. Main thread only.
#pragma once

class DemoTextPage {
public:
    static constexpr const char* kPage = "text_page_dialog";
    static constexpr const char* kCounter = "texts_counter";
    static constexpr const char* kReveal = "texts_reveal";
    static constexpr const char* kWrap = "texts_wrap";
    static constexpr const char* kTutorial = "tutorial_dialog";
    static constexpr const char* kViewer = "page_viewer";
    static constexpr const char* kTitle = "title_game_dialog";
    static constexpr const char* kTitleToken = "TXT_TEXTS_TITLE_NAME";
    static constexpr const char* kTitleTextToken = "TXT_TEXTS_TITLE_TEXT";
    static constexpr const char* kRevealToken = "TXT_TEXTS_REVEAL";
    static constexpr const char* kRevealParticle = "click_effect";
    static constexpr float kCounterTarget = 100.0f;
    static constexpr int kTutorialGameType = 1;

    // Sets the page up in the menu slot; does nothing when it has no page.
    static void Wire();
    // The page has shown: the counter starts again from 0 and the reveal
    // from its first letter.
    static void OnPageShown(void* sender, void* context);
};
