#include "framework/qt/StaticPeers.h"

#include "framework/qt/Conversions.h"
#include "framework/qt/Mirrors.h"
#include "framework/qt/Unhandled.h"

#include <QMouseEvent>

#include <array>

namespace fw {

namespace {

// TextAlign 0 left, 1 centre, 2 right; the text starts at the label's top.
Qt::Alignment LabelAlignment(std::int32_t code) {
    constexpr Qt::AlignmentFlag kAcross[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::AlignmentFlag across = code >= 0 && code <= 2 ? kAcross[code] : Qt::AlignLeft;
    return across | Qt::AlignTop;
}

}  // namespace

LabelPeer::LabelPeer(Ref<Label> model, QWidget& parent) : QLabel(&parent), ControlPeer(model, *this), m_label(*model) {
    // A label's text is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
}

void LabelPeer::SyncOwn(std::string_view name) {
    static constexpr Mirror<LabelPeer> kMirrors[] = {
        {"Text", [](LabelPeer& peer) { peer.setText(CrToLineFeeds(peer.m_label.Text())); }},
        {"TextAlign", [](LabelPeer& peer) { peer.setAlignment(LabelAlignment(peer.m_label.TextAlign())); }},
        {"TextColor",
         [](LabelPeer& peer) {
             QPalette colours;
             SetColour(colours, QPalette::WindowText, peer.m_label.TextColor());
             peer.setPalette(colours);
         }},
        {"Multiline", [](LabelPeer& peer) { peer.setWordWrap(peer.m_label.Multiline()); }},
        {"Transparent", [](LabelPeer& peer) { peer.setAutoFillBackground(!peer.m_label.Transparent()); }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
    // A label that nobody listens to lets the mouse through to what lies
    // beneath, so a label shown over a canvas does not take the pointer off
    // the canvas (which would hide it again and make it flicker).
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_label.HasEventHandler("MouseDown"));
}

void LabelPeer::mousePressEvent(QMouseEvent* event) {
    if (!m_label.HasEventHandler("MouseDown")) {
        // The window's content takes it, as if the label were not there.
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    Guard([&] {
        if (m_label.AcceptsInput()) {
            const std::array<Variant, 2> args{at.x(), at.y()};
            m_label.RaiseControlEvent("MouseDown", args);
        }
    });
}

GroupBoxPeer::GroupBoxPeer(Ref<GroupBox> model, QWidget& parent)
    : QGroupBox(&parent), ControlPeer(model, *this), m_box(*model) {}

void GroupBoxPeer::SyncOwn(std::string_view name) {
    static constexpr Mirror<GroupBoxPeer> kMirrors[] = {
        {"Caption", [](GroupBoxPeer& peer) { peer.setTitle(CaptionText(peer.m_box.Caption())); }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

}  // namespace fw
