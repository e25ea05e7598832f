// Fuzz target for the side-file frame and field codec. The first input byte picks the mode:
// even bytes check the rest as a whole side file and decode its payload, odd bytes decode the
// rest as bare fields. Fields cycle through int, bool, long and string from a start kind taken
// from the second byte. Every decoded field must re-encode to the bytes it came from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/KvSettings.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

void installMasks()
{
    static bool done = false;
    if (!done) {
        KvSettings::set(KvSetting::SideFileIntMask, int64_t{0x5a3c96e1});
        KvSettings::set(KvSetting::SideFileBoolMask, int64_t{0xa7});
        KvSettings::set(KvSetting::SideFileStringMask, int64_t{0x6b});
        KvSettings::set(KvSetting::SideFileLongHighMask, int64_t{0x3d9c4e27});
        KvSettings::set(KvSetting::SideFileLongLowMask, int64_t{0xc2b8177d});
        done = true;
    }
}

void decodeFields(const std::string& bytes, unsigned kind)
{
    ReadCursor cursor(bytes);
    const char* const begin = cursor.pos;
    while (!cursor.failed && cursor.remaining() > 0) {
        const char* at = cursor.pos;
        std::string again;
        switch (kind++ % 4) {
        case 0:
            ReadWriteBytesXOR::SetIntPtrBE(again, ReadWriteBytesXOR::GetIntPtrBE(&cursor));
            break;
        case 1: {
            bool value = ReadWriteBytesXOR::GetBoolPtrBE(&cursor);
            ReadWriteBytesXOR::SetBoolPtrBE(again, value);
            // Every byte but the mask reads true; only the canonical ones come back as they were.
            if (!cursor.failed && again[0] != *at) {
                check(value);
                again[0] = *at;
            }
            break;
        }
        case 2:
            ReadWriteBytesXOR::SetLongPtrBE(again, ReadWriteBytesXOR::GetLongPtrBE(&cursor));
            break;
        default:
            ReadWriteBytesXOR::SetStringPtrBE(again, ReadWriteBytesXOR::GetStringPtrBE(&cursor));
            break;
        }
        check(cursor.pos >= begin && cursor.pos <= cursor.end);
        if (cursor.failed) {
            check(cursor.pos == at);
        } else {
            check(again == std::string(at, cursor.pos));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installMasks();
    if (size < 2) {
        return 0;
    }
    const char* rest = reinterpret_cast<const char*>(data + 2);
    size_t restSize = size - 2;
    unsigned kind = data[1];
    if (data[0] % 2 == 0) {
        std::string payload;
        int result = ReadWriteBytes::parseFrame(rest, restSize, payload);
        check(result >= ReadWriteBytes::kRead && result <= ReadWriteBytes::kBadLength);
        if (result == ReadWriteBytes::kRead) {
            check(ReadWriteBytes::buildFrame(payload) == std::string(rest, restSize));
            decodeFields(payload, kind);
        } else {
            check(payload.empty());
        }
    } else {
        decodeFields(std::string(rest, restSize), kind);
    }
    return 0;
}
