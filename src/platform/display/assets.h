// What the display objects of one stage share.
#pragma once

#include "platform/display/font.h"
#include "platform/display/picture.h"

namespace kestrane {

struct Assets {
    PictureLibrary pictures;
    Font font;
};

}  // namespace kestrane
