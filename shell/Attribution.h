#pragma once
// The attribution line that the main window shows while the pointer is over
// its banner, and that the About window shows under its picture.

#include <string_view>

inline constexpr std::string_view kAttributionLine = "Varnelstrophe: chi-square difference tests";
