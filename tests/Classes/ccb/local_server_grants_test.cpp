// The local game server grants what its answers announce (the day's login bonus, a draw's
// bonus mail, levels by the client's rules) and refuses amounts outside the game's ranges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/JsonUtil.h"
#include "data/KvSaveDataManager.h"

namespace ccb_test {
namespace {

using picojson::value;

class LocalServerGrantsTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
    }

    static value list(std::initializer_list<const char*> names)
    {
        picojson::array out;
        for (const char* n : names) {
            out.push_back(value(n));
        }
        return value(out);
    }

    picojson::object player(const value& load) { return JsonRead::object(JsonRead::object(load, "savedata"), "player"); }

    // A power-up ("box/powerup", or "box/mappowerup" with a map) of the base with one material.
    value powerUp(const std::string& path, int base, int material)
    {
        picojson::object body{{"powerup", value(double(base))},
                              {"material", value(picojson::array{value(double(material))})},
                              {"player", value(picojson::object{})}};
        if (path == "box/mappowerup") {
            body["type"] = value(true);
        }
        return post(path, body);
    }

    // Departs for the quest with party 0000 and a guest helper and defeats every enemy of each
    // floor, each posted to `progress` (an escape ends the run at once); with `secondFalls` the
    // party's second place has no HP on the last floor. Answers the last reply (the settlement,
    // or the refusal that stopped the run). `floorQuests` collects the quest each floor names.
    value playQuest(int questId, int areaId, int cost, bool secondFalls, const std::string& progress = "dungeon/finish",
                    std::vector<int>* floorQuests = nullptr)
    {
        const picojson::object leader{{"key_id", value(1.0)}, {"serialid", value(100000001.0)}, {"lv", value(20.0)},
                                      {"friend_lv", value(12.0)}, {"friend_active", value(0.0)}, {"exp", value(0.0)},
                                      {"step", value(0.0)}, {"hpPlus", value(0.0)}, {"mpPlus", value(0.0)},
                                      {"atkPlus", value(0.0)}, {"defPlus", value(0.0)}, {"spdPlus", value(0.0)},
                                      {"intPlus", value(0.0)}, {"favorite", value(0.0)}, {"type", value(1.0)},
                                      {"friend_nm", value("Guest")},
                                      {"skill_ids", value(picojson::array(4, value(0.0)))}};
        const picojson::object departure{
            {"select_party", value("0000")}, {"friendFlag", value(0.0)}, {"mapkeyid", value(-1.0)},
            {"tutorial", value(100.0)},
            {"dungeon", value(picojson::object{{"quest_id", value(double(questId))}, {"area_id", value(double(areaId))},
                                               {"stamina_cost", value(double(cost))}})},
            {"help", value(picojson::object{{"usrId", value(777.0)}, {"friendFlag", value(0.0)},
                                            {"leader", value(leader)}})}};
        value reply = post("dungeon/start", departure);
        std::function<void(value&)> defeat = [&](value& v) {
            if (v.is<picojson::object>()) {
                picojson::object& o = v.get<picojson::object>();
                if (o.count("enemy_id")) {
                    o["result"] = value(1.0);
                }
                for (auto& [key, child] : o) {
                    defeat(child);
                }
            }
        };
        while (JsonRead::num(reply, "result_code") == 1 && reply.get("dungeon_save").is<picojson::object>()) {
            value copy = reply.get("dungeon_save");
            defeat(copy);
            picojson::object& floor = copy.get<picojson::object>();
            if (floorQuests) {
                floorQuests->push_back(static_cast<int>(JsonRead::num(JsonRead::object(floor, "floor"), "quest_id")));
            }
            floor["init_flag"] = value(1.0);
            floor["stair"] = value(123100.0);
            if (secondFalls && JsonRead::num(JsonRead::object(floor, "floor"), "next_floor_id") == -1) {
                floor["party"].get<picojson::object>()["member1"].get<picojson::object>()["hp"] = value(0.0);
            }
            reply = post(progress, {{"session_key", reply.get("session_key")}, {"dungeon_save", copy}});
        }
        return reply;
    }

