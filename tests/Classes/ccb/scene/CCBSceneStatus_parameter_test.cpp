// The status-scene parameter dictionary: the keys of each factory, the monster a dictionary
// names in each mode, and the way back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "data/CCSaveMonsterData.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"

namespace ccb_test {
namespace {

using namespace engine;

std::vector<std::string> sortedKeys(const CCDictionary* d)
{
    std::vector<std::string> keys = d->keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

savemonsterdata recordAt(int level)
{
    savemonsterdata r;
    r.serialid = 100000001;
    r.lv = level;
    r.step = 2;
    r.exp = 900;
    r.max_hp = r.now_hp = 999;
    r.atk = 77;
    r.hpPlus = 4;
    r.name = "Slime";
    r.nick_name = "Rex";
    r.property[0] = 3;
    return r;
}

class StatusParameterTest : public SceneTest {
protected:
    StatusParameterTest() { loadMonsters(testing_support::slimeJson()); }
    ~StatusParameterTest() override
    {
        FriendList::p_friendlist.clear();
        FriendHelpList::guestList.clear();
        CCBSceneFriendsList::m_GuestList.clear();
    }
};

TEST_F(StatusParameterTest, EachFactoryWritesExactlyItsKeys)
{
    const savemonsterdata record = recordAt(12);
    struct Case {
        const char* name;
        CCDictionary* dict;
        int initType;
        std::vector<std::string> keys;
    } cases[] = {
        {"inventory", CCBSceneStatus::createParameterFromInventoryId(8, "CCBSceneMonsterList.ccbi", "SceneIdle", true),
         0, {"backScene", "initType", "inventoryId", "stopSe", "timeline"}},
        {"sell", CCBSceneStatus::createParameterForSell(8, 31, "CCBSceneWarriorSell.ccbi", nullptr, false), 0,
         {"backScene", "initType", "inventoryId", "stopSe", "tagIdForSellSelect", "timeline"}},
        {"serial", CCBSceneStatus::createParameterFromSerialId(100000001, 30, "CCBSceneLibraryMenu.ccbi", ""), 1,
         {"backScene", "initType", "level", "serialId", "timeline"}},
        {"serial short", CCBSceneStatus::createParameterFromSerialId(100000001, "CCBSceneLibraryMenu.ccbi", ""), 1,
         {"backScene", "initType", "level", "serialId", "timeline"}},
        {"friend", CCBSceneStatus::createParameterFromFriendId(42, "CCBSceneFriendsList.ccbi", "SceneIdle"), 1,
         {"backScene", "friendId", "initType", "timeline"}},
        {"record", CCBSceneStatus::createParameterFromMonsterData(record, "CCBSceneFriendsMailbox.ccbi", nullptr), 2,
         {"backScene", "charData", "initType", "serialId", "timeline"}},
        {"pvp", CCBSceneStatus::createParameterFromPvpMonsterData(record, "pvp/CCBScenePvpBattlePlayerConfirm.ccbi",
                                                                  "SceneIdle"),
         0, {"backScene", "charData", "friendId", "initType", "timeline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortedKeys(c.dict), c.keys);
        EXPECT_EQ(c.dict->intForKey("initType", -9), c.initType);
        EXPECT_NE(dynamic_cast<CCString*>(c.dict->objectForKey("timeline")), nullptr) << "a string, even when null";
    }
    EXPECT_EQ(cases[0].dict->intForKey("inventoryId"), 8);
    EXPECT_TRUE(cases[0].dict->boolForKey("stopSe"));
    EXPECT_EQ(cases[0].dict->stringForKey("timeline"), "SceneIdle");
    EXPECT_EQ(cases[1].dict->intForKey("tagIdForSellSelect"), 31);
    EXPECT_EQ(cases[1].dict->stringForKey("timeline"), "");
    EXPECT_EQ(cases[2].dict->intForKey("level"), 30);
    EXPECT_EQ(cases[3].dict->intForKey("level"), 1);
    EXPECT_EQ(cases[4].dict->intForKey("friendId"), 42);
    EXPECT_EQ(cases[5].dict->intForKey("serialId"), 100000001);
    EXPECT_EQ(cases[6].dict->intForKey("friendId"), 0 - 1);
    auto* pvp = static_cast<CCSaveMonsterData*>(cases[6].dict->objectForKey("charData"));
    EXPECT_EQ(pvp->getData().name, "Rex") << "named by its nickname";
    auto* copy = static_cast<CCSaveMonsterData*>(cases[5].dict->objectForKey("charData"));
    EXPECT_EQ(copy->getData().max_hp, 999);
    EXPECT_EQ(copy->getData().nick_name, "Rex");
    EXPECT_TRUE(CCSaveMonsterData::create()->getData().name.empty());
}

TEST_F(StatusParameterTest, ARecordShowsAsItStandsAndAPvpRecordIsRebuiltFromItsKind)
{
    const savemonsterdata record = recordAt(25);
    StatusMonsterChoice mine =
        CCBSceneStatus::chooseMonster(CCBSceneStatus::createParameterFromMonsterData(record, "CCBSceneTop.ccbi", ""));
    EXPECT_EQ(mine.mode, StatusMonsterChoice::kRecord);
    EXPECT_TRUE(mine.someoneElses);
    EXPECT_EQ(mine.inventoryId, -1);
    EXPECT_EQ(mine.record.max_hp, 999);
    EXPECT_EQ(mine.record.atk, 77);
    EXPECT_EQ(mine.record.exp, 900);
    EXPECT_EQ(mine.master.no, 7);

    StatusMonsterChoice pvp = CCBSceneStatus::chooseMonster(
        CCBSceneStatus::createParameterFromPvpMonsterData(record, "pvp/CCBScenePvpBattlePlayerConfirm.ccbi", ""));
    EXPECT_EQ(pvp.mode, StatusMonsterChoice::kRecord);
    EXPECT_EQ(pvp.record.lv, 25);
    EXPECT_EQ(pvp.record.max_hp, 107) << "the curve at 25 plus 4";
    EXPECT_EQ(pvp.record.now_hp, 107);
    EXPECT_EQ(pvp.record.atk, 54);
    EXPECT_EQ(pvp.record.resistance_id, 7);
    EXPECT_EQ(pvp.record.size, 3);
    EXPECT_EQ(pvp.record.property[0], 11);
    EXPECT_EQ(pvp.record.property[1], 12) << "released at 20";
    EXPECT_EQ(pvp.record.property[3], -1) << "released at 50";
    EXPECT_EQ(pvp.record.nick_name, "Rex");
}

TEST_F(StatusParameterTest, SerialBoxAndFriendModes)
{
    CCDictionary* serial = CCBSceneStatus::createParameterFromSerialId(100000001, 30, "CCBSceneLibraryMenu.ccbi", "");
    serial->removeObjectForKey("level");
    StatusMonsterChoice kind = CCBSceneStatus::chooseMonster(serial);
    EXPECT_EQ(kind.mode, StatusMonsterChoice::kSerial);
    EXPECT_EQ(kind.record.lv, 1) << "no level: level 1";
    EXPECT_EQ(kind.record.max_hp, 10);
    EXPECT_EQ(kind.record.skill[3], 104) << "all four skills";
    EXPECT_EQ(kind.record.property[4], 15) << "no release-level test";
    EXPECT_FALSE(kind.someoneElses);

    loadSave(R"({"monster": {"0008": {"serialid": 100000001, "lv": 25, "exp": 1000, "hpPlus": 4,
                 "nick_name": "", "favorite": 1}}})");
    StatusMonsterChoice box = CCBSceneStatus::chooseMonster(
        CCBSceneStatus::createParameterFromInventoryId(8, "CCBSceneMonsterList.ccbi", "", false));
    EXPECT_EQ(box.mode, StatusMonsterChoice::kInventory);
    EXPECT_EQ(box.inventoryId, 8);
    EXPECT_EQ(box.record.max_hp, 107);
    EXPECT_FALSE(box.someoneElses);
    EXPECT_EQ(CCBSceneStatus::chooseMonster(
                  CCBSceneStatus::createParameterFromInventoryId(9, "CCBSceneMonsterList.ccbi", "", false))
                  .mode,
              StatusMonsterChoice::kNone)
        << "a monster no longer in the box";

    GuestUserData helper;
    helper.userId = 42;
    helper.leader = recordAt(40);
    FriendHelpList::guestList = {helper};
    StatusMonsterChoice leader =
        CCBSceneStatus::chooseMonster(CCBSceneStatus::createParameterFromFriendId(42, "CCBSceneQuest.ccbi", ""));
    EXPECT_EQ(leader.mode, StatusMonsterChoice::kFriend);
    EXPECT_EQ(leader.record.lv, 40);
    EXPECT_TRUE(leader.someoneElses);
    EXPECT_EQ(leader.inventoryId, -1);
    EXPECT_EQ(
        CCBSceneStatus::chooseMonster(CCBSceneStatus::createParameterFromFriendId(43, "CCBSceneQuest.ccbi", "")).mode,
        StatusMonsterChoice::kNone)
        << "a user in no list";
}

TEST_F(StatusParameterTest, MailboxDictionariesAreInRecordModeByTheirRecord)
{
    CCDictionary* mail = CCBSceneStatus::createParameterFromMonsterData(recordAt(25), "CCBSceneFriendsMailbox.ccbi", "");
    mail->setObject(CCInteger::create(42), "friendId");
    StatusMonsterChoice withSender = CCBSceneStatus::chooseMonster(mail);
    EXPECT_EQ(withSender.mode, StatusMonsterChoice::kRecord) << "\"charData\" rules over \"friendId\"";
    EXPECT_EQ(withSender.record.max_hp, 999);

    CCDictionary* bare = CCDictionary::create();
    bare->setObject(CCString::create("CCBSceneFriendsMailbox.ccbi"), "backScene");
    EXPECT_EQ(CCBSceneStatus::chooseMonster(bare).mode, StatusMonsterChoice::kNone) << "record mode without a record";
    EXPECT_EQ(CCBSceneStatus::chooseMonster(nullptr).mode, StatusMonsterChoice::kNone);
}

TEST_F(StatusParameterTest, TheWayBackReopensTheBackSceneOrPopsToTheRoot)
{
    writeScene("CCBSceneMonsterList.ccbi");
    writeScene("CCBSceneStatus.ccbi");
    struct Case {
        const char* timeline;
        int scenePop;  // -1: absent
        const char* expectedTimeline;  // null: no timeline
    } cases[] = {
        {"SceneIdle", -1, "SceneIdle"},
        {"SceneIdle", 0, "SceneIdle"},
        {"", -1, nullptr},
    };
    runScene("CCBSceneStatus.ccbi");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedTimeline ? c.expectedTimeline : "(none)");
        CCDictionary* parameter = CCBSceneStatus::createParameterFromInventoryId(8, "CCBSceneMonsterList.ccbi",
                                                                                 c.timeline, false);
        if (c.scenePop >= 0) {
            parameter->setObject(CCInteger::create(c.scenePop), "scenePop");
        }
        CCBSceneStatus::goBack(parameter);
        host.tick(2);
        EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneMonsterList.ccbi");
        auto* opened = dynamic_cast<CCString*>(host.director()->getRunningScene()->getUserObject());
        if (c.expectedTimeline) {
            ASSERT_NE(opened, nullptr);
            EXPECT_STREQ(opened->getCString(), c.expectedTimeline);
        } else {
            EXPECT_EQ(opened, nullptr);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStatus.ccbi", "SceneIn", nullptr);
        host.tick(2);
    }

    TestScene* root = runningScene();
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneStatus.ccbi", "SceneIn", nullptr);
    host.tick(2);
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneStatus.ccbi", "SceneIn", nullptr);
    host.tick(2);
    ASSERT_EQ(host.director()->getSceneStackCount(), 3u);
    CCDictionary* pushed = CCBSceneStatus::createParameterFromInventoryId(8, "CCBSceneMonsterList.ccbi", "", false);
    pushed->setObject(CCInteger::create(2), "scenePop");
    CCBSceneStatus::goBack(pushed);
    host.tick(2);
    EXPECT_EQ(host.director()->getSceneStackCount(), 1u);
    EXPECT_EQ(runningScene(), root);
}

} // namespace
} // namespace ccb_test
