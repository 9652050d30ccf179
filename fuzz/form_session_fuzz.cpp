// Plays a byte string as a session of the user's on the main window: choose a
// radio button, type a key into a field, paste a text, press Calculate, New
// or Clear All, move the pointer over the banner or off it. Each action acts
// only as a user can (on controls that are on screen and enabled). Every
// Calculate is held against the reference of CalculateCheck.h: the right
// refusal with the form left as it was, or each result within its rounding
// of the reference; every pasted text must read the same with the program's
// reader of field texts as with the reference's. After every action nothing
// may have thrown and the form must be in a state the window allows:
// - New is enabled only while the ML difference is on screen;
// - each group of inputs is on screen whole or not at all;
// - every result on screen is empty, a number in its field's pattern, or one
//   of the words for infinity and NaN.

#include "CalculateCheck.h"
#include "FieldReaderCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<std::string_view, 5> kRadios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                  "LRadioButton"};
constexpr std::array<std::string_view, 14> kFields{"BCHIfld",   "BDFfld",    "NCHIfld",   "NDFfld", "BSBCHIfld",
                                                   "NSBCHIfld", "NTWLSBfld", "NTWLSNfld", "BSfld",  "NSfld",
                                                   "RCHIfld",   "RDFfld",    "RSBCHIfld", "RPfld"};
// Keys beyond ASCII: an accented letter, and what an input method in
// fullwidth mode or a desktop's compose key gives.
constexpr std::array<std::string_view, 6> kWideKeys{"\u00E9", "\uFF18", "\uFF0E", "\uFF0D", "\u00A0", "\u200B"};
const std::vector<std::vector<std::string_view>> kInputGroups{
    {"BCHIlabel", "Blabel", "BDFlabel", "BCHIfld", "BDFfld"},
    {"Nlabel", "NCHIlabel", "NDFlabel", "NCHIfld", "NDFfld"},
    {"BSBCHIlabel", "BSBCHIfld", "NSBCHIlabel", "NSBCHIfld"},
    {"NTWLSBlabel", "NTWLSBfld", "NTWLSNlabel", "NTWLSNfld"},
    {"SEMgroup", "ERadioButton", "MRadioButton", "LRadioButton"},
};

// A result's shape: an optional minus, digits, and, where it has decimals, a
// point and exactly that many digits. Without decimals at least one digit.
struct ResultShape {
    std::string_view field;
    bool signedValue;
    std::size_t decimals;
};

constexpr ResultShape kResultShapes[] = {
    {"RCHIfld", true, 3}, {"RSBCHIfld", true, 3}, {"RDFfld", false, 0},
    {"BSfld", true, 5},   {"NSfld", true, 5},     {"RPfld", false, 4},
};

bool HasShape(std::string_view text, const ResultShape& shape) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (shape.signedValue && text.starts_with('-')) text.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits])) ++digits;
    text.remove_prefix(digits);
    if (shape.decimals == 0) return digits > 0 && text.empty();
    if (!text.starts_with('.') || text.size() != shape.decimals + 1) return false;
    return std::all_of(text.begin() + 1, text.end(), isDigit);
}

// Ends a pasted text: a byte that no UTF-8 text holds, so that a paste may
// hold NUL, every other control character and ill-formed sequences.
constexpr std::uint8_t kTextEnd = 0xFF;

// Reads the session's bytes one at a time; past the end every byte is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }
    // The bytes up to the next kTextEnd or the end, past the kTextEnd.
    std::string Text() {
        std::string text;
        while (m_at < m_size && m_data[m_at] != kTextEnd) text += static_cast<char>(m_data[m_at++]);
        ++m_at;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void Act(fw::HeadlessToolkit& toolkit, ControlWnd& window, Bytes& bytes) {
    switch (bytes.Next() % 8) {
        case 0: Named<fw::RadioButton>(window, kRadios[bytes.Next() % kRadios.size()]).UserClick(); break;
        case 1: {
            auto& field = Named<fw::TextField>(window, kFields[bytes.Next() % kFields.size()]);
            const std::uint8_t key = bytes.Next();
            // Keys above ASCII arrive as whole characters.
            toolkit.Type(field, key < 0x80 ? std::string(1, static_cast<char>(key))
                                           : std::string(kWideKeys[key % kWideKeys.size()]));
            break;
        }
        case 2: {
            auto& field = Named<fw::TextField>(window, kFields[bytes.Next() % kFields.size()]);
            // The text runs to kTextEnd, so a character that mutation puts
            // into it lengthens the paste instead of pushing its last bytes
            // into the actions after it.
            const std::string text = bytes.Text();
            // Whatever the user pastes must read the same with the program's
            // reader as with the reference's, before the limit cuts it.
            CheckFieldReader(text, false);
            CheckFieldReader(text, true);
            // The user can paste only into a field on screen.
            if (field.AcceptsInput()) toolkit.Paste(field, text);
            break;
        }
        case 3: PressCalculateAndCheck(toolkit, window); break;
        case 4: Named<fw::BevelButton>(window, "NewBtn").UserMouseDown(1, 1); break;
        case 5: Named<fw::BevelButton>(window, "ClearBtn").UserMouseDown(1, 1); break;
        case 6: Named<fw::Canvas>(window, "titleCANVAS").UserMouseEnter(); break;
        default: Named<fw::Canvas>(window, "titleCANVAS").UserMouseExit(); break;
    }
}

bool Allowed(ControlWnd& window) {
    if (Named<fw::RectControl>(window, "NewBtn").Enabled() && !Named<fw::RectControl>(window, "RCHIfld").IsShown()) {
        return false;
    }
    for (const auto& group : kInputGroups) {
        const bool shown = Named<fw::RectControl>(window, group.front()).IsShown();
        for (std::string_view member : group) {
            if (Named<fw::RectControl>(window, member).IsShown() != shown) return false;
        }
    }
    for (const ResultShape& shape : kResultShapes) {
        const auto& field = Named<fw::TextField>(window, shape.field);
        const std::string& text = field.Text();
        if (!field.IsShown() || text.empty() || text == "Infinity" || text == "-Infinity" || text == "NaN") continue;
        if (!HasShape(text, shape)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    Bytes bytes(data, size);
    while (bytes.More()) {
        try {
            Act(toolkit, *window, bytes);
        } catch (...) {
            __builtin_trap();
        }
        if (!Allowed(*window)) __builtin_trap();
    }
    return 0;
}
