#pragma once
// A working window beside the main window (subnet calculator, route-table generator, script editor):
// one page of the registry's side windows, rendered by the same PageView as the main window's pages,
// in a top-level window of its own that the main window owns (it stays above the main window and ends
// with it). It is not modal. Its close box only hides it: its opener shows it again with everything
// the user typed and generated. Its presses write into its own editor, never into the main window's.
#include <windows.h>

#include <memory>

#include "win/PageView.hpp"

namespace vorlix::win {

class ScriptPane;

class SideWindow {
public:
    // The window, not shown yet, at the page's size (scaled to the monitor's DPI); with a language
    // pack, in its texts.
    SideWindow(const PageEntry& entry, HWND owner, const PressSettings& settings, const LanguagePack* pack = nullptr);
    ~SideWindow();
    SideWindow(const SideWindow&) = delete;
    SideWindow& operator=(const SideWindow&) = delete;

    HWND window() const { return window_; }
    PageView* page() const { return page_.get(); }
    // The window's own editor, or null for a window without one.
    ScriptPane* editor() const { return page_->editor(); }

    // Shows the window, restores it when minimised and brings it to the front.
    void present();

private:
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);

    HWND window_ = nullptr;
    std::unique_ptr<PageView> page_;
};

// The font dialog for an editor, starting from its font; the font chosen goes to the editor and its
// gutter. Returns false when the user cancelled.
bool choose_editor_font(ScriptPane& pane, HWND owner);
// Gives an editor the font `font` describes; the gutter follows it.
void set_editor_font(ScriptPane& pane, const LOGFONTW& font);

}  // namespace vorlix::win
