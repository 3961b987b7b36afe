/*
 * Exercises PageView, which builds widgets from a PageSpec and wires them to the bindings of a
 * PageEntry. A binding is a function from control name to Outcome that is given a Form collected
 * from the widgets. Its result is either emitted through scriptReady, shown as a message, or
 * applied back to the controls as updates. The bindings here record what they saw in file-level
 * globals, which the fixture resets before each test. The tests cover rendering and row layout,
 * the round trip between collect and apply, refusals and exceptions, list, check box, radio and
 * slider triggers, and tabs kept in step with radio buttons beside the window's own script pane.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <stdexcept>

#include "GuiTestSupport.hpp"
#include "app/PageView.hpp"
#include "app/ScriptPane.hpp"

namespace vorlix {
namespace {

// A page with one control of every kind.
const PageSpec& kitchenSink() {
    // A function-local static builds the spec once and keeps it alive, so PageEntry can point at
    // it across tests. 单选框_3 is put in its own radio set, so it can stay checked next to 单选框_1.
    static const PageSpec kPage{
        .caption = "测试页",
        .window = "测试窗口",
        .controls = {
            group_box("分组框A", "输入"),
            edit("编辑框_名称", "名称:", "MAVEK").in("分组框A").hinted("(提示文字)"),
            password("编辑框_密码", "密码:", "secret").in("分组框A").hinted("(密码提示)"),
            edit("编辑框_掩码", "/", "24").in("分组框A").beside(),
            edit("编辑框_范围", "范围:", "192.168.100.100-192.168.100.200").in("分组框A"),
            editable_combo("组合框_接口", "接口:", {"ether1", "ether2"}, "ether1").in("分组框A"),
            drop_down("组合框_模式", "模式:", {"甲", "乙", "丙"}, 1).in("分组框A"),
            check_box("选择框_启用", "启用", true).in("分组框A"),
            radio_button("单选框_1", "一", true).in("分组框A"),
            radio_button("单选框_2", "二", false).in("分组框A").beside(),
            radio_button("单选框_3", "三", true).in("分组框A").radios("另一组"),
            multi_line_edit("编辑框_多行", "a\r\nb"),
            line_list("超级列表框_线路", {{"账号", 120}, {"密码", 90}}),
            label("标签_说明", "说明 <b>不是</b> 富文本"),
            hyperlink("标签_链接", "官网", "https://vorlix.org"),
            button("按钮_生成", "生成"),
            button("按钮_拒绝", "拒绝"),
            button("按钮_异常", "异常"),
            button("按钮_以后", "以后").is_disabled(),
        }};
    return kPage;
}

// Shared by every binding below: the last Form a binding received and how many times bindings ran.
// Tests read them after a click to see whether, and with what, a binding ran.
Form g_lastForm;
int g_calls = 0;

// Joins the name and the mode's text with "\r\n". With the name typed as "admin" and the mode left
// at index 1 ("乙"), the script is "name=admin\r\nmode=乙".
Outcome generate(const Form& form, Env&) {
    g_lastForm = form;
    ++g_calls;
    return Outcome::from(Result::ok("name=" + form.text("编辑框_名称") + "\r\nmode=" + form.text("组合框_模式")));
}
// Refuses and names 编辑框_密码 as the field to focus, with a warning icon. No script is produced.
Outcome refuse(const Form&, Env&) {
    return Outcome::from(Result::refuse("请输入密码!", "编辑框_密码", MessageIcon::warning));
}
// Throws so that a test can check the exception's message reaches the user as an error.
Outcome fail(const Form&, Env&) {
    throw std::runtime_error("boom");
}
// Copies the first cell of the selected row into the name field. With rows {u1,p1},{u2,p2} and row
// 1 selected, the name becomes "u2".
Outcome rowSelected(const Form& form, Env&) {
    g_lastForm = form;
    ++g_calls;
    const Row& row = form.rows("超级列表框_线路").at(static_cast<std::size_t>(form.index("超级列表框_线路")));
    Outcome o;
    o.updates.push_back({"编辑框_名称", {.text = row[0]}});
    return o;
}

// Clicking 选择框_启用 greys 编辑框_名称 out while the box is clear.
Outcome enableName(const Form& form, Env&) {
    g_lastForm = form;
    ++g_calls;
    Outcome o;
    // The text is written back unchanged, and the third member carries the enabled state taken
    // from the check box. The field is therefore only greyed or enabled.
    o.updates.push_back({"编辑框_名称", {.text = form.text("编辑框_名称")}, form.checked("选择框_启用")});
    return o;
}
Outcome radioClicked(const Form& form, Env&) {
    g_lastForm = form;
    ++g_calls;
    // An empty Outcome changes nothing. Only the recorded form and the call count show that it
    // ran.
    return {};
}

// A click where a user clicks a check box or radio button: on its indicator, whatever the widget's width.
void clickIndicator(QWidget* button) {
    // Delegates to the shared test helper, so the tests here can call it unqualified.
    test::clickIndicator(button);
}

// The fixture binds the three buttons with the default kind, and the list, the check box and 单选框_2
// as actions. A fresh view is built per test.
class PageViewTest : public ::testing::Test {
protected:
    PageViewTest()
        : view(PageEntry{&kitchenSink(),
                         {{"按钮_生成", generate},
                          {"按钮_拒绝", refuse},
                          {"按钮_异常", fail},
                          {"超级列表框_线路", rowSelected, BindingKind::action},
                          {"选择框_启用", enableName, BindingKind::action},
                          {"单选框_2", radioClicked, BindingKind::action}}}) {
        // The globals outlive each test, so they are cleared before the view can run anything.
        g_calls = 0;
        g_lastForm = Form();
        // A fixed size keeps the position comparisons in the tests from depending on the screen.
        view.resize(700, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    template <typename T = QWidget>
    T* find(const char* name) {
        // qobject_cast gives null when no control has the name or the widget is not a T, so
        // callers assert before using the result.
        return qobject_cast<T*>(view.control(name));
    }

    PageView view;
};

// Each control is reachable both through control() and through its object name, and it is enabled
// exactly when the spec does not mark it disabled.
TEST_F(PageViewTest, RendersEveryKindUnderItsName) {
    for (const ControlSpec& c : kitchenSink().controls) {
        SCOPED_TRACE(c.name);
        QWidget* w = view.control(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(view.findChild<QWidget*>(QString::fromStdString(c.name)), w);
        EXPECT_EQ(w->isEnabled(), !c.disabled);
    }
    EXPECT_EQ(find<QLineEdit>("编辑框_密码")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(find<QLineEdit>("编辑框_名称")->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(find<QComboBox>("组合框_接口")->isEditable());
    EXPECT_FALSE(find<QComboBox>("组合框_模式")->isEditable());
    EXPECT_EQ(find<QComboBox>("组合框_模式")->count(), 3);
    auto* list = find<QTreeWidget>("超级列表框_线路");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("密码"));
    EXPECT_EQ(list->columnWidth(0), 120);
    // The label's text contains "<b>", so plain-text format means the tag is shown as characters.
    EXPECT_EQ(find<QLabel>("标签_说明")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(find<QLabel>("标签_链接")->text().contains(QStringLiteral("href=\"https://vorlix.org\"")));
    EXPECT_TRUE(find<QLabel>("标签_链接")->openExternalLinks());
}

// Positions are compared as a left x and a vertical centre in the view's coordinates, so two
// widgets share a row when their centres are equal.
TEST_F(PageViewTest, LabelsHintsAndBesideControlsShareTheirRow) {
    auto centreY = [this](QWidget* w) { return test::centreY(w, &view); };
    auto leftX = [this](QWidget* w) { return test::leftX(w, &view); };
    auto labelFor = [this](QWidget* w) { return test::labelFor(&view, w); };
    QWidget* name = find("编辑框_名称");
    QLabel* nameLabel = labelFor(name);
    ASSERT_NE(nameLabel, nullptr);
    EXPECT_EQ(nameLabel->text(), QStringLiteral("名称:"));
    EXPECT_LT(leftX(nameLabel), leftX(name));
    EXPECT_EQ(centreY(nameLabel), centreY(name));
    auto hintLabel = [this](const char* text) -> QLabel* {
        for (QLabel* l : view.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text)) return l;
        return nullptr;
    };
    QLabel* hint = hintLabel("(提示文字)");
    ASSERT_NE(hint, nullptr);
    EXPECT_GT(leftX(hint), leftX(name));
    EXPECT_EQ(centreY(hint), centreY(name));

    // A control marked beside sits right of the one before it, its own label between them.
    QWidget* password = find("编辑框_密码");
    QWidget* mask = find("编辑框_掩码");
    QLabel* slash = labelFor(mask);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(centreY(mask), centreY(password));
    // The order password, then "/" label, then mask field shows a beside control keeps its own
    // label between itself and the previous control.
    EXPECT_LT(leftX(password), leftX(slash));
    EXPECT_LT(leftX(slash), leftX(mask));
    // The password's hint waits until the field continued beside it ends.
    QLabel* passwordHint = hintLabel("(密码提示)");
    ASSERT_NE(passwordHint, nullptr);
    EXPECT_GT(leftX(passwordHint), leftX(mask));
    EXPECT_EQ(centreY(passwordHint), centreY(password));
    // The interface combo is not beside anything, so it starts a row below the password row.
    EXPECT_GT(centreY(find("组合框_接口")), centreY(password));
}

TEST_F(PageViewTest, CollectStartsAtTheDefaultsAndReadsWhatWasTyped) {
    // With nothing typed, collect reads exactly the defaults the spec declares.
    EXPECT_EQ(view.collect().values(), Form::defaults(kitchenSink()).values());

    find<QLineEdit>("编辑框_名称")->setText(QStringLiteral("张三"));
    find<QComboBox>("组合框_接口")->setEditText(QStringLiteral("vlan10"));
    find<QComboBox>("组合框_模式")->setCurrentIndex(2);
    find<QCheckBox>("选择框_启用")->setChecked(false);
    // A click rather than setChecked, so the exclusive set clears 单选框_1 as a user's click would.
    find<QRadioButton>("单选框_2")->click();
    // The text is set with "\n"; it is read back with "\r\n" line ends.
    find<QPlainTextEdit>("编辑框_多行")->setPlainText(QStringLiteral("x\ny"));
    const Form form = view.collect();
    EXPECT_EQ(form.text("编辑框_名称"), "张三");
    EXPECT_EQ(form.text("组合框_接口"), "vlan10");
    EXPECT_EQ(form.index("组合框_模式"), 2);
    EXPECT_EQ(form.text("组合框_模式"), "丙");
    EXPECT_FALSE(form.checked("选择框_启用"));
    EXPECT_FALSE(form.checked("单选框_1"));
    EXPECT_TRUE(form.checked("单选框_2"));
    EXPECT_TRUE(form.checked("单选框_3"));  // another set
    EXPECT_EQ(form.text("编辑框_多行"), "x\r\ny");
    EXPECT_TRUE(form.unknown_reads().empty());
}

// Every value written by apply must come back from collect unchanged.
TEST_F(PageViewTest, ApplySetsEveryKindAsCollectReadsIt) {
    const std::vector<ControlUpdate> updates = {
        {"编辑框_名称", {.text = "a\"b"}},
        {"编辑框_密码", {.text = "pa$word"}},
        {"组合框_接口", {.text = "bridge1"}},
        {"组合框_模式", {.text = "甲", .index = 0}},
        {"选择框_启用", {.checked = false}},
        {"单选框_1", {.checked = false}},
        {"单选框_3", {.checked = false}},
        {"编辑框_多行", {.text = "1\r\n2\r\n3"}},
        {"超级列表框_线路", {.index = 1, .rows = {{"u1", "p1"}, {"u2", "p2"}}}},
    };
    view.apply(updates);
    const Form form = view.collect();
    for (const ControlUpdate& u : updates) {
        SCOPED_TRACE(u.name);
        const FieldValue* got = form.find(u.name);
        ASSERT_NE(got, nullptr);
        const ControlKind kind = kitchenSink().find(u.name)->kind;
        if (kind == ControlKind::check_box || kind == ControlKind::radio_button)
            EXPECT_EQ(got->checked, u.value.checked);  // their text is the caption
        else
            EXPECT_EQ(*got, u.value);
    }
    EXPECT_EQ(g_calls, 0);  // a selection set by the program runs no binding

    // Checking 单选框_1 by program clears 单选框_2 through their set. 单选框_3 was already cleared by the
    // first apply.
    view.apply({{"单选框_2", {.checked = true}}});
    EXPECT_TRUE(find<QRadioButton>("单选框_2")->isChecked());
    view.apply({{"单选框_1", {.checked = true}}});
    EXPECT_FALSE(find<QRadioButton>("单选框_2")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("单选框_3")->isChecked());
}

TEST_F(PageViewTest, ButtonRunsItsBindingOnTheCurrentValues) {
    QSignalSpy scripts(&view, &PageView::scriptReady);
    find<QLineEdit>("编辑框_名称")->setText(QStringLiteral("admin"));
    QTest::mouseClick(find("按钮_生成"), Qt::LeftButton);
    // One click yields one script, from the current text "admin" and the default mode.
    ASSERT_EQ(scripts.count(), 1);
    EXPECT_EQ(scripts.at(0).at(0).value<std::string>(), "name=admin\r\nmode=乙");
    EXPECT_EQ(g_calls, 1);
    // A click on a disabled button runs no binding, so the count stays at 1.
    QTest::mouseClick(find("按钮_以后"), Qt::LeftButton);  // disabled
    EXPECT_EQ(g_calls, 1);
}

TEST_F(PageViewTest, RefusalShowsTheMessageAndFocusesTheField) {
    // The recorder collects the messages the view would show in seen, so the click can be checked
    // without a dialog.
    test::MessageRecorder messages;
    QSignalSpy scripts(&view, &PageView::scriptReady);
    QTest::mouseClick(find("按钮_拒绝"), Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "请输入密码!");
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::warning);
    // The field named by the refusal takes the focus.
    EXPECT_EQ(view.focusWidget(), find("编辑框_密码"));
    EXPECT_EQ(scripts.count(), 0);
}

TEST_F(PageViewTest, AFailingBindingBecomesAnErrorMessage) {
    test::MessageRecorder messages;
    QTest::mouseClick(find("按钮_异常"), Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::error);
    // The error message carries the exception's what() text.
    EXPECT_NE(messages.seen[0].text.find("boom"), std::string::npos);
}

TEST_F(PageViewTest, SelectingARowRunsTheListBinding) {
    // Rows are set by program, which runs no binding. Only the click on the second row's centre
    // below does.
    view.apply({{"超级列表框_线路", {.rows = {{"u1", "p1"}, {"u2", "p2"}}}}});
    auto* list = find<QTreeWidget>("超级列表框_线路");
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_lastForm.index("超级列表框_线路"), 1);
    EXPECT_EQ(find<QLineEdit>("编辑框_名称")->text(), QStringLiteral("u2"));
}

TEST_F(PageViewTest, ClickingACheckBoxOrRadioButtonRunsItsBindingOnTheNewState) {
    auto* box = find<QCheckBox>("选择框_启用");
    QWidget* name = find("编辑框_名称");
    // 选择框_启用 starts checked, so the first click clears it and enableName greys the name out,
    // leaving its text "MAVEK".
    clickIndicator(box);
    EXPECT_EQ(g_calls, 1);
    EXPECT_FALSE(g_lastForm.checked("选择框_启用"));
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(find<QLineEdit>("编辑框_名称")->text(), QStringLiteral("MAVEK"));
    clickIndicator(box);
    EXPECT_EQ(g_calls, 2);
    EXPECT_TRUE(name->isEnabled());

    // The third binding call, and its form already shows the new state: 单选框_2 checked, 单选框_1
    // cleared.
    clickIndicator(find("单选框_2"));
    EXPECT_EQ(g_calls, 3);
    EXPECT_TRUE(g_lastForm.checked("单选框_2"));
    EXPECT_FALSE(g_lastForm.checked("单选框_1"));
    // Cleared by a click on another button of its set, a radio button runs nothing of its own.
    clickIndicator(find("单选框_1"));
    EXPECT_FALSE(find<QRadioButton>("单选框_2")->isChecked());
    EXPECT_EQ(g_calls, 3);

    // Set by the program, not clicked: no binding runs, and an update that does not mention the
    // enabled state leaves it as it was.
    view.apply({{"选择框_启用", {.checked = false}}, {"单选框_2", {.checked = true}}, {"按钮_以后", {.text = "以后"}}});
    EXPECT_EQ(g_calls, 3);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_FALSE(find("按钮_以后")->isEnabled());
}

TEST_F(PageViewTest, LongDefaultsAndCellsAreShownWhole) {
    auto* range = find<QLineEdit>("编辑框_范围");
    // The field is wide enough for its whole default range text.
    EXPECT_GT(range->width(), range->fontMetrics().horizontalAdvance(range->text()));

    auto* list = find<QTreeWidget>("超级列表框_线路");
    const std::string longCell = "218.85.167.150/24 account-with-a-long-name";
    view.apply({{"超级列表框_线路", {.rows = {{longCell, "p1"}}}}});
    // A cell longer than the declared 120 widens its column to fit.
    EXPECT_GT(list->columnWidth(0), list->fontMetrics().horizontalAdvance(QString::fromStdString(longCell)));
    view.apply({{"超级列表框_线路", {.rows = {{"u", "p"}}}}});
    // After shorter rows, the column keeps at least its declared width.
    EXPECT_GE(list->columnWidth(0), 120);  // never narrower than set
}

// A window laid out as a side window is: a form panel beside an editor panel, two group boxes on the
// tabs of one tab set, each brought forward by its radio button.
const PageSpec& toolWindow() {
    // The left panel holds two radios and two group boxes on the tabs of 选择夹_页, each tab tied to
    // one radio. The right panel sits beside it with a script pane and a copy button acting on
    // that pane.
    static const PageSpec kPage{.caption = "工具",
                                .window = "工具",
                                .controls = {
                                    panel("面板_左"),
                                    radio_button("单选框_甲", "甲", true).in("面板_左"),
                                    radio_button("单选框_乙", "乙", false).in("面板_左").beside(),
                                    group_box("分组框_甲", "甲页").in("面板_左").on_tab("选择夹_页", "甲", "单选框_甲"),
                                    edit("编辑框_甲", "值:", "1").in("分组框_甲"),
                                    group_box("分组框_乙", "乙页").in("面板_左").on_tab("选择夹_页", "乙", "单选框_乙"),
                                    button("按钮_生成", "生成").in("分组框_乙"),
                                    panel("面板_右").beside(),
                                    script_pane("编辑框_代码", "欢迎").in("面板_右"),
                                    button("按钮_复制", "复制").in("面板_右").acts_on("编辑框_代码", PaneCommand::copy),
                                }};
    return kPage;
}

TEST(PageViewWindow, TabsFollowTheirRadiosAndPressesWriteIntoTheOwnEditor) {
    // Only the generate button is bound. The spec has no name or mode control, so generate reads
    // empty texts for both.
    PageView view(PageEntry{&toolWindow(), {{"按钮_生成", generate}}});
    view.resize(700, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("选择夹_页"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentWidget(), view.control("分组框_甲"));
    // Checking 单选框_乙 brings its group box forward.
    clickIndicator(view.control("单选框_乙"));
    EXPECT_EQ(tabs->currentWidget(), view.control("分组框_乙"));
    // The other way round: a tab header brought forward by the user checks its radio button.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    EXPECT_EQ(tabs->currentWidget(), view.control("分组框_甲"));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(view.control("单选框_甲"))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(view.control("单选框_乙"))->isChecked());
    EXPECT_GT(view.control("面板_右")->x(), view.control("面板_左")->geometry().right());  // side by side

    ScriptPane* pane = view.scriptPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane, view.control("编辑框_代码"));
    EXPECT_EQ(pane->script(), "欢迎");
    QSignalSpy scripts(&view, &PageView::scriptReady);
    QTest::mouseClick(view.control("按钮_生成"), Qt::LeftButton);
    EXPECT_EQ(scripts.count(), 0);  // the window's own editor takes it
    // Both fields are absent from this page, so the script is "name=\r\nmode=".
    EXPECT_EQ(pane->script(), "name=\r\nmode=");
    // The pane counts as a control, so collect reads its current script.
    EXPECT_EQ(view.collect().text("编辑框_代码"), pane->script());

    {
        // Scoped so the recorder catches any message the copy shows, then stops.
        test::MessageRecorder messages;
        QTest::mouseClick(view.control("按钮_复制"), Qt::LeftButton);
        // The clipboard gets "\n" where the pane held "\r\n".
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("name=\nmode="));
    }
}

// A calculator-like page: every change of the box or the slider writes the box's text in capitals
// back into the box and what it saw into a label. Setting the box's text from the reaction must not
// run the reaction again.
int g_changes = 0;
// Upper-cases the box's text and writes it back, and writes "TEXT/position" into the label. Typing
// "ab" with the slider at 8 ends with "AB" and "AB/8".
Outcome onChange(const Form& form, Env&) {
    ++g_changes;
    QString text = QString::fromStdString(form.text("编辑框_值")).toUpper();
    Outcome o;
    o.updates.push_back({"编辑框_值", {.text = text.toStdString()}});
    o.updates.push_back({"标签_结果", {.text = text.toStdString() + "/" + std::to_string(form.index("滑块"))}});
    return o;
}

const PageSpec& livePage() {
    static const PageSpec kPage{.caption = "实时",
                                .controls = {
                                    edit("编辑框_值", "值:", ""),
                                    slider("滑块", "位数:", 1, 32, 1, 8),
                                    label("标签_结果", ""),
                                    button("按钮_与", "&& 与"),
                                }};
    return kPage;
}

TEST(PageViewLive, ChangesReactAtOnceAndOnlyOncePerChange) {
    PageView view(PageEntry{&livePage(),
                            {{"编辑框_值", onChange, BindingKind::change}, {"滑块", onChange, BindingKind::change}}});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* box = qobject_cast<QLineEdit*>(view.control("编辑框_值"));
    auto* slider = qobject_cast<QSlider*>(view.control("滑块"));
    auto* result = qobject_cast<QLabel*>(view.control("标签_结果"));
    ASSERT_TRUE(box && slider && result);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 32);
    EXPECT_EQ(slider->value(), 8);

    g_changes = 0;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    EXPECT_EQ(g_changes, 2);  // one per character, none for the text the reaction set
    EXPECT_EQ(box->text(), QStringLiteral("AB"));
    EXPECT_EQ(result->text(), QStringLiteral("AB/8"));

    slider->setFocus();
    // One key press moves the slider from 8 to 9 and runs the reaction once, for a total of three
    // runs.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(g_changes, 3);
    EXPECT_EQ(result->text(), QStringLiteral("AB/9"));
    // A value set directly on the widget still counts as a change: the label follows, and the
    // count goes from 3 to 4.
    slider->setValue(32);
    EXPECT_EQ(result->text(), QStringLiteral("AB/32"));
    EXPECT_EQ(view.collect().index("滑块"), 32);

    // A position set by the program is no move of the user's: it runs nothing.
    view.apply({{"滑块", {.index = 4}}});
    // apply moves the slider, and the count stays at 4.
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(g_changes, 4);

    // A caption's '&' is a character, not a shortcut marker.
    EXPECT_EQ(qobject_cast<QPushButton*>(view.control("按钮_与"))->text(), QStringLiteral("&&&& 与"));
}

}  // namespace
}  // namespace vorlix
