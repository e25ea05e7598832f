#pragma once
// One answer of the game server, parsed once: whether it is JSON, the resource version it
// carries, and typed getters by key. Built on the stack by every completion; the engine
// response stays the HTTP client's.

#include <picojson.h>

#include <string>
#include <vector>

namespace engine {
class CCHttpResponse;
}

#define RESPONSE_BASIC_KEY_RESOURCE_VERSION "resource"

class KvHttpResponseData {
public:
    KvHttpResponseData() = default;
    // Parses the body; a numeric "resource" member sets the working resource version.
    explicit KvHttpResponseData(engine::CCHttpResponse* response);

    bool isValid() const { return valid; }
    const picojson::value& getRoot() const { return root; }
    engine::CCHttpResponse* getResponse() const { return response; }

    // Generic getters. Numbers are truncated toward zero; an absent key reads 0, except for
    // getTimeObject, which gives its default then. Not valid: the default (numbers), ""
    // or 0 (containers, left unchanged).
    int getIntegerObject(const std::string& key, int def = 0) const;
    double getDoubleObject(const std::string& key, double def = 0) const;
    long getTimeObject(const std::string& key, long def = 0) const;
    std::string getStringObject(const std::string& key) const;
    bool getBoolObject(const std::string& key) const;
    int getArrayObject(picojson::array& out, const std::string& key) const;
    int getObject(picojson::object& out, const std::string& key) const;

    int getResultCode() const;
    std::string getSid() const;
    std::string getSessionKey() const;
    std::string getChecked() const;
    std::string getAuthHash() const;
    std::string getUserID() const;
    int getServerTime() const;
    int getStaminaHealTime() const;
    int getStamina() const;
    int getZepEnv() const;
    int getServerMode() const;
    bool isFirstPayment() const;
    int getBalancePoints() const;
    int getBalanceFreePoints() const;
    std::string getMaintenanceAnnounceLink() const;
    std::string getMaintenanceEndTime() const;
    bool getStepupKeepLevel() const;
    std::string getTopMessageFromSupport() const;
    std::string getTopMessageFromSupportDate() const;
    std::string getTopMessageFutureDevelopment() const;
    std::string getTopMessageFutureDevelopmentDate() const;
    std::string getParamVersion() const;
    int getBindResult() const;
    bool getIsUsrFirstLogin() const;
    bool getIsFirstLogin() const;
    std::vector<int> getSupportLanguage() const;
    int getCurrentLanguage() const;
    int getRemainCount() const;
    int getFreeTimes() const;
    std::string getnextFreeTime() const;
    int getAllowMaxLvIncrease() const { return 0; }

    // The word after the first header word equal to key ("result_code:"), or "".
    static std::string getHeaderBykey(engine::CCHttpResponse* response, const std::string& key);

private:
    const picojson::value* find(const std::string& key) const;
    int balanceMember(const char* key) const;

    picojson::value root;
    engine::CCHttpResponse* response = nullptr;
    bool valid = false;
};