    // The mails of the mailbox as the server lists them.
    picojson::object mails() { return JsonRead::object(post("load/maillist", {{"count", value(200.0)}}), "maillist"); }
};

TEST_F(LocalServerGrantsTest, TheDaysLoginBonusIsInTheSaveOfTheSameAnswer)
{
    const picojson::object home{{"cmd", list({"loginbonus", "savedata"})}};
    const value first = post("load", home);
    const int gold = JsonRead::num(player(first), "coin");
    EXPECT_FALSE(JsonRead::object(first, "loginbonus").count("rush")) << "the first day's bonus went with the account";

    EXPECT_EQ(server.command(R"({"cmd":"newday"})"), "ok newday");
    const value next = post("load", home);
    const picojson::object rush = JsonRead::object(JsonRead::object(next, "loginbonus"), "rush");
    ASSERT_EQ(JsonRead::num(rush, "gold"), 500);
    EXPECT_EQ(JsonRead::num(player(next), "coin"), gold + 500);
    // Tomorrow's preview grants nothing yet, and the same day's loads no more.
    const value again = post("load", home);
    EXPECT_EQ(JsonRead::num(player(again), "coin"), gold + 500);
    EXPECT_EQ(JsonRead::num(player(again), "friendPt"), JsonRead::num(player(first), "friendPt"));
}

TEST_F(LocalServerGrantsTest, ADrawsBonusComesAsAnUnreadMailWhoseReadingGrantsIt)
{
    // Gems for the draw: a payment the client's balance request reports.
    ASSERT_EQ(JsonRead::num(post("alliance/zep_balance/get_zep_balance_android",
                                 {{"addcoin", value(100.0)}, {"access_token", value("token")},
                                  {"client_type", value(2.0)}}),
                            "result_code"),
              1);
    const size_t before = mails().size();
    const int points = JsonRead::num(player(post("load", {{"cmd", list({"savedata"})}})), "friendPt");
    const picojson::object draw{{"gacha", value("rare")},        {"count", value(1.0)},
                                {"gachaid", value("1")},          {"item_id", value(6666.0)},
                                {"app_id", value(100023.0)},      {"access_token", value("token")},
                                {"uid", value("uid")},            {"client_type", value(2.0)},
                                {"platform", value(1.0)}};
    const value drawn = post("gacha/exec", draw);
    ASSERT_EQ(JsonRead::num(drawn, "result_code"), 1) << JsonUtil::serialize(drawn);
    const std::string bonus = JsonRead::str(JsonRead::object(drawn, "omake"), "message");

    const picojson::object box = mails();
    ASSERT_EQ(box.size(), before + 1);
    std::string id;
    for (const auto& [key, mail] : box) {
        if (JsonRead::str(mail, "text") == bonus) {
            id = key;
            EXPECT_EQ(JsonRead::num(mail, "newmail"), 1);
            EXPECT_EQ(JsonRead::num(mail, "reward"), 1);
        }
    }
    ASSERT_FALSE(id.empty()) << "no mail carries \"" << bonus << "\"";
    const value read = post("friend/readmail", {{"mail", value(picojson::object{{"mail_id", value(id)}})}});
    EXPECT_EQ(JsonRead::num(JsonRead::object(read, "reward"), "friendpt"), 5);
    EXPECT_EQ(JsonRead::num(player(post("load", {{"cmd", list({"savedata"})}})), "friendPt"), points + 5);
}

TEST_F(LocalServerGrantsTest, ABalanceRequestStatingGemsOutsideTheGamesRangeIsRefused)
{
    const struct {
        double addcoin;
        bool taken;
    } cases[] = {{0, true}, {100, true}, {-1000000, false}, {1e308, false}, {100001, false}};
    for (const auto& c : cases) {
        const value reply = post("alliance/zep_balance/get_zep_balance_android",
                                 {{"addcoin", value(c.addcoin)}, {"access_token", value("token")},
                                  {"client_type", value(2.0)}});
        EXPECT_EQ(JsonRead::num(reply, "result_code") == 1, c.taken) << c.addcoin << " " << JsonUtil::serialize(reply);
    }
    const picojson::object gems = player(post("load", {{"cmd", list({"savedata"})}}));
    EXPECT_GE(JsonRead::num(gems, "stone"), 0);
}

