/*
 * Turns a model control into its Qt peer by scanning a table of class records in order. The first
 * record that the control's class derives from picks a factory, which downcasts the shared control
 * and builds the peer as a child of the window's content.
 */
#include "framework/qt/PeerFactory.h"

#include "framework/qt/AreaPeer.h"
#include "framework/qt/ButtonPeers.h"
#include "framework/qt/DrawnPeers.h"
#include "framework/qt/FieldPeer.h"
#include "framework/qt/StaticPeers.h"

namespace fw {

namespace {

struct PeerKind {
    const ClassRecord& (*record)();
    ControlPeer* (*make)(const Ref<RectControl>& control, QWidget& content);
};

template <class Peer, class Control>
ControlPeer* Make(const Ref<RectControl>& control, QWidget& content) {
    auto typed = std::dynamic_pointer_cast<Control>(control);
    // A control whose record matched but whose object is not of the Control type gives nullptr,
    // not a peer.
    return typed ? new Peer(std::move(typed), content) : nullptr;
}

// Order matters: a class derived from two listed records gets the peer of the earlier entry.
constexpr PeerKind kPeerKinds[] = {
    {&BevelButton::Lookup_2, &Make<ButtonPeer, BevelButton>},
    {&Canvas::Lookup_2, &Make<CanvasPeer, Canvas>},
    {&Label::Lookup_2, &Make<LabelPeer, Label>},
    {&GroupBox::Lookup_2, &Make<GroupBoxPeer, GroupBox>},
    {&RadioButton::Lookup_2, &Make<RadioPeer, RadioButton>},
    {&TextField::Lookup_2, &Make<FieldPeer, TextField>},
    {&TextArea::Lookup_2, &Make<AreaPeer, TextArea>},
    {&Line::Lookup_2, &Make<LinePeer, Line>},
};

}  // namespace

ControlPeer* MakePeer(RectControl& control, QWidget& content) {
    const ClassRecord* record = control.Class();
    if (!record) return nullptr;
    for (const PeerKind& kind : kPeerKinds) {
        if (record->IsDerivedFrom(kind.record())) {
            return kind.make(std::static_pointer_cast<RectControl>(control.shared_from_this()), content);
        }
    }
    return nullptr;
}

}  // namespace fw
