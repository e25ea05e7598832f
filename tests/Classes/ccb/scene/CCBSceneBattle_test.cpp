// The quest battle scene: the party's fixed slots and level labels, the enemies' order,
// letters and places, the start one second after entry, the victory taps and the jingle wait,
// the fellow, the escape and the single pop back to the dungeon scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Classes/battle/BattleTest.h"
#include "Classes/ccb/WidgetTest.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsPriest.h"
#include "common/FileUtil.h"
#include "common/KvSettings.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCTouch.h"
#include "engine/platform/CCFileUtils.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/labels/LabelMetrics.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"
#include "map/MapLayer.h"
#include "platform/android/AndroidPay.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;
using namespace testing_support;

namespace ccb_test {
namespace {

constexpr int kGiant = 200000003;  // a large enemy kind (size 3)

std::string sceneMaster()
{
    std::string master = battleMaster();
    const std::string giant =
        kindRow(kGiant, "Giant", 300, 0, 30, 10, 10, "\"skill_1\": 0, \"skill_2\": 0, \"skill_3\": 0, \"skill_4\": 0",
                ", \"size\": 3") + ", ";
    master.insert(master.find("\"monster_data\": {") + std::strlen("\"monster_data\": {"), giant);
    const std::string quests = "\"quest_data\": {\"10101\": {\"id\": 10101, \"rebirth_max_count\": 1}}, ";
    master.insert(master.find("\"scenario\": {") + std::strlen("\"scenario\": {"), quests);
    return master;
}

// Members at levels 9, none, 10, 50 (the kind's maximum) and 10.
std::string sceneSave()
{
    std::string monsters;
    const int levels[] = {9, 10, 50, 10};
    for (int i = 0; i < 4; ++i) {
        monsters += std::string(i > 0 ? ", " : "") + "\"000" + std::to_string(i + 1) +
                    "\": {\"serialid\": 100000001, \"lv\": " + std::to_string(levels[i]) +
                    ", \"now_hp\": 50, \"now_mp\": 20, \"skill_ids\": [0, 0, 0, 0]}";
    }
    return "{\"player\": {\"usrId\": 10001, \"tutorial\": 100, \"teamSlot\": 0, \"speed\": 1}, \"monster\": {" +
           monsters +
           "}, \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": 2, \"member3\": 3, \"member4\": 4}}}";
}

STAGE_INFO enemy(int monsterId, int serial) { return enemyEntry(monsterId, serial); }

const char* const kPackBattles[] = {"CCBSceneBattle.ccbi", "CCBSceneTutorialBattle.ccbi"};

class BattleSceneTest : public WidgetTest {
protected:
    BattleSceneTest()
    {
        loadMaster(sceneMaster());
        loadSave(sceneSave());
        DungeonClearInfo::setCurrentLanguage(0);
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        BattleManager::deleteBattleManager();
    }
    ~BattleSceneTest() override
    {
        DungeonClearInfo::setCurrentLanguage(0);
        CCBSceneBattle::setSharedBattleSpeed(1);
        BattleManager::deleteBattleManager();
        MapLayer::bTipsDisp = false;
    }

    // The battle over the running scene, as the map's encounter pushes it, with its party
    // bar and status node.
    CCBSceneBattle* open(const std::vector<STAGE_INFO>& line)
    {
        battle = CCBSceneBattle::create();
        return openBuilt(line);
    }
    // The scene made already, with the members bound so far.
    CCBSceneBattle* openBuilt(const std::vector<STAGE_INFO>& line)
    {
        BattleManager::sharedBattleManager()->setEnemy(line);
        thumbnail = CCNode::create();
        for (int slot = 0; slot < CCBSceneBattle::kPartySlots; ++slot) {
            thumbnail->addChild(CCSpriteQuestIcon::create(), 0, slot);
        }
        status = CCNode::create();
        status->setContentSize(CCSize(320.f, 52.f));
        for (const auto& [name, node] : {std::pair{"_thumbnail", thumbnail}, std::pair{"_status", status}}) {
            battle->addChild(node);
            EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, name, node));
        }
        CCScene* holder = CCScene::create();
        holder->addChild(battle);
        host.director()->pushScene(holder);
        host.tick(2);
        return battle;
    }
    BattleCharacter* character(int tag) const { return dynamic_cast<BattleCharacter*>(battle->getChildByTag(tag)); }
    std::vector<CCNode*> statusChildren() const
    {
        std::vector<CCNode*> children;
        for (unsigned int i = 0; i < status->getChildrenCount(); ++i) {
            children.push_back(static_cast<CCNode*>(status->getChildren()->objectAtIndex(i)));
        }
        return children;
    }
    std::vector<float> gaugeXs() const
    {
        std::vector<float> xs;
        for (CCNode* child : statusChildren()) {
            // A member's HP and MP gauges stand one after the other at its x.
            auto* g = dynamic_cast<CCSpriteGage*>(child);
            if (g && g->getMaxPoint() > 0 && g->getDigits() && (xs.empty() || xs.back() != g->getPositionX())) {
                xs.push_back(g->getPositionX());
            }
        }
        return xs;
    }
    std::vector<std::string> labels() const
    {
        std::vector<std::string> texts;
        for (CCNode* child : statusChildren()) {
            if (auto* l = dynamic_cast<CCLabelBMFont*>(child)) {
                texts.push_back(l->getString());
            }
        }
        return texts;
    }
    // A battle screen of the sample pack, its pictures at two pixels a point as the client draws
    // them, pushed over the running scene with one enemy.
    CCBSceneBattle* openFromPack(const char* file)
    {
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
        host.director()->setContentScaleFactor(2.f);
        BattleManager::deleteBattleManager();
        BattleManager::sharedBattleManager()->setEnemy({enemy(kGoblin, 1)});
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* built = manager->createScene(manager->getSceneFilePath(file), nullptr, nullptr);
        if (!built) {
            return nullptr;
        }
        host.director()->pushScene(built);
        host.tick(2);
        battle = dynamic_cast<CCBSceneBattle*>(built->getChildren()->objectAtIndex(0));
        return battle;
    }
    bool poppedBack() const { return host.director()->getRunningScene() == scene->getParent(); }
    void touch() { battle->ccTouchEnded(nullptr, nullptr); }
    void pressSpeed(CCObject* button) { press("pressedSpeed:", button); }
    void press(const char* selector, CCObject* button)
    {
        const SEL_CCControlHandler handler = battle->onResolveCCBCCControlSelector(battle, selector);
        ASSERT_NE(handler, nullptr);
        (battle->*handler)(button, 0);
    }
    // Back to the running scene unless the battle left by itself.
    void close()
    {
        if (host.director()->getSceneStackCount() > 1) {
            host.director()->popScene();
        }
        host.tick(2);
    }

