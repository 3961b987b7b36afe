// Line lists and list boxes: their rows, and the row the user selected (which runs the list's binding).
#include "app/ListWidgets.hpp"

#include <QHeaderView>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "app/QtText.hpp"
#include "forms/layout.hpp"

namespace vorlix {
namespace {

// A line list prefers no more height than the plan's rows. A page whose hints wrap is sized by its
// preferred heights, and the default preference of a list (192 px) pushed the generate buttons below
// the fold; the list still grows into any room the page leaves.
class LineList final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    QSize sizeHint() const override { return {QTreeWidget::sizeHint().width(), minimumHeight()}; }
};

void setRows(QTreeWidget* list, const Rows& rows, int selected) {
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (std::size_t i = 0; i < row.size(); ++i) item->setText(static_cast<int>(i), qs(row[i]));
        items.append(item);
    }
    list->addTopLevelItems(items);
    // The set widths are where a column starts; it widens to show its longest cell whole, with a
    // gap before the next column.
    constexpr int kGap = 8;
    for (int column = 0; column + 1 < list->columnCount(); ++column) {
        const int width = list->columnWidth(column);
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(width, list->columnWidth(column) + kGap));
    }
    if (selected >= 0 && selected < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(selected));
    else
        list->setCurrentItem(nullptr);
}

int selectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.constFirst());
}

// A list box shows the first cell of each row.
void setRows(QListWidget* list, const Rows& rows, int selected) {
    list->clear();
    for (const Row& row : rows) list->addItem(qs(cell_of(row, 0)));
    if (selected >= 0 && selected < list->count())
        list->setCurrentRow(selected);
    else
        list->setCurrentRow(-1);
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

}  // namespace

QWidget* createLineList(WidgetHost& host, const ControlSpec& c, int) {
    auto* list = new LineList(host.hostWidget());
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setColumnCount(static_cast<int>(c.columns.size()));
    QStringList titles;
    for (const ListColumn& column : c.columns) titles << qs(column.title);
    list->setHeaderLabels(titles);
    for (std::size_t i = 0; i < c.columns.size(); ++i) list->setColumnWidth(static_cast<int>(i), c.columns[i].width);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The header and a handful of rows, plus a scroll bar for columns wider than the list.
    auto* probe = new QTreeWidgetItem(list, QStringList(QStringLiteral("0")));
    const int rowHeight = list->sizeHintForRow(0);
    delete probe;
    list->setMinimumHeight(list->header()->sizeHint().height() + layout::kListRows * rowHeight +
                           2 * list->frameWidth() +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, host.hostWidget(), [&host, list, name = c.name] {
        if (host.applying() || selectedRow(list) < 0) return;
        host.press(name);
    });
    return list;
}
void readLineList(const QWidget* w, const ControlSpec& c, FieldValue& v) {
    const auto* list = static_cast<const QTreeWidget*>(w);
    v.rows.clear();
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = list->topLevelItem(r);
        Row row;
        for (std::size_t col = 0; col < c.columns.size(); ++col)
            row.push_back(item->text(static_cast<int>(col)).toStdString());
        v.rows.push_back(std::move(row));
    }
    v.index = selectedRow(list);
}
void writeLineList(QWidget* w, const ControlSpec&, const FieldValue& v) {
    setRows(static_cast<QTreeWidget*>(w), v.rows, v.index);
}

QWidget* createListBox(WidgetHost& host, const ControlSpec& c, int) {
    auto* list = new QListWidget(host.hostWidget());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Room for the plan's rows; more scroll.
    list->setFixedHeight(list->fontMetrics().height() * layout::kListRows + 2 * list->frameWidth() + 8);
    QObject::connect(list, &QListWidget::itemSelectionChanged, host.hostWidget(), [&host, list, name = c.name] {
        if (host.applying() || selectedRow(list) < 0) return;
        host.press(name);
    });
    return list;
}
void readListBox(const QWidget* w, const ControlSpec&, FieldValue& v) {
    const auto* list = static_cast<const QListWidget*>(w);
    v.rows.clear();
    for (int r = 0; r < list->count(); ++r) v.rows.push_back({list->item(r)->text().toStdString()});
    v.index = selectedRow(list);
}
void writeListBox(QWidget* w, const ControlSpec&, const FieldValue& v) {
    setRows(static_cast<QListWidget*>(w), v.rows, v.index);
}

}  // namespace vorlix
