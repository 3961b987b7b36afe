#include <gtest/gtest.h>

#include <QCommandLinkButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "GuiTestSupport.hpp"
#include "app/Language.hpp"
#include "app/MainWindow.hpp"
#include "app/MessageBox.hpp"
#include "app/PageView.hpp"
#include "app/RouterOsChoice.hpp"
#include "app/ScriptPane.hpp"
#include "app/TrayIcon.hpp"
#include "forms/settings.hpp"
#include "script/encoding.hpp"
#include "windows/SideWindow.hpp"

namespace vorlix {
namespace {

// A data directory of the test's own, with or without a language choice in it.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        oldDataDir = qgetenv("VORLIX_DATA_DIR");
        qputenv("VORLIX_DATA_DIR", dataDir().toUtf8());
    }
    void TearDown() override { qputenv("VORLIX_DATA_DIR", oldDataDir); }

    QString dataDir() const { return scratch.filePath(QStringLiteral("data")); }
    void choose(const char* language) {
        ASSERT_EQ(write_setting(dataDir().toStdString(), setting::language, language), std::nullopt);
    }
    std::string stored() const { return read_setting(dataDir().toStdString(), setting::language); }
    template <typename T>
    static T* find(QWidget* w, const char* name) {
        return w->findChild<T*>(QString::fromUtf8(name));
    }

    QTemporaryDir scratch;
    QByteArray oldDataDir;
};

