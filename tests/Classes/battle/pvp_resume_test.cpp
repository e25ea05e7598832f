// The PvP resume files: every start type written and read back, damaged files, the twin file
// of a running battle's save and lists that overrun the payload.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/data/SideFileTest.h"
#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/FileUtil.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/base/CCArray.h"

namespace {

const char* const kBattle = "P001.bin";
const char* const kTwin = "P002.bin";

std::string fileBytes(const char* name)
{
    unsigned long size = 0;
    auto data = FileUtil::openFile(name, &size);
    return data ? std::string(reinterpret_cast<const char*>(data.get()), size) : std::string();
}

void putBytes(const char* name, const std::string& bytes)
{
    ASSERT_TRUE(FileUtil::writeFile(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

class PvpResume : public testing_support::SideFileTest {
protected:
    PvpResume()
    {
        retry = PvpRetryManager::createInstance();
        for (int side = 0; side < 2; ++side) {
            sides[side] = engine::CCArray::create();
            sides[side]->retain();
            for (int i = 0; i < 2; ++i) {
                BattleCharacter* c = BattleCharacter::create();
                c->setIsFriend(side == 0);
                c->setPartyIndex(i);
                savemonsterdata p;
                p.now_hp = 30 + 10 * side + i;
                c->setParam(p);
                c->setPersonalAI(2 + i + side);
                c->setUsedSkillList({100 + i});
                sides[side]->addObject(c);
            }
        }
        order = engine::CCArray::create();
        order->retain();
        order->addObject(sides[1]->objectAtIndex(1));
        order->addObject(sides[0]->objectAtIndex(0));
    }
    ~PvpResume() override
    {
        for (engine::CCArray* a : {sides[0], sides[1], order}) {
            a->release();
        }
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpMessageManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        PvpRetryManager::setBattleStatusDefault();
        PvpRetryManager::s_NeedLoadOptionFlag = false;
    }

    // A session of the kind with every manager filled.
    void fill(int kind)
    {
        PvpSetupManager* s = PvpSetupManager::createInstance();
        s->battleKind = kind;
        s->setSeed(77);
        s->setBattleId(31);
        s->setBattleStyle(6);
        s->setSelectedSlot(3);
        s->setIsAttackerSide(true);
        s->setBattleResult(1);
        s->attackerUserInfo.name = "Rin";
        s->attackerUserInfo.userId = 42;
        s->attackerUserInfo.comment = "hello";
        s->defenderUserInfo.name = "";
        s->defenderUserInfo.isCpu = 1;
        s->defenderUserInfo.leaderStep = 2;
        s->attackerTeam.members[0].serialid = 5;
        s->attackerTeam.members[0].name = "Slime";
        s->attackerTeam.members[0].nick_name = "";
        s->attackerTeam.members[0].property[5] = -1;
        s->attackerTeam.members[0].type = 3;
        s->defenderTeam.setStrategy(4, 2);
        s->defenderTeam.unusedSkill[4] = 3;

        pvprewarddata::pvprewarddatastruct r;
        r.id = 9;
        r.name = "Gem";
        r.campaignSubId = 4;
        PvpRewardManager::createInstance()->rewardList = {r};
        PvpMessageManager::createInstance()->parseFraxelMessage(
            picojson::object{{"3", picojson::value(picojson::object{{"key", picojson::value("hi")},
                                                                    {"value", picojson::value("Hello")}})}});

        PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
        league->pvpRank = 5;
        league->maxPvpRank = 4;
        league->leaguePoint = 1200;
        league->winChain = 3;
        league->existLpCampaign = 7;
        league->challengerWonFlag = true;
        league->rankupBorderList = {0, 100, 300};

        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        endless->selectedCampaignId = 8;
        endless->battleNo = 4;
        endless->runCounter = 2;
        endless->isContinued = true;
        pvpendlessbattledata::endlesseventdata e;
        e.campaignId = 8;
        e.info.name = "Tower";
        e.info.endTime = 4102444800LL;
        pvprewarddata::pvprewarddatastruct prize;
        prize.difficulty = 2;
        e.rewards[3] = {prize, prize};
        e.rewards[5] = {prize};
        endless->eventList = {e};

        PvpActionInfoManager* actions = PvpActionInfoManager::createInstance();
        pvpactionlog::pvppartyactioninfo party;
        party.members[1].skillId = 104;
        party.members[1].manual = false;
        party.members[1].targetPosition = 3;
        actions->setPartyActionInfo(party);
    }

    bool write(int startType)
    {
        PvpSetupManager* s = PvpSetupManager::getInstance();
        PvpEndlessBattleInfoManager* e = PvpEndlessBattleInfoManager::getInstance();
        PvpRankLeagueInfoManager* l = PvpRankLeagueInfoManager::getInstance();
        PvpRewardManager* r = PvpRewardManager::getInstance();
        switch (startType) {
        case 0:
            return retry->writeStartBattleDataPvp(s, e, l, r);
        case 1:
            return retry->writeStartEndlessBattleDataPvp(sides[0], 6, s, e, l, r);
        case 2:
            return retry->writeBattleDataPvp(4, sides[0], sides[1], order, s, e, l, r,
                                             PvpActionInfoManager::getInstance());
        case 3:
            return retry->writeContinueEndlessBattleDataPvp(sides[0], s, e, l, r);
        default:
            return retry->writeNewChallengerBattleData(s, e, l, r);
        }
    }
    // Drops every manager, as a new process would start.
    void forget()
    {
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpMessageManager::deleteInstance();
        PvpMessageManager::createInstance();
        PvpMessageManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        retry = PvpRetryManager::createInstance();
    }

    PvpRetryManager* retry = nullptr;
    engine::CCArray* sides[2] = {nullptr, nullptr};
    engine::CCArray* order = nullptr;
};

TEST_F(PvpResume, EveryStartTypeRoundTrips)
{
    struct Case {
        int startType;
        int kind;
    };
    for (const Case c : {Case{0, 6}, Case{4, 3}, Case{1, 9}, Case{2, 9}, Case{2, 7}, Case{3, 9}, Case{0, 9}}) {
        SCOPED_TRACE("start type " + std::to_string(c.startType) + " kind " + std::to_string(c.kind));
        fill(c.kind);
        ASSERT_TRUE(write(c.startType));
        EXPECT_FALSE(FileUtil::isFileExist(kTwin));
        forget();
        ASSERT_EQ(retry->readBattleDataPvp(), 0);
        EXPECT_EQ(PvpRetryManager::s_IsStartBattleType, c.startType);
        EXPECT_TRUE(PvpRetryManager::s_NeedLoadOptionFlag);
        EXPECT_EQ(PvpRetryManager::getIsBattleOnTheWay(), c.startType == 2);

        const PvpSetupManager* s = PvpSetupManager::getInstance();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->battleKind, c.kind);
        EXPECT_EQ(s->getBattleStyle(), 6);
        EXPECT_EQ(s->getSelectedSlot(), 3);
        if (c.startType == 3) {  // no session section
            EXPECT_EQ(s->getSeed(), 0);
            EXPECT_EQ(s->attackerUserInfo.name, "");
        } else {
            EXPECT_EQ(s->getSeed(), 77);
            EXPECT_EQ(s->getBattleId(), 31);
            EXPECT_TRUE(s->getIsAttackerSide());
            EXPECT_EQ(s->getBattleResult(), 1);
            EXPECT_EQ(s->attackerUserInfo.name, "Rin");
            EXPECT_EQ(s->attackerUserInfo.comment, "hello");
            EXPECT_EQ(s->defenderUserInfo.isCpu, 1);
            EXPECT_EQ(s->defenderUserInfo.leaderStep, 2);
            EXPECT_FALSE(s->defenderUserInfo.comment.empty());  // the stock comment
            EXPECT_EQ(s->attackerTeam.members[0].name, "Slime");
            EXPECT_EQ(s->attackerTeam.members[0].property[5], -1);
            EXPECT_EQ(s->attackerTeam.members[0].type, 3);
            EXPECT_EQ(s->defenderTeam.strategy(4), 2);
            EXPECT_EQ(s->defenderTeam.unusedSkill[4], 3);
        }
        ASSERT_NE(PvpRewardManager::getInstance(), nullptr);
        ASSERT_EQ(PvpRewardManager::getInstance()->rewardList.size(), 1u);
        EXPECT_EQ(PvpRewardManager::getInstance()->rewardList[0].campaignSubId, 4);
        ASSERT_NE(PvpMessageManager::getInstance(), nullptr);
        EXPECT_EQ(PvpMessageManager::getInstance()->getFraxelMessageLabelValue("hi"), "Hello");
        EXPECT_EQ(PvpMessageManager::getFraxelMessageList()[0].id, 3);

        const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
        if (c.kind >= 6 && c.kind <= 8) {
            ASSERT_NE(league, nullptr);
            EXPECT_EQ(league->pvpRank, 4);  // the smaller of rank and maximum
            EXPECT_TRUE(league->isMaxPvpRank);
            EXPECT_EQ(league->existLpCampaign, 1);
            EXPECT_TRUE(league->challengerWonFlag);
            EXPECT_EQ(league->rankupBorderList, (std::vector<int>{0, 100, 300}));
        } else {
            EXPECT_EQ(league, nullptr);
        }
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        if (c.kind == 9) {
            ASSERT_NE(endless, nullptr);
            EXPECT_EQ(endless->selectedCampaignId, 8);
            EXPECT_EQ(endless->battleNo, 4);
            EXPECT_EQ(endless->runCounter, 2);
            EXPECT_TRUE(endless->isContinued);
            ASSERT_EQ(endless->eventList.size(), 1u);
            EXPECT_EQ(endless->eventList[0].info.endTime, 4102444800LL);
            EXPECT_EQ(endless->eventList[0].rewards.at(3).size(), 2u);
            EXPECT_EQ(endless->eventList[0].rewards.at(5)[0].difficulty, 2);
        } else {
            EXPECT_EQ(endless, nullptr);
        }

        if (c.startType == 1) {
            EXPECT_EQ(retry->oldEnemyLeaderKindId, 6);
            ASSERT_EQ(retry->ownTmpData.size(), 2u);
            EXPECT_EQ(retry->ownTmpData[1].usedSkills, std::vector<int>{101});
        }
        if (c.startType == 3) {
            ASSERT_EQ(retry->ownTmpData.size(), 2u);
            EXPECT_EQ(retry->ownTmpData[1].personalAI, 3);
            EXPECT_EQ(retry->ownTmpData[1].nowHp, 0);
        }
        if (c.startType == 2) {
            EXPECT_EQ(retry->savedRound, 4);
            ASSERT_NE(PvpActionInfoManager::getInstance(), nullptr);
            const auto& a = PvpActionInfoManager::getInstance()->getPartyActionInfo().members[1];
            EXPECT_EQ(a.skillId, 104);
            EXPECT_FALSE(a.manual);
            EXPECT_EQ(a.targetPosition, 3);
            // Handing the state back: hp, tactics and the order of the saved combatants.
            for (engine::CCArray* side : sides) {
                for (unsigned i = 0; i < side->count(); ++i) {
                    auto* ch = static_cast<BattleCharacter*>(side->objectAtIndex(i));
                    savemonsterdata p = ch->getParam();
                    p.now_hp = 1;
                    ch->setParam(p);
                }
            }
            engine::CCArray* rebuilt = engine::CCArray::create();
            int round = 0;
            retry->rewriteTemporaryData(round, sides[0], sides[1], rebuilt);
            EXPECT_EQ(round, 4);
            EXPECT_EQ(static_cast<BattleCharacter*>(sides[1]->objectAtIndex(1))->getParam().now_hp, 41);
            ASSERT_EQ(rebuilt->count(), 2u);
            EXPECT_EQ(rebuilt->objectAtIndex(0), sides[1]->objectAtIndex(1));
            EXPECT_EQ(rebuilt->objectAtIndex(1), sides[0]->objectAtIndex(0));
            EXPECT_TRUE(retry->ownTmpData.empty());
            EXPECT_EQ(PvpRetryManager::s_IsStartBattleType, 0);
        }
        forget();
    }
}

TEST_F(PvpResume, KindsWithoutASectionNeverWrite)
{
    fill(6);
    ASSERT_TRUE(write(0));
    const std::string older = fileBytes(kBattle);
    for (int kind : {1, 5, 10, 11}) {
        PvpSetupManager::getInstance()->battleKind = kind;
        for (int startType : {0, 1, 2, 3, 4}) {
            EXPECT_FALSE(write(startType)) << kind << " " << startType;
        }
    }
    EXPECT_EQ(fileBytes(kBattle), older);
    EXPECT_FALSE(FileUtil::isFileExist(kTwin));
}

TEST_F(PvpResume, DamagedFilesAreRejectedAndDeleted)
{
    fill(3);
    ASSERT_TRUE(write(0));
    const std::string good = fileBytes(kBattle);
    const std::function<std::string(std::string)> damages[] = {
        [](std::string f) { return f.substr(0, f.size() - 1); },
        [](std::string f) { return f + "x"; },
        [](std::string f) { f[0] = 'X'; return f; },
        [](std::string f) { f[11] = static_cast<char>(f[11] ^ 1); return f; },  // CRC
        [](std::string f) { f[f.size() - 1] = static_cast<char>(f[f.size() - 1] ^ 1); return f; },
    };
    for (const auto& damage : damages) {
        putBytes(kBattle, damage(good));
        EXPECT_EQ(retry->readBattleDataPvp(), 1);
        EXPECT_FALSE(FileUtil::isFileExist(kBattle));
    }
    EXPECT_EQ(retry->readBattleDataPvp(), 1);  // no file at all
}

TEST_F(PvpResume, AGoodTwinRestoresADamagedBattleFile)
{
    fill(3);
    ASSERT_TRUE(write(0));
    const std::string good = fileBytes(kBattle);
    putBytes(kTwin, good);
    putBytes(kBattle, "QUORVATH");
    forget();
    ASSERT_EQ(retry->readBattleDataPvp(), 0);
    EXPECT_EQ(fileBytes(kBattle), good);
    EXPECT_FALSE(FileUtil::isFileExist(kTwin));
    EXPECT_EQ(PvpSetupManager::getInstance()->getSeed(), 77);
}

TEST_F(PvpResume, AFailedBattleFileWriteKeepsTheTwin)
{
    fill(3);
    // A folder in the battle file's place makes its write fail.
    const std::string path = host.writable().file(kBattle);
    ASSERT_EQ(std::system(("mkdir -p '" + path + "'").c_str()), 0);
    EXPECT_FALSE(write(2));
    EXPECT_TRUE(FileUtil::isFileExist(kTwin));
    ASSERT_EQ(std::system(("rmdir '" + path + "'").c_str()), 0);
    forget();
    ASSERT_EQ(retry->readBattleDataPvp(), 0);
    EXPECT_EQ(PvpRetryManager::s_IsStartBattleType, 2);
    EXPECT_TRUE(FileUtil::isFileExist(kBattle));
    EXPECT_FALSE(FileUtil::isFileExist(kTwin));
}

TEST_F(PvpResume, ListsThatOverrunThePayloadAreABadFile)
{
    // Start type 3, kind 3, style, slot, then a reward count of 2^31 - 1.
    std::string payload;
    for (int v : {3, 3, 0, 0, 0x7fffffff}) {
        ReadWriteBytesXOR::SetIntPtrBE(payload, v);
    }
    ASSERT_TRUE(ReadWriteBytes::writeFrameFile(kBattle, payload));
    EXPECT_EQ(retry->readBattleDataPvp(), 1);
    EXPECT_FALSE(FileUtil::isFileExist(kBattle));
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);

    // Empty lists and strings are a count or length of 0 alone.
    fill(3);
    PvpRewardManager::getInstance()->rewardList.clear();
    PvpMessageManager::getInstance()->initList();
    ASSERT_TRUE(write(4));
    std::string stored;
    ASSERT_EQ(ReadWriteBytes::readFrameFile(kBattle, stored), ReadWriteBytes::kRead);
    std::string tail;
    for (int v : {0}) {
        ReadWriteBytesXOR::SetIntPtrBE(tail, v);
    }
    // After the rewards' 0 come the options; the payload ends with the message count 0.
    EXPECT_EQ(stored.substr(stored.size() - 4), tail);
}

TEST_F(PvpResume, TheFileOfABattleTheServerClosedIsDeleted)
{
    fill(3);
    ASSERT_TRUE(write(0));
    picojson::array open{picojson::value(30.0), picojson::value(31.0)};
    retry->setUnfinishedBattleList(open);
    EXPECT_TRUE(retry->isExistBattleFile());
    retry->setUnfinishedBattleList(picojson::array{picojson::value(30.0)});
    EXPECT_FALSE(retry->isExistBattleFile());
    EXPECT_FALSE(FileUtil::isFileExist(kBattle));

    fill(3);
    ASSERT_TRUE(write(0));
    EXPECT_TRUE(retry->deleteBattleDataFromLocalStrage());
    EXPECT_FALSE(retry->deleteBattleDataFromLocalStrage());
}

} // namespace
