// The GUI element base: every control, dialog and interface element.
//
// Main thread. For now an element has a name and its visible flag; layout,
// drawing, input, parameters and the child interfaces will live here.
#pragma once

#include <string>

class CBaseGui {
public:
    virtual ~CBaseGui() = default;

    std::string name;
    bool visible = false;
    CBaseGui* parent = nullptr;

    // True only when the element and all its parents are visible.
    bool IsVisible() const;
};
