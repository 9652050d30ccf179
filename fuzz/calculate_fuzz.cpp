// Feeds arbitrary texts and radio choices to the Calculate request, with the
// results of an earlier request standing in the form, and checks what every
// request must leave behind:
// - at most one message box, and after one (a refusal) every result text and
//   every control's visibility as they were;
// - after results, the df Diff shown is the difference of the two df values
//   read, the ML Diff the difference of the two chi-squares read, formatted;
//   the probability is ".####" from .0001 to .9999, or NaN;
// - a scale factor that is not a finite number shows with an SB difference
//   and a probability that are NaN.

#include "difference_window/ControlWnd.h"
#include "framework/headless/HeadlessToolkit.h"
#include "framework/text/Conversions.h"
#include "framework/text/Format.h"
#include "framework/text/Val.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using difference_window::kControls;

constexpr std::array<std::string_view, 5> kRadios{"MLRadioButton", "SBRadioButton", "ERadioButton", "MRadioButton",
                                                  "LRadioButton"};
constexpr std::array<std::string_view, 8> kInputs{"BCHIfld",   "BDFfld",    "NCHIfld",   "NDFfld",
                                                  "BSBCHIfld", "NSBCHIfld", "NTWLSBfld", "NTWLSNfld"};
constexpr std::array<std::string_view, 6> kResults{"RCHIfld", "RDFfld", "BSfld", "NSfld", "RSBCHIfld", "RPfld"};

template <class T>
T& Named(ControlWnd& window, std::string_view name) {
    return fw::Deref(fw::ControlNamed<T>(window, name));
}

std::string TextOf(ControlWnd& window, std::string_view field) { return Named<fw::TextField>(window, field).Text(); }

// What a refused request must leave as it was.
struct Form {
    std::vector<bool> visible;
    std::vector<std::string> results;
    bool newEnabled;
    bool operator==(const Form&) const = default;
};

Form Snapshot(ControlWnd& window) {
    Form form{{}, {}, Named<fw::RectControl>(window, "NewBtn").Enabled()};
    for (const auto& info : kControls) form.visible.push_back(Named<fw::RectControl>(window, info.name).Visible());
    for (std::string_view field : kResults) form.results.push_back(TextOf(window, field));
    return form;
}

bool IsProbability(std::string_view text) {
    if (text == "NaN") return true;
    if (text.size() != 5 || text[0] != '.') return false;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return false;
    }
    return text >= ".0001" && text <= ".9999";
}

bool IsNumber(std::string_view text) { return text != "Infinity" && text != "-Infinity" && text != "NaN"; }

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fw::HeadlessToolkit toolkit;
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    // The first byte holds the radio values and, in its top three bits, how
    // the earlier results stand; the rest, split at each 0x00, the field texts.
    for (std::size_t i = 0; i < kRadios.size(); ++i) {
        Named<fw::RadioButton>(*window, kRadios[i]).Value.Set(((data[0] >> i) & 1) != 0);
    }
    for (std::string_view field : kResults) {
        Named<fw::TextField>(*window, field).Text.Set("earlier");
        Named<fw::TextField>(*window, field).Visible.Set((data[0] & 0x20) != 0);
    }
    Named<fw::RectControl>(*window, "WarnLabel").Visible.Set((data[0] & 0x40) != 0);
    Named<fw::RectControl>(*window, "NewBtn").Enabled.Set((data[0] & 0x80) != 0);
    std::size_t at = 1;
    for (std::string_view field : kInputs) {
        std::string text;
        while (at < size && data[at] != 0) text += static_cast<char>(data[at++]);
        ++at;
        Named<fw::TextField>(*window, field).Text.Set(text);
    }
    const Form before = Snapshot(*window);

    Named<fw::BevelButton>(*window, "computeBtn").UserMouseDown(0, 0);

    Check(toolkit.MessageBoxes().size() <= 1);
    if (toolkit.MessageBoxes().size() == 1) {
        Check(Snapshot(*window) == before);
        return 0;
    }
    const auto value = [&](std::string_view field) { return fw::Val(TextOf(*window, field)); };
    const auto df = [&](std::string_view field) { return std::int64_t{fw::RuntimeCvtReal64ToSInt32(value(field))}; };
    for (std::string_view field : {"RCHIfld", "RDFfld", "RPfld"}) {
        Check(Named<fw::RectControl>(*window, field).Visible());
    }
    Check(TextOf(*window, "RDFfld") == std::to_string(df("NDFfld") - df("BDFfld")));
    Check(TextOf(*window, "RCHIfld") == fw::Format(value("NCHIfld") - value("BCHIfld"), "######.000"));
    Check(IsProbability(TextOf(*window, "RPfld")));
    if (!Named<fw::RadioButton>(*window, "MLRadioButton").Value()) {
        const bool undefined = !IsNumber(TextOf(*window, "BSfld")) || !IsNumber(TextOf(*window, "NSfld"));
        Check(!undefined || (TextOf(*window, "RSBCHIfld") == "NaN" && TextOf(*window, "RPfld") == "NaN"));
    }
    return 0;
}
