// Panels read from their scene files: the count badge, the mission row, the login-bonus
// titles' timelines, the gacha list rows, the cross-fading node and the PvP party slot.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/WidgetTest.h"
#include "data/MasterExtraQuestData.h"
#include "data/QuorvathAddCharacter.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBGachaDetailObj.h"
#include "ccb/obj/CCBGetCardIconObj.h"
#include "ccb/obj/CCBGachaRarityPercentObj.h"
#include "ccb/obj/CCBLoginBonusTitle.h"
#include "ccb/obj/CCBLoginBonusTotal.h"
#include "ccb/obj/CCBMapIconObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBPvpGetCardIconObj.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/obj/CCBQuestMissionObj.h"
#include "data/savemonsterdata.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"
#include "support/TestLog.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

using WidgetPanelTest = WidgetTest;

TEST_F(WidgetPanelTest, TheBadgeHidesZeroAndWidensForLargeCounts)
{
    CCBObjIconBadge* badge = readWidget<CCBObjIconBadge>("CCBObjIconBadge", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCScale9Sprite")
                            .member(kSceneTargetDocumentRoot, "_ccbBadgeFrame")
                            .set("preferedSize", SceneValue::size(20, 15)));
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
    });
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getFrame(), nullptr);
    ASSERT_NE(badge->getNumber(), nullptr);
    const struct {
        const char* text;
        bool shown;
        CCSize size;
        const char* label;
    } cases[] = {{"5", true, CCSize(20, 15), "5"},        {"0", false, CCSize(20, 15), "0"},
                 {"99", true, CCSize(20, 15), "99"},      {"100", true, CCSize(30, 15), "100"},
                 {"999", true, CCSize(30, 15), "999"},    {"1000", true, CCSize(35, 15), "999+"},
                 {"12", true, CCSize(20, 15), "12"}};
    for (const auto& c : cases) {
        badge->setNumberString(c.text);
        EXPECT_EQ(badge->getFrame()->isVisible(), c.shown) << c.text;
        EXPECT_EQ(badge->getNumber()->isVisible(), c.shown) << c.text;
        EXPECT_EQ(badge->getFrame()->getPreferredSize(), c.size) << c.text;
        EXPECT_STREQ(badge->getNumber()->getString(), c.label) << c.text;
    }
    badge->setVisible(false);
    badge->setNumberString("3");
    EXPECT_FALSE(badge->isVisible()) << "the node's own visibility is the owner's";
}

TEST_F(WidgetPanelTest, AMissionRowFillsItsTextsMarksAndGreyOut)
{
    CCBQuestMissionObj* row = readWidget<CCBQuestMissionObj>("CCBQuestMissionObj", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
        for (const char* label : {"_ccbMissionName", "_ccbMissionState", "_ccbMissionReward"}) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
        }
        for (const char* mark : {"_ccbClear", "_ccbBaseNonComplete", "_ccbBaseComplete"}) {
            file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, mark));
        }
    });
    ASSERT_NE(row, nullptr);
    res.write("images/layout/icon_mission_clear.png", testing_support::pngBytes(24, 20));
    EXPECT_TRUE(row->setIcon("images/layout/icon_mission_clear.png"));
    EXPECT_EQ(row->getIcon()->getContentSize(), CCSize(24, 20));
    EXPECT_FALSE(row->setIcon("images/layout/missing.png"));
    row->setMissionName("Clear the area");
    row->setMissionStateString("1/3");
    row->setMissionReward("100 gold");
    EXPECT_STREQ(row->getMissionName()->getString(), "Clear the area");
    EXPECT_STREQ(row->getMissionState()->getString(), "1/3");
    EXPECT_STREQ(row->getMissionReward()->getString(), "100 gold");
    row->setClearVisible(false);
    row->setBaseNonCompleteVisible(true);
    row->setBaseCompleteVisible(false);
    EXPECT_FALSE(row->getClear()->isVisible());
    EXPECT_TRUE(row->getBaseNonComplete()->isVisible());
    EXPECT_FALSE(row->getBaseComplete()->isVisible());

    row->setGlayOut(true);
    EXPECT_EQ(row->getMissionName()->getColor(), CCBQuestMissionObj::kGrey);
    EXPECT_EQ(row->getMissionReward()->getColor(), CCBQuestMissionObj::kGrey);
    row->setGlayOut(false);
    EXPECT_EQ(row->getMissionState()->getColor(), (ccColor3B{255, 255, 255}));
    EXPECT_EQ(row->getMissionReward()->getColor(), CCBQuestMissionObj::kRewardYellow);
}

