#pragma once
// The forms a user reaches from a page's defaults with one click or pick, and the scripts of one button
// over them, for checks that must hold whatever the user picks.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/press.hpp"

namespace vorlix::test {

// A form that differs from the page's defaults by one user action, and what that action was.
struct Variation {
    std::string what;
    Form form;
};

// A box whose default is empty and without which a button writes nothing, and the text to type into it.
using TypedIn = std::pair<std::string_view, std::string_view>;

// A page's defaults with a password typed into every password box and every box a press needs filled:
// no page ships one, and a button that needs one writes nothing without it.
Form defaults_with_passwords(const PageEntry& page, Env& env);

// The defaults (passwords typed), then each check box toggled, each radio button chosen, each item of each
// drop-down and combo box picked, each line list with two rows (its page's add button makes them) and each
// box of `typed_in` filled, one change at a time.
std::vector<Variation> variations(const PageEntry& page, Env& env, std::span<const TypedIn> typed_in = {});

struct Variant {
    std::string why;  // "defaults", or the one control changed and its value
    std::string script;
};

// The scripts `button` writes over the variations of its page, with `base` set on each first (a value the
// page needs before it writes anything). Presses that write no script are left out.
std::vector<Variant> variants(std::string_view button, const Sets& base = {});

}  // namespace vorlix::test
