/*
 * Checks how the Qt window peer follows the window model. It covers state given before the peer
 * exists and what a window first shows. It also covers sizes and the user's resize, locks as the
 * window changes size, and coordinates at the ends of the 32-bit range. Finally it covers clicks
 * no control takes, and closing, including handlers that close other windows or throw.
 */
#include "QtFixture.h"
#include "ScriptedWindow.h"

#include "framework/menus/MenuBar.h"
#include "framework/qt/Conversions.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QWindow>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Everything is set inside NewScriptedWindow before the window's peer exists. Controls() keeps the
// order of Add, so index 1 is the radio, 2 the field and 3 the button; the radio is hidden only
// because its parent "group" is.
TEST_F(QtToolkitTest, ControlsMadeBeforeTheWindowsPeerShowInTheStateTheyWereGiven) {
    auto made = NewScriptedWindow([](ScriptedWnd& window) {
        window.Width.Set(240);
        window.Height.Set(120);
        window.Add<fw::GroupBox>("group")->Visible.Set(false);
        Place(*window.Add<fw::RadioButton>("radio", "group"), 10, 10, 100, 20);
        auto field = window.Add<fw::TextField>("field");
        Place(*field, 20, 80, 80, 20);
        field->Text.Set("made early");
        window.Add<fw::BevelButton>("button")->Enabled.Set(false);
    });
    auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*made));
    EXPECT_EQ(frame->centralWidget()->size(), QSize(240, 120));
    auto* field = dynamic_cast<QLineEdit*>(toolkit.ControlWidget(*made->Controls()[2]));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "made early");
    EXPECT_EQ(field->geometry(), QRect(20, 80, 80, 20));
    EXPECT_FALSE(toolkit.ControlWidget(*made->Controls()[1])->isVisible()) << "its group box is hidden";
    EXPECT_FALSE(toolkit.ControlWidget(*made->Controls()[3])->isEnabled());
}

// Records what a window looks like each time it is shown.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(QMainWindow& frame) : m_frame(frame) { frame.installEventFilter(this); }
    // Each Show is written as the title, the content size, and whether menus and a close box are
    // present. Returning false lets the frame still handle the event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shows.push_back(
                m_frame.windowTitle().toStdString() + " " + std::to_string(m_frame.centralWidget()->width()) + "x" +
                std::to_string(m_frame.centralWidget()->height()) + (m_frame.menuWidget() ? " with menus" : "") +
                (m_frame.windowFlags() & Qt::WindowCloseButtonHint ? "" : " no close box"));
        }
        return false;
    }
    std::vector<std::string> shows;

private:
    QMainWindow& m_frame;
};

TEST_F(QtToolkitTest, AWindowIsFirstShownWithWhatTheCodeThatMadeItSet) {
    auto made = NewTestWindow();
    auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*made));
    ShowWatcher watcher(*frame);
    made->Title.Set("Made");
    made->Width.Set(250);
    made->Height.Set(150);
    made->CloseButton.Set(false);
    made->MenuBar.Set(std::make_shared<fw::MenuBar>());
    made->MenuBar()->Append(std::make_shared<fw::MenuItem>());
    // The first show comes only after the event loop runs, so the settings made before it all
    // appear together in one entry.
    ASSERT_TRUE(QTest::qWaitFor([frame] { return frame->isVisible(); }));
    EXPECT_EQ(watcher.shows, std::vector<std::string>{"Made 250x150 with menus no close box"});

    made->Hide();
    made->Show();
    // A second Show happens at once: with no wait, the watcher already holds two entries.
    EXPECT_EQ(watcher.shows.size(), 2u) << "a window shown before shows again at once";
    auto closed = NewTestWindow();
    // A window closed before it was ever shown loses its peer once pending events run.
    closed->Close();
    QTest::qWait(0);
    EXPECT_EQ(toolkit.WindowWidget(*closed), nullptr);
}

