#include "data/KvMasterDataManager.h"

#include <unistd.h>

#include <cctype>
#include <memory>

#include "data/JsonUtil.h"
#include "data/MasterMetaData.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

const char* MASTER_DATA_FILE = "data/master.json";

namespace {

picojson::object copyOf(const picojson::object* table)
{
    return table != nullptr ? *table : picojson::object();
}

void appendKeys(const picojson::object* table, std::vector<std::string>& out)
{
    if (table != nullptr) {
        for (const auto& entry : *table) {
            out.push_back(entry.first);
        }
    }
}

} // namespace

KvMasterDataManager* KvMasterDataManager::m_SharedMasterDataManager = nullptr;

KvMasterDataManager* KvMasterDataManager::sharedMasterDataManager()
{
    if (m_SharedMasterDataManager == nullptr) {
        m_SharedMasterDataManager = new KvMasterDataManager();
    }
    return m_SharedMasterDataManager;
}

KvMasterDataManager::KvMasterDataManager() = default;

KvMasterDataManager::~KvMasterDataManager() = default;

// ---------------------------------------------------------------------------
// Loading

bool KvMasterDataManager::loadMasterData(const unsigned char* bytes, unsigned long length)
{
    // The old tree goes first: a master document is large and two would double the peak.
    forgetReadRows();
    m_root = picojson::value();
    if (bytes == nullptr) {
        return false;
    }
    const char* first = reinterpret_cast<const char*>(bytes);
    std::string error;
    // Half a document is no master data: a failed load leaves the tree empty.
    if (!JsonUtil::parse(first, first + length, m_root, &error)) {
        engine::Log::writef(engine::LogLevel::Error, "KvMasterDataManager", "master data refused: %s", error.c_str());
        return false;
    }
    return true;
}

void KvMasterDataManager::loadMasterDataFromJsonString(const char* text)
{
    std::string copy = text != nullptr ? text : "";
    loadMasterData(reinterpret_cast<const unsigned char*>(copy.data()), copy.size());
}

void KvMasterDataManager::loadMasterDataFromFile()
{
    // Parsed as it is read, so the text is never held beside the tree.
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string path = files->fullPathForFilename(MASTER_DATA_FILE);
    if (access(path.c_str(), R_OK) == 0) {
        forgetReadRows();
        m_root = picojson::value();  // the old tree goes first
        std::string error;
        if (!JsonUtil::parseFile(path, m_root, &error)) {
            engine::Log::writef(engine::LogLevel::Error, "KvMasterDataManager", "master data refused: %s", error.c_str());
        }
        return;
    }
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(
        engine::CCFileUtils::sharedFileUtils()->getFileData(MASTER_DATA_FILE, "rb", &size));
    loadMasterData(bytes.get(), size);
}

bool KvMasterDataManager::getMetaData(MasterMetaData* data)
{
    const picojson::object* root = masterdata::asObject(&m_root);
    const picojson::object* meta = root != nullptr ? masterdata::asObject(masterdata::find(*root, "metadata")) : nullptr;
    if (meta == nullptr || data == nullptr) {
        return false;
    }
    masterdata::readFields(*meta, *data, MasterMetaData::fields());
    return true;
}

// ---------------------------------------------------------------------------
// The lookup rule: category, table, then the id's key text.

const picojson::object* KvMasterDataManager::findTable(const char* category, const std::string& table) const
{
    const picojson::object* root = masterdata::asObject(&m_root);
    if (root == nullptr) {
        return nullptr;
    }
    const picojson::object* cat = masterdata::asObject(masterdata::find(*root, category));
    return cat != nullptr ? masterdata::asObject(masterdata::find(*cat, table)) : nullptr;
}

const picojson::object* KvMasterDataManager::findRow(const char* category, const std::string& table,
                                                     const std::string& id) const
{
    const picojson::object* t = findTable(category, table);
    return t != nullptr ? masterdata::asObject(masterdata::find(*t, id)) : nullptr;
}

