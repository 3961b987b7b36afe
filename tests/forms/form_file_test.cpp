#include "forms/form_file.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "forms/control_kind.hpp"
#include "forms/press.hpp"
#include "forms/recent_form_files.hpp"
#include "generators/all_pages.hpp"
#include "support/hostile_form.hpp"
#include "windows/core/RouteTable.hpp"
#include "windows/core/SubnetCalculator.hpp"

namespace vorlix {
namespace {

using test::hostile_form;
using test::kept_in_form_file;

std::vector<const PageSpec*> built_pages() {
    std::vector<const PageSpec*> pages;
    for (const PageEntry* e : registry().entries())
        if (!e->spec->controls.empty()) pages.push_back(e->spec);
    return pages;
}

TEST(FormFile, EveryPageRoundTripsItsDefaultsAndHostileValues) {
    const std::vector<const PageSpec*> pages = built_pages();
    ASSERT_GT(pages.size(), 10u);
    std::set<std::string> captions;
    for (const PageSpec* page : pages) {
        SCOPED_TRACE(page->caption);
        // The page name is what a file is checked against, so it must tell the pages apart.
        EXPECT_TRUE(captions.insert(page->caption).second);
        const Form defaults = Form::defaults(*page);
        std::vector<Form> forms = {defaults};
        for (std::size_t variant = 0; variant < 6; ++variant) forms.push_back(hostile_form(*page, variant));
        for (const Form& f : forms) {
            const std::string text = form_file_text(*page, f, "9.8.7");
            const FormFileRead read = read_form_file(*page, defaults, text);
            ASSERT_TRUE(read.ok()) << read.message << "\n" << text;
            EXPECT_TRUE(read.ignored.empty());
            EXPECT_EQ(read.file_page, page->caption);
            for (const ControlSpec& c : page->controls) {
                if (!kept_in_form_file(c)) continue;
                ASSERT_NE(read.form.find(c.name), nullptr) << c.name;
                EXPECT_EQ(*read.form.find(c.name), *f.find(c.name)) << c.name;
            }
        }
    }
}

// A small page with one control of each kind a form file holds.
const PageSpec& sample_page() {
    static const PageSpec page{.caption = "样例",
                               .controls = {
                                   edit("e", "", "d"),
                                   check_box("c", "c", false),
                                   radio_button("r1", "1", true).in("g"),
                                   radio_button("r2", "2", false).in("g"),
                                   drop_down("dd", "", {"a", "b"}, 0),
                                   line_list("list", {{"x", 10}, {"y", 10}}),
                                   label("lab", "text"),
                               }};
    return page;
}

TEST(FormFile, TheFileReadsAsOneControlALineInDisplayOrder) {
    const PageSpec& page = sample_page();
    Form f = Form::defaults(page);
    ASSERT_FALSE(set_control(page, f, "list", R"([["10.0.0.1", "中文"]])"));
    ASSERT_FALSE(set_control(page, f, "r2", "1"));
    EXPECT_EQ(form_file_text(page, f, "1.2.0"), R"({
  "vorlix-form": 1,
  "page": "样例",
  "version": "1.2.0",
  "routeros": 6,
  "values": {
    "e": "d",
    "c": false,
    "r1": false,
    "r2": true,
    "dd": "a",
    "list": [["10.0.0.1","中文"]]
  }
}
)");
}

TEST(FormFile, TheFileKeepsTheRouterOsVersion) {
    const PageSpec& page = sample_page();
    const Form f = Form::defaults(page);
    const std::string seven = form_file_text(page, f, "1.2.0", RouterOs::v7);
    EXPECT_NE(seven.find("\n  \"routeros\": 7,\n"), std::string::npos) << seven;
    EXPECT_EQ(read_form_file(page, f, seven).routeros, RouterOs::v7);
    EXPECT_EQ(read_form_file(page, f, form_file_text(page, f, "1.2.0")).routeros, RouterOs::v6);
    // Older files have no version: they were made for 6.
    const FormFileRead old = read_form_file(page, f, R"({"vorlix-form": 1, "page": "样例", "values": {"e": "x"}})");
    ASSERT_TRUE(old.ok()) << old.message;
    EXPECT_EQ(old.routeros, RouterOs::v6);
    for (const char* bad : {"8", "\"7\"", "7.5", "null"}) {
        const FormFileRead r = read_form_file(
            page, f, std::string(R"({"vorlix-form": 1, "page": "样例", "routeros": )") + bad + R"(, "values": {}})");
        EXPECT_EQ(r.problem, FormFileProblem::not_a_form) << bad;
        EXPECT_NE(r.message.find("routeros"), std::string::npos) << r.message;
    }
}

TEST(FormFile, BadFilesAreRefusedWholeAndSayWhy) {
    const PageSpec& page = sample_page();
    const Form base = Form::defaults(page);
    const auto headed = [](const std::string& values, const std::string& page_name = "样例") {
        return R"({"vorlix-form": 1, "page": ")" + page_name + R"(", "values": )" + values + "}";
    };
    struct Case {
        const char* why;
        std::string json;
        FormFileProblem problem;
        std::string control;   // the control the message must name, if any
        std::string mentions;  // and more it must say
    };
    const Case cases[] = {
        {"another page's file names both pages", headed(R"({"e": "x"})", "多线PPPoE负载"), FormFileProblem::other_page,
         "", "\"多线PPPoE负载\", not for page \"样例\""},
        {"a row of the wrong width", headed(R"({"e": "x", "list": [["a", "b"], ["c"]]})"), FormFileProblem::bad_value,
         "list", "1 cells; it takes 2"},
        {"cells must be texts", headed(R"({"list": [["a", 2]]})"), FormFileProblem::bad_value, "list", ""},
        {"a line list is not a text", headed(R"({"list": "a,b"})"), FormFileProblem::bad_value, "list", "array"},
        {"a text is not a boolean", headed(R"({"e": true})"), FormFileProblem::bad_value, "e", "true"},
        {"nor a fraction", headed(R"({"e": 1.5})"), FormFileProblem::bad_value, "e", "1.5"},
        {"nor null", headed(R"({"e": null})"), FormFileProblem::bad_value, "e", "null"},
        {"nor an object", headed(R"({"e": {"x": 1}})"), FormFileProblem::bad_value, "e", ""},
        {"a check box is not any text", headed(R"({"c": "yes"})"), FormFileProblem::bad_value, "c", "yes"},
        {"nor 2", headed(R"({"c": 2})"), FormFileProblem::bad_value, "c", ""},
        {"a drop-down list takes one of its items", headed(R"({"dd": "c"})"), FormFileProblem::bad_value, "dd",
         "\"a\", \"b\""},
        {"values not an object", headed(R"([["e", "x"]])"), FormFileProblem::not_a_form, "", "values"},
        {"no page", R"({"vorlix-form": 1, "values": {}})", FormFileProblem::not_a_form, "", "page"},
        {"a format that is no number", R"({"vorlix-form": "1", "page": "样例", "values": {}})",
         FormFileProblem::not_a_form, "", "format"},
        {"a newer format", R"({"vorlix-form": 2, "page": "样例", "values": {}})", FormFileProblem::newer_format, "",
         "format 2"},
        {"not an object", R"([1, 2])", FormFileProblem::not_a_form, "", "object"},
        {"not JSON", "e = x", FormFileProblem::not_json, "", "not valid JSON"},
        {"an empty file", "", FormFileProblem::not_json, "", "complete"},
        {"a plain object naming a control the page lacks", R"({"e": "x", "超级列表框_13": []})",
         FormFileProblem::unknown_control, "超级列表框_13", "\"样例\""},
        {"a label is no input", R"({"lab": "x"})", FormFileProblem::unknown_control, "lab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const FormFileRead read = read_form_file(page, base, c.json);
        EXPECT_EQ(read.problem, c.problem) << read.message;
        EXPECT_EQ(read.control, c.control);
        if (!c.control.empty()) {
            EXPECT_NE(read.message.find(c.control), std::string::npos) << read.message;
        }
        EXPECT_NE(read.message.find(c.mentions), std::string::npos) << read.message;
        EXPECT_TRUE(read.form.values().empty());  // nothing to apply, not even the good values before the bad one
    }
}

// However a file is cut short, it is refused: nothing of a truncated file is applied.
TEST(FormFile, EveryTruncationIsRefused) {
    const PageSpec& page = *registry().find("按钮_13PCC生成").page->spec;
    Form f = Form::defaults(page);
    ASSERT_FALSE(
        set_control(page, f, "超级列表框_13",
                    R"([["218.85.167.150/24", "218.85.150.1", "ether2"], ["10.0.0.2/30", "10.0.0.1", "ether3"]])"));
    const std::string text = form_file_text(page, f, "1.2.0");
    const std::size_t end = text.rfind('}');
    for (std::size_t cut = 0; cut < end; ++cut) {
        const FormFileRead read = read_form_file(page, Form::defaults(page), text.substr(0, cut));
        ASSERT_FALSE(read.ok()) << "cut at " << cut << ": " << text.substr(0, cut);
        ASSERT_EQ(read.problem, FormFileProblem::not_json) << read.message;
    }
}

// Bounds far above any page's: what lies past them is refused before the work that grows with it (a
// file of 200 000 names once took more than half a minute), and the message names the bound.
TEST(FormFile, FilesPastTheBoundsAreRefusedNamingTheBound) {
    const PageSpec& page = sample_page();
    const auto headed = [](const std::string& values) {
        return R"({"vorlix-form": 1, "page": "样例", "values": {)" + values + "}}";
    };
    const auto names = [](std::size_t n) {  // n names the page lacks, which a headed file may hold
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += (i > 0 ? ",\"old" : "\"old") + std::to_string(i) + "\": 1";
        return out;
    };
    const auto rows = [](std::size_t n) {
        std::string out = R"("list": [)";
        for (std::size_t i = 0; i < n; ++i) out += i > 0 ? R"(,["a","b"])" : R"(["a","b"])";
        return out + "]";
    };
    const std::string text_at_bound(kFormFileText, 'x');
    struct Case {
        const char* why;
        std::string json;
        bool refused;
        std::string mentions;
    };
    const Case cases[] = {
        // 3 names in the head ("vorlix-form", "page", "values") and the rest in the values.
        {"names up to the bound", headed(names(kFormFileKeys - 3)), false, ""},
        {"one name more", headed(names(kFormFileKeys - 2)), true, "more than 10000 controls"},
        {"a line list of as many rows as a list takes", headed(rows(kFormFileItems)), false, ""},
        {"one row more", headed(rows(kFormFileItems + 1)), true, "more than 10000 rows"},
        {"a text as long as a multi-line box takes", headed(R"("e": ")" + text_at_bound + R"(")"), false, ""},
        {"one byte more", headed(R"("e": ")" + text_at_bound + R"(x")"), true, "longer than 1 MiB"},
        {"a name as long", headed("\"" + text_at_bound + "x\": 1"), true, "longer than 1 MiB"},
        {"a file larger than any form", headed(R"("e": "x")") + std::string(kFormFileBytes, ' '), true,
         "larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const FormFileRead read = read_form_file(page, Form::defaults(page), c.json);
        if (!c.refused) {
            EXPECT_TRUE(read.ok()) << read.message;
            continue;
        }
        EXPECT_EQ(read.problem, FormFileProblem::too_large) << read.message;
        EXPECT_NE(read.message.find(c.mentions), std::string::npos) << read.message;
        EXPECT_TRUE(read.form.values().empty());
    }
}

TEST(FormFile, ControlsThePageLacksAreLeftOutOfAHeadedFileAndNamed) {
    const PageSpec& page = sample_page();
    const FormFileRead read = read_form_file(page, Form::defaults(page),
                                             R"({"vorlix-form": 1, "page": "样例", "version": "0.9",
              "values": {"旧控件": "x", "e": "旧", "c": true, "另一个": 1, "旧控件": "y", "e": "新"}})");
    ASSERT_TRUE(read.ok()) << read.message;
    // A name given twice is named once, at its first place; its last value counts.
    EXPECT_EQ(read.ignored, (std::vector<std::string>{"旧控件", "另一个"}));
    EXPECT_EQ(read.form.text("e"), "新");
    EXPECT_TRUE(read.form.checked("c"));
    EXPECT_EQ(read.form.text("dd"), "a");  // not in the file: the base's value
}

// A loaded file leaves the page as a user leaves it who clicks its values in: on the accounts page,
// digits and letters both checked grey the case list out at "大小写字母", whatever the file says it
// shows, and the window is told to grey it. Loading that skipped the check boxes' reactions showed the
// file's case, which the generated accounts then did not follow.
TEST(LoadFormFile, ACheckBoxThatGreysAListLeavesWhatTheUsersClickLeaves) {
    const std::optional<PagePlace> place = registry().place_of("添加PPPoE账号(批量)");
    ASSERT_TRUE(place);
    const PageEntry& page = *registry().page_at(place->outer, place->inner);
    struct Case {
        std::string_view why, file, clicked, list;
        bool usable;
    };
    const Case cases[] = {
        {"letters added to digits grey the list",
         R"({"组合框_22账号大小写字母": "大写字母", "选择框_22账号字母": true})", "选择框_22账号字母",
         "组合框_22账号大小写字母", false},
        {"the password's pair greys its own list", R"({"选择框_22密码字母": true})", "选择框_22密码字母",
         "组合框_22密码大小写字母", false},
        {"letters alone leave the list usable at the file's case",
         R"({"选择框_22账号数字": false, "选择框_22账号字母": true, "组合框_22账号大小写字母": "大写字母"})",
         "选择框_22账号字母", "组合框_22账号大小写字母", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SeededRandom random(1);
        Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
        const LoadedFormFile loaded = load_form_file(page, c.file, env);
        ASSERT_TRUE(loaded.ok()) << loaded.read.message;

        // The user: every value of the file set in the file's order (a list before it is greyed), each
        // check box clicked as it is set.
        Form user = Form::defaults(*page.spec);
        FormInput input;
        const nlohmann::ordered_json file = nlohmann::ordered_json::parse(c.file);
        for (const auto& [name, value] : file.items())
            input.sets.emplace_back(name,
                                    value.is_boolean() ? (value.get<bool>() ? "1" : "0") : value.get<std::string>());
        ASSERT_FALSE(fill(page, user, input, env));
        EXPECT_EQ(loaded.form().values(), user.values());

        bool told = false;
        for (const ControlUpdate& u : loaded.updates)
            if (u.name == c.list && u.enabled) {
                told = true;
                EXPECT_EQ(*u.enabled, c.usable);
                EXPECT_EQ(u.value, user.at(c.list));
            }
        EXPECT_TRUE(told) << "the window is not told whether " << c.list << " is usable";
    }
}

// The window loads onto what it shows: its script editor keeps its text, everything else the file leaves
// out goes back to its default, and the updates turn what was shown into what was loaded.
TEST(LoadFormFile, TheShownEditorStaysAndTheRestIsTheFile) {
    const PageEntry* window = registry().window(kRouteTableWindow);
    ASSERT_NE(window, nullptr);
    const PageEntry& page = *window;
    const PageSpec& spec = *page.spec;
    Form shown = Form::defaults(spec);
    std::string editor;
    for (const ControlSpec& c : spec.controls) {
        if (c.kind == ControlKind::script_pane) editor = c.name;
        if (c.kind == ControlKind::edit) shown.at(c.name).text += "typed";
    }
    ASSERT_FALSE(editor.empty());
    shown.at(editor).text = ":put kept";
    SeededRandom random(1);
    Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
    const LoadedFormFile loaded = load_form_file(page, form_file_text(spec, Form::defaults(spec), "1.0"), env, shown);
    ASSERT_TRUE(loaded.ok()) << loaded.read.message;
    Form want = Form::defaults(spec);
    want.at(editor).text = ":put kept";
    EXPECT_EQ(loaded.form().values(), want.values());
    Form applied = shown;
    apply_updates(applied, loaded.updates);
    EXPECT_EQ(applied.values(), want.values());

    // A refused file says why and loads nothing.
    const LoadedFormFile refused = load_form_file(page, "{", env, shown);
    EXPECT_EQ(refused.read.problem, FormFileProblem::not_json);
    EXPECT_TRUE(refused.updates.empty());
}

TEST(FormFile, PlainObjectsAndConvenientTypesAreRead) {
    const PageSpec& page = sample_page();
    Form base = Form::defaults(page);
    ASSERT_FALSE(set_control(page, base, "e", "typed before"));
    const FormFileRead read =
        read_form_file(page, base, R"({"c": 1, "r2": "1", "dd": "#1", "list": [["a", "b"]], "e": 1440})");
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.file_page, "");
    EXPECT_TRUE(read.form.checked("c"));
    EXPECT_TRUE(read.form.checked("r2"));
    EXPECT_FALSE(read.form.checked("r1"));  // choosing a radio button clears the others of its set
    EXPECT_EQ(read.form.text("dd"), "b");
    EXPECT_EQ(read.form.rows("list"), (Rows{{"a", "b"}}));
    EXPECT_EQ(read.form.text("e"), "1440");
}

TEST(RecentFormFiles, NewestFirstOncePerPathAtMostTen) {
    std::vector<RecentFormFile> list;
    for (int i = 0; i < 12; ++i) remember_form_file(list, {"/f/" + std::to_string(i) + ".json", "p"});
    remember_form_file(list, {"/f/5.json", "q"});
    ASSERT_EQ(list.size(), kRecentFormFiles);
    EXPECT_EQ(list[0], (RecentFormFile{"/f/5.json", "q"}));
    EXPECT_EQ(list[1].path, "/f/11.json");
    EXPECT_EQ(list[9].path, "/f/2.json");  // 0 and 1 fell off; 5 moved up and is not listed twice
    EXPECT_EQ(parse_recent_form_files(recent_form_files_text(list)), list);
}

TEST(RecentFormFiles, ADamagedListGivesWhatCanBeRead) {
    struct Case {
        const char* why;
        std::string json;
        std::vector<RecentFormFile> want;
    };
    const Case cases[] = {
        {"missing", "", {}},
        {"cut short", R"([{"path": "/a.json", "page": "p"}, {"path": "/b)", {}},
        {"not a list", R"({"path": "/a.json"})", {}},
        {"foreign entries skipped",
         R"([1, {"page": "p"}, {"path": ""}, {"path": "/a.json", "page": 3}])",
         {{"/a.json", ""}}},
        {"a path twice is listed once",
         R"([{"path": "/a.json", "page": "p"}, {"path": "/a.json", "page": "q"}])",
         {{"/a.json", "p"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(parse_recent_form_files(c.json), c.want);
    }
}

// A slider takes a whole number in its range; the message says so whatever the wrong value is.
TEST(FormFileRead, ASliderTakesAWholeNumberInItsRange) {
    const PageSpec& page = subnet_calculator_window_spec();
    for (const std::string value : {"1.5", "true", "null", "[1]", "\"x\"", "33"}) {
        SCOPED_TRACE(value);
        const FormFileRead read = read_form_file(page, Form::defaults(page), R"({"横向滚动条": )" + value + "}");
        EXPECT_EQ(read.problem, FormFileProblem::bad_value);
        EXPECT_NE(read.message.find("takes a whole number from 1 to 32"), std::string::npos) << read.message;
    }
    EXPECT_TRUE(read_form_file(page, Form::defaults(page), R"({"横向滚动条": 24})").ok());
}

}  // namespace
}  // namespace vorlix
