#include "data/ReadWriteBytesXOR.h"

#include "common/KvSettings.h"

namespace {

uint32_t mask32(KvSetting setting)
{
    return static_cast<uint32_t>(KvSettings::getNumber(setting));
}

char mask8(KvSetting setting)
{
    return static_cast<char>(KvSettings::getNumber(setting));
}

} // namespace

void ReadWriteBytesXOR::SetIntPtrBE(std::string& out, int value)
{
    ReadWriteBytes::SetIntPtrBE(out, static_cast<int>(static_cast<uint32_t>(value) ^ mask32(KvSetting::SideFileIntMask)));
}

int ReadWriteBytesXOR::GetIntPtrBE(ReadCursor* cursor)
{
    auto v = static_cast<uint32_t>(ReadWriteBytes::GetIntPtrBE(cursor));
    return cursor->failed ? 0 : static_cast<int>(v ^ mask32(KvSetting::SideFileIntMask));
}

void ReadWriteBytesXOR::SetBoolPtrBE(std::string& out, bool value)
{
    out.push_back(static_cast<char>((value ? 1 : 0) ^ mask8(KvSetting::SideFileBoolMask)));
}

bool ReadWriteBytesXOR::GetBoolPtrBE(ReadCursor* cursor)
{
    const char* p = cursor->take(1);
    return p && *p != mask8(KvSetting::SideFileBoolMask);
}

void ReadWriteBytesXOR::SetLongPtrBE(std::string& out, int64_t value)
{
    auto v = static_cast<uint64_t>(value);
    auto high = static_cast<uint32_t>(v >> 32) ^ mask32(KvSetting::SideFileLongHighMask);
    auto low = static_cast<uint32_t>(v) ^ mask32(KvSetting::SideFileLongLowMask);
    ReadWriteBytes::SetIntPtrBE(out, static_cast<int>(high));
    ReadWriteBytes::SetIntPtrBE(out, static_cast<int>(low));
}

int64_t ReadWriteBytesXOR::GetLongPtrBE(ReadCursor* cursor)
{
    if (cursor->remaining() < 8) {
        cursor->take(8);  // fails the cursor, position kept
        return 0;
    }
    uint64_t high = static_cast<uint32_t>(ReadWriteBytes::GetIntPtrBE(cursor)) ^ mask32(KvSetting::SideFileLongHighMask);
    uint64_t low = static_cast<uint32_t>(ReadWriteBytes::GetIntPtrBE(cursor)) ^ mask32(KvSetting::SideFileLongLowMask);
    return static_cast<int64_t>((high << 32) | low);
}

void ReadWriteBytesXOR::SetStringPtrBE(std::string& out, std::string value)
{
    SetIntPtrBE(out, static_cast<int>(value.size()));
    char m = mask8(KvSetting::SideFileStringMask);
    for (char& c : value) {
        c ^= m;
    }
    out += value;
}

std::string ReadWriteBytesXOR::GetStringPtrBE(ReadCursor* cursor)
{
    const char* start = cursor->pos;
    int length = GetIntPtrBE(cursor);
    if (cursor->failed) {
        return std::string();
    }
    if (length < 0 || static_cast<size_t>(length) > cursor->remaining()) {
        cursor->pos = start;
        cursor->failed = true;
        return std::string();
    }
    std::string value(cursor->take(static_cast<size_t>(length)), static_cast<size_t>(length));
    char m = mask8(KvSetting::SideFileStringMask);
    for (char& c : value) {
        c ^= m;
    }
    return value;
}
