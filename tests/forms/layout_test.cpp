#include "forms/layout.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "forms/control_kind.hpp"
#include "forms/language_pack.hpp"
#include "generators/all_pages.hpp"
#include "script/encoding.hpp"

namespace vorlix {
namespace {

using layout::Piece;
using layout::Plan;
using layout::Row;

TEST(Layout, TextCellsCountWideCharactersTwice) {
    struct Case {
        const char* why;
        std::string_view in;
        int want;
    } cases[] = {
        {"ASCII", "MTU:", 4},
        {"Chinese", "拨号网卡", 8},
        {"full-width parentheses and the ideographic space are wide", "（a）\u3000", 7},
        {"a Latin letter with an accent is narrow", "é", 1},
        {"a stray byte counts as one narrow character",
         "\xFF"
         "a",
         2},
        {"a sequence cut short counts its bytes", "\xE5\x9B", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(layout::text_cells(c.in), c.want) << c.why;
}

TEST(Layout, LongLabelMovesItsQualifierToTheHint) {
    struct Case {
        const char* why;
        std::string_view in, shown, qualifier;
    } cases[] = {
        {"a label within the column stays whole", "(可选)接口:", "(可选)接口:", ""},
        {"exactly the column's width stays whole", "一二三四五六七八九:(a)", "一二三四五六七八九:(a)", ""},
        {"a long label loses its qualifier",
         "(多个服务器请勿重复)拨号网卡接口:", "拨号网卡接口:", "(多个服务器请勿重复)"},
        {"full-width parentheses, and the space left at an end goes",
         "（多个服务器请勿重复）　拨号网卡接口:", "拨号网卡接口:", "（多个服务器请勿重复）"},
        {"spaces inside stay", "拨号网卡接口 (多个服务器请勿重复) :", "拨号网卡接口  :", "(多个服务器请勿重复)"},
        {"only the first qualifier moves",
         "接口名称(一)很长的说明文字很长的说明(二):", "接口名称很长的说明文字很长的说明(二):", "(一)"},
        {"a nested qualifier: the inner one is the first without parentheses inside",
         "外(很长的说明文字(内)很长很长的说明):", "外(很长的说明文字很长很长的说明):", "(内)"},
        {"a long label without a qualifier stays whole",
         "这是一个非常非常非常长的标签文字:", "这是一个非常非常非常长的标签文字:", ""},
        {"an unclosed parenthesis is no qualifier",
         "(这是一个非常非常非常长的标签文字:", "(这是一个非常非常非常长的标签文字:", ""},
        {"nothing but a qualifier and a colon stays whole",
         "(这是一个非常非常非常长的标签文字):", "(这是一个非常非常非常长的标签文字):", ""},
    };
    for (const Case& c : cases) {
        const layout::SplitLabel split = layout::split_label(c.in);
        EXPECT_EQ(split.shown, c.shown) << c.why;
        EXPECT_EQ(split.qualifier, c.qualifier) << c.why;
    }
}

TEST(Layout, FieldWidthsFollowTheValueType) {
    struct Case {
        const char* why;
        ControlSpec in;
        int want;
    } cases[] = {
        {"prefix", edit("e", "", "24").typed(ValueType::prefix), 3},
        {"rate", edit("e", "", "").typed(ValueType::rate), 8},
        {"interface", edit("e", "", "").typed(ValueType::interface_name), layout::kInterfaceCells},
        {"ports", edit("e", "", "").typed(ValueType::ports), 11},
        {"IPv4", edit("e", "", "").typed(ValueType::ipv4), 15},
        {"MAC", edit("e", "", "").typed(ValueType::mac), 17},
        {"network", edit("e", "", "").typed(ValueType::ipv4_net), 18},
        {"range", password("e", "", "").typed(ValueType::address_range), 25},
        {"free text grows", edit("e", "", "pppoe-out1"), 0},
        {"free text holding a number", edit("e", "", "1480"), layout::kNumberCells},
        {"free text holding a time", edit("e", "", "00:01:00"), layout::kNumberCells},
        {"ten characters are still a number", edit("e", "", "1234567890"), layout::kNumberCells},
        {"eleven are text", edit("e", "", "12345678901"), 0},
        {"a number must start with a digit", edit("e", "", ".5"), 0},
        {"a typed box holding a number keeps its type's width", edit("e", "", "1").typed(ValueType::rate), 8},
        {"an editable combo takes its type's width", editable_combo("c", "", {}, "").typed(ValueType::ipv4), 15},
        {"but not the number rule", editable_combo("c", "", {}, "1480"), 0},
        {"a drop-down list takes its natural width", drop_down("d", "", {"a"}, 0).typed(ValueType::ipv4), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(layout::field_cells(c.in), c.want) << c.why;
    // A dial-up client's interface and a longer name show whole in an interface box.
    for (const std::string_view name : {"pppoe-out1", "pppoe-out-telecom"})
        EXPECT_LE(layout::text_cells(name), layout::kInterfaceCells) << name;
}

// The pieces of a fields row, as "f:name", "l:text", "h:text".
std::vector<std::string> pieces(const Row& row) {
    std::vector<std::string> out;
    for (const Piece& p : row.pieces) {
        switch (p.what) {
            case Piece::What::field:
                out.push_back("f:" + p.control->name + (p.grows ? "+" : "") +
                              (p.cells != 0 ? "/" + std::to_string(p.cells) : ""));
                break;
            case Piece::What::label:
                out.push_back("l:" + p.text);
                break;
            case Piece::What::hint:
                out.push_back("h:" + p.text);
                break;
        }
    }
    return out;
}

using Pieces = std::vector<std::string>;

Outcome nothing(const Form&, Env&) {
    return {};
}

TEST(Layout, RowsKeepAFieldWholeBeforeItsHint) {
    const PageSpec spec{
        .caption = "t",
        .controls =
            {
                edit("地址", "(可以填写多个地址用逗号分开)网关地址:", "10.0.0.1").typed(ValueType::ipv4).hinted("网关"),
                label("斜线", "/").beside(),
                edit("长度", "", "24").typed(ValueType::prefix).beside(),
                edit("名称", "名称:", "x").hinted("随意"),
                edit("备注", "备注:", "").beside().hinted("可空"),
                label("说明", "一段说明"),
                check_box("开关", "启用", true),
            },
    };
    const PageEntry entry{.spec = &spec};
    const Plan plan = layout::plan(entry);
    ASSERT_EQ(plan.rows.size(), 4u);
    const Row& address = plan.rows[0];
    EXPECT_EQ(address.place, Row::Place::label_column);
    EXPECT_EQ(address.label, "网关地址:");
    EXPECT_EQ(address.whole_label, "(可以填写多个地址用逗号分开)网关地址:");
    // The hint waits for "/" and the prefix length, and starts with the qualifier.
    EXPECT_EQ(pieces(address), (Pieces{"f:地址/15", "f:斜线+", "f:长度/3", "h:(可以填写多个地址用逗号分开) 网关"}));
    EXPECT_TRUE(address.filled);
    // A hint goes before the next field that has one; an inline label stands in front of its field.
    EXPECT_EQ(pieces(plan.rows[1]), (Pieces{"f:名称+", "h:随意", "l:备注:", "f:备注+", "h:可空"}));
    EXPECT_EQ(plan.rows[1].whole_label, "");
    EXPECT_EQ(plan.rows[2].place, Row::Place::whole_width);
    EXPECT_EQ(plan.rows[3].place, Row::Place::field_column);
    EXPECT_FALSE(plan.rows[3].filled);
    EXPECT_EQ(plan.label_cells, 9);
    EXPECT_FALSE(plan.fills_height);
}

TEST(Layout, LabelColumnIsCappedAndUsesThePacksTexts) {
    const PageSpec spec{
        .caption = "t",
        .controls = {edit("甲", "甲:", "").hinted("原提示"), edit("乙", "很长很长很长很长很长很长的标签:", "")}};
    const PageEntry entry{.spec = &spec};
    EXPECT_EQ(layout::plan(entry).label_cells, layout::kLabelCapCells);

    const LanguagePack pack = LanguagePack::parse(
        utf8_to_gbk_lossy("[" + std::string(pack_section::input_label) + "]\n甲=Alpha name:\n乙=B:\n[" +
                          std::string(pack_section::hint) + "]\n甲=the hint\n"));
    const std::string* label = pack.find(pack_section::input_label, "甲");
    ASSERT_NE(label, nullptr) << "the pack's section names changed";
    const Plan plan = layout::plan(entry, &pack);
    EXPECT_EQ(plan.rows[0].label, "Alpha name:");
    EXPECT_EQ(pieces(plan.rows[0]), (Pieces{"f:甲+", "h:the hint"}));
    EXPECT_EQ(plan.label_cells, 11);
}

TEST(Layout, BoxesTabSetsAndLineLists) {
    const PageSpec spec{
        .caption = "t",
        .controls =
            {
                check_box("开", "显示高级", false),
                group_box("甲框", "甲").on_tab("选项", "甲页"),
                edit("甲值", "甲:", "").in("甲框"),
                panel("中板"),
                group_box("乙框", "乙").on_tab("选项", "乙页"),
                edit("乙值", "乙:", "").in("乙框"),
                group_box("高级", "高级").collapses_with("开").beside(),
                edit("高值", "高:", "").in("高级"),
                button("生成", "生成脚本"),
                group_box("线框", "线路"),
                edit("线名", "名称:", "").in("线框"),
                button("添加", "添加").in("线框").beside(),
                [] {
                    ControlSpec list = line_list("线表", {{.title = "名称"}}).in("线框");
                    list.add_button = "添加";
                    return list;
                }(),
                button("上移", "上移").in("线框").beside(),
                button("下移", "下移").in("线框").beside(),
                group_box("按钮框", "工具"),
                button("一", "一").in("按钮框"),
                button("二", "二").in("按钮框").beside(),
                button("三", "三").in("按钮框"),
            },
    };
    PageEntry entry{.spec = &spec};
    entry.bindings.emplace_back("生成", nothing);
    entry.bindings.emplace_back("添加", nothing, BindingKind::action);
    entry.bindings.emplace_back("三", nothing);
    const Plan plan = layout::plan(entry);
    EXPECT_TRUE(plan.fills_height);
    std::vector<Row::Kind> kinds;
    for (const Row& row : plan.rows) kinds.push_back(row.kind);
    // The generate button waits for the box of the line list; an empty panel is still a box.
    ASSERT_EQ(kinds, (std::vector<Row::Kind>{Row::Kind::fields, Row::Kind::boxes, Row::Kind::boxes, Row::Kind::boxes,
                                             Row::Kind::boxes, Row::Kind::fields, Row::Kind::boxes}));
    // The tab set sits where its first box comes and holds both; the second box's row keeps the rest.
    const Row& tabs = plan.rows[1];
    ASSERT_EQ(tabs.slots.size(), 1u);
    EXPECT_EQ(tabs.slots[0].tab_set, "选项");
    ASSERT_EQ(tabs.slots[0].boxes.size(), 2u);
    EXPECT_EQ(tabs.slots[0].boxes[1].control->name, "乙框");
    EXPECT_EQ(tabs.slots[0].boxes[1].rows[0].label, "乙:");
    ASSERT_EQ(plan.rows[3].slots.size(), 1u);
    EXPECT_EQ(plan.rows[3].slots[0].boxes[0].control->name, "高级");
    // In the line list's box, the rows before the list are the inputs of a line.
    const layout::Box& lines = plan.rows[4].slots[0].boxes[0];
    ASSERT_EQ(lines.rows.size(), 2u);
    ASSERT_EQ(lines.rows[0].kind, Row::Kind::line_inputs);
    ASSERT_EQ(lines.rows[0].units.size(), 1u);
    EXPECT_EQ(pieces(lines.rows[0].units[0]), (Pieces{"l:名称:", "f:线名+", "f:添加"}));
    // Enter in an input of the line adds it, as its add button does.
    EXPECT_EQ(lines.rows[0].enter_presses, "添加");
    EXPECT_EQ(lines.rows[1].place, Row::Place::whole_width);
    // The buttons that move rows stand beside the list, not in the row of inputs.
    EXPECT_EQ(pieces(lines.rows[1]), (Pieces{"f:线表+", "f:上移", "f:下移"}));
    EXPECT_TRUE(lines.rows[1].buttons_beside_list);
    EXPECT_FALSE(lines.rows[0].buttons_beside_list);
    EXPECT_EQ(pieces(plan.rows[5]), (Pieces{"f:生成"}));
    EXPECT_EQ(plan.rows[5].place, Row::Place::whole_width);
    const layout::Box& grid = plan.rows[6].slots[0].boxes[0];
    ASSERT_EQ(grid.rows.size(), 1u);
    ASSERT_EQ(grid.rows[0].kind, Row::Kind::button_grid);
    ASSERT_EQ(grid.rows[0].grid.size(), 2u);
    EXPECT_EQ(grid.rows[0].grid[0].size(), 2u);
    // The generate buttons stay in view with the box they are shown in: the one moved after the list
    // with the page, the one in the grid with its box; buttons that only edit the page are not kept.
    ASSERT_EQ(plan.kept_in_view.size(), 2u);
    EXPECT_EQ(plan.kept_in_view[0].box, nullptr);
    ASSERT_EQ(plan.kept_in_view[0].buttons.size(), 1u);
    EXPECT_EQ(plan.kept_in_view[0].buttons[0]->name, "生成");
    ASSERT_NE(plan.kept_in_view[1].box, nullptr);
    EXPECT_EQ(plan.kept_in_view[1].box->name, "按钮框");
    ASSERT_EQ(plan.kept_in_view[1].buttons.size(), 1u);
    EXPECT_EQ(plan.kept_in_view[1].buttons[0]->name, "三");
}

// Every control of a plan, in the order the plan shows them.
void collect(const std::vector<Row>& rows, std::map<std::string, int>& seen, std::vector<std::string>& problems) {
    for (const Row& row : rows) {
        for (const Piece& p : row.pieces) {
            if (p.what == Piece::What::field) ++seen[p.control->name];
            if (p.what != Piece::What::field && p.text.empty())
                problems.push_back("empty label or hint by " + p.control->name);
            if (p.cells < 0 || p.cells > layout::kTextMaxCells) problems.push_back("width of " + p.control->name);
        }
        if (row.kind == Row::Kind::fields && row.pieces.empty()) problems.push_back("a row without fields");
        if (row.place == Row::Place::label_column && row.label.empty()) problems.push_back("an empty row label");
        for (const auto& line : row.grid)
            for (const ControlSpec* c : line) ++seen[c->name];
        collect(row.units, seen, problems);
        for (const layout::Slot& slot : row.slots) {
            if (slot.boxes.empty()) problems.push_back("an empty slot");
            for (const layout::Box& box : slot.boxes) {
                ++seen[box.control->name];
                if (box.control->tab_set != slot.tab_set) problems.push_back(box.control->name + " in another tab set");
                collect(box.rows, seen, problems);
            }
        }
    }
}

LanguagePack shippedPack(int n) {
    std::ifstream in(
        std::string(VORLIX_FIXTURES_DIR) + "/../../src/data/language/language" + std::to_string(n) + ".ini",
        std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return LanguagePack::parse(bytes.str());
}

// Every page of the program, in Chinese and with each shipped language pack, has a plan that shows each
// of its controls exactly once, with no empty label or hint and widths within bounds.
TEST(Layout, EveryPagePlansEachControlOnce) {
    std::vector<LanguagePack> packs;
    for (int n = 1; n <= 4; ++n) packs.push_back(shippedPack(n));
    ASSERT_FALSE(packs[0].empty());
    for (const PageEntry* entry : registry().entries()) {
        SCOPED_TRACE(entry->spec->caption);
        std::vector<const LanguagePack*> shown_with = {nullptr};
        for (const LanguagePack& pack : packs) shown_with.push_back(&pack);
        for (const LanguagePack* pack : shown_with) {
            const Plan plan = layout::plan(*entry, pack);
            std::map<std::string, int> seen;
            std::vector<std::string> problems;
            collect(plan.rows, seen, problems);
            EXPECT_EQ(problems, std::vector<std::string>{});
            for (const ControlSpec& c : entry->spec->controls) EXPECT_EQ(seen[c.name], 1) << c.name;
            EXPECT_EQ(seen.size(), entry->spec->controls.size());
            EXPECT_GE(plan.label_cells, 0);
            EXPECT_LE(plan.label_cells, layout::kLabelCapCells);
            // Each generate button is kept in view once, with a box that holds it or with the page.
            std::map<std::string, int> kept;
            for (const layout::KeptInView& k : plan.kept_in_view) {
                for (const ControlSpec* b : k.buttons) {
                    ++kept[b->name];
                    if (k.box != nullptr && b->group != k.box->name) {
                        const ControlSpec* inner = entry->spec->find(b->group);
                        EXPECT_TRUE(inner != nullptr && inner->group == k.box->name)
                            << b->name << " in " << k.box->name;
                    }
                }
            }
            for (const Binding& b : entry->bindings)
                if (b.kind == BindingKind::generate && entry->spec->find(b.control) != nullptr)
                    EXPECT_EQ(kept[b.control], 1) << b.control;
        }
    }
}

}  // namespace
}  // namespace vorlix
