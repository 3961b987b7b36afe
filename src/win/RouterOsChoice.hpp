#pragma once
// The RouterOS version the window writes scripts for: a label and a drop-down in the main window's tool
// row, kept in config.ini from one run to the next. Every press and every loaded form file takes it;
// the generate buttons of every page and side window say which version they write for
// ("7.X系列脚本生成").
#include <windows.h>

#include <string>

#include "script/routeros.hpp"

namespace vorlix::win {

// The version chosen now: what the main window's config.ini keeps, 5.x/6.x when it keeps none or
// while no main window is open.
RouterOs window_routeros();

// Fills the main window's drop-down `box` with the versions and picks the one config.ini in `data_dir`
// keeps ("": none is kept, 5.x/6.x). From then on a pick is the window's version, written there.
void start_routeros_choice(HWND box, const std::string& data_dir);
// The width the label and the drop-down take side by side, and their placing from `x` in a row.
int routeros_choice_width(HWND label, int dpi);
void place_routeros_choice(HWND label, HWND box, int x, int y, int height, int dpi);
// A command from a control of the main window: true when it was the drop-down's.
bool on_routeros_command(HWND from, WORD code);

// Picks version `v` in the drop-down as the user would (a form file made for another version was
// loaded); without the drop-down, only makes it the version for this run.
void choose_routeros(RouterOs v);

// The captions of the push buttons under `root` as they read for the window's version.
void follow_routeros(HWND root);

}  // namespace vorlix::win
