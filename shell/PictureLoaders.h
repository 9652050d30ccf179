#pragma once
// The two pictures the program shows, each read on first use from the
// application's Resources folder and kept for the life of the process once a
// read has succeeded. Until then every call tries the read again and answers
// nil when it fails; a Resources folder that cannot be located raises
// NilObjectException.

#include "framework/core/Picture.h"

// The banner across the top of the main window, 555 × 58, from "Title550.png".
fw::Ref<fw::Picture> Title550();
// The picture of the splash and About window, 250 × 140, from "ChiSquare250.png".
fw::Ref<fw::Picture> ChiSquare250();
