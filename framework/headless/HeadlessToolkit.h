#pragma once
// A toolkit without a display, for tests. It records what the user would have
// seen (message boxes with the focus at the moment each appeared, beeps, focus
// moves, windows brought to the front), lets a test watch property changes,
// keeps a clock that tests move by hand, and types keys into text fields the
// way a field does.

#include "framework/core/Toolkit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

class TextEdit;

class HeadlessToolkit final : public Toolkit {
public:
    struct MessageBoxShown {
        std::string text;
        // The Name of the control that held the focus when the box appeared.
        std::string focusBefore;
    };

    // Installs itself as the current toolkit; the destructor closes every
    // window, empties the list of implicit windows and uninstalls it.
    HeadlessToolkit();
    ~HeadlessToolkit() override;

    void WindowCreated(Window& window) override;
    void ControlCreated(RectControl& control) override;
    void WindowClosed(Window& window) override;
    void PropertyChanged(PropertyOwner& owner, std::string_view name) override;
    void MenuChanged(MenuItem& menu) override;
    void BringToFront(Window& window) override;
    void FocusChanged(RectControl& control) override;
    void MessageBox(const std::string& text) override;
    void Beep() override;
    int Run() override;
    void Quit(int exitCode) override;
    void Yield() override;
    std::int32_t Ticks() override { return m_ticks; }

    // Types each character of the text into the field as the user would: the
    // field's KeyDown sees it first and may swallow it; Backspace (8) removes
    // the last character; other control characters change nothing; printable
    // characters are added within the field's limit unless it is read-only.
    void Type(TextEdit& field, const std::string& keys);
    // Pastes text at the end of the field: not filtered, but within the limit.
    void Paste(TextEdit& field, const std::string& text);

    void SetTicks(std::int32_t ticks) { m_ticks = ticks; }
    void AdvanceTicks(std::int32_t ticks) { m_ticks += ticks; }
    // Runs on each Yield (for example to move the clock or deliver input).
    void OnYield(std::function<void()> action) { m_onYield = std::move(action); }
    // Runs on each property change that the model reports.
    void OnPropertyChanged(std::function<void(PropertyOwner&, std::string_view)> action) {
        m_onPropertyChanged = std::move(action);
    }

    const std::vector<MessageBoxShown>& MessageBoxes() const { return m_messageBoxes; }
    int Beeps() const { return m_beeps; }
    const std::vector<std::string>& FocusMoves() const { return m_focusMoves; }
    int Yields() const { return m_yields; }
    bool QuitRequested() const override { return m_quitRequested; }
    int ExitCode() const { return m_exitCode; }
    void ClearRecords();

private:
    std::vector<MessageBoxShown> m_messageBoxes;
    std::vector<std::string> m_focusMoves;
    std::string m_focused;
    int m_beeps = 0;
    int m_yields = 0;
    std::int32_t m_ticks = 0;
    bool m_quitRequested = false;
    int m_exitCode = 0;
    std::function<void()> m_onYield;
    std::function<void(PropertyOwner&, std::string_view)> m_onPropertyChanged;
};

}  // namespace fw
