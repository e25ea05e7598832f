// The quest departure panels: the party panel's helper level limit and corrections, level caps,
// leader skills, pages and arrows; the team panel's thumbnails and guest record.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsQuestPanel.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "common/QuorvathCommon.h"
#include "data/CCSaveCharacterData.h"
#include "data/DungeonSelect.h"
#include "data/SaveFriendData.h"
#include "data/SavePartyData.h"
#include "data/SaveQuestInfoData.h"
#include "data/SaveTeamData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kSlime = 100000001;
constexpr int kSmallSlime = 100000002;  // its maximum level is 14
constexpr float kSlotX[] = {200, 250, 300, 350, 400, 450};

struct Numbers {
    CCSpriteGage* hp = nullptr;
    CCSpriteGage* mp = nullptr;
    CCLabelBMFont* level = nullptr;
};

class QuestPartyPanelTest : public WidgetTest {
protected:
    QuestPartyPanelTest()
    {
        std::string small = testing_support::slimeJson(kSmallSlime, "Small");
        small.replace(small.find("\"max_level\": 50"), 15, "\"max_level\": 14");
        std::string slime = testing_support::slimeJson(kSlime);
        slime.replace(slime.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 5");
        loadMaster("{\"character\": {\"monster_data\": {" + slime + "," + small +
                   "}, \"power_up_data\": {}, \"leader_skill_data\": {\"5\": {\"id\": 5, \"skill_name\": \"Guard\","
                   " \"skill_description\": \"Defence up\", \"target_select_type\": 3}}}}");
        writeStrings("\"CCBSCENEPARTSQUESTPARTYPANEL_29_0\" = \"Limit %d\";\n"
                     "\"CCBSCENEPARTSQUESTPARTYPANEL_502_0\" = \"MAX\";\n"
                     "\"CCBSCENEPARTSQUESTPARTYPANEL_622_0\" = \"Friends only\";\n"
                     "\"CCBSCENEPARTSQUESTPARTYPANEL_349_0\" = \"No skill\";\n");
    }
    CCBScenePartsQuestPartyPanel* readPanel()
    {
        return readWidget<CCBScenePartsQuestPartyPanel>("CCBScenePartsQuestPartyPanel", [](SceneFileWriter& file) {
            auto member = [](const char* cls, const char* name) {
                return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
            };
            SceneNode thumbnails = member("CCNode", "_ccbThumbnails");
            for (int tag = 0; tag < 6; ++tag) {
                thumbnails.add(SceneNode("CCSprite")
                                   .set("tag", SceneValue::integer(tag))
                                   .set("position", SceneValue::position(kSlotX[tag], 0)));
            }
            file.root().add(thumbnails);
            SceneNode numbers = member("CCNode", "_ccbIconPartyNumber");
            for (int tag = 0; tag < 5; ++tag) {
                numbers.add(SceneNode("CCSprite").set("tag", SceneValue::integer(tag)).set("visible", SceneValue::check(false)));
            }
            file.root().add(numbers);
            for (const char* name : {"_ccbStatusFrame", "_ccbSkillFrame", "_ccbLevels", "_ccbLabelPartyNumber",
                                     "_ccbDisablePTWindow"}) {
                file.root().add(member("CCNode", name));
            }
            for (const char* name : {"_ccbFriendRank", "_ccbFriendStep", "_ccbSpriteMySkillIcon",
                                     "_ccbSpriteFriendSkillIcon", "_ccbMySkillTypeIcon", "_ccbFriendSkillTypeIcon"}) {
                file.root().add(member("CCSprite", name));
            }
            for (const char* name : {"_ccbMySkillDetail", "_ccbFriendSkillDetail", "_ccbLabelPartyAvgLevel"}) {
                file.root().add(member("CCLabelBMFont", name));
            }
            for (const char* name : {"_ccbMySkillName", "_ccbFriendSkillName"}) {
                file.root().add(member("CCLabelBMFont", name)
                                    .set("string", SceneValue::text("from the file"))
                                    .set("position", SceneValue::position(30, 0)));
            }
            file.root().add(member("CCControlButton", "_ccbStatusButton").set("visible", SceneValue::check(false)));
            file.root().add(member("CCControlButton", "_ccbSkillButton"));
            file.root().add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
            file.root().add(member("CCSpriteButtonBase", "_ccbSpriteRight"));
        });
    }
    int addMonster(int kind, int level, int hpPlus = 0, int mpPlus = 0)
    {
        savemonsterdata monster;
        monster.serialid = kind;
        monster.lv = level;
        monster.hpPlus = hpPlus;
        monster.mpPlus = mpPlus;
        int id = -1;
        save()->addMonsterData(&monster, &id);
        return id;
    }
    void setHelper(int kind, int level, int type = 1, int hpPlus = 3, int mpPlus = 2)
    {
        SaveFriendData helper;
        helper.usrId = 7;
        helper.leader.serialid = kind;
        helper.leader.lv = level;
        helper.leader.hpPlus = hpPlus;
        helper.leader.mpPlus = mpPlus;
        save()->setFriendData(7, &helper);
        SaveQuestInfoData info;
        info.selectFriend = 7;
        info.selectFriendType = type;
        save()->setQuestInfoData(&info);
    }
    // The gauges and level label the panel placed for a slot.
    static Numbers numbersOf(CCBScenePartsQuestPartyPanel* panel, int slot)
    {
        Numbers found;
        CCArray* children = panel->_ccbStatusFrame->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* node = dynamic_cast<CCNode*>(children->objectAtIndex(i));
            if (node->getPositionX() != kSlotX[slot] - 158) {
                continue;
            }
            if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) {
                found.level = label;
            } else if (auto* gauge = dynamic_cast<CCSpriteGage*>(node)) {
                (node->getPositionY() > 0 ? found.hp : found.mp) = gauge;
            }
        }
        return found;
    }
    static int statusAt(int level, bool hp)
    {
        return hp ? QuorvathCommon::calcStatusParameter(level, 50, 10, 200, 100)
                  : QuorvathCommon::calcStatusParameter(level, 50, 5, 50, 100);
    }
};