TEST_F(QtToolkitTest, TheContentIsTheModelsSizeAndTheModelFollowsTheUsersResize) {
    auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*window));
    EXPECT_EQ(frame->centralWidget()->size(), QSize(420, 300));
    EXPECT_EQ(frame->windowTitle(), "Toolkit sample");
    window->Width.Set(500);
    EXPECT_EQ(frame->centralWidget()->width(), 500);
    frame->resize(460, 320);
    QTest::qWait(0);
    EXPECT_EQ(window->Width(), 460);
    EXPECT_EQ(window->Height(), 320);

    window->Resizeable.Set(false);
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    window->Resizeable.Set(true);
    window->MaxWidth.Set(600);
    EXPECT_EQ(frame->maximumWidth(), 600);

    window->CloseButton.Set(false);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(frame->isVisible()) << "new window flags leave a shown window shown";
    window->Hide();
    EXPECT_FALSE(frame->isVisible());
    window->Show();
    EXPECT_TRUE(frame->isVisible());
    window->BackColor.Set(fw::Color{0x10, 0x20, 0x30});
    // The point lies on bare background in this form, so it takes the new colour.
    EXPECT_EQ(frame->centralWidget()->grab().toImage().pixelColor(300, 280), QColor(0x10, 0x20, 0x30));
}

TEST_F(QtToolkitTest, LocksMoveOrStretchControlsAsTheWindowGrowsAndShrinks) {
    form.button->LockRight.Set(true);  // moves with the right edge
    form.area->LockLeft.Set(true);     // stretches across
    form.area->LockRight.Set(true);
    form.field->LockBottom.Set(true);  // moves down
    // The window grows by 100 by 50 from 420 by 300. The right-locked button moves from 10 to 110,
    // the area locked on both sides widens from 400 to 500, and the bottom-locked field moves down
    // from 160 to 210.
    window->Width.Set(520);
    window->Height.Set(350);
    EXPECT_EQ(WidgetOf(*form.button)->geometry(), QRect(110, 258, 90, 35));
    EXPECT_EQ(form.button->Left(), 110) << "the model holds the control's place";
    EXPECT_EQ(WidgetOf(*form.area)->geometry(), QRect(10, 190, 500, 60));
    EXPECT_EQ(WidgetOf(*form.field)->geometry(), QRect(138, 210, 80, 20));
    EXPECT_EQ(WidgetOf(*form.heading)->geometry(), QRect(10, 160, 120, 20)) << "unlocked controls stay";
    EXPECT_EQ(WidgetOf(*form.rule)->geometry(), QRect(10, 146, 402, 2));

    // Shrinking to 100 takes away 320: the area becomes 80 wide and the button's left goes to 10 −
    // 320 = −310, kept in the model though off the window. Returning to 420 by 300 gives back the
    // first geometry exactly.
    window->Width.Set(100);
    EXPECT_EQ(WidgetOf(*form.area)->width(), 80);
    EXPECT_EQ(form.button->Left(), -310);
    window->Width.Set(420);
    window->Height.Set(300);
    EXPECT_EQ(WidgetOf(*form.area)->geometry(), QRect(10, 190, 400, 60)) << "back to its first size";
    EXPECT_EQ(WidgetOf(*form.button)->geometry(), QRect(10, 258, 90, 35));
}

