#pragma once
// The scripts of one button over the choices its page offers, for checks that must hold whatever the
// user picks.
#include <string>
#include <string_view>
#include <vector>

#include "support/press.hpp"

namespace vorlix::test {

struct Variant {
    std::string why;  // "defaults", or the one control changed and its value
    std::string script;
};

// The defaults, then each item of every drop-down list and editable combo box, and each check box and
// radio button switched from its default, one control at a time, with `base` set first (rows a page
// needs before it writes anything). Presses the page refuses are left out.
inline std::vector<Variant> variants(std::string_view button, const Sets& base = {}) {
    std::vector<Variant> out;
    const auto add = [&](std::string why, const Sets& change) {
        Sets sets = base;
        sets.insert(sets.end(), change.begin(), change.end());
        const Outcome o = press_outcome(button, sets);
        if (o.script) out.push_back({std::move(why), *o.script});
    };
    add("defaults", {});
    const ButtonRef ref = registry().find(button);
    if (ref.page == nullptr) return out;
    for (const ControlSpec& c : ref.page->spec->controls) {
        if (c.kind == ControlKind::drop_down || c.kind == ControlKind::editable_combo) {
            for (const std::string& item : c.items) add(c.name + "=" + item, {{c.name, item}});
        } else if (c.kind == ControlKind::check_box || (c.kind == ControlKind::radio_button && !c.checked)) {
            const std::string flag = c.checked ? "0" : "1";
            add(c.name + "=" + flag, {{c.name, flag}});
        }
    }
    return out;
}

}  // namespace vorlix::test
