#pragma once
// What assistive technology is told about the control peers. Qt describes
// most of them well by their widget class; the exceptions are answered here:
// a radio button, which Qt would call a check box because the model, not Qt,
// makes its set exclusive; the canvas, a picture named by its picture's
// title; the line, a separator; a label, which is spoken as it comes on
// screen while the model calls it an alert; and the text field, which Qt
// would leave unnamed and call editable when it is read-only
// (FieldAccessible.h).

class QAccessibleInterface;
class QObject;
class QString;

namespace fw {

// The accessible interface of a peer that Qt would describe wrongly, or
// nullptr to leave the object to Qt. Installed by the Qt toolkit as a
// QAccessible factory.
QAccessibleInterface* AccessibleInterfaceOf(const QString& className, QObject* object);

}  // namespace fw