// A power-up's base comes back at the level its new experience reaches by the client's rule, up
// to its kind's maximum, and later saves keep that level.
TEST_F(LocalServerGrantsTest, APowerUpsBaseComesBackAtTheLevelOfItsExperience)
{
    const auto levelOf = [](int level, int exp, int cap) {
        while (exp > KvCommon::calcNextLvNeedTotalExp(level, 1.0f) && level < cap) {
            ++level;
        }
        return level;
    };
    const struct {
        const char* path;
        int material;
    } cases[] = {{"box/powerup", 2}, {"box/mappowerup", 1}, {"box/powerup", 6}};
    for (const auto& c : cases) {
        const picojson::object base = JsonRead::object(JsonRead::object(post("load", {{"cmd", list({"savedata"})}}),
                                                                        "savedata"),
                                                       "monster");
        const picojson::object before = JsonRead::object(base, "0001");
        const value reply = powerUp(c.path, 1, c.material);
        ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << c.path << JsonUtil::serialize(reply);
        const picojson::object after = JsonRead::object(JsonRead::object(reply, "powerup"), "1");
        const int exp = JsonRead::num(after, "exp");
        EXPECT_GT(exp, JsonRead::num(before, "exp")) << c.path;
        EXPECT_EQ(JsonRead::num(after, "lv"), levelOf(JsonRead::num(before, "lv"), exp, 20)) << c.path << " " << exp;
        const picojson::object kept =
            JsonRead::object(JsonRead::object(JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"),
                                              "monster"),
                             "0001");
        EXPECT_EQ(JsonRead::num(kept, "lv"), JsonRead::num(after, "lv")) << c.path;
        EXPECT_EQ(JsonRead::num(kept, "exp"), exp) << c.path;
    }
}

// At the last experience point of a level the client's rules part: a power-up levels up past
// its level's total, a map power-up at it. A base at its level's total less the material's
// worth (150 for monster 0002, of the base's type; 50 for map 1, of another) comes back as the
// client shows it.
TEST_F(LocalServerGrantsTest, APowerUpAndAMapPowerUpPartAtTheLevelsTotal)
{
    const int level = 5;
    const int total = KvCommon::calcNextLvNeedTotalExp(level, 1.0f);
    const struct {
        const char* path;
        int base;
        int material;
        int worth;
        int after;
    } cases[] = {{"box/powerup", 20, 2, 150, level}, {"box/mappowerup", 21, 1, 50, level + 1}};
    for (const auto& c : cases) {
        const std::string own = R"({"cmd":"ownmonster","id":"00)" + std::to_string(c.base) +
                                R"(","monster":{"serialid":100000001,"lv":)" + std::to_string(level) + R"(,"exp":)" +
                                std::to_string(total - c.worth) +
                                R"(,"step":0,"skill1":101010001,"skill2":0,"skill3":0,"skill4":0}})";
        server.command(own);
        const value reply = powerUp(c.path, c.base, c.material);
        ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << c.path << JsonUtil::serialize(reply);
        const picojson::object after = JsonRead::object(JsonRead::object(reply, "powerup"), std::to_string(c.base));
        ASSERT_EQ(JsonRead::num(after, "exp"), total) << c.path;
        EXPECT_EQ(JsonRead::num(after, "lv"), c.after) << c.path;
    }
}

