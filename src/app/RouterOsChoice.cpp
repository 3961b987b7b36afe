/*
 * Keeps the window's RouterOS version in one function-local value, read from the data directory's
 * setting on first use. The drop-down built by createRouterOsChoice is the usual way to change it:
 * its index change calls take, which stores the version, writes the setting and relabels the push
 * buttons of every top-level window. chooseRouterOs goes through that drop-down when one exists,
 * so the box and the stored value never disagree.
 */
#include "app/RouterOsChoice.hpp"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/QtText.hpp"
#include "forms/data_dir.hpp"
#include "forms/main_frame.hpp"
#include "forms/settings.hpp"

namespace vorlix {
namespace {

// Read once, on the first call; later calls return the same object, which take overwrites.
RouterOs& chosen() {
    static RouterOs v = routeros_setting(data_dir());
    return v;
}

QComboBox* choiceBox() {
    // Found by object name across the top-level windows, so no pointer to it has to be kept.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = top->findChild<QComboBox*>(qs(frame::routeros))) return box;
    return nullptr;
}

void take(RouterOs v) {
    // An unchanged version writes nothing and relabels nothing.
    if (v == chosen()) return;
    chosen() = v;
    // Not kept (no data directory, a full disk): the choice still holds for this run.
    (void)write_routeros_setting(data_dir(), v);
    for (QWidget* top : QApplication::topLevelWidgets()) followRouterOs(top);
}

}  // namespace

RouterOs windowRouterOs() {
    return chosen();
}

QWidget* createRouterOsChoice(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const ControlSpec* label = main_frame_spec().find(frame::routeros_label);
    auto* caption = new QLabel(label != nullptr ? qs(label->text) : QString(), holder);
    caption->setObjectName(qs(frame::routeros_label));
    row->addWidget(caption);
    auto* box = new QComboBox(holder);
    box->setObjectName(qs(frame::routeros));
    for (const std::string_view item : kRouterOsItems) box->addItem(qs(item));
    box->setCurrentIndex(item_of_routeros(chosen()));
    caption->setBuddy(box);
    // Fires on user picks and on setCurrentIndex from chooseRouterOs alike, so both paths end in
    // take.
    QObject::connect(box, &QComboBox::currentIndexChanged, holder, [](int index) { take(routeros_of_item(index)); });
    row->addWidget(box);
    return holder;
}

void chooseRouterOs(RouterOs v) {
    if (QComboBox* box = choiceBox()) {
        // An index that is already current emits no change, and take would return early anyway.
        box->setCurrentIndex(item_of_routeros(v));
    } else {
        take(v);
    }
}

void followRouterOs(QWidget* root) {
    if (root == nullptr) return;
    const RouterOs v = chosen();
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        const QString text = button->text();
        // Only a button whose caption routeros_caption changes is set again.
        const QString shown = qs(routeros_caption(text.toStdString(), v));
        if (shown != text) button->setText(shown);
    }
}

}  // namespace vorlix