TEST_F(WidgetPanelTest, LoginBonusTitlesRunTheirStartTimeline)
{
    auto withStart = [](SceneFileWriter& file) { file.addSequence("start", 0.5f); };
    CCBLoginBonusTitle* title = readWidget<CCBLoginBonusTitle>("CCBLoginBonusTitle", withStart);
    CCBLoginBonusTotal* total = readWidget<CCBLoginBonusTotal>("CCBLoginBonusTotal", withStart);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(title->getAnimationManager(), nullptr) << "taken on entry";
    EXPECT_TRUE(title->runTimeline("start"));
    EXPECT_TRUE(total->runTimeline("start"));
    EXPECT_FALSE(title->runTimeline("finish"));
    host.advance(0.6f);
    EXPECT_EQ(title->getAnimationManager()->getLastCompletedSequenceName(), "start");
    title->retain();
    title->removeFromParent();
    EXPECT_EQ(title->getAnimationManager(), nullptr) << "let go on exit";
    title->release();
}

TEST_F(WidgetPanelTest, GachaRowsBindTheirLabelsAndHolders)
{
    testing_support::ScopedLogCapture log;
    CCBGachaRarityPercentObj* rarity = readWidget<CCBGachaRarityPercentObj>("CCBGachaRarityPercentObj",
                                                                            [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbName"));
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbPer"));
    });
    ASSERT_NE(rarity, nullptr);
    EXPECT_NE(rarity->m_ccbName, nullptr);
    EXPECT_NE(rarity->m_ccbPer, nullptr);

    CCBGachaDetailObj* detail = readWidget<CCBGachaDetailObj>("CCBGachaDetailObj", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbMonsterIcon"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbRankIcon"));
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbName"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbSkill"));
    });
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->getMonsterIcon(), nullptr);
    EXPECT_NE(detail->getRankIcon(), nullptr);
    EXPECT_NE(detail->getName(), nullptr);
    EXPECT_EQ(detail->getSkill(), nullptr) << "a member of the wrong class stays empty";
    EXPECT_TRUE(log.contains("CCBGachaDetailObj.cpp"));
}

TEST_F(WidgetPanelTest, TheFadeNodeSetsItsFacesAndClears)
{
    CCBCommonFadeChange* fade = readWidget<CCBCommonFadeChange>("CCBCommonFadeChange", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbFadeSpriteFirst"));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbFadeSpriteSecond"));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbFadeTextFirst"));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbFadeTextSecond"));
    });
    ASSERT_NE(fade, nullptr);
    fade->clear();
    fade->setTextFirst("Lv.12", ccColor3B{255, 255, 0}, CCPoint(0, 0.5f), "");
    EXPECT_TRUE(fade->getTextFirst()->isVisible());
    EXPECT_STREQ(fade->getTextFirst()->getString(), "Lv.12");
    EXPECT_EQ(fade->getTextFirst()->getColor(), (ccColor3B{255, 255, 0}));
    EXPECT_EQ(fade->getTextFirst()->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_FALSE(fade->getTextSecond()->isVisible());
    res.write("images/icon/status/type_3.png", testing_support::pngBytes(20, 20));
    EXPECT_TRUE(fade->setImageSecond("images/icon/status/type_3.png"));
    EXPECT_TRUE(fade->getSpriteSecond()->isVisible());
    fade->clear();
    EXPECT_FALSE(fade->getTextFirst()->isVisible());
    EXPECT_FALSE(fade->getSpriteSecond()->isVisible());
    EXPECT_FALSE(fade->getSpriteFirst()->isVisible());
}

