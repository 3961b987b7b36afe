// A typed field whose text cannot be right (192.168.1.300 in an address box) shows so while the user
// types: a light red background and a tooltip that says what the field expects. What can be right is
// the core's check, the one a press warns with, so the mark and the warning never disagree.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>

#include <optional>
#include <string>

#include "forms/checks.hpp"
#include "win/Language.hpp"
#include "win/PageView.hpp"
#include "win/Text.hpp"
#include "win/Ui.hpp"

namespace vorlix::win {
namespace {

TOOLINFOW tool_of(HWND page, HWND field, wchar_t* text) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = page;
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    tool.lpszText = text;
    return tool;
}

}  // namespace

bool PageView::marked(std::string_view name) const {
    HWND field = control(name);
    return field != nullptr && marked_.count(field) != 0;
}

void PageView::watch_value(const ControlSpec& c, HWND field) {
    const std::optional<std::string> problem = value_problem(c, narrow(window_text(field)));
    const bool was = marked_.count(field) != 0;
    if (!problem && !was) return;
    if (!problem) {
        TOOLINFOW tool = tool_of(window_, field, nullptr);
        SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        marked_.erase(field);
        InvalidateRect(field, nullptr, TRUE);
        return;
    }
    if (tips_ == nullptr) {
        tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, scale(420, dpi_));
        SendMessageW(tips_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
    }
    if (mark_brush_ == nullptr) mark_brush_ = CreateSolidBrush(kMarkColour);
    std::wstring text = shown(*problem);
    TOOLINFOW tool = tool_of(window_, field, text.data());
    SendMessageW(tips_, was ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    marked_.insert(field);
    InvalidateRect(field, nullptr, TRUE);
}

void PageView::clear_marks() {
    if (tips_ != nullptr) DestroyWindow(tips_);
    tips_ = nullptr;
    marked_.clear();
    if (mark_brush_ != nullptr) DeleteObject(mark_brush_);
    mark_brush_ = nullptr;
}

}  // namespace vorlix::win
