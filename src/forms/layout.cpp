#include "forms/layout.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "forms/language_pack.hpp"

namespace vorlix::layout {
namespace {

// The next code point of `s` from `at`, moving `at` past it; a stray byte counts as one narrow character.
std::uint32_t next_code_point(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    if (length == 1 || at + length > s.size()) {
        ++at;
        return lead;
    }
    std::uint32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
    at += length;
    return cp;
}

bool is_wide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

bool is_space(std::string_view s, std::size_t at, std::size_t& length) {
    if (s[at] == ' ' || s[at] == '\t' || s[at] == '\r' || s[at] == '\n') {
        length = 1;
        return true;
    }
    if (s.substr(at, 3) == "\xE3\x80\x80") {  // U+3000, the ideographic space
        length = 3;
        return true;
    }
    return false;
}

std::string trimmed(std::string_view s) {
    std::size_t length = 0;
    while (!s.empty() && is_space(s, 0, length)) s.remove_prefix(length);
    while (!s.empty()) {
        if (is_space(s, s.size() - 1, length) && length == 1) {
            s.remove_suffix(1);
        } else if (s.size() >= 3 && is_space(s, s.size() - 3, length) && length == 3) {
            s.remove_suffix(3);
        } else {
            break;
        }
    }
    return std::string(s);
}

constexpr std::string_view kOpen[] = {"(", "\xEF\xBC\x88"};   // ( and （
constexpr std::string_view kClose[] = {")", "\xEF\xBC\x89"};  // ) and ）

// The length of an opening or closing parenthesis at `at`, or 0.
std::size_t paren_at(std::string_view s, std::size_t at, const std::string_view (&parens)[2]) {
    for (std::string_view p : parens)
        if (s.substr(at, p.size()) == p) return p.size();
    return 0;
}

// A free-text value that is a short number or time: up to ten digits, colons and dots, a digit first.
bool holds_number(const ControlSpec& c) {
    const std::string& t = c.text;
    if (c.type != ValueType::text || t.empty() || t.size() > 10 || t[0] < '0' || t[0] > '9') return false;
    return std::all_of(t.begin(), t.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == ':' || ch == '.'; });
}

using Controls = std::vector<const ControlSpec*>;

class Builder {
public:
    Builder(const PageEntry& entry, const LanguagePack* pack) : entry_(entry), spec_(*entry.spec), pack_(pack) {
        for (const ControlSpec& c : spec_.controls)
            if (c.kind == ControlKind::line_list && line_list_ == nullptr) line_list_ = &c;
    }

    Plan build() {
        Plan plan;
        plan.rows = fill("");
        // Generate buttons whose list is not in a box of its own come last.
        for (const Controls& row : std::exchange(generate_rows_, {})) plan.rows.push_back(whole_width(row));
        for (Row& row : plan.rows) place_later_tabs(row);
        for (const ControlSpec& c : spec_.controls) plan.fills_height = plan.fills_height || grows_down(c.kind);
        plan.label_cells = std::min(widest_label_, kLabelCapCells);
        keep_in_view(plan.rows, nullptr, plan.kept_in_view);
        return plan;
    }

private:
    bool generates(const ControlSpec& c) const {
        const Binding* b = c.kind == ControlKind::button ? entry_.binding(c.name) : nullptr;
        return b != nullptr && b->kind == BindingKind::generate;
    }

    // The generate buttons of `rows`, under the group box they sit in (a panel belongs to the box around
    // it); a button that the plan moved out of its box (after a list of lines) belongs to where it is shown.
    void keep_in_view(const std::vector<Row>& rows, const ControlSpec* box, std::vector<KeptInView>& out) const {
        const auto keep = [&](const ControlSpec* c) {
            if (!generates(*c)) return;
            if (out.empty() || out.back().box != box) out.push_back({box, {}});
            out.back().buttons.push_back(c);
        };
        for (const Row& row : rows) {
            for (const Piece& p : row.pieces)
                if (p.what == Piece::What::field) keep(p.control);
            for (const Controls& line : row.grid)
                for (const ControlSpec* c : line) keep(c);
            keep_in_view(row.units, box, out);
            for (const Slot& slot : row.slots)
                for (const Box& inner : slot.boxes)
                    keep_in_view(inner.rows, inner.control->kind == ControlKind::group_box ? inner.control : box, out);
        }
    }

