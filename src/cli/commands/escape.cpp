// vorlix-cli escape [--utf8] TEXT: the RouterOS escapes of a text's bytes.
#include <memory>

#include "cli/commands.hpp"
#include "script/encoding.hpp"
#include "script/ros_escape.hpp"

namespace vorlix::cli {

namespace {

struct EscapeOptions {
    std::string text;
    bool utf8 = false;
};

}  // namespace

Run attach_escape(CLI::App& command) {
    auto o = std::make_shared<EscapeOptions>();
    command.add_flag("--utf8", o->utf8, "escape the UTF-8 bytes, as a wireless name is");
    command.add_option("TEXT", o->text, "the text; one that starts with - is taken as it is")->required();
    return [o] {
        // The GBK bytes of the typed text, or its UTF-8 bytes.
        const GbkText bytes = o->utf8 ? GbkText{o->text, std::nullopt} : to_gbk(o->text);
        if (bytes.error) return refuse(*bytes.error + " (--utf8 escapes its UTF-8 bytes)");
        return print(ros_escape(bytes.bytes) + "\n");
    };
}

}  // namespace vorlix::cli
