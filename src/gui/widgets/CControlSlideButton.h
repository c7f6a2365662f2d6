// The slide button: a push button that slides other controls of the
// interface in and out. Each named control glides between its home (first
// position) and home plus its "delta_second" (second position). A click
// toggles them all; a press of the left mouse button outside the slide
// button and outside a control sends that control out; each scene creation
// puts every control at its configured start. A control may be marked to
// be enabled only while it is not at its second position.
//
// The controls are not owned or kept: every step finds them by name again
// and skips a name that finds nothing. Listeners (scene created, controls
// arrived) are held with the slide button as context until Release.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "gui/widgets/CButton.h"

class CControlSlideButton : public CButton {
public:
    // The scene switcher's "a scene was created" event (game group 1).
    static constexpr int kSceneCreatedEvent = 27;

    // One control the button slides, in the order of the interface file.
    struct SlideControl {
        std::string name;
        int defaultPosition = 0;  // 0 first position, 1 second
        bool enabledOnFirstPosOnly = false;
    };

    CControlSlideButton();
    ~CControlSlideButton() override;

    void Release() override;
    bool Init() override;
    void Update(float dt) override;
    CBaseGui* Clone() override;
    void ReadXmlParam(const pugi::xml_node& node) override;
    bool ProcessMessage(const GuiMessage& message) override;
    void OnPressed() override;

    const std::vector<SlideControl>& GetSlideControls() const { return m_vSlideControls; }

private:
    static void OnSceneCreated(void* sender, void* context);
    // A named control arrived home (GUI event 26) or out (27).
    static void OnControlHome(void* sender, void* context);
    static void OnControlOut(void* sender, void* context);
    void PlaceControlsAtStart();
    void ControlMoved(CBaseGui* control, bool atSecond);

    std::vector<SlideControl> m_vSlideControls;
};
