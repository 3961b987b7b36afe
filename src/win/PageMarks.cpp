// A typed field whose text cannot be right (192.168.1.300 in an address box) shows so while the user
// types: a light red background and a tooltip that says what the field expects. What can be right is
// the core's check, the one a press warns with, so the mark and the warning never disagree.
#include <windows.h>
// windows.h first: the common controls' headers need its types.
#include <commctrl.h>

#include <optional>
#include <string>

#include "forms/checks.hpp"
#include "forms/control_kind.hpp"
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

// The window the mouse is over: an editable combo's own edit box covers nearly all of the combo.
HWND PageView::tip_target(HWND field) const {
    if (const ControlSpec* c = spec_of(field); c != nullptr && c->kind == ControlKind::editable_combo)
        if (HWND edit = GetWindow(field, GW_CHILD); edit != nullptr) return edit;
    return field;
}

void PageView::watch_value(const ControlSpec& c, HWND field, const std::wstring& text) {
    const std::optional<std::string> problem = value_problem(c, narrow(text));
    const auto was = marked_.find(field);
    if (!problem && was == marked_.end()) return;
    if (!problem) {
        marked_.erase(was);
    } else {
        if (mark_brush_ == nullptr) mark_brush_ = CreateSolidBrush(kMarkColour);
        marked_[field] = shown(*problem);
    }
    update_tip(field);
    InvalidateRect(field, nullptr, TRUE);
    if (HWND inner = tip_target(field); inner != field) InvalidateRect(inner, nullptr, TRUE);
}

void PageView::set_own_tip(HWND field, const std::wstring& text) {
    if (field == nullptr) return;
    own_tips_[field] = text;
    update_tip(field);
}

void PageView::update_tip(HWND field) {
    std::wstring text;
    if (const auto own = own_tips_.find(field); own != own_tips_.end()) text = own->second;
    if (const auto mark = marked_.find(field); mark != marked_.end())
        text += (text.empty() ? L"" : L"\n") + mark->second;
    HWND target = tip_target(field);
    const bool had = tipped_.count(target) != 0;
    if (text.empty()) {
        if (!had) return;
        TOOLINFOW tool = tool_of(window_, target, nullptr);
        SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        tipped_.erase(target);
        return;
    }
    if (tips_ == nullptr) {
        tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, scale(420, dpi_));
        SendMessageW(tips_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts(dpi_).ui), FALSE);
    }
    TOOLINFOW tool = tool_of(window_, target, text.data());
    SendMessageW(tips_, had ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tipped_.insert(target);
}

void PageView::clear_marks() {
    if (tips_ != nullptr) DestroyWindow(tips_);
    tips_ = nullptr;
    marked_.clear();
    own_tips_.clear();
    tipped_.clear();
    if (mark_brush_ != nullptr) DeleteObject(mark_brush_);
    mark_brush_ = nullptr;
}

}  // namespace vorlix::win
