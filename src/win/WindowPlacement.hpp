#pragma once
// The main window's size and place and the script pane's height, kept in config.ini of the data
// directory from one run to the next. The keys are the Win32 window's own: the Linux window keeps its
// place in a file of its own, in a form only it reads.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vorlix::win {

// "left,top,right,bottom,maximised" of the window's normal (not maximised) place, in the pixels and the
// workspace coordinates GetWindowPlacement gives; maximised is 0 or 1.
inline constexpr std::string_view kWindowPlaceKey = "win_window";
// The script pane's height as the user dragged it, in pixels at 96 DPI; empty while it has its default.
inline constexpr std::string_view kScriptPaneKey = "win_script_pane";

struct WindowPlace {
    RECT normal{};
    bool maximised = false;
};

std::string window_place_text(const WindowPlace& place);
// The place the text describes; nothing for a text that is not exactly one (cut off, extra parts, an
// empty or inside-out rectangle, numbers out of range).
std::optional<WindowPlace> parse_window_place(std::string_view text);

// Where the window opens without a kept place: `want` (the default size, frame included) cut to the work
// area, a little right of and below its corner where that leaves the whole window on it. On a 1366x768
// screen the default height fills the work area, so the window starts at its top: pushed down, its
// bottom row would lie under the task bar.
RECT default_window_rect(const RECT& work, SIZE want);

// Whether a window at `normal` (workspace coordinates) has its title bar on a monitor there is now.
bool on_a_monitor(const RECT& normal);

}  // namespace vorlix::win
