#pragma once
// Where a window's frame goes when the toolkit centres it on a screen. The
// frame is centred within the screen's available area (the screen less the
// panels and docks the desktop reserves), each direction on its own: where
// the frame is wider or taller than the area, its left or top edge goes to
// the area's, so that the title bar and the window's top-left corner stay
// on the screen and the user can reach them to move the window. A frame too
// tall for the area is still centred across it, and one too wide still
// centred down it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace fw {

// The top-left corner of a frame of the given outer size.
QPoint CentredFrameCorner(const QRect& area, const QSize& frame);

}  // namespace fw
