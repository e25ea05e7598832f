// The channel peer's pairing (server/pvp/channel.js) with two raw socket.io clients on
// loopback: the host's code, the joiner's check, one tag and one master for the pair, the
// messages passed to the rival, and the common "battleready"; random registrants paired by
// battle kind, and condition hosts listed and joined; in battle the relayed rounds, the status
// check, retirement, results and a side that drops out; the peer's own shutdown, repeated,
// malformed and hostile messages, held codes and the state it drops. Skipped without node.

#include <gtest/gtest.h>

#include <picojson.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/Crypt.h"
#include "shell/socketio/SocketIoClient.h"
#include "support/LocalGameServer.h"

namespace {

using shell::SocketIoClient;
using testing_support::LocalGameServer;

// One client and the messages it received, in order.
class Client {
public:
    explicit Client(int port)
        : m_client(std::make_unique<SocketIoClient>(SocketIoClient::Callbacks{
              [this] { note("open"); }, [this](const std::string&, const std::string& text) { note(text); },
              [this] { note("close"); }, [this](const std::string& reason) { note("error " + reason); }}))
    {
        m_client->connect("127.0.0.1", std::to_string(port));
    }
    bool send(const std::string& json) { return m_client->emit("message", json); }
    // The next received message (a parsed object; empty when none came in time).
    picojson::object next()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_read < m_events.size(); });
        if (m_read >= m_events.size()) {
            return {};
        }
        picojson::value v;
        picojson::parse(v, m_events[m_read++]);
        return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
    }
    // The next event as received: a message's text, "close" or "error ...".
    std::string nextEvent()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_read < m_events.size(); });
        return m_read < m_events.size() ? m_events[m_read++] : "";
    }
    bool opened()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return !m_events.empty(); });
        const bool open = !m_events.empty() && m_events[0] == "open";
        m_read = 1;
        return open;
    }

private:
    void note(const std::string& e)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(e);
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    size_t m_read = 0;
    std::unique_ptr<SocketIoClient> m_client;  // last: its thread stops before the rest goes
};

std::string uriOf(const picojson::object& o)
{
    auto it = o.find("uri");
    return it != o.end() && it->second.is<std::string>() ? it->second.get<std::string>() : "";
}
double num(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<double>() ? it->second.get<double>() : -1;
}
std::string str(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it != o.end() && it->second.is<std::string>() ? it->second.get<std::string>() : "";
}
const picojson::object& member(const picojson::object& o, const char* key)
{
    static const picojson::object none;
    auto it = o.find(key);
    return it != o.end() && it->second.is<picojson::object>() ? it->second.get<picojson::object>() : none;
}

class ChannelPairingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        ASSERT_TRUE(server.startScript("pvp/channel.js", peerArgs()));
        host = std::make_unique<Client>(server.port());
        joiner = std::make_unique<Client>(server.port());
        ASSERT_TRUE(host->opened());
        ASSERT_TRUE(joiner->opened());
    }
    // Further arguments of the peer.
    virtual std::vector<std::string> peerArgs() const { return {}; }
    void TearDown() override
    {
        host.reset();
        joiner.reset();
        server.stop();
    }
    // The host publishes the code with its rules (battle kind 1 with a level cap of 40).
    void publish(const char* code)
    {
        ASSERT_TRUE(host->send(std::string(R"({"uri":"requestbattlecode","battlecode":")") + code +
                               R"(","myinfo":{"userId":10001,"rank":42,"leader":{"lv":55,"serialId":3}},)"
                               R"("battleinfo":{"waittime":60,"battleKind":102,"limitLevel":40,"isHpTwice":0}})"));
        picojson::object issued = host->next();
        ASSERT_EQ(uriOf(issued), "receivedbattlecode");
        EXPECT_EQ(str(issued, "battlecode"), code);
    }

    // The code's pair with both battle requests accepted; the pair's tag.
    std::string pairUp()
    {
        publish("00012345");
        joiner->send(R"({"uri":"checkbattlecode","battlecode":"00012345","myinfo":{"userId":20002,"rank":7}})");
        EXPECT_EQ(uriOf(joiner->next()), "matchedbattlecode");
        EXPECT_EQ(uriOf(host->next()), "matchedbattlecode");
        host->send(R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})");
        joiner->send(R"({"uri":"battlerequest","userId":"20002","battlecode":"00012345","isMaster":0})");
        joiner->next();
        return str(host->next(), "battleTag");
    }
    // The peer's record of its battles.
    picojson::array battles()
    {
        const std::string reply = server.command(R"({"cmd":"battles"})");
        EXPECT_EQ(reply.rfind("battles ", 0), 0u) << reply;
        picojson::value list;
        picojson::parse(list, reply.size() > 8 ? reply.substr(8) : "[]");
        return list.is<picojson::array>() ? list.get<picojson::array>() : picojson::array();
    }

    LocalGameServer server;
    std::unique_ptr<Client> host;
    std::unique_ptr<Client> joiner;
};

