/*
 * Drives the real Qt widgets behind the framework's controls and checks both the widgets and the
 * model. The tests cover mouse presses on buttons and radio buttons, group boxes that hide and
 * disable what they enclose, text fields and areas that keep their limit and line endings, label
 * and font settings, the canvas, and pictures turned into images without a copy. WidgetOf finds
 * the Qt widget for a control, and the recorder holds the events the model raised. Most tests use
 * the sample form the fixture builds.
 */
#include "MessageBoxes.h"
#include "QtFixture.h"

#include "framework/qt/Conversions.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST_F(QtToolkitTest, APressRaisesMouseDownOnAnEnabledButtonOnly) {
    // A press alone raises MouseDown, at the press's point in widget coordinates. Neither the
    // release that follows nor the click on the disabled button may add a call.
    QTest::mousePress(WidgetOf(*form.button), Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"button MouseDown 7,9"}) << "raised at the press";
    QTest::mouseRelease(WidgetOf(*form.button), Qt::LeftButton, {}, QPoint(7, 9));
    QTest::mouseClick(WidgetOf(*form.idle), Qt::LeftButton);
    EXPECT_EQ(recorder->calls.size(), 1u) << "a disabled button raises nothing";
    EXPECT_NE(WidgetOf(*form.idle)->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black))
        << "its caption keeps the disabled look";
    // Once the button is enabled, the same kind of click raises MouseDown at its own point, 1,2.
    form.idle->Enabled.Set(true);
    QTest::mouseClick(WidgetOf(*form.idle), Qt::LeftButton, {}, QPoint(1, 2));
    EXPECT_EQ(recorder->calls.back(), "idle MouseDown 1,2");
}

TEST_F(QtToolkitTest, AMessageBoxOpenedAtThePressLeavesTheButtonUp) {
    // The MouseDown handler opens a modal message box from inside the press. The answers callback
    // runs while that box is open.
    recorder->onMouseDown = [] { fw::MsgBox("Enter a value.\n"); };
    const MessageBoxAnswers answers([](QMessageBox& box) {
        // The user lets go of the mouse over the box, then closes it.
        QTest::mouseRelease(box.windowHandle(), Qt::LeftButton);
        box.accept();
    });
    auto* button = WidgetOf<QPushButton>(*form.button);
    // The press goes to the top-level window's handle, at the button's centre mapped into window
    // coordinates. Qt then routes it to the button as it would a real press.
    QTest::mousePress(button->window()->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(button->window(), button->rect().center()));
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{"Enter a value.\n"});
    EXPECT_EQ(recorder->calls.size(), 1u);
    // The release reached the box and never the button. Even so, the button must not be left drawn
    // as pressed.
    EXPECT_FALSE(button->isDown());
}

