#pragma once
// What assistive technology is told about a text field. Qt's own description
// of a one-line edit has two faults here: it names the field only by a buddy
// label, which no field has, so every field is announced as just "text"; and
// Qt 6 calls every line edit editable, read-only or not, which AT-SPI passes
// on as EDITABLE, so a screen reader offers to edit a result field. This one
// names the field by its caption and describes it by its column's heading
// (FieldCaptions.h), and calls it either read-only or editable, from the
// model's ReadOnly.

class QAccessibleInterface;
class QLineEdit;

namespace fw {

class TextField;

QAccessibleInterface* NewFieldAccessible(QLineEdit& edit, TextField& model);

}  // namespace fw
