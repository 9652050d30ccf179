#include "framework/qt/WindowPeer.h"

#include "framework/qt/AreaPeer.h"
#include "framework/qt/ControlPeer.h"
#include "framework/qt/Conversions.h"
#include "framework/qt/KeyCodes.h"
#include "framework/qt/MenuBarPeer.h"
#include "framework/qt/Mirrors.h"
#include "framework/qt/PeerFactory.h"
#include "framework/qt/Placement.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/Unhandled.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace fw {

namespace {

// The frame the window manager drew around the last window seen shown: a
// window never shown yet gets the same, so that it is placed by its outer size.
QMargins& LastFrameSeen() {
    static QMargins frame;
    return frame;
}

}  // namespace

class WindowPeer::ContentArea final : public QWidget {
public:
    explicit ContentArea(WindowPeer& owner) : QWidget(&owner), m_owner(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        Guard([&] { m_owner.Model().UserMouseDown(at.x(), at.y()); });
    }
    void resizeEvent(QResizeEvent*) override { m_owner.ContentResized(); }

private:
    WindowPeer& m_owner;
};

WindowPeer::WindowPeer(Ref<Window> model) : m_model(std::move(model)), m_content(new ContentArea(*this)) {
    setCentralWidget(m_content);
    m_placedSize = ContentSize();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this && now != menuWidget()) m_lastFocus = now;
    });
}

QWidget& WindowPeer::Content() const { return *m_content; }

void WindowPeer::AddControl(RectControl& control) {
    if (Find(control)) return;
    ControlPeer* peer = MakePeer(control, *m_content);
    if (!peer) return;
    m_controls.push_back(peer);
    peer->SyncAll();
    RefreshStates();
    RefreshTabOrder();
    NameLoneTextArea();
}

void WindowPeer::NameUntitled() {
    // Qt gives the window manager the program's name as the title of a
    // window that has none, and the title bar shows it; assistive technology
    // is told the same name, where Qt would leave the window unnamed.
    const bool untitled = m_model->Title().empty();
    setAccessibleName(untitled ? QGuiApplication::applicationDisplayName() : QString());
}

void WindowPeer::NameLoneTextArea() {
    // A window that holds a text area alone is a page to read (the Info
    // window's help text): no label stands beside the text, and the window's
    // title is what tells a sighted user what it holds. Assistive technology
    // names the text by it too; Qt would leave it unnamed.
    auto* area = m_controls.empty() ? nullptr : dynamic_cast<AreaPeer*>(m_controls.front());
    if (area) area->setAccessibleName(m_controls.size() == 1 ? windowTitle() : QString());
}

ControlPeer* WindowPeer::Find(const RectControl& control) const {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const ControlPeer* peer) { return &peer->Model() == &control; });
    return found == m_controls.end() ? nullptr : *found;
}

void WindowPeer::SyncAll() {
    for (const PropertyBase* property : m_model->Properties()) {
        if (property->Name() != "Visible") Sync(property->Name());
    }
    Sync("Visible");
}

void WindowPeer::Sync(std::string_view name) {
    constexpr auto resize = [](WindowPeer& peer) {
        if (!peer.m_followingUser) peer.ResizeContent();
    };
    constexpr auto limits = [](WindowPeer& peer) { peer.ApplySizeLimits(); };
    constexpr auto flags = [](WindowPeer& peer) { peer.ApplyFlags(); };
    constexpr auto background = [](WindowPeer& peer) { peer.ApplyBackground(); };
    static constexpr Mirror<WindowPeer> kMirrors[] = {
        {"Title",
         [](WindowPeer& peer) {
             peer.setWindowTitle(ToQString(peer.m_model->Title()));
             peer.NameUntitled();
             peer.NameLoneTextArea();
         }},
        {"Width", resize},
        {"Height", resize},
        {"MinWidth", limits},
        {"MinHeight", limits},
        {"MaxWidth", limits},
        {"MaxHeight", limits},
        {"Resizeable", limits},
        {"CloseButton", flags},
        {"MinimizeButton", flags},
        {"MaximizeButton", flags},
        {"HasBackColor", background},
        {"BackColor", background},
        {"Frame", flags},
        {"MenuBar", [](WindowPeer& peer) { peer.SyncMenuBar(); }},
        {"Visible",
         [](WindowPeer& peer) {
             if (!peer.m_model->Visible()) {
                 peer.NoteFrame();
                 peer.hide();
             } else if (peer.m_shownOnce) peer.ShowPlaced();
             else peer.ShowWhenIdle();
         }},
    };
    static_assert(NamesProperties(kMirrors));
    MirrorChange(kMirrors, *this, name);
}

