#pragma once
// The interface language: Simplified as the page tables are written, or Traditional from the built-in
// language packs, chosen in config.ini and fixed for the whole run (the switch writes the choice and
// the program starts again). A pack is applied from memory when a window or page is built.
#include <windows.h>

#include <string>
#include <string_view>

#include "forms/language_pack.hpp"

namespace vorlix::win {

class PageView;

// Whether this run shows the Traditional interface. The main window sets it when it is made, from
// config.ini, and clears it when it goes; every window and message box of the run follows it.
void set_traditional_interface(bool traditional);
bool traditional_interface();
// The program's own text (a message, a tab, a column, a menu item) as the interface shows it: as written,
// or in Traditional through the table built into the program. Example in Traditional: "复制" gives "複製".
std::string shown_text(std::string_view simplified);
// The same, as the controls take it.
std::wstring shown(std::string_view simplified);

// The built-in pack with that file name ("language1.ini"); empty when there is none.
LanguagePack builtin_language_pack(const std::string& file_name);

// Gives one control the pack's text for its name: an edit box its content and a label its caption
// only where the pack's value is not empty; buttons, radio buttons, check boxes and group boxes their
// caption even when it is empty. Lists, combo boxes and editors keep theirs.
void apply_language_pack(HWND control, std::string_view name, ControlKind kind, const LanguagePack& pack);
// The same for every control of a page. (Its row labels and hints come from its layout plan, which
// the pack went into.)
void apply_language_pack(const PageView& page, const LanguagePack& pack);

// The language button's caption while the interface is Traditional.
inline constexpr std::string_view kBackToSimplified = "切換為簡體";

}  // namespace vorlix::win
