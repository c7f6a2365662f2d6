// The mouse parallax of an interface: the top-level controls with a
// parallax factor drift with the mouse, the point they follow easing
// towards the pointer, so the main menu seems to have depth.
//
// Created by its interface from the "mouse_move_parallax" node and owned by
// it. Main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class CInterface;

namespace pugi {
class xml_node;
}

class GuiMouseParallax {
public:
    explicit GuiMouseParallax(CInterface* owner);

    // Reads "limit_x", "limit_y", "dead_radius", "velocity_max",
    // "velocity_inc", "velocity_dec" (floats) and "debug_bezier".
    void Read(const pugi::xml_node& node);
    // Eases the followed point towards the mouse and places the owner's
    // controls; stands still while the scene holds it back, while the
    // scene switcher changes scenes, without limits or without an owner.
    void Update(float dt);
    // The followed path as a curve, with the debug flag.
    void RenderDebug();

    CInterface* m_pOwner = nullptr;
    hgeVector m_vPoint{9999.0f, 9999.0f};
    hgeVector m_vCentre;
    float m_fLastSpeed = 0.0f;
    float m_fDeadRadius = 30.0f;
    float m_fVelocityMax = 10.0f;
    float m_fVelocityDec = 0.5f;
    float m_fVelocityInc = 0.05f;
    float m_fSpeedFactor = 0.01f;
    bool m_bDebug = false;
    float m_fLimitX = 0.0f;
    float m_fLimitY = 0.0f;
};
