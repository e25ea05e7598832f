// The HTTP client over libcurl against the local game server, which checks every signature.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "HttpClientTest.h"
#include "support/LocalGameServer.h"
#include "data/JsonUtil.h"
#include "engine/network/CCHttpClient.h"
#include "support/TestPaths.h"

namespace {

using testing_support::Caller;
using testing_support::HttpClientTest;
using testing_support::LocalGameServer;
using testing_support::TestSettings;

picojson::value parseFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    picojson::value v;
    EXPECT_TRUE(JsonUtil::parse(text, v)) << path;
    return v;
}

picojson::object member(const std::string& body, const char* key)
{
    picojson::value root;
    picojson::object out;
    if (JsonUtil::parse(body, root)) {
        JsonUtil::getinstance()->getObject(root, out, key);
    }
    return out;
}

class KvHttpClientEndToEndTest : public HttpClientTest {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        settingsFile = host.writable().file("server-settings.json");
        std::ofstream(settingsFile) << "{\"userIdCryptKey\":\"" << TestSettings::kFileKey << "\",\"userIdRequestKey\":\""
                                    << TestSettings::kRequestKey << "\",\"scramblerOffset\":"
                                    << TestSettings::kScramblerOffset << ",\"sidSalt\":\"" << kSidSalt << "\"}";
        ASSERT_TRUE(server.start(settingsFile));
        KvSettings::set(KvSetting::ServerDomain, server.domain());
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    }
    void TearDown() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();  // stops the transfer thread
        server.stop();
        a->release();
        b->release();
    }

    KvHttpClient* client() { return KvHttpClient::sharedKvHttpClient(); }
    int send(const char* api, Caller* who, const picojson::object* params = nullptr)
    {
        return client()->request(api, params, who, Caller::done(), Caller::start(), Caller::end());
    }
    // Ticks (the director hands the answers over) until the log holds n entries.
    bool waitForLog(size_t n, double seconds = 20)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (log.size() < n) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    picojson::array serverLog()
    {
        std::string line = server.command("{\"cmd\":\"log\"}");
        picojson::value v;
        EXPECT_EQ(line.rfind("log ", 0), 0u) << line;
        JsonUtil::parse(line.size() > 4 ? line.substr(4) : "", v);
        return v.is<picojson::array>() ? v.get<picojson::array>() : picojson::array();
    }
    static std::string field(const picojson::value& entry, const char* key)
    {
        const picojson::value* v = JsonUtil::member(entry, key);
        return v ? (v->is<std::string>() ? v->get<std::string>() : v->serialize()) : "";
    }

    LocalGameServer server;
    std::string settingsFile;
    std::vector<std::string> log;
    Caller* a = new Caller("A", log);
    Caller* b = new Caller("B", log);
};

TEST_F(KvHttpClientEndToEndTest, LoadIsVerifiedAndBringsTheFixtureSaveData)
{
    picojson::object params;
    params["cmd"] = picojson::value(picojson::array{picojson::value(std::string("savedata"))});
    ASSERT_EQ(send("load", a, &params), 1);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log, (std::vector<std::string>{"A:load:1", "A:end"}));
    ASSERT_EQ(a->succeeded, (std::vector<bool>{true}));
    picojson::value fixture = parseFile(testing_support::sourceDir() + "/server/fixtures/savedata.json");
    EXPECT_EQ(picojson::value(member(a->bodies[0], "savedata")).serialize(), fixture.serialize());
    std::string sid = KvCommon::loadSidData();
    EXPECT_EQ(sid.size(), 32u);

    // The next request carries the stored session, which the server accepts.
    send("user/profile", b);
    ASSERT_TRUE(waitForLog(4));
    EXPECT_EQ(log[2], "B:user/profile:1");
    picojson::array checked = serverLog();
    ASSERT_EQ(checked.size(), 2u);
    for (const picojson::value& entry : checked) {
        EXPECT_EQ(field(entry, "refused"), "") << entry.serialize();
        EXPECT_EQ(field(entry, "userId"), "10001");
        EXPECT_EQ(field(entry, "uuid"), KvCommon::getUUID());
    }
}

