#pragma once
// Stand-in for the publisher's SDK as the activity class Quorvath offers it: login, payment,
// sharing, analytics, session and configuration. Logins and payments only get recorded;
// their results are fired by tests or the host and reach the library on the main thread.

#include <string>

namespace shell {

class PublisherSdk {
public:
    struct State {
        // Served values ("" and 0 when unset). setLoginToken and setPlatformEnum change them.
        std::string loginToken;
        std::string loginExpiryTimestamp;
        std::string loginOpenId;
        std::string currentDeviceId;
        int platform = 0;
        bool logoutResult = false;
        int configValue = 0;  // 2000: a build without an expansion archive
        int versionCode = 0;
        std::string sharedStoragePath;
    };

    static void install();  // registers the methods, resets the state
    static State& state();

    // Results of a login or payment (the SDK's MornetMobile entry points).
    static void fireGoNextScene();
    static void fireSetLoginButtonsTouchEnabled();
    static void fireSaveLoginData(const std::string& token, int platform);
    static void firePayFinished(int gems);
    static void firePayFail();
};

} // namespace shell
