#pragma once
// The fixture of the Qt toolkit's tests: a Qt toolkit, the sample form in a
// shown, active test window, a recorder bound to the controls' events, and an
// unhandled-exception handler that records instead of showing a box.

#include "ActivateWindow.h"
#include "SampleForm.h"

#include "framework/app/Services.h"
#include "framework/core/Delegate.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/Unhandled.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QTimer>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Qt values in GoogleTest's messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

// Records the control events it is bound to as "name event [args]".
class Recorder : public fw::Object {
public:
    bool OnKeyDown(fw::Ref<fw::TextEdit> field, std::string key) {
        calls.push_back(field->Name() + " KeyDown");
        keys.push_back(key);
        return swallowed.count(key) > 0;
    }
    bool OnMouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y) {
        calls.push_back(button->Name() + " MouseDown " + std::to_string(x) + "," + std::to_string(y));
        if (onMouseDown) onMouseDown();
        return true;
    }
    void OnAction(fw::Ref<fw::RadioButton> radio) { calls.push_back(radio->Name() + " Action"); }
    void OnEnter(fw::Ref<fw::Canvas> canvas) { calls.push_back(canvas->Name() + " MouseEnter"); }
    void OnExit(fw::Ref<fw::Canvas> canvas) { calls.push_back(canvas->Name() + " MouseExit"); }

    std::vector<std::string> calls;
    std::vector<std::string> keys;
    std::set<std::string> swallowed;
    std::function<void()> onMouseDown;
};

template <auto M>
void Bind(fw::RectControl& control, const char* event, const fw::Ref<Recorder>& recorder) {
    fw::RuntimeAddEventHandler(control, event, fw::DispatchControlEvent,
                               fw::RuntimeCreateDelegate(fw::InvokeMethod, fw::MakeMethod<M>(), recorder, "", 1));
}

class QtToolkitTest : public ::testing::Test {
protected:
    QtToolkitTest() {
        fw::SetUnhandledExceptionHandler(
            [this](std::exception_ptr error) { unhandled.push_back(fw::DescribeException(error)); });
        Bind<&Recorder::OnKeyDown>(*form.field, "KeyDown", recorder);
        Bind<&Recorder::OnMouseDown>(*form.button, "MouseDown", recorder);
        Bind<&Recorder::OnMouseDown>(*form.idle, "MouseDown", recorder);
        Bind<&Recorder::OnAction>(*form.first, "Action", recorder);
        Bind<&Recorder::OnAction>(*form.second, "Action", recorder);
        Bind<&Recorder::OnEnter>(*form.banner, "MouseEnter", recorder);
        Bind<&Recorder::OnExit>(*form.banner, "MouseExit", recorder);
        EXPECT_TRUE(Activate(toolkit.WindowWidget(*window)));
        window->events.clear();
    }
    ~QtToolkitTest() override { fw::SetUnhandledExceptionHandler({}); }

    template <class W = QWidget>
    W* WidgetOf(const fw::RectControl& control) {
        auto* widget = dynamic_cast<W*>(toolkit.ControlWidget(control));
        EXPECT_NE(widget, nullptr) << control.Name();
        return widget;
    }

    static bool Activate(QWidget* frame) { return ActivateWhenShown(frame); }

    // The Name of the window's focused control, or "none".
    static std::string FocusOf(const fw::Window& shown) { return shown.Focus() ? shown.Focus()->Name() : "none"; }

    // The exit code of a quit asked for already, or -1 when none was.
    int AskedQuit() {
        QTimer none;
        none.setSingleShot(true);
        QObject::connect(&none, &QTimer::timeout, [] { fw::Quit(-1); });
        none.start(0);
        return toolkit.Run();
    }

    // Sends a key press and release to the widget with the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, modifiers);
    }

    fw::QtToolkit toolkit;
    fw::Ref<TestWnd> window = NewTestWindow();
    SampleForm form = BuildSampleForm(*window);
    fw::Ref<Recorder> recorder = std::make_shared<Recorder>();
    std::vector<std::string> unhandled;
};