TEST_F(KvHttpClientEndToEndTest, AnswersSentInReverseArriveInRequestOrder)
{
    EXPECT_EQ(server.command("{\"cmd\":\"reorder\",\"count\":2}"), "ok reorder");
    send("user/profile", a);
    send("home/top", b);
    ASSERT_TRUE(waitForLog(3));
    EXPECT_EQ(log, (std::vector<std::string>{"A:user/profile:1", "B:home/top:1", "B:end"}));
    picojson::array checked = serverLog();
    ASSERT_EQ(checked.size(), 2u);
    std::string first = field(checked[0], "api") == "user/profile" ? field(checked[0], "sent") : field(checked[1], "sent");
    EXPECT_EQ(first, "2");  // the first request's answer went out last
}

TEST_F(KvHttpClientEndToEndTest, AStoppedServerGivesAFailedResponse)
{
    server.stop();
    send("load", a);
    ASSERT_TRUE(waitForLog(2));
    EXPECT_EQ(log, (std::vector<std::string>{"A:load:0", "A:end"}));
    EXPECT_EQ(a->succeeded, (std::vector<bool>{false}));
}

TEST_F(KvHttpClientEndToEndTest, AConnectionTheServerDropsGivesAFailedResponseInOrder)
{
    EXPECT_EQ(server.command("{\"cmd\":\"fail\",\"path\":\"user/profile\"}"), "ok fail");
    send("user/profile", a);
    send("home/top", b);
    ASSERT_TRUE(waitForLog(3));
    EXPECT_EQ(log, (std::vector<std::string>{"A:user/profile:0", "B:home/top:1", "B:end"}));
    EXPECT_EQ(a->succeeded, (std::vector<bool>{false}));
}

TEST_F(KvHttpClientEndToEndTest, AnAnswerSlowerThanTheReadTimeOutFails)
{
    EXPECT_EQ(server.command("{\"cmd\":\"delay\",\"path\":\"load\",\"ms\":30000}"), "ok delay");
    client();
    engine::CCHttpClient::getInstance()->setTimeoutForRead(1);
    send("load", a);
    // The transport measures the byte rate over a few seconds, the sent body included, so a
    // 1-second time-out ends the wait after some seconds, well before the answer.
    ASSERT_TRUE(waitForLog(2, 25));
    EXPECT_EQ(log.at(0), "A:load:0");
    EXPECT_EQ(a->succeeded, (std::vector<bool>{false}));
}

TEST_F(KvHttpClientEndToEndTest, ResultCode49RegistersANewDeviceThatTheServerThenAccepts)
{
    EXPECT_EQ(server.command("{\"cmd\":\"answer49\",\"path\":\"user/profile\"}"), "ok answer49");
    std::string oldUuid = KvCommon::getUUID();
    send("user/profile", a);
    ASSERT_TRUE(waitForLog(3));
    EXPECT_EQ(log, (std::vector<std::string>{"A:end", "A:load:1", "A:end"}));
    EXPECT_FALSE(member(a->bodies.at(0), "savedata").empty());
    std::string newUuid = KvCommon::getUUID();
    EXPECT_NE(newUuid, oldUuid);

    send("home/top", b);
    ASSERT_TRUE(waitForLog(5));
    EXPECT_EQ(log[3], "B:home/top:1");
    picojson::array checked = serverLog();
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_EQ(field(checked[0], "answered49"), "true");
    EXPECT_EQ(field(checked[1], "api"), "load");
    EXPECT_EQ(field(checked[1], "uuid"), oldUuid);
    EXPECT_EQ(field(checked[1], "rid"), newUuid);
    EXPECT_EQ(field(checked[2], "uuid"), newUuid);
    EXPECT_EQ(field(checked[2], "refused"), "");
    EXPECT_EQ(field(checked[2], "answered49"), "");
}

