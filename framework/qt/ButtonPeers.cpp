#include "framework/qt/ButtonPeers.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Unhandled.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace fw {

ButtonPeer::ButtonPeer(Ref<BevelButton> model, QWidget& parent)
    : QPushButton(&parent), ControlPeer(model, *this), m_button(*model) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::pressed, this, [this] { OnPressed(); });
}

void ButtonPeer::SyncOwn(std::string_view name) {
    if (name == "Caption") {
        setText(CaptionText(m_button.Caption()));
    } else if (name == "TextColor" || name == "HasBackColor" || name == "BackColor") {
        // Only the roles set here override what the button inherits.
        QPalette colours;
        SetColour(colours, QPalette::ButtonText, m_button.TextColor());
        if (m_button.HasBackColor()) SetColour(colours, QPalette::Button, m_button.BackColor());
        setPalette(colours);
    }
}

void ButtonPeer::mousePressEvent(QMouseEvent* event) {
    m_pressedAt = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

void ButtonPeer::OnPressed() {
    Guard([this] { m_button.UserMouseDown(m_pressedAt.x(), m_pressedAt.y()); });
    // A modal box that the handler opened took the mouse release, and a button
    // that the handler hid or disabled gets none: without this the button
    // would stay drawn pressed.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || !isVisible() || !isEnabled()) setDown(false);
    m_pressedAt = rect().center();
}

RadioPeer::RadioPeer(Ref<RadioButton> model, QWidget& parent)
    : QRadioButton(&parent), ControlPeer(model, *this), m_radio(*model) {
    setAutoExclusive(false);
}

void RadioPeer::SyncOwn(std::string_view name) {
    if (name == "Caption") setText(CaptionText(m_radio.Caption()));
    else if (name == "Value") setChecked(m_radio.Value());
}

void RadioPeer::nextCheckState() {
    // The model chooses the button and turns its set's others off, each change
    // coming back here as a Value; a click on the chosen button changes nothing.
    Guard([this] { m_radio.UserClick(); });
    setChecked(m_radio.Value());
}

}  // namespace fw
