// vorlix-cli unescape [--utf8] TEXT: the text that RouterOS escapes stand for.
#include <memory>

#include "cli/commands.hpp"
#include "script/encoding.hpp"
#include "script/ros_escape.hpp"

namespace vorlix::cli {

namespace {

struct UnescapeOptions {
    std::string text;
    bool utf8 = false;
};

}  // namespace

Run attach_unescape(CLI::App& command) {
    auto o = std::make_shared<UnescapeOptions>();
    command.add_flag("--utf8", o->utf8, "the escaped bytes are UTF-8, not GBK");
    command.add_option("TEXT", o->text, "the text; one that starts with - is taken as it is")->required();
    return [o] {
        // What is not escaped stands for itself: in GBK, that needs the typed text's GBK bytes.
        const GbkText typed = o->utf8 ? GbkText{o->text, std::nullopt} : to_gbk(o->text);
        if (typed.error) return refuse(*typed.error);
        const std::string bytes = ros_unescape(typed.bytes, o->utf8 ? ByteText::utf8 : ByteText::gbk);
        return print((o->utf8 ? bytes : gbk_to_utf8(bytes)) + "\n");
    };
}

}  // namespace vorlix::cli
