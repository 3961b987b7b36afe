// The main window's two rows of buttons around the script pane: the side windows' openers, the replace
// bar, the language switch, and the bottom row with the version and the script's save and copy buttons.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.hpp"
#include "app/QtText.hpp"
#include "app/RouterOsChoice.hpp"
#include "app/ScriptPane.hpp"
#include "forms/main_frame.hpp"
#include "generators/all_pages.hpp"
#include "version.hpp"

namespace vorlix {
namespace {

// The caption of one of the window's own controls, from the table the language packs are written from,
// so that the two cannot drift apart.
QString frameCaption(std::string_view name) {
    const ControlSpec* c = main_frame_spec().find(name);
    Q_ASSERT(c != nullptr);
    return c != nullptr ? qs(c->text) : QString();
}

QPushButton* namedButton(std::string_view name, QWidget* parent) {
    auto* button = new QPushButton(frameCaption(name), parent);
    button->setObjectName(qs(name));
    return button;
}

QLabel* namedLabel(std::string_view name, QWidget* parent) {
    auto* label = new QLabel(frameCaption(name), parent);
    label->setObjectName(qs(name));
    return label;
}

}  // namespace

QWidget* MainWindow::createToolRow() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    addOpeners(row, bar, false);
    row->addSpacing(12);
    row->addWidget(namedLabel("标签455", bar));
    auto* from = new QLineEdit(bar);
    from->setObjectName(QStringLiteral("编辑框_待替换"));
    row->addWidget(from, 1);
    row->addWidget(namedLabel("标签456", bar));
    auto* to = new QLineEdit(bar);
    to->setObjectName(QStringLiteral("编辑框_替换为"));
    row->addWidget(to, 1);
    QPushButton* replace = namedButton("按钮_替换", bar);
    connect(replace, &QPushButton::clicked, this,
            [this, from, to] { m_scriptPane->replaceAll(from->text(), to->text()); });
    row->addWidget(replace);
    row->addSpacing(12);
    QPushButton* language = namedButton(frame::language, bar);
    connect(language, &QPushButton::clicked, this, &MainWindow::switchLanguage);
    row->addWidget(language);
    row->addWidget(createRouterOsChoice(bar));
    // A tool for whoever changes the pages: writes the language packs of every window from the page tables.
    QPushButton* exportPacks = namedButton(frame::export_packs, bar);
    exportPacks->setVisible(false);
    connect(exportPacks, &QPushButton::clicked, this, &MainWindow::exportLanguagePacks);
    row->addWidget(exportPacks);
    return bar;
}

QWidget* MainWindow::createBottomRow() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(namedLabel("标签56", bar));
    QLabel* version = namedLabel("标签_版本", bar);
    version->setText(QString::fromLatin1(kVersion));
    row->addWidget(version);
    row->addSpacing(12);
    addOpeners(row, bar, true);
    row->addSpacing(12);
    QLabel* hint = namedLabel("标签503", bar);
    hint->setWordWrap(true);
    row->addWidget(hint, 1);
    QPushButton* save = namedButton("按钮_另存为", bar);
    connect(save, &QPushButton::clicked, this, [this] { m_scriptPane->saveAs(); });
    row->addWidget(save);
    QPushButton* copy = namedButton("按钮_复制内容", bar);
    connect(copy, &QPushButton::clicked, this, [this] { m_scriptPane->copyToClipboard(); });
    row->addWidget(copy);
    return bar;
}

void MainWindow::addOpeners(QHBoxLayout* row, QWidget* bar, bool below) {
    for (const PageEntry& w : registry().windows()) {
        if (w.spec->opener.empty() || w.spec->opener_below != below) continue;
        QPushButton* button = namedButton(w.spec->opener, bar);
        connect(button, &QPushButton::clicked, this, [this, caption = qs(w.spec->window)] { openSideWindow(caption); });
        row->addWidget(button);
    }
}

}  // namespace vorlix
