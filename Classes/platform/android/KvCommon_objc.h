#pragma once
// The Java shell's device and app services as KvCommon uses them: device and build strings,
// the shell's AES-128 cipher, multibyte string operations, file operations and the request
// to finish the app. A missing shell method gives "", 0, false or null.

#include <memory>
#include <string>

class KvCommon_objc {
public:
    static std::string generateUUID();
    static std::string getVersionString();    // app version
    static std::string getOSVersionString();
    static std::string getDeviceString();     // device model
    static std::string getMacAddress();
    static std::string getSensor();
    static std::string getFingerprint();
    static std::string getUseragent();

    // The shell's AES-128 with a 16-character key and IV; mode 0 encrypts, 1 decrypts. The
    // result holds *outLen bytes and a NUL after them; null (and *outLen untouched) when the
    // shell has no cipher or refuses the input.
    static std::unique_ptr<unsigned char[]> AES128Cryption(int mode, const unsigned char* data, unsigned size,
                                                           const char* key, const char* iv, unsigned* outLen);
    // The same through the shell's second cipher, used for the user id of requests.
    static std::unique_ptr<unsigned char[]> AES128Cryption_Userid(int mode, const unsigned char* data, unsigned size,
                                                                  const char* key, const char* iv,
                                                                  unsigned* outLen);

    // Characters of the text as the shell counts them, and a substring in those characters.
    static int mblenWord(const char* text);
    static std::string mbSubstr(const char* text, int start, int length);

    // True when the path exists or could be created (mode 0755).
    static bool createDirectoryByFullPath(const char* path);
    // 0 on success, as unlink and rename report.
    static int removeFileByFullPath(const char* path);
    static int renameFileByFullPath(const char* from, const char* to);

    // The shell asks the player whether to quit.
    static void confirmFinishApplication();
};
