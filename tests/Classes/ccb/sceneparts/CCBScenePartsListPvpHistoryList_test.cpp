// The battle history's rows: the opponent found by the player's own id, the result mark by the
// winner, the time since the battle, the rank icon, the rows of the mode's kinds only and the
// reuse of rows by tag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/PvpHistoryFiles.h"
#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/sceneparts/CCBScenePartsListPvpHistoryList.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistWin.h"
#include "common/KvCommon.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/textures/CCTexture2D.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

using Row = CCBScenePartsButtonPvpHistory;
using List = CCBScenePartsListPvpHistoryList;

constexpr int kSelf = 12345;
constexpr int64_t kNow = 1700000000;

// A battle of the player (attacker or defender) against user "other".
PvpSetupManager::PvpHistoryData battle(int id, int kind, int attacker, int defender, int winner, int64_t ago = 0)
{
    PvpSetupManager::PvpHistoryData h;
    h.battleId = id;
    h.battleKind = kind;
    const auto fill = [id](pvpbattledata::pvpbattleuserinfo& u, int userId, int leader) {
        u.userId = userId;
        u.name = "U" + std::to_string(userId);
        u.rank = userId % 100;
        u.pvpRank = id;
        u.leaderSid = leader;
        u.leaderLevel = 20 + id;
    };
    fill(h.attackerUserInfo, attacker, 100000001);
    fill(h.defenderUserInfo, defender, 100000002);
    h.winnerId = winner;
    h.createTime = kNow - ago;
    return h;
}