    CCBSceneBattle* battle = nullptr;
    CCNode* thumbnail = nullptr;
    CCNode* status = nullptr;
};

TEST_F(BattleSceneTest, LineUpsAreReorderedOnlyForTheirLargeEnemies)
{
    const int S = kGoblin, B = kGiant;
    struct Case {
        std::vector<int> kinds;
        std::vector<int> order;  // the entries' former places
    };
    const Case cases[] = {
        {{S, B}, {0, 1}},
        {{S, B, B}, {1, 0, 2}},
        {{B, B, S}, {0, 2, 1}},
        {{B, S, B}, {0, 1, 2}},
        {{S, S, B}, {0, 1, 2}},
        {{B, S, S, S}, {1, 2, 3, 0}},
        {{B, B, S, S}, {0, 1, 2, 3}},
        {{B, S, S, S, S}, {1, 2, 0, 3, 4}},
        {{S, S, S, S, B}, {0, 1, 4, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<STAGE_INFO> line;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            line.push_back(enemy(c.kinds[i], static_cast<int>(i)));
        }
        std::vector<int> order;
        for (const STAGE_INFO& e : CCBSceneBattle::sortEnemiesInfo(line)) {
            order.push_back(e.enemySerial);
        }
        EXPECT_EQ(order, c.order) << "line-up of " << c.kinds.size();
    }
}

TEST_F(BattleSceneTest, EnemiesGetLettersPlacesAndTagsAndJoinTheEncounteredList)
{
    for (int language : {0, 1}) {
        DungeonClearInfo::setCurrentLanguage(language);
        PlayingDungeonManager::sharedPlayingDungeonManager()->setEncounteredEnemyList({kGoblin});
        // Two large of three with the small one first: it moves to the middle.
        open({enemy(kGoblin, 1), enemy(kGiant, 2), enemy(kGiant, 3)});
        const char* const letters[2][3] = {{" A", "", " B"}, {"A", "", "B"}};
        const float W = CCDirector::sharedDirector()->getWinSize().width;
        const float s = W / 3.f;
        const float xs[] = {0.5f * s + 15.f, 1.5f * s, 2.5f * s - 15.f};
        const int kinds[] = {kGiant, kGoblin, kGiant};
        for (int i = 0; i < 3; ++i) {
            BattleCharacter* e = character(CCBSceneBattle::kEnemyTagBase + i);
            ASSERT_NE(e, nullptr) << i;
            EXPECT_EQ(e->getAppendName(), letters[language][i]) << language << " " << i;
            EXPECT_FLOAT_EQ(e->getPositionX(), xs[i]) << i;
            EXPECT_FLOAT_EQ(e->getPositionY(), 0.67f * CCDirector::sharedDirector()->getWinSize().height);
            EXPECT_EQ(e->getParam().serialid, kinds[i]) << i;
        }
        EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getEncounteredEnemyList(),
                  (std::vector<int>{kGoblin, kGiant}));
        close();
    }
}

TEST_F(BattleSceneTest, ThePartyKeepsItsSlotsAndLevelLabels)
{
    open({enemy(kGoblin, 1)});
    // The empty second slot leaves 1001 unused; the third member keeps the third place.
    EXPECT_NE(character(1000), nullptr);
    EXPECT_EQ(character(1001), nullptr);
    EXPECT_NE(character(1002), nullptr);
    EXPECT_EQ(character(1005), nullptr);  // no helper
    EXPECT_EQ(character(1002)->getIcon(), thumbnail->getChildByTag(2));
    // The party is shown by its icons; its figures stay out of sight, the enemies' in view.
    for (int tag : {1000, 1002}) {
        EXPECT_FALSE(character(tag)->getAnim()->isVisible()) << tag;
    }
    EXPECT_TRUE(character(2000)->getAnim()->isVisible());
    EXPECT_EQ(gaugeXs(), (std::vector<float>{28.f, 28.f + 102.f, 28.f + 153.f, 28.f + 204.f}));
    const std::vector<std::string> texts = labels();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Lv:  9");
    EXPECT_EQ(texts[1], "Lv:10");
    EXPECT_EQ(texts[2], "Lv:");  // the maximum level: "Lv:" and the maximum text beside it
    EXPECT_EQ(texts[4], "Lv:10");
    // A single enemy kind gets no letter.
    EXPECT_EQ(character(2000)->getAppendName(), "");
}

// Each member's column of the 52-point strip: HP gauge 14 below its top, MP gauge 4 below its
// middle, level at 9; at the maximum "Lv:" 10 left of the column and the maximum text 8 right.
// Nothing in the strip overlaps anything else, digits included.
TEST_F(BattleSceneTest, TheStatusStripLaysEachColumnOutWithoutOverlap)
{
    writeStrings("\"CCBSCENEBATTLE_3373_0\" = \"MAX\";\n\"LANGUAGEFONT_S\" = \"font/strip.fnt\";\n");
    LabelMetrics::registerBitmapFont("font/strip.fnt", FontMetrics{5.f, 12.f, {}});
    open({enemy(kGoblin, 1)});
    EXPECT_FLOAT_EQ(character(1000)->getHpGage()->getPositionY(), 38.f);
    EXPECT_FLOAT_EQ(character(1000)->getMpGage()->getPositionY(), 22.f);
    std::vector<CCRect> boxes;
    std::vector<CCPoint> levelAt;
    for (CCNode* child : statusChildren()) {
        boxes.push_back(child->boundingBox());
        if (auto* gauge = dynamic_cast<CCSpriteGage*>(child); gauge && gauge->getDigits()) {
            const CCRect own = gauge->boundingBox();
            CCRect digits = gauge->getDigits()->boundingBox();
            digits.origin = CCPoint(own.origin.x + digits.origin.x, own.origin.y + digits.origin.y);
            boxes.push_back(digits);
        }
        if (dynamic_cast<CCLabelBMFont*>(child)) {
            levelAt.push_back(child->getPosition());
        }
    }
    ASSERT_EQ(levelAt.size(), 5u);
    const float third = 28.f + 153.f;  // the third member, in slot 3, is at its maximum level
    EXPECT_EQ((std::vector<float>{levelAt[2].x, levelAt[3].x}), (std::vector<float>{third - 10.f, third + 8.f}));
    for (const CCPoint& at : levelAt) {
        EXPECT_FLOAT_EQ(at.y, 9.f);
    }
    auto overlap = [](const CCRect& a, const CCRect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
               b.getMinY() < a.getMaxY();
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].getMinY(), 0.f) << i;
        EXPECT_LE(boxes[i].getMaxY(), 52.f) << i;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            // Neighbouring bars are wider than a column and may touch; nothing else may.
            const bool bars = boxes[i].size.height == CCSpriteGage::kBarHeight && boxes[j].size.height == CCSpriteGage::kBarHeight;
            EXPECT_TRUE(bars || !overlap(boxes[i], boxes[j])) << i << " and " << j;
        }
    }
}