TEST_F(ChannelPairingTest, ACheckedCodePairsTheTwoAndTheirMessagesReachTheRival)
{
    publish("00012345");
    ASSERT_TRUE(joiner->send(
        R"({"uri":"checkbattlecode","battlecode":"00012345","myinfo":{"userId":20002,"rank":7,"leader":{"lv":33,"serialId":5}}})"));
    picojson::object toJoiner = joiner->next();
    picojson::object toHost = host->next();
    ASSERT_EQ(uriOf(toJoiner), "matchedbattlecode");
    ASSERT_EQ(uriOf(toHost), "matchedbattlecode");
    EXPECT_EQ(num(member(toJoiner, "rivalinfo"), "userId"), 10001);
    EXPECT_EQ(num(member(toHost, "rivalinfo"), "userId"), 20002);
    EXPECT_EQ(num(member(toJoiner, "battleinfo"), "battleKind"), 102);
    EXPECT_EQ(num(member(toJoiner, "battleinfo"), "limitLevel"), 40);
    EXPECT_EQ(num(toJoiner, "pingtimeout"), 10);

    // Both requests give one tag; only the host is master.
    ASSERT_TRUE(host->send(R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})"));
    ASSERT_TRUE(joiner->send(R"({"uri":"battlerequest","userId":"20002","battlecode":"00012345","isMaster":0})"));
    picojson::object hostAccepted = host->next();
    picojson::object joinerAccepted = joiner->next();
    ASSERT_EQ(uriOf(hostAccepted), "battlerequestaccepted");
    ASSERT_EQ(uriOf(joinerAccepted), "battlerequestaccepted");
    EXPECT_EQ(str(hostAccepted, "battleTag"), str(joinerAccepted, "battleTag"));
    EXPECT_FALSE(str(hostAccepted, "battleTag").empty());
    EXPECT_EQ(num(hostAccepted, "isMaster"), 1);
    EXPECT_EQ(num(joinerAccepted, "isMaster"), 0);
    const std::string tag = str(hostAccepted, "battleTag");

    // Each hears the other's party only once both have chosen.
    ASSERT_TRUE(host->send(R"({"uri":"deckselected","userId":10001,"partyslot":2,"battleTag":")" + tag + "\"}"));
    ASSERT_TRUE(joiner->send(R"({"uri":"deckselected","userId":20002,"partyslot":4,"battleTag":")" + tag + "\"}"));
    picojson::object hostsRival = host->next();
    picojson::object joinersRival = joiner->next();
    ASSERT_EQ(uriOf(hostsRival), "rivaldeckselected");
    ASSERT_EQ(uriOf(joinersRival), "rivaldeckselected");
    EXPECT_EQ(num(hostsRival, "partyslot"), 4);
    EXPECT_EQ(num(hostsRival, "enemyId"), 20002);
    EXPECT_EQ(num(joinersRival, "partyslot"), 2);
    EXPECT_EQ(num(joinersRival, "enemyId"), 10001);

    struct Relay {
        Client* from;
        Client* to;
        std::string message;
        const char* received;
        const char* key;
        double value;
    };
    const std::vector<Relay> relays = {
        {joiner.get(), host.get(), R"({"uri":"battleconfirm","userId":20002,"confirm":1,"battleTag":")" + tag + "\"}",
         "rivalbattleconfirm", "confirm", 1},
        {host.get(), joiner.get(), R"({"uri":"sendbattleid","userId":10001,"battle_id":777,"battleTag":")" + tag + "\"}",
         "receivebattleid", "battle_id", 777},
    };
    for (const Relay& r : relays) {
        ASSERT_TRUE(r.from->send(r.message));
        picojson::object got = r.to->next();
        EXPECT_EQ(uriOf(got), r.received) << r.message;
        EXPECT_EQ(num(got, r.key), r.value) << r.message;
    }

    // "battleready" only once both sides are prepared.
    ASSERT_TRUE(host->send(R"({"uri":"battlepreparecomplete","userId":10001,"waittime":60,"battleTag":")" + tag + "\"}"));
    ASSERT_TRUE(joiner->send(R"({"uri":"battlepreparecomplete","userId":20002,"waittime":60,"battleTag":")" + tag + "\"}"));
    for (Client* side : {host.get(), joiner.get()}) {
        picojson::object ready = side->next();
        EXPECT_EQ(uriOf(ready), "battleready");
        EXPECT_EQ(num(ready, "waittime"), 60);
    }
}

TEST_F(ChannelPairingTest, AnUnknownCodeIsRefusedWithAReason)
{
    publish("00012345");
    ASSERT_TRUE(joiner->send(R"({"uri":"checkbattlecode","battlecode":"00099999","myinfo":{"userId":20002}})"));
    picojson::object refused = joiner->next();
    EXPECT_EQ(uriOf(refused), "battlecodefailed");
    EXPECT_EQ(num(refused, "reasoncode"), 3);
}