class PvpHistoryRowsTest : public WidgetTest {
protected:
    PvpHistoryRowsTest()
    {
        writeHistoryRowFiles(res);
        writeStrings("\"CCBSCENEPARTSBUTTONPVPHISTORY_173_0_135\" = \"%d min\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPHISTORY_177_0_135\" = \"%d h\";\n"
                     "\"CCBSCENEPARTSBUTTONPVPHISTORY_181_0_135\" = \"%d d\";\n");
        for (int rank = 1; rank <= 8; ++rank) {
            res.write("images/layout/icon_arenarank_0" + std::to_string(rank) + ".png",
                      testing_support::pngBytes(10 + rank, 10));
        }
        std::string special = testing_support::slimeJson(100000002, "Idol");
        special.replace(special.find("\"type\": 1"), 9, "\"type\": 8");
        loadMonsters(testing_support::slimeJson() + ", " + special);
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
        KvCommon::setServerClock(kNow);
        pvp = PvpSetupManager::createInstance();
        pvp->historyKind = 4;
    }
    ~PvpHistoryRowsTest() override { PvpSetupManager::deleteInstance(); }
    List* makeList()
    {
        auto* list = List::create();
        list->setContentSize(CCSize(320, 0));
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
    static std::string text(CCLabelBMFont* label) { return label ? label->getString() : "(none)"; }
    static int rankShown(Row* row)
    {
        CCTexture2D* texture = row->_ccbRankSprite->getTexture();
        return texture ? static_cast<int>(texture->getContentSize().width) - 10 : -1;
    }
    static CCSpriteMonsterIcon* iconOf(Row* row)
    {
        return dynamic_cast<CCSpriteMonsterIcon*>(row->m_ccbThumbnail->getChildByTag(Row::kThumbnailTag));
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpHistoryRowsTest, TheOpponentIsTheOtherSideAndTheMarkFollowsTheWinner)
{
    pvp->historyList = {battle(1, 4, kSelf, 501, kSelf), battle(2, 2, 602, kSelf, 602), battle(3, 6, kSelf, 9, 9),
                        battle(0, 3, kSelf, 9, 9), battle(4, 3, 703, kSelf, kSelf)};
    List* list = makeList();
    ASSERT_EQ(list->getButtonNum(), 3) << "other kinds and battle id 0 are not listed";
    EXPECT_FLOAT_EQ(list->getContentSize().height, 3 * 60.f + 25.f);
    struct Expect {
        const char* name;
        const char* level;
        bool won;
        int leader;
        int leaderLevel;
        float y;
    };
    const Expect expected[] = {{"U501", "Lv:1", true, 100000002, 21, 180.f},
                               {"U602", "Lv:2", false, 100000001, 22, 120.f},
                               {"U703", "Lv:3", true, 100000001, 24, 60.f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Row* row = list->getButtonTag(i);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getPositionY(), expected[i].y);
        EXPECT_EQ(text(row->m_ccbUserName), expected[i].name);
        EXPECT_EQ(text(row->m_ccbUserRank), expected[i].level);
        EXPECT_EQ(row->_ccbWin->isVisible(), expected[i].won);
        EXPECT_EQ(row->_ccbLose->isVisible(), !expected[i].won);
        EXPECT_FALSE(row->m_ccbFriendSprite->isVisible());
        ASSERT_NE(iconOf(row), nullptr);
        EXPECT_EQ(iconOf(row)->getMonsterID(), expected[i].leader);
        EXPECT_EQ(iconOf(row)->getLevel(), expected[i].leaderLevel);
        EXPECT_EQ(iconOf(row)->getStyle(), expected[i].leader == 100000002 ? 28 : 8) << "type 8 leaders";
    }
}

TEST_F(PvpHistoryRowsTest, TheTimeSinceTheBattleReadsInMinutesHoursOrDays)
{
    struct Case {
        int64_t ago;
        const char* shown;
    };
    const Case cases[] = {{0, "0 min"},        {59 * 60 + 59, "59 min"}, {3600, "1 h"},       {24 * 3600 - 1, "23 h"},
                          {24 * 3600, "1 d"}, {3 * 24 * 3600 + 5, "3 d"}, {-30, "0 min"}, {-3600, "0 min"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Row::timeSinceText(c.ago), c.shown) << c.ago;
    }
    pvp->historyList = {battle(1, 4, kSelf, 501, kSelf, 24 * 3600)};
    EXPECT_EQ(text(makeList()->getButtonTag(0)->_ccbDateText), "1 d");
}

TEST_F(PvpHistoryRowsTest, TheRankIconIsClampedToTheEightRanks)
{
    for (const int rank : {0, 1, 5, 8, 12}) {
        pvp->historyList = {battle(1, 4, kSelf, 501, kSelf)};
        pvp->historyList[0].defenderUserInfo.pvpRank = rank;
        EXPECT_EQ(rankShown(makeList()->getButtonTag(0)), rank < 1 ? 1 : rank > 8 ? 8 : rank) << rank;
    }
}

TEST_F(PvpHistoryRowsTest, ARebuildRefillsTheRowsInPlaceAndRemovesTheSurplus)
{
    pvp->historyList = {battle(1, 4, kSelf, 501, kSelf), battle(2, 4, kSelf, 502, kSelf),
                        battle(3, 4, kSelf, 503, kSelf)};
    List* list = makeList();
    Row* first = list->getButtonTag(0);
    pvp->historyList = {battle(5, 2, 888, kSelf, kSelf), battle(6, 4, 999, 777, 999)};
    list->reloadContainer();
    EXPECT_EQ(list->getButtonTag(0), first);
    EXPECT_EQ(list->getButtonTag(2), nullptr);
    EXPECT_EQ(list->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(first->getPositionY(), 120.f);
    EXPECT_EQ(text(first->m_ccbUserName), "U888");
    // Neither side is the player: the reused row keeps its labels, the previous row's leader and
    // rank icon, at level 1.
    Row* second = list->getButtonTag(1);
    EXPECT_EQ(text(second->m_ccbUserName), "U502");
    EXPECT_EQ(iconOf(second)->getMonsterID(), 100000001);
    EXPECT_EQ(iconOf(second)->getLevel(), 1);
    EXPECT_EQ(rankShown(second), 5);
}

TEST_F(PvpHistoryRowsTest, PressesAndRowTimelinesReachTheirTargets)
{
    class Presses : public CCBScenePartsListPvpHistoryListDelegate {
    public:
        void selectFriendList(CCBScenePartsListButton* row) override { rows.push_back(row); }
        void thumbnailTapEvent(CCObject*, CCTouch*) override {}
        void thumbnailLongTapEvent(CCObject*, CCTouch*) override {}
        void eventTouchBegan(CCObject*) override {}
        void eventTouchEnd(CCObject*) override { ++iconTouches; }
        void eventTouchMoved(CCObject*) override {}
        void eventLongTimeTouch(CCObject*) override {}
        std::vector<CCBScenePartsListButton*> rows;
        int iconTouches = 0;
    } presses;
    pvp->historyList = {battle(1, 4, kSelf, 501, kSelf), battle(2, 4, kSelf, 502, kSelf)};
    List* list = makeList();
    list->setDelegate(&presses);
    Row* row = list->getButtonTag(1);
    EXPECT_FALSE(row->isVisible()) << "a new row waits for its in-animation";
    row->pressedButton(nullptr, 0);
    row->pressedButtonDetail(nullptr, 0);
    list->eventTouchEnd(iconOf(row), nullptr);
    EXPECT_EQ(presses.rows, (std::vector<CCBScenePartsListButton*>{row, row}));
    EXPECT_EQ(presses.iconTouches, 1);
    list->callMenuSceneIn(0);
    EXPECT_TRUE(row->isVisible());
    list->setDelegate(nullptr);
}

} // namespace
} // namespace ccb_test
