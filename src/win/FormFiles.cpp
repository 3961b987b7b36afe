/*
 * Saves a page's values to a form file and loads them back, keeps a list of recent form files in
 * the data directory, and makes the two buttons that start these actions. The asking functions
 * choose a path, either from a popup of the page's recent files or from the common file dialog.
 * They then call save_form or load_form, which do the file work and return failures as text for a
 * message box. Each save or load that succeeds goes through remember, which rereads the list, puts
 * the file first and rewrites the list atomically. form_buttons_size and place_form_buttons
 * measure the buttons the same way, so the placed buttons fill exactly the reported width.
 */
#include "win/FormFiles.hpp"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "forms/data_dir.hpp"
#include "forms/form_file.hpp"
#include "forms/form_file_messages.hpp"
#include "forms/main_frame.hpp"
#include "forms/press.hpp"
#include "script/files.hpp"
#include "script/random.hpp"
#include "version.hpp"
#include "win/Language.hpp"
#include "win/PageView.hpp"
#include "win/RouterOsChoice.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

// The recent list is a few kilobytes; a larger file is read no further than this.
constexpr std::uintmax_t kLargestRecentList = 4 * 1024 * 1024;

std::string recent_list_path(const std::string& data_dir) {
    return data_dir + "\\" + std::string(kRecentFormFilesName);
}

// The path as the file system spells it, whole.
std::wstring absolute(const std::wstring& path) {
    wchar_t full[MAX_PATH * 4];
    const DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 4, full, nullptr);
    // GetFullPathNameW returns the length without the NUL when the path fits. A value of the
    // buffer size or more is the size it would need, and 0 is a failure; in both cases the path is
    // kept as it was given.
    return n > 0 && n < MAX_PATH * 4 ? std::wstring(full, n) : path;
}

// The list is a convenience: when it cannot be written the file itself is still saved or loaded.
void remember(const std::wstring& path, const std::string& page, const std::string& data_dir) {
    // With no data directory there is no list to keep; the file has already been saved or loaded
    // by then.
    if (data_dir.empty()) return;
    std::vector<RecentFormFile> list = recent_form_files(data_dir);
    // The entry is stored as an absolute path, so it names the same file whatever the process's
    // current folder is later.
    remember_form_file(list, {narrow(absolute(path)), page});
    // CreateDirectoryW makes only the last folder level, and it fails when that folder already
    // exists; its result is not looked at.
    CreateDirectoryW(widen(data_dir).c_str(), nullptr);
    write_file_atomically(recent_list_path(data_dir), recent_form_files_text(list));
}

// The caption of button `name` from the form-file button table, converted for a Traditional
// interface; a name not in the table gives "". It serves both as a button caption and as a dialog
// title.
std::wstring caption_of(std::string_view name) {
    const ControlSpec* c = form_file_buttons_spec().find(name);
    return c != nullptr ? shown(c->text) : std::wstring();
}

// The folder of the newest recent file, where the user keeps form files.
std::wstring last_folder(const std::string& data_dir) {
    // The front entry is the newest. For example, "C:\forms\a.json" gives "C:\forms"; a path with
    // no slash gives "", which leaves the dialog at its own folder.
    const std::vector<RecentFormFile> recent = recent_form_files(data_dir);
    if (recent.empty()) return {};
    std::wstring path = widen(recent.front().path);
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

}  // namespace

std::string save_form(const PageView& view, const std::wstring& path, const std::string& data_dir) {
    const std::string text = form_file_text(view.spec(), view.collect(), kVersion, window_routeros());
    // The page's password boxes are in it: a file made new is for its owner only.
    if (const std::optional<std::string> error = write_file_atomically(narrow(path), text, NewFile::owner))
        return "无法保存表单文件 " + *error;
    remember(path, view.spec().caption, data_dir);
    return {};
}

