#pragma once
// Where a top-level window opens: on the screen it is on, whole, with its title bar and lower edge in
// view, also where the screen is smaller than the window would like to be.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorlix {

// What a window adds around its client area before the window system has framed it (a title bar,
// thin edges); afterwards the real frame is used.
inline constexpr QMargins kFrameAllowance(4, 32, 4, 4);
// Room kept free for a taskbar along the lower edge when the screen reports none of its own
// (its available area is the whole screen).
inline constexpr int kTaskbarAllowance = 40;

// The client area of a window that would like `wanted` (client coordinates): as large as wanted where
// the usable area has room, else as large as the usable area allows once `frame` is added; moved as
// little as needed for the framed window to lie inside the usable area. The usable area is `available`,
// less a taskbar's allowance at the bottom when `available` is the whole `screen`.
QRect placeWindow(const QRect& wanted, const QRect& available, const QRect& screen, const QMargins& frame);

// The same for a window of the program, on the screen it is on, with its frame as the window system
// drew it (or the allowance when it has none yet).
QRect placeWindow(const QWidget* window, const QRect& wanted);

// The client area of a window of `size` opening over `owner`: centred on the owner's frame, then moved
// onto the owner's screen as placeWindow does.
QRect placeOver(const QWidget* owner, const QWidget* window, const QSize& size);

}  // namespace vorlix
