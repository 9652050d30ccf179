#pragma once
// The colours of the program's windows, as their records give them.

#include "framework/core/Property.h"

inline constexpr fw::Color kBlack{0x00, 0x00, 0x00};
inline constexpr fw::Color kWhite{0xFF, 0xFF, 0xFF};
// The rules of the main window and the About window's attribution line.
inline constexpr fw::Color kGreen{0x00, 0x80, 0x00};
// The attribution line over the main window's banner.
inline constexpr fw::Color kBannerGreen{0x00, 0x6D, 0x00};
// The captions of the results.
inline constexpr fw::Color kResultGreen{0x40, 0x80, 0x00};
// The negative-difference warning.
inline constexpr fw::Color kWarningRed{0xDD, 0x00, 0x00};
