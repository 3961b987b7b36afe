#include "app/ControlWidgets.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <array>

#include "app/Language.hpp"
#include "app/ListWidgets.hpp"
#include "app/QtText.hpp"
#include "app/ScriptPane.hpp"
#include "forms/checks.hpp"
#include "forms/layout.hpp"

namespace vorlix {
namespace {

QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// An edit box as wide as the plan's cells (digits of the box's font), and never narrower than its
// default needs: a default longer than the type's usual width (an address range) is shown whole, up to a
// width that keeps the page from growing wide for a long text. A free-text box grows with its row.
void sizeEdit(QLineEdit* edit, int cells) {
    const QFontMetrics metrics = edit->fontMetrics();
    const int frameWidth = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int textWidth = metrics.horizontalAdvance(edit->text() + QLatin1Char('x'));
    const int needed = std::min(textWidth, metrics.horizontalAdvance(QLatin1Char('x')) * 40) + frameWidth + 4;
    const int least = needed > edit->sizeHint().width() ? needed : edit->minimumWidth();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const int frame = frameWidth + 8;
    if (cells == 0) {
        const int minimum = std::max(least, digit * layout::kTextCells + frame);
        edit->setMinimumWidth(minimum);
        edit->setMaximumWidth(std::max(minimum, digit * layout::kTextMaxCells + frame));
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return;
    }
    edit->setFixedWidth(std::max(least, digit * cells + frame));
}

// A multi-line box prefers the plan's lines, for the same reason: the default preference (192 px) made
// pages scroll to reach what comes after the box. It grows into any room the page leaves.
class MultiLineEdit final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        const int height = layout::kEditLines * fontMetrics().lineSpacing() +
                           2 * static_cast<int>(document()->documentMargin()) + margins.top() + margins.bottom();
        return {QPlainTextEdit::sizeHint().width(), height};
    }
};

// A typed field shows while its text cannot be right (192.168.1.300 in an address box): a red frame, a
// "valueProblem" property, and a tooltip that says what the field expects, after any tooltip of its own.
// What can be right is the core's check, the one a press warns with.
void watchValue(QWidget* field, const ControlSpec& c, const QString& text) {
    const std::optional<std::string> problem = value_problem(c, text.toStdString());
    const bool marked = field->property("valueProblem").toBool();
    if (problem.has_value() == marked && !marked) return;
    if (!marked) field->setProperty("ownToolTip", field->toolTip());
    const QString own = field->property("ownToolTip").toString();
    field->setProperty("valueProblem", problem.has_value());
    if (!problem) {
        field->setToolTip(own);
        field->setStyleSheet({});
        return;
    }
    field->setToolTip(own.isEmpty() ? qs(*problem) : own + QLatin1Char('\n') + qs(*problem));
    field->setStyleSheet(QStringLiteral("%1 { border: 2px solid #c62828; border-radius: 2px; }")
                             .arg(QLatin1String(field->metaObject()->className())));
}

// Edit boxes and password boxes.

QWidget* createEdit(WidgetHost& host, const ControlSpec& c, int cells) {
    auto* edit = new QLineEdit(qs(c.text), host.hostWidget());
    if (c.kind == ControlKind::password) edit->setEchoMode(QLineEdit::Password);
    sizeEdit(edit, cells);
    if (c.type != ValueType::text)
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit, &c](const QString& text) { watchValue(edit, c, text); });
    // A box the page watches reacts to every change of its text, or to being left (one that fills
    // itself in again). Text set by a reaction is no change the user made: it runs nothing.
    if (const Binding* b = host.binding(c.name); b != nullptr && b->kind == BindingKind::change)
        QObject::connect(edit, &QLineEdit::textChanged, host.hostWidget(), [&host, name = c.name] {
            if (!host.applying()) host.press(name);
        });
    else if (b != nullptr)
        QObject::connect(edit, &QLineEdit::editingFinished, host.hostWidget(),
                         [&host, name = c.name] { host.press(name); });
    return edit;
}
void readEdit(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.text = static_cast<const QLineEdit*>(w)->text().toStdString();
}
void writeEdit(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QLineEdit*>(w)->setText(qs(v.text));
}

// Multi-line boxes.

QWidget* createMultiLine(WidgetHost& host, const ControlSpec& c, int) {
    auto* edit = new MultiLineEdit(host.hostWidget());
    edit->setPlainText(fromScriptText(c.text));
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return edit;
}
void readMultiLine(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.text = documentText(static_cast<const QPlainTextEdit*>(w)->document(), QStringLiteral("\r\n")).toStdString();
}
void writeMultiLine(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QPlainTextEdit*>(w)->setPlainText(fromScriptText(v.text));
}

