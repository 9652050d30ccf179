#pragma once
// The peers of the two button classes. A bevel button acts when the mouse
// button goes down on it. A radio button's set is the model's: Qt's own
// exclusivity is off, the check mark always mirrors Value, and only the
// user's click on a button that is off raises Action.

#include "framework/qt/ControlPeer.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/RadioButton.h"

#include <QPoint>
#include <QPushButton>
#include <QRadioButton>

namespace fw {

class ButtonPeer final : public QPushButton, public ControlPeer {
public:
    ButtonPeer(Ref<BevelButton> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnPressed();

    BevelButton& m_button;
    QPoint m_pressedAt;
};

class RadioPeer final : public QRadioButton, public ControlPeer {
public:
    RadioPeer(Ref<RadioButton> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;
    // Qt's answer to the user's click (or Space) on the button.
    void nextCheckState() override;

private:
    RadioButton& m_radio;
};

}  // namespace fw
