// The main window on the Qt toolkit (offscreen): real key presses through the
// number fields' filters, the Tab order down the columns, and every caption
// and label fitting its control in the fonts the window is drawn with.

#include "difference_window/ControlWnd.h"
#include "framework/app/Services.h"
#include "framework/qt/QtToolkit.h"
#include "framework/qt/Unhandled.h"
#include "tests/framework/qt/ActivateWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainWindowQtTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the window already exists when the beep hook
    // and handler go in; only beeps and exceptions from activation onward are counted.
    MainWindowQtTest() {
        toolkit.OnBeep([this] { ++beeps; });
        fw::SetUnhandledExceptionHandler(
            [this](std::exception_ptr error) { unhandled.push_back(fw::DescribeException(error)); });
        // A false result from activating the window's widget fails the test; the key tests below
        // need the window's widget to hold Qt focus.
        EXPECT_TRUE(ActivateWhenShown(toolkit.WindowWidget(*window)));
    }
    ~MainWindowQtTest() override {
        // The handler is reset to an empty function first, so an exception raised while the
        // members are torn down cannot write into this fixture's vector.
        fw::SetUnhandledExceptionHandler({});
        // gtest evaluates the streamed message only when the expectation fails, so front() is
        // reached only when the list holds at least one description.
        EXPECT_TRUE(unhandled.empty()) << unhandled.front();
    }

    // Each helper finds a control by its form name in the window, so tests name controls just as
    // the records do.
    fw::TextField& Field(const char* name) { return fw::Deref(fw::ControlNamed<fw::TextField>(*window, name)); }
    // The toolkit's widget for the named control lets a test send real Qt events and read Qt
    // focus, palette, fonts and geometry.
    QWidget* WidgetOf(const char* name) {
        return toolkit.ControlWidget(fw::Deref(fw::ControlNamed<fw::RectControl>(*window, name)));
    }
    // UserClick runs the window's own click handling, so choosing a radio shows or hides fields
    // just as a user's click would.
    void Click(const char* radio) { fw::Deref(fw::ControlNamed<fw::RadioButton>(*window, radio)).UserClick(); }
    // The framework's focus, read as a name, or an empty string when no control holds it, so a
    // walk of Tab presses can be compared as a list of names.
    std::string Focused() {
        const fw::Ref<fw::RectControl> focused = window->Focus();
        return focused ? focused->Name() : "";
    }

    // Declared before the window, so the toolkit is built first and destroyed last.
    fw::QtToolkit toolkit;
    fw::Ref<ControlWnd> window = ControlWnd::Instance();
    // Tests set this to zero before a key they judge, so a count of 1 then means that key was
    // refused.
    int beeps = 0;
    std::vector<std::string> unhandled;
};

struct KeyCase {
    const char* title;
    Qt::Key key;
    // The text Qt's key event carries; empty for the arrow keys, which carry none.
    QString text;
    bool decimal;  // let through by the decimal filter
    bool integer;  // let through by the integer filter
};

// Digits, Backspace, Tab, Left and Right pass both filters and the point passes only the decimal
// one; every other key here, including Return, Enter, Delete, minus, plus, e, comma, space and the
// accented letter, is refused by both.
const std::vector<KeyCase> kKeys{
    {"digit", Qt::Key_7, "7", true, true},
    {"point", Qt::Key_Period, ".", true, false},
    {"backspace", Qt::Key_Backspace, "\b", true, true},
    {"tab", Qt::Key_Tab, "\t", true, true},
    {"left", Qt::Key_Left, "", true, true},
    {"right", Qt::Key_Right, "", true, true},
    {"up", Qt::Key_Up, "", false, false},
    {"down", Qt::Key_Down, "", false, false},
    {"return", Qt::Key_Return, "\r", false, false},
    {"enter", Qt::Key_Enter, "\r", false, false},
    {"escape", Qt::Key_Escape, "\x1B", false, false},
    {"delete", Qt::Key_Delete, "\x7F", false, false},
    {"minus", Qt::Key_Minus, "-", false, false},
    {"plus", Qt::Key_Plus, "+", false, false},
    {"exponent", Qt::Key_E, "e", false, false},
    {"comma", Qt::Key_Comma, ",", false, false},
    {"space", Qt::Key_Space, " ", false, false},
    {"letter", Qt::Key_Q, "q", false, false},
    {"accented", Qt::Key_Eacute, "\u00E9", false, false},
};

}  // namespace

