// Moving between pages: the tree, the two tab rows and the frame's caption follow each other, and a
// page is built the first time it is shown.
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/AreaIndex.hpp"
#include "app/Language.hpp"
#include "app/MainWindow.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"
#include "app/ScriptPane.hpp"
#include "generators/all_pages.hpp"

namespace vorlix {

void MainWindow::selectTreeItem(int index) {
    if (QTreeWidgetItem* item = treeItem(index)) m_tree->setCurrentItem(item);
}

void MainWindow::navigate(int index) {
    const std::vector<TreeItem>& items = registry().tree();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const TreeItem& item = items[static_cast<std::size_t>(index)];
    // The item's text as the tree shows it, in the interface language.
    const QTreeWidgetItem* current = m_tree->currentItem();
    m_frame->setTitle(current != nullptr && current->data(0, Qt::UserRole).toInt() == index ? current->text(0)
                                                                                            : qs(item.text));
    // The inner page first, so that switching the outer tab does not build the page it used to show.
    m_navigating = true;
    m_innerTabs[static_cast<std::size_t>(item.outer)]->setCurrentIndex(item.inner);
    m_outerTabs->setCurrentIndex(item.outer);
    m_navigating = false;
}

void MainWindow::followTabs() {
    if (m_navigating) return;
    const int outer = m_outerTabs->currentIndex();
    if (outer < 0 || outer >= static_cast<int>(m_innerTabs.size())) return;
    QTabWidget* inner = m_innerTabs[static_cast<std::size_t>(outer)];
    const int page = inner->currentIndex();
    // The tree shows the page the tabs chose, and the frame says which; a page only its tab reaches
    // has no item, so none is selected and the frame takes the tab's caption.
    QTreeWidgetItem* item = nullptr;
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size() && item == nullptr; ++i)
        if (items[i].outer == outer && items[i].inner == page) item = treeItem(static_cast<int>(i));
    m_navigating = true;
    if (item != nullptr) {
        m_tree->setCurrentItem(item);
    } else {
        m_tree->setCurrentItem(nullptr);
        m_tree->clearSelection();
    }
    m_navigating = false;
    m_frame->setTitle(item != nullptr ? item->text(0) : inner->tabText(page));
}

QTreeWidgetItem* MainWindow::treeItem(int index) const {
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == index) return *it;
    return nullptr;
}

bool MainWindow::focusFirstField() {
    const int outer = m_outerTabs->currentIndex();
    if (outer < 0 || outer >= static_cast<int>(m_holders.size())) return false;
    const int inner = m_innerTabs[static_cast<std::size_t>(outer)]->currentIndex();
    const auto& holders = m_holders[static_cast<std::size_t>(outer)];
    if (inner < 0 || inner >= static_cast<int>(holders.size())) return false;
    const QWidget* holder = holders[static_cast<std::size_t>(inner)];
    // The first control of the page in the order Tab walks, leaving out the scroll area around it.
    for (QWidget* w = m_tree->nextInFocusChain(); w != m_tree; w = w->nextInFocusChain()) {
        if (!holder->isAncestorOf(w) || qobject_cast<QScrollArea*>(w) != nullptr) continue;
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisible() || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Tab from the tree goes to the page it shows, not through the tab rows and the buttons beside them.
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && focusFirstField()) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ensurePage(int outer, int inner) {
    if (outer < 0 || outer >= static_cast<int>(m_pages.size())) return;
    auto& pages = m_pages[static_cast<std::size_t>(outer)];
    if (inner < 0 || inner >= static_cast<int>(pages.size()) || pages[static_cast<std::size_t>(inner)] != nullptr)
        return;
    QWidget* holder = m_holders[static_cast<std::size_t>(outer)][static_cast<std::size_t>(inner)];
    const PageEntry* entry = registry().page_at(outer, inner);
    if (entry == nullptr || holder->layout()->count() > 0) return;
    if (entry->spec->controls.empty()) {
        // The first page of an area that has none of its own lists the others; any other page without
        // controls is one still to come.
        if (isAreaIndex(outer, inner)) {
            auto* index = new AreaIndex(outer);
            if (m_traditional) applyLanguagePack(index, m_pack);
            connect(index, &AreaIndex::pageChosen, this, &MainWindow::showPage);
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(index);
            holder->layout()->addWidget(scroll);
        } else {
            holder->layout()->addWidget(createUnbuiltNotice());
        }
        return;
    }
    // A page taller than the frame scrolls, its generate buttons kept in view.
    auto* view = new PageView(*entry, nullptr, m_traditional ? &m_pack : nullptr, PageView::Scrolling::with_button_bar);
    if (m_traditional) applyLanguagePack(view, m_pack);
    connect(view, &PageView::scriptReady, m_scriptPane,
            [this](const std::string& script) { m_scriptPane->setScript(script); });
    connect(view, &PageView::statusReady, m_scriptPane,
            [this](const QString& text) { m_scriptPane->showStatus(text); });
    holder->layout()->addWidget(view);
    pages[static_cast<std::size_t>(inner)] = view;
}

void MainWindow::showPage(int outer, int inner) {
    const std::vector<TreeItem>& items = registry().tree();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].outer == outer && items[i].inner == inner) {
            selectTreeItem(static_cast<int>(i));
            // Already the tree's current item (a tab was clicked since): selecting it again changes nothing.
            navigate(static_cast<int>(i));
            return;
        }
    }
    // A page that only its tab reaches: as a click on its tab.
    if (outer < 0 || outer >= static_cast<int>(m_innerTabs.size())) return;
    m_innerTabs[static_cast<std::size_t>(outer)]->setCurrentIndex(inner);
    m_outerTabs->setCurrentIndex(outer);
}

PageView* MainWindow::pageView(int outer, int inner) const {
    if (outer < 0 || outer >= static_cast<int>(m_pages.size())) return nullptr;
    const auto& pages = m_pages[static_cast<std::size_t>(outer)];
    return inner >= 0 && inner < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(inner)] : nullptr;
}

PageView* MainWindow::currentPageView() const {
    const int outer = m_outerTabs->currentIndex();
    if (outer < 0 || outer >= static_cast<int>(m_innerTabs.size())) return nullptr;
    return pageView(outer, m_innerTabs[static_cast<std::size_t>(outer)]->currentIndex());
}

}  // namespace vorlix