TEST_F(KvHttpClientEndToEndTest, TheServerRefusesWhatItCannotVerify)
{
    struct Case {
        const char* what;
        std::function<void()> misconfigure;  // the client's side only
        const char* expected;                // the completion's log line
        const char* reason;                  // the server's
    };
    const Case cases[] = {
        {"another SID salt", [] { KvSettings::set(KvSetting::SidSalt, std::string("OtherSalt00")); },
         "A:home/top:82", "sid"},
        {"another user-id key",
         [] { KvSettings::set(KvSetting::UserIdRequestKey, std::string("AnotherKey000000")); }, "A:home/top:0",
         "usrId"},
        {"another scrambler offset", [] { KvSettings::set(KvSetting::ScramblerOffset, int64_t{9}); },
         "A:home/top:0", "param signature"},
    };
    for (const Case& c : cases) {
        log.clear();
        c.misconfigure();
        send("home/top", a);
        ASSERT_TRUE(waitForLog(2)) << c.what;
        EXPECT_EQ(log[0], c.expected) << c.what;
        EXPECT_EQ(field(serverLog().back(), "refused"), c.reason) << c.what;
        KvSettings::set(KvSetting::SidSalt, std::string(kSidSalt));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string(TestSettings::kRequestKey));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{TestSettings::kScramblerOffset});
    }
}

// Real-time battles: the attacker's start opens a record that the defender's start names by
// its battle id, so both get one seed and the same parties; each finish is kept with its sender.
TEST_F(KvHttpClientEndToEndTest, BothSidesOfARealTimeBattleGetOneRecordAndTheirFinishesAreKept)
{
    auto history = [](std::initializer_list<std::pair<const char*, double>> fields) {
        picojson::object h;
        for (const auto& f : fields) {
            h[f.first] = picojson::value(f.second);
        }
        return picojson::object{{"pvp_battle_history", picojson::value(h)}};
    };
    auto answered = [this](Caller* who, size_t n) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (who->bodies.size() < n && std::chrono::steady_clock::now() < deadline) {
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return who->bodies.size() >= n;
    };
    const picojson::object start = history({{"attacker_id", 10001}, {"defender_id", 20002}});
    ASSERT_EQ(send("pvp/battle/startBattleRealTime", a, &start), 1);
    ASSERT_EQ(send("pvp/battle/startBattleRealTime", a, &start), 1);
    ASSERT_TRUE(answered(a, 2));
    const picojson::object first = member(a->bodies[0], "pvp_battle_history");
    const picojson::object second = member(a->bodies[1], "pvp_battle_history");
    const double battleId = first.at("battle_id").get<double>();
    EXPECT_NE(second.at("battle_id").get<double>(), battleId) << "one record per battle";
    EXPECT_EQ(first.at("attacker_id").get<double>(), 10001);

    KvCommon::m_userKeyData = {"20002", "00000000-0000-4000-8000-0000000000bb"};
    const picojson::object sub = history({{"battle_id", battleId}});
    const picojson::object unknown = history({{"battle_id", 1}});
    ASSERT_EQ(send("pvp/battle/startBattleRealTimeSub", b, &sub), 1);
    ASSERT_EQ(send("pvp/battle/startBattleRealTimeSub", b, &unknown), 1);
    ASSERT_TRUE(answered(b, 2));
    for (const char* key : {"pvp_battle_history", "atk_party_info", "def_party_info", "def_monster_data"}) {
        EXPECT_EQ(picojson::value(member(b->bodies[0], key)).serialize(),
                  picojson::value(member(a->bodies[0], key)).serialize())
            << key;
    }
    EXPECT_FALSE(b->succeeded[1]) << "a battle id the server never started is refused";

    const picojson::object finish = history({{"battle_id", battleId}, {"winner_id", 10001}});
    ASSERT_EQ(send("pvp/battle/finishBattleRealTime", b, &finish), 1);
    ASSERT_TRUE(answered(b, 3));
    KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    ASSERT_EQ(send("pvp/battle/finishBattleRealTime", a, &finish), 1);
    ASSERT_TRUE(answered(a, 3));
    const std::string line = server.command(R"({"cmd":"realtimebattles"})");
    ASSERT_EQ(line.rfind("realtimebattles ", 0), 0u) << line;
    picojson::value records;
    JsonUtil::parse(line.substr(16), records);
    const picojson::array& battles = JsonUtil::member(records, "battles")->get<picojson::array>();
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(field(battles[0], "starts"), R"(["10001","20002"])");
    EXPECT_EQ(field(battles[0], "seed"), "4321");
    const picojson::array& finishes = JsonUtil::member(battles[0], "finishes")->get<picojson::array>();
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(field(finishes[0], "userId"), "20002");
    EXPECT_EQ(field(finishes[1], "userId"), "10001");
    EXPECT_EQ(field(*JsonUtil::member(*JsonUtil::member(finishes[1], "body"), "pvp_battle_history"), "winner_id"),
              "10001");

    // A result is taken only from the battle's two players and for the one winner: a stranger's
    // and a second win are refused; the same result again (a retry) is taken.
    struct Late {
        const char* userId;
        const char* uuid;
        Caller* who;
        double winner;
        int resultCode;
    };
    const Late late[] = {{"30003", "00000000-0000-4000-8000-0000000000dd", b, 10001, 90},
                         {"20002", "00000000-0000-4000-8000-0000000000bb", b, 20002, 90},
                         {"10001", "00000000-0000-4000-8000-0000000000aa", a, 10001, 1}};
    for (const Late& l : late) {
        KvCommon::m_userKeyData = {l.userId, l.uuid};
        const picojson::object claim = history({{"battle_id", battleId}, {"winner_id", l.winner}});
        const size_t before = l.who->bodies.size();
        ASSERT_EQ(send("pvp/battle/finishBattleRealTime", l.who, &claim), 1);
        ASSERT_TRUE(answered(l.who, before + 1)) << l.userId;
        picojson::value reply;
        JsonUtil::parse(l.who->bodies[before], reply);
        EXPECT_EQ(field(reply, "result_code"), std::to_string(l.resultCode)) << l.userId;
    }
    picojson::value after;
    JsonUtil::parse(server.command(R"({"cmd":"realtimebattles"})").substr(16), after);
    const picojson::value& kept = JsonUtil::member(after, "battles")->get<picojson::array>()[0];
    EXPECT_EQ(JsonUtil::member(kept, "finishes")->get<picojson::array>().size(), 3u);
}

