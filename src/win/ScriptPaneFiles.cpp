// The script pane's file and text actions: copy, save as GBK, open a dropped file, replace all.
#include <windows.h>

#include <commdlg.h>

#include "script/encoding.hpp"
#include "script/files.hpp"
#include "script/text.hpp"
#include "win/Language.hpp"
#include "win/ScriptPane.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {

void ScriptPane::copy(bool confirm) {
    HWND owner = GetAncestor(frame_, GA_ROOT);
    if (!copy_to_clipboard(owner, script())) {
        show_message({.text = "无法打开剪切板,请稍后再试", .icon = MessageIcon::error}, owner);
        return;
    }
    // Said where the user looks, without a box to close.
    if (confirm) show_status(shown_text("已复制到剪切板"));
}

void ScriptPane::save_as(std::string_view title) {
    wchar_t file[MAX_PATH] = L"";
    const std::wstring caption = shown(title);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetAncestor(frame_, GA_ROOT);
    // The filter's names and patterns, each ending in NUL, the list ending in another.
    const std::wstring filter = shown("RSC文件(*.rsc)") + L'\0' + L"*.rsc" + L'\0' + shown("文本文档(*.txt)") + L'\0' +
                                L"*.txt" + L'\0' + shown("所有文件(*.*)") + L'\0' + L"*.*" + L'\0';
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = caption.c_str();
    ofn.lpstrDefExt = L"rsc";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (GetSaveFileNameW(&ofn) == 0) return;
    save_to(file);
}

bool ScriptPane::save_to(const std::wstring& path) {
    HWND owner = GetAncestor(frame_, GA_ROOT);
    // A character GBK cannot hold would be saved as "?": the save is refused, saying which one.
    const GbkText gbk = to_gbk(script());
    if (gbk.error) {
        show_message({.text = "无法保存文件 " + narrow(path) + ":\n" + *gbk.error + ",请删去或换掉这个字符后再保存。",
                      .icon = MessageIcon::error},
                     owner);
        return false;
    }
    // A script may hold passwords: a file made new is for its owner only.
    if (const std::optional<std::string> error = write_file_atomically(narrow(path), gbk.bytes, NewFile::owner)) {
        show_message({.text = "无法保存文件 " + *error, .icon = MessageIcon::error}, owner);
        return false;
    }
    // The path as it is: converted, a folder such as 用户 would name one that does not exist.
    show_status(shown_text("已保存到 ") + narrow(path));
    return true;
}

void ScriptPane::open_file(const std::wstring& path) {
    HWND owner = GetAncestor(frame_, GA_ROOT);
    const FileText file = read_whole_file(narrow(path), kLargestScript);
    if (file.too_large) {
        // An image or an archive dropped by mistake: reading it would freeze the window and throw away
        // what the pane holds.
        show_message({.text = "文件太大(超过32MB),不是脚本文件,未打开:\n" + narrow(path), .icon = MessageIcon::warning},
                     owner);
        return;
    }
    if (file.error) {
        show_message({.text = "无法打开文件 " + narrow(path) + ": " + *file.error, .icon = MessageIcon::error}, owner);
        return;
    }
    set_script(decode_dropped_file(file.bytes));
}

int ScriptPane::replace_all(std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    const std::string text = script();
    // Left to right, each match after the end of the one before, never inside a replacement.
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) ++count;
    if (count == 0) {
        show_status(shown_text("未找到“") + std::string(from) + shown_text("”,没有替换"));
        return 0;
    }
    // As one step that Ctrl+Z takes back, with the view where it was.
    const LRESULT first = SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0);
    const std::wstring replaced = with_crlf(widen(vorlix::replace_all(text, from, to)));
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    replace_selection(replaced);
    SendMessageW(edit_, EM_LINESCROLL, 0, first - SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0));
    follow_scroll();
    // The words are the user's own and are shown as typed.
    show_status(shown_text("已将 ") + std::to_string(count) + shown_text(" 处“") + std::string(from) +
                shown_text("”替换为“") + std::string(to) + "”");
    return count;
}

}  // namespace vorlix::win
