// The local game server grants what its answers announce (the day's login bonus, a draw's
// bonus mail) and refuses amounts outside the game's ranges.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/JsonUtil.h"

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
        picojson::object body{{"powerup", value(1.0)},
                              {"material", value(picojson::array{value(double(c.material))})},
                              {"player", value(picojson::object{})}};
        if (std::string(c.path) == "box/mappowerup") {
            body["type"] = value(true);
        }
        const value reply = post(c.path, body);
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
    const picojson::object home{{"cmd", list({"loginbonus", "savedata"})}};
    const int gold = JsonRead::num(player(post("load", home)), "coin");

    ASSERT_TRUE(restart());
    const value next = post("load", home);
    EXPECT_EQ(JsonRead::num(player(next), "coin"), gold) << "the day's bonus once, the power-up's cost kept";
    const picojson::object base =
        JsonRead::object(JsonRead::object(JsonRead::object(next, "savedata"), "monster"), "0001");
    EXPECT_EQ(JsonRead::num(base, "exp"), JsonRead::num(JsonRead::object(JsonRead::object(reply, "powerup"), "1"), "exp"));
    EXPECT_EQ(JsonRead::object(JsonRead::object(next, "savedata"), "monster").count("0002"), 0u) << "the material";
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