const ccColor3B kRed = {255, 0, 0};
const ccColor3B kYellow = {255, 255, 0};
const ccColor3B kWhite = {255, 255, 255};

TEST_F(QuestPartyPanelTest, AHelperAboveThePartyAverageIsCorrectedToTheRoundedUpLimit)
{
    SavePartyData party;
    party.leader = addMonster(kSlime, 10);
    party.member1 = addMonster(kSlime, 11);
    party.member2 = addMonster(kSlime, 20);
    setHelper(kSlime, 30);
    CCBScenePartsQuestPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party, 2, nullptr, -1);

    EXPECT_EQ(panel->getCorrectedSupporterLevelMax(), 14) << "41 / 3 rounded up";
    EXPECT_TRUE(panel->getIsCorrectedLevel());
    EXPECT_STREQ(panel->_ccbLabelPartyAvgLevel->getString(), "Limit 14");
    EXPECT_TRUE(panel->_ccbIconPartyNumber->getChildByTag(2)->isVisible());
    Numbers helper = numbersOf(panel, 5);
    ASSERT_TRUE(helper.level && helper.hp && helper.mp);
    EXPECT_STREQ(helper.level->getString(), "Lv:14");
    EXPECT_EQ(helper.level->getColor(), kRed);
    EXPECT_EQ(helper.hp->getMaxPoint(), statusAt(14, true) + 3);
    EXPECT_EQ(helper.mp->getMaxPoint(), statusAt(14, false) + 2);

    Numbers leader = numbersOf(panel, 0);
    ASSERT_TRUE(leader.level && leader.hp);
    EXPECT_STREQ(leader.level->getString(), "Lv:10");
    EXPECT_EQ(leader.level->getColor(), kWhite);
    EXPECT_FALSE(panel->_ccbThumbnails->getChildByTag(3)->isVisible()) << "an empty member slot";
    EXPECT_STREQ(panel->_ccbMySkillName->getString(), "Guard");
    EXPECT_STREQ(panel->_ccbFriendSkillDetail->getString(), "Defence up") << "a friend's skill";
    EXPECT_TRUE(panel->_ccbSpriteLeft->isVisible() && panel->_ccbSpriteRight->isVisible());
}

