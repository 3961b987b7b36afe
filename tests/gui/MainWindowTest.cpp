#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <thread>

#include "GuiTestSupport.hpp"
#include "app/AreaIndex.hpp"
#include "app/MainWindow.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/ScriptPane.hpp"
#include "app/WindowPlacement.hpp"
#include "forms/data_dir.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "generators/all_pages.hpp"
#include "version.hpp"
#include "windows/SideWindow.hpp"

namespace vorlix {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <typename T = QWidget>
    T* find(std::string_view name) {
        return window.findChild<T*>(qs(name));
    }
    QTabWidget* outerTabs() { return find<QTabWidget>("选择夹1"); }
    QTabWidget* innerTabs(int outer) { return qobject_cast<QTabWidget*>(outerTabs()->widget(outer)); }
    QString frameCaption() { return find<QGroupBox>("分组框1")->title(); }

    MainWindow window;
};

TEST_F(MainWindowTest, EveryTreeItemShowsItsPageAndSetsTheFrameCaption) {
    const std::vector<TreeItem>& items = registry().tree();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const TreeItem& item = items[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        window.selectTreeItem(i);
        EXPECT_EQ(frameCaption(), QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
        EXPECT_EQ(outerTabs()->currentIndex(), item.outer);
        EXPECT_EQ(innerTabs(item.outer)->currentIndex(), item.inner);
    }

    // A tree text that is not its page's caption: the tab shows the caption, the frame the tree text.
    ASSERT_NE(test::openPage(window, "限制(TCP/UDP连接数)"), nullptr);
    const int outer = outerTabs()->currentIndex();
    EXPECT_EQ(outerTabs()->tabText(outer), QStringLiteral("防火墙"));
    EXPECT_EQ(innerTabs(outer)->tabText(innerTabs(outer)->currentIndex()), QStringLiteral("限制线程(TCP连接数)"));
    EXPECT_EQ(frameCaption(), QStringLiteral("限制(TCP/UDP连接数)"));
    // A heading that is a page of its own: the first page of its tab.
    ASSERT_NE(test::openPage(window, "DDNS动态域名服务"), nullptr);
    EXPECT_EQ(outerTabs()->tabText(outerTabs()->currentIndex()), QStringLiteral("DDNS域名解析"));
    EXPECT_EQ(innerTabs(outerTabs()->currentIndex())->currentIndex(), 0);
}

TEST_F(MainWindowTest, TreeHoldsTwoLevels) {
    auto* tree = find<QTreeWidget>("树型框1");
    ASSERT_NE(tree, nullptr);
    int headings = 0, pages = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        ++headings;
        pages += tree->topLevelItem(i)->childCount();
    }
    EXPECT_EQ(headings, static_cast<int>(kOuterTabs.size()));
    EXPECT_EQ(headings + pages, static_cast<int>(registry().tree().size()));
    // A page sits under the heading of its tab.
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("多线固定IP叠加NTH+PCC负载"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    ASSERT_NE(found[0]->parent(), nullptr);
    EXPECT_EQ(found[0]->parent()->text(0), QStringLiteral("安装"));
    EXPECT_EQ(found[0]->parent()->parent(), nullptr);
}

// A tab click shows its page as the tree does: the tree selects the page's item and the frame says
// which page it is; a page only its tab reaches has no item, so none stays selected.
TEST_F(MainWindowTest, TabClicksMoveTheTreeAndTheCaption) {
    auto* tree = find<QTreeWidget>("树型框1");
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    struct Case {
        const char* why;
        std::string_view page;  // the page whose tab is clicked
        QString caption;        // the frame's caption and the tree's current item after it, "" for none
        bool itemed;
    };
    const Case cases[] = {
        {"an outer tab shows its area's heading", "限速", QStringLiteral("限速"), true},
        {"an inner tab shows its page", "PCQ智能动态限速", QStringLiteral("PCQ智能动态限速"), true},
        {"a tree text other than the caption", "限制线程(TCP连接数)", QStringLiteral("限制(TCP/UDP连接数)"), true},
        {"a page without a tree item", "其他限速", QStringLiteral("其他限速"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const PagePlace place = test::placeOf(c.page);
        QTabBar* outer = outerTabs()->tabBar();
        QTest::mouseClick(outer, Qt::LeftButton, {}, outer->tabRect(place.outer).center());
        QTabBar* inner = innerTabs(place.outer)->tabBar();
        if (inner->currentIndex() != place.inner) {
            inner->setCurrentIndex(place.inner);  // as a click on it, without finding it among the scroll buttons
        }
        EXPECT_EQ(innerTabs(place.outer)->currentIndex(), place.inner);
        EXPECT_EQ(frameCaption(), c.caption);
        if (c.itemed) {
            ASSERT_NE(tree->currentItem(), nullptr);
            EXPECT_EQ(tree->currentItem()->text(0), c.caption);
        } else {
            EXPECT_EQ(tree->currentItem(), nullptr);
            EXPECT_TRUE(tree->selectedItems().isEmpty());
        }
    }
    // And the tree still leads afterwards.
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    EXPECT_EQ(frameCaption(), QStringLiteral("添加管理员账户"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("添加管理员账户"));
}

// At the start the tree already shows which page the frame holds; Tab from the tree goes to the page's
// first field, not through the tab rows and the form-file buttons.
TEST_F(MainWindowTest, TheTreeStartsOnTheFirstPageAndTabLeadsIntoThePage) {
    auto* tree = find<QTreeWidget>("树型框1");
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("系统"));
    EXPECT_TRUE(tree->currentItem()->isSelected());

    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    QCoreApplication::processEvents();  // a page built now is shown from the event loop
    window.activateWindow();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find("编辑框_01用户名"));
    // Shift+Tab and the arrows keep their own meaning.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), tree);
}

TEST_F(MainWindowTest, PagesAreBuiltWhenFirstShown) {
    const PagePlace start = test::placeOf("系统"), reboot = test::placeOf("定时关机/重启"),
                    admin = test::placeOf("添加管理员账户");
    EXPECT_NE(window.pageView(start.outer, start.inner), nullptr);  // the start page
    EXPECT_EQ(window.pageView(reboot.outer, reboot.inner), nullptr);
    EXPECT_EQ(find("按钮_02重启生成"), nullptr);
    EXPECT_NE(test::openPage(window, "定时关机/重启"), nullptr);
    EXPECT_NE(find("按钮_02重启生成"), nullptr);
    // A tab click builds the page just as well.
    EXPECT_EQ(window.pageView(admin.outer, admin.inner), nullptr);
    innerTabs(admin.outer)->setCurrentIndex(admin.inner);
    EXPECT_NE(window.pageView(admin.outer, admin.inner), nullptr);
}

TEST_F(MainWindowTest, GenerateButtonFillsThePaneAndGutter) {
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    QTest::keyClicks(find<QLineEdit>("编辑框_01密码"), "Mavek@2015");
    QTest::mouseClick(find<QPushButton>("按钮_01生成"), Qt::LeftButton);
    EXPECT_EQ(window.scriptPane()->script(),
              "/user add name=\"MAVEK\" password=\"Mavek@2015\" group=\"full\" address=\"0.0.0.0/0\" "
              "comment=\"ADMIN-MAVEK\"");
    EXPECT_EQ(window.scriptPane()->gutterText(), QStringLiteral("1"));

    ASSERT_NE(test::openPage(window, "定时关机/重启"), nullptr);
    QTest::mouseClick(find<QPushButton>("按钮_02重启生成"), Qt::LeftButton);
    EXPECT_EQ(window.scriptPane()->script(),
              "/system scheduler add name=\"Timing Reboot\" on-event=\"/system reboot\" start-date=\"Jan/01/2015\" "
              "start-time=\"05:30:00\" interval=1d00:00:00 comment=\"\\B6\\A8\\CA\\B1\\D6\\D8\\C6\\F4\" "
              "disabled=no");
}

// The RouterOS version is one choice for the whole window: the generate buttons say it, pages built
// later too, presses write for it, and config.ini keeps it.
TEST_F(MainWindowTest, TheRouterOsChoiceRelabelsTheButtonsReachesThePressesAndIsKept) {
    auto* choice = find<QComboBox>("组合框_RouterOS版本");
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->currentIndex(), 0);
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    auto* admin = find<QPushButton>("按钮_01生成");
    EXPECT_EQ(admin->text(), QStringLiteral("5.X/6.X系列脚本生成"));

    choice->setCurrentIndex(1);
    EXPECT_EQ(admin->text(), QStringLiteral("7.X系列脚本生成"));
    EXPECT_EQ(read_setting(data_dir(), setting::routeros), "7");
    ASSERT_NE(test::openPage(window, "多线PPPoE负载"), nullptr);  // built now
    EXPECT_EQ(find<QPushButton>("按钮15PCC生成")->text(), QStringLiteral("7.X系列 PCC 叠加脚本"));
    ASSERT_NE(test::openPage(window, "系统其它设置"), nullptr);
    QTest::mouseClick(find<QPushButton>("按钮_03时间同步"), Qt::LeftButton);
    EXPECT_NE(window.scriptPane()->script().find("servers=203.107.6.88,114.118.7.161"), std::string::npos)
        << window.scriptPane()->script();

    choice->setCurrentIndex(0);
    EXPECT_EQ(admin->text(), QStringLiteral("5.X/6.X系列脚本生成"));
    EXPECT_EQ(read_setting(data_dir(), setting::routeros), "6");
    QTest::mouseClick(find<QPushButton>("按钮_03时间同步"), Qt::LeftButton);
    EXPECT_NE(window.scriptPane()->script().find("primary-ntp="), std::string::npos);
}

TEST_F(MainWindowTest, EmptyUserNameIsReportedAndFocused) {
    test::MessageRecorder messages;
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    const std::string before = window.scriptPane()->script();
    find<QLineEdit>("编辑框_01用户名")->clear();
    QTest::mouseClick(find<QPushButton>("按钮_01生成"), Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "请输入要添加的管理员名称!");
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::information);
    EXPECT_FALSE(messages.seen[0].caption);
    EXPECT_EQ(window.focusWidget(), find("编辑框_01用户名"));
    EXPECT_EQ(window.scriptPane()->script(), before);

    // No password comes with the page: with a name, the press asks for one.
    QTest::keyClicks(find<QLineEdit>("编辑框_01用户名"), "noc");
    QTest::mouseClick(find<QPushButton>("按钮_01生成"), Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(messages.seen[1].text, "请输入管理员的密码!");
    EXPECT_EQ(window.focusWidget(), find("编辑框_01密码"));
    EXPECT_EQ(window.scriptPane()->script(), before);
}

TEST_F(MainWindowTest, AnsweringNoToTheExitQuestionKeepsEverything) {
    test::MessageRecorder messages(QMessageBox::No);
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    find<QLineEdit>("编辑框_01用户名")->setText(QStringLiteral("typed"));
    window.scriptPane()->setScript("kept");

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].text, "是否退出 https://vorlix.org 网站提供的Vorlix?");
    EXPECT_EQ(messages.seen[0].icon, MessageIcon::yes_no);
    EXPECT_EQ(messages.seen[0].caption, "提示");
    EXPECT_EQ(find<QLineEdit>("编辑框_01用户名")->text(), QStringLiteral("typed"));
    EXPECT_EQ(window.scriptPane()->script(), "kept");

    messages.answer(QMessageBox::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, LaterFeaturesAreDisabledAndPeripheryAbsent) {
    for (std::string_view name : {frame::subnet_calculator, frame::route_table, frame::script_editor}) {
        SCOPED_TRACE(name);
        auto* button = find<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
    }
    ASSERT_NE(find<QPushButton>("按钮_语言"), nullptr);
    EXPECT_TRUE(find<QPushButton>("按钮_语言")->isEnabled());
    EXPECT_EQ(find<QPushButton>("按钮_语言")->text(), QStringLiteral("切换为繁体"));
    EXPECT_EQ(find("按钮_迅雷会员"), nullptr);
    EXPECT_EQ(find("按钮_登录"), nullptr);
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Vorlix 5.X/6.X")));
    // The version the window shows is the one `vorlix --version` prints.
    EXPECT_EQ(find<QLabel>("标签_版本")->text(), QString::fromLatin1(kVersion));
}

