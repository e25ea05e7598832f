#include "support/TestZip.h"

#include <zlib.h>

#include <minizip/zip.h>

#include <fstream>
#include <iterator>

namespace testing_support {

bool writeZip(const std::string& path, const ZipEntries& entries, bool deflate)
{
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        return false;
    }
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                       deflate ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

namespace {

bool readAll(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return static_cast<bool>(in) || in.eof();
}

bool writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

} // namespace

bool declareEntrySizes(const std::string& path, uint32_t size)
{
    std::string bytes;
    if (!readAll(path, bytes)) {
        return false;
    }
    // Local headers keep the size at offset 22, central-directory headers at 24.
    const struct {
        const char* signature;
        size_t offset;
    } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto& h : headers) {
        for (size_t at = bytes.find(h.signature); at != std::string::npos; at = bytes.find(h.signature, at + 4)) {
            if (at + h.offset + 4 <= bytes.size()) {
                putLittleEndian(bytes, at + h.offset, size);
            }
        }
    }
    return writeAll(path, bytes);
}

bool flipByteOf(const std::string& path, const std::string& data)
{
    std::string bytes;
    size_t at;
    if (!readAll(path, bytes) || (at = bytes.find(data)) == std::string::npos) {
        return false;
    }
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return writeAll(path, bytes);
}

} // namespace testing_support
