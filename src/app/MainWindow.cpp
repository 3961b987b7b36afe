#include "app/MainWindow.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "app/AppInfo.hpp"
#include "app/AreaIndex.hpp"
#include "app/BringToFront.hpp"
#include "app/FormFileBar.hpp"
#include "app/Language.hpp"
#include "app/MessageBox.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/SaveFile.hpp"
#include "app/ScriptPane.hpp"
#include "app/WindowPlacement.hpp"
#include "data/embedded.hpp"
#include "forms/data_dir.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"
#include "generators/all_pages.hpp"
#include "generators/language_export.hpp"
#include "traditional/traditional.hpp"

namespace vorlix {
namespace {

constexpr int kSplitterHandle = 9;

// The handle between the pages and the script pane: wide enough to hit, with a grip drawn in its middle
// so that it can be seen at all.
class GripHandle final : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent* event) override {
        QSplitterHandle::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        const int middle = height() / 2, half = qMin(40, width() / 4);
        const int centre = width() / 2;
        for (int dy : {-2, 1}) painter.drawLine(centre - half, middle + dy, centre + half, middle + dy);
    }
};

class GripSplitter final : public QSplitter {
public:
    GripSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
        setHandleWidth(kSplitterHandle);
    }

protected:
    QSplitterHandle* createHandle() override { return new GripHandle(orientation(), this); }
};

// The window's size and place at first start; the size is also the smallest it can be made.
constexpr QSize kDefaultSize(965, 740);
constexpr QPoint kDefaultPlace(50, 50);

}  // namespace

