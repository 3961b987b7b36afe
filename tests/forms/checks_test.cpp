#include "forms/checks.hpp"

#include <gtest/gtest.h>

#include "forms/control_kind.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "windows/core/RouteTable.hpp"

namespace vorlix {
namespace {

TEST(Checks, ValuesFitTheirTypes) {
    struct Case {
        ValueType type;
        std::string_view value;
        bool fits;
    };
    const Case cases[] = {
        {ValueType::ipv4, "192.168.0.1", true},
        {ValueType::ipv4, "", true},  // empty stays allowed
        {ValueType::ipv4, "999.1.1.1", false},
        {ValueType::ipv4, "1.2.3.4.5", false},
        {ValueType::ipv4, "1.2.3", false},
        {ValueType::ipv4, " 1.2.3.4", false},
        {ValueType::ipv4, "$gw", false},
        {ValueType::prefix, "32", true},
        {ValueType::prefix, "33", false},
        {ValueType::prefix, "-1", false},
        {ValueType::ipv4_net, "10.0.0.1/8", true},
        {ValueType::ipv4_net, "10.0.0.1", false},
        {ValueType::address_range, "192.168.0.1-192.168.0.100", true},
        {ValueType::address_range, "192.168.1.0/24", true},
        {ValueType::address_range, "192.168.1.9", true},
        {ValueType::address_range, "192.168.0.100-192.168.0.1", false},  // backwards
        {ValueType::address_range, "192.168.0.1 - 192.168.0.9", false},
        {ValueType::ports, "80", true},
        {ValueType::ports, "8000-8080,443", true},
        {ValueType::ports, "0", false},
        {ValueType::ports, "65536", false},
        {ValueType::ports, "90-80", false},
        {ValueType::rate, "512k", true},
        {ValueType::rate, "2M", true},
        {ValueType::rate, "100000000", true},
        {ValueType::rate, "2 M", false},
        {ValueType::mac, "00:0C:29:ab:cd:ef", true},
        {ValueType::mac, "00-0C-29-AB-CD-EF", false},
        {ValueType::mac, "00:0C:29:AB:CD", false},
        {ValueType::interface_name, "ether1", true},
        {ValueType::interface_name, "外网 1", true},
        {ValueType::interface_name, "a\"b", false},
        {ValueType::text, "anything at all\x01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(value_type_name(c.type)) + " " + std::string(c.value));
        EXPECT_EQ(fits(c.type, c.value), c.fits);
    }
}

// A page of one field of each sort, and a button that writes what it reads.
Outcome echo(const Form& form, Env&) {
    return Outcome::from(Result::ok("/ip address add address=" + form.text("ip") + " comment=" + form.text("note")));
}
Outcome untouched(const Form&, Env&) {
    return Outcome::from(Result::ok("/system reboot"));
}

const PageSpec& page() {
    static const PageSpec kPage{.caption = "t",
                                .controls = {
                                    edit("ip", "地址:", "10.0.0.1").typed(ValueType::ipv4),
                                    edit("user", "用户名:", "u").at_most(64),
                                    edit("note", "备注:", ""),
                                    edit("ssid", "SSID:", "").unicode(),
                                    multi_line_edit("box", ""),
                                    button("b", "go"),
                                    button("other", "go"),
                                }};
    return kPage;
}

Outcome press_with(const std::vector<std::pair<std::string, std::string>>& sets, std::string_view button = "b") {
    const PageEntry entry{&page(), {{"b", echo}, {"other", untouched}}};
    Form form = Form::defaults(page());
    SeededRandom random(1);
    Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
    FormInput input;
    input.sets = sets;
    EXPECT_FALSE(fill(entry, form, input, env));
    return press(entry, form, button, env);
}

// Each bound at its edge: the longest value is taken, one byte more is refused with the field's name and
// the focus on it, whatever the button reads.
TEST(Checks, EveryTypedValueHasALengthBound) {
    struct Case {
        std::string_view why, field;
        std::size_t ok;
    };
    const Case cases[] = {
        {"a one-line box", "note", 255},
        {"a name", "user", 64},
        {"a multi-line box", "box", std::size_t{1} << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(press_with({{std::string(c.field), std::string(c.ok, 'x')}}).script);
        const Outcome o = press_with({{std::string(c.field), std::string(c.ok + 1, 'x')}}, "other");
        EXPECT_FALSE(o.script);
        ASSERT_TRUE(o.message);
        EXPECT_EQ(o.message->focus, c.field);
        EXPECT_NE(o.message->text.find("当前" + std::to_string(c.ok + 1) + "字节"), std::string::npos)
            << o.message->text;
    }
}

// A row that did not come through the input boxes (a form file, --set) is held to what the boxes take:
// on every page with a line list, each column that a box fills names that box (found by adding a row of
// marked texts), and a cell longer than that box takes is refused by every script button of the page.
TEST(Checks, ACellTakesWhatTheBoxThatFillsItTakes) {
    std::size_t boxed_columns = 0, narrower = 0;
    for (const PageEntry* entry : registry().entries()) {
        const PageSpec& page = *entry->spec;
        for (const ControlSpec& list : page.controls) {
            if (list.kind != ControlKind::line_list) continue;
            SCOPED_TRACE(page.caption + " / " + list.name);
            // Every text box of the page holds its own marker; the list starts empty.
            Form marked = Form::defaults(page);
            for (const ControlSpec& c : page.controls)
                if (kind_info(c.kind).value == ValueForm::text) marked.at(c.name).text = "<" + c.name + ">";
            Row added;
            for (const Binding& b : entry->bindings) {
                if (b.kind != BindingKind::action) continue;
                SeededRandom random(1);
                Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
                for (const ControlUpdate& u : b.run(marked, env).updates)
                    if (u.name == list.name && u.value.rows.size() == 1) added = u.value.rows.front();
            }
            ASSERT_EQ(added.size(), list.columns.size()) << "no button adds a row";
            for (std::size_t k = 0; k < list.columns.size(); ++k) {
                const ListColumn& column = list.columns[k];
                const std::string& cell = added[k];
                const bool from_one_box = cell.starts_with('<') && cell.ends_with('>') &&
                                          page.find(cell.substr(1, cell.size() - 2)) != nullptr;
                EXPECT_EQ(column.input, from_one_box ? cell.substr(1, cell.size() - 2) : "") << column.title;
                if (column.input.empty()) continue;
                ++boxed_columns;
                const std::size_t bound = byte_bound(*page.find(column.input));
                EXPECT_EQ(cell_bound(page, list, k), bound);
                if (bound < byte_bound(list)) ++narrower;
                for (const std::size_t length : {bound, bound + 1}) {
                    Form form = Form::defaults(page);
                    Row row = added;
                    row[k] = std::string(length, 'a');
                    form.at(list.name).rows = {row};
                    const auto refused = bound_problem(page, form);
                    EXPECT_EQ(refused.has_value(), length > bound) << column.title << " at " << length << " bytes";
                    if (!refused) continue;
                    EXPECT_NE(refused->text.find("第1行第" + std::to_string(k + 1) + "列"), std::string::npos)
                        << refused->text;
                    for (const Binding& b : entry->bindings) {
                        if (b.kind != BindingKind::generate) continue;
                        SeededRandom random(1);
                        Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
                        const Outcome o = press(*entry, form, b.control, env);
                        EXPECT_FALSE(o.script) << b.control;
                    }
                }
            }
        }
    }
    // Accounts and passwords of the PPPoE lists take 64 bytes, as their boxes do.
    EXPECT_GE(boxed_columns, 10u);
    EXPECT_GE(narrower, 8u);
}

TEST(Checks, CharactersGbkCannotHoldAreRefusedWhereTheyWouldReachTheRouter) {
    Outcome o = press_with({{"note", "好😀"}});
    EXPECT_FALSE(o.script);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text, "「备注」中的「😀」无法用GBK表示");
    EXPECT_EQ(o.message->focus, "note");
    // A field the button does not read, and a field that goes to the router as UTF-8, are no reason.
    EXPECT_TRUE(press_with({{"note", "好"}, {"ssid", "😀"}}).script);
    EXPECT_TRUE(press_with({{"note", "😀"}}, "other").script);
}

TEST(Checks, AValueOfTheWrongShapeIsAWarningBesideTheScript) {
    const Outcome o = press_with({{"ip", "999.1.1.1"}});
    ASSERT_TRUE(o.script);
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->icon, kIconWarning);
    EXPECT_NE(o.message->text.find("「地址」的值「999.1.1.1」不是IPv4地址"), std::string::npos) << o.message->text;
    EXPECT_FALSE(press_with({{"ip", ""}}).message);
}

// A generator that repeats its inputs on every line refuses before building a script over the bound:
// 5589 lines with a 20 KB gateway would be over 100 MB.
TEST(Checks, AnOversizedScriptIsRefusedBeforeItIsBuilt) {
    const Result r = generate_route_table(
        {.list = IspList::all_china, .mode = RouteTableMode::route, .gateway = std::string(20000, 'g'), .scope = "30"});
    EXPECT_TRUE(r.script.empty());
    ASSERT_TRUE(r.refusal);
    EXPECT_NE(r.refusal->text.find("64MB"), std::string::npos) << r.refusal->text;
}

}  // namespace
}  // namespace vorlix
