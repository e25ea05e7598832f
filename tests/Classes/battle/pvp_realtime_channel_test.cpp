// The live PvP battle over the scripted channel: the round's "battle" message both ways, the
// in-battle messages, the watchdog, and two devices in lock-step from one seed.

#include "PvpRealTimeTest.h"

#include <algorithm>

#include "common/KvCommon.h"
#include "engine/base/CCLog.h"

namespace {

using namespace testing_support;

// A record as the rival's device writes it for its member: an attack by hand on the
// attacker's member at that position (or an empty record for a member without a command).
picojson::value rivalAttack(int member, int targetIndex, bool commanded)
{
    pvpactionlog::pvpcharacteractioninfo r;
    r.personalAI = 5;
    if (commanded) {
        r.actorPartyIndex = member;
        r.actorAttackerSide = false;
        r.targetPosition = targetIndex;
        r.targetPartyIndex = targetIndex;
        r.targetAttackerSide = true;
    }
    return picojson::value(PvpActionInfoManager::createCharacterActionInfoObject_(r));
}

picojson::object battleMessage(int round, int rivals = 5)
{
    picojson::array list;
    for (int i = 0; i < rivals; ++i) {
        list.push_back(rivalAttack(i, 0, true));
    }
    picojson::object o;
    o["uri"] = picojson::value("battle");
    o["round"] = picojson::value(static_cast<double>(round));
    o["pvp_actioninfo_list"] = picojson::value(list);
    return o;
}

picojson::object message(const std::string& text) { return parse(text); }

class PvpLiveBattle : public PvpRealTimeBattle {
public:
    // Round 1's commands collected and confirmed: the round is sent, the rival's awaited.
    void confirmRound()
    {
        for (int i = 0; i < 20 && pvp.confirms == 0; ++i) {
            sceneFrame();
        }
        sceneFrame();
    }
    // The own channel was lost in round 1: the battle stopped there at the connection error,
    // with no result for the scene to finish.
    void expectStoppedAtTheConnectionError()
    {
        EXPECT_EQ(pvp.errors, std::vector<std::string>{"conn 0 501"});
        EXPECT_EQ(manager()->getTurnNo(), 1);
        EXPECT_EQ(std::count(pvp.calls.begin(), pvp.calls.end(), "win"), 0);
        EXPECT_EQ(std::count(pvp.calls.begin(), pvp.calls.end(), "lose"), 0);
    }
    void startLive()
    {
        openChannel();
        setUp({kGoblin, kGoblin, kGoblin, kGoblin, kGoblin});
        manager()->startBattle();
    }
};

TEST_F(PvpLiveBattle, RoundIsSentAndTheRivalsStartsIt)
{
    startLive();
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), manager());
    confirmRound();
    EXPECT_TRUE(manager()->isWaitingForRival());
    std::vector<picojson::object> sent = emitted("battle");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JsonRead::num(sent[0], "round"), 1);
    EXPECT_EQ(JsonRead::num(sent[0], "userId"), 10001);
    EXPECT_EQ(JsonRead::str(sent[0], "battleTag"), "tag-1");
    EXPECT_EQ(JsonRead::array(sent[0], "pvp_actioninfo_list").size(), 5u);
    EXPECT_EQ(JsonRead::array(sent[0], "pvp_statusinfo_list").size(), 10u);
    EXPECT_EQ(JsonRead::str(sent[0], "hashcode").size(), 40u);
    EXPECT_EQ(actionLogs().size(), 1u) << "the round's action log goes out with it";
    EXPECT_EQ(manager()->getActionIndex(), 0);

    // D6: three records merge three; the other two keep the fresh values.
    receive(battleMessage(1, 3));
    EXPECT_FALSE(manager()->isWaitingForRival());
    const pvpactionlog::pvpcharacteractioninfo* rival = PvpActionInfoManager::getInstance()->getActionInfo(false, 2);
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(rival->actorPartyIndex, 2);
    EXPECT_EQ(PvpActionInfoManager::getInstance()->getActionInfo(false, 4)->actorPartyIndex, -1);
    run(30.f);
    EXPECT_GE(manager()->getTurnNo(), 2) << "the round was played";

    manager()->sendRetireCode();
    std::vector<picojson::object> retire = emitted("sendbattleretire");
    ASSERT_EQ(retire.size(), 1u);
    EXPECT_EQ(JsonRead::str(retire[0], "battleTag"), "tag-1");
    EXPECT_EQ(JsonRead::num(retire[0], "userId"), 10001);

    // A message after the manager has gone is dropped with a log line.
    BattleManager::deleteBattleManager();
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr);
    engine::Log::clear();
    receive(battleMessage(2));
    EXPECT_TRUE(engine::Log::contains("message \"battle\" dropped: no receiver"));
}

