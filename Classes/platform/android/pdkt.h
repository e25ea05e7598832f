#pragma once
// The publisher's SDK as the activity offers it: account login and tokens, payment for
// premium currency, sharing, analytics events, session and build configuration. Login and
// payment results arrive later through the SDK's entry points (the title scene and
// AndroidPay). A missing shell method makes a call do nothing and its result "", 0 or false.

#include <string>

class pdkt {
public:
    static void mornetLogin();
    static void facebookLogin();
    // The caller has registered itself and its scene tag with AndroidPay first.
    static void pay();
    static void facebookShare(const char* title, const char* caption, const char* text, const char* link,
                              const char* pictureUrl);
    static void lumShare(const char* title, const char* text, const char* pictureUrl);

    static std::string getLoginToken();
    static std::string getLoginExpiryTimestamp();
    static std::string getLoginOpenId();
    static int getPlatform();
    static std::string getCurrentDeviceId();
    static bool logout();

    static void initialize();
    static void trackAppLaunch();
    static void recordEvent(const char* name, const char* value);
    static void setSandboxEnvironment();
    static void setProductionEnviroment();
    static void setLoginToken(const char* token);
    static void setPlatformEnum(int platform);
    static void getSession();

    static int getConfigValue();  // 2000: a build without an expansion archive
    static int getVersionCode();
    static std::string getSharedStoragePath();
};