// A step-up's base comes back at level 1 with no experience and the plus values the client's
// confirmation predicted from base and material, and later saves keep them.
TEST_F(LocalServerGrantsTest, AStepUpsBaseComesBackAsTheConfirmationPredicted)
{
    StepUpMonsterData base;
    StepUpMonsterData material;
    CCBSceneStepUp::calcParameterPlus(1, base);
    CCBSceneStepUp::calcParameterPlus(2, material);
    savemonsterdata before;
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(1, &before, false));
    const value reply = post("box/stepup", {{"skill", value(picojson::array{value(101010001.0)})},
                                            {"stepup", value(1.0)},
                                            {"material", value(2.0)},
                                            {"player", value(picojson::object{})}});
    ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << JsonUtil::serialize(reply);
    const picojson::object kept =
        JsonRead::object(JsonRead::object(JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"),
                                          "monster"),
                         "0001");
    const struct {
        const char* key;
        int expected;
    } fields[] = {{"aftersteplv", before.step + 1},
                  {"lv", 1},
                  {"exp", 0},
                  {"hpPlus", before.hpPlus + base.hp + material.hp},
                  {"mpPlus", before.mpPlus + base.mp + material.mp},
                  {"atkPlus", before.atkPlus + base.atk + material.atk},
                  {"defPlus", before.defPlus + base.def + material.def},
                  {"spdPlus", before.spdPlus + base.spd + material.spd},
                  {"intPlus", before.intPlus + base.intelli + material.intelli}};
    for (const auto& f : fields) {
        EXPECT_EQ(JsonRead::num(reply, f.key), f.expected) << f.key;
        const std::string savedKey = std::string(f.key) == "aftersteplv" ? "step" : f.key;
        EXPECT_EQ(JsonRead::num(kept, savedKey.c_str()), f.expected) << "saved " << savedKey;
    }
}

// A quest's settlement answers each member of the departing party before and after the run's
// experience, at the level the result screen counts to (a level's total completes it); a
// member that fell and one at its kind's maximum level gain nothing, and the box keeps it all.
TEST_F(LocalServerGrantsTest, AQuestsMembersComeBackAtTheLevelsTheResultCountsTo)
{
    const picojson::object monsters = JsonRead::object(
        JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"), "monster");
    const value reply = playQuest(10010101, 1, 3, true);
    ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << JsonUtil::serialize(reply);
    const picojson::object result = JsonRead::object(reply, "dungeon_result");
    const picojson::object player = JsonRead::object(result, "player");
    const int gain = JsonRead::num(player, "after_exp") - JsonRead::num(player, "before_exp");
    ASSERT_GT(gain, 0);
    const auto levelOf = [](int level, int exp, int cap) {
        while (exp >= KvCommon::calcNextLvNeedTotalExp(level, 1.0f) && level < cap) {
            ++level;
        }
        return level;
    };
    const picojson::object party = JsonRead::object(result, "party");
    const picojson::object box = JsonRead::object(
        JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"), "monster");
    const struct {
        const char* member;
        const char* id;
        int cap;
        bool gains;
        bool fell;
    } cases[] = {{"member0", "0001", 20, true, false},
                 {"member1", "0002", 20, false, true},
                 {"member2", "0003", 30, true, false},
                 {"member3", "0004", 40, false, false},  // at its maximum level
                 {"member4", "0006", 20, false, false}}; // likewise
    bool anyLevelUp = false;
    for (const auto& c : cases) {
        const picojson::object m = JsonRead::object(party, c.member);
        const picojson::object was = JsonRead::object(monsters, c.id);
        EXPECT_EQ(JsonRead::num(m, "key_id"), std::stoi(c.id)) << c.member;
        EXPECT_EQ(JsonRead::num(m, "before_lv"), JsonRead::num(was, "lv")) << c.member;
        EXPECT_EQ(JsonRead::num(m, "before_exp"), JsonRead::num(was, "exp")) << c.member;
        const int exp = JsonRead::num(was, "exp") + (c.gains ? gain : 0);
        EXPECT_EQ(JsonRead::num(m, "after_exp"), exp) << c.member;
        EXPECT_EQ(JsonRead::num(m, "after_lv"), levelOf(JsonRead::num(was, "lv"), exp, c.cap)) << c.member;
        EXPECT_EQ(JsonRead::num(m, "result"), c.fell ? 1 : 0) << c.member;
        anyLevelUp = anyLevelUp || JsonRead::num(m, "after_lv") > JsonRead::num(was, "lv");
        const picojson::object kept = JsonRead::object(box, c.id);
        EXPECT_EQ(JsonRead::num(kept, "lv"), JsonRead::num(m, "after_lv")) << c.id;
        EXPECT_EQ(JsonRead::num(kept, "exp"), exp) << c.id;
    }
    EXPECT_TRUE(anyLevelUp) << "the run's " << gain << " experience raises no member";
}

// A quest's clear stays in the quests and areas of later loads as the client stores it: the
// area's last quest cleared completes the area and releases the next area with its first quest
// (the client's own rules applied to its save of the same fixture give the same records), and an
// escaped run releases nothing.
TEST_F(LocalServerGrantsTest, AQuestsClearStaysInTheQuestsAndAreasOfLaterLoads)
{
    const auto load = [this] { return JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"); };
    std::vector<int> floorQuests;
    const value reply = playQuest(10010401, 1, 3, false, "dungeon/finish", &floorQuests);
    ASSERT_EQ(JsonRead::num(JsonRead::object(reply, "dungeon_result"), "quest_id"), 10010401) << JsonUtil::serialize(reply);
    // Each floor names the departing quest, which the map plays and names.
    EXPECT_EQ(floorQuests, std::vector<int>({10010401, 10010401}));
    DungeonClearInfo::openNextQuest(10010401, 1);
    DungeonClearInfo::openNextQuestEx(10010401, 1, 0);
    const picojson::object saved = load();
    const struct {
        const char* section;
        const char* id;
        int state;
    } released[] = {{"quests", "10010401", 2}, {"areas", "1", 2}, {"quests", "10020101", 9}, {"areas", "2", 0}};
    for (const auto& r : released) {
        EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(saved, r.section), r.id), "state"), r.state)
            << r.section << " " << r.id;
    }
    picojson::object quests;
    picojson::object areas;
    KvSaveDataManager::sharedSaveDataManager()->getAllQuestList(quests);
    KvSaveDataManager::sharedSaveDataManager()->getAllAreaList(areas);
    for (const auto& [section, client] : {std::pair{"quests", quests}, std::pair{"areas", areas}}) {
        const picojson::object server = JsonRead::object(saved, section);
        EXPECT_EQ(server.size(), client.size()) << section;
        for (const auto& [id, record] : client) {
            EXPECT_EQ(JsonRead::num(JsonRead::object(server, id), "state"), JsonRead::num(record, "state"))
                << section << " " << id;
        }
    }

    // The new area's quest, escaped on its first floor: its departure counts it seen, and the
    // escape clears nothing.
    const value escaped = playQuest(10020101, 2, 4, false, "dungeon/escape");
    ASSERT_EQ(JsonRead::num(JsonRead::object(escaped, "dungeon_result"), "escaped"), 1) << JsonUtil::serialize(escaped);
    const picojson::object after = load();
    EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(after, "quests"), "10020101"), "state"), 1);
    EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(after, "areas"), "2"), "state"), 0);
}