TEST_F(QuestPartyPanelTest, ALevelCapLowersMembersWithoutPlusValuesAndKeepsTheFormatOfTheirOwnLevel)
{
    SavePartyData party;
    party.leader = addMonster(kSlime, 15, 40, 40);
    party.member1 = addMonster(kSlime, 3);
    setHelper(kSlime, 8);
    CCBScenePartsQuestPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party, 0, nullptr, 5);

    Numbers capped = numbersOf(panel, 0);
    ASSERT_TRUE(capped.level && capped.hp && capped.mp);
    EXPECT_STREQ(capped.level->getString(), "Lv: 5");
    EXPECT_EQ(capped.level->getColor(), kRed);
    EXPECT_EQ(capped.hp->getMaxPoint(), statusAt(5, true));
    EXPECT_EQ(capped.mp->getMaxPoint(), statusAt(5, false));
    Numbers low = numbersOf(panel, 1);
    ASSERT_TRUE(low.level);
    EXPECT_STREQ(low.level->getString(), "Lv:  3");
    EXPECT_EQ(low.level->getColor(), kWhite);
    Numbers helper = numbersOf(panel, 5);
    EXPECT_STREQ(helper.level->getString(), "Lv:  5") << "limit 9, then the cap";
    EXPECT_TRUE(panel->getIsCorrectedLevel());

    EXPECT_FALSE(panel->_ccbSpriteLeft->isVisible()) << "party 0";
    EXPECT_FALSE(panel->_ccbSpriteLeft->getTapEnable());
    EXPECT_TRUE(panel->_ccbSpriteRight->isVisible());
    panel->refresh(party, 4, -1);
    EXPECT_TRUE(panel->_ccbSpriteLeft->isVisible());
    EXPECT_FALSE(panel->_ccbSpriteRight->isVisible()) << "party 4";
    EXPECT_EQ(panel->_ccbStatusFrame->getChildrenCount(), 9u) << "a refresh replaces the numbers";
}

TEST_F(QuestPartyPanelTest, TheMaxTextShowsAtTheRealMaximumAndTurnsRedWhenCorrected)
{
    const struct {
        int partyLevel, helperLevel;
        const char* text;
        ccColor3B colour;
    } cases[] = {
        {14, 14, "MAX", kYellow},   // at the limit, not corrected
        {14, 30, "MAX", kRed},      // lowered to the limit, which is its maximum
        {20, 9, "Lv:  9", kWhite},  // below the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helperLevel);
        SavePartyData party;
        party.leader = addMonster(kSlime, c.partyLevel);
        setHelper(kSmallSlime, c.helperLevel);
        CCBScenePartsQuestPartyPanel* panel = readPanel();
        ASSERT_NE(panel, nullptr);
        panel->init(party, 1, nullptr, -1);
        Numbers helper = numbersOf(panel, 5);
        ASSERT_NE(helper.level, nullptr);
        EXPECT_STREQ(helper.level->getString(), c.text);
        EXPECT_EQ(helper.level->getColor(), c.colour);
        panel->removeFromParent();
    }
}

TEST_F(QuestPartyPanelTest, AStrangerHelpersSkillIsGreyWithTheRedNoteAndTheSkillPageSurvivesARefresh)
{
    SavePartyData party;
    party.leader = addMonster(kSlime, 10);
    setHelper(kSlime, 10, 2);
    CCBScenePartsQuestPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party, 1, nullptr, -1);
    EXPECT_EQ(panel->_ccbFriendSkillName->getColor(), ccc3(100, 100, 100));
    EXPECT_STREQ(panel->_ccbFriendSkillDetail->getString(), "Friends only");
    EXPECT_EQ(panel->_ccbFriendSkillDetail->getColor(), kRed);

    EXPECT_TRUE(panel->_ccbStatusFrame->isVisible());
    panel->pressedStatus(nullptr, 0);  // not shown: nothing
    EXPECT_TRUE(panel->_ccbStatusFrame->isVisible());
    panel->pressedSkill(nullptr, 0);
    EXPECT_FALSE(panel->_ccbStatusFrame->isVisible());
    EXPECT_TRUE(panel->_ccbMySkillName->isVisible());
    EXPECT_TRUE(panel->_ccbStatusButton->isVisible());
    EXPECT_FALSE(panel->_ccbSkillButton->isVisible());
    EXPECT_TRUE(panel->_ccbMySkillTypeIcon->isVisible()) << "family 3";

    panel->refresh(party, 1, -1);
    EXPECT_FALSE(panel->_ccbStatusFrame->isVisible()) << "still the skill page";
    EXPECT_TRUE(panel->_ccbMySkillName->isVisible());
    EXPECT_FLOAT_EQ(panel->_ccbMySkillName->getPositionX(), 50.f) << "20 right of its place, once";
    panel->pressedStatus(nullptr, 0);
    EXPECT_TRUE(panel->_ccbStatusFrame->isVisible());
    EXPECT_FALSE(panel->_ccbMySkillTypeIcon->isVisible());
}

TEST_F(QuestPartyPanelTest, AnEmptyLeaderLeavesTheFileAsItIs)
{
    SavePartyData party;
    party.member1 = addMonster(kSlime, 10);
    CCBScenePartsQuestPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    CCNode* fileLeader = panel->_ccbThumbnails->getChildByTag(0);
    panel->init(party, 1, nullptr, -1);
    EXPECT_EQ(panel->_ccbThumbnails->getChildByTag(0), fileLeader);
    EXPECT_STREQ(panel->_ccbMySkillName->getString(), "from the file");
    EXPECT_EQ(numbersOf(panel, 0).level, nullptr);
    EXPECT_NE(numbersOf(panel, 1).level, nullptr);
}