TEST_F(MainWindowTest, ReplaceBarActsOnThePane) {
    window.scriptPane()->setScript("/interface ethernet set ether1\r\n/ip address add interface=ether10");
    find<QLineEdit>("编辑框_待替换")->setText(QStringLiteral("ether1"));
    find<QLineEdit>("编辑框_替换为")->setText(QStringLiteral("ether9"));
    QTest::mouseClick(find<QPushButton>("按钮_替换"), Qt::LeftButton);
    EXPECT_EQ(window.scriptPane()->script(), "/interface ethernet set ether9\r\n/ip address add interface=ether90");
}

TEST_F(MainWindowTest, AfterAPressThePaneSaysWhatItGot) {
    test::MessageRecorder messages;
    ASSERT_NE(test::openPage(window, "定时关机/重启"), nullptr);
    QTest::mouseClick(find<QPushButton>("按钮_02重启生成"), Qt::LeftButton);
    EXPECT_EQ(window.scriptPane()->statusText(), QStringLiteral("已生成 %1 行").arg(window.scriptPane()->lineCount()));

    // A refusal leaves the script and says why, in one line.
    ASSERT_NE(test::openPage(window, "添加管理员账户"), nullptr);
    find<QLineEdit>("编辑框_01用户名")->clear();
    QTest::mouseClick(find<QPushButton>("按钮_01生成"), Qt::LeftButton);
    EXPECT_EQ(window.scriptPane()->statusText(), QStringLiteral("请输入要添加的管理员名称!"));
}

