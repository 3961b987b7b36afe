// vorlix-cli subnet-split OCTET COUNT: a network split into equal subnets.
#include <memory>

#include "cli/commands.hpp"
#include "script/ipv4.hpp"
#include "script/text.hpp"
#include "windows/core/SubnetCalculator.hpp"

namespace vorlix::cli {

namespace {

struct SplitOptions {
    std::string octet, count;
};

}  // namespace

Run attach_subnet_split(CLI::App& command) {
    auto o = std::make_shared<SplitOptions>();
    command.add_option("OCTET", o->octet, "the first octet of the network, 0 to 255")->required();
    command.add_option("COUNT", o->count, "1, 2, 4, 8, 16, 32, 64, 128 or 256")->required();
    return [o, name = command.get_name()] {
        const std::optional<int> first = parse_octet(o->octet);
        if (!first) return usage_error(name + " takes a first octet of 0 to 255, not " + o->octet);
        const std::optional<int> index = subnet_count_index(o->count);
        if (!index) return usage_error(name + " takes a count of 1, 2, 4, 8, 16, 32, 64, 128 or 256, not " + o->count);
        const SubnetSplit split = split_network(*first, *index);
        std::string out = "子网掩码: " + split.mask + "\n每网段主机数: " + split.hosts + "\n";
        for (const std::string_view line : split_lines(split.ranges)) out.append(line).append("\n");
        return print(out);
    };
}

}  // namespace vorlix::cli
