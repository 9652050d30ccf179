// Menu bars in the Qt toolkit: each window's own Qt bar mirroring the model's
// tree, shortcuts that reach the front window's bindings, the framework's own
// actions for the quit item and the standard edit items, and a bar shared by
// several windows.

#include "NewMenuBar1.h"
#include "QtFixture.h"
#include "ScriptedWindow.h"

#include "framework/qt/Conversions.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A menu binding that counts its calls and answers with `handled`.
fw::MethodCode Counting(int& calls, bool handled) {
    // The caller's counter is captured by reference, so it must outlive every window the binding
    // is added to; the returned bool tells the framework whether the binding handled the item.
    return [&calls, handled](fw::Object&, std::span<const fw::Variant>) -> fw::Variant {
        ++calls;
        return handled;
    };
}

// The Qt bar as lines: each menu's title, then its entries indented, with
// their shortcuts and roles.
std::vector<std::string> Describe(const QMenuBar& bar) {
    // Lines come out in the bar's order, title first and then its entries, which is the order that
    // kMenuBar1 and the expected vectors below follow.
    std::vector<std::string> lines;
    for (const QAction* title : bar.actions()) {
        lines.push_back(title->text().toStdString());
        // A title with no submenu adds only its own line.
        if (!title->menu()) continue;
        for (const QAction* entry : title->menu()->actions()) {
            // A separator shows as "-" here; any text it carried would follow.
            std::string line =
                "  " + (entry->isSeparator() ? "-" + entry->text().toStdString() : entry->text().toStdString());
            // The shortcut is written in QKeySequence's default portable text, so the Quit entry
            // with Ctrl+Q and the quit role reads "  &Quit Ctrl+Q quit".
            if (!entry->shortcut().isEmpty()) line += " " + entry->shortcut().toString().toStdString();
            if (entry->menuRole() == QAction::QuitRole) line += " quit";
            if (entry->menuRole() == QAction::PreferencesRole) line += " prefs";
            lines.push_back(line);
        }
    }
    return lines;
}

// clang-format off
const std::vector<std::string> kMenuBar1 = {
    "&File",  "  &Quit Ctrl+Q quit", "  About Varnelstrophe prefs",
    "&Edit",  "  &Undo Ctrl+Z",      "  -",
    "  Cu&t Ctrl+X",                 "  &Copy Ctrl+C",
    "  &Paste Ctrl+V",               "  &Delete",
    "  -",    "  Select &All Ctrl+A",
    "Window", "  Control",           "  Info",
};
// clang-format on

class MenuTest : public QtToolkitTest {
protected:
    // Each test starts with the fixture's window already showing this bar, and the field set to
    // LimitText 0; tests that need a limit set their own.
    MenuTest() {
        form.field->LimitText.Set(0);
        window->MenuBar.Set(bar);
    }

