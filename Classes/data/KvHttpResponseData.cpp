#include "data/KvHttpResponseData.h"

#include <cctype>
#include <cstring>

#include "common/KvCommon.h"
#include "data/JsonUtil.h"
#include "engine/network/CCHttpResponse.h"

KvHttpResponseData::KvHttpResponseData(engine::CCHttpResponse* response) : response(response)
{
    if (!response || response->getResponseData()->empty()) {
        return;
    }
    // Readers of the header block take it as C text.
    std::vector<char>* header = response->getResponseHeader();
    if (header->empty() || header->back() != '\0') {
        header->push_back('\0');
    }
    const std::vector<char>& body = *response->getResponseData();
    valid = JsonUtil::parse(body.data(), body.data() + body.size(), root);
    const picojson::value* resource = valid ? find(RESPONSE_BASIC_KEY_RESOURCE_VERSION) : nullptr;
    if (resource && resource->is<double>()) {
        KvCommon::setResourceVersion(JsonUtil::toInt(*resource));
    }
}

const picojson::value* KvHttpResponseData::find(const std::string& key) const
{
    return valid ? JsonUtil::member(root, key) : nullptr;
}

int KvHttpResponseData::getIntegerObject(const std::string& key, int def) const
{
    if (!valid) {
        return def;
    }
    const picojson::value* v = find(key);
    return v ? JsonUtil::toInt(*v) : 0;
}

double KvHttpResponseData::getDoubleObject(const std::string& key, double def) const
{
    if (!valid) {
        return def;
    }
    const picojson::value* v = find(key);
    if (!v || !v->is<double>()) {
        return 0;
    }
    return v->is<int64_t>() ? static_cast<double>(v->get<int64_t>()) : v->get<double>();
}

long KvHttpResponseData::getTimeObject(const std::string& key, long def) const
{
    const picojson::value* v = find(key);
    return v && v->is<double>() ? JsonUtil::toLong(*v) : def;
}

std::string KvHttpResponseData::getStringObject(const std::string& key) const
{
    const picojson::value* v = find(key);
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

bool KvHttpResponseData::getBoolObject(const std::string& key) const
{
    const picojson::value* v = find(key);
    return v && v->is<bool>() && v->get<bool>();
}

int KvHttpResponseData::getArrayObject(picojson::array& out, const std::string& key) const
{
    return valid ? JsonUtil::getinstance()->getArrayObject(root, out, key) : 0;
}

int KvHttpResponseData::getObject(picojson::object& out, const std::string& key) const
{
    return valid ? JsonUtil::getinstance()->getObject(root, out, key) : 0;
}

int KvHttpResponseData::balanceMember(const char* key) const
{
    const picojson::value* balance = find("balance");
    const picojson::value* v = balance ? JsonUtil::member(*balance, key) : nullptr;
    return v ? JsonUtil::toInt(*v) : 0;
}

int KvHttpResponseData::getResultCode() const { return getIntegerObject("result_code"); }
std::string KvHttpResponseData::getSid() const { return getStringObject("sid"); }
std::string KvHttpResponseData::getSessionKey() const { return getStringObject("session_key"); }
std::string KvHttpResponseData::getChecked() const { return getStringObject("checked"); }
std::string KvHttpResponseData::getAuthHash() const { return getStringObject("hashcode"); }
std::string KvHttpResponseData::getUserID() const { return getStringObject("usrId"); }
int KvHttpResponseData::getServerTime() const { return getIntegerObject("servertime"); }
int KvHttpResponseData::getStaminaHealTime() const { return getIntegerObject("staminaheal_time"); }
int KvHttpResponseData::getStamina() const { return getIntegerObject("apiexecutedstamina"); }
int KvHttpResponseData::getZepEnv() const { return getIntegerObject("zep_env"); }
int KvHttpResponseData::getServerMode() const { return getIntegerObject("server"); }
bool KvHttpResponseData::isFirstPayment() const { return getBoolObject("first_payment"); }
int KvHttpResponseData::getBalancePoints() const { return balanceMember("point"); }
int KvHttpResponseData::getBalanceFreePoints() const { return balanceMember("total_free"); }

std::string KvHttpResponseData::getMaintenanceAnnounceLink() const
{
    return getStringObject("maintenance_announce_link");
}

std::string KvHttpResponseData::getMaintenanceEndTime() const { return getStringObject("maintenance_end_time"); }
bool KvHttpResponseData::getStepupKeepLevel() const { return getIntegerObject("stepup_lv_keep") != 0; }

std::string KvHttpResponseData::getTopMessageFromSupport() const
{
    return getStringObject("top_message_from_support");
}

std::string KvHttpResponseData::getTopMessageFromSupportDate() const
{
    return getStringObject("top_message_from_support_date");
}

std::string KvHttpResponseData::getTopMessageFutureDevelopment() const
{
    return getStringObject("top_message_future_development");
}

std::string KvHttpResponseData::getTopMessageFutureDevelopmentDate() const
{
    return getStringObject("top_message_future_development_date");
}

std::string KvHttpResponseData::getParamVersion() const { return getStringObject("param_version"); }
int KvHttpResponseData::getBindResult() const { return getIntegerObject("bind_result"); }
bool KvHttpResponseData::getIsUsrFirstLogin() const { return getBoolObject("user_first_login"); }
bool KvHttpResponseData::getIsFirstLogin() const { return getBoolObject("is_first_login"); }

std::vector<int> KvHttpResponseData::getSupportLanguage() const
{
    std::vector<int> languages;
    const picojson::value* v = find("support_languages");
    if (v && v->is<picojson::array>()) {
        for (const picojson::value& e : v->get<picojson::array>()) {
            languages.push_back(JsonUtil::toInt(e));
        }
    }
    return languages;
}

int KvHttpResponseData::getCurrentLanguage() const { return getIntegerObject("current_language"); }
int KvHttpResponseData::getRemainCount() const { return getIntegerObject("remain_count"); }
int KvHttpResponseData::getFreeTimes() const { return getIntegerObject("left_free_times"); }
std::string KvHttpResponseData::getnextFreeTime() const { return getStringObject("next_valid_time"); }

std::string KvHttpResponseData::getHeaderBykey(engine::CCHttpResponse* response, const std::string& key)
{
    if (!response || response->getResponseHeader()->empty()) {
        return "";
    }
    const std::vector<char>& header = *response->getResponseHeader();
    std::string text(header.data(), strnlen(header.data(), header.size()));
    size_t pos = 0;
    bool matched = false;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        }
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (end == pos) {
            break;
        }
        std::string word = text.substr(pos, end - pos);
        if (matched) {
            return word;
        }
        matched = word == key;
        pos = end;
    }
    return "";
}
