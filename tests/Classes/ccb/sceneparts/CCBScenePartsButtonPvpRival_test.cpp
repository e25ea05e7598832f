// The rival list and its rows, and the opponent row: positions and reuse, the information line
// by battle kind, the ranking turns, the leader's icon style, and the opponent row's turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpOpponent.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

class Selections : public CCBScenePartsListPvpFriendListDelegate {
public:
    void selectFriendList(CCBScenePartsListButton* row) override { rows.push_back(row); }
    void thumbnailTapEvent(CCObject*, CCTouch*) override {}
    void thumbnailLongTapEvent(CCObject*, CCTouch*) override {}
    void eventTouchBegan(CCObject*) override {}
    void eventTouchEnd(CCObject*) override {}
    void eventTouchMoved(CCObject*) override {}
    void eventLongTimeTouch(CCObject*) override {}
    std::vector<CCBScenePartsListButton*> rows;
};

pvpbattledata::pvpbattleuserinfo rival(int userId, const std::string& comment = "hi", int leader = 100000001)
{
    pvpbattledata::pvpbattleuserinfo r;
    r.userId = userId;
    r.name = "R" + std::to_string(userId);
    r.rank = 10 + userId;
    r.pvpRank = 3;
    r.rating = 1500;
    r.leaderSid = leader;
    r.leaderLevel = 7;
    r.comment = comment;
    r.averageMonsterLevel = 40 + userId;
    r.rankingNumber = 12;
    r.win = 5;
    r.lose = 2;
    return r;
}

class PvpRivalRowsTest : public WidgetTest {
protected:
    PvpRivalRowsTest()
    {
        SceneFileWriter row("CCBScenePartsButtonPvpRival");
        row.root().set("contentSize", SceneValue::size(290, 60));
        for (const char* name : {"m_ccbUserRank", "m_ccbUserName", "_ccb_UserRankPoint", "_txt_Header",
                                 "_txt_Comment", "_txt_BattleSec", "_txt_LevelRule"}) {
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
        row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbRankSprite"));
        for (const char* name : {"m_ccbButton", "_ccbButtonDetail"}) {
            row.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, name)
                               .set("preferedSize", SceneValue::size(100, 40))
                               .set("title|1", SceneValue::string("row")));
        }
        std::vector<unsigned char> bytes = row.bytes();
        res.write(CCBScenePartsButtonPvpRival::kFile, std::string(bytes.begin(), bytes.end()));
        writeStrings("\"CCBSCENEPARTSBUTTONPVPRIVAL_163_0\" = \"No comment\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPRIVAL_193_0_135\" = \"Avg Lv %d\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPRIVAL_262_0_135\" = \"%d sec\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPRIVAL_286_0_135\" = \"Lv cap %d\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPOPPONENT_25_0\" = \"%d W %d L\";\n");
        std::string special = testing_support::slimeJson(100000002, "Idol");
        special.replace(special.find("\"type\": 1"), 9, "\"type\": 8");
        loadMonsters(testing_support::slimeJson() + ", " + special);
        pvp = PvpSetupManager::createInstance();
    }
    ~PvpRivalRowsTest() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
    }
    CCBScenePartsListPvpFriendList* makeList()
    {
        auto* list = CCBScenePartsListPvpFriendList::create();
        list->setContentSize(CCSize(320, 0));
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
    static CCBScenePartsButtonPvpRival* rowOf(CCBScenePartsListPvpFriendList* list, int i)
    {
        return dynamic_cast<CCBScenePartsButtonPvpRival*>(list->getButtonTag(i));
    }
    static std::string commentOf(CCBScenePartsButtonPvpRival* row) { return row->_txt_Comment->getString(); }
    void openRanking(bool valid)
    {
        PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
        league->setEventStatus(1);
        league->pvpRank = valid ? 8 : 1;
        league->maxPvpRank = 8;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpRivalRowsTest, RowsStackFromTheTopAndARebuildReusesThemAndDropsTheSurplus)
{
    pvp->rivalList = {rival(1), rival(2), rival(3)};
    auto* list = makeList();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 230.f);
    const float ys[] = {180.f, 120.f, 60.f};
    for (int i = 0; i < 3; ++i) {
        CCBScenePartsButtonPvpRival* row = rowOf(list, i);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getPositionX(), 160.f);
        EXPECT_FLOAT_EQ(row->getPositionY(), ys[i]);
        EXPECT_EQ(std::string(row->m_ccbUserName->getString()), "R" + std::to_string(i + 1));
        EXPECT_EQ(std::string(row->m_ccbUserRank->getString()), "Lv:" + std::to_string(11 + i));
        EXPECT_FALSE(row->_ccb_UserRankPoint->isVisible());
        EXPECT_FALSE(row->_txt_Header->isVisible());
    }
    CCBScenePartsButtonPvpRival* first = rowOf(list, 0);
    CCBScenePartsButtonPvpRival* second = rowOf(list, 1);

    pvp->rivalList = {rival(4), rival(5)};
    list->reloadContainer();
    EXPECT_EQ(list->getChildrenCount(), 2u);
    EXPECT_EQ(rowOf(list, 0), first);
    EXPECT_EQ(rowOf(list, 1), second);
    EXPECT_EQ(rowOf(list, 2), nullptr);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 170.f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 120.f);
    EXPECT_EQ(std::string(first->m_ccbUserName->getString()), "R4");
    EXPECT_EQ(first->m_ccbThumbnail->getChildrenCount(), 1u) << "the old icon is replaced";
}

