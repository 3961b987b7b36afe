// What a press says about a field names it as the user sees it, never by the control's internal name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/checks.hpp"
#include "forms/control_kind.hpp"
#include "forms/press.hpp"
#include "generators/all_pages.hpp"
#include "support/hostile_form.hpp"

namespace vorlix {
namespace {

// How the program's control names start: none of them means anything to a user.
constexpr std::string_view kControlNames[] = {"编辑框_", "组合框_", "超级列表框_", "列表框_", "选择框_",
                                              "单选框_", "按钮_",   "标签_",       "分组框",  "滑块条_"};

std::vector<const PageEntry*> every_page() {
    std::vector<const PageEntry*> pages = registry().entries();
    for (const PageEntry& entry : registry().windows()) pages.push_back(&entry);
    return pages;
}

// Every text input of the page set to `text`, every line list to `rows` rows of such cells.
Form filled(const PageSpec& page, const std::string& text, std::size_t rows) {
    Form form = Form::defaults(page);
    for (const ControlSpec& c : page.controls) {
        if (!test::kept_in_form_file(c)) continue;
        FieldValue& v = form.at(c.name);
        if (kind_info(c.kind).value == ValueForm::text) v.text = text;
        if (kind_info(c.kind).value == ValueForm::rows && !c.columns.empty())
            v.rows.assign(rows, Row(c.columns.size(), text));
    }
    return form;
}

// Each binding of each page pressed on forms whose values draw refusals and warnings of every sort:
// too long, characters GBK lacks, wrong shapes, empty, and the hostile texts of the form-file tests.
TEST(FieldNames, NoMessageNamesAControlByItsInternalName) {
    struct Case {
        std::string_view why;
        std::function<Form(const PageSpec&)> form;
    };
    const Case cases[] = {
        {"every text too long", [](const PageSpec& p) { return filled(p, std::string(300, '9'), 2); }},
        {"a name too long", [](const PageSpec& p) { return filled(p, std::string(65, 'a'), 1); }},
        {"a cell too long", [](const PageSpec& p) { return filled(p, std::string(256, '.'), 3); }},
        {"too many rows", [](const PageSpec& p) { return filled(p, "1", kMaxListRows + 1); }},
        {"no GBK", [](const PageSpec& p) { return filled(p, "x😀", 1); }},
        {"no address", [](const PageSpec& p) { return filled(p, "999.1.1.1/40", 1); }},
        {"everything empty", [](const PageSpec& p) { return filled(p, "", 1); }},
        {"hostile 0", [](const PageSpec& p) { return test::hostile_form(p, 0); }},
        {"hostile 3", [](const PageSpec& p) { return test::hostile_form(p, 3); }},
    };
    std::size_t messages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        for (const PageEntry* page : every_page()) {
            SCOPED_TRACE(page->spec->caption);
            const Form form = c.form(*page->spec);
            for (const Binding& b : page->bindings) {
                SCOPED_TRACE(b.control);
                SeededRandom random(7);
                Env env{random, {2016, 3, 5, 7, 8, 9}, ""};
                const Outcome o = press(*page, form, b.control, env);
                if (!o.message) continue;
                ++messages;
                for (const std::string_view name : kControlNames)
                    EXPECT_EQ(o.message->text.find(name), std::string::npos) << o.message->text;
            }
        }
    }
    EXPECT_GT(messages, 100u);  // the forms do draw messages
}

// Every field has a name a user can read, whatever it lacks of a label.
TEST(FieldNames, EveryInputHasATitle) {
    for (const PageEntry* page : every_page()) {
        for (const ControlSpec& c : page->spec->controls) {
            if (!kind_info(c.kind).is_input()) continue;
            const std::string title = field_title(*page->spec, c);
            EXPECT_FALSE(title.empty()) << c.name;
            for (const std::string_view name : kControlNames)
                EXPECT_EQ(title.find(name), std::string::npos) << page->spec->caption << " " << c.name;
        }
    }
}

}  // namespace
}  // namespace vorlix
