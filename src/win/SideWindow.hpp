#pragma once
// A working window beside the main window (subnet calculator, route-table generator, script editor):
// one page of the registry's side windows, rendered by the same PageView as the main window's pages,
// in a top-level window of its own that the main window owns (it stays above the main window and ends
// with it). It is not modal. Its close box only hides it: its opener shows it again with everything
// the user typed and generated. Its presses write into its own editor, never into the main window's.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "win/FormFiles.hpp"
#include "win/PageView.hpp"

namespace vorlix::win {

class ScriptPane;

class SideWindow {
public:
    // The window, not shown yet, at the page's size (scaled to the monitor's DPI); with a language
    // pack, in its texts. Its form files' recent list is kept in `data_dir` ("" for none).
    SideWindow(const PageEntry& entry, HWND owner, const PressSettings& settings, const LanguagePack* pack = nullptr,
               std::string data_dir = {});
    ~SideWindow();
    SideWindow(const SideWindow&) = delete;
    SideWindow& operator=(const SideWindow&) = delete;

    HWND window() const { return window_; }
    // 保存表单 and 载入表单, above the page on the right.
    const FormButtons& form_buttons() const { return form_buttons_; }
    PageView* page() const { return page_.get(); }
    // The window's own editor, or null for a window without one.
    ScriptPane* scriptPane() const { return page_->scriptPane(); }

    // Shows the window, restores it when minimised and brings it to the front.
    void present();
    // The DPI the window is laid out for.
    int dpi() const { return dpi_; }

private:
    static LRESULT CALLBACK proc(HWND, UINT, WPARAM, LPARAM);
    void layout(int width, int height);
    // Moved to a monitor of another DPI (DpiChange.cpp): the page built again at it, keeping what the user
    // filled in and the editor's font.
    void change_dpi(int dpi);

    const PageEntry& entry_;
    PressSettings settings_;
    std::optional<LanguagePack> pack_;  // the Traditional interface's
    HWND window_ = nullptr;
    FormButtons form_buttons_;
    std::string data_dir_;
    int dpi_ = 96;
    std::unique_ptr<PageView> page_;
};

// The font dialog for an editor, starting from its font; the font chosen goes to the editor and its
// gutter. Returns false when the user cancelled.
bool choose_editor_font(ScriptPane& pane, HWND owner);
// Gives an editor the font `font` describes; the gutter follows it.
void set_editor_font(ScriptPane& pane, const LOGFONTW& font);

}  // namespace vorlix::win