// The caption 按钮_语言 shows in the Traditional interface, where it switches back.
constexpr const char* kBackToSimplified = "切換為簡體";

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // The language is read once: a switch takes effect at the next start.
    m_traditional = traditional_chosen(data_dir());
    setTraditionalInterface(m_traditional);
    if (m_traditional) m_pack = builtinLanguagePack(main_window_pack_name());
    setWindowTitle(QStringLiteral("%1  %2").arg(QLatin1String(kProductName), QLatin1String(kWebAddress)));
    // The icon is the application's (set in main), which every window takes.

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // The user decides how the height is shared between the pages and the script.
    m_splitter = new GripSplitter(Qt::Vertical, central);
    m_splitter->setObjectName(QStringLiteral("分隔条_编辑器"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(createPageArea());
    auto* lower = new QWidget(m_splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(4);
    QWidget* toolRow = createToolRow();
    lowerLayout->addWidget(toolRow);
    m_scriptPane = new ScriptPane(lower);
    m_scriptPane->setScript(embedded_file("welcome.txt"));
    const int line = m_scriptPane->fontMetrics().lineSpacing();
    const int paneChrome = 2 * m_scriptPane->frameWidth() +
                           m_scriptPane->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scriptPane);
    m_scriptPane->setMinimumHeight(3 * line + paneChrome);
    lowerLayout->addWidget(m_scriptPane, 1);
    m_splitter->addWidget(lower);
    // A larger window gives its new height to the pages; the pane keeps what the user gave it.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(createBottomRow());
    setCentralWidget(central);

    // The default size is the smallest that shows the pages whole; on a screen smaller than that (a
    // 1366×768 laptop), the room the screen leaves beside its taskbar, title bar included, so that the
    // buttons below the script pane are on screen from the start.
    const QRect start = placeWindow(this, QRect(kDefaultPlace, kDefaultSize));
    setMinimumSize(start.size());
    setGeometry(start);
    // The welcome text's five lines and the replace bar below the pages; the rest of the height goes to
    // the pages, which need it more.
    const int lowerHeight = toolRow->sizeHint().height() + lowerLayout->spacing() + 6 * line + paneChrome;
    m_splitter->setSizes({start.height() - lowerHeight, lowerHeight});
    ensurePage(0, 0);
    m_formBar->refresh();
    if (m_traditional) {
        applyLanguagePack(this, m_pack);
        applyLanguagePack(m_tree, std::string(frame::tree), m_pack);
        if (auto* language = findChild<QPushButton*>(qs(frame::language))) language->setText(qs(kBackToSimplified));
    }
    // The tree says from the start which page the frame shows.
    selectTreeItem(0);
    if (QTreeWidgetItem* first = treeItem(0)) m_frame->setTitle(first->text(0));
}

MainWindow::~MainWindow() {
    // Texts shown after the window is gone (a message at the end) are in no interface of its own.
    setTraditionalInterface(false);
}

QWidget* MainWindow::createPageArea() {
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    m_tree = new QTreeWidget(area);
    m_tree->setObjectName(qs(frame::tree));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    QTreeWidgetItem* heading = nullptr;
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TreeItem& t = items[i];
        QTreeWidgetItem* item = nullptr;
        if (t.level == 1 || heading == nullptr) {
            item = new QTreeWidgetItem(m_tree);
            heading = item;
        } else {
            item = new QTreeWidgetItem(heading);
        }
        item->setText(0, qs(t.text));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        // Still selectable: its page says that it is not built yet.
        if (isUnbuilt(t.outer, t.inner)) {
            item->setForeground(0, m_tree->palette().brush(QPalette::Disabled, QPalette::Text));
            item->setToolTip(0, QStringLiteral("尚未完成"));
        }
    }
    // Every row has the same height, so the tree need not measure each one; and it is as wide as
    // its longest item, so no text is cut off.
    m_tree->setUniformRowHeights(true);
    m_tree->expandAll();
    const QFontMetrics metrics(m_tree->font());
    int widest = 0;
    for (const TreeItem& t : items)
        widest = qMax(widest, metrics.horizontalAdvance(qs(t.text)) + t.level * m_tree->indentation());
    const int scrollBar = m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    m_tree->setFixedWidth(qMax(175, widest + scrollBar + 2 * m_tree->frameWidth() + 12));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current != nullptr && !m_navigating) navigate(current->data(0, Qt::UserRole).toInt());
    });
    m_tree->installEventFilter(this);
    // A click on the item that is already current brings its page back after the tabs were used.
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { navigate(item->data(0, Qt::UserRole).toInt()); });
    row->addWidget(m_tree);

    m_frame = new QGroupBox(items.empty() ? QString() : qs(items.front().text), area);
    m_frame->setObjectName(qs(frame::page_frame));
    auto* frameLayout = new QVBoxLayout(m_frame);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    m_outerTabs = new QTabWidget(m_frame);
    m_outerTabs->setObjectName(QStringLiteral("选择夹1"));
    const std::vector<Area>& areas = registry().areas();
    m_innerTabs.resize(areas.size());
    m_holders.resize(areas.size());
    m_pages.resize(areas.size());
    for (std::size_t o = 0; o < areas.size(); ++o) {
        auto* inner = new QTabWidget(m_outerTabs);
        inner->setObjectName(qs(areas[o].tab.tab_set));
        inner->setUsesScrollButtons(true);
        for (const PageEntry& page : areas[o].pages) {
            auto* holder = new QWidget(inner);
            auto* holderLayout = new QVBoxLayout(holder);
            holderLayout->setContentsMargins(0, 0, 0, 0);
            inner->addTab(holder, qs(page.spec->caption));
            m_holders[o].push_back(holder);
            m_pages[o].push_back(nullptr);
        }
        m_innerTabs[o] = inner;
        m_outerTabs->addTab(inner, qs(areas[o].tab.caption));
        const int outer = static_cast<int>(o);
        connect(inner, &QTabWidget::currentChanged, this, [this, outer](int index) {
            ensurePage(outer, index);
            m_formBar->refresh();
            followTabs();
        });
    }
    connect(m_outerTabs, &QTabWidget::currentChanged, this, [this](int outer) {
        if (outer >= 0 && outer < static_cast<int>(m_innerTabs.size()))
            ensurePage(outer, m_innerTabs[static_cast<std::size_t>(outer)]->currentIndex());
        m_formBar->refresh();
        followTabs();
    });
    // Beside the outer tabs, where the page area has room to spare, so that the pages keep their height.
    m_formBar = new FormFileBar([this] { return currentPageView(); }, m_outerTabs);
    m_outerTabs->setCornerWidget(m_formBar, Qt::TopRightCorner);
    frameLayout->addWidget(m_outerTabs);
    row->addWidget(m_frame, 1);
    return area;
}

