// vorlix-cli form PAGE_OR_BUTTON: a page's defaults as a form file.
#include <memory>

#include "cli/commands.hpp"
#include "forms/form_file.hpp"
#include "generators/all_pages.hpp"
#include "version.hpp"

namespace vorlix::cli {

namespace {

// A page by its caption, its tree text or one of its buttons.
const PageEntry* find_page(const std::string& key) {
    for (const PageEntry* e : registry().entries())
        if (e->spec->caption == key || e->spec->tree_text() == key) return e;
    return registry().find(key).page;
}

}  // namespace

Run attach_form(CLI::App& command) {
    auto key = std::make_shared<std::string>();
    command.add_option("PAGE_OR_BUTTON", *key, "a page's caption, or a button from `vorlix-cli list`")->required();
    return [key] {
        const PageEntry* entry = find_page(*key);
        if (entry == nullptr)
            return usage_error("no page or button " + *key + " (a page's caption, or a button from `vorlix-cli list`)");
        const PageSpec& page = *entry->spec;
        if (page.controls.empty()) return usage_error("page \"" + page.caption + "\" is not built yet");
        return print(form_file_text(page, Form::defaults(page), kVersion));
    };
}

}  // namespace vorlix::cli
