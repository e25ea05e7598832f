#include "data/ReadWriteBytes.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/FileUtil.h"
#include "common/KvCommon.h"

namespace {

const char kMagic[8] = {'Q', 'U', 'O', 'R', 'V', 'A', 'T', 'H'};
const size_t kHeaderSize = 16;

void invert(std::string& bytes)
{
    for (char& c : bytes) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
}

uint32_t readBE(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{u[0]} << 24) | (uint32_t{u[1]} << 16) | (uint32_t{u[2]} << 8) | uint32_t{u[3]};
}

} // namespace

const char* ReadCursor::take(size_t n)
{
    if (failed || n > remaining()) {
        failed = true;
        return nullptr;
    }
    const char* at = pos;
    pos += n;
    return at;
}

void ReadWriteBytes::SetIntPtrBE(std::string& out, int value)
{
    auto v = static_cast<uint32_t>(value);
    char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                 static_cast<char>(v)};
    out.append(b, 4);
}

int ReadWriteBytes::GetIntPtrBE(ReadCursor* cursor)
{
    const char* p = cursor->take(4);
    return p ? static_cast<int>(readBE(p)) : 0;
}

std::string ReadWriteBytes::buildFrame(const std::string& payload)
{
    std::string stored = payload;
    invert(stored);
    std::string frame(kMagic, sizeof(kMagic));
    SetIntPtrBE(frame, static_cast<int>(stored.size()));
    SetIntPtrBE(frame, KvCommon::crc32(stored.data(), static_cast<int>(stored.size())));
    frame += stored;
    return frame;
}

int ReadWriteBytes::parseFrame(const char* bytes, size_t size, std::string& payload)
{
    payload.clear();
    if (size < kHeaderSize) {
        return kBadLength;
    }
    if (std::memcmp(bytes, kMagic, sizeof(kMagic)) != 0) {
        return kBadCheck;
    }
    uint64_t length = readBE(bytes + 8);
    if (length + kHeaderSize != size) {
        return kBadLength;
    }
    const char* stored = bytes + kHeaderSize;
    if (static_cast<uint32_t>(KvCommon::crc32(stored, static_cast<int>(length))) != readBE(bytes + 12)) {
        return kBadCheck;
    }
    payload.assign(stored, length);
    invert(payload);
    return kRead;
}

bool ReadWriteBytes::writeFrameFile(const std::string& fileName, const std::string& payload)
{
    std::string frame = buildFrame(payload);
    return FileUtil::writeFile(fileName.c_str(), reinterpret_cast<const unsigned char*>(frame.data()), frame.size());
}

int ReadWriteBytes::readFrameFile(const std::string& fileName, std::string& payload)
{
    payload.clear();
    unsigned long size = 0;
    auto data = FileUtil::openFile(fileName.c_str(), &size);
    if (!data) {
        return kNoFile;
    }
    return parseFrame(reinterpret_cast<const char*>(data.get()), size, payload);
}
