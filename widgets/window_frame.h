#pragma once

// The room a window manager's frame and title bar take around a window: a window no larger
// than the free area of its screen less this shows whole, title bar and bottom edge included.

#include <QRect>
#include <QSize>

// What a frame and title bar take beyond the window's own size, with a margin for thicker
// frames than the usual.
inline constexpr QSize WindowFrameAllowance(8, 40);

// The largest window that shows whole, framed, in the free area `available` of a screen.
inline QSize RoomForWindow(QRect available)
{
    return (available.size() - WindowFrameAllowance).expandedTo(QSize(1, 1));
}
