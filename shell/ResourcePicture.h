#pragma once
// The load that both picture accessors run on their own kept picture.

#include "framework/core/Picture.h"

#include <string_view>

// Returns `pic` when it already holds a picture, without touching any file.
// Otherwise reads the file of that name from the application's Resources
// folder into `pic` and returns it; a missing or unreadable file leaves `pic`
// nil for the next call to try again. Raises NilObjectException, leaving `pic`
// nil, when the Resources folder cannot be located or the name cannot name a
// file inside it.
fw::Ref<fw::Picture> LoadResourcePicture(fw::Ref<fw::Picture>& pic, std::string_view fileName);
