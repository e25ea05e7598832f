#pragma once
// The PvP battle in rounds with the test as the scene: the party of inventory ids 1 to 5 (or
// any kinds) against rival kinds, the scene's command collection on later frames, the scripted
// channel and the fake HTTP transport.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/JsonUtil.h"
#include "data/KvHttpClient.h"
#include "data/SocketIO.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "support/FakeHttp.h"
#include "support/ScopedShell.h"
#include "BattleTest.h"

namespace testing_support {

using shell::PvpSocket;
using shell::ShellBridge;
inline picojson::object parse(const std::string& text)
{
    picojson::value v;
    JsonUtil::parse(text, v);
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

inline std::string json(const picojson::object& o) { return picojson::value(o).serialize(); }

// The battle scene: every call it hears, the commands it gives on later frames.
struct PvpScene : RecordingScene {
    std::vector<BattleCharacter*> pendingCommands;
    bool pendingConfirm = false;
    int confirms = 0;
    std::map<int, int> commandsInRound;  // round -> battleNextActionEvent calls
    std::vector<std::string> errors;
    std::vector<int> labels;
    void battleNextActionEvent(BattleCharacter* c) override
    {
        ++commandsInRound[BattleManager::sharedBattleManager()->getTurnNo()];
        pendingCommands.push_back(c);
        note("next");
    }
    void showInputConfirmWindow() override
    {
        ++confirms;
        pendingConfirm = true;
        note("confirm");
    }
    std::function<void(int)> onLabel;
    void setTurnCountLabel(int r) override
    {
        if (onLabel && (labels.empty() || labels.back() != r)) {
            onLabel(r);
        }
        labels.push_back(r);
    }
    void openBattleErrorDialog(const char* text) override { errors.push_back(std::string("battle ") + text); }
    void openPvpConnErrorDialog(int kind, int code, const char*, const char*) override
    {
        errors.push_back("conn " + std::to_string(kind) + " " + std::to_string(code));
    }
};

class PvpRealTimeBattle : public BattleTest {
public:
    using BattleTest::enemy;
    using BattleTest::member;
    using BattleTest::tickFor;

    PvpRealTimeBattle()
    {
        SocketIO::registerEntryPoints();
        PvpSocket::setOnline(false);
        KvHttpClient::sharedKvHttpClient()->removeAllRequestQueue();  // nothing left from earlier tests
        http->setDefaultAnswer(engine::FakeHttpAnswer::respond(R"({"result_code": 1})"));
        setup = PvpSetupManager::createInstance();
        setup->setSeed(77);
        setup->setFinalRound(10);
        setup->setBattleId(4321);
        setup->battleKind = 6;
        setup->setLevelSyncFlag(1);
        setup->setIsAttackerSide(true);
        setup->setBattleTag("tag-1");
        PvpRetryManager::setBattleStatusDefault();
        ConnectionStateManager::getinstance()->reset();
    }
    ~PvpRealTimeBattle() override
    {
        BattleManager::deleteBattleManager();
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRetryManager::setBattleStatusDefault();
        BattleManager::s_IsPvpBattle = false;
    }

    // A combatant made as the engine makes enemies (a kind id); the side comes from the list.
    BattleCharacter* kind(int monsterId, int index, int tag)
    {
        BattleCharacter* c = BattleCharacter::create();
        c->initialize(monsterId, 5, false, false, false, 0, -100.f, -100.f, index + 1, index);
        root->addChild(c, 1, tag);
        return c;
    }
    // The party of inventory ids 1 to 5 against the rival kinds; the rivals play tactic 1.
    PvpBattleRealTimeManager* setUp(const std::vector<int>& rivals, int rivalTactic = 1)
    {
        return setUpSides({}, rivals, rivalTactic);
    }
    // The own party of those kinds (none: inventory ids 1 to 5) against the rival kinds.
    PvpBattleRealTimeManager* setUpSides(const std::vector<int>& own, const std::vector<int>& rivals,
                                         int rivalTactic = 1)
    {
        PvpBattleRealTimeManager::createBattleManager();
        PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance();
        makeSides(manager, own, rivals, rivalTactic);
        return manager;
    }
    // The manager in the scene's tree and set up with both sides.
    void makeSides(BattleManager* manager, const std::vector<int>& own, const std::vector<int>& rivals,
                   int rivalTactic)
    {
        root->addChild(manager);
        releaseLists();
        party = new engine::CCArray();
        enemies = new engine::CCArray();
        for (int i = 0; i < (own.empty() ? 5 : static_cast<int>(own.size())); ++i) {
            BattleCharacter* c = own.empty() ? BattleCharacter::create() : kind(own[i], i, 1000 + i);
            if (own.empty()) {
                c->initialize(partyIds[i], 1, true, false, false, 0, 0.f, 0.f, 0, i);
                root->addChild(c, 100, 1000 + i);
            }
            c->setPersonalAI(5);
            party->addObject(c);
        }
        for (size_t i = 0; i < rivals.size(); ++i) {
            BattleCharacter* c = kind(rivals[i], static_cast<int>(i), 2000 + static_cast<int>(i));
            c->setPersonalAI(rivalTactic);
            enemies->addObject(c);
        }
        manager->setBattleInfo(party, enemies, &pvp, window, nullptr, "Rival");
    }
    static PvpBattleRealTimeManager* manager() { return PvpBattleRealTimeManager::sharedInstance(); }

    // Every command the scene gives: each member attacks the first standing rival.
    BattleCharacter* firstStandingRival() const
    {
        for (unsigned i = 0; i < enemies->count(); ++i) {
            auto* c = static_cast<BattleCharacter*>(enemies->objectAtIndex(i));
            if (!c->isDied() && !c->getAlreadyEscaped()) {
                return c;
            }
        }
        return nullptr;
    }
    std::function<void(BattleCharacter*)> command = [this](BattleCharacter*) {
        manager()->commandAttackSelected(firstStandingRival());
    };
    // The scene's frame: pending commands, then the confirmation.
    void sceneFrame()
    {
        while (!pvp.pendingCommands.empty()) {
            BattleCharacter* c = pvp.pendingCommands.front();
            pvp.pendingCommands.erase(pvp.pendingCommands.begin());
            command(c);
            manager()->setupPartyAction();
        }
        if (pvp.pendingConfirm) {
            pvp.pendingConfirm = false;
            manager()->waitStartingBattle();
            afterConfirm();
        }
    }
    std::function<void()> afterConfirm = [] {};
    bool stopped = false;
    // Ticks the scene and the battle until an outcome or the time runs out.
    void run(float seconds = 600.f)
    {
        for (float t = 0; t < seconds && manager()->getOutcome() == 0 && !stopped; t += 0.05f) {
            sceneFrame();
            frame();
        }
    }
    void begin()
    {
        manager()->startBattle();
        run();
    }
    std::vector<picojson::object> actionLogs()
    {
        std::vector<picojson::object> out;
        for (const engine::FakeHttpSent& s : http->sent()) {
            if (s.url.find(PvpBattleRealTimeManager::kActionLogApi) != std::string::npos) {
                out.push_back(parse(s.body));
            }
        }
        return out;
    }
    int livingMembers() const
    {
        int n = 0;
        for (unsigned i = 0; i < party->count(); ++i) {
            auto* c = static_cast<BattleCharacter*>(party->objectAtIndex(i));
            n += c->isDied() ? 0 : 1;
        }
        return n;
    }
    bool logged(const std::string& fragment) const
    {
        for (const std::string& line : manager()->getBattleLog()) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A live battle (instant match) on an open channel.
    void openChannel()
    {
        setup->battleKind = 10;
        setup->setBattleStyle(10);
        GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
        PvpSocket::injectOpen();
        settle();
        ConnectionStateManager::getinstance()->socketStatOpen();
        ShellBridge::clearCalls();
    }
    void settle()
    {
        PvpSocket::flush();
        frame();
    }
    // One frame of the host: HTTP answers handed over, then the tick.
    void frame()
    {
        http.deliver();
        host.tick(1, 0.05f);
    }
    void receive(const picojson::object& message)
    {
        PvpSocket::injectMessage(json(message));
        settle();
    }
    // The channel messages the client sent, with that uri.
    std::vector<picojson::object> emitted(const std::string& uri)
    {
        std::vector<picojson::object> out;
        for (const auto& call : ShellBridge::callsTo("PvpUtil", "SocketIOemit")) {
            picojson::object o = parse(call.args[1].asString());
            if (JsonRead::str(o, "uri") == uri) {
                out.push_back(o);
            }
        }
        return out;
    }

    ScopedShell shellStandIns;
    ScopedFakeHttp http;
    PvpSetupManager* setup = nullptr;
    PvpScene pvp;
    CCSpriteBattleMessageWindow* window = nullptr;  // none unless a test gives one
};


} // namespace testing_support