TEST_F(PvpRivalRowsTest, TheInformationLineFollowsTheBattleKind)
{
    const std::string longComment(300, 'c');
    pvp->rivalList = {rival(1, ""), rival(2, "%s%n"), rival(3, longComment)};
    pvp->battleKind = 1;
    auto* list = makeList();
    EXPECT_EQ(commentOf(rowOf(list, 0)), "No comment");
    EXPECT_EQ(commentOf(rowOf(list, 1)), "%s%n");
    EXPECT_EQ(commentOf(rowOf(list, 2)), longComment);

    pvp->battleKind = 2;
    list->reloadContainer();
    EXPECT_EQ(commentOf(rowOf(list, 0)), "Avg Lv 41");
    EXPECT_TRUE(rowOf(list, 0)->_txt_Comment->isVisible());
}

TEST_F(PvpRivalRowsTest, LeagueRowsTakeTurnsWithTheRankingOnlyWhileItIsOpenAndValid)
{
    struct Case {
        bool league;
        bool open;
        bool valid;
        bool turns;
    };
    for (const Case c : {Case{true, true, true, true}, Case{true, true, false, false}, Case{true, false, true, false},
                         Case{false, true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.league) + std::to_string(c.open) + std::to_string(c.valid));
        PvpRankLeagueInfoManager::deleteInstance();
        if (c.open) {
            openRanking(c.valid);
        }
        pvp->battleKind = c.league ? 6 : 2;
        pvp->rivalList = {rival(1)};
        auto* list = makeList();
        CCBScenePartsButtonPvpRival* row = rowOf(list, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(commentOf(row), "Avg Lv 41");
        int layers = 0;
        for (CCObject* child : *row->_txt_Comment->getParent()->getChildren()) {
            layers += dynamic_cast<CCLayerColor*>(child) ? 1 : 0;
        }
        EXPECT_EQ(layers, c.turns ? 1 : 0);
        EXPECT_EQ(row->_txt_Comment->numberOfRunningActions() > 0, c.turns);
        list->removeFromParent();
    }
}

TEST_F(PvpRivalRowsTest, LeaderIconsTakeTheStyleOfTheirMonsterType)
{
    pvp->rivalList = {rival(1, "a", 100000001), rival(2, "b", 100000002)};
    auto* list = makeList();
    const int styles[] = {8, 28};
    for (int i = 0; i < 2; ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(
            rowOf(list, i)->m_ccbThumbnail->getChildByTag(CCBScenePartsButtonPvpRival::kThumbnailTag));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getStyle(), styles[i]);
        EXPECT_EQ(icon->getLevel(), 7);
    }
}

