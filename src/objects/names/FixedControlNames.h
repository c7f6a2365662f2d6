// Single fixed names that data files and dialog layers must use, each read
// by one subsystem: the controls of a scripted movie's dialog layer, the
// additional parameters of the animated text box, and the blocking sprite
// object of a match-three cell.
//
// Constant data; any thread.
#pragma once

#include <string>
#include <string_view>

// Scripted movie: the control that invites a click to go on, and the one
// that shows the movie's text.
inline constexpr std::string_view kClickToContinueControl = "click_to_continue";
inline constexpr std::string_view kDefaultTextboxControl = "default_textbox";

// Animated text box parameters: the animation's duration and the delay
// before it starts (decimal numbers; absent or empty means 0), and the
// sound played with it.
inline constexpr std::string_view kAnimationDurationParam = "animation_duration";
inline constexpr std::string_view kAnimationStartDelayParam = "animation_start_delay";
inline constexpr std::string_view kAnimationSoundParam = "animation_sound";

// Reads one of the two animation times above from its parameter text: a
// decimal number (leading blanks and trailing text ignored); absent or empty
// gives 0. Text that is no number, or a number out of range, also gives 0
// and is logged with the parameter's name: a typo in a data file must not
// end the game.
float ReadAnimationTimeParam(std::string_view paramName, const std::string& text);

// Match-three cell: the display name of its blocking sprite object, under
// which the cell also finds that object among its children.
inline constexpr std::string_view kMatch3CellBlockSptObj = "Match3Cell_blockSptObj";
