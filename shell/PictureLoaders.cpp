/*
 * Each loader owns its own function-static picture, so the two pictures are kept independently
 * across calls.
 */
#include "shell/PictureLoaders.h"

#include "shell/ResourcePicture.h"

fw::Ref<fw::Picture> Title550() {
    static fw::Ref<fw::Picture> pic;
    return LoadResourcePicture(pic, "Title550.png");
}

fw::Ref<fw::Picture> ChiSquare250() {
    static fw::Ref<fw::Picture> pic;
    return LoadResourcePicture(pic, "ChiSquare250.png");
}
