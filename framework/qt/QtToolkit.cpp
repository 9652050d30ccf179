#include "framework/qt/QtToolkit.h"

#include "framework/menus/MenuItem.h"
#include "framework/qt/AccessibleRoles.h"
#include "framework/qt/ControlPeer.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/MenuBarPeer.h"
#include "framework/qt/QuitShortcut.h"
#include "framework/qt/RefusalCue.h"
#include "framework/qt/Unhandled.h"
#include "framework/qt/WindowPeer.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/Window.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>

namespace fw {

namespace {

// A sixtieth of a second, rounded up, in milliseconds.
constexpr int kTickMilliseconds = 17;

// Brings the enabled states of a window's menu items up to date before Qt
// matches a key against their shortcuts: the key reaches the focused widget
// as a shortcut override first. Only keys with a modifier besides Shift can
// be shortcuts, so plain typing leaves the states alone. No state waits on
// another program (Paste asks the X server whether anybody holds the
// clipboard, never the holder): no key waits.
class ShortcutStates final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        const auto modifiers = static_cast<QKeyEvent*>(event)->modifiers();
        if (!(modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))) return false;
        if (MenuBarPeer* bar = MenuBarOf(*static_cast<QWidget*>(watched))) bar->RefreshEnabled();
        return false;
    }
};

}  // namespace

QtToolkit::QtToolkit() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        throw RuntimeException("the Qt toolkit needs a QApplication");
    }
    // Closing windows never ends the application by itself; the model quits.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QApplication::focusChanged, m_receiver.get(),
                     [this](QWidget*, QWidget* now) { FollowFocus(now); });
    QAccessible::installFactory(&AccessibleInterfaceOf);
    m_shortcutStates = std::make_unique<ShortcutStates>();
    qApp->installEventFilter(m_shortcutStates.get());
    m_quitShortcut = std::make_unique<QuitShortcut>();
    qApp->installEventFilter(m_quitShortcut.get());
    m_clock.start();
    InstallToolkit(this);
}

QtToolkit::~QtToolkit() {
    m_receiver.reset();
    m_shortcutStates.reset();
    m_quitShortcut.reset();
    QAccessible::removeFactory(&AccessibleInterfaceOf);
    for (const auto& [window, peer] : m_windows) delete peer;
    for (const QPointer<WindowPeer>& peer : m_closing) delete peer.data();
    m_windows.clear();
    ReleaseAllWindows();
    ReleaseImplicitWindows();
    InstallToolkit(nullptr);
}

WindowPeer* QtToolkit::PeerOf(const Window* window) const {
    const auto found = m_windows.find(window);
    return found == m_windows.end() ? nullptr : found->second;
}

void QtToolkit::WindowCreated(Window& window) {
    if (PeerOf(&window)) return;
    auto* peer = new WindowPeer(std::static_pointer_cast<Window>(window.shared_from_this()));
    m_windows.emplace(&window, peer);
    for (const Ref<RectControl>& control : window.Controls()) peer->AddControl(*control);
    peer->SyncAll();
    // A control the window's code gave the focus before the peer existed has
    // it when the window first becomes active.
    if (const Ref<RectControl> focused = window.Focus()) FocusChanged(*focused);
}

void QtToolkit::ControlCreated(RectControl& control) {
    const Ref<Window> window = control.ParentWindow();
    if (WindowPeer* peer = PeerOf(window.get())) peer->AddControl(control);
}

void QtToolkit::WindowClosed(Window& window) {
    WindowPeer* peer = PeerOf(&window);
    if (!peer) return;
    m_windows.erase(&window);
    // The close may come from inside one of the peer's own events (its close
    // box, a button's handler), so Qt deletes it once that event is over.
    peer->hide();
    peer->deleteLater();
    std::erase_if(m_closing, [](const QPointer<WindowPeer>& closing) { return closing.isNull(); });
    m_closing.emplace_back(peer);
}

void QtToolkit::PropertyChanged(PropertyOwner& owner, std::string_view name) {
    if (auto* control = dynamic_cast<RectControl*>(&owner)) {
        const Ref<Window> window = control->ParentWindow();
        if (WindowPeer* peer = PeerOf(window.get())) peer->ControlChanged(*control, name);
    } else if (auto* window = dynamic_cast<Window*>(&owner)) {
        if (WindowPeer* peer = PeerOf(window)) peer->Sync(name);
    } else if (const auto* item = dynamic_cast<const MenuItem*>(&owner)) {
        for (const auto& [shown, peer] : m_windows) peer->MenuItemChanged(*item);
    }
}

void QtToolkit::MenuChanged(MenuItem& menu) {
    // Each window that shows the menu builds its bar afresh.
    for (const auto& [shown, peer] : m_windows) {
        if (peer->ShowsMenuItem(menu)) peer->SyncMenuBar();
    }
}

void QtToolkit::BringToFront(Window& window) {
    if (WindowPeer* peer = PeerOf(&window)) peer->BringToFront();
}

void QtToolkit::FocusChanged(RectControl& control) {
    if (m_followingFocus) return;
    if (QWidget* widget = ControlWidget(control)) widget->setFocus(Qt::OtherFocusReason);
}

void QtToolkit::FollowFocus(QWidget* now) {
    auto* peer = dynamic_cast<ControlPeer*>(now);
    if (!peer || m_followingFocus) return;
    QScopedValueRollback following(m_followingFocus, true);
    Guard([peer] {
        RectControl& control = peer->Model();
        const Ref<Window> window = control.ParentWindow();
        if (window && window->Focus().get() != &control) window->SetFocusTo(control);
    });
}

void QtToolkit::MessageBox(const std::string& text) {
    // No parent: a window closed while the box is open must not take the box
    // with it.
    QMessageBox box;
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtToolkit::Beep() {
    if (m_onBeep) m_onBeep();
    else QApplication::beep();
    // Many desktops sound no bell: a field refusing a key also shows it.
    CueRefusedKey();
}

int QtToolkit::Run() {
    if (!m_quitRequested) {
        QScopedValueRollback running(m_running, true);
        m_exitCode = QApplication::exec();
    }
    m_quitRequested = false;
    return m_exitCode;
}

void QtToolkit::Quit(int exitCode) {
    if (m_quitRequested) return;
    m_quitRequested = true;
    m_exitCode = exitCode;
    if (m_running) QCoreApplication::exit(exitCode);
}

void QtToolkit::Yield() {
    // The timer is the event that ends the wait when nothing else comes.
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(kTickMilliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::int32_t QtToolkit::Ticks() {
    const qint64 ticks = m_clock.elapsed() * 60 / 1000;
    // The count wraps as a signed 32-bit number does.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

QWidget* QtToolkit::WindowWidget(const Window& window) const { return PeerOf(&window); }

WindowPeer* PeerShowing(const Window& window) {
    const auto* toolkit = HasToolkit() ? dynamic_cast<const QtToolkit*>(&CurrentToolkit()) : nullptr;
    return toolkit ? static_cast<WindowPeer*>(toolkit->WindowWidget(window)) : nullptr;
}

QWidget* QtToolkit::ControlWidget(const RectControl& control) const {
    const Ref<Window> window = control.ParentWindow();
    const WindowPeer* peer = PeerOf(window.get());
    const ControlPeer* controlPeer = peer ? peer->Find(control) : nullptr;
    return controlPeer ? &controlPeer->Widget() : nullptr;
}

}  // namespace fw
