#pragma once
// The script editor under the pages: a multi-line edit control with a line-number gutter beside it
// that follows the text as it scrolls, Ctrl+A, undo and redo of many steps, copy, save, a file dropped
// on it opened, and replace. The gutter window carries the name 编辑框_行号, as on Linux.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/outcome.hpp"
#include "win/EditHistory.hpp"

namespace vorlix::win {

class ScriptPane {
public:
    // The pane as a child of `parent`; it lives as long as its window.
    static ScriptPane* create(HWND parent);
    ScriptPane(const ScriptPane&) = delete;
    ScriptPane& operator=(const ScriptPane&) = delete;

    HWND window() const { return frame_; }
    HWND edit() const { return edit_; }
    HWND gutter() const { return gutter_; }
    void move(int x, int y, int width, int height);
    int height() const;
    void set_fonts(HFONT mono, int dpi);
    // The editor's font and the DPI it was made for.
    HFONT font() const { return font_; }
    int dpi() const { return dpi_; }

    // Replaces the content with a new script (generated, opened, restored); UTF-8 with CR LF or LF
    // line ends. The steps that could be undone belonged to the text before and are forgotten.
    void set_script(std::string_view utf8);
    // Puts text in as one step that Ctrl+Z takes back: in place of the selection (at the caret when
    // nothing is selected), or on a new line at the end. The caret ends after it, in view.
    void insert(const Insertion& insertion);
    // Empties the pane as one step that Ctrl+Z takes back.
    void clear();
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, as the context menu has them too. Typing is taken back in
    // runs (up to a line end, or until the caret moves); what the program put in, in its own steps.
    // Each returns whether there was a step to take.
    bool undo();
    bool redo();
    bool can_undo() const { return history_.can_undo(); }
    bool can_redo() const { return history_.can_redo(); }
    // The content as UTF-8 with CR LF line ends.
    std::string script() const;
    int line_count() const;
    int first_visible_line() const;

    // What the gutter painted last: each number and the top of its line, in the edit's coordinates.
    struct Painted {
        int number;
        int top;
    };
    const std::vector<Painted>& painted() const { return painted_; }

    // The buttons around the pane. Each tells the user itself what went wrong.
    void copy(bool confirm);
    // `title` is the program's own text, shown as the interface shows it.
    void save_as(std::string_view title = "内容另存为");
    bool save_to(const std::wstring& path);
    // Opens a script file (as a drop does): read as UTF-8 when it is UTF-8, else as GBK; a file larger
    // than a script can be is refused and the pane keeps its text.
    void open_file(const std::wstring& path);
    // Every occurrence, as one step Ctrl+Z takes back; says in the status line how many. Returns that.
    int replace_all(std::string_view from, std::string_view to);

    // A short line over the pane's lower right corner that says what the last press did ("已生成 12
    // 行", or why nothing was written); it goes away by itself after `msec` milliseconds. The text is
    // taken as it is to be shown: the caller converts the program's own words for the interface
    // (shown_text), and leaves what the user typed or chose (a path, the words replaced) as it is.
    // Cut to one line and to the pane's width; its tooltip shows the whole text.
    static constexpr unsigned kStatusMsec = 4000;
    void show_status(std::string_view utf8, unsigned msec = kStatusMsec);
    // The status line while it shows, else "".
    std::string status_text() const;
    // The status line's tooltip: the whole of the last status, as it was given.
    std::string status_tip() const;
    // The status for a script that went into the pane: how many lines it has.
    static std::string generated_status(std::string_view utf8);

    // The largest file a drop opens.
    static constexpr unsigned long long kLargestScript = 32ULL * 1024 * 1024;

private:
    explicit ScriptPane(HWND parent);
    static LRESULT CALLBACK frame_proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK gutter_proc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK edit_proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    // The edit control changed its text: the change goes into the history.
    void text_changed();
    // A step taken back or made again: the text replaced and the caret put after it.
    void apply(const TextChange& change, bool select_inserted);
    void replace_selection(const std::wstring& text);
    void show_context_menu(LPARAM at);
    void paint_gutter();
    void follow_scroll();
    int gutter_width() const;
    void layout();
    int status_height() const;

    HWND frame_ = nullptr;
    HWND edit_ = nullptr;
    HWND gutter_ = nullptr;
    HWND status_ = nullptr;
    HWND tip_ = nullptr;
    std::string status_line_;
    EditHistory history_;
    // The text as the history last saw it, which each change is compared with.
    std::wstring recorded_;
    // What the message being handled is (typing or not), and where the selection started before it.
    ChangeSource source_ = ChangeSource::other;
    std::size_t change_start_ = std::wstring::npos;
    // While a step is applied or the whole text replaced, the edit control's change is not recorded.
    bool applying_ = false;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    int shown_first_ = -1;
    int shown_lines_ = -1;
    bool following_ = false;
    std::vector<Painted> painted_;
};

}  // namespace vorlix::win
