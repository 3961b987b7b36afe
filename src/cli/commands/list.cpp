// vorlix-cli list: every generate button, one a line.
#include "cli/commands.hpp"
#include "generators/all_pages.hpp"

namespace vorlix::cli {

Run attach_list(CLI::App&) {
    return [] {
        const Registry& reg = registry();
        std::string out;
        for (const PageEntry* page : reg.entries()) {
            for (const Binding& b : page->bindings) {
                if (b.kind != BindingKind::generate) continue;
                const ControlSpec* c = page->spec->find(b.control);
                std::string caption = page->spec->window.empty() ? page->spec->caption : page->spec->window;
                out += reg.key_of(*page, b) + "\t" + one_line(caption) + "\t" + one_line(c ? c->text : "") + "\n";
            }
        }
        return print(out);
    };
}

}  // namespace vorlix::cli
