#include "framework/qt/AccessibleRoles.h"

#include "framework/qt/ButtonPeers.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/DrawnPeers.h"
#include "framework/qt/FieldAccessible.h"
#include "framework/qt/FieldPeer.h"
#include "framework/qt/StaticPeers.h"

#include <QAccessibleWidget>

namespace fw {

namespace {

// A radio button: its caption, whether it is chosen, and the user's press,
// which goes through the peer to the model like a click.
class RadioAccessible final : public QAccessibleWidget {
public:
    explicit RadioAccessible(RadioPeer& radio) : QAccessibleWidget(&radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // The caption's "&" is shown as itself (CaptionText), never a mnemonic.
        if (kind == QAccessible::Name) return Button().text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) Button().click();
        else QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton& Button() const { return *static_cast<QRadioButton*>(widget()); }
};

// A label: its text as shown, and while the model calls it an alert, the
// notification role. Qt passes a control's coming on screen on to AT-SPI
// (state-changed:showing), and that is what screen readers act on: Orca
// speaks a notification that comes on screen at once, while it says nothing
// of an object with the alert role in a Qt program until the user moves to
// it. Every label gets this description, and the role is asked of the model
// each time, so that a label marked after assistive technology first met it
// is announced all the same.
class LabelAccessible final : public QAccessibleWidget {
public:
    LabelAccessible(LabelPeer& peer, const Label& model)
        : QAccessibleWidget(&peer, QAccessible::StaticText),
          m_model(std::static_pointer_cast<const Label>(model.shared_from_this())) {}

    QAccessible::Role role() const override {
        return m_model->Alert() ? QAccessible::Notification : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    Ref<const Label> m_model;
};

// A picture: named by the title of the picture it shows, asked of the model
// each time, so that a backdrop set after assistive technology first met
// the canvas names it all the same. Qt would leave it unnamed.
class CanvasAccessible final : public QAccessibleWidget {
public:
    CanvasAccessible(CanvasPeer& peer, const Canvas& model)
        : QAccessibleWidget(&peer, QAccessible::Graphic),
          m_model(std::static_pointer_cast<const Canvas>(model.shared_from_this())) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const Ref<Picture> shown = m_model->Backdrop();
            return shown ? ToQString(shown->Title()) : QString();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    Ref<const Canvas> m_model;
};

}  // namespace

QAccessibleInterface* AccessibleInterfaceOf(const QString&, QObject* object) {
    if (auto* radio = dynamic_cast<RadioPeer*>(object)) return new RadioAccessible(*radio);
    if (auto* canvas = dynamic_cast<CanvasPeer*>(object)) {
        return new CanvasAccessible(*canvas, dynamic_cast<const Canvas&>(canvas->Model()));
    }
    if (auto* line = dynamic_cast<LinePeer*>(object)) return new QAccessibleWidget(line, QAccessible::Separator);
    if (auto* label = dynamic_cast<LabelPeer*>(object)) {
        return new LabelAccessible(*label, dynamic_cast<const Label&>(label->Model()));
    }
    if (auto* field = dynamic_cast<FieldPeer*>(object)) {
        return NewFieldAccessible(*field, dynamic_cast<TextField&>(field->Model()));
    }
    return nullptr;
}

}  // namespace fw