    // The cast relies on the toolkit making a QMainWindow for each window; a null widget stays
    // null, and BarOf checks for that.
    QMainWindow* Frame(const fw::Window& shown) const { return static_cast<QMainWindow*>(toolkit.WindowWidget(shown)); }
    QMenuBar* BarOf(const fw::Window& shown) const {
        QMainWindow* frame = Frame(shown);
        // Null when the frame has no menu widget, as after MenuBar is set to nullptr, or when that
        // widget is not a QMenuBar.
        return frame ? dynamic_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
    }
    // The action that shows the item of that Name in the window's bar.
    QAction* ActionOf(const fw::Window& shown, const std::string& name) const {
        // The match is on the item's current text, mnemonic included, so a rename in the model
        // must already have reached the action; if two actions share a text, the first one
        // findChildren returns wins.
        const QString text = fw::ToQString(fw::Deref(bar->Lookup_(name)).Text());
        // findChildren searches the whole tree under the bar, so it reaches the actions inside
        // each menu, not only the titles.
        for (QAction* action : BarOf(shown)->findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        // ADD_FAILURE records the failure and lets the test go on.
        ADD_FAILURE() << "no action for " << name;
        return nullptr;
    }
    // Opens the menu that holds the action, as the user does before choosing from it.
    static void Open(QAction& action) {
        // Menus set their entries' enabled states as they are about to show, so a test that
        // triggers an action without this would see the states left from the last time the menu
        // opened.
        if (auto* menu = qobject_cast<QMenu*>(action.parent())) emit menu->aboutToShow();
    }
    static void OpenAndTrigger(QAction& action) {
        Open(action);
        action.trigger();
    }
    // Always goes through the fixture window's own bar, whatever window is in front.
    void Choose(const std::string& name) { OpenAndTrigger(*ActionOf(*window, name)); }
    // The texts of the menu's enabled entries.
    static std::vector<std::string> EnabledIn(const QMenu& menu) {
        // Separators are skipped; texts keep their '&' and, in the right-click menu, the tab and
        // the key text after it.
        std::vector<std::string> enabled;
        for (const QAction* entry : menu.actions()) {
            if (!entry->isSeparator() && entry->isEnabled()) enabled.push_back(entry->text().toStdString());
        }
        return enabled;
    }
    // The texts of the entries that are enabled as the user opens each menu.
    std::vector<std::string> EnabledEntries(const fw::Window& shown) const {
        std::vector<std::string> enabled;
        // Unlike Describe, this assumes every title has a menu. Each menu is shown to update its
        // states before it is read, and the lists are joined in bar order.
        for (const QAction* title : BarOf(shown)->actions()) {
            emit title->menu()->aboutToShow();
            const std::vector<std::string> entries = EnabledIn(*title->menu());
            enabled.insert(enabled.end(), entries.begin(), entries.end());
        }
        return enabled;
    }
    // Opens the right-click menu of the text with the focus, as a click of
    // the right button on it does.
    static QMenu* OpenRightClickMenu() {
        // A QPlainTextEdit is a scroll area and takes its context menu events on its viewport; a
        // QLineEdit takes them on itself.
        auto* text = qobject_cast<QAbstractScrollArea*>(QApplication::focusWidget());
        QWidget* clicked = text ? text->viewport() : QApplication::focusWidget();
        // The click lands two pixels in from the top left corner of the clicked widget, with its
        // global position mapped from there.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clicked, &click);
        // Null when the event opened no popup.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // A fresh model per test, so changes one test makes to items never reach another.
    fw::Ref<MenuBar1> bar = NewMenuBar1();
};

TEST_F(MenuTest, TheBarShowsTheModelTreeAboveTheContentAtTheModelsSize) {
    // The size and the bar are set in the setup callback, before the window first shows.
    auto made = NewScriptedWindow([&](ScriptedWnd& shown) {
        shown.Width.Set(240);
        shown.Height.Set(120);
        Place(*shown.Add<fw::TextField>("field"), 20, 0, 80, 20);
        shown.MenuBar.Set(bar);
    });
    // The content already has the model's 240 by 120 once the window is built, so the bar adds to
    // the frame and takes nothing from the content.
    EXPECT_EQ(Frame(*made)->centralWidget()->size(), QSize(240, 120)) << "laid out before it appears";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(*made)->isVisible(); }));
    // The same checks for the new window and for the fixture window, which got its bar while
    // already showing.
    for (const fw::Window* shown : {static_cast<fw::Window*>(made.get()), static_cast<fw::Window*>(window.get())}) {
        QMenuBar* menus = BarOf(*shown);
        ASSERT_NE(menus, nullptr);
        EXPECT_EQ(Describe(*menus), kMenuBar1);
        EXPECT_TRUE(menus->isVisible());
        // The content's top equals the bar's height, so it sits right under the bar with no gap or
        // overlap.
        EXPECT_EQ(Frame(*shown)->centralWidget()->y(), menus->height()) << "the content starts below the bar";
        EXPECT_GT(menus->height(), 0);
    }
    EXPECT_EQ(Frame(*made)->centralWidget()->size(), QSize(240, 120));
    EXPECT_EQ(toolkit.ControlWidget(*made->Controls()[0])->geometry(), QRect(20, 0, 80, 20));

    // The bar given to a shown window: the frame grows, nothing inside moves.
    EXPECT_EQ(Frame(*window)->centralWidget()->size(), QSize(420, 300));
    // The model keeps the content size as the window's size; the bar is not counted in it.
    EXPECT_EQ(window->Width(), 420);
    EXPECT_EQ(window->Height(), 300);
    // The field keeps the place it had before the bar came, so adding the bar moved nothing
    // inside.
    EXPECT_EQ(WidgetOf(*form.field)->geometry(), QRect(138, 160, 80, 20));

    // With LockBottom set, the button would move if the content's height changed; its unchanged
    // place below shows the height stayed at 300 once the bar was gone.
    form.button->LockBottom.Set(true);
    window->MenuBar.Set(nullptr);
    EXPECT_EQ(Frame(*window)->menuWidget(), nullptr);
    EXPECT_EQ(Frame(*window)->centralWidget()->geometry(), QRect(0, 0, 420, 300));
    EXPECT_EQ(WidgetOf(*form.button)->geometry(), QRect(10, 258, 90, 35)) << "a locked control stays too";
    EXPECT_EQ(window->Height(), 300);
}

TEST_F(MenuTest, LaterChangesToTheModelReachTheBar) {
    int pastes = 0;
    // The binding alone would enable Paste; AutoEnable set to false below must win over it.
    window->AddMenuHandler_("EditPaste", Counting(pastes, true));
    bar->Lookup_("EditCopy")->Text.Set("Copy &Text");
    // "Cmd" is read as Ctrl, so the bar shows Ctrl+Shift+K.
    bar->Lookup_("EditCopy")->KeyboardShortcut.Set(std::string("Cmd+Shift+K"));
    // An empty shortcut leaves the entry with no key at all.
    bar->Lookup_("EditCut")->KeyboardShortcut.Set(std::string());
    bar->Lookup_("EditPaste")->AutoEnable.Set(false);
    // This item is the separator after Undo; once it has text, the bar shows it as a plain entry "
    // Redo", not as a separator.
    bar->Lookup_("UntitledMenu1")->Text.Set("Redo");
    auto extra = std::make_shared<fw::MenuItem>();
    extra->Text.Set("Extra");
    bar->Lookup_("InfoMenu")->Append(extra);
    // The text changes after the item is appended, so the item added to the bar still follows its
    // model.
    extra->Text.Set("E&xtra");

    std::vector<std::string> expected = kMenuBar1;
    // Indices follow kMenuBar1: 5 is the separator after Undo, 6 is Cut, 7 is Copy, and the new
    // entry goes after Info, the bar's last line.
    expected[5] = "  Redo";
    expected[6] = "  Cu&t";
    expected[7] = "  Copy &Text Ctrl+Shift+K";
    expected.push_back("  E&xtra");
    EXPECT_EQ(Describe(*BarOf(*window)), expected);
    EXPECT_FALSE(ActionOf(*window, "EditPaste")->isEnabled()) << "bound, but AutoEnable is off";
}