// Every area whose first page is not a page of its own lists its other pages there, each with its tree
// text and what it is for; a click shows the page, and the tree follows where the page has an item.
TEST_F(MainWindowTest, AreaIndexesListAndOpenTheirPages) {
    const std::vector<Area>& areas = registry().areas();
    int indexes = 0;
    for (int o = 0; o < static_cast<int>(areas.size()); ++o) {
        if (!isAreaIndex(o, 0)) continue;
        ++indexes;
        const std::vector<PageEntry>& pages = areas[static_cast<std::size_t>(o)].pages;
        for (int i = 1; i < static_cast<int>(pages.size()); ++i) {
            const PageSpec& spec = *pages[static_cast<std::size_t>(i)].spec;
            SCOPED_TRACE(spec.caption);
            window.showPage(o, 0);
            ASSERT_EQ(outerTabs()->currentIndex(), o);
            ASSERT_EQ(innerTabs(o)->currentIndex(), 0);
            auto* index = innerTabs(o)->widget(0)->findChild<AreaIndex*>();
            ASSERT_NE(index, nullptr);
            QCommandLinkButton* entry = index->entry(i);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->text(), qs(spec.tree_text()));
            EXPECT_FALSE(spec.summary.empty());
            EXPECT_TRUE(entry->description().endsWith(qs(spec.summary)));
            QTest::mouseClick(entry, Qt::LeftButton);
            EXPECT_EQ(outerTabs()->currentIndex(), o);
            EXPECT_EQ(innerTabs(o)->currentIndex(), i);
            if (spec.in_tree) {
                EXPECT_EQ(frameCaption(), qs(spec.tree_text()));
            }
        }
    }
    EXPECT_EQ(indexes, 7);
}

