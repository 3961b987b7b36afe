// Writes, as a C++ header, what the first screen of the main window shows: the navigation tree, the
// captions of both tab rows and of the window's own buttons and labels. bench_first_screen includes it,
// so that the yardstick shows the same items as the program without building the page tables itself
// when it starts.
//   bench_first_screen_data OUT.hpp
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "forms/main_frame.hpp"
#include "generators/all_pages.hpp"

namespace {

// A C++ string literal of UTF-8 text, escaped byte by byte.
std::string literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
    }
    // Two adjacent literals, so that a hex escape never runs into the text after it.
    return out + "\" \"\"";
}

std::string caption(const vorlix::PageSpec& spec, std::string_view name) {
    const vorlix::ControlSpec* c = spec.find(name);
    if (c == nullptr) {
        std::fprintf(stderr, "bench_first_screen_data: no control %.*s\n", static_cast<int>(name.size()), name.data());
        std::exit(1);
    }
    return literal(c->text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_first_screen_data OUT.hpp\n");
        return 2;
    }
    const vorlix::Registry& r = vorlix::registry();
    std::ofstream out(argv[1]);
    out << "// Written by bench_first_screen_data from the page tables; not to be edited.\n#pragma once\n\n";
    out << "struct TreeRow { int level; const char* text; bool unbuilt; };\n";
    out << "inline constexpr TreeRow kTree[] = {\n";
    for (const vorlix::TreeItem& t : r.tree()) {
        const vorlix::PageEntry* page = r.page_at(t.outer, t.inner);
        const bool unbuilt = t.inner > 0 && page != nullptr && page->spec->controls.empty();
        out << "    {" << t.level << ", " << literal(t.text) << ", " << (unbuilt ? "true" : "false") << "},\n";
    }
    out << "};\n\nstruct AreaTabs { const char* caption; const char* const* pages; int count; };\n";
    int n = 0;
    for (const vorlix::Area& a : r.areas()) {
        out << "inline constexpr const char* kPages" << n++ << "[] = {";
        for (const vorlix::PageEntry& p : a.pages) out << literal(p.spec->caption) << ", ";
        out << "};\n";
    }
    out << "inline constexpr AreaTabs kAreas[] = {\n";
    n = 0;
    for (const vorlix::Area& a : r.areas()) {
        out << "    {" << literal(a.tab.caption) << ", kPages" << n << ", " << a.pages.size() << "},\n";
        ++n;
    }
    out << "};\n\n// The window's own controls: caption, and whether a side window opens from it.\n";
    out << "struct Caption { const char* name; const char* text; bool opensWindow; };\n";
    out << "inline constexpr Caption kCaptions[] = {\n";
    const vorlix::PageSpec& frame = vorlix::main_frame_spec();
    for (const vorlix::ControlSpec& c : frame.controls) {
        bool opens = false;
        for (const vorlix::PageEntry& w : r.windows()) opens = opens || w.spec->opener == c.name;
        out << "    {" << literal(c.name) << ", " << literal(c.text) << ", " << (opens ? "true" : "false") << "},\n";
    }
    const vorlix::PageSpec& forms = vorlix::form_file_buttons_spec();
    out << "    {" << literal(vorlix::frame::save_form) << ", " << caption(forms, vorlix::frame::save_form)
        << ", false},\n";
    out << "    {" << literal(vorlix::frame::load_form) << ", " << caption(forms, vorlix::frame::load_form)
        << ", false},\n";
    out << "};\n";
    return out ? 0 : 1;
}
