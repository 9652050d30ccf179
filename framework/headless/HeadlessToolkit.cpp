/*
 * Implements the display without a screen. Peer calls do nothing, while focus moves, message boxes
 * (each tagged with the focus at that moment), beeps and yields are recorded until ClearRecords.
 * Typing and pasting act on the TextEdit model.
 */
#include "framework/headless/HeadlessToolkit.h"

#include "framework/text/Utf8.h"
#include "framework/ui/ImplicitWindows.h"
#include "framework/ui/TextEdit.h"
#include "framework/ui/Window.h"

namespace fw {

HeadlessToolkit::HeadlessToolkit() { InstallToolkit(this); }

// Windows are released while this toolkit is still installed; uninstalling comes last.
HeadlessToolkit::~HeadlessToolkit() {
    ReleaseAllWindows();
    ReleaseImplicitWindows();
    InstallToolkit(nullptr);
}

void HeadlessToolkit::WindowCreated(Window&) {}
void HeadlessToolkit::ControlCreated(RectControl&) {}
void HeadlessToolkit::WindowClosed(Window&) {}
void HeadlessToolkit::PropertyChanged(PropertyOwner& owner, std::string_view name) {
    if (m_onPropertyChanged) m_onPropertyChanged(owner, name);
}

void HeadlessToolkit::MenuChanged(MenuItem&) {}

void HeadlessToolkit::BringToFront(Window&) {}

void HeadlessToolkit::FocusChanged(RectControl& control) {
    // Kept so that each later MessageBox records which control held the focus.
    m_focused = control.Name();
    m_focusMoves.push_back(m_focused);
}

void HeadlessToolkit::MessageBox(const std::string& text) { m_messageBoxes.push_back({text, m_focused}); }

void HeadlessToolkit::Beep() { ++m_beeps; }

// No loop runs, so this returns the first Quit's code, or 0 if none came.
int HeadlessToolkit::Run() { return m_exitCode; }

void HeadlessToolkit::Quit(int exitCode) {
    // The first Quit decides the exit status; the program is on its way out.
    if (m_quitRequested) return;
    m_quitRequested = true;
    m_exitCode = exitCode;
}

void HeadlessToolkit::Yield() {
    ++m_yields;
    if (m_onYield) m_onYield();
}

void HeadlessToolkit::Type(TextEdit& field, const std::string& keys) {
    std::size_t at = 0;
    while (at < keys.size()) {
        // One key is one whole UTF-8 character.
        const std::size_t next = utf8::NextCharacter(keys, at);
        const std::string key = keys.substr(at, next - at);
        at = next;
        // Because ReadOnly is checked after UserKeyDown, the field's KeyDown still sees every key,
        // even in a read-only field.
        if (field.UserKeyDown(key) || field.ReadOnly()) continue;
        std::string text = field.Text();
        // Only the lead byte decides, so a multibyte character such as é (lead byte 0xC3) counts
        // as printable, while other bytes below 0x20 and 0x7F are dropped.
        const auto code = static_cast<unsigned char>(key[0]);
        if (code == 8) {
            utf8::DropLastCharacter(text);
        } else if (code >= 0x20 && code != 0x7F) {
            text += field.FitToLimit(text, key);
        }
        field.Text.Set(text);
    }
}

void HeadlessToolkit::Paste(TextEdit& field, const std::string& text) {
    if (field.ReadOnly()) return;
    field.Text.Set(field.Text() + field.FitToLimit(field.Text(), text));
}

// Ticks, the quit state and both callbacks are kept.
void HeadlessToolkit::ClearRecords() {
    m_messageBoxes.clear();
    m_focusMoves.clear();
    m_beeps = 0;
    m_yields = 0;
}

}  // namespace fw