    std::string shown_label(const ControlSpec& c) const {
        if (pack_ != nullptr)
            if (const std::string* v = pack_->find(pack_section::input_label, c.name); v != nullptr && !v->empty())
                return from_pack_value(*v);
        return c.label;
    }

    std::string shown_hint(const ControlSpec& c) const {
        if (pack_ != nullptr && !c.hint.empty())
            if (const std::string* v = pack_->find(pack_section::hint, c.name); v != nullptr && !v->empty())
                return from_pack_value(*v);
        return c.hint;
    }

    bool is_generate_row(const Controls& row) const {
        bool generates = false;
        for (const ControlSpec* c : row) {
            if (c->kind != ControlKind::button) return false;
            const Binding* b = entry_.binding(c->name);
            generates = generates || (b != nullptr && b->kind == BindingKind::generate);
        }
        return generates;
    }

    // Whether a box holds, directly or inside a box of its own, a control that takes the height it gets.
    bool holds_growing(std::string_view box) const {
        for (const ControlSpec& inside : spec_.controls) {
            if (inside.group != box || inside.name == box) continue;
            if (grows_down(inside.kind) || (is_box(inside.kind) && holds_growing(inside.name))) return true;
        }
        return false;
    }

    // The controls of one group (or of the page itself, group ""): one row per control, a control marked
    // beside joins the row before it.
    std::vector<Row> fill(std::string_view group) {
        std::vector<Controls> rows;
        for (const ControlSpec& c : spec_.controls) {
            // A control naming a group the page does not have is shown on the page itself rather than lost.
            const ControlSpec* box = c.group.empty() || c.group == c.name ? nullptr : spec_.find(c.group);
            const std::string_view home = box != nullptr && is_box(box->kind) ? std::string_view(c.group) : "";
            if (home != group) continue;
            if (c.same_row && !rows.empty())
                rows.back().push_back(&c);
            else
                rows.push_back({&c});
        }
        std::vector<Row> out;
        // A box of nothing but rows of buttons shows them as a grid of equal cells.
        const auto only_buttons = [](const Controls& row) {
            return std::all_of(row.begin(), row.end(),
                               [](const ControlSpec* c) { return c->kind == ControlKind::button; });
        };
        if (!group.empty() && rows.size() > 1 && std::all_of(rows.begin(), rows.end(), only_buttons)) {
            Row grid{.kind = Row::Kind::button_grid, .place = Row::Place::whole_width};
            grid.grid = std::move(rows);
            out.push_back(std::move(grid));
            return out;
        }
        // In the box of a line list, the rows above the list are the inputs of one line and its buttons.
        const bool lines_here = line_list_ != nullptr && !group.empty() && line_list_->group == group;
        Row lines{.kind = Row::Kind::line_inputs, .place = Row::Place::whole_width};
        if (lines_here) lines.enter_presses = line_list_->add_button;
        const auto flush_lines = [&] {
            if (lines.units.empty()) return;
            std::string enter = lines.enter_presses;
            out.push_back(std::exchange(lines, Row{lines.kind, lines.place}));
            lines.enter_presses = std::move(enter);
        };
        for (const Controls& row : rows) {
            const ControlSpec& first = *row.front();
            // Pointers into one vector: the row comes before the list in the page's order.
            const bool before_list = line_list_ != nullptr && &first < line_list_;
            if (before_list && !lines_here && is_generate_row(row)) {
                generate_rows_.push_back(row);
                continue;
            }
            if (lines_here && before_list && !is_box(first.kind) && !spans_row(first.kind)) {
                Row unit = fields(row, {});
                if (!first.label.empty())
                    unit.pieces.insert(
                        unit.pieces.begin(),
                        Piece{.what = Piece::What::label, .control = &first, .text = shown_label(first)});
                lines.units.push_back(std::move(unit));
                continue;
            }
            flush_lines();
            if (is_box(first.kind)) {
                boxes(out, row);
                continue;
            }
            if (!first.label.empty()) {
                const std::string whole = shown_label(first);
                SplitLabel split = split_label(whole);
                Row r = fields(row, split.qualifier);
                r.place = Row::Place::label_column;
                if (!split.qualifier.empty()) r.whole_label = whole;
                r.label = std::move(split.shown);
                widest_label_ = std::max(widest_label_, text_cells(r.label));
                out.push_back(std::move(r));
            } else {
                Row r = fields(row, {});
                r.place = spans_row(first.kind) ? Row::Place::whole_width : Row::Place::field_column;
                out.push_back(std::move(r));
            }
        }
        flush_lines();
        return out;
    }

