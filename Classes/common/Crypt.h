#pragma once
// SHA-1 digests as lower-case hex text: request and socket-message signatures, payment
// hashes, integrity digests of local data. One object computes one digest.

class Crypt {
public:
    // The digest of the NUL-terminated text as 40 lower-case hex digits and a NUL; out must
    // hold 41 characters. A null text is the empty message.
    void getSHA1(const char* text, char* out);
};
