#pragma once
// Makes the peer of a control from the control's class record: the first
// entry of the table whose class the control's class derives from.

class QWidget;

namespace fw {

class ControlPeer;
class RectControl;

// A new peer, a child of the window's content, or nullptr for a control of
// a class that has no display.
ControlPeer* MakePeer(RectControl& control, QWidget& content);

}  // namespace fw
