#include "support/variants.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "forms/control_kind.hpp"

namespace vorlix::test {

// A copy of a row with each cell moved on by one, so that it is a second row a page's add button takes:
// the last number of the cell (before any "/prefix") one higher, or "2" added where there is none.
namespace {

Rows::value_type next_row(Rows::value_type row) {
    for (std::string& cell : row) {
        const std::size_t slash = cell.find('/');
        const std::size_t stop = slash == std::string::npos ? cell.size() : slash;
        std::size_t end = stop;
        while (end > 0 && !(cell[end - 1] >= '0' && cell[end - 1] <= '9')) --end;
        if (end == 0) {
            cell.insert(stop, "2");
            continue;
        }
        std::size_t begin = end;
        while (begin > 0 && cell[begin - 1] >= '0' && cell[begin - 1] <= '9') --begin;
        std::string next = std::to_string(std::stoll(cell.substr(begin, end - begin)) + 1);
        if (next.size() < end - begin) next.insert(0, end - begin - next.size(), '0');  // adsl0001 -> adsl0002
        cell.replace(begin, end - begin, next);
    }
    return row;
}

// Two rows for a line list or list box: the row the page's own add button makes of its default inputs,
// and the next one. Empty when no button of the page adds a row to it.
std::optional<Rows> two_rows(const PageEntry& page, const Form& defaults, const ControlSpec& list, Env& env) {
    for (const Binding& b : page.bindings) {
        const ControlSpec* c = page.spec->find(b.control);
        if (b.kind != BindingKind::action || c == nullptr || c->kind != ControlKind::button) continue;
        const Outcome o = press(page, defaults, b.control, env);
        for (const ControlUpdate& u : o.updates) {
            if (u.name != list.name || u.value.rows.size() != defaults.rows(list.name).size() + 1) continue;
            Rows rows = u.value.rows;
            rows.push_back(next_row(rows.back()));
            return rows;
        }
    }
    return std::nullopt;
}

}  // namespace

// A page's defaults with a password typed into every password box and every box a press needs filled
// (passwords all of them): no page ships one, and a button that needs one writes nothing without it.
Form defaults_with_passwords(const PageEntry& page, Env& env) {
    Form form = Form::defaults(*page.spec);
    FormInput input;
    for (const ControlSpec& c : page.spec->controls)
        if (c.kind == ControlKind::password || c.required) input.sets.emplace_back(c.name, "Pa55-word");
    if (auto e = fill(page, form, input, env)) ADD_FAILURE() << page.spec->caption << ": " << *e;
    return form;
}

// The page's defaults (passwords typed), then each check box toggled, each radio button chosen, each item
// of each list picked, each line list with two rows, and the boxes of `typed_in` filled, one change at a time.
std::vector<Variation> variations(const PageEntry& page, Env& env, std::span<const TypedIn> typed_in) {
    const Form defaults = defaults_with_passwords(page, env);
    std::vector<Variation> out{{"defaults", defaults}};
    const auto with = [&](const std::string& name, const std::string& value) {
        Form f = defaults;
        FormInput input;
        input.sets = {{name, value}};
        if (auto e = fill(page, f, input, env)) ADD_FAILURE() << page.spec->caption << ": " << *e;
        out.push_back({name + "=" + value, std::move(f)});
    };
    for (const ControlSpec& c : page.spec->controls) {
        switch (c.kind) {
            case ControlKind::check_box:
                with(c.name, defaults.checked(c.name) ? "0" : "1");
                break;
            case ControlKind::radio_button:
                if (!defaults.checked(c.name)) with(c.name, "1");
                break;
            case ControlKind::drop_down:
                for (std::size_t i = 0; i < c.items.size(); ++i)
                    if (static_cast<int>(i) != defaults.index(c.name)) with(c.name, "#" + std::to_string(i));
                break;
            case ControlKind::editable_combo:
                for (const std::string& item : c.items)
                    if (item != defaults.text(c.name)) with(c.name, item);
                break;
            case ControlKind::line_list:
            case ControlKind::list_box:
                if (const std::optional<Rows> rows = two_rows(page, defaults, c, env)) {
                    with(c.name, nlohmann::json(*rows).dump());
                } else if (c.kind == ControlKind::line_list) {
                    ADD_FAILURE() << page.spec->caption << ": no button adds a row to " << c.name;
                }
                break;
            default:
                for (const auto& [name, text] : typed_in)
                    if (name == c.name) with(c.name, std::string(text));
                break;
        }
    }
    return out;
}

std::vector<Variant> variants(std::string_view button, const Sets& base) {
    std::vector<Variant> out;
    const ButtonRef ref = registry().find(button);
    EXPECT_NE(ref.binding, nullptr) << button;
    if (ref.binding == nullptr) return out;
    SeededRandom random(1);
    Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
    for (Variation& v : variations(*ref.page, env)) {
        FormInput input;
        input.sets = base;
        if (auto e = fill(*ref.page, v.form, input, env)) ADD_FAILURE() << button << ": " << *e;
        SeededRandom seeded(1);
        Env fixed{seeded, {2016, 3, 5, 7, 8, 9}, ""};
        const Outcome o = vorlix::press(*ref.page, v.form, ref.binding->control, fixed);
        if (o.script) out.push_back({std::move(v.what), *o.script});
    }
    return out;
}

}  // namespace vorlix::test