class QuestTeamPanelTest : public WidgetTest {
protected:
    QuestTeamPanelTest() { loadMonsters(testing_support::slimeJson(kSlime)); }
    ~QuestTeamPanelTest() override { CC_SAFE_RELEASE_NULL(DungeonSelect::geustData); }
    CCBScenePartsQuestPanel* readPanel()
    {
        return readWidget<CCBScenePartsQuestPanel>("CCBScenePartsQuestPanel", [](SceneFileWriter& file) {
            for (const char* name : {"_ccbNodeLeaderPos", "_ccbNodeMember1Pos", "_ccbNodeMember2Pos",
                                     "_ccbNodeMember3Pos", "_ccbNodeMember4Pos", "_ccbNodeGuestPos",
                                     "_ccbLabelFriendSkillTitle"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
            for (const char* name : {"_ccbLabelLeaderSkillName", "_ccbLabelLeaderSkillText",
                                     "_ccbLabelFriendSkillName", "_ccbLabelFriendSkillText"}) {
                file.root().add(SceneNode("CCLabelBMFont")
                                    .member(kSceneTargetDocumentRoot, name)
                                    .set("string", SceneValue::text("from the file")));
            }
        });
    }
    void setGuest(const char* serialId, int level)
    {
        CC_SAFE_RELEASE_NULL(DungeonSelect::geustData);
        CCDictionary* leader = CCDictionary::create();
        leader->setObject(CCString::create(serialId), "serialid");
        leader->setObject(CCInteger::create(level), "lv");
        leader->setObject(CCInteger::create(4), "hpPlus");
        DungeonSelect::geustData = CCDictionary::create();
        DungeonSelect::geustData->retain();
        DungeonSelect::geustData->setObject(leader, "leader");
    }
    static CCNode* holders(CCBScenePartsQuestPanel* panel, int slot)
    {
        CCNode* const all[] = {panel->_ccbNodeLeaderPos,  panel->_ccbNodeMember1Pos, panel->_ccbNodeMember2Pos,
                               panel->_ccbNodeMember3Pos, panel->_ccbNodeMember4Pos, panel->_ccbNodeGuestPos};
        return all[slot];
    }
};

TEST_F(QuestTeamPanelTest, EmptySlotsShowTheEmptyThumbnailAndARefreshReplacesEveryThumbnailAndTheGuest)
{
    SaveTeamData team;
    team.leader = 1;
    setGuest("c001", 12);
    CCBScenePartsQuestPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(&team, 0, nullptr);
    for (int slot = 1; slot <= 4; ++slot) {
        auto* empty = dynamic_cast<ThumbnailSprite*>(holders(panel, slot)->getChildByTag(0));
        ASSERT_NE(empty, nullptr) << slot;
        EXPECT_EQ(empty->getUserData(), nullptr) << "no slot number";
    }
    CCSaveCharacterData* first = panel->getGuestData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data.serialid, "c001");
    EXPECT_EQ(first->data.lv, 12);
    EXPECT_EQ(first->data.hpPlus, 4);
    CCNode* guest = holders(panel, 5)->getChildByTag(0);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getUserObject(), first);
    EXPECT_EQ(reinterpret_cast<intptr_t>(guest->getUserData()), 5);

    setGuest("c002", 3);
    panel->refresh(&team, 0);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(holders(panel, slot)->getChildrenCount(), 1u) << slot;
    }
    EXPECT_NE(holders(panel, 5)->getChildByTag(0), guest);
    EXPECT_EQ(panel->getGuestData()->data.serialid, "c002");
}

TEST_F(QuestTeamPanelTest, ATeamWithoutLeaderOrGuestRefreshesWithEmptySkillTexts)
{
    SaveTeamData team;
    CCBScenePartsQuestPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(&team, 2, nullptr);
    panel->refresh(&team, 2);
    EXPECT_STREQ(panel->_ccbLabelLeaderSkillName->getString(), "");
    EXPECT_STREQ(panel->_ccbLabelLeaderSkillText->getString(), "");
    EXPECT_STREQ(panel->_ccbLabelFriendSkillName->getString(), "");
    EXPECT_EQ(panel->_ccbNodeLeaderPos->getChildrenCount(), 0u);
    EXPECT_EQ(panel->_ccbNodeGuestPos->getChildrenCount(), 0u);
}

} // namespace
} // namespace ccb_test
