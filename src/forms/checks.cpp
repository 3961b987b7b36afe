/*
 * Checks a page's typed values before a script is generated and builds the warning shown when one
 * fails. Lengths are checked by byte_bound and cell_bound, types by fits, GBK characters by
 * first_non_gbk, and required fields by empty_problem. Each problem check walks the page's
 * controls and only looks at those named in `read`. Each refusal puts the focus on the control's
 * name and names the field through field_title. That title comes from the control's own label, the
 * row it sits on, its hint, its group box, or the page caption, tried in that order.
 */
#include "forms/checks.hpp"

#include <array>

#include "forms/control_kind.hpp"
#include "script/encoding.hpp"
#include "script/ipv4.hpp"
#include "script/text.hpp"

namespace vorlix {
namespace {

// Default bounds when a control sets no max_bytes of its own; kBoxBytes is also the unit
// bytes_text writes as MB.
constexpr std::size_t kLineBytes = 255;
constexpr std::size_t kBoxBytes = std::size_t{1} << 20;
constexpr std::size_t kPaneBytes = std::size_t{32} << 20;

Message refusal(std::string text, std::string_view focus) {
    return Message{std::move(text), MessageIcon::warning, std::nullopt, std::string(focus)};
}

// An exact multiple of 1 MiB is written in MB, so 1048576 gives "1MB", while 255 or 1572864 are
// written as a byte count.
std::string bytes_text(std::size_t n) {
    if (n >= kBoxBytes && n % kBoxBytes == 0) return std::to_string(n / kBoxBytes) + "MB";
    return std::to_string(n) + "字节";
}

std::string too_long(std::string_view what, std::size_t bound, std::size_t actual) {
    return std::string(what) + "最长" + bytes_text(bound) + ",当前" + std::to_string(actual) + "字节";
}

// Splits at `sep`, keeping empty pieces.
std::vector<std::string_view> pieces(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = text.find(sep);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

// Digits only, with leading zeros allowed. Checking against `max` after each digit stops the loop
// as soon as the value is too big, so n never goes past max * 10 + 9. For example, "65536" with
// max 65535 fails at its last digit.
bool is_number(std::string_view text, unsigned long long max) {
    if (text.empty() || text.size() > 20) return false;
    unsigned long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (n > max) return false;
    }
    return true;
}

// Needs a slash; the part before it must parse as an address and the part after it as a prefix
// length.
bool is_net(std::string_view text) {
    const std::size_t slash = text.find('/');
    return slash != std::string_view::npos && parse_ipv4(text.substr(0, slash)) && parse_prefix(text.substr(slash + 1));
}

// A single port must be 1 to 65535 ("0" is refused). A range "a-b" allows 0 at either end and
// needs a <= b, so "21-80" fits and "80-21" does not.
bool is_port_item(std::string_view item) {
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) return is_number(item, 65535) && item != "0";
    const std::string_view from = item.substr(0, dash), to = item.substr(dash + 1);
    return is_number(from, 65535) && is_number(to, 65535) && leading_integer(from) <= leading_integer(to);
}

// At most one unit letter (k, K, M or G) is taken off the end, so "512k" and "2M" fit. "k" alone
// leaves an empty number and fails.
bool is_rate(std::string_view text) {
    if (!text.empty() && (text.back() == 'k' || text.back() == 'K' || text.back() == 'M' || text.back() == 'G'))
        text.remove_suffix(1);
    return is_number(text, 100'000'000'000ULL);
}

// Exactly six groups of two hex digits, in either case, joined by colons; "aa:bb:cc:dd:ee:ff"
// fits, and seven groups or a one-digit group do not.
bool is_mac(std::string_view text) {
    const std::vector<std::string_view> parts = pieces(text, ':');
    if (parts.size() != 6) return false;
    for (const std::string_view p : parts) {
        if (p.size() != 2) return false;
        for (const char c : p)
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// RouterOS takes almost any printable name for an interface; a control character or a quote never is one.
bool is_interface_name(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '"') return false;
    return true;
}

// The type in words, for messages; expected_value adds type_example after it.
std::string_view type_words(ValueType type) {
    switch (type) {
        case ValueType::ipv4:
            return "IPv4地址";
        case ValueType::prefix:
            return "0到32的掩码位数";
        case ValueType::ipv4_net:
            return "地址/掩码位数";
        case ValueType::address_range:
            return "地址、网段或地址范围";
        case ValueType::ports:
            return "端口或端口范围";
        case ValueType::rate:
            return "速率(如 512k、2M)";
        case ValueType::mac:
            return "MAC地址(XX:XX:XX:XX:XX:XX)";
        case ValueType::interface_name:
            return "网卡名称";
        case ValueType::text:
            break;
    }
    return "文本";
}

// A value of the type, shown after the words; "" where the words carry their own example.
std::string_view type_example(ValueType type) {
    switch (type) {
        case ValueType::ipv4:
            return "192.168.1.1";
        case ValueType::prefix:
            return "24";
        case ValueType::ipv4_net:
            return "192.168.1.0/24";
        case ValueType::address_range:
            return "10.10.10.2-10.10.10.254";
        case ValueType::ports:
            return "80 或 21-80";
        case ValueType::interface_name:
            return "ether1";
        case ValueType::rate:
        case ValueType::mac:
        case ValueType::text:
            break;
    }
    return "";
}

// Only these kinds are checked as a single typed line; a multi-line box and a script pane are
// never type-checked here.
bool one_line(ControlKind kind) {
    return kind == ControlKind::edit || kind == ControlKind::password || kind == ControlKind::editable_combo;
}

}  // namespace

// The size in the message is bytes >> 20, whole MiB rounded down, so 70 MiB plus a few bytes shows
// as 70.
Result too_long_script(std::size_t bytes) {
    return Result::refuse("生成的脚本将超过" + bytes_text(kMaxScriptBytes) + "(约" + std::to_string(bytes >> 20) +
                              "MB),请减少数量或缩短输入",
                          {}, MessageIcon::warning);
}

std::size_t byte_bound(const ControlSpec& c) {
    // A max_bytes of 0 means the control sets no bound, so its kind's default applies.
    if (c.max_bytes != 0) return c.max_bytes;
    switch (c.kind) {
        case ControlKind::multi_line_edit:
            return kBoxBytes;
        case ControlKind::script_pane:
            return kPaneBytes;
        default:
            return kLineBytes;
    }
}

// If the column names no input, or names one that the page does not have, the list's own bound
// applies.
std::size_t cell_bound(const PageSpec& page, const ControlSpec& list, std::size_t column) {
    // A cell filled from an input box takes what the box takes, however the row came into the list.
    if (column < list.columns.size() && !list.columns[column].input.empty())
        if (const ControlSpec* input = page.find(list.columns[column].input)) return byte_bound(*input);
    return byte_bound(list);
}

// Indexes by the enumeration's value, so the names must stay in the enumeration's order and
// number.
std::string_view value_type_name(ValueType type) {
    static constexpr std::array<std::string_view, 9> kNames = {"text",  "ipv4", "prefix", "ipv4-net", "address-range",
                                                               "ports", "rate", "mac",    "interface"};
    return kNames[static_cast<std::size_t>(type)];
}

bool fits(ValueType type, std::string_view value) {
    // An empty value fits every type; whether a field may be empty is left to empty_problem.
    if (value.empty()) return true;
    switch (type) {
        case ValueType::text:
            return true;
        case ValueType::ipv4:
            return parse_ipv4(value).has_value();
        case ValueType::prefix:
            return parse_prefix(value).has_value();
        case ValueType::ipv4_net:
            return is_net(value);
        case ValueType::address_range: {
            if (parse_ipv4(value) || is_net(value)) return true;
            const std::size_t dash = value.find('-');
            if (dash == std::string_view::npos) return false;
            const auto from = parse_ipv4(value.substr(0, dash)), to = parse_ipv4(value.substr(dash + 1));
            return from && to && *from <= *to;
        }
        case ValueType::ports:
            // Comma-separated items, each a port or range. Empty pieces are kept, so "80," or
            // "80,,90" fails on the empty item.
            for (const std::string_view item : pieces(value, ','))
                if (!is_port_item(item)) return false;
            return true;
        case ValueType::rate:
            return is_rate(value);
        case ValueType::mac:
            return is_mac(value);
        case ValueType::interface_name:
            return is_interface_name(value);
    }
    return true;
}

namespace {

// A caption as a name: without the colon after it and without a remark in brackets; a caption that is
// all remark ("(支持中文备注)") keeps the remark's words.
std::string title_of(std::string_view caption) {
    // For example, "Port (TCP):" loses its trailing colon, then is cut at the bracket to "Port ",
    // then trimmed again to "Port".
    std::string title(caption);
    // Repeats until no trailing space, ASCII colon or full-width colon is left, so "Name: ：" trims
    // to "Name".
    const auto trim_end = [&title] {
        for (;;) {
            if (!title.empty() && (title.back() == ':' || title.back() == ' ')) {
                title.pop_back();
            } else if (title.ends_with("：")) {
                title.resize(title.size() - std::string_view("：").size());
            } else {
                return;
            }
        }
    };
    trim_end();
    for (const std::string_view open : {"(", "（"}) {
        const std::size_t at = title.find(open);
        // A bracket at position 0 is not cut here, so a caption that is all remark is left for the
        // unwrapping below.
        if (at != std::string::npos && at > 0) title.resize(at);
    }
    trim_end();
    if (title.starts_with("(") && title.ends_with(")")) title = title.substr(1, title.size() - 2);
    // The full-width brackets are three bytes each in UTF-8, hence the offsets 3 and 6.
    if (title.starts_with("（") && title.ends_with("）")) title = title.substr(3, title.size() - 6);
    // A "/" alone (the label before a prefix length) gives no title, so field_title falls back to
    // the row's title.
    return title == "/" ? std::string() : title;
}

// What the control itself shows as its name: its label, or a check box's or radio button's caption.
std::string own_title(const ControlSpec& c) {
    std::string title = title_of(c.label);
    if (title.empty() && (c.kind == ControlKind::check_box || c.kind == ControlKind::radio_button))
        title = title_of(c.text);
    return title;
}

// The name of the field that `c` continues on its row ("" when it starts its row or none before it has one).
std::string row_title(const PageSpec& page, const ControlSpec& c) {
    // Finds `c` by address, so `c` must be an element of page.controls for the walk back to start
    // at its place.
    std::size_t at = 0;
    while (at < page.controls.size() && &page.controls[at] != &c) ++at;
    // same_row on a control means it continues the row of the control before it. The walk goes
    // back while that holds and returns the first non-empty title it meets.
    for (bool continues = c.same_row; continues && at > 0;) {
        const ControlSpec& before = page.controls[--at];
        if (std::string t = own_title(before); !t.empty()) return t;
        continues = before.same_row;
    }
    return {};
}

std::string quoted_title(const PageSpec& page, const ControlSpec& c) {
    return "「" + field_title(page, c) + "」";
}

std::string row_cell(std::size_t r, std::size_t k, const ControlSpec& c) {
    // Rows and columns are shown counting from 1. A column with a title is named by it, otherwise
    // by its number.
    std::string where = "第" + std::to_string(r + 1) + "行";
    if (k < c.columns.size() && !c.columns[k].title.empty()) return where + "「" + c.columns[k].title + "」";
    return where + "第" + std::to_string(k + 1) + "列";
}

// Whether a value is over its bound, or a list has more rows than a list takes.
bool over_bound(const PageSpec& page, const ControlSpec& c, const FieldValue& v) {
    const ValueForm value = kind_info(c.kind).value;
    // Mirrors the checks of bound_problem, but only answers yes or no, for clipped.
    if (value == ValueForm::text) return v.text.size() > byte_bound(c);
    if (value != ValueForm::rows) return false;
    if (v.rows.size() > kMaxListRows) return true;
    for (const Row& row : v.rows)
        for (std::size_t k = 0; k < row.size(); ++k)
            if (row[k].size() > cell_bound(page, c, k)) return true;
    return false;
}

}  // namespace

std::string field_title(const PageSpec& page, const ControlSpec& c) {
    if (std::string t = own_title(c); !t.empty()) return t;
    // A prefix length that borrows its row's title gets a suffix, so the address field "IP" and
    // the "/" box after it are told apart.
    if (std::string t = row_title(page, c); !t.empty()) return c.type == ValueType::prefix ? t + "的掩码位数" : t;
    if (std::string t = title_of(c.hint); !t.empty()) return t;
    if (const ControlSpec* box = c.group.empty() ? nullptr : page.find(c.group); box != nullptr)
        if (std::string t = title_of(box->text); !t.empty()) return t;
    return page.caption;
}

std::optional<Form> clipped(const PageSpec& page, const Form& form) {
    std::optional<Form> out;
    for (const ControlSpec& c : page.controls) {
        const FieldValue* v = form.find(c.name);
        if (v == nullptr || !over_bound(page, c, *v)) continue;
        // The form is copied only when the first control over its bound is met, so a form within
        // bounds costs no copy and gives nullopt.
        if (!out) out = form;
        FieldValue& w = out->at(c.name);
        const std::size_t bound = byte_bound(c);
        if (w.text.size() > bound) w.text.resize(bound);
        // Rows past the limit are dropped before the cells are cut, so no time is spent cutting
        // cells of rows that are thrown away.
        if (w.rows.size() > kMaxListRows) w.rows.resize(kMaxListRows);
        for (Row& row : w.rows)
            for (std::size_t k = 0; k < row.size(); ++k)
                if (row[k].size() > cell_bound(page, c, k)) row[k].resize(cell_bound(page, c, k));
    }
    return out;
}

std::optional<Message> bound_problem(const PageSpec& page, const Form& form, const ControlNames& read) {
    for (const ControlSpec& c : page.controls) {
        if (!read.contains(c.name)) continue;
        const ValueForm value = kind_info(c.kind).value;
        const FieldValue* v = form.find(c.name);
        if (v == nullptr) continue;
        // Order of checks per control: text length, then row count, then each cell row by row. The
        // first failure is returned.
        if (value == ValueForm::text && v->text.size() > byte_bound(c))
            return refusal(too_long(quoted_title(page, c), byte_bound(c), v->text.size()), c.name);
        if (value != ValueForm::rows) continue;
        if (v->rows.size() > kMaxListRows)
            return refusal(quoted_title(page, c) + "最多" + std::to_string(kMaxListRows) + "行,当前" +
                               std::to_string(v->rows.size()) + "行",
                           c.name);
        for (std::size_t r = 0; r < v->rows.size(); ++r)
            for (std::size_t k = 0; k < v->rows[r].size(); ++k) {
                const std::size_t bound = cell_bound(page, c, k);
                if (v->rows[r][k].size() > bound)
                    return refusal(too_long(quoted_title(page, c) + row_cell(r, k, c), bound, v->rows[r][k].size()),
                                   c.name);
            }
    }
    return std::nullopt;
}

std::optional<Message> empty_problem(const PageSpec& page, const Form& form, const ControlNames& read, EmptyRows rows) {
    for (const ControlSpec& c : page.controls) {
        if (!read.contains(c.name)) continue;
        const FieldValue* v = form.find(c.name);
        if (v == nullptr) continue;
        if (c.required && kind_info(c.kind).value == ValueForm::text && v->text.empty())
            return refusal("请输入" + quoted_title(page, c) + "!", c.name);
        if (rows == EmptyRows::allowed) continue;
        // Loops over the spec's columns, not the row's cells, so a required column that a short
        // row lacks is still checked through cell_of.
        for (std::size_t r = 0; r < v->rows.size(); ++r)
            for (std::size_t k = 0; k < c.columns.size(); ++k)
                if (c.columns[k].required && cell_of(v->rows[r], k).empty())
                    return refusal(quoted_title(page, c) + row_cell(r, k, c) + "不能为空,请填写后再生成!", c.name);
    }
    return std::nullopt;
}

std::optional<Message> gbk_problem(const PageSpec& page, const Form& form, const ControlNames& read) {
    // Walks `read` itself, in the set's name order rather than page order, skipping names the page
    // or form lacks.
    for (const std::string& name : read) {
        const ControlSpec* c = page.find(name);
        const FieldValue* v = form.find(name);
        if (c == nullptr || v == nullptr || c->any_unicode) continue;
        const ValueForm value = kind_info(c->kind).value;
        std::optional<std::string> bad;
        if (value == ValueForm::text) bad = first_non_gbk(v->text);
        // Cells are checked for any kind, text only for text-form controls. `bad` keeps the first
        // character found.
        for (const Row& row : v->rows)
            for (const std::string& cell : row)
                if (!bad) bad = first_non_gbk(cell);
        if (bad) return refusal(quoted_title(page, *c) + "中的「" + *bad + "」无法用GBK表示", c->name);
    }
    return std::nullopt;
}

std::string expected_value(ValueType type) {
    std::string text = "应填写" + std::string(type_words(type));
    if (const std::string_view example = type_example(type); !example.empty()) text += ",如 " + std::string(example);
    return text;
}

std::optional<std::string> value_problem(const ControlSpec& control, std::string_view text) {
    // Controls that are not one-line inputs, and values that fit, give nothing.
    if (!one_line(control.kind) || fits(control.type, text)) return std::nullopt;
    return expected_value(control.type);
}

TypeProblems type_problems(const PageSpec& page, const Form& form, const ControlNames& read) {
    TypeProblems problems;
    std::string_view control;
    // `control` is set before each control is checked, so `first` becomes the name of the first
    // control with any problem.
    const auto report = [&](std::string what, std::string_view value, ValueType type) {
        problems.lines.push_back("「" + what + "」的值「" + std::string(value) + "」不是" +
                                 std::string(type_words(type)));
        if (problems.first.empty()) problems.first = std::string(control);
    };
    for (const ControlSpec& c : page.controls) {
        if (!read.contains(c.name)) continue;
        const FieldValue* v = form.find(c.name);
        if (v == nullptr) continue;
        control = c.name;
        if (one_line(c.kind) && !fits(c.type, v->text)) report(field_title(page, c), v->text, c.type);
        for (std::size_t r = 0; r < v->rows.size(); ++r)
            for (std::size_t k = 0; k < v->rows[r].size() && k < c.columns.size(); ++k)
                if (!fits(c.columns[k].type, v->rows[r][k]))
                    report(c.columns[k].title.empty() ? field_title(page, c) + " " + row_cell(r, k, c)
                                                      : c.columns[k].title + " 第" + std::to_string(r + 1) + "行",
                           v->rows[r][k], c.columns[k].type);
    }
    return problems;
}

}  // namespace vorlix
