#include "app/PageView.hpp"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/FlowLayout.hpp"
#include "app/QtText.hpp"
#include "app/RouterOsChoice.hpp"
#include "app/ScriptPane.hpp"
#include "forms/control_kind.hpp"

namespace vorlix {
namespace {

// The widest a row label gets before it wraps, in pixels of the page's font: the plan's cap, in which a
// Chinese character takes two cells.
int labelCap(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QString(layout::kLabelCapCells / 2, QChar(0x56FD)));
}

}  // namespace

PageView::PageView(const PageEntry& entry, QWidget* parent, const LanguagePack* pack, Scrolling scrolling)
    : QWidget(parent), m_entry(entry) {
    const layout::Plan plan = layout::plan(entry, pack);
    if (scrolling == Scrolling::with_button_bar) {
        m_body = new QWidget(this);
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
    }
    auto* page = new QVBoxLayout(m_body != nullptr ? m_body : this);
    page->setContentsMargins(6, 4, 6, 4);
    auto* form = new QFormLayout;
    renderRows(form, plan.rows);
    page->addLayout(form, plan.fills_height ? 1 : 0);
    if (!plan.fills_height) page->addStretch(1);
    alignLabels();
    for (QWidget* panel : m_narrowPanels) panel->setMaximumWidth(panel->minimumSizeHint().width());
    connectTabs();
    connectCollapses();
    connectUnmasking();
    followRouterOs(this);
    if (m_scroll != nullptr) {
        m_scroll->setWidget(m_body);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        outer->addWidget(m_scroll, 1);
        buildButtonBar(plan);
        outer->addWidget(m_bar);
    }
}