TEST_F(LanguageTest, TraditionalChoiceTranslatesTheWindowItsPagesAndTree) {
    choose("1");
    MainWindow window;
    QTreeWidget* tree = find<QTreeWidget>(&window, "树型框1");
    EXPECT_EQ(tree->findItems(QStringLiteral("系統"), Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(tree->findItems(QStringLiteral("系统"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(find<QGroupBox>(&window, "分组框1")->title(), QStringLiteral("系統"));
    EXPECT_EQ(find<QPushButton>(&window, "按钮_语言")->text(), QStringLiteral("切換為簡體"));
    EXPECT_EQ(find<QPushButton>(&window, "按钮_复制内容")->text(), QStringLiteral("複製內容"));

    // A page built later, when first shown, is translated too, and so are the tabs; the frame takes the
    // tree's text.
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    EXPECT_EQ(find<QPushButton>(&window, "按钮_01生成")->text(), QStringLiteral("5.X/6.X系列腳本生成"));
    EXPECT_EQ(find<QGroupBox>(&window, "分组框1")->title(), QStringLiteral("添加管理員賬戶"));
    EXPECT_EQ(find<QTabWidget>(&window, "选择夹1")->tabText(0), QStringLiteral("系統"));
    auto* systemTabs = qobject_cast<QTabWidget*>(find<QTabWidget>(&window, "选择夹1")->widget(0));
    ASSERT_NE(systemTabs, nullptr);
    EXPECT_EQ(systemTabs->tabText(systemTabs->currentIndex()), QStringLiteral("添加管理賬戶"));
    EXPECT_EQ(window.scriptPane()->script().substr(0, 12), "欢迎使用") << "the script pane keeps its text";

    // Applied from memory: nothing but the settings file is in the data directory.
    EXPECT_EQ(QDir(dataDir()).entryList(QDir::Files), QStringList{QStringLiteral("config.ini")});
}

// Under 7.x the Traditional captions name 7.X as the Simplified ones do, on pages built later too.
TEST_F(LanguageTest, TraditionalButtonsNameTheRouterOsVersionChosen) {
    choose("1");
    chooseRouterOs(RouterOs::v7);
    {
        MainWindow window;
        ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
        EXPECT_EQ(find<QPushButton>(&window, "按钮_01生成")->text(), QStringLiteral("7.X系列腳本生成"));
    }
    chooseRouterOs(RouterOs::v6);
}

// A label too long for its column leaves its qualifier to the field's hint; in Traditional the label,
// the hint and the tooltip all take the pack's text, and the qualifier still shows once.
TEST_F(LanguageTest, QualifierMovedToTheHintIsTranslatedOnce) {
    choose("1");
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(test::openPage(window, "PPPoE服务器设置"), nullptr);
    QCoreApplication::processEvents();
    QWidget* field = find<QWidget>(&window, "组合框_21网卡接口");
    ASSERT_NE(field, nullptr);
    QLabel* label = nullptr;
    QLabel* hint = nullptr;
    // The hint is the label right of the field, on its row.
    const int row = field->geometry().center().y();
    for (QLabel* l : field->parentWidget()->findChildren<QLabel*>()) {
        if (l->buddy() == field) label = l;
        if (l->buddy() == nullptr && l->geometry().top() <= row && l->geometry().bottom() >= row &&
            l->geometry().left() > field->geometry().right())
            hint = l;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("撥號網卡接口:"));
    EXPECT_EQ(hint->text(), QStringLiteral("(多個服務器請勿重複) (設置PPPOE通過撥號服務器的網卡)"));
    EXPECT_EQ(field->toolTip(), QStringLiteral("(多個服務器請勿重複)  撥號網卡接口:"));
    const QString shown = label->text() + hint->text();
    EXPECT_EQ(shown.count(QStringLiteral("請勿重複")), 1);
}

// What no pack holds is in Traditional too: the column titles of a list of lines, the status line and
// the messages. Typed values and the scripts are not the interface's: they stay as they are.
TEST_F(LanguageTest, ListTitlesStatusAndMessagesSpeakTraditional) {
    QStringList simplified;
    {
        MainWindow window;
        ASSERT_NE(test::openPage(window, "多线固定IP负载"), nullptr);
        for (QTreeWidget* list : window.findChildren<QTreeWidget*>())
            if (!list->isHeaderHidden())
                for (int c = 0; c < list->headerItem()->columnCount(); ++c) simplified << list->headerItem()->text(c);
    }
    ASSERT_FALSE(simplified.isEmpty());
    choose("1");
    MainWindow window;
    ASSERT_NE(test::openPage(window, "多线固定IP负载"), nullptr);
    QStringList traditional;
    for (QTreeWidget* list : window.findChildren<QTreeWidget*>())
        if (!list->isHeaderHidden())
            for (int c = 0; c < list->headerItem()->columnCount(); ++c) traditional << list->headerItem()->text(c);
    ASSERT_EQ(traditional.size(), simplified.size());
    for (qsizetype i = 0; i < simplified.size(); ++i) EXPECT_EQ(traditional[i], toTraditional(simplified[i]));
    EXPECT_NE(traditional, simplified);

    window.scriptPane()->setScript("/ip address add comment=\"中国电信\"");
    window.scriptPane()->copyToClipboard();
    EXPECT_EQ(window.scriptPane()->statusText(), QStringLiteral("已複製到剪切板"));
    EXPECT_EQ(window.scriptPane()->script(), "/ip address add comment=\"中国电信\"");
    const std::unique_ptr<QMessageBox> box(createMessageBox({.text = "请输入管理员的密码!"}, nullptr));
    EXPECT_EQ(box->text(), QStringLiteral("請輸入管理員的密碼!"));

    // An area's index names its pages as the tree does, and the tray's menu speaks Traditional too.
    const PagePlace install = test::placeOf("安装");
    window.showPage(install.outer, install.inner);
    QStringList links;
    for (const QCommandLinkButton* link : window.findChildren<QCommandLinkButton*>()) links << link->text();
    EXPECT_TRUE(links.contains(QStringLiteral("單線固定IP(企業)"))) << links.join(u' ').toStdString();
    TrayIcon tray;
    EXPECT_EQ(tray.menu()->actions().constFirst()->text(), QStringLiteral("顯示主窗口"));

    // A link, which no pack lists.
    QWidget* provider = test::openPage(window, "f3322");
    ASSERT_NE(provider, nullptr);
    const QLabel* link = find<QLabel>(provider, "超级链接框_60f3322");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(QStringLiteral("服務商網站: https://"))) << link->text().toStdString();
}

// What a page writes after it is built (a binding's label, a status line) speaks Traditional too, but a
// path or the words the user typed stay as they are.
TEST_F(LanguageTest, LaterTextsSpeakTraditionalAndTypedWordsStay) {
    choose("1");
    MainWindow window;
    PageView* mac = test::openPage(window, "MAC相关工具");
    ASSERT_NE(mac, nullptr);
    find<QLineEdit>(mac, "编辑框_81查询mac")->setText(QStringLiteral("00-11-22-33-44-55"));
    find<QPushButton>(mac, "按钮_81查询")->click();
    EXPECT_EQ(find<QLabel>(mac, "标签_81厂商")->text(), QStringLiteral("未查到該地址的廠商"));

    window.scriptPane()->setScript("/user add name=用户 comment=用户");
    EXPECT_EQ(window.scriptPane()->replaceAll(QStringLiteral("用户"), QStringLiteral("账户")), 2);
    EXPECT_EQ(window.scriptPane()->statusText(), QStringLiteral("已將 2 處“用户”替換為“账户”"));
    EXPECT_EQ(window.scriptPane()->replaceAll(QStringLiteral("用户"), QStringLiteral("x")), 0);
    EXPECT_EQ(window.scriptPane()->statusText(), QStringLiteral("未找到“用户”,沒有替換"));

    const auto* save = find<QAbstractButton>(&window, "按钮_保存表单");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->toolTip().contains(QStringLiteral("表單文件"))) << save->toolTip().toStdString();
}

// The inputs of a line above a page's list of lines are labelled from the pack too.
TEST_F(LanguageTest, LineInputLabelsAreTranslated) {
    choose("1");
    MainWindow window;
    ASSERT_NE(test::openPage(window, "多线固定IP负载"), nullptr);
    QWidget* gateway = find<QWidget>(&window, "编辑框_13配置网关");
    ASSERT_NE(gateway, nullptr);
    QLabel* label = nullptr;
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() == gateway) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("網關地址:"));
}

TEST_F(LanguageTest, SideWindowIsTranslatedOnFirstOpeningOnly) {
    choose("1");
    MainWindow window;
    const QString caption = MainWindow::sideWindowCaptions().constFirst();
    SideWindow* side = window.sideWindow(caption);
    ASSERT_NE(side, nullptr);
    auto* save = find<QAbstractButton>(side, "按钮_保存表单");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("保存表單"));
    save->setText(QStringLiteral("changed since"));
    window.openSideWindow(caption);
    side->close();
    window.openSideWindow(caption);
    EXPECT_EQ(window.sideWindow(caption), side);
    EXPECT_EQ(save->text(), QStringLiteral("changed since"));
}

