#pragma once
// The frame of the side files in the writable folder: the eight bytes "QUORVATH", the payload
// length and the CRC-32 of the stored payload (both big-endian, unmasked), then the payload
// with every byte inverted. Also the plain big-endian ints of the header and the read cursor
// that every side-file reader advances.

#include <cstddef>
#include <string>

// A read position inside a buffer. Reads never pass the end: a read that does not fit marks
// the cursor failed, returns 0 or empty and leaves the position where it was.
struct ReadCursor {
    ReadCursor(const char* data, size_t size) : pos(data), end(data + size) {}
    explicit ReadCursor(const std::string& bytes) : ReadCursor(bytes.data(), bytes.size()) {}

    size_t remaining() const { return static_cast<size_t>(end - pos); }
    // Takes n bytes (null and failed when fewer remain).
    const char* take(size_t n);

    const char* pos;
    const char* end;
    bool failed = false;
};

class ReadWriteBytes {
public:
    static void SetIntPtrBE(std::string& out, int value);  // 4 bytes big-endian
    static int GetIntPtrBE(ReadCursor* cursor);

    // Side-file read results.
    enum Result { kRead = 0, kNoFile = 1, kBadCheck = 2, kBadLength = 3 };

    // The whole file for a payload (masked fields, not yet inverted).
    static std::string buildFrame(const std::string& payload);
    // Checks a whole file and gives its payload back un-inverted; a result code.
    static int parseFrame(const char* bytes, size_t size, std::string& payload);

    // Writes the frame to the writable folder through a temporary file renamed over the old
    // one; true only when every byte was written and both the file and the rename succeeded.
    static bool writeFrameFile(const std::string& fileName, const std::string& payload);
    // Reads a frame file of the writable folder; kNoFile when it cannot be opened.
    static int readFrameFile(const std::string& fileName, std::string& payload);
};