int KvMasterDataManager::rowCount(const char* category, const std::string& table) const
{
    const picojson::object* t = findTable(category, table);
    return t != nullptr ? static_cast<int>(t->size()) : 0;
}

bool KvMasterDataManager::hasRow(const char* category, const std::string& table, const std::string& id) const
{
    const picojson::object* t = findTable(category, table);
    return t != nullptr && t->count(id) != 0;
}

bool KvMasterDataManager::copyTable(const char* category, const std::string& table, picojson::object& out) const
{
    const picojson::object* t = findTable(category, table);
    out = copyOf(t);
    return t != nullptr;
}

void KvMasterDataManager::showNotFound(const std::string& id, const char* title)
{
    if (id == "null") {
        return;
    }
    std::string text = "not found id : " + id;
    engine::CCMessageBox(text.c_str(), title);
}

// ---------------------------------------------------------------------------
// Table copies

bool KvMasterDataManager::getMonsterDatas(picojson::object& out)
{
    return copyTable("character", "monster_data", out);
}

bool KvMasterDataManager::getCharacterDatas(picojson::object& out)
{
    return copyTable("character", "character_data", out);
}

bool KvMasterDataManager::getItemDatas(picojson::object& out)
{
    return copyTable("character", "item_data", out);
}

bool KvMasterDataManager::getStepUpDatas(picojson::object& out)
{
    return copyTable("character", "power_up_data", out);
}

picojson::object KvMasterDataManager::getSkillDatas()
{
    return copyOf(findTable("character", "skill_data"));
}

picojson::object KvMasterDataManager::getQuestDatas()
{
    return copyOf(findTable("scenario", "quest_data"));
}

picojson::object KvMasterDataManager::getAreaDatas()
{
    return copyOf(findTable("scenario", "area_data"));
}

picojson::object KvMasterDataManager::getSpecialAreaDatas()
{
    return copyOf(findTable("scenario", "special_area_data"));
}

picojson::object KvMasterDataManager::getExtraQuestDatas()
{
    return copyOf(findTable("scenario", "extra_data"));
}

picojson::object KvMasterDataManager::getQuestReleaseAreaDatas()
{
    return copyOf(findTable("scenario", "quest_release_area"));
}

picojson::object KvMasterDataManager::getMapTalkDatas()
{
    return copyOf(findTable("scenario", "mapTalk"));
}

picojson::array KvMasterDataManager::getEventCommandData()
{
    // The one table that is an array.
    const picojson::object* root = masterdata::asObject(&m_root);
    const picojson::object* cat = root != nullptr ? masterdata::asObject(masterdata::find(*root, "scenario")) : nullptr;
    const picojson::value* list = cat != nullptr ? masterdata::find(*cat, "eventCommandData") : nullptr;
    return list != nullptr && list->is<picojson::array>() ? list->get<picojson::array>() : picojson::array();
}

bool KvMasterDataManager::getDailyBattleRewardDatas(picojson::object& out)
{
    return copyTable("scenario", "daily_battle_reward", out);
}

bool KvMasterDataManager::getDailyBattleRewardGroupDatas(picojson::object& out)
{
    return copyTable("scenario", "daily_battle_reward_group", out);
}

bool KvMasterDataManager::getCoinGachaOddsDatas(picojson::object& out)
{
    return copyTable("gacha", "coin_gacha_odds_data", out);
}

bool KvMasterDataManager::getCoinGachaOddsDatas(const std::string& tableName, picojson::object& out)
{
    return copyTable("gacha", tableName.empty() ? std::string("coin_gacha_odds_data") : tableName, out);
}

void KvMasterDataManager::getSpecialAreaIds(std::vector<std::string>& out)
{
    appendKeys(findTable("scenario", "special_area_data"), out);
}

void KvMasterDataManager::getSpecialQuestIds(std::vector<std::string>& out)
{
    appendKeys(findTable("scenario", "special_quest_data"), out);
}