// A registration of the matching roads: the sender's id and leader, the battle kind and the search.
std::string registration(const char* uri, int userId, int kind, int searchCount)
{
    return std::string(R"({"uri":")") + uri + R"(","myinfo":{"userId":)" + std::to_string(userId) +
           R"(,"leader":{"lv":)" + std::to_string(userId % 100) + R"(,"serialId":3,"step":1}},)" +
           R"("battleinfo":{"waittime":30,"battleKind":)" + std::to_string(kind) + R"(,"limitLevel":0},)" +
           R"("search_count":)" + std::to_string(searchCount) + R"(,"search_range":100})";
}

TEST_F(ChannelPairingTest, TwoRandomRegistrantsOfOneKindArePairedAndTheFirstAttacks)
{
    struct Step {
        Client* from;
        int userId;
        int kind;
        int searchCount;
    };
    // The host waits and widens; the joiner of another kind waits too, then of the host's.
    const std::vector<Step> waits = {{host.get(), 10001, 1000, 0}, {host.get(), 10001, 1000, 1},
                                     {joiner.get(), 20002, 1100, 0}};
    for (const Step& w : waits) {
        ASSERT_TRUE(w.from->send(registration("registerrandommatching", w.userId, w.kind, w.searchCount)));
        picojson::object got = w.from->next();
        EXPECT_EQ(uriOf(got), "waitformatch") << w.userId << " " << w.searchCount;
        EXPECT_EQ(num(got, "pingtimeout"), 10);
    }
    ASSERT_TRUE(joiner->send(registration("registerrandommatching", 20002, 1000, 1)));
    picojson::object toHost = host->next();
    picojson::object toJoiner = joiner->next();
    ASSERT_EQ(uriOf(toHost), "matchedbattlecode");
    ASSERT_EQ(uriOf(toJoiner), "matchedbattlecode");
    EXPECT_EQ(num(toHost, "isattacker"), 1);
    EXPECT_EQ(num(toJoiner, "isattacker"), 0);
    EXPECT_EQ(num(member(toHost, "rivalinfo"), "userId"), 20002);
    EXPECT_EQ(num(member(member(toHost, "rivalinfo"), "leader"), "lv"), 2);
    EXPECT_EQ(num(member(toJoiner, "rivalinfo"), "userId"), 10001);
    EXPECT_EQ(num(member(member(toJoiner, "rivalinfo"), "leader"), "step"), 1);
    EXPECT_EQ(num(member(toJoiner, "battleinfo"), "battleKind"), 1000);

    // The pair goes on as a battle-code pair.
    ASSERT_TRUE(host->send(R"({"uri":"battlerequest","userId":"10001","battlecode":0,"isMaster":0})"));
    ASSERT_TRUE(joiner->send(R"({"uri":"battlerequest","userId":"20002","battlecode":0,"isMaster":0})"));
    EXPECT_EQ(uriOf(host->next()), "battlerequestaccepted");
    EXPECT_EQ(uriOf(joiner->next()), "battlerequestaccepted");

    const std::string searches = server.command(R"({"cmd":"searches"})");
    ASSERT_EQ(searches.rfind("searches ", 0), 0u) << searches;
    picojson::value list;
    picojson::parse(list, searches.substr(9));
    ASSERT_TRUE(list.is<picojson::array>());
    std::vector<std::pair<double, double>> counts;
    for (const picojson::value& entry : list.get<picojson::array>()) {
        counts.emplace_back(num(entry.get<picojson::object>(), "userId"),
                            num(entry.get<picojson::object>(), "search_count"));
    }
    EXPECT_EQ(counts, (std::vector<std::pair<double, double>>{{10001, 0}, {10001, 1}, {20002, 0}, {20002, 1}}));
}

TEST_F(ChannelPairingTest, AConditionHostIsListedAndJoinedByItsIdOnly)
{
    ASSERT_TRUE(host->send(registration("registeroptionmatching", 10001, 1100, 0)));
    EXPECT_EQ(uriOf(host->next()), "waitforoptionmatch");
    ASSERT_TRUE(joiner->send(R"({"uri":"getoptionmatchinglist"})"));
    picojson::object listed = joiner->next();
    ASSERT_EQ(uriOf(listed), "battleoptioninfo");
    const picojson::array& rows = listed.at("enemyList").get<picojson::array>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(num(member(rows[0].get<picojson::object>(), "enemyInfo"), "userId"), 10001);
    EXPECT_EQ(num(member(rows[0].get<picojson::object>(), "battleInfo"), "battleKind"), 1100);

    ASSERT_TRUE(joiner->send(R"({"uri":"enteroptionmatching","enemyId":99,"myinfo":{"userId":20002}})"));
    EXPECT_EQ(uriOf(joiner->next()), "optionmatchingfailed");
    ASSERT_TRUE(joiner->send(
        R"({"uri":"enteroptionmatching","enemyId":10001,"myinfo":{"userId":20002,"leader":{"lv":33}}})"));
    picojson::object toHost = host->next();
    picojson::object toJoiner = joiner->next();
    ASSERT_EQ(uriOf(toHost), "matchedbattlecode");
    ASSERT_EQ(uriOf(toJoiner), "matchedbattlecode");
    EXPECT_EQ(num(toHost, "isattacker"), 0) << "the host defends";
    EXPECT_EQ(num(toJoiner, "isattacker"), 1);
    EXPECT_EQ(num(member(toHost, "rivalinfo"), "userId"), 20002);

    ASSERT_TRUE(host->send(R"({"uri":"optionmatchingattackerok","userId":10001,"enemyId":20002,"battleTag":"t"})"));
    EXPECT_EQ(uriOf(joiner->next()), "optionmatchingattackergobattle");
    // A joined host is no longer listed.
    ASSERT_TRUE(joiner->send(R"({"uri":"getoptionmatchinglist"})"));
    picojson::object after = joiner->next();
    ASSERT_EQ(uriOf(after), "battleoptioninfo");
    for (const picojson::value& row : after.at("enemyList").get<picojson::array>()) {
        EXPECT_NE(num(member(row.get<picojson::object>(), "enemyInfo"), "userId"), 10001);
    }
}

// A round's "battle" of one side: its id, the round and one combatant's status.
std::string battleMessage(int userId, int round, int hp, const std::string& tag)
{
    return R"({"uri":"battle","userId":)" + std::to_string(userId) + R"(,"round":)" + std::to_string(round) +
           R"(,"battleTag":")" + tag + R"(","pvp_actioninfo_list":[{"sid":1}],)" +
           R"("pvp_statusinfo_list":[{"battle_id":7,"seed":5,"prm":{"sid":1,"now_hp":)" + std::to_string(hp) + "}}]}";
}

TEST_F(ChannelPairingTest, InBattleRoundsReachTheRivalAndDifferingStatusesGiveBothAStatusError)
{
    const std::string tag = pairUp();
    ASSERT_FALSE(tag.empty());
    struct Round {
        int round;
        int hostHp;
        int joinerHp;
    };
    for (const Round& r : {Round{1, 90, 90}, Round{2, 80, 70}}) {
        ASSERT_TRUE(host->send(battleMessage(10001, r.round, r.hostHp, tag)));
        ASSERT_TRUE(joiner->send(battleMessage(20002, r.round, r.joinerHp, tag)));
        for (auto [side, rivalId] : {std::make_pair(host.get(), 20002), std::make_pair(joiner.get(), 10001)}) {
            picojson::object got = side->next();
            EXPECT_EQ(uriOf(got), "battle") << r.round;
            EXPECT_EQ(num(got, "userId"), rivalId) << r.round;
            EXPECT_EQ(num(got, "round"), r.round);
            EXPECT_EQ(got.at("pvp_actioninfo_list").get<picojson::array>().size(), 1u);
        }
    }
    for (Client* side : {host.get(), joiner.get()}) {
        picojson::object error = side->next();
        EXPECT_EQ(uriOf(error), "statuserror");
        EXPECT_NE(num(error, "resultcode"), 501);
        EXPECT_GT(num(error, "resultcode"), 0);
    }

    // The joiner retires: both hear it; each result is answered to its sender.
    ASSERT_TRUE(joiner->send(R"({"uri":"sendbattleretire","userId":20002,"battleTag":")" + tag + "\"}"));
    for (Client* side : {host.get(), joiner.get()}) {
        picojson::object retire = side->next();
        EXPECT_EQ(uriOf(retire), "receivebattleretire");
        EXPECT_EQ(num(retire, "userId"), 20002);
        EXPECT_EQ(str(retire, "battleTag"), tag);
    }
    // One result answered before the other is sent: two sockets' messages reach the peer in no fixed order.
    const std::pair<Client*, std::string> resultMessages[] = {
        {host.get(), R"({"uri":"battleResult","result":1,"userId":"10001","battleTag":")" + tag + "\"}"},
        {joiner.get(), R"({"uri":"battleResult","result":2,"userId":"20002","battleTag":")" + tag + "\"}"}};
    for (const auto& [side, message] : resultMessages) {
        ASSERT_TRUE(side->send(message));
        picojson::object result = side->next();
        EXPECT_EQ(uriOf(result), "battleResult");
        EXPECT_EQ(num(result, "resultcode"), 1);
    }

    const picojson::array recorded = battles();
    ASSERT_EQ(recorded.size(), 1u);
    const picojson::object& battle = recorded[0].get<picojson::object>();
    EXPECT_EQ(str(battle, "battleTag"), tag);
    EXPECT_EQ(num(battle, "statuserrors"), 1);
    std::vector<std::string> rounds;
    for (const picojson::value& round : battle.at("rounds").get<picojson::array>()) {
        const picojson::object& o = round.get<picojson::object>();
        rounds.push_back(std::to_string(static_cast<int>(num(o, "round"))) + ":" +
                         std::to_string(static_cast<int>(num(o, "messages"))) + ":" +
                         (o.at("equal").get<bool>() ? "equal" : "differ"));
    }
    EXPECT_EQ(rounds, (std::vector<std::string>{"1:2:equal", "2:2:differ"}));
    EXPECT_EQ(battle.at("retired").serialize(), "[20002]");
    const picojson::array& results = battle.at("results").get<picojson::array>();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(num(results[0].get<picojson::object>(), "result"), 1);
    EXPECT_EQ(str(results[1].get<picojson::object>(), "userId"), "20002");
}

