// The bar below a long page: a stand-in for each generate button scrolled out of view while its box
// is still in view, and Enter in a line's input pressing the line's add button.
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "app/FlowLayout.hpp"
#include "app/PageView.hpp"
#include "app/QtText.hpp"

namespace vorlix {

QAbstractButton* PageView::standIn(std::string_view name) const {
    for (const StandIn& s : m_standIns)
        if (s.button->objectName() == qs(name)) return s.stand_in;
    return nullptr;
}

// One stand-in per generate button, hidden until its button is out of view while its box is in view.
// A stand-in clicks its button, so everything a press does runs as from the page.
void PageView::buildButtonBar(const layout::Plan& plan) {
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("buttonBar"));
    m_bar->setAutoFillBackground(true);
    auto* flow = new FlowLayout(6, 4);
    flow->setContentsMargins(6, 4, 6, 4);
    m_bar->setLayout(flow);
    for (const layout::KeptInView& kept : plan.kept_in_view) {
        QWidget* box = kept.box != nullptr ? control(kept.box->name) : m_body;
        QLabel* title = nullptr;
        for (const ControlSpec* c : kept.buttons) {
            auto* button = qobject_cast<QAbstractButton*>(control(c->name));
            if (box == nullptr || button == nullptr) continue;
            if (title == nullptr && kept.box != nullptr && !kept.box->text.empty()) {
                title = new QLabel(m_bar);
                flow->addWidget(title);
            }
            auto* stand_in = new QPushButton(m_bar);
            stand_in->setObjectName(button->objectName() + QStringLiteral("@bar"));
            connect(stand_in, &QPushButton::clicked, button, &QAbstractButton::click);
            flow->addWidget(stand_in);
            m_standIns.push_back({box, button, stand_in, std::exchange(title, nullptr)});
        }
    }
    for (const StandIn& s : m_standIns) {
        s.stand_in->hide();
        if (s.title != nullptr) s.title->hide();
    }
    m_bar->hide();
    if (m_standIns.empty()) return;
    const auto later = [this] {
        if (std::exchange(m_barPending, true)) return;
        QMetaObject::invokeMethod(
            this, [this] { updateButtonBar(); }, Qt::QueuedConnection);
    };
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, later);
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) connect(tabs, &QTabWidget::currentChanged, this, later);
    m_scroll->viewport()->installEventFilter(this);
    m_body->installEventFilter(this);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto enter = m_enterPresses.find(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enter != m_enterPresses.end()) {
            if (auto* button = qobject_cast<QAbstractButton*>(control(enter->second)); button && button->isEnabled())
                button->click();
            return true;
        }
    }
    if ((watched == m_body || (m_scroll != nullptr && watched == m_scroll->viewport())) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) &&
        !std::exchange(m_barPending, true))
        QMetaObject::invokeMethod(
            this, [this] { updateButtonBar(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void PageView::updateButtonBar() {
    m_barPending = false;
    if (m_scroll == nullptr) return;
    QWidget* viewport = m_scroll->viewport();
    const auto inView = [&](const QWidget* w) { return QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()); };
    const auto outOfView = [&](const StandIn& s, const QRect& view) {
        const bool boxShown = s.box == m_body || s.box->isVisibleTo(m_body);
        return boxShown && s.button->isVisibleTo(m_body) && inView(s.box).intersects(view) &&
               !view.contains(inView(s.button));
    };
    // Whether the page needs the bar is judged on what it shows without it (a bar shown takes its height
    // from the scroll area and gives it back when hidden), so the bar never keeps itself up. Once it is
    // up, which buttons it shows is judged on what the page shows beside it; the bar's coming changes
    // the scroll area's size, which brings this back.
    QRect view = viewport->rect();
    QRect withoutBar = view;
    if (m_bar->isVisible()) withoutBar.setHeight(view.height() + m_bar->height());
    const bool needed =
        std::any_of(m_standIns.begin(), m_standIns.end(), [&](const StandIn& s) { return outOfView(s, withoutBar); });
    if (!m_bar->isVisible()) view = withoutBar;
    QLabel* title = nullptr;
    bool titled = false;
    for (const StandIn& s : m_standIns) {
        if (s.title != nullptr) {
            if (title != nullptr) title->setVisible(titled);
            title = s.title;
            titled = false;
            auto* box = qobject_cast<QGroupBox*>(s.box);
            title->setText((box != nullptr ? box->title() : QString()) + QLatin1Char(':'));
        }
        const bool show = needed && outOfView(s, view);
        if (show) {
            s.stand_in->setText(s.button->text());
            s.stand_in->setIcon(s.button->icon());
            s.stand_in->setPalette(s.button->palette());
            s.stand_in->setEnabled(s.button->isEnabled());
            s.stand_in->setToolTip(s.button->toolTip());
        }
        s.stand_in->setVisible(show);
        titled = titled || show;
    }
    if (title != nullptr) title->setVisible(titled);
    m_bar->setVisible(needed);
}

}  // namespace vorlix