// Each request that changes the player changes the state the server keeps of it (its next
// load's save, as "player" answers it) by what its answer announced, played in this order on one
// player: one row per path, the field it changes and by how much (or that it is gone).
TEST_F(LocalServerGrantsTest, EachRequestChangesTheKeptStateByWhatItAnswered)
{
    constexpr int kGone = 1 << 30;
    const auto state = [this] {
        const std::string text = server.command(R"({"cmd":"player","usrId":"10001"})");
        value out;
        picojson::parse(out, text.substr(std::min(text.find('{'), text.size())));
        return out;
    };
    const auto at = [](const value& from, const std::string& path) {
        const value* v = &from;
        for (size_t start = 0; v && start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string key = path.substr(start, end - start);
            v = v->is<picojson::object>() && v->contains(key) ? &v->get(key) : nullptr;
            start = end + 1;
        }
        return v;
    };
    const struct {
        const char* path;
        const char* body;
        const char* field;
        int effect;
    } rows[] = {
        {"load", R"({"cmd":["getnewcount"]})", "newmail_count", 9},  // the unread mails now told
        {"friend/readmail", R"({"mail":{"mail_id":"7001"}})", "player/coin", 20},
        {"friend/protect", R"({"mail":{"mail_id":"7002","protect":2}})", "newmail_count", 0},
        {"box/powerup", R"({"powerup":1,"material":[2],"player":{}})", "monster/0001/exp", 150},
        {"box/mappowerup", R"({"powerup":1,"material":[1],"player":{},"type":true})", "magicmap/1", kGone},
        {"box/sell", R"({"sell":{"character":["0003"]},"player":{"money":17420}})", "monster/0003", kGone},
        {"alliance/zep_balance/get_zep_balance_android", R"({"addcoin":100,"access_token":"token","client_type":2})",
         "player/stone", 100},
        {"gacha/exec",
         R"({"gacha":"rare","count":1,"gachaid":"1","item_id":6666,"app_id":100023,"access_token":"token",)"
         R"("uid":"uid","client_type":2,"platform":1})",
         "player/stone", -48},  // the two free gems first
        {"friend/delete", R"({"friend":{"usrId":20002}})", "friend/20002", kGone},
        {"dungeon/openticketquest", R"({"triggertime":1,"serialid":"801"})", "questticket/801", -1},
    };
    for (const auto& row : rows) {
        const value before = state();
        value body;
        ASSERT_TRUE(picojson::parse(body, row.body).empty()) << row.body;
        const value reply = post(row.path, body.get<picojson::object>());
        ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << row.path << " " << JsonUtil::serialize(reply);
        const value after = state();
        const value* was = at(before, row.field);
        const value* now = at(after, row.field);
        if (row.effect == kGone) {
            EXPECT_TRUE(was && !now) << row.path << ": " << row.field;
            continue;
        }
        ASSERT_TRUE(was && now) << row.path << ": " << row.field;
        EXPECT_EQ(JsonRead::toInt(now) - JsonRead::toInt(was), row.effect) << row.path << ": " << row.field;
    }
}