TEST_F(ChannelPairingTest, ASideThatDropsOutGivesItsRivalAnErrorNamingTheUser)
{
    const std::string tag = pairUp();
    ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
    EXPECT_EQ(uriOf(joiner->next()), "battle");
    joiner.reset();
    picojson::object error = host->next();
    EXPECT_EQ(uriOf(error), "error");
    EXPECT_EQ(num(error, "user"), 20002);
    EXPECT_EQ(num(error, "resultcode"), 501) << "the scene after the battle records nothing for it";
    const picojson::array recorded = battles();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].get<picojson::object>().at("dropped").serialize(), "[20002]");
}

} // namespace

namespace {

// A pair that fought once; the tag of its first battle.
std::string pairAndPrepare(Client& host, Client& joiner)
{
    host.send(R"({"uri":"requestbattlecode","battlecode":"00000042","myinfo":{"userId":10001},"battleinfo":{}})");
    host.next();
    joiner.send(R"({"uri":"checkbattlecode","battlecode":"00000042","myinfo":{"userId":20002}})");
    host.next();
    joiner.next();
    host.send(R"({"uri":"battlerequest","userId":"10001","battlecode":"00000042","isMaster":0})");
    joiner.send(R"({"uri":"battlerequest","userId":"20002","battlecode":"00000042","isMaster":0})");
    const std::string tag = str(host.next(), "battleTag");
    joiner.next();
    host.send(R"({"uri":"battlepreparecomplete","userId":10001,"waittime":60})");
    joiner.send(R"({"uri":"battlepreparecomplete","userId":20002,"waittime":60})");
    host.next();
    joiner.next();
    return tag;
}

const char* const kHostAgain = R"({"uri":"battlerequest","userId":"10001","battlecode":true,"isReBattle":1,"isMaster":1})";
const char* const kJoinerAgain = R"({"uri":"battlerequest","userId":"20002","battlecode":true,"isReBattle":1,"isMaster":0})";

} // namespace

TEST_F(ChannelPairingTest, ARematchWaitsForBothSidesAndStartsOverWithANewTag)
{
    const std::string first = pairAndPrepare(*host, *joiner);
    ASSERT_FALSE(first.empty());
    // Both sides' first round of a battle, each relayed to the rival.
    auto playRoundOne = [&](const std::string& tag) {
        ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
        ASSERT_TRUE(joiner->send(battleMessage(20002, 1, 90, tag)));
        EXPECT_EQ(uriOf(host->next()), "battle");
        EXPECT_EQ(uriOf(joiner->next()), "battle");
    };
    playRoundOne(first);
    ASSERT_TRUE(host->send(kHostAgain));
    EXPECT_EQ(uriOf(host->next()), "battlerequestwaiting");
    ASSERT_TRUE(joiner->send(kJoinerAgain));
    picojson::object hostAccepted = host->next();
    picojson::object joinerAccepted = joiner->next();
    ASSERT_EQ(uriOf(hostAccepted), "battlerequestaccepted");
    ASSERT_EQ(uriOf(joinerAccepted), "battlerequestaccepted");
    EXPECT_EQ(str(hostAccepted, "battleTag"), str(joinerAccepted, "battleTag"));
    EXPECT_NE(str(hostAccepted, "battleTag"), first);

    // The second battle's readiness is counted afresh.
    ASSERT_TRUE(host->send(R"({"uri":"battlepreparecomplete","userId":10001,"waittime":60})"));
    ASSERT_TRUE(joiner->send(R"({"uri":"battlepreparecomplete","userId":20002,"waittime":60})"));
    EXPECT_EQ(uriOf(host->next()), "battleready");
    EXPECT_EQ(uriOf(joiner->next()), "battleready");

    // The second battle is recorded apart from the first, under its own tag.
    const std::string second = str(hostAccepted, "battleTag");
    playRoundOne(second);
    const picojson::array recorded = battles();
    ASSERT_EQ(recorded.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const picojson::object& battle = recorded[i].get<picojson::object>();
        EXPECT_EQ(str(battle, "battleTag"), i == 0 ? first : second);
        EXPECT_EQ(battle.at("rounds").serialize(), R"([{"equal":true,"messages":2,"round":1}])");
    }
}