TEST_F(QtToolkitTest, CoordinatesNearTheEndsOfTheRangeReachQtClampedAndLocksStopThere) {
    // A control keeps the part of it that lies within the coordinates Qt handles.
    constexpr int kFar = static_cast<int>(fw::kFarthestCoordinate);
    struct Case {
        std::int32_t left, top, width, height;
        QRect shown;
    };
    // Qt gets each edge clamped to ±kFar. The first case's left of INT32_MAX − 5 clamps to kFar
    // and so does its right, leaving width 0. The second ends at INT32_MIN + INT32_MAX = −1,
    // giving width −1 − (−kFar) = kFar − 1. The third clamps its top to kFar with height 0, and
    // its right end to kFar, giving width kFar − 10.
    const Case cases[] = {
        {INT32_MAX - 5, 10, 80, 20, QRect(kFar, 10, 0, 20)},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, QRect(-kFar, -kFar, kFar - 1, kFar - 1)},
        {10, INT32_MAX, INT32_MAX, 20, QRect(10, kFar, kFar - 10, 0)},
    };
    for (const Case& c : cases) {
        Place(*form.button, c.left, c.top, c.width, c.height);
        EXPECT_EQ(WidgetOf(*form.button)->geometry(), c.shown) << c.left << "," << c.top;
        EXPECT_EQ(form.button->Left(), c.left) << "the model keeps its own value";
    }
    form.rule->X1.Set(INT32_MIN);
    form.rule->X2.Set(INT32_MAX);
    // The rule's ends clamp to −kFar and kFar, making it 2 * kFar wide; grab paints it at that
    // size.
    EXPECT_EQ(WidgetOf(*form.rule)->geometry(), QRect(-kFar, 146, 2 * kFar, 2));
    WidgetOf(*form.rule)->grab();

    Place(*form.button, INT32_MAX - 10, 10, 80, 20);
    form.button->LockRight.Set(true);
    Place(*form.area, 10, 190, INT32_MAX - 10, 60);
    form.area->LockLeft.Set(true);
    form.area->LockRight.Set(true);
    // Growing by 100 would take the button's left from INT32_MAX − 10 past INT32_MAX, and the
    // area's width likewise; the locks stop at INT32_MAX. Shrinking by 100 from INT32_MIN + 10
    // stops at INT32_MIN.
    window->Width.Set(520);
    EXPECT_EQ(form.button->Left(), INT32_MAX);
    EXPECT_EQ(form.area->Width(), INT32_MAX);
    Place(*form.button, INT32_MIN + 10, 10, 80, 20);
    window->Width.Set(420);
    EXPECT_EQ(form.button->Left(), INT32_MIN);
}

TEST_F(QtToolkitTest, ClicksThatNoControlTakesReachTheWindow) {
    auto* frame = static_cast<QMainWindow*>(toolkit.WindowWidget(*window));
    // Clicks go through the window system, so Qt finds the widget under the pointer.
    const auto click = [&](QPoint at) {
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, frame->centralWidget()->mapTo(frame, at));
    };
    click(QPoint(300, 270));
    click(QPoint(20, 165));  // on a label, which lets the click through
    EXPECT_EQ(window->events, (std::vector<std::string>{"MouseDown", "MouseDown"}));
    click(QPoint(20, 20));
    EXPECT_EQ(window->events.size(), 3u) << "a canvas without a MouseDown handler passes the click on";
}

TEST_F(QtToolkitTest, TheUsersCloseRaisesCloseAndRemovesThePeer) {
    QWidget* frame = toolkit.WindowWidget(*window);
    frame->close();
    EXPECT_EQ(window->events, std::vector<std::string>{"Close"});
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(toolkit.WindowWidget(*window), nullptr);
    EXPECT_EQ(toolkit.ControlWidget(*form.field), nullptr);
    form.field->Text.Set("after the close");  // must reach no deleted widget
    // Runs pending deleteLater calls so the widgets are really destroyed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(QtToolkitTest, ACloseHandlerMayCloseOthersAndAThrowingHandlerIsContained) {
    auto closer = NewScriptedWindow();
    closer->events.clear();
    closer->onClose = [&] {
        // The handler closes the fixture's window and then throws. The exception reaches the
        // unhandled hook by its message, and the close it was handling does not complete.
        window->Close();
        throw std::runtime_error("handler failed");
    };
    toolkit.WindowWidget(*closer)->close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(unhandled, std::vector<std::string>{"handler failed"});
    EXPECT_FALSE(closer->IsClosed()) << "a Close that threw does not complete";

    closer->onClose = [] {};
    toolkit.WindowWidget(*closer)->close();
    EXPECT_TRUE(closer->IsClosed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(QtToolkitTest, AnExceptionFromAHandlerReachesTheHookAndTheWindowGoesOn) {
    // The hook records NilObjectException by name. The second click, with the handler removed,
    // shows the button still delivers events: both clicks reached the recorder, the first despite
    // its throw.
    recorder->onMouseDown = [] { throw fw::NilObjectException(); };
    QTest::mouseClick(WidgetOf(*form.button), Qt::LeftButton);
    EXPECT_EQ(unhandled, std::vector<std::string>{"NilObjectException"});
    recorder->onMouseDown = nullptr;
    QTest::mouseClick(WidgetOf(*form.button), Qt::LeftButton);
    EXPECT_EQ(recorder->calls.size(), 2u);
}

}  // namespace
