#include "data/KvSaveDataManager.h"

#include <memory>

#include "common/FileUtil.h"
#include "data/JsonUtil.h"
#include "data/SaveDataJson.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

const char* const SAVEDATA_FILENAME = "savedata.bin";
const char* const SAVEDATA_FORMAT_FILENAME = "data/savedata_format.plist";

KvSaveDataManager* KvSaveDataManager::m_SharedSaveDataManager = nullptr;

namespace {

const int kStaminaInterval = 600;  // seconds per stamina point

// Parses the whole text as one JSON value; a refusal is logged.
bool parseWhole(const char* begin, const char* end, picojson::value& out)
{
    std::string error;
    if (!JsonUtil::parse(begin, end, out, &error)) {
        engine::Log::writef(engine::LogLevel::Error, "KvSaveDataManager", "save data refused: %s", error.c_str());
        return false;
    }
    return true;
}

} // namespace

KvSaveDataManager* KvSaveDataManager::sharedSaveDataManager()
{
    if (!m_SharedSaveDataManager) {
        m_SharedSaveDataManager = new KvSaveDataManager();
    }
    return m_SharedSaveDataManager;
}

KvSaveDataManager::KvSaveDataManager() : m_stamina(std::make_unique<ElapsedTimePts>())
{
    m_stamina->initialize(kStaminaInterval);
}

KvSaveDataManager::~KvSaveDataManager()
{
    if (m_SharedSaveDataManager == this) {
        m_SharedSaveDataManager = nullptr;
    }
}

// ---- Tree ----

bool KvSaveDataManager::loadSaveDataFromJsonString(const char* text)
{
    return loadSaveData(text, text ? std::char_traits<char>::length(text) : 0);
}

bool KvSaveDataManager::loadSaveData(const char* text, size_t length)
{
    if (!text) {
        createSaveDataObject();
        saveLocalStorage(m_tree.serialize());
        m_loaded = true;
        return true;
    }
    picojson::value parsed;
    if (!parseWhole(text, text + length, parsed)) {
        return false;
    }
    m_tree = std::move(parsed);
    m_loaded = true;
    // Until the live stamina has been set, the loaded player's points stand for it; a later load
    // leaves the live points alone, as they keep recovering from when they were last set.
    SavePlayerData player;
    if (m_stamina->getModifiedMaxPts() == 0 && getPlayerData(&player) && player.staminaMax > 0) {
        m_stamina->setMaxPts(player.staminaMax);
        m_stamina->setPts(player.stamina);
    }
    return true;
}

void KvSaveDataManager::createSaveDataObject()
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(
        engine::CCFileUtils::sharedFileUtils()->getFileData(SAVEDATA_FORMAT_FILENAME, "rb", &size));
    picojson::value parsed;
    if (data) {
        const char* begin = reinterpret_cast<const char*>(data.get());
        if (parseWhole(begin, begin + size, parsed)) {
            m_tree = std::move(parsed);
        }
    }
}

