#include "support/TestImages.h"

#include <sstream>

namespace testing_support {

namespace {

void putBE(std::string& out, unsigned int value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::string number(float v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

std::string pngBytes(unsigned int width, unsigned int height)
{
    std::string out("\x89PNG\r\n\x1a\n", 8);
    putBE(out, 13, 4);
    out += "IHDR";
    putBE(out, width, 4);
    putBE(out, height, 4);
    out += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, compression, filter, interlace
    putBE(out, 0, 4);                                 // CRC (not checked)
    putBE(out, 0, 4);
    out += "IEND";
    putBE(out, 0xAE426082u, 4);
    return out;
}

std::string jpegBytes(unsigned int width, unsigned int height)
{
    std::string out("\xFF\xD8", 2);
    out += std::string("\xFF\xE0", 2);
    putBE(out, 16, 2);
    out += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    out += std::string("\xFF\xC0", 2);
    putBE(out, 17, 2);
    out.push_back(8);  // precision
    putBE(out, height, 2);
    putBE(out, width, 2);
    out.push_back(3);  // components
    out += std::string("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
    out += std::string("\xFF\xD9", 2);
    return out;
}

std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFileName)
{
    auto point = [](float x, float y) { return "{" + number(x) + "," + number(y) + "}"; };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& f : frames) {
        engine::CCSize source = f.sourceSize.width > 0 ? f.sourceSize : f.rect.size;
        xml += "<key>" + f.name + "</key>\n<dict>\n";
        xml += "<key>frame</key><string>{" + point(f.rect.origin.x, f.rect.origin.y) + "," +
               point(f.rect.size.width, f.rect.size.height) + "}</string>\n";
        xml += "<key>offset</key><string>" + point(f.offset.x, f.offset.y) + "</string>\n";
        xml += std::string("<key>rotated</key>") + (f.rotated ? "<true/>" : "<false/>") + "\n";
        xml += "<key>sourceSize</key><string>" + point(source.width, source.height) + "</string>\n";
        xml += "</dict>\n";
    }
    xml += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    if (!textureFileName.empty()) {
        xml += "<key>textureFileName</key><string>" + textureFileName + "</string>\n";
    }
    xml += "</dict>\n</dict>\n</plist>\n";
    return xml;
}

} // namespace testing_support