TEST_F(MainWindowQtTest, TheNumberFieldsLetThroughOnlyTheKeysOfANumber) {
    Click("SBRadioButton");
    Click("LRadioButton");
    // RDFfld is a result field; making it visible lets it take focus and a key, so its lack of a
    // filter can be checked.
    fw::Deref(window->RDFfld()).Visible.Set(true);
    struct Target {
        const char* field;
        bool decimal;
        bool filtered;
    };
    for (const Target target :
         {Target{"BCHIfld", true, true}, Target{"BDFfld", false, true}, Target{"RDFfld", false, false}}) {
        for (const KeyCase& key : kKeys) {
            const std::string context = std::string(target.field) + " " + key.title;
            // Every case starts from the same text, so a refused key shows as "12.5" left
            // unchanged.
            Field(target.field).Text.Set("12.5");
            Field(target.field).SetFocus();
            auto* edit = qobject_cast<QLineEdit*>(WidgetOf(target.field));
            ASSERT_NE(edit, nullptr);
            // Position 2 puts the caret between "12" and ".5", inside the number.
            edit->setCursorPosition(2);
            // Checking Qt's focus widget makes sure SetFocus reached the Qt side before the key is
            // sent there.
            ASSERT_EQ(QApplication::focusWidget(), edit) << context;
            beeps = 0;

            // Enter is the keypad's key, so it goes with the keypad modifier; Return goes plain.
            QTest::keyClick(edit, key.key, key.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

            // For example, "." in BCHIfld passes the decimal filter, so no beep; "." in BDFfld
            // fails the integer filter, so one beep and the text stays "12.5"; RDFfld is
            // unfiltered, so no key beeps there.
            const bool letThrough = !target.filtered || (target.decimal ? key.decimal : key.integer);
            EXPECT_EQ(beeps, letThrough ? 0 : 1) << context;
            // Only refused keys are checked for unchanged text, since an accepted key may change
            // the text or only move the caret.
            if (!letThrough) {
                EXPECT_EQ(Field(target.field).Text(), "12.5") << context;
            }
        }
    }
    // What was let through acted as a field does.
    Field("BCHIfld").Text.Set("1");
    Field("BCHIfld").SetFocus();
    // end(false) moves the caret to the end without selecting, so the typed keys go after "1".
    qobject_cast<QLineEdit*>(WidgetOf("BCHIfld"))->end(false);
    // Each key is judged alone: "2", ".", "5", ".", "0" pass the decimal filter and "-", "x" are
    // refused, giving "12.5.0" and two beeps; the filter does not check that the result is a
    // number.
    QTest::keyClicks(WidgetOf("BCHIfld"), "2.5.0-x");
    EXPECT_EQ(Field("BCHIfld").Text(), "12.5.0") << "a second point goes in; minus and letters do not";
    EXPECT_EQ(beeps, 2);
    // The loop set RDFfld to "12.5" and then sent it every key in the table.
    EXPECT_EQ(Field("RDFfld").Text(), "12.5") << "the read-only result field takes no key";
}

TEST_F(MainWindowQtTest, ARefusedKeyTintsItsFieldForAMomentAndAnAcceptedKeyDoesNot) {
    Click("MLRadioButton");
    auto* field = qobject_cast<QLineEdit*>(WidgetOf("BCHIfld"));
    auto* other = WidgetOf("NCHIfld");
    ASSERT_NE(field, nullptr);
    // The tint is read from the palette's Base role, the colour a line edit fills its text area
    // with.
    const auto background = [](QWidget* widget) { return widget->palette().color(QPalette::Base); };
    const QColor normal = background(field);
    Field("BCHIfld").SetFocus();

    QTest::keyClicks(field, "85");
    EXPECT_EQ(background(field), normal) << "accepted keys show nothing";
    // A beep sounded outside any key press still reaches the fixture's counter, making 1 before
    // the comma below makes 2.
    fw::Beep();
    EXPECT_EQ(background(field), normal) << "a beep outside a key's KeyDown is no refusal of the field's";

    QTest::keyClick(field, ',');
    EXPECT_EQ(beeps, 2) << "the refused comma still beeps";
    EXPECT_EQ(Field("BCHIfld").Text(), "85");
    EXPECT_NE(background(field), normal) << "the field that refused the key shows it";
    // Only the field that refused the key is tinted.
    EXPECT_EQ(background(other), normal);
    // qWaitFor keeps processing events for up to two seconds; passing means the colour goes back
    // with no further input.
    EXPECT_TRUE(QTest::qWaitFor([&] { return background(field) == normal; }, 2000)) << "the cue ends by itself";

    // After the cue has ended, an accepted key appends as usual: "85" and "3" make "853".
    QTest::keyClick(field, '3');
    EXPECT_EQ(background(field), normal);
    EXPECT_EQ(Field("BCHIfld").Text(), "853");
}

TEST_F(MainWindowQtTest, AnInputMethodsTextPassesTheFilterAsTheSameKeysTypedWould) {
    Click("MLRadioButton");
    const auto commit = [this](const char* name, const QString& text) {
        Field(name).SetFocus();
        // The event carries only a commit string, no composing text, so the whole string is
        // inserted at once as an input method's final text.
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(WidgetOf(name), &composed);
    };
    // Fullwidth forms, as an input method in fullwidth mode writes them, pass
    // where their ASCII forms pass; the comma and the letter are refused.
    commit("BCHIfld", "８５，．３ａ");
    // Of "８５，．３ａ", the fullwidth 8, 5, point and 3 pass while the fullwidth comma and letter are
    // refused, leaving "８５．３" and two beeps.
    EXPECT_EQ(Field("BCHIfld").Text(), "８５．３");
    EXPECT_EQ(beeps, 2);
    EXPECT_NE(WidgetOf("BCHIfld")->palette().color(QPalette::Base),
              WidgetOf("NCHIfld")->palette().color(QPalette::Base))
        << "refused committed characters show as refused keys do";
    // In the integer field the fullwidth point is refused: "４０" stays and the beep count goes from
    // 2 to 3.
    commit("BDFfld", "４．０");
    EXPECT_EQ(Field("BDFfld").Text(), "４０") << "the integer filter refuses the point";
    EXPECT_EQ(beeps, 3);
    commit("NCHIfld", "92.1");
    commit("NDFfld", "42");

    fw::Deref(window->computeBtn()).UserMouseDown(1, 1);

    // 92.1 minus 85.3 gives 6.800 only if the fullwidth "８５．３" was read as 85.3.
    EXPECT_EQ(Field("RCHIfld").Text(), "6.800") << "Calculate reads what the fields show";
    EXPECT_EQ(Field("RPfld").Text(), ".0334");
}

// 12345678.9 minus 0 shows as "12345678.900", too wide for an 80-pixel field in 12-point Courier.
TEST_F(MainWindowQtTest, AResultWiderThanItsFieldShowsItsFirstDigits) {
    Click("MLRadioButton");
    Field("BCHIfld").Text.Set("0");
    Field("BDFfld").Text.Set("1");
    Field("NCHIfld").Text.Set("12345678.9");
    Field("NDFfld").Text.Set("2");
    fw::Deref(window->computeBtn()).UserMouseDown(1, 1);

    auto* result = qobject_cast<QLineEdit*>(WidgetOf("RCHIfld"));
    ASSERT_NE(result, nullptr);
    // ASSERT stops the test at a different text, since the caret check below depends on this text
    // being too wide.
    ASSERT_EQ(result->text(), "12345678.900");
    ASSERT_GT(result->fontMetrics().horizontalAdvance(result->text()), result->contentsRect().width())
        << "the result is wider than its field";
    // The caret, and with it the view, sits before the first digit.
    const QRect caret = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's left edge must lie before the end of the first digit, which holds only when the
    // view shows the text's start.
    EXPECT_LT(caret.left(), result->contentsRect().left() + result->fontMetrics().horizontalAdvance('1'));
}

TEST_F(MainWindowQtTest, TabGoesDownTheBaselineColumnThenTheNestedColumnPassingOverHiddenFields) {
    // The list starts with the control focused before any Tab, so a walk of n steps yields n plus
    // 1 names.
    const auto walk = [this](int steps) {
        std::vector<std::string> order{Focused()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(Focused());
        }
        return order;
    };
    // With Satorra-Bentler and LISREL chosen both NTWLS fields show: seven Tabs go down the four
    // baseline fields, then the four nested ones.
    Click("SBRadioButton");
    Click("LRadioButton");
    EXPECT_EQ(walk(7), (std::vector<std::string>{"BCHIfld", "BDFfld", "BSBCHIfld", "NTWLSBfld", "NCHIfld", "NDFfld",
                                                 "NSBCHIfld", "NTWLSNfld"}));
    // EQS hides the NTWLS fields; the walk begins where focus lies after the click, and the
    // expected list starts at BCHIfld and skips both.
    Click("ERadioButton");
    EXPECT_EQ(walk(5), (std::vector<std::string>{"BCHIfld", "BDFfld", "BSBCHIfld", "NCHIfld", "NDFfld", "NSBCHIfld"}));
    // Tab passes both filters, so no step beeps.
    EXPECT_EQ(beeps, 0);
}

// The result fields, created after the inputs and out of their order, take
// their places as they show.
TEST_F(MainWindowQtTest, TabWalksEveryControlOnScreenByItsPlaceInTheFocusOrder) {
    Click("SBRadioButton");
    Click("LRadioButton");
    // Calculating with these SB and LISREL inputs shows the result fields, including RSBCHIfld, so
    // they join the Tab order.
    const char* inputs[][2] = {{"BCHIfld", "40"},   {"BDFfld", "10"}, {"BSBCHIfld", "35"}, {"NTWLSBfld", "42"},
                               {"NCHIfld", "52.5"}, {"NDFfld", "12"}, {"NSBCHIfld", "45"}, {"NTWLSNfld", "55"}};
    for (const auto& [name, text] : inputs) Field(name).Text.Set(text);
    fw::Deref(window->computeBtn()).UserMouseDown(1, 1);
    ASSERT_TRUE(fw::Deref(window->RSBCHIfld()).IsShown());

    // Starting at the first radio, 19 Tabs give 20 names; the last is MLRadioButton again, so the
    // walk wraps around.
    fw::Deref(window->MLRadioButton()).SetFocus();
    std::vector<std::string> order{Focused()};
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(Focused());
    }
    // The order follows the TabIndex values in the records: radios 1 to 5, input fields 6 to 13,
    // then RCHIfld 25, RDFfld 28, RPfld 30, BSfld 34, NSfld 36 and RSBCHIfld 39.
    EXPECT_EQ(order, (std::vector<std::string>{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                               "LRadioButton",  "BCHIfld",       "BDFfld",       "BSBCHIfld",
                                               "NTWLSBfld",     "NCHIfld",       "NDFfld",       "NSBCHIfld",
                                               "NTWLSNfld",     "RCHIfld",       "RDFfld",       "RPfld",
                                               "BSfld",         "NSfld",         "RSBCHIfld",    "MLRadioButton"}));
}

