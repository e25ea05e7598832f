#include "master_data_document.h"

#include <picojson.h>

#include <cstdio>
#include <random>
#include <type_traits>
#include <utility>

#include "data/KvMasterDataManager.h"
#include "data/MasterAreaBgData.h"
#include "data/MasterAreaData.h"
#include "data/MasterBattlePattenData.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/MasterCompositionData.h"
#include "data/MasterConditionData.h"
#include "data/MasterConditionMessageData.h"
#include "data/MasterConditionNaturalCancelData.h"
#include "data/MasterDirectData.h"
#include "data/MasterDirectSetData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterEnemyGroupData.h"
#include "data/MasterEnemySkillData.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterFriendGachaOddsData.h"
#include "data/MasterItemData.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterLocationData.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterProductData.h"
#include "data/MasterProductionData.h"
#include "data/MasterPropertyData.h"
#include "data/MasterQuestData.h"
#include "data/MasterQuestItemData.h"
#include "data/MasterQuestReleaseAreaData.h"
#include "data/MasterQuestTreasureData.h"
#include "data/MasterRaidOption.h"
#include "data/MasterRaidQuestStatus.h"
#include "data/MasterRaidSchedule.h"
#include "data/MasterRankReleaseAreaData.h"
#include "data/MasterShoppingItemData.h"
#include "data/MasterSkillAttributeData.h"
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialAttackSkillData.h"
#include "data/MasterSpecialBattlePattenData.h"
#include "data/MasterSpecialEnemyData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MasterTutorialGachaOddsData.h"
#include "data/MasterUltimateCompositionData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MasterVoiceSetData.h"
#include "data/MissionData.h"
#include "data/MissionRewardData.h"

namespace {

using Rng = std::mt19937;

const char* const kSyllables[] = {"ka", "ri", "mo", "to", "sa", "ne", "lu", "ven", "dor", "ash", "el", "qu", "ix", "bra"};

std::string words(Rng& rng, int minLength, int maxLength)
{
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<int> syllable(0, static_cast<int>(std::size(kSyllables)) - 1);
    int n = length(rng);
    std::string text;
    while (static_cast<int>(text.size()) < n) {
        if (!text.empty() && rng() % 4 == 0) {
            text += ' ';
        }
        text += kSyllables[syllable(rng)];
    }
    return text;
}

picojson::value number(int64_t n)
{
    return picojson::value(n);
}

// A value of the field's own kind.
template <class T>
picojson::value sample(const masterdata::Rule& rule, Rng& rng)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return picojson::value(words(rng, 4, 28));
    } else if constexpr (std::is_same_v<T, bool>) {
        return picojson::value(rng() % 8 == 0);
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = static_cast<double>(rng() % 100000) / 1000.0;
        if (rule.conv == masterdata::Conv::NumberText) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", d);
            return picojson::value(std::string(text));
        }
        return picojson::value(d);
    } else if constexpr (std::is_unsigned_v<T>) {
        return number(static_cast<int64_t>(rng() % 8));
    } else {
        return number(static_cast<int64_t>(rng() % 5000));
    }
}

// A row with every key the record reads.
template <class R>
picojson::object sampleRow(Rng& rng)
{
    picojson::object row;
    for (const auto& field : R::fields()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(std::declval<R&>().*member)>;
                row[field.key] = sample<T>(field.rule, rng);
            },
            field.member);
    }
    return row;
}

template <class R>
picojson::object sampleTable(Rng& rng, int rows, int firstId = 1)
{
    picojson::object table;
    for (int i = 0; i < rows; ++i) {
        table[std::to_string(firstId + i)] = picojson::value(sampleRow<R>(rng));
    }
    return table;
}

void numbered(picojson::object& row, const std::string& prefix, int first, int last, Rng& rng, int modulo)
{
    for (int n = first; n <= last; ++n) {
        row[prefix + std::to_string(n)] = number(static_cast<int64_t>(rng() % modulo));
    }
}