TEST_F(BattleSceneTest, TheBattleStartsAfterOneSecondAndASecondEntryBuildsNothing)
{
    open({enemy(kGoblin, 1)});
    BattleManager* manager = BattleManager::sharedBattleManager();
    EXPECT_EQ(manager->getFriendList()->count(), 4u);
    EXPECT_EQ(manager->getEnemyList()->count(), 1u);
    EXPECT_EQ(manager->getParent(), battle);
    EXPECT_EQ(manager->getTurnNo(), 0);
    host.advance(0.5f);
    EXPECT_EQ(manager->getTurnNo(), 0);
    host.advance(0.6f);
    EXPECT_EQ(manager->getTurnNo(), 1);

    const unsigned int children = battle->getChildrenCount();
    battle->onEnter();
    EXPECT_EQ(battle->getChildrenCount(), children);
    EXPECT_EQ(manager->getFriendList()->count(), 4u);
}

TEST_F(BattleSceneTest, AVictoryWithoutGainsWaitsForTheJingleThenLeavesOnce)
{
    open({enemy(kGoblin, 1)});
    BattleManager::sharedBattleManager()->setGetExp(0);
    BattleManager::sharedBattleManager()->setGetGold(0);
    battle->battleWinEvent(false);
    EXPECT_EQ(battle->getBattlePhase(), 12);
    touch();  // before the jingle wait: ignored
    EXPECT_EQ(battle->getBattlePhase(), 12);
    host.advance(0.4f);
    EXPECT_EQ(battle->getJingleState(), 2);
    battle->battleEndEnable();
    touch();  // leaves phase 12 with the battle end received: one pop
    EXPECT_EQ(battle->getBattlePhase(), 13);
    host.tick(2);
    EXPECT_TRUE(poppedBack());
    EXPECT_EQ(host.director()->getSceneStackCount(), 1u);
    EXPECT_TRUE(PlayingDungeonManager::sharedPlayingDungeonManager()->getBattleFinish());
}

TEST_F(BattleSceneTest, VictoryPhasesTakeTheirTapsByTheJingleWait)
{
    struct Case {
        int exp, gold;
        bool fellow;
        int first;           // the phase after the win
        int afterEarlyTap;   // the phase after a tap before the jingle wait
    };
    const Case cases[] = {
        {5, 3, false, 4, 4},   // experience waits for the jingle
        {0, 3, true, 5, 6},    // gold does not; the fellow follows
        {0, 3, false, 5, 12},
        {0, 0, true, 6, 7},    // the fellow does not wait either
    };
    for (const Case& c : cases) {
        open({enemy(kGoblin, 1)});
        BattleManager::sharedBattleManager()->setGetExp(c.exp);
        BattleManager::sharedBattleManager()->setGetGold(c.gold);
        battle->battleWinEvent(c.fellow);
        EXPECT_EQ(battle->getBattlePhase(), c.first);
        touch();
        EXPECT_EQ(battle->getBattlePhase(), c.afterEarlyTap) << c.exp << " " << c.gold << " " << c.fellow;
        close();
    }
}

TEST_F(BattleSceneTest, TheFellowRoadPopsOnce)
{
    open({enemy(kGoblin, 1)});
    battle->battleWinEvent(true);
    ASSERT_EQ(battle->getBattlePhase(), 6);
    touch();
    EXPECT_EQ(battle->getBattlePhase(), 7);
    battle->battleEndEnable();
    battle->battleFellowEndEvent();
    touch();
    host.tick(2);
    EXPECT_TRUE(poppedBack());
    EXPECT_EQ(host.director()->getSceneStackCount(), 1u);
}

TEST_F(BattleSceneTest, AnEscapePopsAfterOneSecondWithItsSound)
{
    open({enemy(kGoblin, 1)});
    battle->battleEscapeEvent();
    host.advance(0.9f);
    EXPECT_FALSE(poppedBack());
    host.advance(0.2f);
    EXPECT_TRUE(poppedBack());
    EXPECT_EQ(sounds.back(), "se_00006");
    EXPECT_TRUE(PlayingDungeonManager::sharedPlayingDungeonManager()->getBattleFinish());
}

TEST_F(BattleSceneTest, DefeatWaitsForTheJingleAndEscapeFailureSetsItsPhases)
{
    open({enemy(kGoblin, 1)});
    battle->battleEscapeFailedEvent();
    EXPECT_EQ(battle->getBattlePhase(), 14);
    battle->battleEscapeFailedEndEvent();
    EXPECT_EQ(battle->getBattlePhase(), 0);
    battle->battleLoseEvent();
    EXPECT_EQ(battle->getBattlePhase(), 8);
    touch();
    EXPECT_EQ(battle->getBattlePhase(), 8);  // the jingle still plays
    host.advance(0.4f);
    touch();  // no revival maximum: the offer opens
    EXPECT_EQ(battle->getBattlePhase(), 9);
}

