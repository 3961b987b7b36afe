// The script pane's text as the program and the user change it: a new script, the program's own changes
// as single steps, and the undo history with its keys and context menu.
#include <windows.h>

#include <windowsx.h>

#include "win/Language.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

// The context menu's commands.
enum MenuCommand : UINT { kUndo = 1, kRedo, kCut, kCopy, kPaste, kDelete, kSelectAll };

}  // namespace

void ScriptPane::set_script(std::string_view utf8) {
    // The history starts anew where the edit control is given a whole text (edit_proc, WM_SETTEXT).
    SetWindowTextW(edit_, with_crlf(widen(utf8)).c_str());
    follow_scroll();
}

void ScriptPane::insert(const Insertion& insertion) {
    std::wstring text = with_crlf(widen(insertion.text));
    if (insertion.at == InsertAt::new_line) {
        const int end = GetWindowTextLengthW(edit_);
        SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(end), end);
        text.insert(0, L"\r\n");
    }
    replace_selection(text);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
    SetFocus(edit_);
}

void ScriptPane::clear() {
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    replace_selection(L"");
}

// One step of the program's own: the history takes it as one, and the control keeps no single step of
// its own beside it.
void ScriptPane::replace_selection(const std::wstring& text) {
    SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    // The control reported the change already (EN_CHANGE), which leaves nothing here; should it not have,
    // the step is recorded all the same.
    text_changed();
}

bool ScriptPane::undo() {
    // A change the control did not report is the last step: the steps fit only the text as it is.
    text_changed();
    const std::optional<TextChange> change = history_.undo();
    // The text that comes back is selected, as the edit control's own undo leaves it.
    if (change) apply(*change, true);
    return change.has_value();
}

bool ScriptPane::redo() {
    text_changed();
    const std::optional<TextChange> change = history_.redo();
    if (change) apply(*change, false);
    return change.has_value();
}

void ScriptPane::apply(const TextChange& change, bool select_inserted) {
    applying_ = true;
    SendMessageW(edit_, EM_SETSEL, change.at, static_cast<LPARAM>(change.at + change.removed.size()));
    SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(change.inserted.c_str()));
    applying_ = false;
    recorded_.replace(change.at, change.removed.size(), change.inserted);
    if (recorded_.size() != static_cast<std::size_t>(GetWindowTextLengthW(edit_))) {
        // The control refused part of it: the steps no longer fit its text.
        history_.clear();
        recorded_ = window_text(edit_);
    }
    const std::size_t end = change.at + change.inserted.size();
    SendMessageW(edit_, EM_SETSEL, select_inserted ? change.at : end, static_cast<LPARAM>(end));
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
    follow_scroll();
}

void ScriptPane::text_changed() {
    if (applying_) return;
    std::wstring now = window_text(edit_);
    // Every change the control makes is at its selection, so the caret after it bounds its start too.
    std::size_t start = change_start_;
    if (start != std::wstring::npos) {
        DWORD caret = 0;
        SendMessageW(edit_, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        start = std::min<std::size_t>(start, caret);
    }
    history_.record(text_change(recorded_, now, start), source_);
    recorded_ = std::move(now);
}

void ScriptPane::show_context_menu(LPARAM at) {
    POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (p.x == -1 && p.y == -1) {
        // From the keyboard (Shift+F10, the menu key): at the caret.
        GetCaretPos(&p);
        ClientToScreen(edit_, &p);
    }
    SetFocus(edit_);
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selected = start != end;
    HMENU menu = CreatePopupMenu();
    const auto item = [menu](UINT id, std::string_view text, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, shown(text).c_str());
    };
    item(kUndo, "撤销(&U)\tCtrl+Z", history_.can_undo());
    item(kRedo, "重做(&R)\tCtrl+Y", history_.can_redo());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kCut, "剪切(&T)\tCtrl+X", selected);
    item(kCopy, "复制(&C)\tCtrl+C", selected);
    item(kPaste, "粘贴(&P)\tCtrl+V", IsClipboardFormatAvailable(CF_UNICODETEXT) != 0);
    item(kDelete, "删除(&D)\tDel", selected);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(kSelectAll, "全选(&A)\tCtrl+A", GetWindowTextLengthW(edit_) > 0);
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, p.x, p.y, 0, edit_, nullptr));
    DestroyMenu(menu);
    switch (command) {
        case kUndo:
            undo();
            break;
        case kRedo:
            redo();
            break;
        case kCut:
            SendMessageW(edit_, WM_CUT, 0, 0);
            break;
        case kCopy:
            SendMessageW(edit_, WM_COPY, 0, 0);
            break;
        case kPaste:
            SendMessageW(edit_, WM_PASTE, 0, 0);
            break;
        case kDelete:
            SendMessageW(edit_, WM_CLEAR, 0, 0);
            break;
        case kSelectAll:
            SendMessageW(edit_, EM_SETSEL, 0, -1);
            break;
        default:
            break;
    }
}

}  // namespace vorlix::win
