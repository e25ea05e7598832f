#pragma once
// The masked payload fields of the side files: ints, booleans, 64-bit ints and strings, each
// XOR-ed with its own mask from the settings. No tags: fields are read back in the order they
// were written. Readers take the cursor of ReadWriteBytes.h and never read past its end.

#include <cstdint>
#include <string>

#include "data/ReadWriteBytes.h"

class ReadWriteBytesXOR {
public:
    static void SetIntPtrBE(std::string& out, int value);
    static int GetIntPtrBE(ReadCursor* cursor);
    static void SetBoolPtrBE(std::string& out, bool value);
    static bool GetBoolPtrBE(ReadCursor* cursor);  // true for any byte but the bool mask
    static void SetLongPtrBE(std::string& out, int64_t value);
    static int64_t GetLongPtrBE(ReadCursor* cursor);
    static void SetStringPtrBE(std::string& out, std::string value);
    // A negative length, or one longer than what remains, fails the cursor.
    static std::string GetStringPtrBE(ReadCursor* cursor);
};