    Row whole_width(const Controls& row) {
        Row r = fields(row, {});
        r.place = Row::Place::whole_width;
        return r;
    }

    // A row of group boxes and panels side by side, sharing its width. A group box on a tab goes into its
    // tab set, which takes the place of the set's first box.
    void boxes(std::vector<Row>& out, const Controls& row) {
        Row r{.kind = Row::Kind::boxes};
        // Beside a panel that holds a script pane or a list, the other panels keep to their least width, so
        // the script pane gets the room (a side window's form beside its output).
        const bool beside_growing = std::any_of(row.begin(), row.end(), [this](const ControlSpec* c) {
            return c->kind == ControlKind::panel && holds_growing(c->name);
        });
        for (const ControlSpec* c : row) {
            Box box{.control = c};
            box.rows = fill(c->name);
            box.grows = c->kind == ControlKind::group_box || holds_growing(c->name);
            box.narrow = !box.grows && beside_growing;
            if (!c->tab_set.empty() && !tab_sets_.insert(c->tab_set).second) {
                later_tabs_[c->tab_set].push_back(std::move(box));
                continue;
            }
            r.slots.push_back(Slot{.tab_set = c->tab_set, .boxes = {}});
            r.slots.back().boxes.push_back(std::move(box));
        }
        if (r.slots.empty()) return;
        out.push_back(std::move(r));
        const bool holds_list =
            line_list_ != nullptr &&
            std::any_of(row.begin(), row.end(), [this](const ControlSpec* c) { return c->name == line_list_->group; });
        if (holds_list)
            for (const Controls& deferred : std::exchange(generate_rows_, {})) out.push_back(whole_width(deferred));
    }

    void place_later_tabs(Row& row) {
        for (Slot& slot : row.slots) {
            if (!slot.tab_set.empty())
                if (auto it = later_tabs_.find(slot.tab_set); it != later_tabs_.end())
                    for (Box& box : std::exchange(it->second, {})) slot.boxes.push_back(std::move(box));
            for (Box& box : slot.boxes)
                for (Row& inner : box.rows) place_later_tabs(inner);
        }
    }

    // One row of fields: each control with its label in front (the first control's label sits in the
    // label column) and its hint after it. A hint waits for the controls beside its own that have none,
    // so a field continued there (an address, "/", its prefix length) stays in one piece before the hint.
    //
    // A row that starts with a label captioned like an input is a row of readouts (a calculator's
    // results): its labels keep their natural width, so that each reads right after its caption and
    // readouts of the same length stand in columns from row to row.
    Row fields(const Controls& row, const std::string& qualifier) const {
        Row r{.kind = Row::Kind::fields};
        const bool readouts = row.front()->kind == ControlKind::label && !row.front()->label.empty();
        std::string pending;
        const auto place_hint = [&] {
            if (pending.empty()) return;
            r.pieces.push_back(Piece{.what = Piece::What::hint, .text = std::exchange(pending, {}), .grows = true});
            r.filled = true;
        };
        for (std::size_t i = 0; i < row.size(); ++i) {
            const ControlSpec& c = *row[i];
            std::string hint = c.kind == ControlKind::hyperlink ? std::string() : shown_hint(c);
            if (i == 0 && !qualifier.empty()) hint = hint.empty() ? qualifier : qualifier + ' ' + hint;
            if (!hint.empty()) place_hint();
            if (i > 0 && !c.label.empty())
                r.pieces.push_back(Piece{.what = Piece::What::label, .control = &c, .text = shown_label(c)});
            const int cells = field_cells(c);
            // Wide controls and free-text boxes take the room left in the row; the others keep their width.
            const bool free_text = (c.kind == ControlKind::edit || c.kind == ControlKind::password) && cells == 0;
            const bool grows = (spans_row(c.kind) && !(readouts && c.kind == ControlKind::label)) || free_text;
            r.pieces.push_back(Piece{.what = Piece::What::field, .control = &c, .cells = cells, .grows = grows});
            r.filled = r.filled || grows;
            if (!hint.empty()) pending = std::move(hint);
        }
        place_hint();
        r.buttons_beside_list = row.size() > 1 && row.front()->kind == ControlKind::line_list &&
                                std::all_of(row.begin() + 1, row.end(),
                                            [](const ControlSpec* c) { return c->kind == ControlKind::button; });
        return r;
    }

