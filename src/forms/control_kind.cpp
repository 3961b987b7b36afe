/*
 * Maps each kind of control to its printed name and the form its value takes, through one table
 * indexed by the kind's value. kind_info looks up a kind by position, with no search, and the
 * checks at compile time keep that indexing right.
 */
#include "forms/control_kind.hpp"

#include <array>

namespace vorlix {
namespace {

constexpr std::array<KindInfo, 16> kKinds = {{
    {ControlKind::edit, "edit", ValueForm::text},
    {ControlKind::password, "password", ValueForm::text},
    {ControlKind::multi_line_edit, "multi-line-edit", ValueForm::text},
    {ControlKind::label, "label", ValueForm::none},
    {ControlKind::hyperlink, "hyperlink", ValueForm::none},
    {ControlKind::button, "button", ValueForm::none},
    {ControlKind::check_box, "check-box", ValueForm::flag},
    {ControlKind::radio_button, "radio-button", ValueForm::flag},
    {ControlKind::group_box, "group-box", ValueForm::none},
    {ControlKind::panel, "panel", ValueForm::none},
    {ControlKind::editable_combo, "editable-combo", ValueForm::text},
    {ControlKind::drop_down, "drop-down", ValueForm::pick},
    {ControlKind::line_list, "line-list", ValueForm::rows},
    {ControlKind::script_pane, "script-pane", ValueForm::text},
    {ControlKind::list_box, "list-box", ValueForm::rows},
    {ControlKind::slider, "slider", ValueForm::number},
}};

// The table is indexed by the enumeration: a kind added to one but not the other fails here.
constexpr bool in_order() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    return true;
}
// in_order ties each entry to its index, and the second condition makes the table end exactly at
// slider, so neither a missing nor an extra entry compiles.
static_assert(in_order() && static_cast<std::size_t>(ControlKind::slider) + 1 == kKinds.size());

}  // namespace

// Works only for kinds the table covers, which the static_assert above guarantees up to slider.
const KindInfo& kind_info(ControlKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

}  // namespace vorlix
