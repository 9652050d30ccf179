#pragma once
// What every control's widget shares: the model control it draws, its place
// in the window's content, its visibility through enclosing group boxes, its
// enabled state, its focus policy, its font and its help tag. When the window
// is resized, the control's locks move or stretch it in the model, as the
// control's own position and size, and the widget follows the model. A peer class derives
// from its Qt widget and from ControlPeer; the window's content owns it.

#include "framework/ui/RectControl.h"

#include <QRect>
#include <QSize>
#include <Qt>

#include <string_view>

class QWidget;

namespace fw {

class ControlPeer {
public:
    ControlPeer(Ref<RectControl> model, QWidget& widget);
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    virtual ~ControlPeer() = default;

    RectControl& Model() const { return *m_model; }
    QWidget& Widget() const { return m_widget; }

    // Mirrors one property of the model onto the widget.
    void Sync(std::string_view name);
    // Mirrors every property, for a new peer.
    void SyncAll();
    // The window's content grew by `growth` (shrank, if negative): moves or
    // stretches the model control by its locks.
    void Anchor(QSize growth);
    // Shown only while the control and every enclosing group box are visible;
    // enabled only while they are all enabled. True when the widget's focus
    // policy changed, which moves it into or out of the window's tab order.
    bool RefreshState();

protected:
    // The class's own properties.
    virtual void SyncOwn(std::string_view name) = 0;
    // The control's rectangle in the window's layout coordinates.
    virtual QRect LayoutRect() const;
    // How a control that the model keeps out of the tab order takes focus.
    virtual Qt::FocusPolicy PolicyOutOfTabOrder() const { return Qt::NoFocus; }
    // Puts the widget at the model's rectangle.
    void Place();

private:
    Ref<RectControl> m_model;
    QWidget& m_widget;
};

}  // namespace fw