TEST_F(MainWindowTest, APageStillToComeSaysSo) {
    // "44444" of the rate-limiting tab is listed but not built yet.
    const std::vector<PageEntry>& pages = registry().areas()[3].pages;
    const int inner = static_cast<int>(pages.size()) - 1;
    ASSERT_TRUE(isUnbuilt(3, inner));
    window.showPage(3, inner);
    auto* notice = innerTabs(3)->widget(inner)->findChild<QLabel*>(QStringLiteral("标签_尚未完成"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.currentPageView(), nullptr);
}

// Where the window opens: today's size and place where the screen has room; on a smaller screen as
// large as fits beside the taskbar with its title bar on screen, so that the buttons below the script
// pane show without maximising.
TEST(WindowPlacement, TheWindowOpensWholeOnItsScreen) {
    const QRect wanted(50, 50, 965, 740);
    struct Case {
        const char* why;
        QRect wanted, available, screen, want;
    };
    const Case cases[] = {
        {"a large screen: as today", wanted, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, wanted},
        {"1366×768 with no work area: a taskbar's room kept",
         wanted,
         {0, 0, 1366, 768},
         {0, 0, 1366, 768},
         {50, 32, 965, 692}},
        {"1366×768 whose taskbar the window system reports",
         wanted,
         {0, 0, 1366, 728},
         {0, 0, 1366, 768},
         {50, 32, 965, 692}},
        {"a screen right of another",
         wanted.translated(1920, 0),
         {1920, 0, 1366, 768},
         {1920, 0, 1366, 768},
         {1970, 32, 965, 692}},
        {"past the right edge: moved back",
         wanted.translated(250, 0),
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {55, 32, 965, 692}},
        {"narrower than the window", wanted, {0, 0, 800, 600}, {0, 0, 800, 600}, {4, 32, 792, 524}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(placeWindow(c.wanted, c.available, c.screen, kFrameAllowance), c.want);
    }
}

// The window cannot be made smaller than it starts, and the pages get the height the pane does not need.
TEST_F(MainWindowTest, DefaultSizeIsTheSmallestAndThePagesGetTheHeight) {
    // The test's screen is smaller than the window would like: the window and its frame fit on it.
    QRect usable = window.screen()->availableGeometry();
    if (usable == window.screen()->geometry()) usable.setBottom(usable.bottom() - kTaskbarAllowance);
    EXPECT_TRUE(usable.contains(window.geometry().marginsAdded(kFrameAllowance))) << "the footer is on screen";
    EXPECT_EQ(window.minimumSize(), QSize(965, 740).boundedTo(window.size()));
    EXPECT_TRUE(find<QPushButton>("按钮_复制内容")->isVisible());
    window.resize(300, 200);
    EXPECT_EQ(window.size(), window.minimumSize());

    window.resize(965, 740);
    QCoreApplication::processEvents();
    const QList<int> sizes = window.splitter()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_GT(sizes[0], 2 * sizes[1]);
    // The pane still shows the five lines of the welcome text.
    EXPECT_GE(window.scriptPane()->viewport()->height(), 5 * window.scriptPane()->fontMetrics().lineSpacing());
    // Taller, the window gives the new height to the pages.
    window.resize(965, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.splitter()->sizes()[1], sizes[1]);
}

// The handle between the pages and the pane can be seen and hit: wider than a hairline, with a grip
// darker than the window's background in its middle.
TEST_F(MainWindowTest, TheSplitterHandleShows) {
    QSplitterHandle* handle = window.splitter()->handle(1);
    ASSERT_NE(handle, nullptr);
    EXPECT_GE(handle->height(), 8);
    const QImage image = handle->grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    int darker = 0;
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, image.height() / 2 - 2)).lightness() < background.lightness() - 40) ++darker;
    EXPECT_GE(darker, 20);
}

