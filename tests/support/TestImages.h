#pragma once
// Tiny picture files and sprite sheets for tests: just enough bytes for the engine's size
// headers, and format-2 sheet property lists.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/CCGeometry.h"

namespace testing_support {

// A PNG signature with an IHDR chunk of the size (and an IEND chunk).
std::string pngBytes(unsigned int width, unsigned int height);
// A JPEG with an APP0 segment before a baseline frame header of the size.
std::string jpegBytes(unsigned int width, unsigned int height);

struct SheetFrame {
    SheetFrame(std::string n, engine::CCRect r, bool rot = false, engine::CCPoint off = engine::CCPoint(),
               engine::CCSize source = engine::CCSize())
        : name(std::move(n)), rect(r), rotated(rot), offset(off), sourceSize(source)
    {
    }
    std::string name;
    engine::CCRect rect;
    bool rotated = false;
    engine::CCPoint offset;
    engine::CCSize sourceSize;  // the rect's size when left zero
};
// A sheet property list of format 2; an empty texture name leaves the metadata without one.
std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFileName = "");

} // namespace testing_support
