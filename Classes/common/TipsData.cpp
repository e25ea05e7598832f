#include "common/TipsData.h"

#include <cstdio>

#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/JsonUtil.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

std::unique_ptr<TipsData> TipsData::m_SharedTipsData;

namespace {

std::string numbered(int i)
{
    char key[16];
    std::snprintf(key, sizeof key, "%04d", i);
    return key;
}

// The object under key in obj, or null.
const picojson::object* member(const picojson::object* obj, const std::string& key)
{
    if (!obj) {
        return nullptr;
    }
    auto it = obj->find(key);
    return it != obj->end() && it->second.is<picojson::object>() ? &it->second.get<picojson::object>() : nullptr;
}

std::string textOf(const picojson::object& obj, const char* key)
{
    auto it = obj.find(key);
    return it != obj.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
}

// Objects numbered from "0000" up to the first missing one.
int countNumbered(const picojson::object* obj)
{
    int n = 0;
    while (member(obj, numbered(n))) {
        ++n;
    }
    return n;
}

} // namespace

TipsData* TipsData::createTipsData()
{
    if (!m_SharedTipsData) {
        m_SharedTipsData = std::make_unique<TipsData>();
        m_SharedTipsData->loadTipsDataFromFile();
    }
    return m_SharedTipsData.get();
}

TipsData* TipsData::getInstance()
{
    return m_SharedTipsData.get();
}

void TipsData::releaseTipsData()
{
    m_SharedTipsData.reset();
}

bool TipsData::loadTipsDataFromFile()
{
    std::string path = DungeonClearInfo::getCurrentDataFolder() + "/tips_data.plist";
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(engine::CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
    if (!data) {
        return false;
    }
    int64_t offset = KvSettings::getNumber(KvSetting::TipsOffset);
    auto key = static_cast<unsigned char>((static_cast<int64_t>(size) - offset) & 0xff);
    if (key == 0) {
        key = static_cast<unsigned char>(KvSettings::getNumber(KvSetting::TipsReplacementByte));
    }
    for (unsigned long i = 0; i < size; ++i) {
        data[i] ^= key;
    }
    return loadTipsData(data.get(), size);
}

bool TipsData::loadTipsData(unsigned char* bytes, unsigned long len)
{
    if (!bytes) {
        return false;
    }
    picojson::value doc;
    const char* begin = reinterpret_cast<const char*>(bytes);
    std::string error;
    if (!JsonUtil::parse(begin, begin + len, doc, &error)) {
        engine::Log::writef(engine::LogLevel::Error, "TipsData", "tips data refused: %s", error.c_str());
        return false;
    }
    m_data = doc;
    m_titleMax = getTitleMax();
    return true;
}

const picojson::object* TipsData::title(int i) const
{
    if (!m_data.is<picojson::object>()) {
        return nullptr;
    }
    return member(member(&m_data.get<picojson::object>(), "tips"), numbered(i));
}

const picojson::object* TipsData::entry(int i, int j) const
{
    return member(member(title(i), "subitem"), numbered(j));
}

bool TipsData::getTitle(int i, std::string& text)
{
    const picojson::object* t = title(i);
    if (!t) {
        return false;
    }
    text = textOf(*t, "title");
    return true;
}

int TipsData::getTitleMax()
{
    return m_data.is<picojson::object>() ? countNumbered(member(&m_data.get<picojson::object>(), "tips")) : 0;
}

bool TipsData::getSubTitle(int i, int j, std::string& subtitle, std::string& description)
{
    const picojson::object* e = entry(i, j);
    if (!e) {
        return false;
    }
    subtitle = textOf(*e, "subtitle");
    description = textOf(*e, "description");
    return true;
}

int TipsData::getSubTitleMax(int i)
{
    return countNumbered(member(title(i), "subitem"));
}

bool TipsData::getRandSelectSubTitle(std::string& subtitle, std::string& description)
{
    int titles = static_cast<const TipsData*>(this)->getTitleMax();
    if (titles <= 0) {
        return false;
    }
    int i = KvCommon::getRandValue(0, titles - 1);
    int entries = getSubTitleMax(i);
    if (entries <= 0) {
        return false;
    }
    int j = KvCommon::getRandValue(0, entries - 1);
    return getSubTitle(i, j, subtitle, description);
}