// A sale pays each monster's master price times its level, whatever gold the client states; a
// stated amount that is not a whole number of gold is refused and changes nothing.
TEST_F(LocalServerGrantsTest, ASaleIsPaidAtTheMastersPriceTimesTheLevel)
{
    const auto gold = [this] { return JsonRead::num(player(post("load", {{"cmd", list({"savedata"})}})), "coin"); };
    const auto sale = [this](const char* id, const value& money) {
        return post("box/sell", {{"sell", value(picojson::object{{"character", list({id})}})},
                                 {"player", value(picojson::object{{"money", money}})}});
    };
    const int before = gold();
    for (const value& money : {value(-1.0), value("9999999"), value()}) {
        EXPECT_EQ(JsonRead::num(sale("0003", money), "result_code"), 0) << money.serialize();
    }
    EXPECT_EQ(gold(), before);
    const struct {
        const char* id;
        double stated;
        int worth;  // the kind's price times the level
    } sales[] = {{"0003", 9999999, 200 * 15}, {"0001", 0, 100 * 8}};
    int expected = before;
    for (const auto& s : sales) {
        const value sold = sale(s.id, value(s.stated));
        ASSERT_EQ(JsonRead::num(sold, "result_code"), 1) << JsonUtil::serialize(sold);
        expected += s.worth;
        EXPECT_EQ(JsonRead::num(sold, "gold"), expected) << s.id;
        EXPECT_EQ(gold(), expected) << s.id;
    }
}

