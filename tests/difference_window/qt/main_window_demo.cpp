// Opens the main window on the Qt toolkit in one of the states a user meets,
// for looking at how it is drawn: the start state; the ML test with
// 85.3/40 against 92.1/42 calculated; the LISREL test with a negative scaled
// difference calculated. With an output path it saves a grab of the window
// and ends; with --quit-after MS it runs the event loop for that long (a
// screenshot of the whole screen is taken meanwhile).

#include "difference_window/ControlWnd.h"
#include "framework/qt/QtToolkit.h"
#include "tests/framework/qt/DemoRun.h"

#include <QApplication>

#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: main_window_demo start|ml|lisrel-negative OUTPUT.png | --quit-after MILLISECONDS";

void Fill(ControlWnd& window, const std::map<std::string, std::string>& texts) {
    for (const auto& [name, text] : texts) fw::Deref(fw::ControlNamed<fw::TextField>(window, name)).Text.Set(text);
}

void Choose(ControlWnd& window, const char* radio) {
    fw::Deref(fw::ControlNamed<fw::RadioButton>(window, radio)).UserClick();
}

void Calculate(ControlWnd& window) { fw::Deref(window.computeBtn()).UserMouseDown(10, 10); }

bool Prepare(ControlWnd& window, const std::string& state) {
    if (state == "start") return true;
    if (state == "ml") {
        Choose(window, "MLRadioButton");
        Fill(window, {{"BCHIfld", "85.3"}, {"BDFfld", "40"}, {"NCHIfld", "92.1"}, {"NDFfld", "42"}});
        Calculate(window);
        return true;
    }
    if (state == "lisrel-negative") {
        Choose(window, "SBRadioButton");
        Choose(window, "LRadioButton");
        Fill(window, {{"BCHIfld", "100"},
                      {"BDFfld", "50"},
                      {"NCHIfld", "110"},
                      {"NDFfld", "55"},
                      {"BSBCHIfld", "50"},
                      {"NSBCHIfld", "100"},
                      {"NTWLSBfld", "100"},
                      {"NTWLSNfld", "110"}});
        Calculate(window);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    fw::QtToolkit toolkit;
    const std::string state = argc > 1 ? argv[1] : "";
    const std::string argument = argc > 2 ? argv[2] : "";
    const fw::Ref<ControlWnd> window = ControlWnd::Instance();
    if (!Prepare(*window, state)) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    return RunDemo(toolkit, *window, argument, argc > 3 ? argv[3] : nullptr, kUsage);
}
