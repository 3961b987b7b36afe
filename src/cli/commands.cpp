#include "cli/commands.hpp"
#include "cli/console.hpp"

#include <cstdio>
#include <iostream>

namespace vorlix::cli {

namespace {

// The order is the order of `vorlix-cli --help`.
constexpr Command kCommands[] = {
    {"list", "one line per generate button: BUTTON, page caption, button caption", "", attach_list},
    {"show", "the controls of a button's page: NAME, kind, default", "按钮_01生成", attach_show},
    {"generate", "press a button on a form and print its script", "按钮_01生成 --set 编辑框_01密码=pw",
     attach_generate},
    {"escape", "RouterOS escapes of TEXT's GBK bytes (--utf8: its UTF-8 bytes)", "中文", attach_escape, true},
    {"unescape", "the text that RouterOS escapes stand for", "\\D6\\D0\\CE\\C4", attach_unescape, true},
    {"ros-date", "a typed year/month/day as a scheduler start date", "2020/4/1", attach_ros_date, true},
    {"form", "print a page's defaults as a form file, to edit and use with --form", "添加管理账户", attach_form},
    {"isp-list", "print one built-in carrier address list exactly as stored", "all_china", attach_isp_list},
    {"export-language", "write the Traditional language packs of every window into DIR", std::nullopt,
     attach_export_language},
    {"mac-vendor", "the vendor of a MAC address from the IEEE registry (Debian's ieee-data), offline",
     "00:01:6C:06:A6:29", attach_mac_vendor},
    {"subnet", "mask, subnet, broadcast and usable range of ADDRESS/LEN", "192.168.1.10/24", attach_subnet},
    {"subnet-split", "split the network OCTET.0.0.0 into COUNT subnets and list their ranges", "10 4",
     attach_subnet_split},
};

}  // namespace

std::span<const Command> commands() {
    return kCommands;
}

int usage_error(const std::string& message) {
    std::cerr << "vorlix-cli: " << message << "\n";
    return kUsage;
}

int refuse(const std::string& message) {
    std::cerr << "vorlix-cli: " << message << "\n";
    return kRefused;
}

int print(std::string_view bytes) {
    // A failed write shows in the check of standard output after the command.
    if (!write_out(stdout, bytes)) std::cout.setstate(std::ios::badbit);
    return kOk;
}

std::string one_line(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

}  // namespace vorlix::cli