struct ShortcutCase {
    // Kept optional so a shortcut never set can be told apart from one set to the empty string.
    std::optional<std::string> text;
    QKeySequence keys;
};

// Gives each case a readable name when it fails.
void PrintTo(const ShortcutCase& shortcut, std::ostream* out) { *out << shortcut.text.value_or("(never set)"); }

class ShortcutKeysTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutKeysTest, CmdBecomesCtrlAndWhatQtCannotReadGivesNone) {
    EXPECT_EQ(fw::ShortcutKeys(GetParam().text), GetParam().keys);
}

// "Cmd" is read in any case and in any position among the modifiers; a prefix before it ("XCmd"),
// an unknown key name or a missing key after the plus gives an empty sequence, while "Cmd++" reads
// the second plus as the key.
INSTANTIATE_TEST_SUITE_P(Shortcuts, ShortcutKeysTest,
                         ::testing::Values(ShortcutCase{"Cmd+Q", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                                           ShortcutCase{"cmd+shift+z", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                           ShortcutCase{"Ctrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                                           ShortcutCase{"Cmd++", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                                           ShortcutCase{"Shift+CMD+A", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
                                           ShortcutCase{"XCmd+Q", {}}, ShortcutCase{"Cmd+Nothing", {}},
                                           ShortcutCase{"Cmd+", {}}, ShortcutCase{"", {}},
                                           ShortcutCase{std::nullopt, {}}));

TEST_F(MenuTest, AShortcutRunsTheBindingOfTheFrontWindowOnly) {
    auto other = NewTestWindow();
    other->MenuBar.Set(bar);
    // The other window is in front first, so the key below goes to its frame.
    ASSERT_TRUE(Activate(Frame(*other)));
    int mine = 0;
    int theirs = 0;
    window->AddMenuHandler_("FileQuit", Counting(mine, true));
    other->AddMenuHandler_("FileQuit", Counting(theirs, true));

    // Only the front window's binding runs, though both windows show the same model bar.
    QTest::keyClick(Frame(*other), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(mine, 0);

    // The user brings the first window forward: it is the front window now.
    ASSERT_TRUE(Activate(Frame(*window)));
    EXPECT_EQ(fw::FrontWindow(), window);
    form.field->SetFocus();
    // The key is sent to the focused field and still reaches the bar's Ctrl+Q.
    QTest::keyClick(WidgetOf(*form.field), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(AskedQuit(), -1) << "a binding that handles the item leaves the quit to itself";
}

TEST_F(MenuTest, AQuitItemNoBindingHandlesQuitsAndOtherUnboundItemsDoNothing) {
    // Unbound items other than Quit run nothing, so no quit is asked for.
    Choose("InfoItem");
    Choose("AboutItem");
    EXPECT_EQ(AskedQuit(), -1);
    // With no binding, Ctrl+Q runs the framework's quit action.
    QTest::keyClick(Frame(*window), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(AskedQuit(), 0);
    int declined = 0;
    window->AddMenuHandler_("FileQuit", Counting(declined, false));
    // The binding runs first; because it answers False, the item's own quit action runs as well.
    Choose("FileQuit");
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(AskedQuit(), 0) << "a binding that answers False leaves the item its own action";
}

TEST_F(MenuTest, PasteFromTheEditMenuSkipsKeyDownButKeepsToTheLimit) {
    // With the limit at 5 and "12" already in the field, only three of the four pasted letters
    // fit.
    form.field->LimitText.Set(5);
    form.field->Text.Set("12");
    recorder->swallowed = {"a", "b", "c", "d"};
    // A binding that declines shows that the key went through the menu.
    int offered = 0;
    // The declining binding counts each pass, showing that both the menu and Ctrl+V went through
    // the EditPaste command.
    window->AddMenuHandler_("EditPaste", Counting(offered, false));
    // First from the Edit menu, then from the key, with the field and clipboard reset the same way
    // before each.
    for (const bool byShortcut : {false, true}) {
        form.field->SetFocus();
        // The caret goes after "12", so the paste lands at the end: "12" plus "abc" is "12abc".
        WidgetOf<QLineEdit>(*form.field)->setCursorPosition(2);
        QApplication::clipboard()->setText("abcd");
        if (byShortcut) Press(Qt::Key_V, Qt::ControlModifier, "\x16");
        else Choose("EditPaste");
        EXPECT_EQ(WidgetOf<QLineEdit>(*form.field)->text(), "12abc") << byShortcut;
        EXPECT_EQ(form.field->Text(), "12abc") << byShortcut;
        // The recorder saw no key, so the pasted letters never reached KeyDown.
        EXPECT_TRUE(recorder->keys.empty()) << byShortcut;
        // Resets the text for the next pass.
        form.field->Text.Set("12");
    }
    EXPECT_EQ(offered, 2);
}

struct EditCase {
    const char* item;
    bool area = false;  // the text area, else the text field
    bool readOnly = false;
    // Typed before ReadOnly and the selection are set, so Undo cases have a step to undo even when
    // the text is read-only.
    const char* typed = "";  // at the caret, before the selection is made
    // A zero length with a from value only places the caret, as in the EditClear case that leaves
    // "12345" whole.
    int from = 0;
    int length = 0;
    // After the command: the text, the clipboard and the selection.
    const char* text;
    const char* clipboard;
    const char* selected;
};

void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.item << (edit.area ? " in the area" : " in the field") << (edit.readOnly ? ", read-only" : "");
}

class EditItemTest : public MenuTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditItemTest, AnUnboundEditItemActsOnTheFocusedTextAndTheModelFollows) {
    const EditCase& edit = GetParam();
    // The case picks the field or the area; both are driven through the same TextEdit model.
    fw::TextEdit& model = edit.area ? static_cast<fw::TextEdit&>(*form.area) : *form.field;
    model.Text.Set("12345");
    model.SetFocus();
    // Typing goes to whichever Qt widget now has the focus; an empty string types nothing.
    QTest::keyClicks(QApplication::focusWidget(), edit.typed);
    // Set after typing, so the typed text lands even in read-only cases.
    model.ReadOnly.Set(edit.readOnly);
    auto* field = WidgetOf<QLineEdit>(*form.field);
    auto* area = WidgetOf<QPlainTextEdit>(*form.area);
    if (edit.area) {
        QTextCursor selection = area->textCursor();
        // Moving the cursor to from and then to from plus length with KeepAnchor selects that
        // span; from 1 with length 3 selects "234".
        selection.setPosition(edit.from);
        selection.setPosition(edit.from + edit.length, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
    } else {
        field->setSelection(edit.from, edit.length);
    }
    // A clipboard of "keep" shows whether the command wrote to it: Copy and Cut replace it, every
    // other command leaves it.
    QApplication::clipboard()->setText("keep");

    // Cut of "234" leaves "15" and puts "234" on the clipboard; a read-only Cut changes neither
    // and leaves the selection.
    Choose(edit.item);
    const QString shown = edit.area ? area->toPlainText() : field->text();
    EXPECT_EQ(shown, edit.text);
    EXPECT_EQ(model.Text(), edit.text);
    EXPECT_EQ(QApplication::clipboard()->text(), edit.clipboard);
    EXPECT_EQ(edit.area ? area->textCursor().selectedText() : field->selectedText(), edit.selected);
    // No exception from the command went unhandled.
    EXPECT_TRUE(unhandled.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Items, EditItemTest, ::testing::Values(
    EditCase{.item = "EditCopy", .from = 1, .length = 3,
             .text = "12345", .clipboard = "234", .selected = "234"},
    EditCase{.item = "EditCut", .from = 1, .length = 3,
             .text = "15", .clipboard = "234", .selected = ""},
    EditCase{.item = "EditClear", .from = 1, .length = 3,
             .text = "15", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditClear", .from = 2,
             .text = "12345", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditSelectAll",
             .text = "12345", .clipboard = "keep", .selected = "12345"},
    EditCase{.item = "EditUndo", .typed = "6",
             .text = "12345", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditPaste", .length = 5,
             .text = "keep", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditCut", .readOnly = true, .from = 1, .length = 3,
             .text = "12345", .clipboard = "keep", .selected = "234"},
    EditCase{.item = "EditCopy", .readOnly = true, .from = 1, .length = 3,
             .text = "12345", .clipboard = "234", .selected = "234"},
    EditCase{.item = "EditCut", .area = true, .length = 2,
             .text = "345", .clipboard = "12", .selected = ""},
    EditCase{.item = "EditClear", .area = true, .from = 1, .length = 3,
             .text = "15", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditPaste", .area = true, .from = 5,
             .text = "12345keep", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditUndo", .area = true, .typed = "6",
             .text = "12345", .clipboard = "keep", .selected = ""},
    EditCase{.item = "EditPaste", .area = true, .readOnly = true,
             .text = "12345", .clipboard = "keep", .selected = ""}));
// clang-format on

// Opening a menu from the keyboard hands the focus to the bar, away from the
// field whose selection the Edit entries act on.
TEST_F(MenuTest, TheEditMenuOpenedFromTheKeyboardActsOnTheFieldsSelection) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    struct Case {
        const char* name;
        Qt::Key entry;
        QString text;
        QString clipboard;
    };
    // Each entry is picked by its mnemonic letter: C for &Copy, P for &Paste and T for Cu&t; Paste
    // over "234" gives "1keep5".
    for (const Case& chosen : {Case{"Copy", Qt::Key_C, "12345", "234"}, Case{"Paste", Qt::Key_P, "1keep5", "keep"},
                               Case{"Cut", Qt::Key_T, "15", "234"}}) {
        form.field->Text.Set("12345");
        form.field->SetFocus();
        // The selection is set on the Qt field, and the menu must still act on it after the bar
        // takes the focus.
        field->setSelection(1, 3);
        QApplication::clipboard()->setText("keep");
        Press(Qt::Key_E, Qt::AltModifier, "e");
        // The opened menu is found as the application's active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "Alt+E opens the Edit menu";
        QTest::keyClick(menu, chosen.entry);
        EXPECT_EQ(field->text(), chosen.text) << chosen.name;
        EXPECT_EQ(form.field->Text(), chosen.text.toStdString()) << chosen.name;
        EXPECT_EQ(QApplication::clipboard()->text(), chosen.clipboard) << chosen.name;
    }
}

// However the Edit menu is reached, its entries are those that will act on
// the text that held the focus, though Qt hands the focus to the bar while a
// menu is open, and from one menu to the next.
TEST_F(MenuTest, TheEditMenuShowsWhatItWillDoOnTheFocusedTextHoweverItIsReached) {
    QMenuBar* menus = BarOf(*window);
    ASSERT_TRUE(menus);
    // The centre of the title's rectangle in the bar's own coordinates.
    const auto titleAt = [&](int index) { return menus->actionGeometry(menus->actions().at(index)).center(); };
    const auto click = [&](int index) { QTest::mouseClick(menus, Qt::LeftButton, {}, titleAt(index)); };
    // The open menu takes the pointer's moves, and passes those over the bar on to it.
    const auto slide = [&](int index) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup);
        // Mapped through global coordinates, so the move is given to the popup at the point where
        // the title lies.
        const QPoint at = menus->mapToGlobal(titleAt(index));
        QMouseEvent move(QEvent::MouseMove, popup->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &move);
    };
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* popup = QApplication::activePopupWidget();
        // Keys go to the open popup when there is one, otherwise to the focused widget, as a real
        // key press would.
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), pressed, modifiers);
    };
    // Indices of the File and Edit titles in the bar.
    constexpr int kFile = 0;
    constexpr int kEdit = 1;
    struct Route {
        const char* name;
        std::function<void()> open;
    };
    const Route routes[] = {
        {"a click on Edit", [&] { click(kEdit); }},
        {"Alt+E", [&] { key(Qt::Key_E, Qt::AltModifier); }},
        {"a click on File, then the mouse slid to Edit",
         [&] {
             click(kFile);
             slide(kEdit);
         }},
        {"a click on Edit, the mouse slid to File and back",
         [&] {
             click(kEdit);
             slide(kFile);
             slide(kEdit);
         }},
        {"Alt+F, then Right", [&] { key(Qt::Key_F, Qt::AltModifier), key(Qt::Key_Right); }},
        {"Alt+E, then Left and Right", [&] { key(Qt::Key_E, Qt::AltModifier), key(Qt::Key_Left), key(Qt::Key_Right); }},
    };
    struct Target {
        const char* name;
        std::function<void()> select;
        std::vector<std::string> enabled;
    };
    const Target targets[] = {
        {"part of a field selected, something copied",
         [&] {
             QApplication::clipboard()->setText("keep");
             form.field->Text.Set("12345");
             form.field->SetFocus();
             WidgetOf<QLineEdit>(*form.field)->setSelection(1, 3);
         },
         {"Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"}},
        {"part of a read-only text area selected",
         [&] {
             form.area->Text.Set("12345");
             form.area->ReadOnly.Set(true);
             form.area->SetFocus();
             auto* area = WidgetOf<QPlainTextEdit>(*form.area);
             QTextCursor selection = area->textCursor();
             selection.setPosition(1);
             selection.setPosition(4, QTextCursor::KeepAnchor);
             area->setTextCursor(selection);
         },
         {"&Copy", "Select &All"}},
    };
    for (const Target& target : targets) {
        for (const Route& route : routes) {
            // The target is set again before each route, since a route may move the focus or the
            // selection.
            target.select();
            route.open();
            auto* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // ASSERT ends the test at the first route that fails to open Edit, so later checks
            // never read the wrong menu.
            ASSERT_TRUE(edit && edit->title() == "&Edit") << route.name;
            EXPECT_EQ(EnabledIn(*edit), target.enabled) << target.name << ", " << route.name;
            while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
            if (menus->hasFocus()) QTest::keyClick(menus, Qt::Key_Escape);
        }
    }
}