TEST_F(ChannelPairingTest, ADeclinedRematchTellsTheRival)
{
    pairAndPrepare(*host, *joiner);
    ASSERT_TRUE(host->send(kHostAgain));
    EXPECT_EQ(uriOf(host->next()), "battlerequestwaiting");
    ASSERT_TRUE(joiner->send(R"({"uri":"battlerequestcancel","userId":"20002","battlecode":true,"isReBattle":1,"isMaster":0})"));
    EXPECT_EQ(uriOf(host->next()), "battlerequestfailed");
}

// A side that leaves once the battle is over or while its rival asks again declines, whether or
// not its cancel was heard (a cancel sent just before the close can be lost with it); the rival
// hears the refusal once, then the departure. Leaving mid-battle is only the departure
// (ASideThatDropsOut... above).
TEST_F(ChannelPairingTest, ASideThatLeavesAfterTheBattleDeclinesTheRematchOnce)
{
    const struct {
        const char* id;
        bool results;       // both sides' results sent first
        bool hostAsks;      // the host asked for a rematch first
        bool joinerCancels; // the joiner's cancel is heard before it leaves
    } cases[] = {
        {"after the results", true, false, false},
        {"while the rival asks", false, true, false},
        {"with its cancel heard", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        host = std::make_unique<Client>(server.port());
        joiner = std::make_unique<Client>(server.port());
        ASSERT_TRUE(host->opened());
        ASSERT_TRUE(joiner->opened());
        const std::string tag = pairAndPrepare(*host, *joiner);
        if (c.results) {
            ASSERT_TRUE(host->send(R"({"uri":"battleResult","result":1,"userId":"10001","battleTag":")" + tag + "\"}"));
            ASSERT_TRUE(joiner->send(R"({"uri":"battleResult","result":2,"userId":"20002","battleTag":")" + tag + "\"}"));
            EXPECT_EQ(uriOf(host->next()), "battleResult");
            EXPECT_EQ(uriOf(joiner->next()), "battleResult");
        }
        if (c.hostAsks) {
            ASSERT_TRUE(host->send(kHostAgain));
            EXPECT_EQ(uriOf(host->next()), "battlerequestwaiting");
        }
        if (c.joinerCancels) {
            ASSERT_TRUE(joiner->send(
                R"({"uri":"battlerequestcancel","userId":"20002","battlecode":true,"isReBattle":1,"isMaster":0})"));
            EXPECT_EQ(uriOf(host->next()), "battlerequestfailed");
        }
        joiner.reset();
        const picojson::object refusal = host->next();
        if (!c.joinerCancels) {
            EXPECT_EQ(uriOf(refusal), "battlerequestfailed");
            EXPECT_EQ(num(refusal, "reasoncode"), 1);
        }
        const picojson::object left = c.joinerCancels ? refusal : host->next();
        EXPECT_EQ(uriOf(left), "error");
        EXPECT_EQ(num(left, "user"), 20002);
    }
}