// Labels, hyperlinks and buttons: no value; a binding may change a label's text or a button's caption.

void readNothing(const QWidget*, const ControlSpec&, FieldValue&) {}
void writeNothing(QWidget*, const ControlSpec&, const FieldValue&) {}

// A text a binding writes is the program's own, Simplified as the tables are: the Traditional interface
// shows it converted, as the pack gave the first one.
void writeCaption(QWidget* w, const ControlSpec&, const FieldValue& v) {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(shownText(qs(v.text)));
    if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(shownCaption(shownText(qs(v.text))));
}

QWidget* createLabel(WidgetHost& host, const ControlSpec& c, int) {
    return textLabel(qs(c.text), host.hostWidget());
}

QWidget* createHyperlink(WidgetHost& host, const ControlSpec& c, int) {
    auto* link = new QLabel(host.hostWidget());
    link->setTextFormat(Qt::RichText);
    // A link has no pack entry (its text names an address): the Traditional interface converts it here.
    link->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(qs(c.hint).toHtmlEscaped(), shownText(qs(c.text)).toHtmlEscaped()));
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return link;
}

QWidget* createButton(WidgetHost& host, const ControlSpec& c, int) {
    auto* button = new QPushButton(shownCaption(qs(c.text)), host.hostWidget());
    if (c.destructive) {
        // A script that reboots, stops or resets the router reads differently from one that looks.
        button->setIcon(button->style()->standardIcon(QStyle::SP_MessageBoxWarning));
        QPalette warning = button->palette();
        warning.setColor(QPalette::ButtonText, QColor(0xA0, 0x1E, 0x1E));
        button->setPalette(warning);
    }
    if (c.command == PaneCommand::none)
        QObject::connect(button, &QPushButton::clicked, host.hostWidget(),
                         [&host, name = c.name] { host.press(name); });
    else
        QObject::connect(button, &QPushButton::clicked, host.hostWidget(), [&host, &c] { host.runCommand(c); });
    return button;
}

// Check boxes and radio buttons.

QWidget* createCheckBox(WidgetHost& host, const ControlSpec& c, int) {
    auto* box = new QCheckBox(shownCaption(qs(c.text)), host.hostWidget());
    box->setChecked(c.checked);
    // clicked comes after the new state is set and only from the user (or click()), never from
    // setChecked, so a binding that sets check boxes cannot set itself off again.
    QObject::connect(box, &QCheckBox::clicked, host.hostWidget(), [&host, name = c.name] { host.press(name); });
    return box;
}
void readChecked(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.checked = static_cast<const QAbstractButton*>(w)->isChecked();
}
void writeCheckBox(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QCheckBox*>(w)->setChecked(v.checked);
}

QWidget* createRadio(WidgetHost& host, const ControlSpec& c, int) {
    auto* radio = new QRadioButton(shownCaption(qs(c.text)), host.hostWidget());
    host.radioSet(radio_set(c))->addButton(radio);
    radio->setChecked(c.checked);
    QObject::connect(radio, &QRadioButton::clicked, host.hostWidget(), [&host, name = c.name] { host.press(name); });
    return radio;
}
void writeRadio(QWidget* w, const ControlSpec&, const FieldValue& v) {
    auto* radio = static_cast<QRadioButton*>(w);
    if (v.checked || !radio->isChecked()) {
        radio->setChecked(v.checked);
    } else if (QButtonGroup* set = radio->group()) {
        // An exclusive set does not let its checked button go; clearing it is wanted here.
        set->setExclusive(false);
        radio->setChecked(false);
        set->setExclusive(true);
    }
}

// Group boxes and panels.

QWidget* createGroupBox(WidgetHost& host, const ControlSpec& c, int) {
    auto* box = new QGroupBox(shownCaption(qs(c.text)), host.hostWidget());
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}
void writeGroupBox(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QGroupBox*>(w)->setTitle(shownCaption(shownText(qs(v.text))));
}

QWidget* createPanel(WidgetHost& host, const ControlSpec&, int) {
    return new QWidget(host.hostWidget());
}

// Combo boxes: an editable one's value is its text, a drop-down list's its selected index.