// A menu opened from the keyboard and closed with Escape leaves the bar with
// the focus; the shortcut that follows still acts on the field's selection.
TEST_F(MenuTest, AShortcutAfterAMenuClosedWithEscapeActsOnTheFocusedText) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->Text.Set("12345");
    form.field->SetFocus();
    field->setSelection(1, 3);
    QApplication::clipboard()->setText("keep");
    // Alt+F opens File from the keyboard, which gives the bar the focus.
    Press(Qt::Key_F, Qt::AltModifier, "f");
    QWidget* file = QApplication::activePopupWidget();
    ASSERT_TRUE(file) << "Alt+F opens the File menu";
    QTest::keyClick(file, Qt::Key_Escape);
    // Escape must close the popup; with a popup still open, Ctrl+C below would go to it.
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_C, Qt::ControlModifier, "\x03");
    // The clipboard gets "234", so the field's selection was copied though the bar had the focus.
    EXPECT_EQ(QApplication::clipboard()->text(), "234");
}

TEST_F(MenuTest, CtrlKeysGoToTheMenusEnabledItemsAndNeverToKeyDown) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->SetFocus();
    form.field->Text.Set("12345");
    int copies = 0;
    // The binding answers True, so the command counts as handled and the field's own copy must not
    // run.
    window->AddMenuHandler_("EditCopy", Counting(copies, true));
    QApplication::clipboard()->setText("keep");
    field->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(copies, 1) << "the window's binding of Ctrl+C runs";
    // The clipboard still holds "keep", so the handled binding replaced the field's copy.
    EXPECT_EQ(QApplication::clipboard()->text(), "keep") << "and the field does not copy";

    // A disabled item leaves its key to the field; a key no item carries too.
    int pastes = 0;
    window->AddMenuHandler_("EditPaste", Counting(pastes, true));
    // Disabled by AutoEnable, Paste no longer takes Ctrl+V, so its binding must not run.
    bar->Lookup_("EditPaste")->AutoEnable.Set(false);
    // The field gets the key and pastes "keep" over the text selected above.
    Press(Qt::Key_V, Qt::ControlModifier, "\x16");
    // No item carries Ctrl+K, so this key too is left to the field.
    Press(Qt::Key_K, Qt::ControlModifier, "\x0B");
    EXPECT_EQ(pastes, 0);
    EXPECT_EQ(field->text(), "keep");
    EXPECT_EQ(form.field->Text(), "keep");
    // Neither the control's nor the window's KeyDown saw either key.
    EXPECT_TRUE(recorder->keys.empty());
    EXPECT_TRUE(window->keys.empty());
}