class Touches : public SpriteButtonDelegate {
public:
    void eventTouchEnd(CCObject* sender, CCTouch*) override { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    std::vector<int> tags;
};

TEST_F(WidgetPanelTest, APartySlotShowsItsMemberOrTheEmptyMarker)
{
    loadMonsters(testing_support::slimeJson());
    loadSave(R"({"monster": {"0003": {"serialid": 100000001, "lv": 20}}})");
    res.write("images/icon/monster/icon_act_08_a.png", testing_support::pngBytes(50, 50));
    CCBPvpPartyEditIcon* slot = readWidget<CCBPvpPartyEditIcon>("CCBPvpPartyEditIcon", [](SceneFileWriter& file) {
        file.root().set("contentSize", SceneValue::size(50, 50));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbEmptyIcon"));
    });
    ASSERT_NE(slot, nullptr);
    slot->setPosition(CCPoint(100, 100));
    Touches touches;
    slot->setDelegate(&touches);
    slot->setSlotData(4);
    slot->setMonsterIcon(3, 2);
    CCSpriteMonsterIcon* icon = slot->getMonsterIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTag(), 2);
    EXPECT_EQ(icon->getLevel(), 20);
    EXPECT_EQ(icon->getUserData(), reinterpret_cast<void*>(4));
    EXPECT_FALSE(slot->getEmptyIcon()->isVisible());
    slot->setDelegate(nullptr);
    icon->setContentSize(CCSize(40, 40));
    testing_support::press(icon);
    EXPECT_EQ(touches.tags, std::vector<int>{2}) << "a null delegate leaves the slot's delegate";
    slot->setButtonEnable(false);
    testing_support::press(icon);
    EXPECT_EQ(touches.tags.size(), 1u);

    slot->setStrategySprite(1);
    ASSERT_NE(slot->getStrategySprite(), nullptr);
    slot->setStrategyVisibility(false);
    EXPECT_FALSE(slot->getStrategySprite()->isVisible());
    EXPECT_EQ(icon->getStyle(), 14);
    slot->setStrategySprite(5);
    EXPECT_EQ(slot->getStrategySprite(), nullptr) << "manual control has no frame";
    slot->masked(true);
    EXPECT_TRUE(slot->isMasked());

    savemonsterdata record;
    record.serialid = 100000001;
    record.lv = 7;
    slot->setMonsterIconFromServerData(record, 1);
    ASSERT_NE(slot->getMonsterIcon(), nullptr);
    EXPECT_EQ(slot->getMonsterIcon()->getTag(), 1);
    EXPECT_EQ(slot->getMonsterIcon()->getLevel(), 7);
    slot->setMonsterIcon(-1, 0);
    EXPECT_EQ(slot->getMonsterIcon(), nullptr);
    EXPECT_TRUE(slot->getEmptyIcon()->isVisible());
}

class Opens : public CCBMapIconObjDelegate {
public:
    void compCharacterOpen(CCBMapIconObj* card) override { opened.push_back(card->getIndex()); }
    std::vector<int> opened;
};