TEST_F(MainWindowQtTest, EveryCaptionAndLabelFitsItsControl) {
    for (const auto& info : difference_window::kControls) {
        // Copied into a std::string, so WidgetOf gets a terminated C string.
        QWidget* widget = WidgetOf(std::string(info.name).c_str());
        ASSERT_NE(widget, nullptr) << info.name;
        const QFontMetrics metrics(widget->font());
        // contentsRect leaves out the frame and margins, the room the text is actually drawn in.
        const QRect room = widget->contentsRect();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A closing line break draws nothing.
            QString text = label->text();
            // Without the chop, split would give an empty last line, and the ink check below would
            // measure it instead of the last drawn line.
            if (text.endsWith('\n')) text.chop(1);
            const QStringList lines = text.split('\n');
            for (const QString& line : lines) {
                // A line with a space in a word-wrapping label may break; only lines that cannot
                // wrap must fit in one line's width.
                const bool wraps = label->wordWrap() && line.contains(' ');
                if (!wraps) {
                    EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << info.name;
                }
            }
            // The ink of the last line, wrapped as the label wraps it, ends inside the label.
            const int flags = Qt::TextWordWrap | Qt::AlignLeft;
            // The height of 10000 leaves wrapping alone to decide how many lines the text takes at
            // the label's width.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
            // For example, a wrapped height of three line spacings means three drawn lines.
            const int drawnLines = qRound(double(wrapped.height()) / metrics.lineSpacing());
            // The top of the last line plus the ascent is its baseline; the tight box's bottom
            // adds how far that line's ink reaches below it, counted as zero when nothing does.
            const int inkBottom = (drawnLines - 1) * metrics.lineSpacing() + metrics.ascent() +
                                  std::max(0, metrics.tightBoundingRect(lines.back()).bottom());
            EXPECT_LE(inkBottom, room.height()) << info.name << " \"" << text.toStdString() << "\"";
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // sizeHint is the width the style needs for the caption together with its indicator or
            // bevel.
            const QSize needed = button->sizeHint();
            EXPECT_LE(needed.width(), widget->width()) << info.name << " \"" << button->text().toStdString() << "\"";
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_LE(metrics.horizontalAdvance(box->title()), widget->width()) << info.name;
        }
    }
}
