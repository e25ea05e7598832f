#include <cstdint>

#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCClock.h"

int64_t KvCommon::m_serverTime = -1;
int64_t KvCommon::m_localTime = -1;
int64_t KvCommon::m_staminaHealTime = -1;
int64_t KvCommon::m_staminaHealLocalTime = -1;
bool KvCommon::m_stepupLevelKeep = false;
bool KvCommon::m_allowMaxLvInc = false;
int KvCommon::m_dynamicItemMax = 0;
int KvCommon::m_areaSixteenEnabled = 0;
bool KvCommon::m_cancelSelectLan = false;

namespace {

// A stored time carried forward by the local seconds since it was stored.
int64_t carriedForward(int64_t stored, int64_t storedAt)
{
    int64_t now = KvCommon::getUnixTime();
    return stored > 0 ? stored + (now - storedAt) : now;
}

// One top message and its date: "" keeps it, "none" empties a message that is not empty,
// other texts replace it when the text or the date differs. True when it changed.
bool updateTopMessage(std::string& message, std::string& date, const std::string& text, const std::string& newDate)
{
    if (text.empty()) {
        return false;
    }
    if (text == "none") {
        if (message.empty()) {
            return false;
        }
        message.clear();
        date = newDate;
        return true;
    }
    if (text == message && newDate == date) {
        return false;
    }
    message = text;
    date = newDate;
    return true;
}

} // namespace

int KvCommon::getUnixTime()
{
    return static_cast<int>(engine::Clock::wallSeconds());
}

float KvCommon::getTimeMilliSeconds()
{
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::wallTimeval(seconds, micros);
    uint32_t millis = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(micros / 1000);
    return static_cast<float>(millis);
}

void KvCommon::setServerClock(int64_t t)
{
    m_serverTime = t;
    m_localTime = getUnixTime();
}

int64_t KvCommon::getServerClock()
{
    return carriedForward(m_serverTime, m_localTime);
}

void KvCommon::setStaminaHealClock(int64_t t)
{
    m_staminaHealTime = t;
    m_staminaHealLocalTime = getUnixTime();
}

int64_t KvCommon::getStaminaHealClock()
{
    return carriedForward(m_staminaHealTime, m_staminaHealLocalTime);
}

int64_t KvCommon::getGameDay(int64_t t)
{
    const int64_t kDay = 86400;
    int64_t shifted = t + 9 * 3600 - 4 * 3600;
    int64_t day = shifted / kDay;
    return shifted % kDay < 0 ? day - 1 : day;
}

void KvCommon::setParamVersion(std::string v)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (v.empty() || v == save->getSaveOptionData().paramVersion) {
        return;
    }
    save->getSaveOptionData().paramVersion = v;
    save->saveOptionData();
}

std::string KvCommon::getParamVersion()
{
    return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().paramVersion;
}

void KvCommon::setTopMessage(std::string dev, std::string support, std::string devDate, std::string supportDate)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveTopMessage& top = save->getSaveTopMessage();
    bool changed = updateTopMessage(top.top_message_future_development, top.top_message_future_development_date,
                                    dev, devDate);
    changed = updateTopMessage(top.top_message_from_support, top.top_message_from_support_date, support,
                               supportDate) || changed;
    if (changed) {
        save->saveTopMessage();
    }
}

std::string KvCommon::getTopMessageFutureDevelopment()
{
    return KvSaveDataManager::sharedSaveDataManager()->getSaveTopMessage().top_message_future_development;
}

std::string KvCommon::getTopMessageFromSupport()
{
    return KvSaveDataManager::sharedSaveDataManager()->getSaveTopMessage().top_message_from_support;
}

void KvCommon::setStepupKeepLevel(bool keep) { m_stepupLevelKeep = keep; }
bool KvCommon::getStepupKeepLevel() { return m_stepupLevelKeep; }
void KvCommon::setAllowMaxLvIncrease(bool allow) { m_allowMaxLvInc = allow; }
bool KvCommon::getAllowMaxLvIncrease() { return false; }
void KvCommon::setDynamicItemMax(int max) { m_dynamicItemMax = max; }
int KvCommon::getDynamicItemMax() { return m_dynamicItemMax; }
void KvCommon::setAreaSixteenEnabled(int enabled) { m_areaSixteenEnabled = enabled; }
bool KvCommon::isAreaSixteenEnabled() { return m_areaSixteenEnabled != 0; }
void KvCommon::setCancelSelectLan(bool cancel) { m_cancelSelectLan = cancel; }
bool KvCommon::getCancelSelectLan() { return m_cancelSelectLan; }