QStringList MainWindow::sideWindowCaptions() {
    QStringList captions;
    for (const PageEntry& w : registry().windows()) captions << qs(w.spec->window);
    return captions;
}

SideWindow* MainWindow::sideWindow(const QString& caption) {
    QPointer<SideWindow>& slot = m_sideWindows[caption];
    if (slot.isNull()) {
        const PageEntry* entry = registry().window(caption.toStdString());
        if (entry == nullptr) return nullptr;
        // Translated once, when it is built: shown again later, it keeps what the user typed.
        const LanguagePack pack = m_traditional ? builtinLanguagePack(side_window_pack_name(*entry)) : LanguagePack{};
        slot = new SideWindow(*entry, this, m_traditional ? &pack : nullptr);
        if (m_traditional) applyLanguagePack(slot, pack);
        // Over the main window, where the user is looking, rather than where the window system puts a
        // new window (the screen's corner); later it opens where the user left it.
        const QSize size = slot->testAttribute(Qt::WA_Resized) ? slot->size() : slot->sizeHint();
        slot->setGeometry(placeOver(this, slot, size));
    }
    return slot;
}

void MainWindow::openSideWindow(const QString& caption) {
    if (SideWindow* w = sideWindow(caption)) w->present();
}

void MainWindow::bringToFront() {
    vorlix::bringToFront(this);
}

void MainWindow::switchLanguage() {
    const bool toTraditional = !m_traditional;
    const Message question{
        .text = toTraditional ? "确认将Vorlix切换为繁体界面?" : "确认将Vorlix切换为简体界面?",
        .icon = MessageIcon::ok_cancel,
    };
    if (showMessage(question, this) != QMessageBox::Ok) return;
    // What the user filled in comes back after the restart; when it cannot be kept, nothing is switched.
    if (const QString error = saveSession(); !error.isEmpty()) {
        showMessage({.text = "无法保存已填写的内容,界面语言未切换: " + error.toStdString(), .icon = MessageIcon::error},
                    this);
        return;
    }
    if (const std::optional<std::string> error =
            write_setting(data_dir(), setting::language, toTraditional ? "1" : "0")) {
        // Nothing changed: the program keeps running in its language.
        QFile::remove(sessionFile());
        showMessage({.text = "无法保存设置: " + *error, .icon = MessageIcon::error}, this);
        return;
    }
    showMessage({.text = toTraditional ? "已切换为繁体界面,软件将重新启动,已填写的内容会保留。"
                                       : "已切换为简体界面,软件将重新启动,已填写的内容会保留。",
                 .icon = MessageIcon::information},
                this);
    m_restart = true;
    m_exitConfirmed = true;
    QApplication::quit();
}

void MainWindow::exportLanguagePacks() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    const TraditionalConverter traditional = open_traditional();
    std::optional<std::string> error = traditional.error;
    if (!error && !QDir().mkpath(dir)) error = "无法创建目录";
    if (!error) error = write_language_packs(dir.toStdString(), traditional.convert);
    if (error)
        showMessage({.text = "语言文件导出失败: " + *error, .icon = MessageIcon::error}, this);
    else
        showMessage({.text = "语言文件已导出到 " + dir.toStdString(), .icon = MessageIcon::information}, this);
}

bool MainWindow::confirmExit() {
    const Message question{
        .text = exit_question(),
        .icon = MessageIcon::yes_no,
        .caption = "提示",
    };
    return showMessage(question, this) == QMessageBox::Yes;
}

void MainWindow::requestQuit() {
    if (!confirmExit()) return;
    m_exitConfirmed = true;
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_exitConfirmed || confirmExit()) {
        m_exitConfirmed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace vorlix