// The second player of two-player runs: its login user gets the save as its own player.
TEST_F(KvHttpClientEndToEndTest, TheSecondPlayersLoadNamesItsOwnPlayer)
{
    KvCommon::m_userKeyData = {"100000005", "00000000-0000-4000-8000-0000000000cc"};
    picojson::object params;
    params["cmd"] = picojson::value(picojson::array{picojson::value(std::string("savedata"))});
    ASSERT_EQ(send("load", a, &params), 1);
    ASSERT_TRUE(waitForLog(2));
    const picojson::object save = member(a->bodies[0], "savedata");
    const picojson::value& player = save.at("player");
    EXPECT_EQ(field(player, "usrId"), "20002");
    EXPECT_EQ(field(player, "name"), "Mira");
    picojson::value fixture = parseFile(testing_support::sourceDir() + "/server/fixtures/savedata.json");
    EXPECT_EQ(field(*JsonUtil::member(fixture, "player"), "usrId"), "10001") << "the fixture player is unchanged";
    EXPECT_EQ(picojson::value(save.at("team")).serialize(), JsonUtil::member(fixture, "team")->serialize());
}

} // namespace

namespace {

class LocalGameServerHardeningTest : public KvHttpClientEndToEndTest {
protected:
    bool waitForBodies(size_t n)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (a->bodies.size() < n && std::chrono::steady_clock::now() < deadline) {
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return a->bodies.size() >= n;
    }
    static std::string post(const std::string& headers)
    {
        return "POST /quorvath/load HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + "Content-Length: 1000000000\r\n\r\n";
    }
};

TEST_F(LocalGameServerHardeningTest, PathsNamedAfterBuiltInMembersAndLoadsWithoutACommandListAreAnswered)
{
    for (const char* api : {"constructor", "__proto__", "toString"}) {
        ASSERT_EQ(send(api, a), 1) << api;
    }
    ASSERT_TRUE(waitForBodies(3));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(a->bodies[i].find("no fixture for"), std::string::npos) << a->bodies[i];
    }

