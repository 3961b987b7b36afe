// Page 多线固定IP负载 in the main window: its line list filled through the input boxes, and the PCC
// button writing the lines into the script pane.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "GuiTestSupport.hpp"
#include "app/MainWindow.hpp"
#include "app/PageView.hpp"
#include "app/ScriptPane.hpp"
#include "generators/wan/LoadBalance.hpp"

namespace vorlix {
namespace {

struct Line {
    const char *address, *prefix, *gateway, *interface;
};
constexpr Line kDefaultLine{"218.85.167.150", "24", "218.85.167.1", "ether2"};
constexpr Line kSecondLine{"10.0.0.2", "30", "10.0.0.1", "ether3"};

class FixedLoadPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view = test::openPage(window, "多线固定IP叠加NTH+PCC负载");
        ASSERT_NE(view, nullptr);
        list = find<QTreeWidget>("超级列表框_13");
        ASSERT_NE(list, nullptr);
    }
    template <typename T = QWidget>
    T* find(const char* name) {
        return qobject_cast<T*>(view->control(name));
    }
    QString text(const char* name) {
        if (auto* combo = find<QComboBox>(name)) return combo->currentText();
        return find<QLineEdit>(name)->text();
    }
    void press(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }
    void type(const Line& l) {
        find<QLineEdit>("编辑框_13配置IP")->setText(QString::fromUtf8(l.address));
        find<QLineEdit>("编辑框_13配置IP掩码")->setText(QString::fromUtf8(l.prefix));
        find<QLineEdit>("编辑框_13配置网关")->setText(QString::fromUtf8(l.gateway));
        find<QComboBox>("组合框_13配置网卡")->setEditText(QString::fromUtf8(l.interface));
    }
    void add(const Line& l) {
        type(l);
        press("按钮_13添加账号");
    }
    Rows rows() { return view->collect().rows("超级列表框_13"); }
    void clickRow(int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }

    // No test here may stop at a modal box; every message is kept instead.
    test::MessageRecorder messages;
    MainWindow window;
    PageView* view = nullptr;
    QTreeWidget* list = nullptr;
};

TEST_F(FixedLoadPageTest, TwoLinesAddedThroughTheInputsGiveThePccScript) {
    add(kDefaultLine);
    add(kSecondLine);
    const Rows lines = {{"218.85.167.150/24", "218.85.167.1", "ether2"}, {"10.0.0.2/30", "10.0.0.1", "ether3"}};
    ASSERT_EQ(rows(), lines);
    EXPECT_TRUE(messages.seen.empty());

    // Another classifier than the first, so the script shows the drop-down reached the generator.
    find<QComboBox>("组合框_13pcc叠加类型")->setCurrentIndex(4);
    press("按钮_13PCC生成");
    const Result want = generate_fixed_load({.lan = "ether1",
                                             .lan_address = "192.168.0.254",
                                             .lan_prefix = "24",
                                             .dns1 = "218.85.152.99",
                                             .dns2 = "218.85.157.99",
                                             .classifier = 4,
                                             .lines = lines},
                                            Balancing::pcc);
    ASSERT_FALSE(want.refusal);
    EXPECT_NE(want.script.find("per-connection-classifier=dst-address-and-port:2/1"), std::string::npos);
    EXPECT_EQ(window.scriptPane()->script(), want.script);
}