namespace {

// The events a client receives until its connection closes (or nothing more comes).
std::vector<std::string> eventsUntilClosed(Client& client)
{
    std::vector<std::string> out;
    for (std::string e = client.nextEvent(); !e.empty(); e = client.nextEvent()) {
        out.push_back(e);
        if (e == "close" || e.rfind("error ", 0) == 0) {
            break;
        }
    }
    return out;
}

bool anyRivalLeft(const std::vector<std::string>& events)
{
    for (const std::string& e : events) {
        if (e.find("\"uri\":\"error\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// The peer closing the connections itself (its shutdown, or the test command) tells nobody that
// a rival left; a rival that really leaves is announced (ASideThatDropsOut... above).
TEST_F(ChannelPairingTest, ThePeerClosingTheConnectionsAnnouncesNoDeparture)
{
    for (const char* way : {"disconnect command", "shutdown"}) {
        SCOPED_TRACE(way);
        if (std::string(way) == "shutdown") {
            host = std::make_unique<Client>(server.port());
            joiner = std::make_unique<Client>(server.port());
            ASSERT_TRUE(host->opened());
            ASSERT_TRUE(joiner->opened());
        }
        const std::string tag = pairUp();
        ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
        ASSERT_EQ(uriOf(joiner->next()), "battle");
        if (std::string(way) == "shutdown") {
            server.stop();
        } else {
            ASSERT_EQ(server.command(R"({"cmd":"disconnect"})"), "ok disconnect");
        }
        for (Client* side : {host.get(), joiner.get()}) {
            const std::vector<std::string> events = eventsUntilClosed(*side);
            ASSERT_FALSE(events.empty());
            EXPECT_NE(events.back().find("close"), std::string::npos) << events.back();
            EXPECT_FALSE(anyRivalLeft(events)) << events.front();
        }
        if (std::string(way) != "shutdown") {
            ASSERT_EQ(battles().at(0).get<picojson::object>().at("dropped").serialize(), "[]");
        }
    }
}

// A "battle" delivered twice counts once: the repeat is neither relayed nor compared, so equal
// lists give no status error; the round is compared once both sides' are in.
TEST_F(ChannelPairingTest, ARepeatedRoundIsDroppedAndGivesNoStatusError)
{
    const std::string tag = pairUp();
    ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
    ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
    ASSERT_TRUE(joiner->send(battleMessage(20002, 1, 90, tag)));
    ASSERT_TRUE(joiner->send(battleMessage(20002, 1, 90, tag)));
    // What each receives next after the rival's round is the answer of its own ping.
    for (Client* side : {host.get(), joiner.get()}) {
        EXPECT_EQ(uriOf(side->next()), "battle");
        ASSERT_TRUE(side->send(R"({"uri":"pingstat"})"));
        EXPECT_EQ(uriOf(side->next()), "getpingstat");
    }
    const picojson::object battle = battles().at(0).get<picojson::object>();
    EXPECT_EQ(battle.at("rounds").serialize(), R"([{"equal":true,"messages":2,"round":1}])");
    EXPECT_EQ(num(battle, "statuserrors"), 0);
    EXPECT_EQ(num(battle, "repeats"), 2);
}

// Input no client sends, from one side of a battle: dropped, and neither the rival nor the
// battle hears of it; the pair then goes on as before.
TEST_F(ChannelPairingTest, MalformedMistypedAndForeignMessagesAreDroppedWithoutTouchingTheRival)
{
    const std::string tag = pairUp();
    const std::string t = "\"battleTag\":\"" + tag + "\"";
    std::string deep = "1";
    for (int i = 0; i < 40; ++i) {
        deep = "[" + deep + "]";
    }
    const std::vector<std::string> hostile = {
        "{not json",
        "[1,2,3]",
        "12",
        R"({"uri":["battle"]})",
        R"({"uri":"battle","userId":10001,"round":1,"battleTag":")" + tag + R"(","deep":)" + deep + "}",
        R"({"uri":"battle","userId":10001,"round":"1",)" + t + "}",
        R"({"uri":"battle","userId":10001,"round":1.5,)" + t + "}",
        R"({"uri":"battle","userId":10001,"round":0,)" + t + "}",
        R"({"uri":"battle","userId":10001,"round":101,)" + t + "}",
        R"({"uri":"battle","userId":"10001","round":1,)" + t + "}",
        R"({"uri":"battle","userId":20002,"round":1,)" + t + "}",     // the rival's id
        R"({"uri":"battle","userId":10001,"round":1,"battleTag":"tag-999"})",
        R"({"uri":"battle","userId":10001,"round":1,"battleTag":7})",
        R"({"uri":"sendbattleretire","userId":20002,)" + t + "}",     // retiring the rival
        R"({"uri":"sendbattleretire","userId":"10001",)" + t + "}",
        R"({"uri":"battleResult","result":1,"userId":"",)" + t + "}",
        R"({"uri":"battleResult","result":1,"userId":10001,)" + t + "}",
        R"({"uri":"battleResult","result":7,"userId":"10001",)" + t + "}",
        R"({"uri":"battleResult","result":1,"userId":"20002",)" + t + "}",   // the rival's account
        R"({"uri":"battleResult","result":1,"userId":"99999",)" + t + "}",   // an account it never named
        R"({"uri":"battleconfirm","userId":10001,"confirm":"1",)" + t + "}",
        R"({"uri":"battleconfirm","userId":10001,"confirm":2,)" + t + "}",
        R"({"uri":"battleconfirm","userId":10001,"confirm":{"a":1},)" + t + "}",
        R"({"uri":"battleconfirm","userId":20002,"confirm":1,)" + t + "}",
        R"({"uri":"battleconfirm","userId":10001,"confirm":1,"battleTag":7})",
        R"({"uri":"sendbattleid","userId":10001,"battle_id":"777",)" + t + "}",
        R"({"uri":"sendbattleid","userId":10001,"battle_id":-1,)" + t + "}",
        R"({"uri":"sendbattleid","userId":10001,"battle_id":[777],)" + t + "}",
        R"({"uri":"sendbattleid","userId":"10001","battle_id":777,)" + t + "}",
        R"({"uri":"sendbattleid","userId":10001,"battle_id":777,"battleTag":"tag-999"})",
        R"({"uri":"optionmatchingattackerok","userId":"10001","enemyId":20002,)" + t + "}",
        R"({"uri":"optionmatchingattackerok","userId":10001,"enemyId":"20002",)" + t + "}",
        R"({"uri":"optionmatchingattackerok","userId":10001,"enemyId":20002,"battleTag":{"t":1}})",
        R"({"uri":"optionmatchingattackerok","userId":20002,"enemyId":10001,)" + t + "}",
        R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})",  // a new tag
        R"({"uri":"battlepreparecomplete","userId":10001,"waittime":60})",
        R"({"uri":"requestbattlecode","battlecode":{"a":1}})",
        R"({"uri":"checkbattlecode","battlecode":null})",
        R"({"uri":"battle","userId":10001,"round":1,)" + t + R"(,"pad":")" + std::string(500000, 'x') + "\"}",
    };
    for (const std::string& message : hostile) {
        ASSERT_TRUE(host->send(message)) << message.substr(0, 80);
    }
    // The one valid round among them (the huge one, last) reaches the joiner, alone.
    picojson::object first = joiner->next();
    EXPECT_EQ(uriOf(first), "battle");
    EXPECT_EQ(str(first, "pad").size(), 500000u);
    ASSERT_TRUE(joiner->send(R"({"uri":"pingstat"})"));
    EXPECT_EQ(uriOf(joiner->next()), "getpingstat") << "nothing else reached the joiner";
    // The sender itself hears only the refusals of its two code messages.
    EXPECT_EQ(uriOf(host->next()), "battlecodefailed");
    EXPECT_EQ(uriOf(host->next()), "battlecodefailed");
    ASSERT_TRUE(host->send(R"({"uri":"pingstat"})"));
    EXPECT_EQ(uriOf(host->next()), "getpingstat");

    const picojson::object battle = battles().at(0).get<picojson::object>();
    EXPECT_EQ(str(battle, "battleTag"), tag);
    EXPECT_EQ(battle.at("rounds").serialize(), R"([{"equal":false,"messages":1,"round":1}])");
    EXPECT_EQ(battle.at("retired").serialize(), "[]");
    EXPECT_EQ(battle.at("results").serialize(), "[]");
    // The pair goes on: the joiner's round is relayed and compared.
    ASSERT_TRUE(joiner->send(battleMessage(20002, 1, 90, tag)));
    EXPECT_EQ(uriOf(host->next()), "battle");
}

// A code is its holder's until the holder leaves: another client registering it is refused
// with a reason the client shows, and a check still finds the holder.
TEST_F(ChannelPairingTest, ABattleCodeBelongsToTheClientThatRegisteredIt)
{
    publish("00012345");
    ASSERT_TRUE(joiner->send(R"({"uri":"requestbattlecode","battlecode":"00012345","myinfo":{"userId":20002}})"));
    picojson::object refused = joiner->next();
    EXPECT_EQ(uriOf(refused), "battlecodefailed");
    EXPECT_EQ(num(refused, "reasoncode"), 2);
    publish("00012345");  // the holder may register it again

    auto third = std::make_unique<Client>(server.port());
    ASSERT_TRUE(third->opened());
    ASSERT_TRUE(third->send(R"({"uri":"checkbattlecode","battlecode":"00012345","myinfo":{"userId":30003}})"));
    EXPECT_EQ(uriOf(third->next()), "matchedbattlecode");
    EXPECT_EQ(num(member(host->next(), "rivalinfo"), "userId"), 30003);
}

// What the peer holds goes with what it was for: a code once used or its holder gone, a match
// once both sides left, a battle's round state once both results are in; one client holds one
// code however many it registers.
TEST_F(ChannelPairingTest, ThePeerDropsTheStateOfFinishedAndAbandonedBattles)
{
    auto state = [&] { return server.command(R"({"cmd":"state"})"); };
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(joiner->send(R"({"uri":"requestbattlecode","battlecode":")" + std::to_string(90000000 + i) +
                                 R"(","myinfo":{"userId":20002},"battleinfo":{}})"));
        ASSERT_EQ(uriOf(joiner->next()), "receivedbattlecode");
    }
    EXPECT_EQ(state(), R"(state {"codes":1,"matches":0,"random":0,"hosts":0,"pending":0})");
    const std::string tag = pairUp();
    EXPECT_EQ(state(), R"(state {"codes":1,"matches":2,"random":0,"hosts":0,"pending":0})")
        << "the joiner's own code stays until it leaves";
    ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
    ASSERT_EQ(uriOf(joiner->next()), "battle");
    EXPECT_EQ(state(), R"(state {"codes":1,"matches":2,"random":0,"hosts":0,"pending":1})");
    for (auto [side, id] : {std::make_pair(host.get(), "10001"), std::make_pair(joiner.get(), "20002")}) {
        ASSERT_TRUE(side->send(std::string(R"({"uri":"battleResult","result":1,"userId":")") + id + "\",\"battleTag\":\"" +
                               tag + "\"}"));
        ASSERT_EQ(uriOf(side->next()), "battleResult");
    }
    EXPECT_EQ(state(), R"(state {"codes":1,"matches":2,"random":0,"hosts":0,"pending":0})");
    ASSERT_TRUE(joiner->send(battleMessage(20002, 1, 90, tag)));  // too late: not relayed
    host.reset();
    joiner.reset();
    for (int i = 0; i < 50 && state() != R"(state {"codes":0,"matches":0,"random":0,"hosts":0,"pending":0})"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(state(), R"(state {"codes":0,"matches":0,"random":0,"hosts":0,"pending":0})");
}

// A side retires only itself: one whose registration named no usable id retires nobody, so
// the ids it sends are neither kept nor heard by anyone.
TEST_F(ChannelPairingTest, TheRetiredListHoldsOnlyTheBattlesMembers)
{
    ASSERT_TRUE(host->send(R"({"uri":"requestbattlecode","battlecode":"00000077","myinfo":{"userId":"10001"},"battleinfo":{}})"));
    ASSERT_EQ(uriOf(host->next()), "receivedbattlecode");
    ASSERT_TRUE(joiner->send(R"({"uri":"checkbattlecode","battlecode":"00000077","myinfo":{"userId":20002}})"));
    ASSERT_EQ(uriOf(host->next()), "matchedbattlecode");
    ASSERT_EQ(uriOf(joiner->next()), "matchedbattlecode");
    ASSERT_TRUE(host->send(R"({"uri":"battlerequest","userId":"10001","battlecode":"00000077","isMaster":0})"));
    ASSERT_TRUE(joiner->send(R"({"uri":"battlerequest","userId":"20002","battlecode":"00000077","isMaster":0})"));
    const std::string tag = str(host->next(), "battleTag");
    ASSERT_EQ(uriOf(joiner->next()), "battlerequestaccepted");
    for (int id = 1; id <= 300; ++id) {
        ASSERT_TRUE(host->send(R"({"uri":"sendbattleretire","userId":)" + std::to_string(id) + R"(,"battleTag":")" +
                               tag + "\"}"));
    }
    // The joiner, which registered its id, retires; that is all either side hears.
    ASSERT_TRUE(joiner->send(R"({"uri":"sendbattleretire","userId":20002,"battleTag":")" + tag + "\"}"));
    for (Client* side : {host.get(), joiner.get()}) {
        const picojson::object retire = side->next();
        EXPECT_EQ(uriOf(retire), "receivebattleretire");
        EXPECT_EQ(num(retire, "userId"), 20002);
    }
    EXPECT_EQ(battles().at(0).get<picojson::object>().at("retired").serialize(), "[20002]");
}

