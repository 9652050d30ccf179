/*
 * Widgets for two drawn controls, each a QWidget and a ControlPeer whose mirror table maps model
 * property names to updates. The canvas peer keeps its backdrop as an image that shares the
 * picture's pixels, paints it, and passes mouse entry, exit and presses to the model through
 * Guard. The line peer sizes its widget to the box around the line's two points and the pen, and
 * paints the segment inside it.
 */
#include "framework/qt/DrawnPeers.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"
#include "framework/qt/Unhandled.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace fw {

CanvasPeer::CanvasPeer(Ref<Canvas> model, QWidget& parent)
    : QWidget(&parent), ControlPeer(model, *this), m_canvas(*model) {}

void CanvasPeer::SyncOwn(std::string_view name) {
    static constexpr Mirror<CanvasPeer> kMirrors[] = {
        {"Backdrop",
         [](CanvasPeer& peer) {
             // ToImage gives a null image for nil or for pixels that do not fill the picture's
             // size, and paintEvent then draws nothing.
             peer.m_backdrop = ToImage(peer.m_canvas.Backdrop());
             peer.update();
         }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

void CanvasPeer::paintEvent(QPaintEvent*) {
    // Without a backdrop the window's background shows through.
    if (m_backdrop.isNull()) return;
    QPainter painter(this);
    // The image is drawn unscaled from the top-left; whatever lies beyond the widget's size is
    // clipped.
    painter.drawImage(0, 0, m_backdrop);
}

void CanvasPeer::enterEvent(QEnterEvent*) {
    Guard([this] { m_canvas.UserMouseEnter(); });
}

void CanvasPeer::leaveEvent(QEvent*) {
    Guard([this] { m_canvas.UserMouseExit(); });
}

void CanvasPeer::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The point is in the canvas's own coordinates, not the window's.
    Guard([&] { m_canvas.UserMouseDown(at.x(), at.y()); });
}

LinePeer::LinePeer(Ref<Line> model, QWidget& parent) : QWidget(&parent), ControlPeer(model, *this), m_line(*model) {
    // Clicks pass through to whatever lies beneath, so a line never takes them from the controls
    // it crosses.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinePeer::SyncOwn(std::string_view name) {
    constexpr auto place = [](LinePeer& peer) { peer.Place(); };
    // clang-format off
    static constexpr Mirror<LinePeer> kMirrors[] = {
        {"X1", place}, {"Y1", place}, {"X2", place}, {"Y2", place}, {"BorderWidth", place},
        {"LineColor", [](LinePeer& peer) { peer.update(); }},
    };
    // clang-format on
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

namespace {

// Keeps the line's rectangle within int range whatever the thickness.
constexpr int kThickestLine = 1000;

int Thickness(const Line& line) { return std::clamp(line.BorderWidth(), 0, kThickestLine); }

}  // namespace

QRect LinePeer::LayoutRect() const {
    const std::int64_t x1 = m_line.X1();
    const std::int64_t y1 = m_line.Y1();
    const std::int64_t x2 = m_line.X2();
    const std::int64_t y2 = m_line.Y2();
    // The pen hangs below and to the right of the line's points.
    const int thickness = Thickness(m_line);
    // Points (10,20) and (4,5) with thickness 3 give left 4, top 5, width 6+3=9 and height
    // 15+3=18.
    return ToQRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + thickness, std::abs(y2 - y1) + thickness);
}

void LinePeer::paintEvent(QPaintEvent*) {
    const int thickness = Thickness(m_line);
    if (thickness == 0) return;
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(m_line.LineColor()), thickness, Qt::SolidLine, Qt::SquareCap));
    // In floating point: the widget may cover only part of a line whose ends
    // lie beyond the coordinates Qt handles.
    const QPointF origin = LayoutRect().topLeft();
    // The half offset puts the square caps inside the rectangle: a horizontal line from (4,5) to
    // (10,5) with thickness 3 is drawn from (1.5,1.5) to (7.5,1.5), covering 0 to 9 across and 0
    // to 3 down.
    const QPointF half(thickness / 2.0, thickness / 2.0);
    painter.drawLine(QPointF(m_line.X1(), m_line.Y1()) - origin + half,
                     QPointF(m_line.X2(), m_line.Y2()) - origin + half);
}

}  // namespace fw
