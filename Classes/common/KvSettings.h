#pragma once
// The client's built-in secrets and fixed values. Each is chosen once and never changed
// between builds: the game server and the files already on devices depend on it.
//
// They are read once, at start-up, from a JSON settings file: one object with a member per
// setting, named as in the table of KvSettings.cpp. The repository's development values are
// in config/settings.json. The launch calls loadDefault(); reading a value before any load or
// set() loads the default file first. The default file is the one the environment variable
// GAME_SETTINGS names, else "config/settings.json" below the working directory.
//
// A setting the file lacks, or gives with the wrong type, length or range, stays unset and
// reads as "" or 0, so what needs it fails (an empty key encrypts nothing) instead of running
// on a made-up value. Only names and paths are ever logged, never values. Tests inject values
// with set().

#include <cstdint>
#include <string>

enum class KvSetting {
    UserIdCryptKey,       // AES-128 key of the key files "001.bin" and "010.bin" (16 characters)
    UserIdRequestKey,     // AES-128 key of the request field "usrId" (16 characters)
    ScramblerOffset,      // byte offset of the text scrambler KvCommon::encode / decode (0-255)
    TipsOffset,           // tips file: subtracted from the file length to give the key byte
    TipsReplacementByte,  // tips file: the key byte when that low byte is 0 (1-255)
    SideFileIntMask,      // side files: XOR mask of int fields and string lengths (32 bits)
    SideFileBoolMask,     // side files: XOR mask of bool fields (8 bits)
    SideFileStringMask,   // side files: XOR mask of string bytes (8 bits)
    SideFileLongHighMask, // side files: XOR mask of the high word of 64-bit fields (32 bits)
    SideFileLongLowMask,  // side files: XOR mask of the low word of 64-bit fields (32 bits)
    SidSalt,              // appended to the session id before the session header's MD5 (11 characters)
    UrlScheme,            // scheme of the game server's request URLs ("http" when unset)
    ServerDomain,         // the game server's host (and port), followed by "/"
    StagingServerDomain,  // the same for the staging server (server mode not 0)
    VolumeHashPrefix,     // three letters before the gem volume in the payment volume hash
    StorePublicKey,       // Base64 X.509 public key of the store listing (392 characters)
    ReplyBodyLimit,       // bytes of one HTTP reply body the client accepts (1 MiB-1 GiB; unset: 64 MiB)
    ExitNumberScramble,   // scramble constant of the floor exit number sent as "stair" (1-4095)
    EventValueMaskOffset, // added to an event variable's number to give its value mask (32 bits)
    MasterDataSizeLimit,  // bytes the master data may inflate to (1 MiB-1 GiB; unset: 64 MiB)
    AssetsDownloadBase,   // host and folders of the asset packs, with a closing slash (unset: the built-in base)
    PublisherAppId,       // the publisher's application id ("app_id" of the stamina heal and the revival)
    PublisherItemId,      // the item id of a purchase with gems ("item_id" of the same two)
    TopUpShopHost,        // scheme and host of the publisher's web top-up page, with a closing slash
    TopUpTestShopHost,    // the same for the publisher's test environment
    EvolutionPath,        // request path of an evolution ("box/evolution")
    ChannelFallbackHost,  // real-time channel host when a code reply names none (unset: no connection)
    ShareLinePrefix,      // URL prefix of the battle-code message share (unset: no share)
    ShareTweetPrefix,     // URL prefix of the battle-code tweet page, up to its text key (unset: no share)
    ChannelPort,          // port of the real-time channel (1-65535; unset: GameWebSocket::kPort)
};

class KvSettings {
public:
    static const char* const kDefaultPath;   // "config/settings.json"
    static const char* const kPathVariable;  // "GAME_SETTINGS"

    // Replaces every value with those of the file; false (all unset) when the file cannot be
    // read or is not a JSON object.
    static bool load(const std::string& path);
    static bool loadDefault();

    static std::string getText(KvSetting setting);
    static int64_t getNumber(KvSetting setting);
    static bool has(KvSetting setting);

    // Injection (tests): sets one value and counts as loaded.
    static void set(KvSetting setting, const std::string& text);
    static void set(KvSetting setting, int64_t number);
    // Forgets every value; the next read loads the default file again.
    static void reset();
};
