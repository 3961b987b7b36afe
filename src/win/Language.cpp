/*
 * Chooses whether the interface shows Simplified or Traditional text, converts built-in Simplified
 * texts when Traditional is on, and applies a language pack's texts to the controls of a page and
 * of the main window. A single process-wide flag, set through set_traditional_interface, decides
 * what shown_text and shown return. MainWindow::switch_language changes the language only through
 * a restart, in this order: it asks, saves the filled-in session, writes the setting, and then
 * destroys the window.
 */
#include "win/Language.hpp"

#include <commctrl.h>

#include "data/embedded.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "forms/traditional_table.hpp"
#include "generators/all_pages.hpp"
#include "win/MainWindow.hpp"
#include "win/PageView.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

// A mnemonic '&' in a caption is shown as it is written.
std::wstring caption(std::string_view text) {
    // Each '&' is doubled, so "A&B" becomes "A&&B", which a button shows as A&B with nothing
    // underlined.
    std::wstring out;
    for (const wchar_t c : widen(text)) {
        if (c == L'&') out += L'&';
        out += c;
    }
    return out;
}

bool& traditional_run() {
    // A function-local static, so every caller shares one flag; it starts as false, the Simplified
    // interface.
    static bool traditional = false;
    return traditional;
}

}  // namespace

void set_traditional_interface(bool traditional) {
    traditional_run() = traditional;
}

bool traditional_interface() {
    return traditional_run();
}

std::string shown_text(std::string_view simplified) {
    // In Simplified mode the text is returned unchanged and the table is never loaded.
    if (!traditional_run()) return std::string(simplified);
    // Read once, on first use: only the Traditional interface needs it.
    static const TraditionalTable table = builtin_traditional_table();
    return table.convert(simplified);
}

std::wstring shown(std::string_view simplified) {
    return widen(shown_text(simplified));
}

LanguagePack builtin_language_pack(const std::string& file_name) {
    return LanguagePack::parse(embedded_file("language/" + file_name));
}

void apply_language_pack(HWND control, std::string_view name, ControlKind kind, const LanguagePack& pack) {
    // A null control, a kind with no pack section, or a name missing from the pack leaves the
    // control as it is.
    if (control == nullptr) return;
    const std::string_view section = pack_section_of(kind);
    if (section.empty()) return;
    const std::string* value = pack.find(section, name);
    if (value == nullptr) return;
    switch (kind) {
        case ControlKind::edit:
        case ControlKind::password:
        case ControlKind::multi_line_edit:
        case ControlKind::label:
            // An empty pack value keeps the edit's or label's current text, while a button-like
            // control below does take an empty caption.
            if (!value->empty()) SetWindowTextW(control, with_crlf(widen(from_pack_value(*value))).c_str());
            break;
        case ControlKind::button:
        case ControlKind::check_box:
        case ControlKind::radio_button:
        case ControlKind::group_box:
            SetWindowTextW(control, caption(*value).c_str());
            break;
        default:
            break;
    }
}

void apply_language_pack(const PageView& page, const LanguagePack& pack) {
    // Each control of the page's spec is looked up on the page by its name.
    for (const ControlSpec& c : page.spec().controls) apply_language_pack(page.control(c.name), c.name, c.kind, pack);
}

// The main window's side: its own controls and the tree in the pack's texts, and the switch.

void MainWindow::apply_language(const LanguagePack& pack) {
    // The form-file buttons are covered too, since they are found through control() by the names
    // in their own table.
    for (const PageSpec* spec : {&main_frame_spec(), &form_file_buttons_spec()})
        for (const ControlSpec& c : spec->controls) apply_language_pack(control(c.name), c.name, c.kind, pack);
    for (std::size_t i = 0; i < tree_items_.size(); ++i) {
        const std::string* text = pack.find(frame::tree, tree_item_key(i));
        // Items the pack has no text for keep the text they have.
        if (text == nullptr) continue;
        std::wstring wide = widen(*text);
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = tree_items_[i];
        item.pszText = wide.data();
        SendMessageW(tree_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    // This runs after the loop, so it replaces any pack text the language control was given.
    if (HWND language = control(frame::language)) SetWindowTextW(language, widen(kBackToSimplified).c_str());
    // The frame shows the selected item's text.
    const auto selected = reinterpret_cast<HTREEITEM>(SendMessageW(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    for (std::size_t i = 0; i < tree_items_.size(); ++i)
        if (tree_items_[i] == selected) SetWindowTextW(frame_, tree_item_text(static_cast<int>(i)).c_str());
}

std::wstring MainWindow::tree_item_text(int index) const {
    if (index < 0 || index >= static_cast<int>(tree_items_.size())) return {};
    // The control truncates longer texts to fit the 256 characters, and the zero fill leaves "" if
    // the query fails.
    wchar_t text[256] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = tree_items_[static_cast<std::size_t>(index)];
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

void MainWindow::switch_language() {
    const bool to_traditional = !traditional_;
    const Message question{
        .text = to_traditional ? "确认将Vorlix切换为繁体界面?" : "确认将Vorlix切换为简体界面?",
        .icon = MessageIcon::ok_cancel,
    };
    if (show_message(question, window_) != IDOK) return;
    // What the user filled in comes back after the restart; when it cannot be kept, nothing is switched.
    if (const std::string error = save_session(); !error.empty()) {
        show_message({.text = "无法保存已填写的内容,界面语言未切换: " + error, .icon = MessageIcon::error}, window_);
        return;
    }
    if (const std::optional<std::string> error =
            write_setting(data_dir_, setting::language, to_traditional ? "1" : "0")) {
        // Nothing changed: the program keeps running in its language.
        DeleteFileW(widen(session_file()).c_str());
        show_message({.text = "无法保存设置: " + *error, .icon = MessageIcon::error}, window_);
        return;
    }
    show_message({.text = to_traditional ? "已切换为繁体界面,软件将重新启动,已填写的内容会保留。"
                                         : "已切换为简体界面,软件将重新启动,已填写的内容会保留。",
                  .icon = MessageIcon::information},
                 window_);
    // Both flags are set before DestroyWindow so they are already in place while the window is
    // torn down; the handle is cleared afterward because it is no longer valid.
    restart_ = true;
    exit_confirmed_ = true;
    DestroyWindow(window_);
    window_ = nullptr;
}

}  // namespace vorlix::win