void KvSaveDataManager::saveLocalStorage(const std::string& text)
{
    FileUtil::writeFile(SAVEDATA_FILENAME, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string KvSaveDataManager::serializeDebug()
{
    std::string text = m_tree.serialize();
    saveLocalStorage(text);
    return text;
}

std::string KvSaveDataManager::serialize()
{
    return std::string();
}

bool KvSaveDataManager::loadSaveDataFromFile()
{
    return true;
}

// ---- Sections ----

picojson::object* KvSaveDataManager::section(const std::string& name)
{
    if (!m_tree.is<picojson::object>()) {
        return nullptr;
    }
    picojson::object& root = m_tree.get<picojson::object>();
    auto it = root.find(name);
    if (it == root.end() || !it->second.is<picojson::object>()) {
        return nullptr;
    }
    return &it->second.get<picojson::object>();
}

picojson::object& KvSaveDataManager::sectionForWrite(const std::string& name)
{
    if (!m_tree.is<picojson::object>()) {
        m_tree = picojson::value(picojson::object());
    }
    picojson::value& s = m_tree.get<picojson::object>()[name];
    if (!s.is<picojson::object>()) {
        s = picojson::value(picojson::object());
    }
    return s.get<picojson::object>();
}

const picojson::object* KvSaveDataManager::entry(const std::string& sectionName, const std::string& key)
{
    picojson::object* s = section(sectionName);
    if (!s) {
        return nullptr;
    }
    auto it = s->find(key);
    if (it == s->end()) {
        return nullptr;
    }
    // An entry of another kind is there but has no keys.
    static const picojson::object kNoKeys;
    return it->second.is<picojson::object>() ? &it->second.get<picojson::object>() : &kNoKeys;
}

bool KvSaveDataManager::hasEntry(const std::string& sectionName, const std::string& key)
{
    picojson::object* s = section(sectionName);
    return s && s->count(key) > 0;
}

bool KvSaveDataManager::eraseEntry(const std::string& sectionName, const std::string& key)
{
    picojson::object* s = section(sectionName);
    return s && s->erase(key) > 0;
}

int KvSaveDataManager::entryCount(const std::string& sectionName)
{
    picojson::object* s = section(sectionName);
    return s ? static_cast<int>(s->size()) : 0;
}

bool KvSaveDataManager::copySection(const std::string& sectionName, picojson::object& out)
{
    picojson::object* s = section(sectionName);
    out = s ? *s : picojson::object();
    return true;
}

int KvSaveDataManager::emptyId(const std::string& sectionName, bool fourDigits, int from)
{
    picojson::object* s = section(sectionName);
    int n = from;
    while (s && s->count(fourDigits ? savejson::key4(n) : savejson::keyD(n)) > 0) {
        ++n;
    }
    return n;
}

// ---- Player flags, interruption message and stamina ----

namespace {

const char* const kFirstTutorialKeys[] = {
    "first_powerup",    "first_transmigration", "first_transmigration_skill", "first_sell",
    "first_gacha_state", "first_stepup",        "first_friend",               "first_pause",
    "first_venture",    "first_pvp",            "first_extra_map_skip",       "first_get_map_key",
};
const int kFirstTutorialCount = sizeof(kFirstTutorialKeys) / sizeof(kFirstTutorialKeys[0]);

} // namespace

int KvSaveDataManager::getFirstTutorialState(int type)
{
    picojson::object* player = section("player");
    if (!player || type < 0 || type >= kFirstTutorialCount) {
        return 1;
    }
    const picojson::value* v = savejson::find(*player, kFirstTutorialKeys[type]);
    return v ? savejson::toInt(v) : 1;
}

void KvSaveDataManager::setFirstTutorialState(int type, int value)
{
    picojson::object* player = section("player");
    if (!player || type < 0 || type > FIRST_TUTORIAL_EXTRA_MAP_SKIP) {
        return;
    }
    auto it = player->find(kFirstTutorialKeys[type]);
    if (it != player->end()) {
        it->second = savejson::number(value);
    }
}

void KvSaveDataManager::setPauseMessage(const std::string& text)
{
    if (!m_tree.is<picojson::object>()) {
        m_tree = picojson::value(picojson::object());
    }
    m_tree.get<picojson::object>()["pause_message"] = picojson::value(text);
}

std::string KvSaveDataManager::getPuseMessage()
{
    if (!m_tree.is<picojson::object>()) {
        return std::string();
    }
    return savejson::toString(savejson::find(m_tree.get<picojson::object>(), "pause_message"));
}

int KvSaveDataManager::getStamina()
{
    return m_stamina->getPts();
}

int KvSaveDataManager::getStaminaForFixing(int base)
{
    return m_stamina->getPtsForFixingPts(base);
}

int KvSaveDataManager::getStaminaUpRemainTime()
{
    return m_stamina->getPtsUpRemainTime();
}

void KvSaveDataManager::setStamina(int points)
{
    SavePlayerData player;
    if (getPlayerData(&player)) {
        player.stamina = points;
        setPlayerData(&player);
    }
    m_stamina->setMaxPts(player.staminaMax);
    m_stamina->setPts(points);
}
