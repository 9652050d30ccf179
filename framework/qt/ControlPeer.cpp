#include "framework/qt/ControlPeer.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"
#include "framework/ui/TextControl.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace fw {

namespace {

// A side locked to the far edge follows it: with the near side locked as well
// the control stretches, otherwise it moves. A control locked to neither side
// keeps its distance to the near edge, as the layout placed it. A length may
// go below zero while the window is small, so that it comes back whole.
void Follow(int growth, bool nearLocked, bool farLocked, Property<std::int32_t>& start,
            Property<std::int32_t>& length) {
    if (!farLocked || growth == 0) return;
    Property<std::int32_t>& moved = nearLocked ? length : start;
    // A place or size near the ends of the 32-bit range stops there.
    const std::int64_t sum = std::int64_t{moved()} + growth;
    moved.Set(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
}

}  // namespace

ControlPeer::ControlPeer(Ref<RectControl> model, QWidget& widget) : m_model(std::move(model)), m_widget(widget) {}

void ControlPeer::Sync(std::string_view name) {
    constexpr auto place = [](ControlPeer& peer) { peer.Place(); };
    constexpr auto refresh = [](ControlPeer& peer) { peer.RefreshState(); };
    constexpr auto font = [](ControlPeer& peer) {
        if (const auto* text = dynamic_cast<const TextControl*>(peer.m_model.get())) {
            peer.m_widget.setFont(FontOf(*text));
        }
    };
    static constexpr Mirror<ControlPeer> kMirrors[] = {
        {"Left", place},
        {"Top", place},
        {"Width", place},
        {"Height", place},
        {"Visible", refresh},
        {"Enabled", refresh},
        {"InitialParent", refresh},
        {"TextFont", font},
        {"TextSize", font},
        {"TextUnit", font},
        {"Bold", font},
        {"Italic", font},
        {"Underline", font},
        {"HelpTag", [](ControlPeer& peer) { peer.m_widget.setToolTip(ToQString(peer.m_model->HelpTag())); }},
    };
    static_assert(NamesProperties(kMirrors));
    if (!MirrorChange(kMirrors, *this, name)) SyncOwn(name);
}

void ControlPeer::SyncAll() {
    for (const PropertyBase* property : m_model->Properties()) Sync(property->Name());
}

QRect ControlPeer::LayoutRect() const {
    return ToQRect(m_model->Left(), m_model->Top(), m_model->Width(), m_model->Height());
}

void ControlPeer::Place() { m_widget.setGeometry(LayoutRect()); }

void ControlPeer::Anchor(QSize growth) {
    RectControl& control = *m_model;
    Follow(growth.width(), control.LockLeft(), control.LockRight(), control.Left, control.Width);
    Follow(growth.height(), control.LockTop(), control.LockBottom(), control.Top, control.Height);
}

bool ControlPeer::RefreshState() {
    const bool shown = m_model->IsShown();
    // A hidden control keeps its own flag; it is worked out again when it shows.
    m_widget.setEnabled(shown ? m_model->AcceptsInput() : m_model->Enabled());
    const Qt::FocusPolicy before = m_widget.focusPolicy();
    m_widget.setFocusPolicy(m_model->TakesFocus() ? Qt::StrongFocus : PolicyOutOfTabOrder());
    m_widget.setVisible(shown);
    return m_widget.focusPolicy() != before;
}

}  // namespace fw