void WindowPeer::ShowWhenIdle() {
    // The code that made the window usually goes on to set its title, size
    // and menu bar, in an Open handler or right after the constructor: the
    // window is mapped once that code is done, so that it appears as it was
    // meant to and a window manager places it at its real size.
    if (m_showPending) return;
    m_showPending = true;
    QTimer::singleShot(0, this, [this] {
        m_showPending = false;
        if (m_model->Visible() && !m_model->IsClosed() && !m_shownOnce) ShowPlaced();
    });
}

void WindowPeer::ShowPlaced() {
    if (!isVisible()) Place();
    show();
}

void WindowPeer::Place() {
    const std::int32_t code = m_model->Placement();
    QScreen* screen = nullptr;
    if (code == 0) {
        screen = QGuiApplication::primaryScreen();
    } else if (code == 3) {
        const Ref<Window> front = FrontWindow(m_model.get());
        const WindowPeer* opener = front ? PeerShowing(*front) : nullptr;
        screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    }
    if (!screen) return;
    // Qt knows a hidden window's frame only as last seen while shown; the
    // window is placed by the inside of its frame, which Qt hands the window
    // manager alike before and after the first showing.
    const QMargins frame = m_frame.isNull() ? LastFrameSeen() : m_frame;
    const QPoint corner = CentredFrameCorner(screen->availableGeometry(), size().grownBy(frame));
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

void WindowPeer::BringToFront() {
    ShowPlaced();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void WindowPeer::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    NoteFrame();
}

void WindowPeer::NoteFrame() {
    const QMargins frame = isVisible() && windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (!frame.isNull()) m_frame = LastFrameSeen() = frame;
}

void WindowPeer::showEvent(QShowEvent* event) {
    // A window opens with no control focused unless code chose one: the
    // frame holds the focus itself, or Qt would give it to the first control
    // in its focus chain when the window becomes active.
    if (!m_shownOnce && !m_model->Focus()) setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
    QMainWindow::showEvent(event);
}

bool WindowPeer::focusNextPrevChild(bool next) {
    QWidget* focused = QApplication::focusWidget();
    const bool onControl = std::any_of(m_controls.begin(), m_controls.end(), [&](const ControlPeer* peer) {
        return focused && (&peer->Widget() == focused || peer->Widget().isAncestorOf(focused));
    });
    if (onControl) return QMainWindow::focusNextPrevChild(next);
    // From no control, Tab goes to the first control in the tab order and
    // Shift+Tab to the last.
    std::vector<ControlPeer*> order = TabOrder();
    if (!next) std::reverse(order.begin(), order.end());
    for (ControlPeer* peer : order) {
        QWidget& widget = peer->Widget();
        if ((widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isVisibleTo(this) && widget.isEnabled()) {
            widget.setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

void WindowPeer::ControlChanged(const RectControl& control, std::string_view name) {
    ControlPeer* peer = Find(control);
    if (!peer) return;
    // A change of whether a control shows or is enabled can show, hide,
    // enable or disable others (those a group box encloses); a change of
    // whether a control takes the focus, or of its place in the tab order,
    // reorders them all.
    constexpr auto states = [](WindowPeer& window) { window.RefreshStates(); };
    constexpr auto order = [](WindowPeer& window) { window.RefreshTabOrder(); };
    static constexpr Mirror<WindowPeer> kWholeWindow[] = {
        {"Visible", states}, {"Enabled", states},     {"InitialParent", states},
        {"TabStop", states}, {"AcceptFocus", states}, {"TabIndex", order},
    };
    static_assert(NamesProperties(kWholeWindow));
    if (!MirrorChange(kWholeWindow, *this, name)) peer->Sync(name);
}

MenuBarPeer* WindowPeer::ShownMenuBar() const { return dynamic_cast<MenuBarPeer*>(menuWidget()); }

QWidget* WindowPeer::EditTarget() const {
    QWidget* focused = focusWidget();
    if (!focused || focused != menuWidget()) return focused;
    // A control hidden or disabled since cannot take the focus back.
    const bool canHold = m_lastFocus && m_lastFocus->isVisibleTo(this) && m_lastFocus->isEnabled();
    return canHold ? m_lastFocus.data() : nullptr;
}

bool WindowPeer::ShowsMenuItem(const MenuItem& item) const {
    const MenuBarPeer* bar = ShownMenuBar();
    return bar && bar->Shows(item);
}

void WindowPeer::MenuItemChanged(const MenuItem& item) {
    MenuBarPeer* bar = ShownMenuBar();
    if (bar && !bar->ItemChanged(item)) SyncMenuBar();
}

void WindowPeer::SyncMenuBar() {
    // The content passes through other sizes while the frame makes room for
    // the bar; neither the model nor the locked controls follow those.
    QScopedValueRollback reframing(m_reframing, true);
    const Ref<MenuBar> bar = m_model->MenuBar();
    // The bar replaced is deleted once the current event is over: the command
    // that changed the menus may have come from one of its own items.
    auto* shown = bar ? new MenuBarPeer(bar, *this) : nullptr;
    setMenuBar(shown);
    // In a shown window the new bar would otherwise appear, and its shortcuts
    // work, only once Qt has handled the next events.
    if (shown) shown->show();
    ResizeContent();
    m_placedSize = m_content->size();
}

void WindowPeer::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        NoteFrame();
        Guard([this] { m_model->UserActivated(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        Guard([this] { m_model->UserMinimized(isMinimized()); });
    }
}

void WindowPeer::closeEvent(QCloseEvent* event) {
    // The model closes the window (and so this peer) unless CancelClose
    // refuses or the window has no close box.
    event->ignore();
    Guard([this] { m_model->UserCloseRequest(); });
}

void WindowPeer::keyPressEvent(QKeyEvent* event) {
    // A key that no control took: the window's own KeyDown.
    bool claimed = false;
    for (const std::string& key : KeyStrings(*event)) {
        Guard([&] { claimed = m_model->UserKeyDown(key) || claimed; });
    }
    event->setAccepted(claimed);
}

void WindowPeer::ContentResized() {
    if (m_reframing) return;
    const QSize size = m_content->size();
    const QSize growth = size - m_placedSize;
    m_placedSize = size;
    Guard([&] {
        for (ControlPeer* peer : m_controls) peer->Anchor(growth);
        if (size == ContentSize()) return;
        // The user resized the window: the model's size follows.
        QScopedValueRollback following(m_followingUser, true);
        m_model->Width.Set(size.width());
        m_model->Height.Set(size.height());
    });
}

QSize WindowPeer::ContentSize() const { return ToQSize(m_model->Width(), m_model->Height()); }

void WindowPeer::LayOut() {
    // A hidden frame would lay itself out only when shown.
    layout()->invalidate();
    layout()->activate();
}

QSize WindowPeer::FrameExtra() {
    // What the frame adds around the content (a menu bar).
    LayOut();
    return size() - m_content->size();
}

void WindowPeer::ResizeContent() {
    ApplySizeLimits();
    resize(ContentSize() + FrameExtra());
    // The content takes its size at once, shown or not: the locked controls
    // are placed against it.
    LayOut();
}

void WindowPeer::ApplySizeLimits() {
    const QSize extra = FrameExtra();
    if (m_model->Resizeable()) {
        m_content->setMinimumSize(ToQSize(m_model->MinWidth(), m_model->MinHeight()));
        m_content->setMaximumSize(ToQSize(m_model->MaxWidth(), m_model->MaxHeight()));
    } else {
        m_content->setFixedSize(ContentSize());
    }
    setMinimumSize(m_content->minimumSize() + extra);
    setMaximumSize(m_content->maximumSize() + extra);
}

void WindowPeer::ApplyFlags() {
    constexpr std::int32_t kDialogFrame = 2;
    Qt::WindowFlags flags = m_model->Frame() == kDialogFrame ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, m_model->CloseButton());
    flags.setFlag(Qt::WindowMinimizeButtonHint, m_model->MinimizeButton());
    flags.setFlag(Qt::WindowMaximizeButtonHint, m_model->MaximizeButton());
    if (flags == windowFlags()) return;
    // Changing the flags hides a shown window.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
}

void WindowPeer::ApplyBackground() {
    QPalette colours;
    if (m_model->HasBackColor()) colours.setColor(QPalette::Window, ToQColor(m_model->BackColor()));
    m_content->setPalette(colours);
    m_content->setAutoFillBackground(m_model->HasBackColor());
}

void WindowPeer::RefreshStates() {
    bool reordered = false;
    for (ControlPeer* peer : m_controls) reordered = peer->RefreshState() || reordered;
    if (reordered) RefreshTabOrder();
}

std::vector<ControlPeer*> WindowPeer::TabOrder() const {
    // By TabIndex, ties in creation order.
    std::vector<ControlPeer*> order = m_controls;
    std::stable_sort(order.begin(), order.end(), [](const ControlPeer* a, const ControlPeer* b) {
        return a->Model().TabIndex() < b->Model().TabIndex();
    });
    return order;
}

void WindowPeer::RefreshTabOrder() {
    // Qt orders only widgets that take the focus some way, and passes over
    // those that are hidden or disabled as the focus moves: the chain links
    // every widget that may take it, whether it shows now or not.
    QWidget* previous = nullptr;
    for (ControlPeer* peer : TabOrder()) {
        QWidget& widget = peer->Widget();
        if (widget.focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, &widget);
        previous = &widget;
    }
}

}  // namespace fw
