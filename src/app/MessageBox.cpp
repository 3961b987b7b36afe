#include "app/MessageBox.hpp"

#include "app/Language.hpp"

namespace vorlix {
namespace {

MessageHook& hook() {
    static MessageHook h;
    return h;
}

}  // namespace

QMessageBox* createMessageBox(const Message& message, QWidget* parent) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (message.icon) {
        case MessageIcon::error:
            icon = QMessageBox::Critical;
            break;
        case MessageIcon::question:
            icon = QMessageBox::Question;
            break;
        case MessageIcon::ok_cancel:
            icon = QMessageBox::Question;
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MessageIcon::yes_no:
            icon = QMessageBox::Question;
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageIcon::warning:
            icon = QMessageBox::Warning;
            break;
        case MessageIcon::information:
            icon = QMessageBox::Information;
            break;
        case MessageIcon::none:
            break;
    }
    // An empty title would show the program's file name ("vorlix") instead: a box always says what it is.
    const QString caption = message.caption && !message.caption->empty() ? QString::fromStdString(*message.caption)
                                                                         : QStringLiteral("信息：");
    // In the interface's language: the Traditional interface speaks Traditional in its messages too.
    auto* box =
        new QMessageBox(icon, shownText(caption), shownText(QString::fromStdString(message.text)), buttons, parent);
    box->setTextFormat(Qt::PlainText);  // typed values may hold '<'
    return box;
}

QMessageBox::StandardButton showMessage(const Message& message, QWidget* parent) {
    if (hook()) return hook()(message);
    QMessageBox* box = createMessageBox(message, parent);
    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    delete box;
    return answer;
}

void setMessageHook(MessageHook h) {
    hook() = std::move(h);
}

}  // namespace vorlix
