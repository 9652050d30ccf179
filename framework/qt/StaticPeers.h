#pragma once
// The peers of the controls that only show text: labels and group boxes.
// A group box is drawn beneath the controls it encloses, which are the
// content's own children at their window coordinates.

#include "framework/qt/ControlPeer.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"

#include <QGroupBox>
#include <QLabel>

namespace fw {

class LabelPeer final : public QLabel, public ControlPeer {
public:
    LabelPeer(Ref<Label> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Label& m_label;
};

class GroupBoxPeer final : public QGroupBox, public ControlPeer {
public:
    GroupBoxPeer(Ref<GroupBox> model, QWidget& parent);

protected:
    void SyncOwn(std::string_view name) override;

private:
    GroupBox& m_box;
};

}  // namespace fw