    const PageEntry& entry_;
    const PageSpec& spec_;
    const LanguagePack* pack_;
    const ControlSpec* line_list_ = nullptr;
    // Rows of generate buttons that wait to be laid out after the line list: a page with a list of lines
    // reads settings, lines, then the buttons that use both.
    std::vector<Controls> generate_rows_;
    std::set<std::string, std::less<>> tab_sets_;
    std::map<std::string, std::vector<Box>, std::less<>> later_tabs_;
    int widest_label_ = 0;
};

}  // namespace

int text_cells(std::string_view utf8) {
    int cells = 0;
    for (std::size_t at = 0; at < utf8.size();) cells += is_wide(next_code_point(utf8, at)) ? 2 : 1;
    return cells;
}

SplitLabel split_label(std::string_view label) {
    SplitLabel whole{std::string(label), {}};
    if (text_cells(label) <= kLabelCapCells) return whole;
    // The first parenthesised part without parentheses inside it.
    for (std::size_t open = 0; open < label.size(); ++open) {
        const std::size_t open_length = paren_at(label, open, kOpen);
        if (open_length == 0) continue;
        for (std::size_t at = open + open_length; at < label.size(); ++at) {
            if (paren_at(label, at, kOpen) != 0) break;
            const std::size_t close_length = paren_at(label, at, kClose);
            if (close_length == 0) continue;
            const std::size_t end = at + close_length;
            std::string shown = trimmed(std::string(label.substr(0, open)) + std::string(label.substr(end)));
            if (shown.empty() || shown == ":") return whole;
            return {std::move(shown), std::string(label.substr(open, end - open))};
        }
    }
    return whole;
}

int value_cells(ValueType type) {
    switch (type) {
        case ValueType::prefix:
            return 3;
        case ValueType::rate:
            return 8;
        case ValueType::interface_name:
            return kInterfaceCells;
        case ValueType::ports:
            return 11;
        case ValueType::ipv4:
            return 15;
        case ValueType::mac:
            return 17;
        case ValueType::ipv4_net:
            return 18;
        case ValueType::address_range:
            return 25;
        case ValueType::text:
            return 0;
    }
    return 0;
}

int field_cells(const ControlSpec& c) {
    switch (c.kind) {
        case ControlKind::edit:
        case ControlKind::password:
            return holds_number(c) ? kNumberCells : value_cells(c.type);
        case ControlKind::editable_combo:
            return value_cells(c.type);
        default:
            return 0;
    }
}

bool spans_row(ControlKind kind) {
    return kind == ControlKind::label || kind == ControlKind::hyperlink || kind == ControlKind::multi_line_edit ||
           kind == ControlKind::line_list || kind == ControlKind::script_pane || kind == ControlKind::list_box ||
           kind == ControlKind::slider;
}

bool grows_down(ControlKind kind) {
    return kind == ControlKind::multi_line_edit || kind == ControlKind::line_list || kind == ControlKind::script_pane;
}

bool is_box(ControlKind kind) {
    return kind == ControlKind::group_box || kind == ControlKind::panel;
}

Plan plan(const PageEntry& entry, const LanguagePack* pack) {
    return Builder(entry, pack).build();
}

}  // namespace vorlix::layout