TEST_F(PvpRivalRowsTest, ConditionRowsShowTheAverageLevelAndPressesReachTheDelegate)
{
    pvp->setBattleStyle(CCBScenePartsListPvpFriendList::kConditionStyle);
    pvp->battleKind = 1;
    pvpbattledata::EnemyOptionInfo enemy;
    enemy.userId = 9;
    enemy.name = "E9";
    enemy.averageMonsterLevel = 33;
    enemy.leaderSid = 100000001;
    pvp->enemyList = {enemy};
    pvp->rivalList = {rival(1), rival(2)};
    auto* list = makeList();
    ASSERT_EQ(list->getChildrenCount(), 1u);
    CCBScenePartsButtonPvpRival* row = rowOf(list, 0);
    EXPECT_EQ(std::string(row->m_ccbUserName->getString()), "E9");
    EXPECT_EQ(commentOf(row), "Avg Lv 33");

    row->setVisible(true);
    row->pressedButton(row->m_ccbButton, 0);
    Selections selections;
    list->setDelegate(&selections);
    row->pressedButton(row->m_ccbButton, 0);
    row->pressedButtonDetail(row->_ccbButtonDetail, 0);
    EXPECT_EQ(selections.rows, (std::vector<CCBScenePartsListButton*>{row, row}));
    list->setButtonsTouchEnabled(false);
    EXPECT_FALSE(row->m_ccbButton->isTouchEnabled());
    EXPECT_FALSE(list->isRivalButtonTouching());
}

TEST_F(PvpRivalRowsTest, RuleLabelsFormatTheirValues)
{
    pvp->rivalList = {rival(1)};
    CCBScenePartsButtonPvpRival* row = rowOf(makeList(), 0);
    row->setBattleSec(30);
    EXPECT_EQ(std::string(row->_txt_BattleSec->getString()), "30 sec");
    row->setLevelRule(2, 50);
    EXPECT_EQ(std::string(row->_txt_LevelRule->getString()), "Lv cap 50");
    row->setLevelRule(5, 60);
    EXPECT_EQ(std::string(row->_txt_LevelRule->getString()), "Lv cap 50") << "an unknown rule changes nothing";
}

class PvpOpponentRowTest : public WidgetTest {
protected:
    CCBScenePartsButtonPvpOpponent* readRow(bool withRecord)
    {
        writeStrings("\"CCBSCENEPARTSBUTTONPVPOPPONENT_25_0\" = \"%d W %d L\";\n");
        return readWidget<CCBScenePartsButtonPvpOpponent>("CCBScenePartsButtonPvpOpponent", [&](SceneFileWriter& f) {
            f.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbMessage"));
            if (withRecord) {
                f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccb_RecordText"));
            }
        });
    }
};

TEST_F(PvpOpponentRowTest, TheMessageTakesTurnsWithTheRecordAndOnlyTheFirstStartCounts)
{
    CCBScenePartsButtonPvpOpponent* row = readRow(true);
    ASSERT_NE(row, nullptr);
    row->setRecordText(3, 4);
    EXPECT_EQ(std::string(row->_ccb_RecordText->getString()), "3 W 4 L");
    row->_ccbMessage->setVisible(false);
    row->alternateMessage();
    host.advance(1.f);
    row->alternateMessage();
    host.advance(1.1f);
    EXPECT_TRUE(row->_ccb_RecordText->isVisible()) << "fading out";
    host.advance(0.15f);
    EXPECT_FALSE(row->_ccb_RecordText->isVisible());
    EXPECT_TRUE(row->_ccbMessage->isVisible());
    host.advance(2.f);
    EXPECT_TRUE(row->_ccb_RecordText->isVisible());
    EXPECT_FALSE(row->_ccbMessage->isVisible());
    host.advance(2.f);
    EXPECT_FALSE(row->_ccb_RecordText->isVisible()) << "a second start would have swapped twice";
    EXPECT_TRUE(row->_ccbMessage->isVisible());
}

TEST_F(PvpOpponentRowTest, AFileWithoutTheRecordLineIgnoresTheRecordText)
{
    CCBScenePartsButtonPvpOpponent* row = readRow(false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_ccb_RecordText, nullptr);
    row->setRecordText(1, 2);
    row->alternateMessage();
    host.advance(5.f);
    EXPECT_TRUE(row->isAlternating());
}

} // namespace
} // namespace ccb_test