FormLoad load_form(PageView& view, const std::wstring& path, const std::string& data_dir) {
    const std::string shown = narrow(path);
    // One byte past the bound, so that a file past it is refused as too large.
    const FileText file = read_whole_file(shown, kFormFileBytes + 1);
    // `>> 20` divides by 1,048,576, so the bound is named in whole megabytes, rounded down.
    if (file.too_large || file.bytes.size() > kFormFileBytes)
        return {"文件太大(超过" + std::to_string(kFormFileBytes >> 20) + "MB), 不是表单文件, 未载入:\n" + shown, {}};
    if (file.error) return {"无法读取表单文件 " + shown + ":\n" + *file.error, {}};
    SystemRandom random;
    Env env{random, local_now(), vorlix::data_dir(), mac_registry_setting(), window_routeros()};
    const LoadedFormFile load = load_form_file(view.entry(), file.bytes, env, view.collect());
    // Nothing reaches the page until this check passes: view.apply runs only on an accepted file.
    if (!load.ok()) return {form_file_refusal(load.read, view.spec(), shown), {}};
    view.apply(load.updates);
    // The file was set up for one RouterOS version: the window writes for it from now on.
    choose_routeros(load.read.routeros);
    // The file goes into the recent list only after the values and the RouterOS choice are
    // applied.
    remember(path, view.spec().caption, data_dir);
    return {{}, load.read.ignored};
}

std::vector<RecentFormFile> recent_form_files(const std::string& data_dir, const std::string& caption) {
    // No data directory, an unreadable list or a missing list all give an empty list, which
    // load_form_asking takes as "go straight to the dialog".
    if (data_dir.empty()) return {};
    const FileText file = read_whole_file(recent_list_path(data_dir), kLargestRecentList);
    if (file.error) return {};
    std::vector<RecentFormFile> list = parse_recent_form_files(file.bytes);
    // The filtered list is the one the popup menu is built from, so a command number indexes this
    // same vector.
    if (!caption.empty()) std::erase_if(list, [&](const RecentFormFile& f) { return f.page != caption; });
    return list;
}

namespace {

// The file dialog for form files, in the folder last used; "" when the user cancels. `name` is the file
// name offered first (saving).
std::wstring ask_form_file(HWND owner, const std::string& data_dir, std::string_view button, bool saving,
                           const std::wstring& name = {}) {
    // The array is zero-filled, and the copy leaves at least one slot, so the name always ends in
    // a NUL even though copy writes none.
    wchar_t file[MAX_PATH * 4] = L"";
    name.copy(file, std::min<std::size_t>(name.size(), MAX_PATH * 4 - 1));
    // folder and title are kept in locals because ofn holds pointers into them until the dialog
    // returns.
    const std::wstring folder = last_folder(data_dir);
    const std::wstring title = caption_of(button);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    // The filter's names and patterns, each ending in NUL, the list ending in another.
    const std::wstring filter =
        shown("表单文件(*.json)") + L'\0' + L"*.json" + L'\0' + shown("所有文件(*.*)") + L'\0' + L"*.*" + L'\0';
    // The string's own terminator after the last embedded NUL makes the double NUL that ends the
    // list.
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH * 4;
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrTitle = title.c_str();
    if (saving) {
        ofn.lpstrDefExt = L"json";
        // OFN_NOCHANGEDIR keeps the process's current folder; lpstrDefExt adds ".json" when the
        // user types a name without an extension.
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
        // Cancel and a dialog failure both give "", which the callers read as "do nothing".
        return GetSaveFileNameW(&ofn) != 0 ? std::wstring(file) : std::wstring();
    }
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    return GetOpenFileNameW(&ofn) != 0 ? std::wstring(file) : std::wstring();
}

}  // namespace

void save_form_asking(const PageView& view, HWND owner, const std::string& data_dir) {
    // The name offered is derived from the page's caption; the folder is the one of the newest
    // recent file.
    const std::wstring file =
        ask_form_file(owner, data_dir, frame::save_form, true, widen(form_file_name(view.spec().caption)));
    if (file.empty()) return;
    if (const std::string error = save_form(view, file, data_dir); !error.empty())
        show_message({.text = error, .icon = MessageIcon::error}, owner);
}