// One socket's flood is cut off at the rate limit: it is closed before its messages are all
// answered, and an honest pair goes on as before; a flooding member's rival hears it left.
TEST_F(ChannelPairingTest, ASocketOverTheMessageRateIsClosedAndTheHonestPairGoesOn)
{
    auto flooder = std::make_unique<Client>(server.port());
    ASSERT_TRUE(flooder->opened());
    const size_t flood = 5000;
    for (size_t i = 0; i < flood; ++i) {
        flooder->send(R"({"uri":"pingstat"})");
    }
    const std::vector<std::string> events = eventsUntilClosed(*flooder);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "close");
    EXPECT_LT(events.size(), flood);

    const std::string tag = pairUp();
    ASSERT_TRUE(host->send(battleMessage(10001, 1, 90, tag)));
    EXPECT_EQ(uriOf(joiner->next()), "battle");
    ASSERT_TRUE(joiner->send(R"({"uri":"pingstat"})"));
    EXPECT_EQ(uriOf(joiner->next()), "getpingstat");

    for (size_t i = 0; i < flood; ++i) {
        joiner->send(R"({"uri":"pingstat"})");
    }
    const picojson::object left = host->next();
    EXPECT_EQ(uriOf(left), "error");
    EXPECT_EQ(num(left, "user"), 20002);
}

