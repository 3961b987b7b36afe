// Every generate button's script, on its page's defaults and on the variations a user reaches with one
// click or pick, uses only menus, commands, argument names and allowed words that RouterOS knows
// (tests/fixtures/routeros): written for 5.x/6.x, against the 7.9 tree with the 6.x names of
// support/ros_tree.cpp; written for 7.x, against the 7.20.8 and the 7.23.3 tree with nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "forms/control_kind.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "support/ros_tree.hpp"
#include "support/variants.hpp"

namespace vorlix {
namespace {

using test::RosFinding;

// Buttons that write no RouterOS script: random MAC addresses to copy, a list of networks, a sign-up
// web page.
constexpr std::string_view kNotScripts[] = {"按钮_81生成1", "按钮_生成", "按钮_60申请域名"};

// Boxes whose default is empty and whose button writes nothing without them: one more variation each,
// with this text typed in.
constexpr std::pair<std::string_view, std::string_view> kTypedIn[] = {
    {"编辑框_46ip地址列表", "203.0.113.5\r\n203.0.113.6"},
};

// Forms that one change from the defaults does not reach: the route table window writes routes and
// rules only in their own mode with a carrier chosen and the required box filled, each route type and
// a routing table named.
struct Combined {
    std::string_view window;
    std::vector<std::pair<std::string_view, std::string_view>> sets;
};
const std::vector<Combined>& combined() {
    static const std::vector<Combined> kCombined = [] {
        std::vector<Combined> out;
        for (const std::string_view type : {"unicast", "blackhole"})
            out.push_back({"路由表生成器",
                           {{"单选框_电信", "1"},
                            {"单选框_route", "1"},
                            {"编辑框_2", "10.0.0.1"},
                            {"组合框_4", type},
                            {"编辑框_8", "to_wan1"}}});
        out.push_back({"路由表生成器", {{"单选框_电信", "1"}, {"单选框_rule", "1"}, {"编辑框_26", "to_wan1"}}});
        out.push_back({"路由表生成器",
                       {{"单选框_电信", "1"}, {"单选框_rule", "1"}, {"编辑框_23", "mark1"}, {"编辑框_26", "main"}}});
        return out;
    }();
    return kCombined;
}

// The variations every page gets (support/variants.hpp), the boxes of kTypedIn filled, and the
// combined forms of the route table window.
std::vector<test::Variation> variations(const PageEntry& page, Env& env) {
    std::vector<test::Variation> out = test::variations(page, env, kTypedIn);
    const Form defaults = test::defaults_with_passwords(page, env);
    for (const Combined& c : combined()) {
        if (c.window != page.spec->window) continue;
        Form f = defaults;
        FormInput input;
        std::string what;
        for (const auto& [name, value] : c.sets) {
            input.sets.emplace_back(name, value);
            what += (what.empty() ? "" : " ") + std::string(name) + "=" + std::string(value);
        }
        if (auto e = fill(page, f, input, env)) ADD_FAILURE() << page.spec->caption << ": " << *e;
        out.push_back({what, std::move(f)});
    }
    return out;
}

// What the test found for one button: each distinct finding (menu, command, argument, kind) with the
// first variation and line that shows it.
struct Found {
    std::string button, variation;
    RosFinding finding;
};

struct Survey {
    std::vector<Found> found;
    std::set<std::string> buttons;
    std::map<std::string, std::vector<std::string>> scripts;  // button -> the different scripts read
};

// Every button of every page and side window on every variation, written for `version` and read
// against `tree`.
Survey survey_every_button(RouterOs version, const test::RosTree& tree) {
    Survey survey;
    std::vector<Found>& out = survey.found;
    std::set<std::string> seen_findings;
    for (const PageEntry* page : registry().entries()) {
        SeededRandom random(1);
        Env env{random, {2016, 3, 5, 7, 8, 9}, "", {}, version};
        const std::vector<test::Variation> forms = variations(*page, env);
        for (const Binding& b : page->bindings) {
            const std::string button = registry().key_of(*page, b);
            if (b.kind != BindingKind::generate || std::ranges::find(kNotScripts, button) != std::end(kNotScripts))
                continue;
            survey.buttons.insert(button);
            std::set<std::string> checked;
            for (const test::Variation& v : forms) {
                SeededRandom seeded(1);
                Env fixed{seeded, {2016, 3, 5, 7, 8, 9}, "", {}, version};
                const Outcome o = press(*page, v.form, b.control, fixed);
                const std::string script = o.script ? *o.script : o.insertion ? o.insertion->text : std::string();
                if (script.empty() || !checked.insert(script).second) continue;
                survey.scripts[button].push_back(script);
                for (RosFinding& f : test::check_script(tree, script, version)) {
                    const std::string key =
                        button + "\t" + f.menu + "\t" + f.command + "\t" + f.argument + "\t" + f.kind;
                    if (seen_findings.insert(key).second) out.push_back({button, v.what, std::move(f)});
                }
            }
        }
    }
    return survey;
}

// The findings of a survey fail the test; each button was read at least once, so none passes by
// writing nothing. VORLIX_ROS_TREE_DUMP=DIR writes every finding and every script read into DIR/NAME
// (BUTTON.N.rsc, N = 0 for the defaults where they give one), for a comparison with another checker.
void expect_clean(const Survey& survey, const std::string& name) {
    for (const std::string& button : survey.buttons) EXPECT_TRUE(survey.scripts.contains(button)) << button;
    for (const Found& f : survey.found)
        ADD_FAILURE() << name << ": " << f.button << " (" << f.variation << "): " << test::to_string(f.finding);
    if (const char* root = std::getenv("VORLIX_ROS_TREE_DUMP")) {
        const std::string dir = std::string(root) + "/" + name;
        std::filesystem::create_directories(dir);
        std::ofstream list(dir + "/findings.txt", std::ios::binary);
        for (const Found& f : survey.found)
            list << f.button << "\t" << f.variation << "\t" << test::to_string(f.finding) << "\n";
        for (const auto& [button, scripts] : survey.scripts)
            for (std::size_t i = 0; i < scripts.size(); ++i)
                std::ofstream(dir + "/" + button + "." + std::to_string(i) + ".rsc", std::ios::binary) << scripts[i];
    }
}

TEST(RouterOsTree, EveryButtonWritesOnlyWhatTheRouterKnows) {
    ASSERT_FALSE(test::ros_tree_6().root.empty()) << "tests/fixtures/routeros/7.9-used.json";
    expect_clean(survey_every_button(RouterOs::v6, test::ros_tree_6()), "6");
}

TEST(RouterOsTree, EveryButtonWrittenFor7IsWhatRouterOs7Knows) {
    for (const std::string_view version : test::kV7Trees) {
        const test::RosTree& tree = test::ros_tree_7(version);
        ASSERT_FALSE(tree.root.empty()) << "tests/fixtures/routeros/" << version << "-used.json";
        expect_clean(survey_every_button(RouterOs::v7, tree), std::string(version));
    }
}

}  // namespace
}  // namespace vorlix