// A map skip's monsters join the box under new inventory ids, as its answer names them, so that
// the next save holds them and no owned monster is overwritten.
TEST_F(LocalServerGrantsTest, AMapSkipsMonstersJoinTheBoxUnderNewIds)
{
    const picojson::object before =
        JsonRead::object(JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"), "monster");
    const value reply = post("box/skip_map", {{"skip_map", value(picojson::array{value(1.0)})}});
    ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << JsonUtil::serialize(reply);
    const picojson::array& given = JsonRead::array(reply.get<picojson::object>(), "monsterdata");
    ASSERT_EQ(given.size(), 1u);
    const int id = JsonRead::num(given[0].get<picojson::object>(), "inventoryId");
    char key[8];
    std::snprintf(key, sizeof key, "%04d", id);
    EXPECT_EQ(before.count(key), 0u) << key << " was owned already";
    const picojson::object after =
        JsonRead::object(JsonRead::object(post("load", {{"cmd", list({"savedata"})}}), "savedata"), "monster");
    ASSERT_EQ(after.count(key), 1u) << key;
    EXPECT_EQ(JsonRead::num(JsonRead::object(after, key), "serialid"), JsonRead::num(given[0].get<picojson::object>(), "serialid"));
}

// The server started with a state folder keeps its players across runs: a second server on the
// same folder goes on from what the first left, and a damaged state is refused whole.
class LocalServerKeptTest : public LocalServerGrantsTest {
protected:
    std::vector<std::string> moreServerArgs() const override { return {"--state", kept.path()}; }
    // Stops the server and starts another on the same state folder.
    bool restart()
    {
        server.stop();
        KvHttpClient::purgeSharedKvHttpClient();
        if (!server.start(host.writable().file("server-settings.json"), moreServerArgs())) {
            return false;
        }
        KvSettings::set(KvSetting::ServerDomain, server.domain());
        return true;
    }
    // What the server says on its error output when it starts on the state folder.
    std::string startError() const
    {
        const std::string command = "node " + testing_support::sourceDir() + "/server/game/server.js --settings " +
                                    host.writable().file("server-settings.json") + " --state " + kept.path() +
                                    " --port 0 --exit-with-stdin </dev/null 2>&1 >/dev/null";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (fgets(buffer, sizeof buffer, pipe)) {
                out += buffer;
            }
            pclose(pipe);
        }
        return out;
    }
    testing_support::TempDir kept;
};

TEST_F(LocalServerKeptTest, ASecondServerOnTheSameFolderGoesOnFromTheFirst)
{
    const value reply = post("box/powerup", {{"powerup", value(1.0)},
                                             {"material", value(picojson::array{value(2.0)})},
                                             {"player", value(picojson::object{})}});
    ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << JsonUtil::serialize(reply);
    ASSERT_EQ(server.command(R"({"cmd":"newday"})"), "ok newday");
    ASSERT_EQ(JsonRead::num(post("dungeon/stepanime", {{"stepanime", list({"2"})}}), "result_code"), 1);
    const picojson::object home{{"cmd", list({"loginbonus", "savedata"})}};
    const int gold = JsonRead::num(player(post("load", home)), "coin");

    ASSERT_TRUE(restart());
    const value next = post("load", home);
    EXPECT_EQ(JsonRead::num(player(next), "coin"), gold) << "the day's bonus once, the power-up's cost kept";
    const picojson::object base =
        JsonRead::object(JsonRead::object(JsonRead::object(next, "savedata"), "monster"), "0001");
    EXPECT_EQ(JsonRead::num(base, "exp"), JsonRead::num(JsonRead::object(JsonRead::object(reply, "powerup"), "1"), "exp"));
    EXPECT_EQ(JsonRead::object(JsonRead::object(next, "savedata"), "monster").count("0002"), 0u) << "the material";
    const picojson::object area = JsonRead::object(JsonRead::object(JsonRead::object(next, "savedata"), "areas"), "2");
    EXPECT_EQ(JsonRead::num(area, "state"), 9) << "the step animation's new area";
    EXPECT_EQ(JsonRead::num(area, "stepAnime"), 1);
}

TEST_F(LocalServerKeptTest, ADamagedStateIsRefusedWithAClearMessage)
{
    ASSERT_EQ(JsonRead::num(post("load", {{"cmd", list({"savedata"})}}), "result_code"), 1);
    server.stop();
    const std::string whole = testing_support::readTextFile(kept.file("state.json"));
    ASSERT_NE(whole.find("\"players\""), std::string::npos);
    const struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), "does not read"},
        {"another version", R"({"version":9,"parts":{}})", "not a state of version"},
        {"a part of another shape", R"({"version":1,"parts":{"sessions":[1,2]}})", "no whole sessions"},
    };
    for (const auto& c : cases) {
        kept.write("state.json", c.text);
        const std::string said = startError();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(testing_support::readTextFile(kept.file("state.json")), c.text) << c.what << ": left as it was";
    }
}

} // namespace
} // namespace ccb_test