    const picojson::value notLists[] = {picojson::value(5.0), picojson::value(std::string("savedata")),
                                        picojson::value(picojson::object{{"savedata", picojson::value(true)}})};
    for (const picojson::value& cmd : notLists) {
        picojson::object params{{"cmd", cmd}};
        ASSERT_EQ(send("load", a, &params), 1);
    }
    ASSERT_TRUE(waitForBodies(6));
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_NE(a->bodies[i].find("cmd is not a list of names"), std::string::npos) << a->bodies[i];
    }
    ASSERT_EQ(send("load", a), 1);  // still running
    ASSERT_TRUE(waitForBodies(7));
    EXPECT_NE(a->bodies[6].find("\"result_code\":1"), std::string::npos) << a->bodies[6];
}

TEST_F(LocalGameServerHardeningTest, HeadersAreCheckedBeforeTheBodyIsReadAndTheBodyIsCapped)
{
    // Neither body is ever sent: the answer comes from the headers alone.
    EXPECT_EQ(server.exchange(post("")).rfind("HTTP/1.1 403", 0), 0u);
    std::string id = client()->createHeaderID();
    std::string checkedHeaders = id.insert(id.find(':') + 1, " ") + "\r\nDEVICE: 2\r\n";
    EXPECT_EQ(server.exchange(post(checkedHeaders)).rfind("HTTP/1.1 413", 0), 0u);
    ASSERT_EQ(send("load", a), 1);
    ASSERT_TRUE(waitForBodies(1));
}

// A player's whole state (GET /local/player, for the host's save checks) is answered only by a
// server started for them (--save-checks, as the run command and the tests start it).
TEST_F(LocalGameServerHardeningTest, ThePlayersStateIsShownOnlyToSaveChecks)
{
    const std::string look = "GET /local/player?usrId=10001 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    EXPECT_EQ(server.exchange(look).rfind("HTTP/1.1 200", 0), 0u);
    testing_support::LocalGameServer plain;
    ASSERT_TRUE(plain.startScript("game/server.js", {"--settings", settingsFile}));
    const std::string answered = plain.exchange(look);
    EXPECT_EQ(answered.rfind("HTTP/1.1 404", 0), 0u) << answered;
    EXPECT_EQ(answered.find("\"player\""), std::string::npos) << answered;
}

// A flood of requests and asset part paths leaves the server's logs bounded: the latest 2,000
// of each, the logged bodies 16 MB at most together.
TEST_F(LocalGameServerHardeningTest, TheRequestAndAssetLogsStayBoundedUnderAFlood)
{
    std::string id = client()->createHeaderID();
    const std::string headers = id.insert(id.find(':') + 1, " ") + "\r\nDEVICE: 2\r\n";
    const std::string big = "{\"api\":\"quorvath\",\"pad\":\"" + std::string(1000000, 'x') + "\"}";
    for (int i = 0; i < 20; ++i) {
        const std::string request = "POST /quorvath/load HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
                                    "Content-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big;
        ASSERT_EQ(server.exchange(request).rfind("HTTP/1.1 403", 0), 0u) << i;
    }
    for (int i = 0; i < 2100; ++i) {
        const std::string n = std::to_string(i);
        server.exchange("POST /nowhere/" + n + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        server.exchange("GET /assets/dl/EN/part_" + n + ".zip HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_LT(log.size(), size_t{17} << 20);
    picojson::value entries;
    ASSERT_TRUE(JsonUtil::parse(log.substr(log.find('[')), entries)) << log.substr(0, 200);
    ASSERT_TRUE(entries.is<picojson::array>());
    EXPECT_EQ(entries.get<picojson::array>().size(), 2000u);
    EXPECT_NE(log.find("nowhere/2099"), std::string::npos);
    EXPECT_EQ(log.find("nowhere/99\""), std::string::npos);
    const std::string parts = server.exchange("GET /assets/log HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    picojson::value paths;
    ASSERT_TRUE(JsonUtil::parse(parts.substr(parts.find("\r\n\r\n") + 4), paths)) << parts.substr(0, 300);
    ASSERT_TRUE(paths.is<picojson::array>());
    EXPECT_EQ(paths.get<picojson::array>().size(), 2000u);
    EXPECT_EQ(paths.get<picojson::array>().back().to_str(), "EN/part_2099.zip");
}

} // namespace
