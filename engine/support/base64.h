#pragma once
// Base64 encoding: the standard alphabet with '=' padding and no line breaks.

#include <string>

namespace engine {

// Encodes inLength bytes into a new NUL-terminated buffer *out (free it with free());
// returns the length of the text, or -1 (and *out null) when memory runs out.
int base64Encode(const unsigned char* in, unsigned int inLength, char** out);
std::string base64Encode(const std::string& bytes);

} // namespace engine
