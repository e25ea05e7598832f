// Items, goods, gem costs, store products, login bonuses, player ranks, draw odds and missions
// ("character", "user", "gacha" and "scenario" tables).
#include "data/KvMasterDataManager.h"

#include <algorithm>

#include "data/MasterCoinCostData.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/MasterFriendGachaOddsData.h"
#include "data/MasterItemData.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterLoginBonusDataSet.h"
#include "data/MasterProductData.h"
#include "data/MasterShoppingItemData.h"
#include "data/MasterTutorialGachaOddsData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MissionData.h"
#include "data/MissionGroupData.h"
#include "data/MissionRewardData.h"
#include "data/MissionRewardGroupData.h"

namespace {

// "item" rows of this type are tickets.
const int kTicketItemType = 2;

} // namespace

// ---------------------------------------------------------------------------
// Items and goods

bool KvMasterDataManager::getItemData(const char* id, MasterItemData* data)
{
    return readRow("character", "item_data", id, data);
}

picojson::object KvMasterDataManager::getItemCsvData(int itemId)
{
    picojson::object found;
    forEachRow("user", "item", [&](const std::string&, const picojson::object& row) {
        if (masterdata::intAt(row, "item_id") != itemId) {
            return false;
        }
        found = row;
        return true;
    });
    return found;
}

std::vector<int> KvMasterDataManager::getItemCsvTicketData()
{
    std::vector<int> tickets;
    forEachRow("user", "item", [&](const std::string&, const picojson::object& row) {
        if (masterdata::intAt(row, "type") == kTicketItemType) {
            tickets.push_back(masterdata::intAt(row, "item_id"));
        }
        return false;
    });
    return tickets;
}

picojson::object KvMasterDataManager::getGoodsData(const char* serialId)
{
    // The serial ids are numbers: "0012" is not the text of 12.
    picojson::object found;
    if (serialId == nullptr) {
        return found;
    }
    forEachRow("user", "goods_data", [&](const std::string&, const picojson::object& row) {
        if (std::to_string(masterdata::intAt(row, "serialid")) != serialId) {
            return false;
        }
        found = row;
        return true;
    });
    return found;
}

std::string KvMasterDataManager::getGoodsDataIcon(const char* serialId)
{
    return masterdata::stringAt(getGoodsData(serialId), "icon");
}

std::string KvMasterDataManager::getGoodsDataName(const char* serialId)
{
    return masterdata::stringAt(getGoodsData(serialId), "name");
}

bool KvMasterDataManager::getCoinCostData(int id, MasterCoinCostData* data)
{
    if (!readRowOrShow("user", "coin_cost_data", std::to_string(id).c_str(), data, "getCoinCostData")) {
        return false;
    }
    data->id = id;
    return true;
}

// ---------------------------------------------------------------------------
// Login bonuses

bool KvMasterDataManager::readLoginBonus(const char* table, int day, MasterLoginBonusData* data) const
{
    if (!readRow("user", table, std::to_string(day), data)) {
        return false;
    }
    data->day = day;
    return true;
}

void KvMasterDataManager::appendLoginBonuses(const char* table, std::vector<MasterLoginBonusData>& out) const
{
    forEachRow("user", table, [&](const std::string& key, const picojson::object& row) {
        out.emplace_back();
        masterdata::readFields(row, out.back(), MasterLoginBonusData::fields());
        out.back().day = masterdata::keyNumber(key);
        return false;
    });
}

bool KvMasterDataManager::getLoginBonusDataDaily(int day, MasterLoginBonusData* data)
{
    return readLoginBonus("login_bonus_daily", day, data);
}

bool KvMasterDataManager::getLoginBonusDataTotal(int day, MasterLoginBonusData* data)
{
    return readLoginBonus("login_bonus_total", day, data);
}

bool KvMasterDataManager::getMasterLoginBonusDataRush(MasterLoginBonusDataSet* data)
{
    // Rush keeps the key order of its table: day 10 comes before day 2.
    if (data != nullptr) {
        appendLoginBonuses("login_bonus_daily", data->rush);
    }
    return true;
}

bool KvMasterDataManager::getMasterLoginBonusDataTotal(MasterLoginBonusDataSet* data)
{
    if (data != nullptr) {
        appendLoginBonuses("login_bonus_total", data->total);
        std::stable_sort(data->total.begin(), data->total.end(), compareByDay);
    }
    return true;
}

bool KvMasterDataManager::getMasterLoginBonusData(MasterLoginBonusDataSet* data)
{
    getMasterLoginBonusDataRush(data);
    return getMasterLoginBonusDataTotal(data);
}