QWidget* PageView::control(std::string_view name) const {
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

QWidget* PageView::createWidget(const ControlSpec& c, int cells) {
    QWidget* w = widget_kind(c.kind).create(*this, c, cells);
    w->setObjectName(qs(c.name));
    w->setEnabled(!c.disabled);
    m_controls.emplace(c.name, w);
    return w;
}

// Every row label of the page takes the width of the longest one (capped; a longer one wraps), right
// aligned, so that fields start in one column in every box. The plan counts that width in cells; here it
// is measured in the page's font, which is what the labels are drawn in.
void PageView::alignLabels() {
    const QFontMetrics metrics = fontMetrics();
    std::vector<int> widths;
    widths.reserve(m_gridLabels.size());
    for (const QLabel* label : m_gridLabels) widths.push_back(metrics.horizontalAdvance(label->text()));
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const int width = std::min(widest + 2, labelCap(metrics));
    for (std::size_t i = 0; i < m_gridLabels.size(); ++i) {
        QLabel* label = m_gridLabels[i];
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(widths[i] > width);
        label->setFixedWidth(width);
    }
}

void PageView::renderRows(QFormLayout* layout, const std::vector<layout::Row>& rows) {
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setVerticalSpacing(4);
    for (const layout::Row& row : rows) {
        switch (row.kind) {
            case layout::Row::Kind::boxes:
                if (QLayout* boxes = renderBoxes(row)) layout->addRow(boxes);
                break;
            case layout::Row::Kind::button_grid:
                layout->addRow(renderGrid(row));
                break;
            case layout::Row::Kind::line_inputs:
                layout->addRow(renderLines(row));
                break;
            case layout::Row::Kind::fields: {
                QLayout* fields = renderFields(row);
                if (row.place == layout::Row::Place::label_column) {
                    QWidget* first = control(row.pieces.front().control->name);
                    auto* label = new QLabel(qs(row.label), this);
                    label->setBuddy(first);
                    if (!row.whole_label.empty()) {
                        label->setToolTip(qs(row.whole_label));
                        first->setToolTip(qs(row.whole_label));
                    }
                    m_gridLabels.push_back(label);
                    layout->addRow(label, fields);
                } else if (row.place == layout::Row::Place::whole_width) {
                    layout->addRow(fields);
                } else {
                    layout->addRow(static_cast<QWidget*>(nullptr), fields);
                }
                break;
            }
        }
    }
}

// The pieces of a row from `from` on, left to right; a row that nothing stretches keeps to the left.
QLayout* PageView::renderFields(const layout::Row& row, std::size_t from) {
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    // The fields first, so that a label in front of one can name it as its buddy.
    for (std::size_t i = from; i < row.pieces.size(); ++i)
        if (row.pieces[i].what == layout::Piece::What::field) createWidget(*row.pieces[i].control, row.pieces[i].cells);
    // Buttons beside a list stand in a column at its right, at its top.
    QVBoxLayout* column = nullptr;
    if (row.buttons_beside_list) {
        column = new QVBoxLayout;
        column->setSpacing(4);
    }
    for (std::size_t i = from; i < row.pieces.size(); ++i) {
        const layout::Piece& piece = row.pieces[i];
        switch (piece.what) {
            case layout::Piece::What::field:
                if (column != nullptr && i > from)
                    column->addWidget(control(piece.control->name));
                else
                    line->addWidget(control(piece.control->name), piece.grows ? 1 : 0);
                break;
            case layout::Piece::What::label: {
                auto* label = new QLabel(qs(piece.text), this);
                label->setBuddy(control(piece.control->name));
                line->addWidget(label);
                break;
            }
            case layout::Piece::What::hint: {
                auto* hint = new QLabel(qs(piece.text), this);
                hint->setTextFormat(Qt::PlainText);
                hint->setWordWrap(true);
                // Hints are muted, so the fields and their labels stand out.
                hint->setForegroundRole(QPalette::PlaceholderText);
                line->addWidget(hint, 1);
                break;
            }
        }
    }
    if (column != nullptr) {
        column->addStretch(1);
        line->addLayout(column);
    }
    if (!row.filled) line->addStretch(1);
    return line;
}

// The inputs of one line and the buttons that add, change or remove it, as one row that wraps only
// where the page is too narrow for it.
QWidget* PageView::renderLines(const layout::Row& row) {
    auto* holder = new QWidget(this);
    auto* flow = new FlowLayout(14, 4);
    holder->setLayout(flow);
    for (const layout::Row& unitRow : row.units) {
        auto* unit = new QWidget(holder);
        auto* line = new QHBoxLayout(unit);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        const layout::Piece& first = unitRow.pieces.front();
        const bool labelled = first.what == layout::Piece::What::label;
        QLabel* label = labelled ? new QLabel(qs(first.text), unit) : nullptr;
        if (label != nullptr) line->addWidget(label);
        line->addLayout(renderFields(unitRow, labelled ? 1 : 0));
        if (label != nullptr) label->setBuddy(control(first.control->name));
        flow->addWidget(unit);
        if (row.enter_presses.empty()) continue;
        // Enter in an input of the line presses the button that adds it (the key goes no further, so an
        // editable combo neither adds an item of its own nor completes the text again).
        for (const layout::Piece& piece : unitRow.pieces) {
            if (piece.what != layout::Piece::What::field) continue;
            QWidget* input = control(piece.control->name);
            if (auto* combo = qobject_cast<QComboBox*>(input); combo != nullptr && combo->lineEdit() != nullptr)
                input = combo->lineEdit();
            if (qobject_cast<QLineEdit*>(input) == nullptr) continue;
            m_enterPresses.emplace(input, row.enter_presses);
            input->installEventFilter(this);
        }
    }
    return holder;
}

// A box of nothing but buttons: a grid of equal cells.
QLayout* PageView::renderGrid(const layout::Row& row) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    std::size_t columns = 0;
    for (std::size_t r = 0; r < row.grid.size(); ++r) {
        columns = std::max(columns, row.grid[r].size());
        for (std::size_t col = 0; col < row.grid[r].size(); ++col) {
            QWidget* w = createWidget(*row.grid[r][col]);
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            grid->addWidget(w, static_cast<int>(r), static_cast<int>(col));
        }
    }
    for (std::size_t col = 0; col < columns; ++col) grid->setColumnStretch(static_cast<int>(col), 1);
    return grid;
}

// A group box or panel and what it holds.
QWidget* PageView::renderBox(const layout::Box& box) {
    QWidget* w = createWidget(*box.control);
    QWidget* holder = w;
    if (box.control->kind == ControlKind::group_box) {
        // The title is bold and what the box holds keeps the page's weight: the fields go into a plain
        // holder, made so while still empty. Setting the fonts on a filled box instead spread each change
        // through every field inside, as much work as building the page.
        auto* frame = new QVBoxLayout(w);
        frame->setContentsMargins(8, 4, 8, 6);
        holder = new QWidget(w);
        QFont plain = holder->font();
        plain.setBold(false);
        holder->setFont(plain);
        frame->addWidget(holder);
    }
    auto* inner = new QFormLayout(holder);
    inner->setContentsMargins(0, 0, 0, 0);
    renderRows(inner, box.rows);
    return w;
}

