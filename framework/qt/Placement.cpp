/*
 * Works out each direction on its own with CentredStart and joins the two into the corner.
 */
#include "framework/qt/Placement.h"

namespace fw {

namespace {

int CentredStart(int areaStart, int areaLength, int length) {
    if (length > areaLength) return areaStart;
    // E.g. area start 100, length 1000, frame 600: 100 + 400 / 2 = 300.
    return areaStart + (areaLength - length) / 2;
}

}  // namespace

QPoint CentredFrameCorner(const QRect& area, const QSize& frame) {
    return {CentredStart(area.x(), area.width(), frame.width()), CentredStart(area.y(), area.height(), frame.height())};
}

}  // namespace fw
