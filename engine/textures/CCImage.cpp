#include "engine/textures/CCImage.h"

#include <cstring>
#include <memory>

#include "engine/platform/CCFileUtils.h"

namespace engine {

namespace {

unsigned int be16(const unsigned char* p) { return (static_cast<unsigned int>(p[0]) << 8) | p[1]; }

unsigned int be32(const unsigned char* p)
{
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | p[3];
}

bool readPngSize(const unsigned char* d, size_t n, unsigned int* w, unsigned int* h)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // signature, chunk length, "IHDR", width, height
    if (n < 24 || std::memcmp(d, kSignature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0 ||
        be32(d + 8) < 13) {
        return false;
    }
    *w = be32(d + 16);
    *h = be32(d + 20);
    return true;
}

bool isStartOfFrame(unsigned char marker)
{
    // C0-CF carry the frame size, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpegSize(const unsigned char* d, size_t n, unsigned int* w, unsigned int* h)
{
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) {
        return false;
    }
    size_t pos = 2;
    while (pos < n) {
        if (d[pos] != 0xFF) {
            return false;
        }
        while (pos < n && d[pos] == 0xFF) {
            ++pos;  // fill bytes
        }
        if (pos >= n) {
            return false;
        }
        unsigned char marker = d[pos++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;  // no length
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return false;  // end of image or scan data before any frame header
        }
        if (n - pos < 2) {
            return false;
        }
        unsigned int length = be16(d + pos);
        if (length < 2 || length > n - pos) {
            return false;
        }
        if (isStartOfFrame(marker)) {
            if (length < 7) {
                return false;
            }
            *h = be16(d + pos + 3);
            *w = be16(d + pos + 5);
            return true;
        }
        pos += length;
    }
    return false;
}

} // namespace

bool CCImage::readSize(const unsigned char* data, size_t length, unsigned int* width, unsigned int* height,
                       EImageFormat* format)
{
    unsigned int w = 0, h = 0;
    EImageFormat f = kFmtUnKnown;
    if (data && readPngSize(data, length, &w, &h)) {
        f = kFmtPng;
    } else if (data && readJpegSize(data, length, &w, &h)) {
        f = kFmtJpg;
    }
    if (f == kFmtUnKnown || w == 0 || h == 0) {
        return false;
    }
    *width = w;
    *height = h;
    *format = f;
    return true;
}

bool CCImage::initWithImageData(const void* data, size_t length)
{
    return readSize(static_cast<const unsigned char*>(data), length, &m_width, &m_height, &m_format);
}

bool CCImage::initWithImageFile(const char* path)
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size));
    return bytes && initWithImageData(bytes.get(), size);
}

bool CCImage::initWithSize(unsigned int width, unsigned int height, EImageFormat format)
{
    if (width == 0 || height == 0) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_format = format;
    return true;
}

} // namespace engine
