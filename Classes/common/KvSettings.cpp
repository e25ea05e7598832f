#include "common/KvSettings.h"

#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/base/CCLog.h"
#include "engine/support/JsonParse.h"

const char* const KvSettings::kDefaultPath = "config/settings.json";
const char* const KvSettings::kPathVariable = "GAME_SETTINGS";

namespace {

const char* const kTag = "KvSettings";

// How one setting is written in the file and which values it accepts.
struct SettingRule {
    KvSetting setting;
    const char* name;
    bool isText;
    int64_t min;  // text: the length range
    int64_t max;
    bool optional = false;  // absent is read as unset without an error
};

const SettingRule kRules[] = {
    {KvSetting::UserIdCryptKey, "userIdCryptKey", true, 16, 16},
    {KvSetting::UserIdRequestKey, "userIdRequestKey", true, 16, 16},
    {KvSetting::ScramblerOffset, "scramblerOffset", false, 0, 255},
    {KvSetting::TipsOffset, "tipsOffset", false, 0, 0xffffffffLL},
    {KvSetting::TipsReplacementByte, "tipsReplacementByte", false, 1, 255},
    {KvSetting::SideFileIntMask, "sideFileIntMask", false, 0, 0xffffffffLL},
    {KvSetting::SideFileBoolMask, "sideFileBoolMask", false, 0, 255},
    {KvSetting::SideFileStringMask, "sideFileStringMask", false, 0, 255},
    {KvSetting::SideFileLongHighMask, "sideFileLongHighMask", false, 0, 0xffffffffLL},
    {KvSetting::SideFileLongLowMask, "sideFileLongLowMask", false, 0, 0xffffffffLL},
    {KvSetting::SidSalt, "sidSalt", true, 11, 11},
    {KvSetting::UrlScheme, "urlScheme", true, 1, 16},
    {KvSetting::ServerDomain, "serverDomain", true, 1, 255},
    {KvSetting::StagingServerDomain, "stagingServerDomain", true, 1, 255},
    {KvSetting::VolumeHashPrefix, "volumeHashPrefix", true, 3, 3},
    {KvSetting::StorePublicKey, "storePublicKey", true, 392, 392},
    {KvSetting::ReplyBodyLimit, "replyBodyLimit", false, 1LL << 20, 1LL << 30},
    {KvSetting::ExitNumberScramble, "exitNumberScramble", false, 1, 4095},
    {KvSetting::EventValueMaskOffset, "eventValueMaskOffset", false, 0, 0xffffffffLL},
    {KvSetting::MasterDataSizeLimit, "masterDataSizeLimit", false, 1LL << 20, 1LL << 30},
    {KvSetting::AssetsDownloadBase, "assetsDownloadBase", true, 1, 255},
    {KvSetting::PublisherAppId, "publisherAppId", false, 1, 0x7fffffffLL},
    {KvSetting::PublisherItemId, "publisherItemId", false, 1, 0x7fffffffLL},
    {KvSetting::TopUpShopHost, "topUpShopHost", true, 1, 255},
    {KvSetting::TopUpTestShopHost, "topUpTestShopHost", true, 1, 255},
    {KvSetting::EvolutionPath, "evolutionPath", true, 1, 64},
    {KvSetting::ChannelFallbackHost, "channelFallbackHost", true, 1, 255, true},
    {KvSetting::ShareLinePrefix, "shareLinePrefix", true, 1, 255, true},
    {KvSetting::ShareTweetPrefix, "shareTweetPrefix", true, 1, 255, true},
    {KvSetting::ChannelPort, "channelPort", false, 1, 65535, true},
};

struct Value {
    std::string text;
    int64_t number = 0;
};

struct State {
    std::mutex mutex;
    bool initialised = false;
    std::map<KvSetting, Value> values;
};

State& state()
{
    static State s;
    return s;
}

bool accept(const SettingRule& rule, const picojson::value& v, Value& out)
{
    if (rule.isText) {
        if (!v.is<std::string>()) {
            return false;
        }
        out.text = v.get<std::string>();
        auto len = static_cast<int64_t>(out.text.size());
        return len >= rule.min && len <= rule.max;
    }
    if (!v.is<int64_t>()) {
        return false;
    }
    out.number = v.get<int64_t>();
    return out.number >= rule.min && out.number <= rule.max;
}

// Caller holds the mutex.
bool loadLocked(State& s, const std::string& path)
{
    s.initialised = true;
    s.values.clear();
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    picojson::value doc;
    if (!engine::parseJson(text, doc) || !doc.is<picojson::object>()) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "settings file %s cannot be read", path.c_str());
        return false;
    }
    const picojson::object& obj = doc.get<picojson::object>();
    for (const SettingRule& rule : kRules) {
        auto it = obj.find(rule.name);
        Value value;
        if (it == obj.end() && rule.optional) {
            continue;
        }
        if (it == obj.end() || !accept(rule, it->second, value)) {
            engine::Log::writef(engine::LogLevel::Error, kTag, "setting %s is missing or invalid", rule.name);
            continue;
        }
        s.values[rule.setting] = value;
    }
    return true;
}

std::string defaultPath()
{
    const char* fromEnv = std::getenv(KvSettings::kPathVariable);
    return fromEnv && *fromEnv ? fromEnv : KvSettings::kDefaultPath;
}

// The value, loading the default file first when nothing was loaded or set.
bool lookup(KvSetting setting, Value& out)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.initialised) {
        loadLocked(s, defaultPath());
    }
    auto it = s.values.find(setting);
    if (it == s.values.end()) {
        return false;
    }
    out = it->second;
    return true;
}

} // namespace

bool KvSettings::load(const std::string& path)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return loadLocked(state(), path);
}

bool KvSettings::loadDefault()
{
    return load(defaultPath());
}

std::string KvSettings::getText(KvSetting setting)
{
    Value v;
    return lookup(setting, v) ? v.text : std::string();
}

int64_t KvSettings::getNumber(KvSetting setting)
{
    Value v;
    return lookup(setting, v) ? v.number : 0;
}

bool KvSettings::has(KvSetting setting)
{
    Value v;
    return lookup(setting, v);
}

void KvSettings::set(KvSetting setting, const std::string& text)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initialised = true;
    state().values[setting].text = text;
}

void KvSettings::set(KvSetting setting, int64_t number)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initialised = true;
    state().values[setting].number = number;
}

void KvSettings::reset()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initialised = false;
    state().values.clear();
}