TEST_F(MenuTest, ABarSharedByTwoWindowsShowsInEachAndOutlivesEitherWindow) {
    auto other = NewTestWindow();
    other->MenuBar.Set(bar);
    ASSERT_NE(BarOf(*other), nullptr);
    // Each window gets its own Qt bar built from the one model.
    EXPECT_NE(BarOf(*other), BarOf(*window));
    EXPECT_EQ(Describe(*BarOf(*other)), kMenuBar1);
    // QPointer turns null once its bar is deleted.
    const QPointer<QMenuBar> closing = BarOf(*other);

    other->Close();
    // Closing defers the deletion of the widgets; flushing the deferred deletes here makes it
    // happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // After the other window is gone, changes to the shared model still reach the first window's
    // bar.
    bar->Lookup_("InfoItem")->Text.Set("About this window");
    EXPECT_EQ(Describe(*BarOf(*window)).back(), "  About this window");
    ASSERT_TRUE(Activate(Frame(*window)));
    QTest::keyClick(Frame(*window), Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q, unbound in this window, still asks to quit through the bar that outlived the other
    // window.
    EXPECT_EQ(AskedQuit(), 0);
}

TEST_F(MenuTest, AnEntryIsEnabledOnlyWhileSomethingWillActOnItInItsWindow) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> enabled;
    };
    // One counter for every binding; opening menus must never call any of them.
    int calls = 0;
    // clang-format off
    const Step steps[] = {
        {"no text focused, nothing bound: only the quit item acts",
         [&] { form.first->SetFocus(); }, {"&Quit"}},
        {"the window binds About and Info",
         [&] {
             window->AddMenuHandler_("AboutItem", Counting(calls, true));
             window->AddMenuHandler_("InfoItem", Counting(calls, true));
         },
         {"&Quit", "About Varnelstrophe", "Info"}},
        {"a field with text and the caret at its end",
         [&] {
             QApplication::clipboard()->setText("keep");
             form.field->Text.Set("12345");
             form.field->SetFocus();
             field->deselect();
         },
         {"&Quit", "About Varnelstrophe", "&Paste", "Select &All", "Info"}},
        {"part of it selected",
         [&] { field->setSelection(1, 3); },
         {"&Quit", "About Varnelstrophe", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All", "Info"}},
        {"all of it selected",
         [&] { field->selectAll(); },
         {"&Quit", "About Varnelstrophe", "Cu&t", "&Copy", "&Paste", "&Delete", "Info"}},
        {"read-only, part selected: copy and select only",
         [&] {
             form.field->ReadOnly.Set(true);
             field->setSelection(1, 3);
         },
         {"&Quit", "About Varnelstrophe", "&Copy", "Select &All", "Info"}},
        {"something typed can be undone",
         [&] {
             form.field->ReadOnly.Set(false);
             field->end(false);
             QTest::keyClick(field, Qt::Key_6);
         },
         {"&Quit", "About Varnelstrophe", "&Undo", "&Paste", "Select &All", "Info"}},
        {"a full field, and nobody holds the clipboard: nothing to paste",
         [&] {
             form.field->LimitText.Set(6);
             QApplication::clipboard()->clear();
         },
         {"&Quit", "About Varnelstrophe", "&Undo", "Select &All", "Info"}},
        {"a clipboard held with no text in it: Paste is offered all the same, and reads the clipboard when chosen",
         [&] { QApplication::clipboard()->setMimeData(new QMimeData); },
         {"&Quit", "About Varnelstrophe", "&Undo", "&Paste", "Select &All", "Info"}},
        {"a password can be deleted, not cut or copied",
         [&] {
             form.field->Password.Set(true);
             field->setSelection(1, 3);
         },
         {"&Quit", "About Varnelstrophe", "&Undo", "&Paste", "&Delete", "Select &All", "Info"}},
        {"the text area, empty",
         [&] {
             form.area->Text.Set("");
             form.area->SetFocus();
         },
         {"&Quit", "About Varnelstrophe", "&Paste", "Info"}},
    };
    // clang-format on
    // The right-click menu of the focused text enables the same commands as
    // the Edit menu, and Redo beside them; the texts differ in their
    // mnemonics and the keys they show.
    const auto commands = [](std::vector<std::string> texts) {
        std::vector<std::string> names;
        for (std::string& text : texts) {
            std::erase(text, '&');
            text = text.substr(0, text.find('\t'));
            if (text != "Quit" && text != "About Varnelstrophe" && text != "Info" && text != "Redo")
                names.push_back(text);
        }
        return names;
    };
    for (const Step& step : steps) {
        // Acts, then checks the bar's enabled entries against the step's list.
        step.act();
        EXPECT_EQ(EnabledEntries(*window), step.enabled) << step.what;
        // The right-click check runs only when a text widget holds the focus.
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
            !qobject_cast<QPlainTextEdit*>(QApplication::focusWidget())) {
            continue;
        }
        QMenu* rightClick = OpenRightClickMenu();
        ASSERT_TRUE(rightClick) << step.what;
        EXPECT_EQ(commands(EnabledIn(*rightClick)), commands(step.enabled)) << step.what;
        rightClick->close();
    }
    // Zero, since opening the menus called none of the bindings.
    EXPECT_EQ(calls, 0);
}

