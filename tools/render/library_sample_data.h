// A small library of each kind for the library samples: the starter library for the regular kinds,
// a few made-up feeds under the starter definitions for the others, in a scratch operation folder
// (CISLPATH).
#pragma once

#include "core/library/feed_library_layouts.h"

namespace zelk::render {

void write_library_sample(FeedLibrary library);

}  // namespace zelk::render