TEST_F(WidgetPanelTest, MapCardsStandInTwoRowsOfFiveAndOpenOnTheirMonster)
{
    const struct {
        int index;
        float height;
        CCPoint place;
    } places[] = {{0, 480, CCPoint(38.7f, 240.1f)}, {4, 568, CCPoint(270.7f, 307.1f)},
                  {7, 512, CCPoint(154.7f, 213.4f)}, {9, 480, CCPoint(270.7f, 162.4f)}};
    for (const auto& p : places) {
        const CCPoint at = CCBMapIconObj::placeOfIndex(p.index, p.height);
        EXPECT_NEAR(at.x, p.place.x, 0.01f) << p.index;
        EXPECT_NEAR(at.y, p.place.y, 0.01f) << p.index;
    }

    SceneFileWriter newMark("CCNode");
    std::vector<unsigned char> bytes = newMark.bytes();
    res.write(CCBMapIconObj::kNewMarkFile, std::string(bytes.begin(), bytes.end()));
    res.write("images/layout/map_gold.png", testing_support::pngBytes(50, 60));
    res.write("images/icon/mm/mm_100000001.png", testing_support::pngBytes(40, 40));
    writeWidget("CCBMapIconObj", [](SceneFileWriter& file) {
        file.addSequence("IconOpen", 0.3f);
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapFrame"));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapIcon"));
    });
    CCBMapIconObj* card = CCBMapIconObj::readObjFile();
    ASSERT_NE(card, nullptr);
    Opens opens;
    card->setDelegate(&opens);
    CCNode* list = CCNode::create();
    scene->addChild(list);
    MasterExtraQuestData master;
    master.name = "Old map";
    master.rarity = 6;
    master.monster_id = 100000001;
    card->initMapData(master, list, 3001, 6, true);
    EXPECT_EQ(card->getParent(), list);
    EXPECT_EQ(card->getMonsterId(), 100000001);
    EXPECT_EQ(card->getName(), "Old map");
    EXPECT_EQ(card->getRarity(), 6);
    EXPECT_TRUE(card->getNewFlag());
    EXPECT_NE(card->getNewMark(), nullptr);
    EXPECT_EQ(card->getMapFrame()->getContentSize(), CCSize(50, 60)) << "gold above rarity 5";
    EXPECT_NEAR(card->getPositionX(), 96.7f, 0.01f);
    EXPECT_FLOAT_EQ(card->startInAction(), 0.3f + 0.02f * 6);
    EXPECT_FALSE(card->getMapIcon()->isVisible());

    card->openAction();
    EXPECT_TRUE(card->getMapIcon()->isVisible());
    EXPECT_EQ(card->getMapIcon()->getContentSize(), CCSize(40, 40));
    EXPECT_TRUE(opens.opened.empty());
    host.advance(0.4f);
    EXPECT_EQ(opens.opened, std::vector<int>{6}) << "told when \"IconOpen\" ends";
}

TEST_F(WidgetPanelTest, PvpPrizeCardsKeepTheirOrderAndShowTheirMapOrPrize)
{
    engine::SceneFileWriter file("CCBPvpGetCardIconObj");
    file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapFrame"));
    file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbMapIcon"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write(CCBPvpGetCardIconObj::kPvpFile, std::string(bytes.begin(), bytes.end()));
    res.write("images/icon/mm/mm_100000001.png", testing_support::pngBytes(40, 40));
    res.write("images/icon/item/pvp_reward_1.png", testing_support::pngBytes(30, 30));
    CCNode* list = CCNode::create();
    scene->addChild(list);
    Opens opens;

    MasterExtraQuestData master;
    master.name = "Old map";
    master.rarity = 4;
    master.monster_id = 100000001;
    CCBPvpGetCardIconObj* map = CCBPvpGetCardIconObj::readObjFile();
    ASSERT_NE(map, nullptr);
    map->setDelegate(&opens);
    map->initMapData(master, list, 3001, 0, true, 2);
    CCBPvpGetCardIconObj* gold = CCBPvpGetCardIconObj::readObjFile();
    ASSERT_NE(gold, nullptr);
    gold->setDelegate(&opens);
    gold->initItemData(1, list, 5, 1);
    EXPECT_EQ(map->getRewardType(), CCBPvpGetCardIconObj::kRewardMap);
    EXPECT_EQ(map->getPrizeOrder(), 2);
    EXPECT_EQ(map->getMonsterId(), 100000001);
    EXPECT_EQ(map->getRarity(), 4);
    EXPECT_TRUE(map->getNewFlag());
    EXPECT_EQ(gold->getRewardType(), 1);
    EXPECT_EQ(gold->getPrizeOrder(), 5);
    EXPECT_EQ(gold->getMonsterId(), 0);
    EXPECT_GT(gold->getPositionX(), map->getPositionX()) << "side by side by index";

    CCBMapIconObj* asCard = map;
    asCard->openAction();
    gold->openAction();
    EXPECT_EQ(map->getMapIcon()->getContentSize(), CCSize(40, 40));
    EXPECT_EQ(gold->getMapIcon()->getContentSize(), CCSize(30, 30));
    EXPECT_EQ(opens.opened.size(), 2u) << "without an open timeline both open at once";
}

