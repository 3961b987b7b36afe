// vorlix-cli mac-vendor [--registry PATH] MAC: the vendor of a MAC address, offline.
#include <memory>

#include "cli/commands.hpp"
#include "forms/data_dir.hpp"
#include "tools/mac_vendor.hpp"

namespace vorlix::cli {

namespace {

struct MacVendorOptions {
    std::string mac, registry;
};

// ADDRESS, vendor and postal address, tab-separated, from the IEEE registry. Where the registry has no
// entry, an address that is a group or locally administered one still has an answer ("组播地址",
// "本地管理地址"); any other is not found (status 1), as is every address without a registry. A registry
// named with --registry is the only one read.
int mac_vendor(const MacVendorOptions& o) {
    const std::vector<std::string> locations =
        o.registry.empty() ? mac_registry_locations(mac_registry_setting()) : std::vector<std::string>{o.registry};
    const VendorLookup lookup = lookup_mac_vendor(o.mac, locations);
    if (lookup.status == VendorLookup::Status::bad_address)
        return usage_error("not a MAC address: " + o.mac +
                           " (12 hexadecimal digits, in pairs joined by : or - or not)");
    const VendorTexts texts = vendor_texts(lookup);
    if (lookup.status == VendorLookup::Status::no_registry) return refuse(texts.vendor + ": " + texts.address);
    if (lookup.status == VendorLookup::Status::not_listed && !lookup.multicast && !lookup.local)
        return refuse(texts.vendor + ": " + texts.mac);
    return print(texts.mac + "\t" + texts.vendor + "\t" + texts.address + "\n");
}

}  // namespace

Run attach_mac_vendor(CLI::App& command) {
    auto o = std::make_shared<MacVendorOptions>();
    command.add_option("MAC", o->mac, "00:01:6C:06:A6:29, 00-01-6C-06-A6-29 or 00016C06A629")->required();
    command.add_option("--registry", o->registry,
                       "a directory holding oui.csv (mam.csv, oui36.csv, iab.csv), or one listing file");
    return [o] { return mac_vendor(*o); };
}

}  // namespace vorlix::cli
