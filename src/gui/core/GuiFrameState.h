// What the GUI keeps for one frame only: the hover claim (the first button
// updated that finds the mouse over it takes the frame, every later one sees
// the mouse elsewhere), the unique names of the controls clicked this frame
// (the hint behaviour's conditions read them), and the cursor some button
// asked for.
//
// The frame callback calls ResetGuiFrameState first thing every frame.
// Main thread only; nothing here is locked.
#pragma once

#include <set>
#include <string>

namespace GuiFrameState {

// True once a control took this frame's hover.
bool IsHoverClaimed();
void ClaimHover();

// The unique names of the controls clicked this frame.
std::set<std::string>& ClickedControls();
bool WasClicked(const std::string& uniqueName);

// Records a cursor (an index of the cursor sprite table) as the frame's
// cursor: the frame's cursor belongs to the application, which puts the
// default back at the start of every frame and shows what a control
// recorded (through the FrameCursor service).
void RecordFrameCursor(int cursorIndex);

}  // namespace GuiFrameState

// Clears the hover claim and the clicked-controls set.
void ResetGuiFrameState();