class Cards : public CCBGetCardIconObjDelegate {
public:
    void getNewCharacter(CCBGetCardIconObj* card) override { events.push_back("new " + std::to_string(card->getIndex())); }
    void compCharacterOpen(CCBGetCardIconObj* card) override
    {
        events.push_back("open " + std::to_string(card->getIndex()));
    }
    std::vector<std::string> events;
};

TEST_F(WidgetPanelTest, ObtainedCardsTurnOverAndAnOpenedNewCardReportsItsTap)
{
    writeWidget("CCBGetCardIconObj", [](SceneFileWriter& file) {
        file.root().set("contentSize", SceneValue::size(60, 60));
        file.addSequence("CardOpen", 0.4f);
        file.addSequence("CardOut", 0.25f);
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbCardIcon"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNew"));
    });
    res.write("images/icon/monster/MS_100000001_M.png", testing_support::pngBytes(48, 48));
    CCNode* cards = CCNode::create();
    scene->addChild(cards);
    Cards events;
    QuorvathAddCharacter* slime = QuorvathAddCharacter::create();
    slime->setSerialId("100000001");
    std::vector<CCBGetCardIconObj*> made;
    for (int i = 0; i < 5; ++i) {
        CCBGetCardIconObj* card = CCBGetCardIconObj::readObjFile();
        ASSERT_NE(card, nullptr);
        card->setDelegate(&events);
        card->initWithCharacterData(slime, cards, i, 5, i == 4);
        made.push_back(card);
    }
    EXPECT_FLOAT_EQ(made[4]->getPositionX(), made[0]->getPositionX()) << "the fifth card starts the second row";
    EXPECT_LT(made[4]->getPositionY(), made[3]->getPositionY());
    EXPECT_GT(made[3]->getPositionX(), made[2]->getPositionX());

    CCBGetCardIconObj* fresh = made[4];
    fresh->setPosition(CCPoint(100, 100));
    testing_support::press(fresh);
    EXPECT_TRUE(events.events.empty()) << "a card still face down takes no tap";
    fresh->openAction();
    made[0]->openAction();
    EXPECT_TRUE(fresh->getCardIcon()->isVisible());
    EXPECT_EQ(fresh->getCardIcon()->getContentSize(), CCSize(48, 48));
    host.advance(0.5f);
    std::sort(events.events.begin(), events.events.end());
    EXPECT_EQ(events.events, (std::vector<std::string>{"open 0", "open 4"}));
    EXPECT_TRUE(fresh->getNewMark()->isVisible());
    EXPECT_FALSE(made[0]->getNewMark()->isVisible());
    testing_support::press(fresh);
    EXPECT_EQ(events.events.back(), "new 4");
    made[0]->setPosition(CCPoint(200, 200));
    testing_support::press(made[0]);
    EXPECT_EQ(events.events.size(), 3u) << "a monster seen before reports no tap";
    EXPECT_FLOAT_EQ(fresh->endOutAction(), 0.25f);
    EXPECT_EQ(fresh->getCharacter(), slime);
}

} // namespace
} // namespace ccb_test