TEST_F(QtToolkitTest, OnlyAUsersClickOnAnUnchosenRadioButtonRaisesAction) {
    auto* first = WidgetOf<QRadioButton>(*form.first);
    auto* second = WidgetOf<QRadioButton>(*form.second);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(form.first->Value());
    EXPECT_TRUE(first->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(form.first->Value());
    EXPECT_FALSE(first->isChecked()) << "the model turned the set's other button off";
    EXPECT_TRUE(second->isChecked());
    // A second click on the button already chosen raises no Action, so only two calls are
    // recorded.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->isChecked()) << "a click on the chosen button keeps it chosen";
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first Action", "second Action"}));

    // A value set from code still moves the check in Qt and turns the set's other button off.
    form.first->Value.Set(true);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(recorder->calls.size(), 2u) << "a value set by code raises nothing";
}

TEST_F(QtToolkitTest, HidingAGroupBoxHidesWhatItEnclosesAtItsWindowPlace) {
    QWidget* first = WidgetOf(*form.first);
    EXPECT_EQ(first->geometry(), QRect(30, 78, 180, 20)) << "window coordinates, though inside the group";
    form.group->Visible.Set(false);
    EXPECT_FALSE(WidgetOf(*form.group)->isVisible());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(WidgetOf(*form.second)->isVisible());
    EXPECT_TRUE(form.first->Visible()) << "the model keeps the control's own flag";
    form.group->Visible.Set(true);
    EXPECT_TRUE(first->isVisible());
    // The control's own Visible flag wins over its group. Hiding and then showing the group must
    // leave the first button hidden.
    form.first->Visible.Set(false);
    form.group->Visible.Set(false);
    form.group->Visible.Set(true);
    EXPECT_FALSE(first->isVisible()) << "a control hidden itself stays hidden when its group shows";
    // Disabling the group disables the Qt widgets it encloses too.
    form.group->Enabled.Set(false);
    EXPECT_FALSE(WidgetOf(*form.second)->isEnabled());
}

TEST_F(QtToolkitTest, TypingAndPastingKeepToTheLimitButCodeMaySetAnyText) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->SetFocus();
    QTest::keyClicks(field, "1234567");
    EXPECT_EQ(field->text(), "12345");
    EXPECT_EQ(form.field->Text(), "12345");
    // Backspace goes through Press, so KeyDown sees it before the field deletes the last digit.
    Press(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(form.field->Text(), "1234") << "the field acts on a key KeyDown let through";

    // The clipboard holds four characters: an e with an acute accent, then "xyz". With one
    // character of room left, only the accented e fits. The é is two UTF-8 bytes yet counts as
    // one.
    QApplication::clipboard()->setText(QString::fromUtf8("\xC3\xA9xyz"));
    field->paste();
    EXPECT_EQ(form.field->Text(), "1234\xC3\xA9") << "a paste is cut to the room left";
    const std::size_t keysSeen = recorder->keys.size();
    // With everything selected, Ctrl+V replaces the whole text with four characters, which fit the
    // limit.
    field->selectAll();
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(field->text(), QString::fromUtf8("\xC3\xA9xyz"));
    EXPECT_EQ(recorder->keys.size(), keysSeen) << "Ctrl+V pastes without reaching KeyDown";

    const std::string result = "a text longer than the limit";
    // Text set from code may pass the limit and is shown whole. Typing at its end then adds
    // nothing.
    form.field->Text.Set(result);
    EXPECT_EQ(field->text().toStdString(), result);
    field->end(false);
    QTest::keyClicks(field, "9");
    EXPECT_EQ(form.field->Text(), result) << "nothing is added past the limit";
}

TEST_F(QtToolkitTest, ATextAreaShowsCrLinesAndWritesTheUsersEditsBack) {
    auto* area = WidgetOf<QPlainTextEdit>(*form.area);
    EXPECT_EQ(area->toPlainText(), "A text area\nwith two lines");
    // The model keeps line breaks as carriage returns, and the widget shows them as newlines.
    form.area->Text.Set("one\rtwo");
    form.area->LimitText.Set(10);
    form.area->SetFocus();
    area->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("\nthree\nfour");
    // "one\rtwo" is seven characters, so a limit of 10 leaves room for three. The pasted
    // "\nthree\nfour" is cut to "\nth", and the caret ends at 10.
    area->paste();
    EXPECT_EQ(form.area->Text(), "one\rtwo\rth");
    EXPECT_EQ(area->toPlainText(), "one\ntwo\nth");
    EXPECT_EQ(area->textCursor().position(), 10);
    // Turning ScrollbarVertical off sets Qt's policy to always off.
    form.area->ScrollbarVertical.Set(false);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    form.area->ReadOnly.Set(true);
    QTest::keyClicks(area, "x");
    EXPECT_EQ(form.area->Text(), "one\rtwo\rth");
}

// How many of the image's pixels have the colour.
int Count(const QImage& image, const QColor& colour) {
    // Only exact colour matches count, so edge pixels drawn in a nearby shade are left out.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

TEST_F(QtToolkitTest, ATextAreaHidesItsSelectionWithoutTheFocusAndDrawsAFocusRingWithIt) {
    auto* area = WidgetOf<QPlainTextEdit>(*form.area);
    form.area->SetFocus();
    area->selectAll();
    const QColor highlight = area->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_GT(Count(area->viewport()->grab().toImage(), highlight), 100) << "the focused area shows its selection";
    // The grab takes the whole widget, frame included, while the area has the focus. It is kept
    // for the ring comparison below.
    const QImage ringed = area->grab().toImage();

    form.field->SetFocus();
    EXPECT_EQ(Count(area->viewport()->grab().toImage(), highlight), 0) << "HideSelection";
    EXPECT_TRUE(area->textCursor().hasSelection()) << "the selection is kept";
    // With HideSelection off, the unfocused area draws its kept selection in the inactive
    // highlight colour.
    form.area->HideSelection.Set(false);
    EXPECT_GT(Count(area->viewport()->grab().toImage(), area->palette().color(QPalette::Inactive, QPalette::Highlight)),
              100);

    // The ring shows on the frame's top edge while the area has the focus.
    const QPoint edge(area->width() / 2, 0);
    const QImage unfocused = area->grab().toImage();
    // A pixel on the top edge differs between the focused and unfocused grabs, which shows that
    // the ring was drawn.
    EXPECT_NE(ringed.pixelColor(edge), unfocused.pixelColor(edge));
    form.area->SetFocus();
    form.area->UseFocusRing.Set(false);
    EXPECT_EQ(area->grab().toImage().pixelColor(edge), unfocused.pixelColor(edge)) << "UseFocusRing off";
}

TEST_F(QtToolkitTest, LabelsShowPlainTextWithLineBreaksAndLetTheMouseThrough) {
    auto* warning = WidgetOf<QLabel>(*form.warning);
    EXPECT_EQ(warning->text(), "Warning: Negative chi-square\ndifference");
    EXPECT_EQ(warning->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_TRUE(warning->wordWrap());
    // Text that looks like markup is shown literally, because the label's format is plain text.
    form.warning->Text.Set("<b>not markup</b>");
    EXPECT_EQ(warning->textFormat(), Qt::PlainText);
    // Clicks pass through the label to whatever lies beneath it.
    EXPECT_TRUE(warning->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(warning->palette().color(QPalette::WindowText), QColor(0xDD, 0x00, 0x00));
}

TEST_F(QtToolkitTest, FontsAreTheSerifAndMonospaceFamiliesAtPixelSizes) {
    const QFont serif = WidgetOf(*form.heading)->font();
    EXPECT_EQ(serif.pixelSize(), 14);
    EXPECT_EQ(QFontInfo(serif).family(), "Liberation Serif");
    const QFont mono = WidgetOf(*form.field)->font();
    EXPECT_EQ(mono.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(mono).family(), "Liberation Mono");
    const QFont system = WidgetOf(*form.note)->font();
    // The note uses the application's font family, in bold.
    EXPECT_EQ(system.family(), QApplication::font().family());
    EXPECT_TRUE(system.bold());
    // A TextSize of 0 falls back to the application font's point size.
    form.note->TextSize.Set(0);
    EXPECT_EQ(WidgetOf(*form.note)->font().pointSizeF(), QApplication::font().pointSizeF()) << "0 is the default";
}

TEST_F(QtToolkitTest, TheCanvasDrawsItsBackdropAndReportsThePointer) {
    QWidget* banner = WidgetOf(*form.banner);
    const QImage drawn = banner->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(0, 10), QColor(0, 128, 0));
    // Enter and leave events are sent straight to the canvas widget. The recorder must log
    // MouseEnter and then MouseExit, in that order.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), banner->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(banner, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(banner, &leave);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"banner MouseEnter", "banner MouseExit"}));

    // Sixteen bytes of pixels are far short of what 400 by 40 pixels need. Such a picture draws
    // nothing over the green backdrop.
    form.banner->Backdrop.Set(std::make_shared<fw::Picture>(400, 40, std::vector<std::uint8_t>(16)));
    EXPECT_NE(banner->grab().toImage().pixelColor(0, 10), QColor(0, 128, 0))
        << "a picture short of pixels draws nothing";
}

TEST(PictureImageTest, TheImageDrawnIsTheDecodedPixelsThemselvesAndKeepsThemAsLongAsItLives) {
    // A picture on screen costs its decoded size once, not twice.
    fw::Ref<fw::Picture> picture = SampleBanner(400, 40);
    // The weak pointer watches the picture's lifetime without keeping it alive.
    const std::weak_ptr<fw::Picture> decoded = picture;
    QImage image = fw::ToImage(picture);
    // Equal pointers show that the image reads the picture's own RGBA buffer.
    EXPECT_EQ(image.constBits(), picture->Rgba().data()) << "no copy of the pixels";
    EXPECT_EQ(image.format(), QImage::Format_RGBA8888);

    // Dropping the test's only strong reference leaves the image as the picture's sole keeper.
    picture.reset();
    ASSERT_FALSE(decoded.expired()) << "the image keeps the picture it shows";
    EXPECT_EQ(image.pixelColor(0, 10), QColor(0, 128, 0));
    QImage copy = image;
    image = QImage();
    EXPECT_FALSE(decoded.expired()) << "so does each copy of the image";
    copy = QImage();
    EXPECT_TRUE(decoded.expired()) << "and lets it go with the last one";

    // A null picture gives a null image.
    EXPECT_TRUE(fw::ToImage(nullptr).isNull());
}

}  // namespace
