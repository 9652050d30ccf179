#pragma once
// Waits for a new window to appear (the toolkit shows it once the code that
// made it is done), then brings it forward as the user would.

#include <QTest>
#include <QWidget>

inline bool ActivateWhenShown(QWidget* frame) {
    if (!QTest::qWaitFor([frame] { return frame->isVisible(); })) return false;
    frame->activateWindow();
    return QTest::qWaitForWindowActive(frame);
}