TEST_F(LanguageTest, SimplifiedUnlessTheChoiceIsExactlyOne) {
    for (const char* language : {"", "0", "2"}) {
        SCOPED_TRACE(language);
        if (*language != '\0') choose(language);
        MainWindow window;
        EXPECT_EQ(find<QTreeWidget>(&window, "树型框1")->findItems(QStringLiteral("系统"), Qt::MatchExactly).size(), 1);
        EXPECT_EQ(find<QPushButton>(&window, "按钮_语言")->text(), QStringLiteral("切换为繁体"));
    }
}

TEST_F(LanguageTest, SwitchingAsksStoresAndSaysSoEitherWay) {
    {
        test::MessageRecorder messages(QMessageBox::Cancel);
        MainWindow window;
        QTest::mouseClick(find<QPushButton>(&window, "按钮_语言"), Qt::LeftButton);
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_EQ(messages.seen[0].text, "确认将Vorlix切换为繁体界面?");
        EXPECT_EQ(messages.seen[0].icon, MessageIcon::ok_cancel);
        EXPECT_FALSE(QFile::exists(QDir(dataDir()).filePath(QStringLiteral("config.ini")))) << "cancel keeps all";
    }
    struct Case {
        const char* why;
        std::string question, done, after;
    };
    const Case cases[] = {
        {"to Traditional", "确认将Vorlix切换为繁体界面?", "已切换为繁体界面,软件将重新启动,已填写的内容会保留。", "1"},
        {"and back", "确认将Vorlix切换为简体界面?", "已切换为简体界面,软件将重新启动,已填写的内容会保留。", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::MessageRecorder messages(QMessageBox::Ok);
        MainWindow window;
        EXPECT_FALSE(window.restartRequested());
        QTest::mouseClick(find<QPushButton>(&window, "按钮_语言"), Qt::LeftButton);
        ASSERT_EQ(messages.seen.size(), 2u);
        EXPECT_EQ(messages.seen[0].text, c.question);
        EXPECT_EQ(messages.seen[1].text, c.done);
        EXPECT_EQ(messages.seen[1].icon, MessageIcon::information);
        EXPECT_EQ(stored(), c.after);
        EXPECT_TRUE(window.restartRequested());
        EXPECT_TRUE(QFile::exists(MainWindow::sessionFile()));
        QFile::remove(MainWindow::sessionFile());
    }
}

// The switch restarts the program: what the user filled in comes back in the new window, the lines of a
// list, typed values, the script and the page shown among them, and the session is used once.
TEST_F(LanguageTest, TheRestartKeepsWhatTheUserFilledIn) {
    const QString side = MainWindow::sideWindowCaptions().constFirst();
    {
        test::MessageRecorder messages(QMessageBox::Ok);
        MainWindow window;
        ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
        find<QLineEdit>(&window, "编辑框_01用户名")->setText(QStringLiteral("管理员 a\"b"));
        find<QLineEdit>(&window, "编辑框_01密码")->setText(QStringLiteral("pa$word"));
        PageView* lines = test::openPage(window, "多线固定IP负载");
        ASSERT_NE(lines, nullptr);
        lines->apply({{"超级列表框_13", FieldValue{.rows = {{"10.0.0.2/24", "10.0.0.1", "ether2"}}}}});
        window.openSideWindow(side);
        window.scriptPane()->setScript("/system reboot\r\n# 改过");
        QTest::mouseClick(find<QPushButton>(&window, "按钮_语言"), Qt::LeftButton);
        ASSERT_TRUE(window.restartRequested());
    }
    MainWindow restarted;
    ASSERT_TRUE(restarted.restoreSession());
    EXPECT_FALSE(QFile::exists(MainWindow::sessionFile())) << "used once";
    EXPECT_EQ(restarted.scriptPane()->script(), "/system reboot\r\n# 改过");
    PageView* shown = restarted.currentPageView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->entry().spec->caption, "多线固定IP负载");
    EXPECT_EQ(shown->collect().rows("超级列表框_13"), (Rows{{"10.0.0.2/24", "10.0.0.1", "ether2"}}));
    auto* user = find<QLineEdit>(&restarted, "编辑框_01用户名");
    auto* password = find<QLineEdit>(&restarted, "编辑框_01密码");
    ASSERT_NE(user, nullptr) << "a page that was built is built again";
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(user->text(), QStringLiteral("管理员 a\"b"));
    EXPECT_EQ(password->text(), QStringLiteral("pa$word"));
    ASSERT_NE(restarted.sideWindow(side), nullptr);
    EXPECT_TRUE(restarted.sideWindow(side)->isVisible()) << "an open side window opens again";
    EXPECT_EQ(find<QPushButton>(&restarted, "按钮_语言")->text(), QStringLiteral("切換為簡體"));

    // A session that is not one is passed over, and removed as well.
    QFile damaged(MainWindow::sessionFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"pages\": [");
    damaged.close();
    MainWindow again;
    EXPECT_FALSE(again.restoreSession());
    EXPECT_FALSE(QFile::exists(MainWindow::sessionFile()));
    EXPECT_EQ(again.scriptPane()->script().substr(0, 12), "欢迎使用");
}

