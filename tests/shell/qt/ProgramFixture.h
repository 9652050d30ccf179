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

// Steps that run one after another, each the given milliseconds after the
// one before, from inside whatever event loop is turning.
class Script {
public:
    Script(std::initializer_list<std::pair<int, std::function<void()>>> steps) : m_steps(steps) { Next(); }

private:
    void Next() {
        if (m_at == m_steps.size()) return;
        const auto& [delay, step] = m_steps[m_at++];
        QTimer::singleShot(delay, [this, step] {
            step();
            Next();
        });
    }

    std::vector<std::pair<int, std::function<void()>>> m_steps;
    std::size_t m_at = 0;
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
