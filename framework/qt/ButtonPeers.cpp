#include "framework/qt/ButtonPeers.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"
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
    constexpr auto colours = [](ButtonPeer& peer) {
        // Only the roles set here override what the button inherits.
        QPalette palette;
        SetColour(palette, QPalette::ButtonText, peer.m_button.TextColor());
        if (peer.m_button.HasBackColor()) SetColour(palette, QPalette::Button, peer.m_button.BackColor());
        peer.setPalette(palette);
    };
    static constexpr Mirror<ButtonPeer> kMirrors[] = {
        {"Caption", [](ButtonPeer& peer) { peer.setText(CaptionText(peer.m_button.Caption())); }},
        {"TextColor", colours},
        {"HasBackColor", colours},
        {"BackColor", colours},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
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
    static constexpr Mirror<RadioPeer> kMirrors[] = {
        {"Caption", [](RadioPeer& peer) { peer.setText(CaptionText(peer.m_radio.Caption())); }},
        {"Value", [](RadioPeer& peer) { peer.setChecked(peer.m_radio.Value()); }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

void RadioPeer::nextCheckState() {
    // The model chooses the button and turns its set's others off, each change
    // coming back here as a Value; a click on the chosen button changes nothing.
    Guard([this] { m_radio.UserClick(); });
    setChecked(m_radio.Value());
}

}  // namespace fw