TEST_F(LanguageTest, ASwitchThatCannotBeStoredIsReportedNotClaimed) {
    QFile blocker(dataDir());  // a plain file where the data directory should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    test::MessageRecorder messages(QMessageBox::Ok);
    MainWindow window;
    QTest::mouseClick(find<QPushButton>(&window, "按钮_语言"), Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_TRUE(messages.seen[1].text.starts_with("无法保存已填写的内容,界面语言未切换: ")) << messages.seen[1].text;
    EXPECT_EQ(messages.seen[1].icon, MessageIcon::error);
    EXPECT_EQ(find<QPushButton>(&window, "按钮_语言")->text(), QStringLiteral("切换为繁体"));
    EXPECT_FALSE(window.restartRequested());
}

TEST(LanguagePackApply, EmptyValuesAndLineBreaksFollowTheKindOfControl) {
    QWidget root;
    auto named = [&](QWidget* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    auto* multi = static_cast<QPlainTextEdit*>(named(new QPlainTextEdit(QStringLiteral("原"), &root), "编辑框_多"));
    auto* label = static_cast<QLabel*>(named(new QLabel(QStringLiteral("原"), &root), "标签_空"));
    auto* emptied = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("原"), &root), "按钮_空"));
    auto* unlisted = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("原"), &root), "按钮_无"));
    auto* radio = static_cast<QRadioButton*>(named(new QRadioButton(QStringLiteral("原"), &root), "单选框_r"));
    auto* ampersand = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("原"), &root), "按钮_与"));
    auto* pane = static_cast<ScriptPane*>(named(new ScriptPane(&root), "编辑框_代码"));
    pane->setScript("脚本");
    auto* inputLabel = new QLabel(QStringLiteral("名称:"), &root);
    inputLabel->setProperty(kLabelOfProperty, QStringLiteral("编辑框_多"));

    const LanguagePack pack =
        LanguagePack::parse(utf8_to_gbk_lossy("[编辑框1]\r\n编辑框_多=a><br><b\r\n编辑框_代码=不该出现\r\n"
                                              "[标签1]\r\n标签_空=\r\n"
                                              "[按钮1]\r\n按钮_空=\r\n按钮_与=&& 邏輯與\r\n"
                                              "[单选框1]\r\n单选框_r=甲乙\r\n"
                                              "[输入标签1]\r\n编辑框_多=名稱:\r\n"));
    applyLanguagePack(&root, pack);
    EXPECT_EQ(multi->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(multi->document()->blockCount(), 2);
    EXPECT_EQ(label->text(), QStringLiteral("原")) << "an empty label value keeps the caption";
    EXPECT_EQ(emptied->text(), QString()) << "an empty button value empties it";
    EXPECT_EQ(unlisted->text(), QStringLiteral("原")) << "a control the pack lacks keeps its caption";
    EXPECT_EQ(radio->text(), QStringLiteral("甲乙"));
    // "&" marks a shortcut in a caption: the pack's "&&" is shown as two characters, not as one.
    EXPECT_EQ(ampersand->text(), QStringLiteral("&&&& 邏輯與"));
    EXPECT_EQ(pane->script(), "脚本");
    EXPECT_EQ(inputLabel->text(), QStringLiteral("名稱:"));
}

}  // namespace
}  // namespace vorlix