TEST_F(BattleSceneTest, ALostQuestSendsOneRetireAndItsSuccessPopsOnceToTheResultOrTheHomePage)
{
    writeScene("CCBSceneMyPage.ccbi");
    writeScene("CCBSceneQuestResult.ccbi");
    http->answer("dungeon/escape", FakeHttpAnswer::respond(R"({"result_code": 1, "dungeon_result": {"escaped": 1,)"
                                                           R"( "player": {"before_exp": 0, "after_exp": 0}}})"));
    for (bool keepExp : {false, true}) {
        SCOPED_TRACE(keepExp ? "experience kept" : "experience lost");
        PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
        dungeon->setQuestId(10101);
        dungeon->setGetExpAtEscape(keepExp);
        BattleManager::sharedBattleManager()->setRebirthCount(1);  // the quest's one revival is used
        http->clearSent();
        open({enemy(kGoblin, 1)});
        const unsigned int stack = host.director()->getSceneStackCount();
        battle->battleLoseEvent();
        host.advance(0.4f);
        http->hold(true);
        touch();
        touch();  // the retire is in flight: ignored
        int sent = 0;
        for (const FakeHttpSent& s : http->sent()) {
            sent += s.url.find("dungeon/escape") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(sent, 1);
        EXPECT_TRUE(MapLayer::bTipsDisp);
        http->hold(false);
        http->releaseAll();
        touch();
        host.advance(1.2f);
        EXPECT_EQ(host.director()->getSceneStackCount(), stack - 1);
        TestScene* next = runningScene();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getSceneName(), keepExp ? "CCBSceneQuestResult.ccbi" : "CCBSceneMyPage.ccbi");
    }
    // The encountered kind is marked seen in the monster library.
    SaveMonsterLibraryData seen;
    const int number = KvMasterDataManager::sharedMasterDataManager()->getMonsterDataNo(kGoblin);
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData(std::to_string(number), &seen));
    EXPECT_EQ(seen.state, 1);
}

TEST_F(BattleSceneTest, EscapeIsRefusedWithItsMessageAtRateZero)
{
    for (int rate : {0, 100}) {
        BattleManager::sharedBattleManager()->setEscapeRate(rate);
        open({enemy(kGoblin, 1)});
        BattleManager* manager = BattleManager::sharedBattleManager();
        press("pressedEscape:", nullptr);  // before any command input: ignored
        EXPECT_EQ(battle->getBattlePhase(), 3);
        battle->battleNextActionEvent(nullptr);
        const size_t logged = manager->getBattleLog().size();
        press("pressedEscape:", nullptr);
        if (rate == 0) {
            ASSERT_EQ(manager->getBattleLog().size(), logged + 1);
            EXPECT_EQ(manager->getBattleLog().back().rfind("45 ", 0), 0u);
            EXPECT_EQ(battle->getBattlePhase(), 1);
        } else {
            EXPECT_EQ(battle->getBattlePhase(), 0);
        }
        close();
    }
}

TEST_F(BattleSceneTest, TheSpeedButtonFollowsTheRankAndHoldsOnceTheServerConfirms)
{
    struct Case {
        int rank, speed;
        int shared;          // the speed the battle runs at after the press
        const char* notice;  // the locked speed's message, or null
        bool sent;
    };
    const Case cases[] = {
        {4, 1, 1, "CCBSCENEBATTLE_MESSAGE_1", false},
        {5, 1, 2, nullptr, true},
        {14, 2, 1, "CCBSCENEBATTLE_MESSAGE_2", true},
        {15, 2, 4, nullptr, true},
        {15, 4, 1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " speed " + std::to_string(c.speed));
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->getPlayerData(&player);
        player.rank = c.rank;
        player.speed = c.speed;
        save->setPlayerData(&player);
        CCBSceneBattle::setSharedBattleSpeed(c.speed);
        http->clearSent();
        http->answer("dungeon/set_speed", FakeHttpAnswer::respond(R"({"result_code": 1})"));

        open({enemy(kGoblin, 1)});
        auto* speedButton = CCControlButton::create();
        CCLabelTTF* message = CCLabelTTF::create();
        CCNode* noticeHolder = CCNode::create();
        CCNode* notice = CCNode::create();
        notice->setVisible(false);
        noticeHolder->addChild(notice);
        CCNode* menuWindow = CCNode::create();
        auto* menuButton = CCControlButton::create();
        menuButton->setEnabled(false);
        menuWindow->addChild(menuButton);
        for (const auto& [name, node] :
             {std::pair<const char*, CCNode*>{"_speedButton", speedButton},
              {"_speedMessage", message},
              {"_ccbSpeedWindow", notice},
              {"_menuWindow", menuWindow}}) {
            battle->addChild(node == notice ? noticeHolder : node);
            EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, name, node));
        }
        battle->battleNextActionEvent(nullptr);
        pressSpeed(speedButton);
        EXPECT_EQ(CCBSceneBattle::getSharedBattleSpeed(), c.shared);
        EXPECT_EQ(battle->getBattlePhase(), c.notice ? 11 : 1);
        EXPECT_EQ(notice->isVisible(), c.notice != nullptr);
        // The notice takes the menu buttons while it is open and gives them back on closing.
        EXPECT_EQ(menuButton->isEnabled(), c.notice != nullptr);
        if (c.notice) {
            EXPECT_STREQ(message->getString(), c.notice);
        }
        const FakeHttpSent* sent = http->lastSent("dungeon/set_speed");
        ASSERT_EQ(sent != nullptr, c.sent);
        if (sent) {
            EXPECT_NE(sent->body.find("\"speed\":" + std::to_string(c.shared)), std::string::npos) << sent->body;
            EXPECT_FALSE(speedButton->isEnabled());
            host.tick(3);
            EXPECT_TRUE(speedButton->isEnabled());
            save->getPlayerData(&player);
            EXPECT_EQ(player.speed, c.shared);
        }
        if (c.notice) {
            press("pressedSpeedClose:", nullptr);
            EXPECT_EQ(battle->getBattlePhase(), 1);
            EXPECT_FALSE(notice->isVisible());
            EXPECT_FALSE(menuButton->isEnabled());
        }
        close();
    }
    // A failure keeps the button disabled and the recorded speed.
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    player.rank = 5;
    player.speed = 1;
    KvSaveDataManager::sharedSaveDataManager()->setPlayerData(&player);
    http->answer("dungeon/set_speed", FakeHttpAnswer::failure());
    open({enemy(kGoblin, 1)});
    auto* speedButton = CCControlButton::create();
    battle->addChild(speedButton);
    battle->onAssignCCBMemberVariable(battle, "_speedButton", speedButton);
    battle->battleNextActionEvent(nullptr);
    pressSpeed(speedButton);
    host.tick(3);
    EXPECT_FALSE(speedButton->isEnabled());
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.speed, 1);
    // Its error dialog's OK leaves for the loading scene, which runs at full speed.
    writeScene("CCBSceneLoading.ccbi");
    ASSERT_FLOAT_EQ(host.director()->getScheduler()->getTimeScale(), 2.f);
    battle->pressedDialogButtonName("http_errdig_ok");
    host.advance(1.f);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneLoading.ccbi");
    EXPECT_FLOAT_EQ(host.director()->getScheduler()->getTimeScale(), 1.f);
    close();
}

