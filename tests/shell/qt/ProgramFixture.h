#pragma once
// The program as it runs: its main function inside the test process, with
// the user's input scheduled by timers while the splash waits and the event
// loop runs, and helpers that find its windows and controls.

#include "difference_window/ControlWnd.h"
#include "framework/app/Services.h"
#include "framework/menus/MenuItem.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/MenuCommands.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/Unhandled.h"
#include "framework/ui/ImplicitWindows.h"
#include "shell/AboutWnd.h"
#include "shell/MenuBar1.h"
#include "shell/Startup.h"
#include "shell/helpWnd.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A step of a Script: it runs the given milliseconds after the step before
// and, where it has a `ready` condition, not before that holds. A step that
// waits inside itself (qWaitFor) holds up every loop below it, the splash's
// wait included; so a step that needs the splash to be over waits for that
// through `ready`, which is tested from the loop that is turning without
// holding it up, however slowly the program starts.
struct ScriptStep {
    int delay;
    std::function<void()> run;
    std::function<bool()> ready = {};
};

// Steps that run one after another from inside whatever event loop is
// turning. A step still to come when the script ends never runs.
class Script {
public:
    Script(std::initializer_list<ScriptStep> steps) : m_steps(steps) { Next(); }

private:
    static constexpr int kReadyPollMilliseconds = 50;

    void Next() {
        if (m_at == m_steps.size()) return;
        const ScriptStep& step = m_steps[m_at++];
        QTimer::singleShot(step.delay, &m_timers, [this, &step] { RunWhenReady(step); });
    }
    void RunWhenReady(const ScriptStep& step) {
        if (step.ready && !step.ready()) {
            QTimer::singleShot(kReadyPollMilliseconds, &m_timers, [this, &step] { RunWhenReady(step); });
            return;
        }
        step.run();
        Next();
    }

    std::vector<ScriptStep> m_steps;
    std::size_t m_at = 0;
    QObject m_timers;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        fw::SetUnhandledExceptionHandler(
            [this](std::exception_ptr error) { unhandled.push_back(fw::DescribeException(error)); });
        // A script that fails half-way still ends the run, with a status of its own.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] { fw::Quit(99); });
        m_watchdog.start(20000);
    }
    ~ProgramTest() override { fw::SetUnhandledExceptionHandler({}); }

    // The widget of the live window of the class, shown or not; nullptr when none lives.
    template <class W>
    QWidget* Frame() {
        const fw::Ref<fw::Window> window = fw::GetImplicitWindow_(W::Lookup_2().Name());
        return window ? toolkit.WindowWidget(*window) : nullptr;
    }
    template <class W>
    QWidget* Shown() {
        QWidget* widget = Frame<W>();
        return widget && widget->isVisible() ? widget : nullptr;
    }
    QWidget* Control(const char* name) {
        const auto main = fw::GetImplicitWindow_(ControlWnd::Lookup_2().Name());
        return toolkit.ControlWidget(fw::Deref(fw::ControlNamed<fw::RectControl>(fw::Deref(main), name)));
    }
    // Whether the splash is over and the main window shown.
    const std::function<bool()> mainWindowShown = [this] { return Shown<ControlWnd>() != nullptr; };
    static void Choose(const char* itemName) { fw::ChooseMenuItem(fw::Deref(MenuBar1::Instance()->Lookup_(itemName))); }
    // The user opens the menu in the window's own menu bar and chooses the
    // item; false when the item is not there or not enabled.
    template <class W>
    bool ChooseIn(const char* itemName) {
        const auto* frame = dynamic_cast<QMainWindow*>(Frame<W>());
        const QString text = fw::ToQString(fw::Deref(MenuBar1::Instance()->Lookup_(itemName)).Text());
        for (QAction* action : frame ? frame->menuWidget()->findChildren<QAction*>() : QList<QAction*>{}) {
            if (action->text() != text) continue;
            if (auto* menu = qobject_cast<QMenu*>(action->parent())) emit menu->aboutToShow();
            if (!action->isEnabled()) return false;
            action->trigger();
            return true;
        }
        return false;
    }

    fw::QtToolkit toolkit;
    std::vector<std::string> unhandled;

private:
    QTimer m_watchdog;
};
