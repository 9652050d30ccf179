#include "framework/qt/AccessibleRoles.h"

#include "framework/qt/ButtonPeers.h"
#include "framework/qt/DrawnPeers.h"
#include "framework/qt/FieldAccessible.h"
#include "framework/qt/FieldPeer.h"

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

}  // namespace

QAccessibleInterface* AccessibleInterfaceOf(const QString&, QObject* object) {
    if (auto* radio = dynamic_cast<RadioPeer*>(object)) return new RadioAccessible(*radio);
    if (auto* canvas = dynamic_cast<CanvasPeer*>(object)) return new QAccessibleWidget(canvas, QAccessible::Graphic);
    if (auto* line = dynamic_cast<LinePeer*>(object)) return new QAccessibleWidget(line, QAccessible::Separator);
    if (auto* field = dynamic_cast<FieldPeer*>(object)) {
        return NewFieldAccessible(*field, dynamic_cast<TextField&>(field->Model()));
    }
    return nullptr;
}

}  // namespace fw