TEST_F(BattleSceneTest, ThePacksBattleSceneBindsItsPanelsAndTakesItsButtons)
{
    const std::string pack = testing_support::packDir();
    CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
    BattleManager::sharedBattleManager()->setEnemy({enemy(kGoblin, 1), enemy(kGoblin, 2)});
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* built = manager->createScene(manager->getSceneFilePath("CCBSceneBattle.ccbi"), nullptr, nullptr);
    ASSERT_NE(built, nullptr);
    host.director()->pushScene(built);
    host.tick(2);
    ASSERT_GT(built->getChildrenCount(), 0u);
    battle = dynamic_cast<CCBSceneBattle*>(built->getChildren()->objectAtIndex(0));
    ASSERT_NE(battle, nullptr);
    EXPECT_NE(character(1000), nullptr);
    EXPECT_NE(character(2001), nullptr);
    EXPECT_EQ(character(2000)->getAppendName(), " A");
    host.advance(1.1f);
    ASSERT_EQ(battle->getBattlePhase(), 1);
    // The Attack button of the file's command panel asks for a target.
    CCNode* command = nullptr;
    for (unsigned int i = 0; i < battle->getChildrenCount() && !command; ++i) {
        auto* child = static_cast<CCNode*>(battle->getChildren()->objectAtIndex(i));
        if (child->getChildByTag(0) && dynamic_cast<CCControl*>(child->getChildByTag(5))) {
            command = child;
        }
    }
    ASSERT_NE(command, nullptr);
    // The party bar is drawn above the message window (11) and the mask (9).
    EXPECT_EQ(character(1000)->getIcon()->getParent()->getZOrder(), 12);
    battle->ccTouchBegan(nullptr, nullptr);
    dynamic_cast<CCControl*>(command->getChildByTag(0))->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(battle->getSelectMode(), 0);
    battle->characterTouchEnded(character(2001));
    EXPECT_EQ(BattleManager::sharedBattleManager()->getCommandKind(), 0);
    EXPECT_EQ(battle->getBattlePhase(), 0);
    host.director()->popScene();
    host.tick(2);
}

// The pack's two quest battle screens as a 480-point window lays them out: each member's icon,
// raised as its turn raises it, its gauges with their digits and its level line stand clear of
// each other and of the command row, all on the screen.
TEST_F(BattleSceneTest, ThePacksStatusStripsStandClearOfTheIconsAndTheCommandRow)
{
    writeStrings("\"CCBSCENEBATTLE_3373_0\" = \"MAX\";\n\"CCBSCENETUTORIALBATTLE_543_0\" = \"MAX\";\n");
    ASSERT_EQ(host.director()->getWinSize().height, 480.f);
    for (const char* file : kPackBattles) {
        ASSERT_NE(openFromPack(file), nullptr) << file;
        std::vector<CCNode*> icons;
        for (int tag : {1000, 1002, 1003, 1004}) {
            ASSERT_NE(character(tag), nullptr) << file << " " << tag;
            icons.push_back(character(tag)->getIcon());
        }
        CCNode* command = nullptr;
        for (unsigned int i = 0; i < battle->getChildrenCount() && !command; ++i) {
            auto* child = static_cast<CCNode*>(battle->getChildren()->objectAtIndex(i));
            command = child->isVisible() && dynamic_cast<CCControl*>(child->getChildByTag(5)) ? child : nullptr;
        }
        ASSERT_NE(command, nullptr) << file;
        CCNode* status = character(1000)->getHpGage()->getParent();
        EXPECT_EQ(reading::partyStripFaults(status, icons, command, CCSpriteQuestIcon::kSelectedRise),
                  std::vector<std::string>())
            << file;
        host.director()->popScene();
        host.tick(2);
    }
}

// Both screens show the dungeon's battle picture whole behind the battle.
TEST_F(BattleSceneTest, ThePacksBattleScreensShowTheDungeonsBackground)
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setBgImage("bg_01");
    for (const char* file : kPackBattles) {
        ASSERT_NE(openFromPack(file), nullptr) << file;
        CCSprite* background = nullptr;
        for (unsigned int i = 0; i < battle->getChildrenCount() && !background; ++i) {
            auto* sprite = dynamic_cast<CCSprite*>(static_cast<CCNode*>(battle->getChildren()->objectAtIndex(i)));
            background = sprite && sprite->getTexture() && sprite->getPositionX() == 160.f ? sprite : nullptr;
        }
        ASSERT_NE(background, nullptr) << file;
        EXPECT_EQ(background->getTexture(), CCTextureCache::sharedTextureCache()->addImage("images/battle/bg_01.png"));
        EXPECT_EQ(background->getContentSize(), CCSize(320, 480)) << file;
        host.director()->popScene();
        host.tick(2);
    }
}

// ---- Command input ----

// The scene with its protected helpers reachable.
class InputBattle : public CCBSceneBattle {
public:
    CREATE_FUNC(InputBattle);
    using CCBSceneBattle::reviceTagNo;
};

