#pragma once
// A picture known by its size only: width and height come from the PNG (IHDR) or JPEG (SOF)
// header, or from the test size registry of the texture cache. Pixels are never decoded.

#include <cstddef>
#include <string>

#include "engine/base/CCObject.h"

namespace engine {

class CCImage : public CCObject {
public:
    enum EImageFormat { kFmtJpg = 0, kFmtPng, kFmtUnKnown };

    // Reads the size from encoded bytes; false for anything that is not a PNG or JPEG
    // with a complete, non-empty size header.
    bool initWithImageData(const void* data, size_t length);
    // The same for a file found through the file utilities' search paths.
    bool initWithImageFile(const char* path);
    // A picture of the given size without bytes (the size registry).
    bool initWithSize(unsigned int width, unsigned int height, EImageFormat format = kFmtUnKnown);

    unsigned int getWidth() const { return m_width; }
    unsigned int getHeight() const { return m_height; }
    EImageFormat getFormat() const { return m_format; }

    // Header parser shared by the two init paths.
    static bool readSize(const unsigned char* data, size_t length, unsigned int* width, unsigned int* height,
                         EImageFormat* format);

private:
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    EImageFormat m_format = kFmtUnKnown;
};

} // namespace engine