TEST_F(MenuTest, TheRightClickMenuOffersTheEditCommandsAndRedo) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    form.field->Text.Set("12345");
    form.field->SetFocus();
    field->setSelection(1, 3);
    // A field with "234" selected, so every edit command has something to act on.
    QMenu* menu = OpenRightClickMenu();
    ASSERT_TRUE(menu);
    // The keys each entry shows follow the desktop's conventions.
    std::vector<std::string> entries;
    for (const QAction* entry : menu->actions()) {
        // Only the text before a tab is kept, so the key text does not change these names.
        entries.push_back(entry->isSeparator() ? "-" : entry->text().section(u'\t', 0, 0).toStdString());
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "Delete", "-",
                                                 "Select All"}));
    // Index 3 is Cut, after Undo, Redo and the separator; its key text follows the tab.
    EXPECT_EQ(menu->actions().at(3)->text(), "Cu&t\tCtrl+X");
    // Cutting "234" from "12345" leaves "15".
    menu->actions().at(3)->trigger();
    EXPECT_EQ(form.field->Text(), "15") << "Cut";
    EXPECT_EQ(QApplication::clipboard()->text(), "234");
    menu->close();

    // Opened again, since the menu was closed after the cut; Cut, Copy and Delete are disabled now
    // that nothing is selected.
    menu = OpenRightClickMenu();
    EXPECT_EQ(EnabledIn(*menu), (std::vector<std::string>{"&Undo\tCtrl+Z", "&Paste\tCtrl+V", "Select All\tCtrl+A"}));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(form.field->Text(), "12345") << "Undo";
    menu->close();
    // Undo restored "12345", so Redo, at index 1, is enabled and cuts again.
    menu = OpenRightClickMenu();
    EXPECT_TRUE(menu->actions().at(1)->isEnabled());
    menu->actions().at(1)->trigger();
    EXPECT_EQ(form.field->Text(), "15") << "Redo";
    menu->close();
}