// A leader with Bolt (one enemy, 4 MP), Heal (the party) and Storm (all enemies), the
// command panels, the skill window, the tactic panel and the all-target window.
class BattleInputTest : public BattleSceneTest {
protected:
    void openInput(const std::vector<STAGE_INFO>& line, bool confirmAll)
    {
        loadSave("{\"player\": {\"usrId\": 10001, \"tutorial\": 100, \"teamSlot\": 0, \"speed\": 1, \"rank\": 20},"
                 " \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 10, \"now_hp\": 100, \"now_mp\": 40,"
                 " \"skill_ids\": [10100001, 10500001, 10200001, 0]}},"
                 " \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": -1, \"member3\": -1,"
                 " \"member4\": -1}}}");
        SaveOptionData option;
        KvSaveDataManager::sharedSaveDataManager()->getOptionDataFromLocalStrage(&option);
        option.battleFlag3 = confirmAll;
        KvSaveDataManager::sharedSaveDataManager()->setOptionDataFromLocalStrage(&option);
        command = CCNode::create();
        for (int tag = 0; tag < 6; ++tag) {
            command->addChild(CCControlButton::create(), 0, tag);
        }
        allCheck = CCNode::create();
        allCheck->setVisible(false);
        tacticsChange = CCLabelTTF::create();
        tacticsOff = CCLabelTTF::create();
        skills = CCBScenePartsCommonWindow::create();
        skills->setVisible(false);
        panel = CCBScenePartsTacticsChange::create();
        targets = CCBScenePartsTargetListWindow::create();
        for (const auto& m : std::vector<std::pair<const char*, CCNode*>>{
                 {"_command", command}, {"_AllCheckWin", allCheck}, {"_tacticsChange", tacticsChange},
                 {"_tacticsOff", tacticsOff}, {"_ccbSkillWindow", skills}, {"_ccbTacticsChange", panel},
                 {"_ccbTargetWindow", targets}}) {
            pendingMembers.push_back(m);
        }
        battle = InputBattle::create();
        for (const auto& [name, node] : pendingMembers) {
            battle->addChild(node->getParent() ? node->getParent() : node);
            EXPECT_TRUE(battle->onAssignCCBMemberVariable(battle, name, node)) << name;
        }
        pendingMembers.clear();
        openBuilt(line);
        host.advance(1.1f);  // the battle starts; the leader is asked first
        ASSERT_EQ(battle->getBattlePhase(), 1);
    }
    // The input set-up with further members; a node in a holder is added with its holder.
    void openInputWith(const std::vector<std::pair<const char*, CCNode*>>& more)
    {
        for (const auto& m : more) {
            pendingMembers.push_back(m);
        }
        openInput({enemy(kGoblin, 1)}, false);
    }
    void pressCommand(int tag) { press("pressedCommand:", command->getChildByTag(tag)); }
    // The entry of the skill slot, as the skill window hands it over.
    void chooseSkill(int slot)
    {
        CCNode* entry = CCNode::create();
        entry->setTag(slot);
        entry->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
        battle->ccTouchBegan(nullptr, nullptr);
        pressCommand(3);
        battle->ccTouchBegan(nullptr, nullptr);
        skills->pressed(entry);
    }
    int commandKind() const { return BattleManager::sharedBattleManager()->getCommandKind(); }

    CCNode* command = nullptr;
    CCNode* allCheck = nullptr;
    CCLabelTTF* tacticsChange = nullptr;
    CCLabelTTF* tacticsOff = nullptr;
    CCBScenePartsCommonWindow* skills = nullptr;
    CCBScenePartsTacticsChange* panel = nullptr;
    CCBScenePartsTargetListWindow* targets = nullptr;
    std::vector<std::pair<const char*, CCNode*>> pendingMembers;
};

constexpr int kSkillCommand = 2;
constexpr int kDefenseCommand = 1;

TEST_F(BattleInputTest, AllTargetSkillsAreGivenAtOnceOrConfirmedByYesAnIconOrAnEnemy)
{
    enum Confirm { kNone, kYes, kIcon, kEnemy };
    struct Case {
        bool confirmAll;
        int slot;  // 1 Heal (the party), 2 Storm (all enemies)
        Confirm confirm;
        int mode;  // the pending choice after the skill is chosen
    };
    const Case cases[] = {
        {false, 1, kNone, 12},
        {true, 1, kYes, 4},
        {true, 1, kIcon, 4},
        {true, 2, kEnemy, 6},
        {true, 2, kYes, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " confirm " + std::to_string(c.confirm));
        openInput({enemy(kGoblin, 1)}, c.confirmAll);
        chooseSkill(c.slot);
        EXPECT_EQ(battle->getSelectMode(), c.mode);
        EXPECT_EQ(allCheck->isVisible(), c.confirm != kNone);
        if (c.confirm != kNone) {
            EXPECT_EQ(commandKind(), -1);
            EXPECT_EQ(battle->getBattlePhase(), 1);
        }
        battle->ccTouchBegan(nullptr, nullptr);
        switch (c.confirm) {
        case kYes:
            press("pressedAllCheckYes:", nullptr);
            break;
        case kIcon:
            battle->eventTouchEnd(thumbnail->getChildByTag(0), nullptr);
            break;
        case kEnemy:
            battle->characterTouchEnded(character(2000));
            break;
        case kNone:
            break;
        }
        EXPECT_EQ(commandKind(), kSkillCommand);
        EXPECT_EQ(battle->getBattlePhase(), 0);
        EXPECT_FALSE(allCheck->isVisible());
        EXPECT_EQ(battle->getSelectMode(), 12);
        close();
    }
}

TEST_F(BattleInputTest, ASkillBeyondTheActorsMpShowsItsMessageAndGivesNoCommand)
{
    openInput({enemy(kGoblin, 1)}, false);
    savemonsterdata leader = character(1000)->getParam();
    leader.now_mp = 3;
    character(1000)->setParam(leader);
    chooseSkill(0);  // Bolt costs 4
    const std::vector<std::string>& log = BattleManager::sharedBattleManager()->getBattleLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind("35 ", 0), 0u) << log.back();
    EXPECT_EQ(commandKind(), -1);
    EXPECT_EQ(battle->getBattlePhase(), 1);
    close();
}

