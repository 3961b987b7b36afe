#pragma once
// The main window's own controls around the pages (the tool row, the version line, the buttons that
// open the side windows), and the two form-file buttons every window carries, as page tables: the
// language packs cover them like any page. The window builds these controls itself.
#include <array>
#include <string_view>

#include "forms/page_spec.hpp"
#include "script/routeros.hpp"

namespace vorlix {

namespace frame {
inline constexpr std::string_view tree = "树型框1";
inline constexpr std::string_view page_frame = "分组框1";
inline constexpr std::string_view language = "按钮_语言";
// The RouterOS version the scripts are written for, and its label.
inline constexpr std::string_view routeros = "组合框_RouterOS版本";
inline constexpr std::string_view routeros_label = "标签_RouterOS版本";
// Hidden: writes the language packs from the page tables.
inline constexpr std::string_view export_packs = "按钮1";
// The buttons that open the side windows: each window names its own in its table.
inline constexpr std::string_view subnet_calculator = "按钮_子网计算工具";
inline constexpr std::string_view route_table = "按钮_路由表";
inline constexpr std::string_view script_editor = "按钮_脚本编辑器";
inline constexpr std::string_view save_form = "按钮_保存表单";
inline constexpr std::string_view load_form = "按钮_载入表单";
}  // namespace frame

// The items of frame::routeros, in the order of RouterOs (v6 first, the default).
inline constexpr std::array<std::string_view, 2> kRouterOsItems = {"5.x/6.x", "7.x"};
inline RouterOs routeros_of_item(int index) {
    return index == 1 ? RouterOs::v7 : RouterOs::v6;
}
inline int item_of_routeros(RouterOs v) {
    return v == RouterOs::v7 ? 1 : 0;
}

// The main window's controls outside the pages, with their Simplified captions.
const PageSpec& main_frame_spec();

// "保存表单" and "载入表单", which the main window and each side window have.
const PageSpec& form_file_buttons_spec();

}  // namespace vorlix