// Clipboard contents that count every question asked of them: what formats
// they hold, whether they hold one, and their data. Where another program
// owns the clipboard, each question waits on that program.
class WatchedClipboard final : public QMimeData {
public:
    // The count is shared, so it stays readable after the clipboard replaces and deletes these
    // contents.
    explicit WatchedClipboard(std::shared_ptr<int> questions) : m_questions(std::move(questions)) {}

    QStringList formats() const override {
        ++*m_questions;
        return QMimeData::formats();
    }
    bool hasFormat(const QString& format) const override {
        ++*m_questions;
        return QMimeData::hasFormat(format);
    }

protected:
    // Each data read is counted too, so any paste that reads the clipboard shows up in the count.
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        ++*m_questions;
        return QMimeData::retrieveData(format, type);
    }

private:
    std::shared_ptr<int> m_questions;
};

TEST_F(MenuTest, OpeningAMenuOrPressingAShortcutNeverAsksTheClipboardOnlyPasteReadsIt) {
    auto* field = WidgetOf<QLineEdit>(*form.field);
    // A limit of 6 leaves room for four more characters after "12".
    form.field->LimitText.Set(6);
    form.field->Text.Set("12");
    form.field->SetFocus();
    field->end(false);
    const auto questions = std::make_shared<int>(0);
    // Counting restarts after setMimeData, so questions asked while the contents were set are not
    // counted; a null text leaves them with no text.
    const auto watch = [&](const QString& text) {
        auto* contents = new WatchedClipboard(questions);
        if (!text.isNull()) contents->setText(text);
        QApplication::clipboard()->setMimeData(contents);
        *questions = 0;
    };
    watch("3456789");

    // Paste is enabled with the clipboard asked nothing, as the count checked below shows.
    EXPECT_EQ(EnabledEntries(*window), (std::vector<std::string>{"&Quit", "&Paste", "Select &All"}));
    // Ctrl+A selects all of "12", so a shortcut ran and still asked nothing of the clipboard.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "12") << "Select All ran from its shortcut";
    field->end(false);
    EXPECT_EQ(*questions, 0) << "neither the menus nor a shortcut asked the clipboard anything";

    // A binding that declines runs first, as the command starts; then the
    // framework's paste reads the clipboard and cuts its text to the limit.
    int asked = -1;
    window->AddMenuHandler_("EditPaste", [&](fw::Object&, std::span<const fw::Variant>) -> fw::Variant {
        // Notes the count when the binding runs; zero means nothing read the clipboard before the
        // command started.
        asked = *questions;
        return false;
    });
    *questions = 0;
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(asked, 0) << "Ctrl+V asked nothing before its command ran";
    EXPECT_GT(*questions, 0);
    // "12" plus "3456789" is cut to the limit of 6, giving "123456".
    EXPECT_EQ(form.field->Text(), "123456");

    // A clipboard without text: Paste is offered, and pastes nothing, from
    // the Edit menu and from the right-click menu alike.
    for (const bool rightClick : {false, true}) {
        form.field->Text.Set("12");
        field->setSelection(0, 1);
        // Contents with no text at all; Paste stays enabled and must leave the text and the
        // selection as they were.
        watch(QString());
        if (rightClick) {
            QMenu* menu = OpenRightClickMenu();
            ASSERT_TRUE(menu);
            EXPECT_EQ(*questions, 0) << "the right-click menu opened without asking the clipboard";
            // Index 5 is Paste in the right-click menu, after Undo, Redo, a separator, Cut and
            // Copy.
            QAction* paste = menu->actions().at(5);
            EXPECT_TRUE(paste->isEnabled());
            paste->trigger();
            menu->close();
        } else {
            Choose("EditPaste");
        }
        EXPECT_EQ(form.field->Text(), "12") << rightClick;
        EXPECT_EQ(field->selectedText(), "1") << "the selection stays";
    }

    // The right-click menu's Paste keeps to the limit, past KeyDown.
    recorder->keys.clear();
    form.field->Text.Set("12");
    field->end(false);
    watch("3456789");
    QMenu* menu = OpenRightClickMenu();
    ASSERT_TRUE(menu);
    menu->actions().at(5)->trigger();
    menu->close();
    EXPECT_EQ(form.field->Text(), "123456");
    // The paste reached the field without passing through KeyDown.
    EXPECT_TRUE(recorder->keys.empty());
}