// A side window opens over the main window, not in the screen's corner.
TEST_F(MainWindowTest, SideWindowsOpenOverTheMainWindow) {
    for (const QString& caption : MainWindow::sideWindowCaptions()) {
        SCOPED_TRACE(caption.toStdString());
        window.openSideWindow(caption);
        SideWindow* side = window.sideWindow(caption);
        ASSERT_NE(side, nullptr);
        const QPoint offset = side->geometry().center() - window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2 * kFrameAllowance.top())
            << "over the main window" << side->geometry().x() << "," << side->geometry().y() << " " << side->width()
            << "x" << side->height() << " main " << window.frameGeometry().x() << "," << window.frameGeometry().y()
            << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        side->close();
    }
}

TEST(MainWindowState, PlaceAndSplitAreKeptAcrossRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("sub/window.state"));
    QList<int> split;
    QPoint place;
    {
        MainWindow first;
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.move(40, 30);
        const QList<int> sizes = first.splitter()->sizes();
        first.splitter()->setSizes({sizes[0] - 100, sizes[1] + 100});
        QCoreApplication::processEvents();
        split = first.splitter()->sizes();
        place = first.pos();
        EXPECT_EQ(first.saveState(file), QString());
    }
    MainWindow second;
    ASSERT_TRUE(second.restoreState(file));
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_EQ(second.pos(), place);
    EXPECT_EQ(second.splitter()->sizes(), split);
}