TEST_F(BattleInputTest, TheNthListEntryNamesTheNthLivingOrFallenBattler)
{
    openInput({enemy(kGoblin, 1), enemy(kGoblin, 2), enemy(kGoblin, 3)}, false);
    savemonsterdata fallen = character(2001)->getParam();
    fallen.now_hp = 0;
    character(2001)->setParam(fallen);
    auto* scene = static_cast<InputBattle*>(battle);
    const struct {
        int n;
        bool fallen;
        int offset;
    } cases[] = {{0, false, 0}, {1, false, 2}, {0, true, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(scene->reviceTagNo(c.n, CCBSceneBattle::kEnemyTagBase, c.fallen), c.offset) << c.n << c.fallen;
    }
    // The attack list's second entry strikes the third enemy.
    pressCommand(0);
    EXPECT_EQ(battle->getSelectMode(), 0);
    CCNode* entry = CCNode::create();
    entry->setTag(1);
    battle->ccTouchBegan(nullptr, nullptr);
    targets->pressed(entry);
    EXPECT_EQ(commandKind(), 0);
    EXPECT_EQ(battle->getBattlePhase(), 0);
    host.advance(3.f);
    EXPECT_LT(character(2002)->getParam().now_hp, character(2000)->getParam().now_hp);
    close();
}

TEST_F(BattleInputTest, ADragOfTheActorsIconBelowItsRestHeightDefends)
{
    for (float drop : {6.f, 4.f}) {
        SCOPED_TRACE(drop);
        openInput({enemy(kGoblin, 1)}, false);
        auto* icon = dynamic_cast<CCSpriteQuestIcon*>(thumbnail->getChildByTag(0));
        icon->setContentSize(CCSize(51, 51));
        const float rest = icon->getPositionY();
        const float viewH = CCDirector::sharedDirector()->getWinSize().height;
        CCTouch* touch = new CCTouch();
        touch->autorelease();
        touch->setTouchInfo(0, icon->getPositionX(), viewH - rest);
        battle->ccTouchBegan(touch, nullptr);
        touch->setTouchInfo(0, icon->getPositionX(), viewH - rest + drop);
        battle->ccTouchMoved(touch, nullptr);
        EXPECT_FLOAT_EQ(icon->getPositionY(), rest - std::min(drop, 5.f));  // held 5 points below at most
        battle->ccTouchEnded(touch, nullptr);
        EXPECT_FLOAT_EQ(icon->getPositionY(), drop > 5.f ? rest : rest + CCSpriteQuestIcon::kSelectedRise);
        EXPECT_EQ(commandKind(), drop > 5.f ? kDefenseCommand : -1);
        EXPECT_EQ(battle->getBattlePhase(), drop > 5.f ? 0 : 1);
        EXPECT_EQ(icon->isSelected(), drop <= 5.f);
        close();
    }
}

TEST_F(BattleInputTest, TheTacticButtonReturnsAnAutomaticBattleToManualInput)
{
    openInput({enemy(kGoblin, 1)}, false);
    pressCommand(2);  // the automatic battle with the saved tactic
    BattleManager* manager = BattleManager::sharedBattleManager();
    EXPECT_EQ(manager->getTactic(), battle->getTactic());
    EXPECT_NE(battle->getTactic(), 5);
    EXPECT_EQ(battle->getBattlePhase(), 0);
    EXPECT_FALSE(tacticsChange->isVisible());
    EXPECT_TRUE(tacticsOff->isVisible());
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleTactic, battle->getTactic());
    pressCommand(5);  // the same touch, during the engine's turn
    EXPECT_EQ(manager->getTactic(), 5);
    EXPECT_TRUE(tacticsChange->isVisible());
    EXPECT_FALSE(tacticsOff->isVisible());
    close();
}

TEST_F(BattleInputTest, TheBackKeyClosesTheTopmostWindowFirst)
{
    // The three windows sit in holders, as in the scene file.
    auto held = [] {
        CCNode* node = CCNode::create();
        CCNode::create()->addChild(node);
        return node;
    };
    CCNode* menuWindow = held();
    CCNode* confirm = held();
    CCNode* mission = held();
    openInputWith({{"_menuWindow", menuWindow}, {"_confirmWindow", confirm}, {"_ccbMissionWindow", mission},
                   {"_menuButton", CCControlButton::create()}});
    press("pressedMenu:", nullptr);
    EXPECT_EQ(battle->getBattlePhase(), 11);
    press("pressedMenuEscape:", nullptr);
    press("pressedMenuMission:", nullptr);
    ASSERT_TRUE(menuWindow->isVisible() && confirm->isVisible() && mission->isVisible());
    battle->keyBackClicked();
    EXPECT_FALSE(mission->isVisible());
    EXPECT_TRUE(confirm->isVisible());
    battle->keyBackClicked();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(menuWindow->isVisible());
    battle->keyBackClicked();
    EXPECT_FALSE(menuWindow->isVisible());
    EXPECT_EQ(battle->getBattlePhase(), 1);
    // The tactic panel, then with nothing open the menu button's own press.
    battle->ccTouchBegan(nullptr, nullptr);
    pressCommand(5);
    ASSERT_TRUE(panel->isVisible());
    battle->keyBackClicked();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(sounds.back(), "se_00003");
    battle->keyBackClicked();
    EXPECT_EQ(battle->getBattlePhase(), 11);
    EXPECT_TRUE(menuWindow->isVisible());
    close();
}

// ---- Revival and purchases ----

class BattleRevivalTest : public BattleSceneTest {
protected:
    BattleRevivalTest()
    {
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
    }
    const FakeHttpSent* sent(const char* path) { return http->lastSent(path); }
    int count(const char* path)
    {
        int n = 0;
        for (const FakeHttpSent& s : http->sent()) {
            n += s.url.find(path) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    SavePlayerData player() const
    {
        SavePlayerData record;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&record);
        return record;
    }
    // A lost battle with the revival offer open (the quest allows two revivals).
    void loseToTheOffer()
    {
        PlayingDungeonManager::sharedPlayingDungeonManager()->setQuestId(10101);
        open({enemy(kGoblin, 1)});
        battle->battleLoseEvent();
        host.advance(0.4f);
        touch();
        ASSERT_EQ(battle->getBattlePhase(), 9);
    }
};

TEST_F(BattleRevivalTest, ARevivalAfterADefeatCountsOnceTheServerAccepts)
{
    struct Case {
        bool byDefeat, accepted;
        const char* flag;
        int countAfter;
    };
    const Case cases[] = {{true, true, "1", 1}, {true, false, "1", 0}, {false, true, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + (c.accepted ? " accepted" : " refused"));
        BattleManager::sharedBattleManager()->setRebirthCount(0);
        http->clearSent();
        http->answer("dungeon/retry", c.accepted ? FakeHttpAnswer::respond(R"({"result_code": 1,
                                                       "player": {"coin": 7}})")
                                                 : FakeHttpAnswer::respond(R"({"result_code": 3})"));
        SavePlayerData record = player();
        record.fstone = 5;
        KvSaveDataManager::sharedSaveDataManager()->setPlayerData(&record);
        if (c.byDefeat) {
            loseToTheOffer();
        } else {
            open({enemy(kGoblin, 1)});
        }
        battle->doPlayerInfoUpdate(kRebirthAll);
        battle->doPlayerInfoUpdate(kRebirthAll);  // refused while the first runs
        EXPECT_EQ(count("dungeon/retry"), 1);
        const FakeHttpSent* request = sent("dungeon/retry");
        ASSERT_NE(request, nullptr);
        EXPECT_NE(request->body.find(std::string("\"rebirth_flag\":\"") + c.flag + "\""), std::string::npos);
        for (const char* field : {"\"retryFlag\":\"1\"", "\"app_id\":100023", "\"item_id\":6666",
                                  "\"item_quantity\":1", "\"client_type\":1", "\"session_key\"", "\"uid\""}) {
            EXPECT_NE(request->body.find(field), std::string::npos) << field;
        }
        host.tick(3);
        EXPECT_EQ(battle->getRebirthCount(), c.countAfter);
        EXPECT_EQ(BattleManager::sharedBattleManager()->getRebirthCount(), c.countAfter);
        if (c.accepted) {
            EXPECT_EQ(player().stone, 7);
            EXPECT_EQ(player().fstone, 5) << "a reply without \"fcoin\" keeps the saved free gems";
        }
        close();
    }
}