TEST_F(MenuTest, ACommandGoesToTheWindowWhoseBarItWasChosenIn) {
    auto other = NewTestWindow();
    other->MenuBar.Set(bar);
    int mine = 0;
    int theirs = 0;
    window->AddMenuHandler_("InfoItem", Counting(mine, true));
    other->AddMenuHandler_("InfoItem", Counting(theirs, true));
    // Code shows the other window, which the model puts in front; the user
    // still chooses Info in the first window's menus.
    other->Show();
    ASSERT_EQ(fw::FrontWindow(), other);
    Choose("InfoItem");
    // The command goes to the window whose bar held the entry, not to the front window.
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 0);
}

TEST_F(MenuTest, NothingTheUserDoesWithTheMenusCrashes) {
    // An item of a window closed a moment ago goes to the window in front now.
    auto other = NewTestWindow();
    other->MenuBar.Set(bar);
    int quits = 0;
    window->AddMenuHandler_("FileQuit", Counting(quits, true));
    // Held through a QPointer, so the check at the end can see when the action is deleted.
    const QPointer<QAction> stale = ActionOf(*other, "FileQuit");
    other->Close();
    // The other window is closed but its action is not yet deleted, since the deletion waits for
    // deferred events; the command goes to the front window, whose binding counts it.
    OpenAndTrigger(*stale);
    EXPECT_EQ(quits, 1);

    // Edit items with no text focused, or from a binding that closed its
    // window and declined the command.
    form.first->SetFocus();
    for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        Choose(item);
    }
    auto closing = NewTestWindow();
    closing->MenuBar.Set(bar);
    closing->AddMenuHandler_("EditPaste", [](fw::Object& self, std::span<const fw::Variant>) -> fw::Variant {
        // The binding closes its own window and then declines, so the framework goes on with a
        // window that is already closed.
        dynamic_cast<fw::Window&>(self).Close();
        return false;
    });
    OpenAndTrigger(*ActionOf(*closing, "EditPaste"));
    EXPECT_TRUE(closing->IsClosed());

    // A binding that rebuilds or removes the bar its item came from, or throws.
    window->AddMenuHandler_("InfoItem", [&](fw::Object&, std::span<const fw::Variant>) -> fw::Variant {
        bar->Lookup_("InfoMenu")->Append(std::make_shared<fw::MenuItem>());
        window->MenuBar.Set(nullptr);
        throw fw::NilObjectException();
    });
    Choose("InfoItem");
    // The thrown exception is reported as unhandled, by its class name.
    EXPECT_EQ(unhandled, std::vector<std::string>{"NilObjectException"});
    EXPECT_EQ(BarOf(*window), nullptr);
    // Flushing deferred deletes removes the closed window's widgets, so the stale action is gone
    // too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stale.isNull());
    // Nothing in this test asked to quit.
    EXPECT_EQ(AskedQuit(), -1);
}

}  // namespace