// The rival's round came while the own commands were still open: it was merged then and comes
// no more, so the round starts once the own one goes out instead of waiting for it.
TEST_F(PvpLiveBattle, ARivalRoundTakenBeforeTheOwnWasSentStartsTheRoundWhenTheOwnGoesOut)
{
    startLive();
    receive(battleMessage(1));
    EXPECT_FALSE(manager()->isWaitingForRival());
    confirmRound();
    EXPECT_EQ(emitted("battle").size(), 1u);
    EXPECT_FALSE(manager()->isWaitingForRival());
    run(30.f);
    EXPECT_GE(manager()->getTurnNo(), 2) << "the round was played";
    EXPECT_TRUE(pvp.errors.empty());
}

// Each script runs on a live battle in command collection or waiting for the rival.
TEST_F(PvpLiveBattle, ChannelMessages)
{
    struct Case {
        const char* name;
        bool confirmFirst;
        std::function<void(PvpLiveBattle&)> script;
        std::function<void(PvpLiveBattle&)> check;
    };
    const Case cases[] = {
        {"early battle is merged, collection goes on", false,
         [](PvpLiveBattle& t) {
             t.pvp.pendingCommands.clear();
             t.receive(battleMessage(1));
         },
         [](PvpLiveBattle& t) {
             EXPECT_EQ(PvpActionInfoManager::getInstance()->getActionInfo(false, 0)->actorPartyIndex, 0);
             EXPECT_FALSE(t.manager()->isWaitingForRival());
             EXPECT_EQ(t.pvp.pendingCommands.size(), 1u) << "back to command collection";
             EXPECT_EQ(t.manager()->getTurnNo(), 1);
         }},
        {"battle for the next round", true,
         [](PvpLiveBattle& t) {
             t.receive(battleMessage(2));
             t.receive(battleMessage(1));
         },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.manager()->isMessagesStopped());
             EXPECT_TRUE(t.manager()->isWaitingForRival()) << "later messages are ignored";
             EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);
             ASSERT_EQ(t.pvp.errors.size(), 1u);
             EXPECT_EQ(t.pvp.errors[0].rfind("battle {", 0), 0u);
             EXPECT_NE(t.pvp.errors[0].find("\"round\":2"), std::string::npos);
         }},
        {"retire of another battle", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"receivebattleretire","battleTag":"tag-9","userId":10001})"));
             t.receive(battleMessage(1));
         },
         [](PvpLiveBattle& t) {
             EXPECT_FALSE(t.setup->getIsRetire());
             EXPECT_FALSE(t.manager()->isWaitingForRival()) << "messages are still handled";
         }},
        {"own retire", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"receivebattleretire","battleTag":"tag-1","userId":10001})"));
         },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.setup->getIsRetire());
             EXPECT_EQ(t.pvp.calls.back(), "lose");
             EXPECT_TRUE(t.logged("PVPBATTLEREALTIMEMANAGER_229_0_135"));
             EXPECT_TRUE(t.manager()->isMessagesStopped());
         }},
        {"rival retire", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"receivebattleretire","battleTag":"tag-1","userId":20002})"));
         },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.setup->getIsRivalRetire());
             EXPECT_EQ(t.pvp.calls.back(), "win");
             EXPECT_TRUE(t.logged("PVPBATTLEREALTIMEMANAGER_239_0_135"));
         }},
        {"rival gone while waiting", true,
         [](PvpLiveBattle& t) { t.receive(message(R"({"uri":"error","user":20002})")); },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.setup->getIsRivalConnectionClose());
             EXPECT_TRUE(t.setup->getIsRivalAIMode());
             EXPECT_FALSE(t.manager()->isWaitingForRival());
             EXPECT_TRUE(t.enemy(0)->getIsAIMode());
             t.run(30.f);
             EXPECT_GE(t.manager()->getTurnNo(), 2);
             EXPECT_EQ(t.emitted("battle").size(), 1u) << "later rounds are not sent";
         }},
        {"a departure notice naming anyone but the rival", true,
         [](PvpLiveBattle& t) {
             for (const char* notice : {R"({"uri":"error","resultcode":501,"user":null})",
                                        R"({"uri":"error","resultcode":501,"user":"20002"})",
                                        R"({"uri":"error","resultcode":501,"user":10001})",
                                        R"({"uri":"error","resultcode":501,"user":20002.5})"}) {
                 t.receive(message(notice));
             }
         },
         [](PvpLiveBattle& t) {
             EXPECT_FALSE(t.setup->getIsRivalConnectionClose());
             EXPECT_FALSE(t.setup->getIsRivalAIMode());
             EXPECT_TRUE(t.manager()->isWaitingForRival());
             EXPECT_TRUE(t.pvp.errors.empty());
         }},
        {"a round that is not an integer", true,
         [](PvpLiveBattle& t) {
             picojson::object m = battleMessage(1);
             m["round"] = picojson::value(1.9);
             t.receive(m);
         },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.manager()->isMessagesStopped());
             EXPECT_EQ(t.manager()->getTurnNo(), 1) << "not taken as round 1";
             EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);
             ASSERT_EQ(t.pvp.errors.size(), 1u);
             EXPECT_EQ(t.pvp.errors[0].rfind("battle {", 0), 0u) << t.pvp.errors[0];
         }},
        {"a retirement naming the player as text", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"receivebattleretire","battleTag":"tag-1","userId":"10001"})"));
         },
         [](PvpLiveBattle& t) {
             EXPECT_FALSE(t.setup->getIsRetire());
             EXPECT_FALSE(t.setup->getIsRivalRetire());
             EXPECT_EQ(t.manager()->getOutcome(), 0) << "no win shown to the player who retired";
             ASSERT_EQ(t.pvp.errors.size(), 1u);
             EXPECT_EQ(t.pvp.errors[0].rfind("battle {", 0), 0u);
         }},
        {"own channel closed while waiting", true,
         [](PvpLiveBattle& t) {
             PvpSocket::injectClose();
             t.settle();
             t.run(30.f);
             t.tickFor(0.1f);
         },
         [](PvpLiveBattle& t) {
             t.expectStoppedAtTheConnectionError();
             EXPECT_FALSE(t.setup->getIsRivalAIMode()) << "no round played alone";
         }},
        {"own channel failing in the action phase", true,
         [](PvpLiveBattle& t) {
             t.receive(battleMessage(1));
             t.tickFor(0.5f);
             PvpSocket::injectError();
             t.settle();
             t.run(60.f);
             t.tickFor(0.1f);
         },
         [](PvpLiveBattle& t) {
             t.expectStoppedAtTheConnectionError();
             EXPECT_EQ(t.emitted("battle").size(), 1u);
         }},
        {"error without user", true,
         [](PvpLiveBattle& t) { t.receive(message(R"({"uri":"error","resultcode":3})")); },
         [](PvpLiveBattle& t) {
             EXPECT_FALSE(t.setup->getIsRivalConnectionClose());
             EXPECT_TRUE(t.manager()->isWaitingForRival());
         }},
        {"turnover", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"turnover"})"));
             t.receive(battleMessage(1));
         },
         [](PvpLiveBattle& t) {
             EXPECT_TRUE(t.manager()->isMessagesStopped());
             EXPECT_TRUE(t.manager()->isWaitingForRival());
         }},
        {"statuserror 501", true,
         [](PvpLiveBattle& t) { t.receive(message(R"({"uri":"statuserror","resultcode":501})")); },
         [](PvpLiveBattle&) { EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0); }},
        {"statuserror 503", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"statuserror","resultcode":503})"));
             t.tickFor(0.1f);
         },
         [](PvpLiveBattle& t) {
             EXPECT_EQ(t.pvp.errors, std::vector<std::string>{"conn 0 503"});
             EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr) << "the channel was shut down";
         }},
        {"unknown uri", true,
         [](PvpLiveBattle& t) {
             t.receive(message(R"({"uri":"nonsense"})"));
             t.tickFor(0.1f);
         },
         [](PvpLiveBattle& t) { EXPECT_EQ(t.pvp.errors, std::vector<std::string>{"conn 0 501"}); }},
        {"overdue ping", true,
         [](PvpLiveBattle& t) {
             ConnectionStateManager* c = ConnectionStateManager::getinstance();
             c->setPingStart(true);
             c->setcheckPingTimeOut(true);
             c->setPingPassedTime(KvCommon::getTimeMilliSeconds());
             t.tickFor(9.f);
             EXPECT_TRUE(t.pvp.errors.empty());
             t.tickFor(2.f);
         },
         [](PvpLiveBattle& t) { EXPECT_EQ(t.pvp.errors, std::vector<std::string>{"conn 0 501"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::deleteBattleManager();
        PvpSetupManager::deleteInstance();
        setup = PvpSetupManager::createInstance();
        setup->setSeed(77);
        setup->setBattleId(4321);
        setup->setIsAttackerSide(true);
        setup->setBattleTag("tag-1");
        setup->defenderUserInfo.userId = 20002;
        ConnectionStateManager::getinstance()->reset();
        pvp = PvpScene();
        startLive();
        if (c.confirmFirst) {
            confirmRound();
            ASSERT_TRUE(manager()->isWaitingForRival());
        }
        c.script(*this);
        c.check(*this);
    }
}

// ---- Lock-step ----

struct Device {
    std::vector<picojson::object> sent;          // its "battle" messages
    std::vector<std::string> received;           // the rival's "pvp_actioninfo_list" per round
    std::vector<std::string> orders;             // per round: the order as side and party index
    std::vector<std::string> statuses;           // per round: the status list sent
    std::string hp;                              // the end: HP by side and party index
    int outcome = 0;
};

class PvpLockStep : public PvpLiveBattle {
protected:
    bool deliverTwice = false;  // each rival round reaches the device twice

    // Heroes (the attacker) against goblins; this device plays one of them. The rival's rounds
    // come from feed, or, without one, from the rival's rule: each member attacks the first
    // standing attacker.
    Device fight(bool attacker, int seed, const std::vector<picojson::object>* feed)
    {
        BattleManager::deleteBattleManager();
        ShellBridge::clearCalls();
        pvp = PvpScene();
        setup->setSeed(seed);
        setup->setIsAttackerSide(attacker);
        setup->setIsRoundOver(false);
        openChannel();
        const std::vector<int> heroes(3, kHero), goblins(3, kGoblin);
        setUpSides(attacker ? heroes : goblins, attacker ? goblins : heroes);
        Device d;
        afterConfirm = [&] {
            std::vector<picojson::object> out = emitted("battle");
            if (out.size() <= d.sent.size()) {
                return;
            }
            d.sent.push_back(out.back());
            d.statuses.push_back(picojson::value(out.back()["pvp_statusinfo_list"]).serialize());
            int round = manager()->getTurnNo();
            picojson::object rival;
            if (feed) {
                rival = feed->at(round - 1);
            } else {
                rival = battleMessage(round, 0);
                picojson::array list;
                int target = -1;
                for (int i = 0; i < 3 && target < 0; ++i) {
                    target = member(i)->isDied() ? -1 : i;
                }
                for (int i = 0; i < 5; ++i) {
                    bool standing = i < 3 && !enemy(i)->isDied() && !enemy(i)->isUnableAction();
                    list.push_back(i < 3 ? rivalAttack(i, target, standing)
                                         : picojson::value(PvpActionInfoManager::createCharacterActionInfoObject_(
                                               pvpactionlog::pvpcharacteractioninfo())));
                }
                rival["pvp_actioninfo_list"] = picojson::value(list);
            }
            d.received.push_back(picojson::value(rival["pvp_actioninfo_list"]).serialize());
            receive(rival);
            if (deliverTwice) {
                receive(rival);
            }
            std::string order;
            for (engine::CCObject* o : manager()->getActionOrder()->data()) {
                auto* c = static_cast<BattleCharacter*>(o);
                order += std::string(c->getIsFriend() == attacker ? "A" : "D") + std::to_string(c->getPartyIndex());
            }
            d.orders.push_back(order);
        };
        manager()->startBattle();
        run();
        for (int side = 0; side < 2; ++side) {
            engine::CCArray* list = (side == 0) == attacker ? party : enemies;
            for (unsigned i = 0; i < list->count(); ++i) {
                d.hp += std::to_string(static_cast<BattleCharacter*>(list->objectAtIndex(i))->getParam().now_hp) + " ";
            }
        }
        d.outcome = manager()->getOutcome();
        return d;
    }
};

TEST_F(PvpLockStep, AttackerAndDefenderComputeTheSameBattle)
{
    Device first = fight(true, 77, nullptr);
    ASSERT_EQ(first.outcome, 1) << "the heroes win";
    ASSERT_GE(first.sent.size(), 2u);
    std::vector<picojson::object> fed;  // what the rival's device sent in the first run
    for (size_t r = 0; r < first.sent.size(); ++r) {
        fed.push_back(parse(json(first.sent[r])));
    }
    Device second = fight(false, 77, &fed);
    EXPECT_EQ(second.outcome, 2) << "the goblins lose";
    EXPECT_EQ(second.orders, first.orders);
    EXPECT_EQ(second.statuses, first.statuses);
    EXPECT_EQ(second.hp, first.hp);
    ASSERT_EQ(second.sent.size(), first.sent.size());
    for (size_t r = 0; r < second.sent.size(); ++r) {
        EXPECT_EQ(picojson::value(second.sent[r]["pvp_actioninfo_list"]).serialize(), first.received[r])
            << "round " << r + 1;
    }

    Device other = fight(true, 78, nullptr);
    EXPECT_NE(other.statuses, first.statuses) << "another seed, another battle";
}

// A channel that delivers the rival's round twice changes nothing: the repeat is not taken again
// in the middle of the round it started.
TEST_F(PvpLockStep, ARivalRoundDeliveredTwiceIsTakenOnce)
{
    Device first = fight(true, 77, nullptr);
    std::vector<picojson::object> fed;
    for (const picojson::object& sent : first.sent) {
        fed.push_back(parse(json(sent)));
    }
    deliverTwice = true;
    Device twice = fight(false, 77, &fed);
    EXPECT_EQ(twice.outcome, 2);
    EXPECT_EQ(twice.orders, first.orders);
    EXPECT_EQ(twice.statuses, first.statuses);
    EXPECT_EQ(twice.hp, first.hp);
    EXPECT_TRUE(pvp.errors.empty());
}

} // namespace