// Boxes side by side, sharing the row's width; a tab set is one tab widget with a page per box.
QLayout* PageView::renderBoxes(const layout::Row& row) {
    auto* boxes = new QHBoxLayout;
    for (const layout::Slot& slot : row.slots) {
        QWidget* w = nullptr;
        if (slot.tab_set.empty()) {
            w = renderBox(slot.boxes.front());
        } else {
            QWidget* firstPage = renderBox(slot.boxes.front());
            auto* tabs = new QTabWidget(this);
            tabs->setObjectName(qs(slot.tab_set));
            tabs->addTab(firstPage, qs(slot.boxes.front().control->tab));
            for (std::size_t i = 1; i < slot.boxes.size(); ++i)
                tabs->addTab(renderBox(slot.boxes[i]), qs(slot.boxes[i].control->tab));
            m_tabSets.emplace(slot.tab_set, tabs);
            w = tabs;
        }
        const layout::Box& first = slot.boxes.front();
        if (first.grows) {
            boxes->addWidget(w, 1);
        } else {
            boxes->addWidget(w, 0, Qt::AlignTop);
            if (first.narrow) m_narrowPanels.push_back(w);
        }
    }
    return boxes;
}

// A tab comes forward when the check box or radio button it follows is checked, by the user or by an
// update; the tab of the one checked at the start is shown first.
void PageView::connectTabs() {
    for (const ControlSpec& c : spec().controls) {
        if (c.tab_follows.empty() || c.tab_set.empty()) continue;
        const auto set = m_tabSets.find(c.tab_set);
        auto* follows = qobject_cast<QAbstractButton*>(control(c.tab_follows));
        QWidget* page = control(c.name);
        if (set == m_tabSets.end() || follows == nullptr || page == nullptr) continue;
        QTabWidget* tabs = set->second;
        connect(follows, &QAbstractButton::toggled, tabs, [tabs, page](bool checked) {
            if (checked) tabs->setCurrentWidget(page);
        });
        if (follows->isChecked()) tabs->setCurrentWidget(page);
        // A radio button and its tab page agree the other way too: bringing the page forward by its tab
        // is a click on the radio button, so what the page's buttons write matches the page in view.
        if (qobject_cast<QRadioButton*>(follows) != nullptr)
            connect(tabs, &QTabWidget::currentChanged, follows, [tabs, page, follows] {
                if (tabs->currentWidget() == page && !follows->isChecked()) follows->click();
            });
    }
}

// A collapsible group box is shown while its check box is checked, by the user or by an update.
void PageView::connectCollapses() {
    for (const ControlSpec& c : spec().controls) {
        if (c.collapse_with.empty()) continue;
        auto* check = qobject_cast<QAbstractButton*>(control(c.collapse_with));
        QWidget* box = control(c.name);
        if (check == nullptr || box == nullptr) continue;
        connect(check, &QAbstractButton::toggled, box, &QWidget::setVisible);
        box->setVisible(check->isChecked());
    }
}

// A check box that unmasks a password box: checked (by the user or by an update) shows the text in
// clear, unchecked masks it again.
void PageView::connectUnmasking() {
    for (const ControlSpec& c : spec().controls) {
        if (c.unmasked_box.empty()) continue;
        auto* box = qobject_cast<QAbstractButton*>(control(c.name));
        auto* edit = qobject_cast<QLineEdit*>(control(c.unmasked_box));
        if (box == nullptr || edit == nullptr) continue;
        const auto show = [edit](bool clear) { edit->setEchoMode(clear ? QLineEdit::Normal : QLineEdit::Password); };
        connect(box, &QAbstractButton::toggled, edit, show);
        show(box->isChecked());
    }
}

QButtonGroup* PageView::radioSet(const std::string& name) {
    QButtonGroup*& set = m_radioSets[name];
    if (set == nullptr) set = new QButtonGroup(this);
    return set;
}

void PageView::adoptScriptPane(ScriptPane* pane) {
    if (m_pane == nullptr) m_pane = pane;
}

Form PageView::collect() const {
    Form form = Form::defaults(spec());
    for (const ControlSpec& c : spec().controls)
        if (const QWidget* w = control(c.name); w != nullptr && kind_info(c.kind).is_input())
            widget_kind(c.kind).read(w, c, form.at(c.name));
    return form;
}

void PageView::apply(const std::vector<ControlUpdate>& updates) {
    // A line list's selection, a box's text or a slider's position set from here is not the user's
    // doing: it runs no binding.
    const bool applying = std::exchange(m_applying, true);
    for (const ControlUpdate& u : updates) {
        const ControlSpec* c = spec().find(u.name);
        QWidget* w = control(u.name);
        if (c == nullptr || w == nullptr) continue;
        if (u.enabled) w->setEnabled(*u.enabled);
        widget_kind(c->kind).write(w, *c, u.value);
    }
    m_applying = applying;
}

}  // namespace vorlix
