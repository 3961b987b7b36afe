/*
 * Computes IPv4 subnet values from four octet boxes and a prefix length, and splits a first-octet
 * network into equal subnets, for the two tabs of the calculator window. A change of any host box
 * or of the slider runs run_host_changed, which clamps or spreads the typed text into updates;
 * show_tab then applies those updates to a copy of the form, recomputes the Subnet from what the
 * boxes will show, and adds every label's new text. The network tab only clamps its octet while
 * typing, and computes the split when its button is pressed. The window spec fills each label's
 * first text from the same functions, so the labels agree with the boxes' starting values.
 */
#include "windows/core/SubnetCalculator.hpp"

#include <algorithm>

#include "forms/main_frame.hpp"
#include "forms/press.hpp"
#include "script/ipv4.hpp"
#include "script/script_builder.hpp"
#include "script/text.hpp"

namespace vorlix {
namespace name {
namespace {
// Control names shared by the window spec, the bindings and the updates; a name must match in all
// three, or an update reaches no control.
constexpr std::string_view tabs = "选择夹1", host_page = "分组框_主机", network_page = "分组框_网络";
// The host tab.
constexpr std::array<std::string_view, 4> host = {"编辑框_ip1", "编辑框_ip2", "编辑框_ip3", "编辑框_ip4"};
constexpr std::string_view prefix = "横向滚动条", prefix_text = "编辑框_位数", mask_text = "标签_网络掩码十进制",
                           network_text = "标签_子网地址十进制", broadcast_text = "标签_广播地址十进制",
                           usable_from = "标签_从", first_host = "标签_可用地址1", last_host = "标签_可用地址2",
                           binary_heading = "标签_二进制", network_rule = "标签_子网规则",
                           broadcast_rule = "标签_广播规则";
constexpr std::array<std::string_view, 4> host_bits = {"标签_主机地址21", "标签_主机地址22", "标签_主机地址23",
                                                       "标签_主机地址24"};
constexpr std::array<std::string_view, 4> mask_bits = {"标签_网络掩码21", "标签_网络掩码22", "标签_网络掩码23",
                                                       "标签_网络掩码24"};
constexpr std::array<std::string_view, 4> network_bits = {"标签_子网地址21", "标签_子网地址22", "标签_子网地址23",
                                                          "标签_子网地址24"};
constexpr std::array<std::string_view, 4> broadcast_bits = {"标签_广播地址21", "标签_广播地址22", "标签_广播地址23",
                                                            "标签_广播地址24"};
// The network tab: only the first octet is read; the other three show what the split leaves at 0.
constexpr std::string_view network = "编辑框_ip5";
// These three boxes are created disabled and never read; they only show the zeros the split
// leaves.
constexpr std::array<std::string_view, 3> network_rest = {"编辑框_ip6", "编辑框_ip7", "编辑框_ip8"};
constexpr std::string_view count = "组合框_子网数量", split = "按钮_计算", split_mask = "标签_子网掩码",
                           split_hosts = "标签_主机数", ranges_heading = "标签_范围", ranges = "编辑框_内容";
}  // namespace
}  // namespace name

int octet_value(std::string_view text) {
    // Clamping the 64-bit value before the cast makes a huge number saturate at 255 instead of
    // wrapping when it is narrowed to int.
    return static_cast<int>(std::clamp(leading_integer(text), 0LL, 255LL));
}

std::optional<std::string> clamped_octet_text(std::string_view text) {
    // Only an out-of-range value gives a new text, so a value within 0 to 255 stays exactly as
    // typed, trailing characters included ("1x" stays "1x").
    const long long value = leading_integer(text);
    if (value > 255) return "255";
    if (value < 0) return "0";
    return std::nullopt;
}

std::array<std::uint8_t, 4> octets(std::uint32_t address) {
    // Each shift brings one octet to the low byte, and the cast to uint8_t drops the rest:
    // 0xC0A8010A gives 192, 168, 1, 10.
    return {static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
            static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
}

std::uint32_t address_of(const std::array<int, 4>& o) {
    std::uint32_t address = 0;
    // Each octet is clamped before it is shifted in, so a negative or oversized value cannot spill
    // into its neighbours: {192, 168, 1, 10} builds 0xC0A8010A.
    for (const int octet : o) address = address << 8 | static_cast<std::uint32_t>(std::clamp(octet, 0, 255));
    return address;
}

std::string binary_octet(std::uint8_t octet) {
    std::string digits(8, '0');
    // Digit 0 tests 0x80 and digit 7 tests 0x01, so the most significant bit comes first.
    for (int bit = 0; bit < 8; ++bit)
        if (octet & (0x80 >> bit)) digits[bit] = '1';
    return digits;
}

Subnet subnet_of(std::uint32_t address, int prefix) {
    Subnet s;
    s.address = address;
    // The prefix is clamped into 1 to 32, so prefix_mask is never called with 0 from here.
    s.prefix = std::clamp(prefix, kMinPrefix, kMaxPrefix);
    s.mask = prefix_mask(s.prefix);
    s.network = address & s.mask;
    s.broadcast = s.network | ~s.mask;
    if (s.prefix >= 31) {
        s.first_host = s.network;
        s.last_host = s.broadcast;
    } else {
        s.first_host = s.network + 1;
        s.last_host = s.broadcast - 1;
    }
    return s;
}

namespace {

// Appends four labels, pairing the i-th name with the i-th octet written in binary.
void add_row(std::vector<SubnetLabel>& labels, const std::array<std::string_view, 4>& names, std::uint32_t value) {
    const auto o = octets(value);
    for (std::size_t i = 0; i < names.size(); ++i) labels.push_back({names[i], binary_octet(o[i])});
}

std::string binary_row(std::uint32_t value) {
    const auto o = octets(value);
    // The four binary octets, separated by single blanks.
    return binary_octet(o[0]) + " " + binary_octet(o[1]) + " " + binary_octet(o[2]) + " " + binary_octet(o[3]);
}

}  // namespace

std::vector<SubnetLabel> subnet_labels(const Subnet& s) {
    std::vector<SubnetLabel> labels;
    labels.reserve(23);
    // The order of this list is the order in which show_tab sends its updates.
    labels.push_back({name::prefix_text, std::to_string(s.prefix)});
    labels.push_back({name::mask_text, format_ipv4(s.mask)});
    labels.push_back({name::first_host, format_ipv4(s.first_host)});
    labels.push_back({name::last_host, format_ipv4(s.last_host)});
    add_row(labels, name::host_bits, s.address);
    add_row(labels, name::mask_bits, s.mask);
    add_row(labels, name::network_bits, s.network);
    add_row(labels, name::broadcast_bits, s.broadcast);
    labels.push_back({name::network_text, format_ipv4(s.network)});
    labels.push_back({name::broadcast_text, format_ipv4(s.broadcast)});
    return labels;
}

std::vector<std::string> subnet_report(const Subnet& s) {
    // The decimal lines come first, then the same four values in binary.
    return {
        "主机地址: " + format_ipv4(s.address) + "/" + std::to_string(s.prefix),
        "网络掩码: " + format_ipv4(s.mask),
        "子网地址: " + format_ipv4(s.network),
        "广播地址: " + format_ipv4(s.broadcast),
        "子网可用IP地址: 从 " + format_ipv4(s.first_host) + " 到 " + format_ipv4(s.last_host),
        "主机地址: " + binary_row(s.address),
        "网络掩码: " + binary_row(s.mask),
        "子网地址: " + binary_row(s.network),
        "广播地址: " + binary_row(s.broadcast),
    };
}

std::optional<Subnet> parse_host_and_prefix(std::string_view text) {
    // Without a slash there is no prefix length, and the text is refused.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint32_t> address = parse_ipv4(text.substr(0, slash));
    const std::optional<int> prefix = parse_prefix(text.substr(slash + 1));
    // Checking against kMinPrefix refuses "/0" outright, instead of letting subnet_of clamp it to
    // /1.
    if (!address || !prefix || *prefix < kMinPrefix) return std::nullopt;
    return subnet_of(*address, *prefix);
}

std::optional<SpreadAddress> spread_address(std::size_t box, std::string_view text) {
    // Text without a dot is left to clamped_octet_text, the case of an ordinary octet being typed.
    if (box >= 4 || text.find('.') == std::string_view::npos) return std::nullopt;
    SpreadAddress spread;
    const std::size_t slash = text.find('/');
    // The text is cut at the slash even when the prefix is refused, so the prefix never reaches an
    // octet box.
    if (slash != std::string_view::npos) {
        if (const std::optional<int> prefix = parse_prefix(text.substr(slash + 1)); prefix && *prefix >= kMinPrefix)
            spread.prefix = *prefix;
        text = text.substr(0, slash);
    }
    // at is the box the current part goes into; it starts at the box typed in and advances once
    // per dot.
    std::size_t at = box;
    for (;;) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        const bool last = dot == std::string_view::npos;
        // An empty part after a dot (a dot typed to go on) leaves its box as it is.
        if (at < 4 && (!part.empty() || at == box)) {
            const std::string trimmed(trim_spaces(part));
            // Example: " 300 " trims to "300" and is stored as "255"; "12" is stored as "12".
            spread.boxes[at] = clamped_octet_text(trimmed).value_or(trimmed);
        }
        if (last) {
            // Trace of spread_address(1, "16."): "16" goes into box 1, then the empty last part
            // has at == 2, so the caret moves to box 2. A trailing dot in box 3 reaches at == 4
            // and does not move the caret.
            if (part.empty() && at < 4 && at > box) spread.next_box = at;
            break;
        }
        text.remove_prefix(dot + 1);
        ++at;
    }
    return spread;
}

std::optional<int> subnet_count_index(std::string_view count) {
    // Compares against each item's text, so "04" finds no item.
    const auto* it = std::find(kSubnetCounts.begin(), kSubnetCounts.end(), count);
    if (it == kSubnetCounts.end()) return std::nullopt;
    return static_cast<int>(it - kSubnetCounts.begin());
}

SubnetSplit split_network(int first_octet, int count_index) {
    const std::string octet = std::to_string(std::clamp(first_octet, 0, 255));
    // Example: count_index 2 gives k = 2, n = 4 subnets and step = 64.
    const int k = std::clamp(count_index, 0, static_cast<int>(kSubnetCounts.size()) - 1);
    const int n = 1 << k;      // the number of subnets
    const int step = 256 / n;  // the second octet advances by this much from one subnet to the next

    SubnetSplit split;
    split.mask = "255." + std::to_string(step * (n - 1)) + ".0.0";
    // Each subnet has 24-k host bits, minus its network and broadcast addresses: for k = 2 that is
    // 2^22 - 2 = 4194302. The arithmetic is 64-bit.
    split.hosts = std::to_string((1LL << (24 - k)) - 2);
    ScriptBuilder text;
    text.line("你输入的网络地址为：" + octet + ".0.0.0，各子网IP范围如下所示：");
    // Subnet i runs through second octets step*(i-1) to step*i-1: for step 64, subnet 4 covers 192
    // to 255.
    for (int i = 1; i <= n; ++i)
        text.line(std::to_string(i) + ")  " + octet + "." + std::to_string(step * (i - 1)) + ".0.1 -- " + octet + "." +
                  std::to_string(step * i - 1) + ".255.254");
    split.ranges = text.str();
    return split;
}

namespace {

// A label with a caption in front of it, in the label column of its row or before it in the row.
ControlSpec captioned(std::string_view control, std::string caption, std::string text) {
    // The caption goes into the spec's label field, while text is what the label itself shows and
    // updates replace.
    ControlSpec c = label(control, std::move(text));
    c.label = std::move(caption);
    return c;
}

Subnet shown_subnet(const Form& form) {
    std::array<int, 4> o{};
    // octet_value reads a box whose text is out of range as its clamped value, so the labels are
    // right even before the box's own update lands.
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = octet_value(form.text(name::host[i]));
    // The slider's index is the prefix length itself; every update that moves it sets the index to
    // the prefix.
    return subnet_of(address_of(o), form.index(name::prefix));
}

// The whole tab anew from the boxes and the slider as `form` holds them, after `o`'s own updates;
// `except` is left alone (the box being typed in).
void show_tab(Form form, Outcome& o, std::string_view except = {}) {
    // form is a copy, so the pending updates are applied only to compute the labels from what the
    // boxes and the slider are about to show. Without this step, a clamped or spread value would
    // reach the labels only on the next change.
    apply_updates(form, o.updates);
    for (SubnetLabel& l : subnet_labels(shown_subnet(form)))
        if (l.name != except) o.updates.push_back({std::string(l.name), FieldValue{.text = std::move(l.text)}});
}

// Every change of an octet or of the prefix length shows the whole tab anew. An octet typed beyond
// 0 to 255 is put back into the range first; setting its text does not come back here. A whole address
// typed or pasted into an octet box is spread over it and the boxes after it.
Outcome run_host_changed(const Form& form, Env&) {
    Outcome o;
    // The same handler serves all four boxes and the slider, and it is not told which one changed,
    // so every box is checked on each call.
    for (std::size_t i = 0; i < name::host.size(); ++i) {
        const std::string& typed = form.text(name::host[i]);
        if (const std::optional<SpreadAddress> spread = spread_address(i, typed)) {
            for (std::size_t k = 0; k < spread->boxes.size(); ++k)
                if (spread->boxes[k])
                    o.updates.push_back({std::string(name::host[k]), FieldValue{.text = *spread->boxes[k]}});
            // The prefix update is queued before show_tab, so the labels already use the pasted
            // prefix length.
            if (spread->prefix) o.updates.push_back({std::string(name::prefix), FieldValue{.index = *spread->prefix}});
            if (spread->next_box) o.focus = std::string(name::host[*spread->next_box]);
        } else if (std::optional<std::string> text = clamped_octet_text(typed)) {
            o.updates.push_back({std::string(name::host[i]), FieldValue{.text = std::move(*text)}});
        }
    }
    show_tab(form, o);
    return o;
}

// A prefix length typed in its box moves the slider and shows the tab anew; a text that is no length
// the slider takes changes nothing (the box says what it expects).
Outcome run_prefix_typed(const Form& form, Env&) {
    const std::optional<int> prefix = parse_prefix(form.text(name::prefix_text));
    // An empty Outcome leaves every control as it is, so a half-typed or invalid length does not
    // move the slider.
    if (!prefix || *prefix < kMinPrefix) return {};
    Outcome o;
    o.updates.push_back({std::string(name::prefix), FieldValue{.index = *prefix}});
    // The prefix box is excluded so that the user's text is not rewritten while the caret is in
    // it.
    show_tab(form, o, name::prefix_text);
    return o;
}

// The network's octet is only put back into range while typing; the split waits for its button.
Outcome run_network_changed(const Form& form, Env&) {
    Outcome o;
    if (std::optional<std::string> text = clamped_octet_text(form.text(name::network)))
        o.updates.push_back({std::string(name::network), FieldValue{.text = std::move(*text)}});
    return o;
}

Outcome run_split(const Form& form, Env&) {
    // A negative index from the drop-down is read as item 0, a single subnet.
    SubnetSplit split = split_network(octet_value(form.text(name::network)), std::max(form.index(name::count), 0));
    Outcome o;
    o.updates = {
        {std::string(name::split_mask), FieldValue{.text = std::move(split.mask)}},
        {std::string(name::split_hosts), FieldValue{.text = std::move(split.hosts)}},
        {std::string(name::ranges), FieldValue{.text = std::move(split.ranges)}},
    };
    return o;
}

}  // namespace

const PageSpec& subnet_calculator_window_spec() {
    static const PageSpec kPage = [] {
        PageSpec page{.caption = std::string(kSubnetCalculatorWindow),
                      .window = std::string(kSubnetCalculatorWindow),
                      .opener = std::string(frame::subnet_calculator),
                      .width = 620,
                      .height = 520};
        // The labels start as views of the boxes' and the slider's first values.
        const Subnet start = subnet_of(0, kMinPrefix);
        std::vector<SubnetLabel> shown = subnet_labels(start);
        // Looks up a label's starting text by control name; a name with no entry gets an empty
        // text.
        auto at_start = [&shown](std::string_view control) {
            for (const SubnetLabel& l : shown)
                if (l.name == control) return l.text;
            return std::string();
        };
        auto& c = page.controls;

        c.push_back(group_box(name::host_page, "").on_tab(name::tabs, "主机IP→本子网IP"));
        c.push_back(edit(name::host[0], "请输入主机IP:", "0").in(name::host_page));
        for (std::size_t i = 1; i < name::host.size(); ++i)
            c.push_back(edit(name::host[i], ".", "0").in(name::host_page).beside());
        c.push_back(
            slider(name::prefix, "滑动滑块选择掩码位数:", kMinPrefix, kMaxPrefix, 1, start.prefix).in(name::host_page));
        c.push_back(edit(name::prefix_text, "掩码位数:", at_start(name::prefix_text))
                        .typed(ValueType::prefix)
                        .in(name::host_page)
                        .hinted("位(可直接输入)"));
        c.push_back(captioned(name::mask_text, "网络掩码:", at_start(name::mask_text)).in(name::host_page));
        c.push_back(captioned(name::network_text, "子网地址:", at_start(name::network_text)).in(name::host_page));
        c.push_back(captioned(name::broadcast_text, "广播地址:", at_start(name::broadcast_text)).in(name::host_page));
        c.push_back(captioned(name::usable_from, "子网可用IP地址:", "从").in(name::host_page));
        c.push_back(label(name::first_host, at_start(name::first_host)).in(name::host_page).beside());
        c.push_back(captioned(name::last_host, "到", at_start(name::last_host))
                        .in(name::host_page)
                        .beside()
                        .hinted("(子网地址+1)至(广播地址-1)"));
        c.push_back(label(name::binary_heading, "二进制:").in(name::host_page));
        // Each binary row: its four label names and the caption placed before the first of them.
        const std::pair<const std::array<std::string_view, 4>*, const char*> rows[] = {
            {&name::host_bits, "主机地址:"},
            {&name::mask_bits, "网络掩码:"},
            {&name::network_bits, "子网地址:"},
            {&name::broadcast_bits, "广播地址:"},
        };
        for (const auto& [names, caption] : rows) {
            c.push_back(captioned((*names)[0], caption, at_start((*names)[0])).in(name::host_page));
            for (std::size_t i = 1; i < names->size(); ++i)
                c.push_back(label((*names)[i], at_start((*names)[i])).in(name::host_page).beside());
        }
        c.push_back(label(name::network_rule, "● 子网地址 = 主机地址和网络掩码的与运算").in(name::host_page));
        c.push_back(
            label(name::broadcast_rule, "● 广播地址 = 子网地址和(网络掩码的取反结果)的或运算").in(name::host_page));

        // The starting texts of the split labels match the network box's "0" and the drop-down's
        // first item.
        const SubnetSplit whole = split_network(0, 0);
        c.push_back(group_box(name::network_page, "").on_tab(name::tabs, "网络IP→各子网IP"));
        c.push_back(edit(name::network, "请输入要规划的网络地址", "0").in(name::network_page));
        for (const std::string_view rest : name::network_rest)
            c.push_back(edit(rest, ".", "0").in(name::network_page).beside().is_disabled());
        c.push_back(drop_down(name::count, "要划分的子网数量", {kSubnetCounts.begin(), kSubnetCounts.end()}, 0)
                        .in(name::network_page));
        c.push_back(button(name::split, "计算").in(name::network_page).beside());
        c.push_back(captioned(name::split_mask, "子网掩码:", whole.mask).in(name::network_page));
        c.push_back(captioned(name::split_hosts, "每网段主机数:", whole.hosts).in(name::network_page));
        c.push_back(label(name::ranges_heading, "各网段主机IP地址范围").in(name::network_page));
        c.push_back(multi_line_edit(name::ranges, "").in(name::network_page));
        return page;
    }();
    return kPage;
}

PageEntry subnet_calculator_window() {
    std::vector<Binding> bindings;
    // Change bindings fire on each edit; only the split button is an action binding, so the ranges
    // are recomputed only when it is pressed.
    for (const std::string_view box : name::host) bindings.emplace_back(box, run_host_changed, BindingKind::change);
    bindings.emplace_back(name::prefix, run_host_changed, BindingKind::change);
    bindings.emplace_back(name::prefix_text, run_prefix_typed, BindingKind::change);
    bindings.emplace_back(name::network, run_network_changed, BindingKind::change);
    bindings.emplace_back(name::split, run_split, BindingKind::action);
    return {&subnet_calculator_window_spec(), std::move(bindings)};
}

}  // namespace vorlix
