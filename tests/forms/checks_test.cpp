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

// A page of one field of each sort, a button that writes what it reads, and one that reads nothing but
// draws a random number.
Outcome echo(const Form& form, Env&) {
    return Outcome::from(Result::ok("/ip address add address=" + form.text("ip") + " comment=" + form.text("note") +
                                    " " + form.text("user") + form.text("box")));
}
Outcome untouched(const Form&, Env& env) {
    return Outcome::from(Result::ok("/system reboot " + std::to_string(env.random.next())));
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
// the focus on it by a button that reads it. A button that does not read it is not held up, and draws
// the same random numbers as it would without the overlong value.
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
        const Outcome o = press_with({{std::string(c.field), std::string(c.ok + 1, 'x')}});
        EXPECT_FALSE(o.script);
        ASSERT_TRUE(o.message);
        EXPECT_EQ(o.message->focus, c.field);
        EXPECT_NE(o.message->text.find("当前" + std::to_string(c.ok + 1) + "字节"), std::string::npos)
            << o.message->text;
        EXPECT_EQ(press_with({{std::string(c.field), std::string(c.ok + 1, 'x')}}, "other").script,
                  press_with({}, "other").script);
    }
}

// A message names a field by what the user sees beside it, however the page labels it.
TEST(Checks, MessagesNameAFieldByWhatTheUserSees) {
    const PageSpec page{.caption = "页面",
                        .controls = {
                            group_box("g", "线路设置"),
                            edit("addr", "允许访问的IP地址:", "").in("g"),
                            edit("mask", "/", "").typed(ValueType::prefix).in("g").beside(),
                            check_box("use", "账号前缀:", false).in("g"),
                            edit("prefix", "", "").in("g").beside(),
                            edit("hinted", "", "").in("g").hinted("(支持中文备注)"),
                            edit("bare", "", "").in("g"),
                            edit("loose", "", ""),
                            line_list("list", {{"宽带账号", 100}, {"宽带密码", 100, ValueType::text, true}}).in("g"),
                        }};
    struct Case {
        std::string_view control, want;
    };
    const Case cases[] = {
        {"addr", "允许访问的IP地址"},
        {"mask", "允许访问的IP地址的掩码位数"},
        {"use", "账号前缀"},
        {"prefix", "账号前缀"},
        {"hinted", "支持中文备注"},
        {"bare", "线路设置"},
        {"loose", "页面"},
        {"list", "线路设置"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(field_title(page, *page.find(c.control)), c.want);
    }
    Form form = Form::defaults(page);
    form.at("list").rows = {{"a", "p"}, {"b", ""}, {std::string(300, 'x'), "p"}};
    const ControlNames read = {"list"};
    const std::optional<Message> empty = empty_problem(page, form, read);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "「线路设置」第2行「宽带密码」不能为空,请填写后再生成!");
    EXPECT_EQ(empty->focus, "list");
    EXPECT_FALSE(empty_problem(page, form, read, EmptyRows::allowed));
    const std::optional<Message> bound = bound_problem(page, form, read);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->text, "「线路设置」第3行「宽带账号」最长255字节,当前300字节");
    EXPECT_FALSE(bound_problem(page, form, {}));
}

// A field that takes a password is refused empty by a press that uses it, with its label and the focus
// on it; a press that does not use it goes ahead.
TEST(Checks, AnEmptyPasswordIsRefusedByTheButtonThatUsesIt) {
    static const PageSpec kPage{.caption = "t",
                                .controls = {
                                    edit("pw", "密码:", "").is_required(),
                                    button("b", "go"),
                                    button("other", "go"),
                                }};
    const PageEntry entry{&kPage,
                          {{"b", [](const Form& f, Env&) { return Outcome::from(Result::ok("pw=" + f.text("pw"))); }},
                           {"other", untouched}}};
    SeededRandom random(1);
    Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
    Form form = Form::defaults(kPage);
    const Outcome refused = press(entry, form, "b", env);
    EXPECT_FALSE(refused.script);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, "请输入「密码」!");
    EXPECT_EQ(refused.message->focus, "pw");
    EXPECT_TRUE(press(entry, form, "other", env).script);
    form.at("pw").text = "s3cret";
    EXPECT_EQ(press(entry, form, "b", env).script, "pw=s3cret");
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
                    const auto refused = bound_problem(page, form, {list.name});
                    EXPECT_EQ(refused.has_value(), length > bound) << column.title << " at " << length << " bytes";
                    if (!refused) continue;
                    EXPECT_NE(refused->text.find("第1行「" + column.title + "」"), std::string::npos) << refused->text;
                    // The buttons that write the list refuse it with that message.
                    bool refused_by_a_button = false;
                    for (const Binding& b : entry->bindings) {
                        if (b.kind != BindingKind::generate) continue;
                        SeededRandom random(1);
                        Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
                        const Outcome o = press(*entry, form, b.control, env);
                        if (o.message && o.message->text == refused->text) {
                            refused_by_a_button = true;
                            EXPECT_FALSE(o.script) << b.control;
                        }
                    }
                    EXPECT_TRUE(refused_by_a_button);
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
    EXPECT_EQ(o.message->icon, MessageIcon::warning);
    EXPECT_NE(o.message->text.find("「地址」的值「999.1.1.1」不是IPv4地址"), std::string::npos) << o.message->text;
    // The focus goes to the field to check, so the user corrects it without looking for it.
    EXPECT_EQ(o.message->focus, "ip");
    EXPECT_FALSE(press_with({{"ip", ""}}).message);
}

// While the user types, a field says what it expects as soon as its text cannot be right.
TEST(Checks, AFieldSaysWhatItExpectsWhileItsTextCannotBeRight) {
    struct Case {
        const char* why;
        ControlSpec control;
        std::string_view text;
        std::optional<std::string> want;
    } cases[] = {
        {"an address out of range", edit("e", "", "").typed(ValueType::ipv4), "192.168.1.300",
         "应填写IPv4地址,如 192.168.1.1"},
        {"a good address", edit("e", "", "").typed(ValueType::ipv4), "192.168.1.30", std::nullopt},
        {"an empty box is not wrong yet", edit("e", "", "").typed(ValueType::ipv4), "", std::nullopt},
        {"a prefix too long", edit("e", "", "").typed(ValueType::prefix), "33", "应填写0到32的掩码位数,如 24"},
        {"an editable combo of rates", editable_combo("c", "", {"1M"}, "").typed(ValueType::rate), "2 M",
         "应填写速率(如 512k、2M)"},
        {"a password box is checked too", password("p", "", "").typed(ValueType::ports), "90-80",
         "应填写端口或端口范围,如 80 或 21-80"},
        {"free text takes anything", edit("e", "", ""), "192.168.1.300", std::nullopt},
        {"a drop-down list is never typed into", drop_down("d", "", {"a"}, 0).typed(ValueType::ipv4), "x",
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(value_problem(c.control, c.text), c.want) << c.why;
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
