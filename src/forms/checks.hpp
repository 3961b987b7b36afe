#pragma once
// What a press checks around a generator, the same for every page: the length of every typed value
// (a value repeated on every line of a long script would otherwise make it huge), characters that the
// router cannot store, and values that do not look like what their field asks for.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.hpp"
#include "forms/outcome.hpp"
#include "forms/page_spec.hpp"

namespace vorlix {

// The longest script a press hands out. A generator that can multiply its inputs refuses before it
// builds more than this.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;
// The refusal for a script that would be longer.
Result too_long_script(std::size_t bytes);

// The most rows a line list takes.
inline constexpr std::size_t kMaxListRows = 10000;

// The longest value a control takes, in bytes of UTF-8: its own bound, else 255 for one-line inputs and
// list cells, 1 MiB for a multi-line box, 32 MiB for a script pane.
std::size_t byte_bound(const ControlSpec& control);

// The longest text a cell of column `column` of line list `list` takes: that of the input box that fills
// the column, else the list's own.
std::size_t cell_bound(const PageSpec& page, const ControlSpec& list, std::size_t column);

// The name `vorlix-cli show` prints for a value type ("ipv4", "mac" ...).
std::string_view value_type_name(ValueType type);

// Whether a value looks like what its type asks for. An empty value always fits.
// Example: fits(ValueType::ipv4, "10.0.0.1") == true, fits(ValueType::ipv4, "999.1.1.1") == false
bool fits(ValueType type, std::string_view value);

using ControlNames = std::set<std::string, std::less<>>;

// The form with every value over its bound cut to the bound (rows past the most a list takes dropped),
// or nothing when every value is within: what a press runs its binding on to learn which controls it
// reads without handing it an overlong value.
std::optional<Form> clipped(const PageSpec& page, const Form& form);

// The first of the controls named in `read` (in page order) whose value, or one of whose rows or cells,
// is over its bound: a refusal that names it and puts the focus there.
std::optional<Message> bound_problem(const PageSpec& page, const Form& form, const ControlNames& read);

// The first of the controls named in `read` that must not be empty (ControlSpec::required, or, unless
// `rows` allows it, a required column of a line list) and is: a refusal that names it and puts the
// focus there. What edits a list (a row selected, another line added) takes the rows as they are; a
// script does not.
enum class EmptyRows { refused, allowed };
std::optional<Message> empty_problem(const PageSpec& page, const Form& form, const ControlNames& read,
                                     EmptyRows rows = EmptyRows::refused);

// The first of the controls named in `read` whose text holds a character that GBK cannot hold (unless
// the control takes any Unicode): a refusal naming the field and the character.
std::optional<Message> gbk_problem(const PageSpec& page, const Form& form, const ControlNames& read);

// What a field takes, said to the user while a value does not fit: its type in words with an example.
// Example: expected_value(ValueType::ipv4) == "应填写IPv4地址,如 192.168.1.1"
std::string expected_value(ValueType type);

// Whether a one-line input's text can be right, as the window shows it while the user types: nothing
// when it fits the control's type (an empty text always does), else what the field expects. Controls
// of other kinds, and free text, never have a problem.
std::optional<std::string> value_problem(const ControlSpec& control, std::string_view text);

// The read values that do not fit their type: one line each naming the field and the value, and the
// first such control in page order (where the focus goes), "" when all fit.
struct TypeProblems {
    std::vector<std::string> lines;
    std::string first;
};
TypeProblems type_problems(const PageSpec& page, const Form& form, const ControlNames& read);

// The name a message gives a control, always a text the user sees on the page, never the control's
// internal name: its label without the colon; where the label says nothing by itself (none, or "/"
// before a prefix length), the label of the field it stands beside, else its hint, else the caption of
// its group box, else the page's caption.
std::string field_title(const PageSpec& page, const ControlSpec& control);

}  // namespace vorlix