picojson::object character(Rng& rng, MasterDocumentIds& ids)
{
    picojson::object c;
    picojson::object monsters;
    for (int i = 0; i < 5000; ++i) {
        int id = 100000001 + i;
        picojson::object row = sampleRow<MasterMonsterData>(rng);
        row["no"] = number(i + 1);
        row["name"] = picojson::value(words(rng, 6, 18));
        for (int s = 1; s <= 4; ++s) {
            row["skill_" + std::to_string(s)] = number(100100001 + static_cast<int>(rng() % 5000));
        }
        monsters[std::to_string(id)] = picojson::value(row);
        ids.monsters.push_back(id);
        if (i % 10 == 0) {  // a variant of the same catalogue number
            monsters[std::to_string(id + 100000000)] = picojson::value(row);
            ids.monsters.push_back(id + 100000000);
        }
    }
    c["monster_data"] = picojson::value(monsters);

    picojson::object skills;
    for (int i = 0; i < 4000; ++i) {
        int id = (10 + i % 7) * 10000000 + (i % 9) * 100000 + 1 + i;  // class, group, serial
        picojson::object row = sampleRow<MasterSkillData>(rng);
        numbered(row, "check_type_", 1, MasterSkillData::kCheckTypes, rng, 2);
        skills[std::to_string(id)] = picojson::value(row);
        ids.skills.push_back(id);
    }
    c["skill_data"] = picojson::value(skills);

    picojson::object characters;
    for (int i = 1; i <= 1500; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "CH%04d", i);
        picojson::object row = sampleRow<MasterCharacterData>(rng);
        row["region_1"] = number(rng() % 6);
        row["region_2"] = number(rng() % 6);
        characters[id] = picojson::value(row);
        ids.characters.push_back(id);
    }
    c["character_data"] = picojson::value(characters);

    picojson::object items;
    for (int i = 1; i <= 800; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "IT%04d", i);
        items[id] = picojson::value(sampleRow<MasterItemData>(rng));
        ids.items.push_back(id);
    }
    c["item_data"] = picojson::value(items);

    c["voice_set_data"] = picojson::value(sampleTable<MasterVoiceSetData>(rng, 300));
    c["production_data"] = picojson::value(sampleTable<MasterProductionData>(rng, 300));
    c["composition"] = picojson::value(sampleTable<MasterCompositionData>(rng, 600));
    c["ultimate_composition"] = picojson::value(sampleTable<MasterUltimateCompositionData>(rng, 200));
    c["transmigration_data"] = picojson::value(sampleTable<MasterTransmigrationData>(rng, 500));
    c["transmigration_skill_data"] = picojson::value(sampleTable<MasterTransmigrationSkillData>(rng, 300));
    picojson::object powerUp;
    for (int i = 1; i <= 100; ++i) {
        powerUp[std::to_string(i)] = picojson::value(picojson::object{{"power_adjust", picojson::value("x1." + std::to_string(i % 10))}});
    }
    c["power_up_data"] = picojson::value(powerUp);
    c["power_up_ignore_data"] = picojson::value(picojson::object{{"100000001", picojson::value(picojson::object())}});
    c["leader_skill_data"] = picojson::value(sampleTable<MasterLeaderSkillData>(rng, 800));
    c["special_attack_skill_data"] = picojson::value(sampleTable<MasterSpecialAttackSkillData>(rng, 200));
    c["skill_message_data"] = picojson::value(sampleTable<MasterSkillMessageData>(rng, 1500));
    c["attribute_data"] = picojson::value(sampleTable<MasterSkillAttributeData>(rng, 20));
    picojson::object resistances;
    picojson::object patterns;
    for (int i = 1; i <= 100; ++i) {
        picojson::object r;
        numbered(r, "value_resistance_", 0, 20, rng, 6);
        resistances[std::to_string(i)] = picojson::value(r);
        picojson::object p;
        numbered(p, "value_resistance_result_", 0, 7, rng, 300);
        patterns[std::to_string(i)] = picojson::value(p);
    }
    c["attribute_resistance_data"] = picojson::value(resistances);
    c["resistance_pattern_data"] = picojson::value(patterns);
    c["property_data"] = picojson::value(sampleTable<MasterPropertyData>(rng, 300));
    c["condition_data"] = picojson::value(sampleTable<MasterConditionData>(rng, 150));
    c["condition_message_data"] = picojson::value(sampleTable<MasterConditionMessageData>(rng, 150));
    c["condition_natural_cancel_data"] = picojson::value(sampleTable<MasterConditionNaturalCancelData>(rng, 150));
    picojson::object cancels;
    for (int i = 1; i <= 150; ++i) {
        picojson::object row;
        numbered(row, "target_condition_id_", 1, 30, rng, 2);
        cancels[std::to_string(i)] = picojson::value(row);
    }
    c["condition_cancel_data"] = picojson::value(cancels);
    c["quest_item_data"] = picojson::value(sampleTable<MasterQuestItemData>(rng, 200));
    return c;
}

