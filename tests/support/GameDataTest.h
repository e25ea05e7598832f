#pragma once
// A fresh host with empty master and save data for one test of the game's rules and records:
// known side-file masks, resources searched for in a temporary folder, English, no server
// time received yet.

#include <gtest/gtest.h>

#include <picojson.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

namespace testing_support {

// The monster kind most rule tests use: linear curves (growth 100) from 10 to 200 HP over
// levels 1 to 50, skills released at levels 1, 10 and 30, properties at 1, 20, 20, 50, 99, 0.
inline std::string slimeJson(int id = 100000001, const std::string& name = "Slime")
{
    return "\"" + std::to_string(id) + "\": {\"no\": 7, \"name\": \"" + name +
           "\", \"grow_type\": 1.0, \"rarity\": 2, \"type\": 1, \"exp\": 100,"
           " \"default_hp\": 10, \"max_hp\": 200, \"grow_hp\": 100,"
           " \"default_mp\": 5, \"max_mp\": 50, \"grow_mp\": 100,"
           " \"default_attack\": 10, \"max_attack\": 100, \"grow_attack\": 100,"
           " \"default_defense\": 20, \"max_defense\": 120, \"grow_defense\": 100,"
           " \"default_speed\": 30, \"max_speed\": 80, \"grow_speed\": 0,"
           " \"default_intelli\": 1, \"max_intelli\": 99, \"grow_intelli\": 200,"
           " \"max_level\": 50, \"attack_kind\": 2, \"fly_flag\": 0,"
           " \"skill_1\": 101, \"skill_2\": 102, \"skill_3\": 0, \"skill_4\": 104,"
           " \"skill_1_release_level\": 1, \"skill_2_release_level\": 10, \"skill_3_release_level\": 1,"
           " \"skill_4_release_level\": 30,"
           " \"property_1\": 11, \"property_2\": 12, \"property_3\": 13, \"property_4\": 14, \"property_5\": 15,"
           " \"property_6\": 16, \"property_1_release_level\": 1, \"property_2_release_level\": 20,"
           " \"property_3_release_level\": 20, \"property_4_release_level\": 50, \"property_5_release_level\": 99,"
           " \"property_6_release_level\": 0, \"drop_exp\": 0, \"drop_gold\": 0,"
           " \"escape_ratio\": 0.25, \"fellow_ratio\": 0.5, \"size\": 3, \"fellow_candidate_id\": 0,"
           " \"image_id\": 1, \"motion_id\": 1, \"resistance_id\": 7, \"price\": 50, \"get_text\": \"\","
           " \"leader_skill\": 0, \"monster_type\": 4}";
}

inline std::string readTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest()
    {
        KvSettings::reset();
        KvSettings::set(KvSetting::SideFileIntMask, int64_t{0x1234abcd});
        KvSettings::set(KvSetting::SideFileBoolMask, int64_t{0x5c});
        KvSettings::set(KvSetting::SideFileStringMask, int64_t{0x3a});
        KvSettings::set(KvSetting::SideFileLongHighMask, int64_t{0x0f1e2d3c});
        KvSettings::set(KvSetting::SideFileLongLowMask, int64_t{0x8899aabb});
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({res.path()});
        engine::CCFileUtils::sharedFileUtils()->setPopupNotify(false);
        DungeonClearInfo::setCurrentLanguage(0);
        setClearFlag(true);
        resetState();
    }
    ~GameDataTest() override
    {
        resetState();
        setClearFlag(true);
        KvSettings::reset();
    }

    static void resetState()
    {
        delete KvMasterDataManager::m_SharedMasterDataManager;
        KvMasterDataManager::m_SharedMasterDataManager = nullptr;
        delete KvSaveDataManager::m_SharedSaveDataManager;
        KvSaveDataManager::m_SharedSaveDataManager = nullptr;
        KvCommon::m_serverTime = KvCommon::m_localTime = -1;
        KvCommon::m_staminaHealTime = KvCommon::m_staminaHealLocalTime = -1;
    }

    KvMasterDataManager* master() { return KvMasterDataManager::sharedMasterDataManager(); }
    KvSaveDataManager* save() { return KvSaveDataManager::sharedSaveDataManager(); }

    void loadMaster(const std::string& json)
    {
        ASSERT_TRUE(master()->loadMasterData(reinterpret_cast<const unsigned char*>(json.data()), json.size()))
            << json;
    }
    // A master document whose monster table holds the given rows (JSON members).
    void loadMonsters(const std::string& rows, const std::string& moreCategories = "")
    {
        loadMaster("{\"character\": {\"monster_data\": {" + rows + "}, \"power_up_data\": {}}" + moreCategories + "}");
    }
    void loadSave(const std::string& json) { ASSERT_TRUE(save()->loadSaveDataFromJsonString(json.c_str())) << json; }
    // A section of the save tree (empty when absent).
    picojson::object section(const std::string& name)
    {
        picojson::value tree;
        picojson::parse(tree, save()->serializeDebug());
        if (!tree.is<picojson::object>() || !tree.get<picojson::object>().count(name) ||
            !tree.get<picojson::object>().at(name).is<picojson::object>()) {
            return picojson::object();
        }
        return tree.get<picojson::object>().at(name).get<picojson::object>();
    }
    // One entry of a section (empty when absent).
    picojson::object entryOf(const std::string& sectionName, const std::string& key)
    {
        picojson::object s = section(sectionName);
        return s.count(key) && s[key].is<picojson::object>() ? s[key].get<picojson::object>() : picojson::object();
    }

    void writeStrings(const std::string& table) { res.write("builtin/data-en/Localized_en", table); }

    TestHost host;
    TempDir res;
};

} // namespace testing_support
