#include "app/WindowPlacement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlix {

QRect placeWindow(const QRect& wanted, const QRect& available, const QRect& screen, const QMargins& frame) {
    QRect usable = available;
    if (available == screen) usable.setBottom(usable.bottom() - kTaskbarAllowance);
    const QSize room(usable.width() - frame.left() - frame.right(), usable.height() - frame.top() - frame.bottom());
    QRect framed = QRect(wanted.topLeft(), wanted.size().boundedTo(room)).marginsAdded(frame);
    // The right and lower edges first, then the left and upper ones: what cannot lie whole inside shows
    // its title bar.
    if (framed.right() > usable.right()) framed.moveRight(usable.right());
    if (framed.bottom() > usable.bottom()) framed.moveBottom(usable.bottom());
    if (framed.left() < usable.left()) framed.moveLeft(usable.left());
    if (framed.top() < usable.top()) framed.moveTop(usable.top());
    return framed.marginsRemoved(frame);
}

namespace {

QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    if (outer == inner) return kFrameAllowance;  // not framed yet
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

const QScreen* screenOf(const QWidget* window, const QPoint& at) {
    if (const QScreen* s = QGuiApplication::screenAt(at)) return s;
    if (const QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

}  // namespace

QRect placeWindow(const QWidget* window, const QRect& wanted) {
    const QScreen* screen = screenOf(window, wanted.center());
    if (screen == nullptr) return wanted;
    return placeWindow(wanted, screen->availableGeometry(), screen->geometry(), frameOf(window));
}

QRect placeOver(const QWidget* owner, const QWidget* window, const QSize& size) {
    QRect wanted(QPoint(0, 0), size);
    wanted.moveCenter(owner->frameGeometry().center());
    const QScreen* screen = screenOf(owner, owner->frameGeometry().center());
    if (screen == nullptr) return wanted;
    return placeWindow(wanted, screen->availableGeometry(), screen->geometry(), frameOf(window));
}

}  // namespace vorlix