QWidget* createCombo(WidgetHost& host, const ControlSpec& c, int cells) {
    auto* combo = new QComboBox(host.hostWidget());
    for (const std::string& item : c.items) combo->addItem(qs(item));
    if (c.kind == ControlKind::editable_combo) {
        combo->setEditable(true);
        combo->setEditText(qs(c.text));
        if (c.type != ValueType::text)
            QObject::connect(combo, &QComboBox::editTextChanged, combo,
                             [combo, &c](const QString& text) { watchValue(combo, c, text); });
        if (cells > 0) {
            combo->setMinimumContentsLength(cells);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
    } else {
        combo->setCurrentIndex(c.index);
    }
    return combo;
}
void readComboText(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.text = static_cast<const QComboBox*>(w)->currentText().toStdString();
}
void writeComboText(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QComboBox*>(w)->setEditText(qs(v.text));
}
void readPick(const QWidget* w, const ControlSpec&, FieldValue& v) {
    const auto* combo = static_cast<const QComboBox*>(w);
    v.index = combo->currentIndex();
    v.text = v.index >= 0 ? combo->currentText().toStdString() : std::string();
}
void writePick(QWidget* w, const ControlSpec&, const FieldValue& v) {
    auto* combo = static_cast<QComboBox*>(w);
    combo->setCurrentIndex(v.index >= 0 && v.index < combo->count() ? v.index : -1);
}

// Script panes: the page's script pane.

QWidget* createScriptPane(WidgetHost& host, const ControlSpec& c, int) {
    auto* pane = new ScriptPane(host.hostWidget());
    pane->setScript(c.text);
    pane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    host.adoptScriptPane(pane);
    return pane;
}
void readScriptPane(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.text = static_cast<const ScriptPane*>(w)->script();
}
void writeScriptPane(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<ScriptPane*>(w)->setScript(v.text);
}

// Sliders: the position; every position passed while dragged counts, so what depends on it follows live.

QWidget* createSlider(WidgetHost& host, const ControlSpec& c, int) {
    auto* slider = new QSlider(Qt::Horizontal, host.hostWidget());
    slider->setRange(c.minimum, c.maximum);
    slider->setSingleStep(c.step);
    slider->setPageStep(c.step);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(c.step);
    slider->setValue(c.index);
    if (host.binding(c.name) != nullptr)
        QObject::connect(slider, &QSlider::valueChanged, host.hostWidget(), [&host, name = c.name] {
            if (!host.applying()) host.press(name);
        });
    return slider;
}
void readSlider(const QWidget* w, const ControlSpec&, FieldValue& v) {
    v.index = static_cast<const QSlider*>(w)->value();
}
void writeSlider(QWidget* w, const ControlSpec&, const FieldValue& v) {
    static_cast<QSlider*>(w)->setValue(v.index);
}

constexpr std::array<WidgetKind, 16> kWidgets = {{
    {ControlKind::edit, createEdit, readEdit, writeEdit},
    {ControlKind::password, createEdit, readEdit, writeEdit},
    {ControlKind::multi_line_edit, createMultiLine, readMultiLine, writeMultiLine},
    {ControlKind::label, createLabel, readNothing, writeCaption},
    {ControlKind::hyperlink, createHyperlink, readNothing, writeNothing},
    {ControlKind::button, createButton, readNothing, writeCaption},
    {ControlKind::check_box, createCheckBox, readChecked, writeCheckBox},
    {ControlKind::radio_button, createRadio, readChecked, writeRadio},
    {ControlKind::group_box, createGroupBox, readNothing, writeGroupBox},
    {ControlKind::panel, createPanel, readNothing, writeNothing},
    {ControlKind::editable_combo, createCombo, readComboText, writeComboText},
    {ControlKind::drop_down, createCombo, readPick, writePick},
    {ControlKind::line_list, createLineList, readLineList, writeLineList},
    {ControlKind::script_pane, createScriptPane, readScriptPane, writeScriptPane},
    {ControlKind::list_box, createListBox, readListBox, writeListBox},
    {ControlKind::slider, createSlider, readSlider, writeSlider},
}};

// Indexed by the enumeration, like the form model's table of kinds: a kind added there fails here.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < kWidgets.size(); ++i)
        if (static_cast<std::size_t>(kWidgets[i].kind) != i) return false;
    return true;
}
static_assert(inOrder() && static_cast<std::size_t>(ControlKind::slider) + 1 == kWidgets.size());

}  // namespace

const WidgetKind& widget_kind(ControlKind kind) {
    return kWidgets[static_cast<std::size_t>(kind)];
}

QString shownCaption(const QString& text) {
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace vorlix
