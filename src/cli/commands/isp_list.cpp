// vorlix-cli isp-list KEY: one built-in carrier address list, exactly as stored.
#include <memory>

#include "cli/commands.hpp"
#include "script/isp_lists.hpp"

namespace vorlix::cli {

Run attach_isp_list(CLI::App& command) {
    auto key = std::make_shared<std::string>();
    command.add_option("KEY", *key, "one of " + std::string(isp_keys_text()))->required();
    return [key] {
        const std::optional<IspList> list = isp_list_by_key(*key);
        if (!list) return usage_error("unknown list " + *key + " (the lists are " + std::string(isp_keys_text()) + ")");
        return print(isp_list_text(*list));
    };
}

}  // namespace vorlix::cli
