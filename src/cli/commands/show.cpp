// vorlix-cli show BUTTON: the controls of a button's page.
#include <memory>

#include "cli/commands.hpp"
#include "forms/checks.hpp"
#include "forms/control_kind.hpp"
#include "forms/form.hpp"
#include "generators/all_pages.hpp"

namespace vorlix::cli {

Run attach_show(CLI::App& command) {
    auto button = std::make_shared<std::string>();
    command.add_option("BUTTON", *button, "a button from `vorlix-cli list`")->required();
    return [button] {
        const ButtonRef ref = registry().find(*button);
        if (ref.binding == nullptr) return usage_error("unknown button " + *button + " (see `vorlix-cli list`)");
        std::string out;
        for (const ControlSpec& c : ref.page->spec->controls) {
            // A panel only arranges other controls; it is nothing to set or read.
            if (c.kind == ControlKind::panel) continue;
            out += c.name + "\t" + std::string(kind_name(c.kind)) + "\t" + one_line(default_of(c));
            // A field that takes a particular kind of value says which.
            if (c.type != ValueType::text) out += "\t" + std::string(value_type_name(c.type));
            out += "\n";
        }
        return print(out);
    };
}

}  // namespace vorlix::cli
