#pragma once
// The display toolkit of the application, on Qt 6 Widgets. It makes a peer
// for each framework window and control, mirrors every property change onto
// it, turns the user's input into the model's events, and provides the
// services: modal message boxes, the alert sound, the event loop, quitting,
// yielding and the tick clock. Exceptions that escape a handler end in
// UnhandledException (Unhandled.h), never in Qt's event loop.

#include "framework/core/Toolkit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWidget;

namespace fw {

class WindowPeer;

class QtToolkit final : public Toolkit {
public:
    // Needs a QApplication; installs itself as the current toolkit. The
    // destructor deletes every peer, closes every window without events and
    // empties the implicit windows, as the headless toolkit does, and
    // uninstalls the toolkit.
    QtToolkit();
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    void WindowCreated(Window& window) override;
    void ControlCreated(RectControl& control) override;
    void WindowClosed(Window& window) override;
    void PropertyChanged(PropertyOwner& owner, std::string_view name) override;
    // Every window showing the menu builds its menu bar afresh.
    void MenuChanged(MenuItem& menu) override;
    void BringToFront(Window& window) override;
    void FocusChanged(RectControl& control) override;
    void MessageBox(const std::string& text) override;
    void Beep() override;
    int Run() override;
    void Quit(int exitCode) override;
    bool QuitRequested() const override { return m_quitRequested; }
    void Yield() override;
    std::int32_t Ticks() override;

    // Runs on each Beep instead of the alert sound (for tests that count beeps);
    // an empty function restores the sound.
    void OnBeep(std::function<void()> action) { m_onBeep = std::move(action); }

    // The widgets that show a window and a control, or nullptr; for tests and
    // screenshots.
    QWidget* WindowWidget(const Window& window) const;
    QWidget* ControlWidget(const RectControl& control) const;

private:
    WindowPeer* PeerOf(const Window* window) const;
    void FollowFocus(QWidget* now);

    std::unordered_map<const Window*, WindowPeer*> m_windows;
    // Peers of closed windows waiting for Qt to delete them.
    std::vector<QPointer<WindowPeer>> m_closing;
    // Receives the application's focus signal for as long as the toolkit lives.
    std::unique_ptr<QObject> m_receiver = std::make_unique<QObject>();
    // Keeps the menus' enabled states current for shortcut keys.
    std::unique_ptr<QObject> m_shortcutStates;
    // Answers the quit shortcut in a window without a menu bar.
    std::unique_ptr<QObject> m_quitShortcut;
    std::function<void()> m_onBeep;
    QElapsedTimer m_clock;
    bool m_running = false;
    bool m_quitRequested = false;
    int m_exitCode = 0;
    // Set while the model follows a focus move the user made.
    bool m_followingFocus = false;
};

// The peer that shows the model window in the Qt toolkit installed, or nullptr.
WindowPeer* PeerShowing(const Window& window);

}  // namespace fw
