#pragma once
// Stand-in for the shell's device and app services: UUIDUtil, BuildInfo, Crypt, StringUtil,
// the activity (Quorvath: finishing the app, achievements), ProgressDialogUtil,
// KeyGuardManageUtil, MusicManager, SupportVibrate, SupportCopy and the browser side of
// WebViewUtil. Tests set the state below; the calls themselves are in ShellBridge's record.

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

class DeviceServices {
public:
    struct State {
        // BuildInfo
        std::string versionName = "1.0.0";
        std::string osVersion = "4.4.2";
        std::string modelName = "HOST-01";
        std::string macAddress = "02:00:00:00:00:00";
        std::string sensor = "accelerometer";
        std::string fingerprint = "host/game_host/host:4.4.2/KOT49H/1:user/release-keys";
        std::string useragent = "Mozilla/5.0 (Linux; Android 4.4.2; HOST-01) AppleWebKit/537.36";
        // UUIDUtil: the n-th UUID handed out ends in n (hex), starting at nextUuid.
        uint64_t nextUuid = 1;
        // KeyGuardManageUtil, MusicManager, achievements, WebViewUtil.urlScheme
        bool lockScreen = false;
        bool musicActive = false;  // another app plays music
        bool achievementsLogin = false;
        bool urlSchemeOpens = false;
    };

    // Registers the classes with the bridge and resets the state.
    static void install();
    static State& state();

    // Entry points, handed to the main thread (they run at the next tick).
    static void fireMusicResume(bool musicActive);  // the screen lock ended
    static void fireNativeFinish();                 // the activity finishes the app

    // The shell's cipher: AES-128-CBC with PKCS#7 padding, 16-byte key and IV. Mode 0
    // encrypts, 1 decrypts; a bad mode, key, IV or padding gives false.
    static bool aes128(int mode, const std::vector<uint8_t>& data, const std::string& key, const std::string& iv,
                       std::vector<uint8_t>& out);
    // Characters as the shell counts them: UTF-8 code points.
    static int32_t countCharacters(const std::string& text);
    // `count` characters from character `start`, clipped to the text; false for negative values.
    static bool substring(const std::string& text, int32_t start, int32_t count, std::string& out);
};

} // namespace shell