picojson::object scenario(Rng& rng, MasterDocumentIds& ids)
{
    picojson::object s;
    picojson::object areas;
    picojson::object quests;
    for (int a = 1; a <= 400; ++a) {
        int areaId = 100 + a;
        picojson::object area = sampleRow<MasterAreaData>(rng);
        area["world_id"] = number(1 + a % 4);
        area["open_condition"] = number(a % 4);
        area["start_time"] = picojson::value("2014/03/01 00:00:00");
        area["end_time"] = picojson::value(a % 3 == 0 ? "null" : "2014/03/31 23:59:59");
        areas[std::to_string(areaId)] = picojson::value(area);
        ids.areas.push_back(areaId);
        for (int q = 1; q <= 12; ++q) {
            int questId = areaId * 100 + q;
            picojson::object quest = sampleRow<MasterQuestData>(rng);
            quest["area_id"] = number(areaId);
            quests[std::to_string(questId)] = picojson::value(quest);
            ids.quests.push_back(questId);
        }
    }
    s["area_data"] = picojson::value(areas);
    s["quest_data"] = picojson::value(quests);

    picojson::object enemies = sampleTable<MasterEnemyData>(rng, 3000);
    for (int i = 1; i <= 3000; ++i) {
        ids.enemies.push_back(i);
    }
    s["enemy_data"] = picojson::value(enemies);
    picojson::object patterns;
    for (int i = 1; i <= 3000; ++i) {
        picojson::object row = sampleRow<MasterBattlePattenData>(rng);
        row["group"] = number(1 + i / 4);
        row["probability"] = number(25000);
        char id[16];
        std::snprintf(id, sizeof id, "BP%05d", i);
        patterns[id] = picojson::value(row);
    }
    s["battle_pattern"] = picojson::value(patterns);
    s["group_data"] = picojson::value(sampleTable<MasterEnemyGroupData>(rng, 800));
    s["area_bg_data"] = picojson::value(sampleTable<MasterAreaBgData>(rng, 100));
    s["location_data"] = picojson::value(sampleTable<MasterLocationData>(rng, 200));
    s["treasure_data"] = picojson::value(sampleTable<MasterQuestTreasureData>(rng, 200));
    s["enemy_skill_data"] = picojson::value(sampleTable<MasterEnemySkillData>(rng, 600));
    s["special_area_data"] = picojson::value(sampleTable<MasterSpecialAreaData>(rng, 100));
    s["special_quest_data"] = picojson::value(sampleTable<MasterSpecialQuestData>(rng, 300));
    s["special_enemy_data"] = picojson::value(sampleTable<MasterSpecialEnemyData>(rng, 300));
    s["special_battle_pattern"] = picojson::value(sampleTable<MasterSpecialBattlePattenData>(rng, 300));
    s["direct_set_data"] = picojson::value(sampleTable<MasterDirectSetData>(rng, 100));
    s["direct_data"] = picojson::value(sampleTable<MasterDirectData>(rng, 300));
    s["extra_data"] = picojson::value(sampleTable<MasterExtraQuestData>(rng, 300));
    s["quest_release_area"] = picojson::value(sampleTable<MasterQuestReleaseAreaData>(rng, 100));
    picojson::object ranks;
    for (int r = 5; r <= 500; r += 5) {
        char id[16];
        std::snprintf(id, sizeof id, "RR%06d", r);
        picojson::object row = sampleRow<MasterRankReleaseAreaData>(rng);
        row["release_rank"] = number(r);
        ranks[id] = picojson::value(row);
    }
    s["rank_release_area"] = picojson::value(ranks);
    picojson::object hints;
    for (int i = 1; i <= 100; ++i) {
        hints[std::to_string(i)] = picojson::value(picojson::object{
            {"title", picojson::value(words(rng, 4, 12))}, {"message", picojson::value(words(rng, 20, 40) + "\\n" + words(rng, 20, 40))}});
    }
    s["retire_hint"] = picojson::value(hints);
    s["mapTalk"] = picojson::value(hints);
    picojson::array commands;
    for (int i = 0; i < 500; ++i) {
        commands.push_back(picojson::value(picojson::object{{"command", picojson::value("message")}, {"text", picojson::value(words(rng, 10, 30))}}));
    }
    s["eventCommandData"] = picojson::value(commands);
    s["mission_group_data"] = picojson::value(sampleTable<MissionData>(rng, 3000));
    s["mission_reward_data"] = picojson::value(sampleTable<MissionRewardData>(rng, 3000));
    s["events/caravan_quest_schedule"] = picojson::value(sampleTable<MasterRaidSchedule>(rng, 20));
    s["events/raid_event_option_1"] = picojson::value(sampleTable<MasterRaidOption>(rng, 1));
    s["events/raid_quest_status_1"] = picojson::value(sampleTable<MasterRaidQuestStatus>(rng, 20));
    return s;
}