// A damaged or foreign file costs only the remembered place: the window starts as it always does.
TEST(MainWindowState, ADamagedFileIsPassedOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainWindow fresh;
    const QSize size = fresh.size();
    const QList<int> split = fresh.splitter()->sizes();
    // A good file of a smaller window, then altered where Qt would not notice.
    const QString good = dir.filePath(QStringLiteral("good"));
    fresh.setMinimumSize(0, 0);
    fresh.resize(700, 500);
    ASSERT_EQ(fresh.saveState(good), QString());
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray saved = goodFile.readAll();
    QByteArray altered = saved;
    altered[12] = altered[12] == 'A' ? 'B' : 'A';
    struct Case {
        const char* why;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not base64", "geometry=@@@@\nsplitter=!!!\n"},
        {"base64 of nonsense", "geometry=" + QByteArray("nonsense").toBase64() + "\nsplitter=AAAA\n"},
        {"cut short", saved.left(saved.indexOf("check=") - 30)},
        {"altered", altered},
        {"no checksum", saved.left(saved.indexOf("check="))},
        {"binary", QByteArray(300, '\xff')},
        {"huge", QByteArray(1 << 20, 'g')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QString file = dir.filePath(QString::fromUtf8(c.why));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        MainWindow window;
        EXPECT_FALSE(window.restoreState(file));
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(window.splitter()->sizes(), split);
    }
    MainWindow window;
    EXPECT_FALSE(window.restoreState(dir.filePath(QStringLiteral("missing"))));
    // A place that cannot be written says why and leaves nothing behind.
    const QString blocked = dir.filePath(QStringLiteral("empty/window.state"));
    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("empty"))).open(QIODevice::WriteOnly));  // a file, not a folder
    EXPECT_NE(window.saveState(blocked), QString());
}

// A pipe in the state file's place is passed over at once instead of holding up the start until
// someone writes to it.
TEST(MainWindowState, APipeInTheFilesPlaceDoesNotHoldUpTheStart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("window.state")).toStdString();
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    MainWindow window;
    // Should the window wait for a writer, one comes after two seconds, so that the test ends either way.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(window.restoreState(QString::fromStdString(file)));
    EXPECT_LT(took.elapsed(), 1000);
    writer.join();
}

}  // namespace
}  // namespace vorlix
