#pragma once
// Static operations and state that every subsystem uses, grouped by role, one source file
// per group (KvCommon_<group>.cpp): server switches, the player's identity and key files,
// device strings, ciphers and codes, random values. Main thread only; no locks.

#include <array>
#include <memory>
#include <string>
#include <utility>

class KvCommon {
public:
    // ---- Server switches (set from the server-check reply) ----
    static void setServerMode(int mode);  // 0 production, anything else staging
    static int getServerMode();
    static void setZepEnv(int env);  // publisher payment environment, 0 = sandbox
    static int getZepEnv();
    static void setAddressFlag(int flag);  // 1 once the server check succeeded
    static int getAddressFlag();

    // ---- Identity record and key files (identity) ----
    static std::string getUserId();
    static void setUserId(const char* id);
    static void clearUserId();  // empties user id and UUID
    static std::string getUUID();
    static std::string generateUUID();  // a new UUID from the shell
    static void calcUUID();             // a new UUID stored in the record
    // "001.bin": the record, read back; a missing or unreadable file leaves the record as is.
    static void loadUserKeyData();
    // Writes the record with a fresh IV through a temporary file renamed over the old one;
    // false (the old file intact) on any failure.
    static bool saveUserKeyData();
    static void deleteUserId();  // removes "001.bin"; the record stays
    // "010.bin": the session id; "" when the file is missing or unreadable.
    static std::string loadSidData();
    static bool saveSidData(std::string sid);
    // Account-transfer markers "009.bin" and "009b.bin" in the writable folder.
    static bool isDuringTransition();
    static bool isDuringTransitionB();

    // ---- Device and app strings from the shell (identity) ----
    static std::string getMacAddress();
    static std::string getSensor();
    static std::string getFingerprint();
    static std::string getUseragent();
    static std::string getVersionString();
    static std::string getAppliVersionString();
    static std::string getOSVersionString();
    static std::string getDeviceString();

    // ---- Ciphers and codes (cipher) ----
    // The shell's AES-128 with a 16-character key and IV. The result holds *outLen bytes and a
    // NUL after them; null when the cipher fails.
    static std::unique_ptr<unsigned char[]> AES128Encode(const unsigned char* data, unsigned size, const char* key,
                                                         const char* iv, unsigned* outLen);
    static std::unique_ptr<unsigned char[]> AES128Decode(const unsigned char* data, unsigned size, const char* key,
                                                         const char* iv, unsigned* outLen);
    static std::unique_ptr<unsigned char[]> AES128Encode_Userid(const unsigned char* data, unsigned size,
                                                                const char* key, const char* iv, unsigned* outLen);
    static std::array<unsigned char, 16> generateIv();  // 16 values 0-15, KvRandom's top four bits
    static std::string generateIvString();              // the same as 16 lower-case hex digits
    static std::string hextostr(const unsigned char* bytes);  // 16 bytes as 32 lower-case hex digits
    // The text scrambler of the identity header: "%04x" length, four characters per byte
    // (filler, filler, byte + offset, filler) and a 16-digit tail. "" for more than 250 bytes.
    static std::string encode(const char* data, int n);
    // The bytes of an encoded text, at most maxLen of them.
    static std::string decode(const char* text, int maxLen);
    static int crc32(const char* data, int len);  // zlib's CRC-32

    // ---- Random values (random) ----
    // A uniform integer in [a, b] from KvRandom, one draw; a (and no draw) when b < a.
    static int getRandValue(int a, int b);

    // ---- State ----
    static int servermode;
    static int zepEnv;
    static int addressFlag;
    // 1 after the server asked for re-authentication: the next session header is built from
    // the user id and UUID instead of the stored session id.
    static int reauth_flg;
    static std::pair<std::string, std::string> m_userKeyData;  // user id, device UUID
};