void load_form_asking(PageView& view, HWND button, const std::string& data_dir) {
    // The root window owns the menu and the message boxes, not the button itself.
    HWND owner = GetAncestor(button, GA_ROOT);
    // The page's recent files first, then the file dialog.
    const std::vector<RecentFormFile> recent = recent_form_files(data_dir, view.spec().caption);
    std::wstring chosen;
    // Recent entries take commands 1 to n, so 1000 stays apart from them while the list holds
    // fewer than 1000 files.
    constexpr UINT kBrowse = 1000;
    if (!recent.empty()) {
        HMENU menu = recent_form_menu(recent, kBrowse);
        RECT r{};
        GetWindowRect(button, &r);
        // TPM_RETURNCMD makes TrackPopupMenu return the chosen command instead of posting it, and
        // 0 when the menu is dismissed. GetWindowRect gives screen coordinates, so the menu opens
        // under the button's bottom-left corner.
        const UINT pick = static_cast<UINT>(TrackPopupMenu(
            menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0, owner, nullptr));
        DestroyMenu(menu);
        if (pick == 0) return;
        // Command i + 1 stands for recent[i], so pick - 1 gets the entry back; greyed entries
        // cannot be chosen.
        if (pick != kBrowse) chosen = widen(recent[pick - 1].path);
    }
    // Reached with an empty `chosen` when there are no recent files or when 浏览... was picked.
    if (chosen.empty()) chosen = ask_form_file(owner, data_dir, frame::load_form, false);
    if (chosen.empty()) return;
    const FormLoad loaded = load_form(view, chosen, data_dir);
    // The error is shown first; the note about left-out controls is shown only after a load that
    // succeeded. A clean load shows nothing.
    if (!loaded.error.empty())
        show_message({.text = loaded.error, .icon = MessageIcon::error}, owner);
    else if (!loaded.ignored.empty())
        show_message({.text = form_file_ignored_note(view.spec(), loaded.ignored), .icon = MessageIcon::warning},
                     owner);
}

HMENU recent_form_menu(const std::vector<RecentFormFile>& recent, UINT browse) {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const std::wstring path = widen(recent[i].path);
        // A file moved or deleted since is shown, so that the list keeps its order, but cannot be picked.
        const bool gone = GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        // Numbering from 1 keeps 0 free, because TrackPopupMenu returns 0 for no choice.
        AppendMenuW(menu, MF_STRING | (gone ? MF_GRAYED : 0), static_cast<UINT>(i + 1), path.c_str());
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, browse, shown("浏览...").c_str());
    return menu;
}

FormButtons create_form_buttons(HWND parent, HFONT font) {
    FormButtons b;
    // Each pair holds the caption's name and a pointer to the field that receives the handle. The
    // 10 by 10 size at 0,0 holds only until place_form_buttons positions the buttons.
    for (auto [name, slot] : {std::pair{frame::save_form, &b.save}, std::pair{frame::load_form, &b.load}}) {
        *slot = CreateWindowExW(0, L"BUTTON", caption_of(name).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, 0, 10, 10,
                                parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(*slot, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    b.tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(b.tips, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (auto [button, tip] :
         {std::pair{b.save, "把本页填写的内容保存为表单文件, 以后可再载入, 或交给 vorlix-cli --form"},
          std::pair{b.load, "用表单文件填写本页"}}) {
        std::wstring text = shown(tip);
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // TTF_IDISHWND makes uId the button's handle, so the tip covers the whole button.
        // TTF_SUBCLASS lets the tooltip watch that button's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = text.data();
        SendMessageW(b.tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return b;
}

SIZE form_buttons_size(const FormButtons& buttons, HFONT font, int dpi) {
    int width = 0;
    // Each button is its text width plus 16 scaled units of padding. Here the 2-unit gap is
    // counted once, for the space between the two buttons.
    for (HWND w : {buttons.save, buttons.load})
        width += static_cast<int>(text_size(font, window_text(w)).cx) + scale(16, dpi);
    return {width + scale(2, dpi), fonts(dpi).line + scale(8, dpi)};
}

void place_form_buttons(const FormButtons& buttons, int right, int top, HFONT font, int dpi) {
    const int height = fonts(dpi).line + scale(8, dpi);
    // Where scale leaves a value unchanged, texts 40 and 50 wide give a total of 56 + 2 + 66 =
    // 124. The save button then starts at right - 124, and the load button starts at right - 66,
    // so it ends exactly at `right`.
    int x = right - form_buttons_size(buttons, font, dpi).cx;
    for (HWND w : {buttons.save, buttons.load}) {
        // This must measure as form_buttons_size does, or the last button would miss the right
        // edge.
        const int width = static_cast<int>(text_size(font, window_text(w)).cx) + scale(16, dpi);
        SetWindowPos(w, HWND_TOP, x, top, width, height, SWP_NOACTIVATE);
        x += width + scale(2, dpi);
    }
}

}  // namespace vorlix::win
