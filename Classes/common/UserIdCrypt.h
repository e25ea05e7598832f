#pragma once
// The player's user id as the request field "usrId": a fresh 16-character IV followed by the
// AES-128 ciphertext of the id under the request key, all in standard Base64. The server
// takes the IV from the first 16 decoded bytes.

#include <string>

class UserIdCrypt {
public:
    // "" when the shell's cipher fails.
    static std::string encode(const std::string& userId);
    static std::string base64Encode(const std::string& bytes);
};