TEST_F(FixedLoadPageTest, ADuplicateAddShowsTheMessageAndLeavesTheList) {
    add(kDefaultLine);
    const Rows before = rows();
    struct Case {
        const char* why;
        Line line;
        std::string message;
    };
    const Case cases[] = {
        {"the same address with another prefix",
         {"218.85.167.150", "29", "218.85.150.9", "ether5"},
         "IP地址: 218.85.167.150 已经被使用,不能重复添加!"},
        {"another address on the same interface",
         {"10.0.0.2", "30", "10.0.0.1", "ether2"},
         "外网网卡: ether2 已经被使用,不能重复添加!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        messages.seen.clear();
        add(c.line);
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_EQ(messages.seen[0].text, c.message);
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(FixedLoadPageTest, SelectingARowFillsTheInputsAndOnlyTheUserSelects) {
    add(kDefaultLine);
    add(kSecondLine);
    type(kDefaultLine);
    clickRow(1);
    EXPECT_EQ(text("编辑框_13配置IP"), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(text("编辑框_13配置IP掩码"), QStringLiteral("30"));
    EXPECT_EQ(text("编辑框_13配置网关"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(text("组合框_13配置网卡"), QStringLiteral("ether3"));

    // Adding keeps the selected row selected, and the inputs that are no key keep what was typed: the
    // list's new rows are not a row picked by the user.
    add({"10.0.0.6", "30", "10.0.0.5", "ether4"});
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(view->collect().index("超级列表框_13"), 1);
    EXPECT_EQ(text("编辑框_13配置网关"), QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(messages.seen.empty());

    // Deleting asks, then removes the selected row and leaves none selected.
    messages.answer(QMessageBox::Yes);
    press("按钮_13删除账号");
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::yes_no);
    EXPECT_EQ(messages.seen[0].text, "删除第2行「10.0.0.2/30 10.0.0.1 ether3」?");
    const Rows left = {{"218.85.167.150/24", "218.85.167.1", "ether2"}, {"10.0.0.6/30", "10.0.0.5", "ether4"}};
    EXPECT_EQ(rows(), left);
    EXPECT_EQ(view->collect().index("超级列表框_13"), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    messages.seen.clear();
    press("按钮_13删除账号");  // nothing selected: nothing goes, and the user is told why
    EXPECT_EQ(rows(), left);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "请先在列表中选中要删除的一行");
}

// Enter in an input adds the line; the boxes of the line's keys are then empty and the first has the
// focus, so the next line is typed at once and its add does not meet "已经被使用".
TEST_F(FixedLoadPageTest, EnterAddsAndTheInputsAreReadyForTheNextLine) {
    type(kDefaultLine);
    QTest::keyClick(find<QLineEdit>("编辑框_13配置网关"), Qt::Key_Return);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(text("编辑框_13配置IP"), QString());
    EXPECT_EQ(text("组合框_13配置网卡"), QString());
    EXPECT_EQ(text("编辑框_13配置IP掩码"), QStringLiteral("24"));  // no key: kept for the next line
    EXPECT_TRUE(find("编辑框_13配置IP")->hasFocus());

    QTest::keyClicks(find<QLineEdit>("编辑框_13配置IP"), QStringLiteral("10.0.0.2"));
    auto* port = find<QComboBox>("组合框_13配置网卡");
    port->setFocus();
    QTest::keyClicks(port->lineEdit(), QStringLiteral("ether3"));
    QTest::keyClick(port->lineEdit(), Qt::Key_Return);  // in an editable combo too, and no item is added
    EXPECT_TRUE(messages.seen.empty()) << messages.seen.front().text;
    EXPECT_EQ(rows(),
              (Rows{{"218.85.167.150/24", "218.85.167.1", "ether2"}, {"10.0.0.2/24", "218.85.167.1", "ether3"}}));
    EXPECT_EQ(port->findText(QStringLiteral("ether3")), 2);  // the list's own item, not a copy at the end
    EXPECT_EQ(port->count(), static_cast<int>(fixed_load_page_spec().find("组合框_13配置网卡")->items.size()));

    // Enter on emptied boxes adds no empty line: it says what is missing.
    QTest::keyClick(find<QLineEdit>("编辑框_13配置IP"), Qt::Key_Return);
    EXPECT_EQ(rows().size(), 2u);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "请先填写「IP地址」再添加");
}

// A removal answered with no keeps the line; modify without a row says so; rows move up and down, and
// the line numbers of the script follow the list's order.
TEST_F(FixedLoadPageTest, DeleteAsksModifyNeedsARowAndRowsMove) {
    add(kDefaultLine);
    add(kSecondLine);
    press("按钮_13修改账号");
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "请先在列表中选中要修改的一行");
    EXPECT_TRUE(list->hasFocus());

    clickRow(1);
    messages.seen.clear();
    messages.answer(QMessageBox::No);
    press("按钮_13删除账号");
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(rows().size(), 2u);

    press("按钮_13上移");
    const Rows swapped = {{"10.0.0.2/30", "10.0.0.1", "ether3"}, {"218.85.167.150/24", "218.85.167.1", "ether2"}};
    EXPECT_EQ(rows(), swapped);
    EXPECT_EQ(view->collect().index("超级列表框_13"), 0);  // the moved row stays selected
    press("按钮_13上移");                                  // already first
    EXPECT_EQ(rows(), swapped);
    press("按钮_13下移");
    EXPECT_EQ(rows()[1], swapped[0]);
    EXPECT_EQ(view->collect().index("超级列表框_13"), 1);
}

// A value that cannot be right shows while it is typed: the box is marked and its tooltip says what it
// expects; once right again, the mark and the tip go. A press that warns about it puts the focus there.
TEST_F(FixedLoadPageTest, AWrongValueIsMarkedWhileTypedAndFocusedAfterTheWarning) {
    auto* gateway = find<QLineEdit>("编辑框_13内网网关");
    gateway->setFocus();
    gateway->selectAll();
    QTest::keyClicks(gateway, QStringLiteral("192.168.1.300"));
    EXPECT_TRUE(gateway->property("valueProblem").toBool());
    EXPECT_TRUE(gateway->toolTip().contains(QStringLiteral("应填写IPv4地址,如 192.168.1.1")))
        << gateway->toolTip().toStdString();
    QTest::keyClick(gateway, Qt::Key_Backspace);
    EXPECT_FALSE(gateway->property("valueProblem").toBool());
    EXPECT_EQ(gateway->toolTip(), QString());
    QTest::keyClick(gateway, Qt::Key_1);
    QTest::keyClick(gateway, Qt::Key_1);  // 192.168.1.311

    // An interface box is checked too, and the same rule marks it.
    auto* port = find<QComboBox>("组合框_13配置网卡");
    port->setEditText(QStringLiteral("a\"b"));
    EXPECT_TRUE(port->property("valueProblem").toBool());
    port->setEditText(QStringLiteral("pppoe-out1"));
    EXPECT_FALSE(port->property("valueProblem").toBool());

    add(kDefaultLine);
    add(kSecondLine);  // the PCC script needs two lines
    find("按钮_13PCC生成")->setFocus();
    press("按钮_13PCC生成");
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::warning) << messages.seen[0].text;
    EXPECT_TRUE(gateway->hasFocus());
}

}  // namespace
}  // namespace vorlix
