#include <gtest/gtest.h>

#include <set>

#include "forms/checks.hpp"
#include "forms/control_kind.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "script/ipv4.hpp"

namespace vorlix {
namespace {

// Every page's buttons run on the page's defaults, read only controls the page has, and every
// control name is unique on its page.
TEST(Registry, EveryBindingRunsOnItsDefaults) {
    for (const PageEntry* entry : registry().entries()) {
        const PageEntry& page = *entry;
        SCOPED_TRACE(page.spec->caption);
        std::set<std::string> names;
        for (const ControlSpec& c : page.spec->controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;
        for (const Binding& b : page.bindings) {
            SCOPED_TRACE(b.control);
            EXPECT_NE(page.spec->find(b.control), nullptr);
            const Form form = Form::defaults(*page.spec);
            SeededRandom random(7);
            Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
            const Outcome o = b.run(form, env);
            EXPECT_TRUE(form.unknown_reads().empty()) << form.unknown_reads().front();
            // A batch whose box starts empty has nothing to write: its press changes nothing.
            static const std::set<std::string, std::less<>> kIdleOnDefaults = {"按钮_46生成脚本"};
            if (b.kind == BindingKind::generate && !kIdleOnDefaults.contains(b.control)) {
                EXPECT_TRUE(o.script || o.insertion || o.message || o.web_page);
            }
        }
    }
}

// No password ships with the program: every field that takes one starts empty, and a press that uses it
// refuses while it is empty, naming the field by its label and putting the focus there. A list of
// lines refuses a line without its password.
TEST(Registry, NoPasswordShipsAndAnEmptyOneIsRefused) {
    const auto takes_password = [](const PageSpec& page, const ControlSpec& c) {
        return c.kind == ControlKind::password ||
               (kind_info(c.kind).value == ValueForm::text && field_title(page, c).ends_with("密码"));
    };
    std::size_t refused = 0;
    for (const PageEntry* entry : registry().entries()) {
        const PageSpec& page = *entry->spec;
        SCOPED_TRACE(page.caption);
        Form typed = Form::defaults(page);
        for (const ControlSpec& c : page.controls) {
            if (!takes_password(page, c)) continue;
            EXPECT_EQ(c.text, "") << c.name;
            typed.at(c.name).text = "Typed@2015x";
        }
        for (const Binding& b : entry->bindings) {
            if (b.kind != BindingKind::generate) continue;
            SCOPED_TRACE(b.control);
            SeededRandom random(7);
            Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
            press(*entry, typed, b.control, env);
            const ControlNames read = typed.reads();
            for (const ControlSpec& c : page.controls) {
                if (!takes_password(page, c) || !read.contains(c.name)) continue;
                SCOPED_TRACE(c.name);
                Form emptied = typed;
                emptied.at(c.name).text.clear();
                const Outcome o = press(*entry, emptied, b.control, env);
                EXPECT_FALSE(o.script);
                ASSERT_TRUE(o.message);
                EXPECT_EQ(o.message->focus, c.name);
                EXPECT_NE(o.message->text.find(field_title(page, c)), std::string::npos) << o.message->text;
                ++refused;
            }
        }
        for (const ControlSpec& c : page.controls)
            for (std::size_t k = 0; k < c.columns.size(); ++k)
                EXPECT_EQ(c.columns[k].required, c.columns[k].title.ends_with("密码")) << c.columns[k].title;
    }
    EXPECT_GE(refused, 10u);
}

// The tree has one item per page that it names, level 1 for the first page of each outer tab, and
// each item selects its own page; pages only their tab reaches have none.
// A field whose default is an address, a network or a MAC address says so in its page table, so a
// typo there ("192.168.0.2544") draws a warning and the window gives the field the width it needs. A
// default that fits no type (a prefix such as "192.168.5", a list) is left as text, and so are the
// MAC fields of the MAC tools, which take more spellings than a router does and refuse the rest, and
// the PPPoE server's local address, which may as well name an address pool, and the VPN accounts'
// caller ID, which a PPTP or L2TP server compares with the client's address.
TEST(Registry, FieldsWhoseDefaultIsAnAddressAreTypedAsOne) {
    std::vector<const PageSpec*> pages;
    for (const PageEntry* entry : registry().entries()) pages.push_back(entry->spec);
    for (const PageEntry& entry : registry().windows()) pages.push_back(entry.spec);
    for (const PageSpec* page : pages) {
        SCOPED_TRACE(page->caption);
        for (const ControlSpec& c : page->controls) {
            if (c.kind != ControlKind::edit && c.kind != ControlKind::editable_combo) continue;
            static const std::set<std::string, std::less<>> kOwnChecks = {
                "编辑框_81修改为mac", "编辑框_81查询mac", "编辑框_21pppoe网关", "编辑框_51mac地址", "编辑框_52mac地址"};
            const std::string& d = c.text;
            if (d.empty() || kOwnChecks.contains(c.name)) continue;
            SCOPED_TRACE(c.name + " = " + d);
            if (parse_ipv4(d)) {
                EXPECT_TRUE(c.type == ValueType::ipv4 || c.type == ValueType::address_range);
            } else if (fits(ValueType::ipv4_net, d) || (fits(ValueType::address_range, d) && d.find('-') != d.npos)) {
                EXPECT_TRUE(c.type == ValueType::ipv4_net || c.type == ValueType::address_range);
            } else if (fits(ValueType::mac, d)) {
                EXPECT_EQ(c.type, ValueType::mac);
            }
        }
    }
}

TEST(Registry, PagesSitWhereTheTreeSendsThem) {
    const Registry& reg = registry();
    const std::vector<TreeItem>& items = reg.tree();
    // The 43 items users know; a page added later adds an item, so only a loss fails here.
    ASSERT_GE(items.size(), 43u);
    ASSERT_EQ(reg.areas().size(), kOuterTabs.size());
    for (const TreeItem& item : items) {
        const PageEntry* page = reg.page_at(item.outer, item.inner);
        ASSERT_NE(page, nullptr) << item.text;
        EXPECT_EQ(page->spec->tree_text(), item.text);
        EXPECT_EQ(item.level, item.inner == 0 ? 1 : 2) << item.text;
    }
    // A page whose tree text is not its caption is reached by either; a heading item is a page of its own.
    const std::optional<PagePlace> limit = reg.place_of("限制(TCP/UDP连接数)");
    ASSERT_TRUE(limit);
    EXPECT_EQ(reg.page_at(limit->outer, limit->inner)->spec->caption, "限制线程(TCP连接数)");
    EXPECT_EQ(reg.place_of("DDNS动态域名服务"), (PagePlace{6, 0}));
    EXPECT_EQ(reg.place_of("防火墙(Firewall)"), (PagePlace{4, 0}));
    // 其他限速 and 44444 are reached by their tabs only.
    EXPECT_EQ(reg.areas()[3].pages.size(), 6u);
}

// Tests and the screenshot mode open pages by name: every tree text and every caption must name the one
// page it belongs to, never another page that happens to carry the same text.
TEST(Registry, EveryPageIsFoundByItsTreeTextAndItsCaption) {
    const Registry& reg = registry();
    for (const TreeItem& item : reg.tree())
        EXPECT_EQ(reg.place_of(item.text), (PagePlace{item.outer, item.inner})) << item.text;
    for (std::size_t o = 0; o < reg.areas().size(); ++o)
        for (std::size_t i = 0; i < reg.areas()[o].pages.size(); ++i) {
            const std::string& caption = reg.areas()[o].pages[i].spec->caption;
            EXPECT_EQ(reg.place_of(caption), (PagePlace{static_cast<int>(o), static_cast<int>(i)})) << caption;
        }
    // A side window is not a page of the main window, and a text no page carries finds nothing.
    EXPECT_FALSE(reg.place_of("子网计算工具"));
    EXPECT_FALSE(reg.place_of(""));
    EXPECT_FALSE(reg.place_of("多线固定IP"));
}

TEST(Form, SettingControlsAsAUserWould) {
    PageSpec page{.caption = "t",
                  .controls = {
                      drop_down("dd", "", {"a", "b"}, 0),
                      radio_button("r1", "1", true).in("g"),
                      radio_button("r2", "2", false).in("g"),
                      radio_button("r3", "3", true).in("other"),
                      check_box("c", "c", false),
                      line_list("list", {{"x", 10}, {"y", 10}}),
                      edit("e", "", "d"),
                      label("lab", "text"),
                  }};
    Form f = Form::defaults(page);
    EXPECT_EQ(f.text("e"), "d");
    EXPECT_EQ(f.text("dd"), "a");
    EXPECT_FALSE(set_control(page, f, "dd", "b"));
    EXPECT_EQ(f.index("dd"), 1);
    EXPECT_FALSE(set_control(page, f, "dd", "#0"));
    EXPECT_EQ(f.text("dd"), "a");
    EXPECT_TRUE(set_control(page, f, "dd", "c"));
    EXPECT_TRUE(set_control(page, f, "dd", "#2"));
    EXPECT_TRUE(set_control(page, f, "dd", "#x"));

    EXPECT_FALSE(set_control(page, f, "r2", "1"));
    EXPECT_FALSE(f.checked("r1"));
    EXPECT_TRUE(f.checked("r2"));
    EXPECT_TRUE(f.checked("r3"));  // another set
    EXPECT_TRUE(set_control(page, f, "c", "yes"));

    EXPECT_FALSE(add_row(page, f, "list", R"(["1","2"])"));
    EXPECT_TRUE(add_row(page, f, "list", R"(["1"])"));
    EXPECT_TRUE(add_row(page, f, "list", R"([1,2])"));
    EXPECT_EQ(f.rows("list"), (Rows{{"1", "2"}}));

    EXPECT_FALSE(apply_json(page, f, R"({"e": "x", "c": true, "list": [["a","b"],["c","d"]], "dd": "#1"})"));
    EXPECT_EQ(f.text("e"), "x");
    EXPECT_TRUE(f.checked("c"));
    EXPECT_EQ(f.rows("list").size(), 2u);
    EXPECT_EQ(f.index("dd"), 1);
    EXPECT_TRUE(apply_json(page, f, R"({"lab": "x"})"));  // a label is not an input
    EXPECT_TRUE(apply_json(page, f, R"([1])"));
    EXPECT_TRUE(apply_json(page, f, R"({"e": 1.5})"));
}

}  // namespace
}  // namespace vorlix
