// vorlix-cli ros-date TEXT: a typed year/month/day as a scheduler start date.
#include <memory>

#include "cli/commands.hpp"
#include "script/ros_date.hpp"

namespace vorlix::cli {

Run attach_ros_date(CLI::App& command) {
    auto text = std::make_shared<std::string>();
    command.add_option("TEXT", *text, "the text; one that starts with - is taken as it is")->required();
    return [text] { return print(ros_date(*text) + "\n"); };
}

}  // namespace vorlix::cli
