#pragma once
// The peer of a framework window: a main-window frame whose central widget,
// the content, is the window's content area in the model's coordinates (a
// menu bar, when there is one, sits above it). The content holds the control
// peers, moves them by their locks as the window is resized, and passes
// clicks and keys that no control takes to the window's own events. The
// user's close goes to the model, which decides whether the window closes,
// a window the user brings forward becomes the model's front window, and one
// the user minimises is never the front window until it is brought back.
//
// Each time a hidden window is shown it is placed by its Placement code: 0
// centres it on the primary screen, 3 on the screen of the window in front
// (the window it was opened from), both within the area the desktop leaves
// free and with the title bar kept on the screen (see Placement.h); other
// codes leave the place to the window manager. Frame code 2 makes a
// dialog-type window, which window managers treat as a transient box; the
// other codes make ordinary windows. For assistive technology, a window
// without a title is named by the program's name, as its title bar shows it,
// and a text area that the window holds alone by the window's title.

#include "framework/ui/Window.h"

#include <QMainWindow>
#include <QPointer>

#include <string_view>
#include <vector>

namespace fw {

class ControlPeer;
class MenuBarPeer;

class WindowPeer final : public QMainWindow {
public:
    explicit WindowPeer(Ref<Window> model);

    Window& Model() const { return *m_model; }
    const Ref<Window>& ModelRef() const { return m_model; }
    QWidget& Content() const;

    // Makes the peer of a control of this window, unless it has one.
    void AddControl(RectControl& control);
    ControlPeer* Find(const RectControl& control) const;

    // Mirrors every property of the window (Visible last). A window is first
    // shown once the current event is over, with what was set until then.
    void SyncAll();
    // Mirrors a property of the window.
    void Sync(std::string_view name);
    // Mirrors a property of one of the window's controls.
    void ControlChanged(const RectControl& control, std::string_view name);

    // Shows the window (placed, when it was hidden), brings it back when it
    // is minimised, raises it and makes it the active window.
    void BringToFront();

    // The control that the window's edit commands act on: the focused one,
    // or, while the menu bar holds the focus for an open menu, the one that
    // held it before.
    //
    // Qt hands the window's focus to the bar at once when the menus are
    // reached from the keyboard, and for a moment each time the pointer or
    // an arrow key moves from one open menu to the next, as the next one
    // opens; on X11 it tells of that move only once the next menu is open.
    // So the window keeps, as the focus moves, the last of its widgets other
    // than the bar to take it.
    QWidget* EditTarget() const;

    // Whether the window's menu bar is, or holds, the item.
    bool ShowsMenuItem(const MenuItem& item) const;
    // Mirrors a property of an item of the window's menu bar.
    void MenuItemChanged(const MenuItem& item);
    // Builds the window's menu bar afresh from the model's (or removes it);
    // the content keeps the model's size.
    void SyncMenuBar();

protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class ContentArea;

    // Shows a window that was never shown once the current event is over.
    void ShowWhenIdle();
    // Shows the window, placed by its Placement code when it was hidden.
    void ShowPlaced();
    void Place();
    // Keeps the frame the window manager drew around the shown window.
    void NoteFrame();
    void ContentResized();
    QSize ContentSize() const;
    void LayOut();
    QSize FrameExtra();
    void ResizeContent();
    void ApplySizeLimits();
    void ApplyFlags();
    void ApplyBackground();
    // Names a window without a title by the program's name.
    void NameUntitled();
    // Names a text area that the window holds alone by the window's title.
    void NameLoneTextArea();
    void RefreshStates();
    std::vector<ControlPeer*> TabOrder() const;
    void RefreshTabOrder();
    MenuBarPeer* ShownMenuBar() const;

    Ref<Window> m_model;
    ContentArea* m_content = nullptr;
    // In creation order; the content owns them.
    std::vector<ControlPeer*> m_controls;
    // The content size that the controls' positions refer to.
    QSize m_placedSize;
    // Set while the user's resize is written back to the model.
    bool m_followingUser = false;
    // Set while the frame grows or shrinks around the content for a menu bar.
    bool m_reframing = false;
    bool m_shownOnce = false;
    bool m_showPending = false;
    // The frame the window manager draws around the window, as last seen
    // while it was shown; none until then.
    QMargins m_frame;
    // The last widget of the window other than its menu bar to have taken
    // the application's focus.
    QPointer<QWidget> m_lastFocus;
};

}  // namespace fw