TEST_F(BattleRevivalTest, ResultCode82SavesTheBattleBeforeAnythingElse)
{
    for (int code : {82, 3}) {
        SCOPED_TRACE(code);
        KvSaveDataManager::sharedSaveDataManager()->deleteDungeonDataFromLocalStrage();
        http->answer("dungeon/retry", FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(code) + "}"));
        loseToTheOffer();
        battle->doPlayerInfoUpdate(kRebirthOne);
        host.tick(3);
        EXPECT_EQ(FileUtil::isFileExist("D101.bin"), code == 82);
        close();
    }
}

TEST_F(BattleRevivalTest, PaymentResultsOpenTheirDialogsOrAskTheBalance)
{
    struct Case {
        int result;
        bool dialog;
        bool balance;
    };
    const Case cases[] = {{1, false, true}, {2, false, false}, {3, false, false}, {4, true, false},
                          {5, false, false}, {6, true, false}, {8, true, false}};
    http->answer("alliance/zep_balance/get_zep_balance_android",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "balance": {"point": 30, "total_free": 10}})"));
    open({enemy(kGoblin, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        http->clearSent();
        battle->callbackFunc(c.result);
        host.advance(0.4f);
        EXPECT_EQ(battle->getPurchaseDialog(), nullptr) << "half a second later";
        host.advance(0.2f);
        EXPECT_EQ(battle->getPurchaseDialog() != nullptr, c.dialog);
        EXPECT_EQ(count("zep_balance") > 0, c.balance);
        host.tick(3);
        if (c.balance) {
            EXPECT_EQ(player().fstone, 10);
            EXPECT_EQ(player().stone, 20);
        }
        battle->pressedDialogButtonName("buttonGemPurchaseError");
        EXPECT_EQ(battle->getPurchaseDialog(), nullptr);
    }
    close();
}

TEST_F(BattleRevivalTest, AResultForABattleThatWentToLoadingIsDropped)
{
    writeScene("CCBSceneLoading.ccbi");
    open({enemy(kGoblin, 1)});
    battle->doPaymentCoin();
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagBattle), battle);
    battle->pressedDialogButtonName("buttonGemPurchaseTimeout");  // leaves for the loading scene
    host.advance(1.f);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneLoading.ccbi");
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagBattle), nullptr);
    http->clearSent();
    AndroidPay::sharedinstance()->onPayFinish(5);
    host.advance(1.f);
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(BattleRevivalTest, ALegalNoticePressedTwiceOpensOneWebView)
{
    writeScene("CCBSceneWebView.ccbi");
    open({enemy(kGoblin, 1)});
    const unsigned int stack = host.director()->getSceneStackCount();
    battle->pressedShikinKessai(nullptr, 0);
    battle->pressedTokusho(nullptr, 0);
    host.tick(2);
    EXPECT_EQ(host.director()->getSceneStackCount(), stack + 1);
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneWebView.ccbi");
    // Back from the notice: the battle is as it was and takes the back key again.
    host.director()->popScene();
    host.tick(2);
    EXPECT_NE(character(1000), nullptr);
    battle->pressedTokusho(nullptr, 0);
    host.tick(2);
    EXPECT_EQ(host.director()->getSceneStackCount(), stack + 1);
    host.director()->popScene();
    close();
}

TEST_F(BattleRevivalTest, TheConnectionErrorsOkAfterAFailedRetireSendsItAgain)
{
    http->answer("dungeon/escape", FakeHttpAnswer::failure());
    PlayingDungeonManager::sharedPlayingDungeonManager()->setQuestId(10101);
    BattleManager::sharedBattleManager()->setRebirthCount(1);
    open({enemy(kGoblin, 1)});
    battle->battleLoseEvent();
    host.advance(0.4f);
    touch();
    host.tick(3);
    ASSERT_EQ(count("dungeon/escape"), 1);
    ASSERT_EQ(battle->getLastRequestPath(), "dungeon/escape");
    battle->pressedDialogButtonName("http_errdig_ok");
    EXPECT_EQ(count("dungeon/escape"), 2);
    EXPECT_FALSE(battle->isConnectionErrorDialogOpen());
    close();
}

TEST_F(BattleRevivalTest, TheAgeConfirmationSendsTheBirthMonthAndStoresTheAgeGroup)
{
    http->answer("update/registerBirth", FakeHttpAnswer::respond(R"({"result_code": 1, "age_group": 2})"));
    auto* ages = CCBScenePartsPopAgeConfirm::create();
    BattleManager::sharedBattleManager()->setEnemy({enemy(kGoblin, 1)});
    battle = CCBSceneBattle::create();
    battle->addChild(ages);
    ASSERT_TRUE(battle->onAssignCCBMemberVariable(battle, "_ccbPopAgeConfirm", ages));
    openBuilt({enemy(kGoblin, 1)});
    EXPECT_EQ(ages->getDelegate(), battle);
    ages->setYear(CCString::create("1990"));
    ages->setMonth(CCString::create("3"));
    battle->pressedAgeOk(nullptr, 0);
    battle->pressedAgeConfirmYes(nullptr, 0);
    battle->completedPopAgeConfirmAnimationSequenceNamed("SceneConfirmOut");
    const FakeHttpSent* request = sent("update/registerBirth");
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request->body.find("\"birth\":\"19900301\""), std::string::npos) << request->body;
    host.tick(3);
    EXPECT_EQ(player().age_group, 2);
    EXPECT_EQ(player().sum_of_money, 0);
    close();
}

} // namespace
} // namespace ccb_test