picojson::object user(Rng& rng)
{
    picojson::object u;
    u["coin_cost_data"] = picojson::value(sampleTable<MasterCoinCostData>(rng, 7));
    u["login_bonus_daily"] = picojson::value(sampleTable<MasterLoginBonusData>(rng, 30));
    u["login_bonus_total"] = picojson::value(sampleTable<MasterLoginBonusData>(rng, 30));
    u["product_data_android"] = picojson::value(sampleTable<MasterProductData>(rng, 8));
    u["store_data"] = picojson::value(sampleTable<MasterShoppingItemData>(rng, 4));
    picojson::object ranks;
    for (int r = 1; r <= 500; ++r) {
        char id[16];
        std::snprintf(id, sizeof id, "UR%06d", r);
        ranks[id] = picojson::value(sampleRow<MasterUserRankExpData>(rng));
    }
    u["user_rank_exp"] = picojson::value(ranks);
    return u;
}

picojson::object gacha(Rng& rng)
{
    picojson::object g;
    g["coin_gacha_odds_data"] = picojson::value(sampleTable<MasterCoinGachaOddsData>(rng, 600));
    g["friend_gacha_odds_data"] = picojson::value(sampleTable<MasterFriendGachaOddsData>(rng, 600));
    g["tutorial_gacha_odds_data"] = picojson::value(sampleTable<MasterTutorialGachaOddsData>(rng, 20));
    return g;
}

} // namespace

std::string makeMasterDocument(MasterDocumentIds& ids)
{
    Rng rng(20140301);
    picojson::object doc;
    doc["character"] = picojson::value(character(rng, ids));
    doc["scenario"] = picojson::value(scenario(rng, ids));
    doc["user"] = picojson::value(user(rng));
    doc["gacha"] = picojson::value(gacha(rng));
    doc["metadata"] = picojson::value(picojson::object{
        {"version", picojson::value("9.9.9")}, {"build", picojson::value("bench")}, {"update", picojson::value("2014/03/01 04:00:00")}});
    return picojson::value(doc).serialize();
}