// With a fault rate the peer meets that share of the messages with a fault instead of its
// answer: its error message, or the connection dropped (the seeds pick which).
TEST(ChannelFaultsTest, AFaultyPeerAnswersWithItsErrorOrDropsTheConnection)
{
    if (!LocalGameServer::nodeAvailable()) {
        GTEST_SKIP() << "node is not installed";
    }
    const struct {
        const char* seed;
        std::vector<std::string> events;
    } cases[] = {{"3", {"error", "error"}}, {"8", {"close"}}};
    for (const auto& c : cases) {
        LocalGameServer peer;
        ASSERT_TRUE(peer.startScript("pvp/channel.js", {"--fault-rate", "1", "--fault-seed", c.seed}));
        Client client(peer.port());
        ASSERT_TRUE(client.opened());
        for (const std::string& expected : c.events) {
            client.send(R"({"uri":"checkbattlecode","battlecode":"00099999","myinfo":{"userId":20002}})");
            const std::string event = client.nextEvent();
            if (expected == "close") {
                EXPECT_EQ(event, "close") << c.seed;
            } else {
                EXPECT_NE(event.find(R"("uri":"error")"), std::string::npos) << c.seed << ": " << event;
                EXPECT_NE(event.find(R"("resultcode":501)"), std::string::npos) << event;
            }
        }
    }
}

namespace {

// The peer checking signatures: the host's device signs as user 10001, the joiner's as 20002.
const char* const kHostKey = "00000000-0000-4000-8000-0000000000aa";
const char* const kJoinerKey = "00000000-0000-4000-8000-0000000000bb";

class ChannelSignedPairingTest : public ChannelPairingTest {
protected:
    std::vector<std::string> peerArgs() const override
    {
        return {"--identity", std::string(kHostKey) + ":10001", "--identity", std::string(kJoinerKey) + ":20002"};
    }
    // The message signed as the client signs it: SHA-1 of key "+" uri "?" its JSON with an
    // empty "hashcode", "&" user id.
    static std::string sign(const std::string& json, const char* key, const char* userId)
    {
        picojson::value v;
        picojson::parse(v, json);
        picojson::object& o = v.get<picojson::object>();
        o["hashcode"] = picojson::value(std::string());
        const std::string text = std::string(key) + "+" + str(o, "uri") + "?" + v.serialize() + "&" + userId;
        char digest[41];
        Crypt().getSHA1(text.c_str(), digest);
        o["hashcode"] = picojson::value(std::string(digest));
        return v.serialize();
    }
};

// A socket acts only as the player whose key signed its messages: a registration or request
// claiming another's id, and a message signed by another key than the socket's first accepted
// one, are refused unanswered, and the honest pair goes on.
TEST_F(ChannelSignedPairingTest, ASocketActsOnlyAsThePlayerWhoseKeySignedItsMessages)
{
    const auto asHost = [](const std::string& json) { return sign(json, kHostKey, "10001"); };
    const auto asJoiner = [](const std::string& json) { return sign(json, kJoinerKey, "20002"); };
    const std::string ping = R"({"uri":"pingstat"})";
    // Nothing but the ping's answer follows the refused messages.
    const auto onlyPingAnswered = [&](Client& client, const std::string& signedPing, const char* what) {
        ASSERT_TRUE(client.send(signedPing));
        EXPECT_EQ(uriOf(client.next()), "getpingstat") << what;
    };

    // The joiner registers under the host's id.
    ASSERT_TRUE(joiner->send(asJoiner(R"({"uri":"requestbattlecode","battlecode":"777","myinfo":{"userId":10001}})")));
    onlyPingAnswered(*joiner, asJoiner(ping), "a registration as another");

    ASSERT_TRUE(host->send(asHost(R"({"uri":"requestbattlecode","battlecode":"00012345","battleinfo":{"battleKind":102},)"
                                  R"("myinfo":{"userId":10001}})")));
    EXPECT_EQ(uriOf(host->next()), "receivedbattlecode");
    // A check claiming the host's own id finds nothing; the joiner's own pairs the two.
    ASSERT_TRUE(joiner->send(asJoiner(R"({"uri":"checkbattlecode","battlecode":"00012345","myinfo":{"userId":10001}})")));
    onlyPingAnswered(*joiner, asJoiner(ping), "a check as another");
    ASSERT_TRUE(joiner->send(asJoiner(R"({"uri":"checkbattlecode","battlecode":"00012345","myinfo":{"userId":20002}})")));
    EXPECT_EQ(num(member(joiner->next(), "rivalinfo"), "userId"), 10001);
    EXPECT_EQ(num(member(host->next(), "rivalinfo"), "userId"), 20002);

    // A battle request under the host's account, or signed by another key than the socket's
    // (once it has signed as the joiner), is refused.
    ASSERT_TRUE(joiner->send(asJoiner(R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})")));
    ASSERT_TRUE(joiner->send(asHost(R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})")));
    ASSERT_TRUE(host->send(asHost(R"({"uri":"battlerequest","userId":"10001","battlecode":"00012345","isMaster":0})")));
    onlyPingAnswered(*joiner, asJoiner(ping), "requests as another");
    ASSERT_TRUE(joiner->send(asJoiner(R"({"uri":"battlerequest","userId":"20002","battlecode":"00012345","isMaster":0})")));
    const picojson::object accepted = joiner->next();
    EXPECT_EQ(uriOf(accepted), "battlerequestaccepted");
    EXPECT_EQ(uriOf(host->next()), "battlerequestaccepted");
    EXPECT_EQ(num(accepted, "isMaster"), 0);
}

} // namespace
