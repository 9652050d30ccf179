#pragma once
// The peers of the controls that draw themselves: the canvas, which shows its
// backdrop picture and reports the pointer coming and going, and the line.

#include "framework/qt/ControlPeer.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Line.h"

#include <QImage>
#include <QWidget>

namespace fw {

class CanvasPeer final : public QWidget, public ControlPeer {
public:
    CanvasPeer(Ref<Canvas> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Canvas& m_canvas;
    QImage m_backdrop;
};

// The line's widget covers the rectangle between its end points, widened by
// the line's thickness, and lets the mouse through.
class LinePeer final : public QWidget, public ControlPeer {
public:
    LinePeer(Ref<Line> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;
    QRect LayoutRect() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Line& m_line;
};

}  // namespace fw
