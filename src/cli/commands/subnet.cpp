// vorlix-cli subnet ADDRESS/LEN: the subnet calculator.
#include <memory>

#include "cli/commands.hpp"
#include "script/ipv4.hpp"
#include "windows/core/SubnetCalculator.hpp"

namespace vorlix::cli {

Run attach_subnet(CLI::App& command) {
    auto text = std::make_shared<std::string>();
    command.add_option("ADDRESS/LEN", *text, "a host address and a prefix length, as 192.168.1.10/24")->required();
    return [text, name = command.get_name()] {
        const std::optional<Subnet> s = parse_host_and_prefix(*text);
        if (!s)
            return usage_error(name +
                               " takes ADDRESS/LEN: four numbers of 0 to 255 and a prefix length of 1 to 32, "
                               "as 192.168.1.10/24, not " +
                               *text);
        std::string out;
        for (const std::string& line : subnet_report(*s)) out += line + "\n";
        return print(out);
    };
}

}  // namespace vorlix::cli