bool KvMasterDataManager::compareByDay(const MasterLoginBonusData& a, const MasterLoginBonusData& b)
{
    return a.day < b.day;
}

// ---------------------------------------------------------------------------
// Store products, in-game store and player ranks

bool KvMasterDataManager::getProductData(const char* id, MasterProductData* data)
{
    MasterProductData product;
    if (data == nullptr || !readRowOrShow("user", "product_data_android", id, &product, "getDirectSetData")) {
        return false;
    }
    // The free volume and the text stay as they were.
    data->store_product_id = product.store_product_id;
    data->name = product.name;
    data->volume = product.volume;
    data->price = product.price;
    return true;
}

double KvMasterDataManager::getProductPrice(const char* storeProductId)
{
    double price = 0.0;
    if (storeProductId == nullptr) {
        return price;
    }
    forEachRow("user", "product_data_android", [&](const std::string&, const picojson::object& row) {
        if (masterdata::stringAt(row, "store_product_id") != storeProductId) {
            return false;
        }
        price = masterdata::toDouble(masterdata::find(row, "price"));
        return true;
    });
    return price;
}

int KvMasterDataManager::getProducts(std::vector<MasterProductData>& out)
{
    forEachRow("user", "product_data_android", [&](const std::string&, const picojson::object& row) {
        out.emplace_back();
        masterdata::readFields(row, out.back(), MasterProductData::fields());
        return false;
    });
    return static_cast<int>(out.size());
}

int KvMasterDataManager::getShoppingItems(std::vector<MasterShoppingItemData>& out)
{
    forEachRow("user", "store_data", [&](const std::string& key, const picojson::object& row) {
        out.emplace_back();
        masterdata::readFields(row, out.back(), MasterShoppingItemData::fields());
        out.back().id = masterdata::keyNumber(key);
        return false;
    });
    return static_cast<int>(out.size());
}

bool KvMasterDataManager::getUserRankExpData(const char* id, MasterUserRankExpData* data)
{
    return readRow("user", "user_rank_exp", id, data);
}

int KvMasterDataManager::getUserRankExpDataNum()
{
    return rowCount("user", "user_rank_exp");
}

// ---------------------------------------------------------------------------
// Draw odds

bool KvMasterDataManager::getCoinGachaOddsData(int id, MasterCoinGachaOddsData* data)
{
    return getCoinGachaOddsData(id, "coin_gacha_odds_data", data);
}

bool KvMasterDataManager::getCoinGachaOddsData(int id, const std::string& tableName, MasterCoinGachaOddsData* data)
{
    return readRowWithId("gacha", tableName, id, data);
}

bool KvMasterDataManager::getFriendGachaOddsData(int id, MasterFriendGachaOddsData* data)
{
    return readRowWithId("gacha", "friend_gacha_odds_data", id, data);
}

bool KvMasterDataManager::getTutorialGachaOddsData(int index, MasterTutorialGachaOddsData* data)
{
    const auto* entry = masterdata::nthEntry(findTable("gacha", "tutorial_gacha_odds_data"), index);
    const picojson::object* row = entry != nullptr ? masterdata::asObject(&entry->second) : nullptr;
    if (row == nullptr || data == nullptr) {
        return false;
    }
    masterdata::readFields(*row, *data, MasterTutorialGachaOddsData::fields());
    data->id = masterdata::keyNumber(entry->first);
    return true;
}

// ---------------------------------------------------------------------------
// Missions

bool KvMasterDataManager::getMissionData(int missionId, MissionData* data)
{
    return readRowWithId("scenario", "mission_group_data", missionId, data);
}

bool KvMasterDataManager::getMissionData(int questId, MissionGroupData* data)
{
    if (data == nullptr) {
        return false;
    }
    data->quest_id = questId;
    data->missions = sortedRowsWhere<MissionData>("scenario", "mission_group_data", "quest_id", questId);
    return true;
}

bool KvMasterDataManager::getMissionRewardData(int id, MissionRewardData* data)
{
    return readRowWithId("scenario", "mission_reward_data", id, data);
}

bool KvMasterDataManager::getMissionRewardData(int missionRewardId, MissionRewardGroupData* data)
{
    if (data == nullptr) {
        return false;
    }
    data->mission_reward_id = missionRewardId;
    data->rewards = sortedRowsWhere<MissionRewardData>("scenario", "mission_reward_data", "mission_reward_id", missionRewardId);
    return true;
}
