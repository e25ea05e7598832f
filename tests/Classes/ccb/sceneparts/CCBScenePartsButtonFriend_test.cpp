// Friend rows and the helper and friend lists: heights, badges, last-activity texts, sorting,
// the message turns and the forwarding of presses.

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/sceneparts/CCBScenePartsListFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsListFriendList.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "engine/base/CCClock.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "engine/core/CCLayer.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

class Selections : public CCBScenePartsListFriendHelpDelegate, public CCBScenePartsListFriendListDelegate {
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

GuestUserData guest(int userId, int favorite = 0, int monster = 100000001)
{
    GuestUserData g;
    g.userId = userId;
    g.name = "P" + std::to_string(userId);
    g.message = "hello";
    g.rank = userId;
    g.favorite = favorite;
    g.friendType = 1;
    g.point = 10;
    g.leader.serialid = monster;
    g.leader.lv = 5;
    return g;
}

class FriendRowsTest : public WidgetTest {
protected:
    FriendRowsTest()
    {
        SceneFileWriter row("CCBScenePartsButtonFriend");
        row.root().set("contentSize", SceneValue::size(290, 60));
        const char* labels[] = {"m_ccbUserRank", "m_ccbUserName", "m_ccbLastPlayTime", "m_ccbFriendFriendCount",
                                "m_ccbLabelRemaining", "_ccbAveragePartyLevel"};
        for (const char* name : labels) {
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"m_ccbThumbnail", "m_ccbFriendPointNode", "m_ccbAdvPointNode", "m_ccbNewNode"}) {
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "m_ccbFriendSprite"));
        row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbMessage"));
        for (const char* name : {"m_ccbButton", "_ccbButtonDetail"}) {
            row.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, name)
                               .set("preferedSize", SceneValue::size(100, 40))
                               .set("title|1", SceneValue::string("row")));
        }
        std::vector<unsigned char> bytes = row.bytes();
        res.write(CCBScenePartsButtonFriend::kFile, std::string(bytes.begin(), bytes.end()));
        writeStrings("\"CCBSCENEPARTSLISTFRIENDLIST_564_0\" = \"%d min\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDLIST_568_0\" = \"%d Hr(s)\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDLIST_572_0\" = \"%d Day(s)\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDHELP_491_0\" = \"%d min\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDHELP_495_0\" = \"%d Hr(s)\";\n");
        std::string other = testing_support::slimeJson(100000002, "Bat");
        other.replace(other.find("\"type\": 1"), 9, "\"type\": 3");
        loadMonsters(testing_support::slimeJson() + ", " + other);
        KvCommon::setServerClock(1700000000);
    }
    template <class T>
    T* makeList()
    {
        T* list = T::create();
        list->setContentSize(CCSize(320, 0));
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
    static std::vector<int> userOrder(CCNode* list)
    {
        std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(list);
        std::sort(rows.begin(), rows.end(), [](CCNode* a, CCNode* b) { return a->getPositionY() > b->getPositionY(); });
        std::vector<int> ids;
        for (CCBScenePartsButtonFriend* row : rows) {
            ids.push_back(friendrows::intValue(row->getUserInfo(), "userId"));
        }
        return ids;
    }
};

TEST_F(FriendRowsTest, EmptyListsHaveTheirBaseHeightsAndTheFooterComesOnlyWithRows)
{
    EXPECT_FLOAT_EQ(makeList<CCBScenePartsListFriendHelp>()->getContentSize().height, 50.f);
    auto* friends = makeList<CCBScenePartsListFriendList>();
    EXPECT_FLOAT_EQ(friends->getContentSize().height, 130.f);
    EXPECT_EQ(friends->getFooterLabel(), nullptr);

    CCBSceneFriendsList::m_GuestList = {guest(1), guest(2)};
    friends->reloadContainer();
    ASSERT_NE(friends->getFooterLabel(), nullptr);
    EXPECT_EQ(friends->getChildByTag(CCBScenePartsListFriendList::kFooterTag), friends->getFooterLabel());
    EXPECT_FLOAT_EQ(friends->getFooterLabel()->getPositionY(), 250.f - 50.f - 60.f - 70.f);
    CCBScenePartsButtonFriend* first = friends->getButtonTag(0);
    friends->reloadContainer();
    EXPECT_EQ(friends->getButtonTag(0), first) << "a row that still exists is filled again";
    EXPECT_EQ(friendrows::rowsOf(friends).size(), 2u);

    CCBSceneFriendsList::m_GuestList.clear();
    friends->reloadContainer();
    EXPECT_TRUE(friendrows::rowsOf(friends).empty());
    EXPECT_FALSE(friends->getFooterLabel()->isVisible());
}

TEST_F(FriendRowsTest, LastActivityCountsMinutesHoursAndDaysWithEnglishPlurals)
{
    auto* list = makeList<CCBScenePartsListFriendList>();
    const long long now = KvCommon::getServerClock();
    const struct {
        long long minutesAgo;
        const char* text;
    } cases[] = {{-5, "0 min"},   {59, "59 min"},   {60, "1 Hr"},    {120, "2 Hrs"},
                 {1439, "23 Hrs"}, {1440, "1 Day"}, {2880, "2 Days"}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(list->getLastPlayTimeStr(now - c.minutesAgo * 60)), c.text) << c.minutesAgo;
    }
    EXPECT_EQ(std::string(list->getLastPlayTimeStr(now - 3000000000LL)), "34722 Days") << "beyond 32 bits";
}

// As the friend pop-up's record texts: a text without the English plural placeholder is kept.
TEST_F(FriendRowsTest, AnEnglishTextWithoutThePluralPlaceholderIsKept)
{
    writeStrings("\"CCBSCENEPARTSLISTFRIENDLIST_568_0\" = \"%d hours\";\n"
                 "\"CCBSCENEPARTSLISTFRIENDLIST_572_0\" = \"%d days\";\n"
                 "\"CCBSCENEPARTSLISTFRIENDHELP_491_0\" = \"%d min\";\n"
                 "\"CCBSCENEPARTSLISTFRIENDHELP_495_0\" = \"%d hours\";\n");
    auto* friends = makeList<CCBScenePartsListFriendList>();
    auto* helpers = makeList<CCBScenePartsListFriendHelp>();
    const long long now = KvCommon::getServerClock();
    Random::seed48(1);
    const long m = Random::lrand48() % 700 + 1;
    const struct {
        const char* what;
        std::function<std::string()> text;
        std::string expected;
    } cases[] = {
        {"friend hours", [&] { return std::string(friends->getLastPlayTimeStr(now - 7200)); }, "2 hours"},
        {"friend days", [&] { return std::string(friends->getLastPlayTimeStr(now - 3 * 86400)); }, "3 days"},
        {"helper", [&] { Random::seed48(1); return std::string(helpers->getLastPlayTimeStr(0)); },
         m <= 59 ? std::to_string(m) + " min" : std::to_string(m / 60) + " hours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text(), c.expected) << c.what;
    }
}

TEST_F(FriendRowsTest, TheHelperTextIsAFreshRandomFigureWhateverTheTime)
{
    auto* list = makeList<CCBScenePartsListFriendHelp>();
    for (long seed : {1L, 2L, 3L, 4L}) {
        Random::seed48(seed);
        const long m = Random::lrand48() % 700 + 1;
        const std::string expected = m <= 59 ? std::to_string(m) + " min"
                                              : std::to_string(m / 60) + (m / 60 <= 1 ? " Hr" : " Hrs");
        Random::seed48(seed);
        EXPECT_EQ(std::string(list->getLastPlayTimeStr(0)), expected) << seed;
    }
}

TEST_F(FriendRowsTest, HelperRowsShowBadgesTheFavouriteMarkOnlyForOneAndNoPointsInSpecialAreas)
{
    GuestUserData stranger = guest(3);
    stranger.friendType = 0;
    GuestUserData noPoint = guest(4);
    noPoint.point = 0;
    FriendHelpList::guestList = {guest(1, 1), guest(2, 2), stranger, noPoint};
    auto* list = makeList<CCBScenePartsListFriendHelp>();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 4 * 60.f + 50.f);
    CCBScenePartsButtonFriend* favourite = list->getButtonTag(0);
    ASSERT_NE(favourite, nullptr);
    EXPECT_FALSE(favourite->isVisible()) << "hidden until its scene-in";
    EXPECT_FLOAT_EQ(favourite->getPositionY(), 240.f);
    EXPECT_EQ(std::string(favourite->m_ccbUserRank->getString()), "Lv:1");
    ASSERT_NE(friendrows::iconOf(favourite), nullptr);
    EXPECT_TRUE(friendrows::iconOf(favourite)->getFavorite());
    EXPECT_FALSE(friendrows::iconOf(list->getButtonTag(1))->getFavorite()) << "favorite 2 shows no mark";
    EXPECT_TRUE(favourite->m_ccbFriendPointNode->isVisible());
    EXPECT_FALSE(favourite->m_ccbAdvPointNode->isVisible());
    EXPECT_TRUE(list->getButtonTag(2)->m_ccbAdvPointNode->isVisible());
    EXPECT_FALSE(list->getButtonTag(2)->m_ccbFriendSprite->isVisible());
    EXPECT_FALSE(list->getButtonTag(3)->m_ccbFriendPointNode->isVisible()) << "no points with this player";

    for (int area : {900, 999}) {
        SaveQuestInfoData info;
        info.area = area;
        save()->setQuestInfoData(&info);
        list->reloadContainer();
        EXPECT_FALSE(list->getButtonTag(0)->m_ccbFriendPointNode->isVisible()) << area;
        EXPECT_FALSE(list->getButtonTag(2)->m_ccbAdvPointNode->isVisible()) << area;
    }
}

TEST_F(FriendRowsTest, SortingPutsTheLargerKeyFirstAndOnAFullTieTheLaterRow)
{
    CCBSceneFriendsList::m_GuestList = {guest(1), guest(2, 1), guest(3), guest(4, 1)};
    CCBSceneFriendsList::m_GuestList[2].friend_active = 1700000000;  // kept on the record as a time
    auto* friends = makeList<CCBScenePartsListFriendList>();
    friends->sortList(1);
    EXPECT_EQ(userOrder(friends).front(), 3) << "the latest activity first";
    friends->sortList(0);
    EXPECT_EQ(userOrder(friends), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(friendrows::iconOf(friends->getButtonTag(0))->getStyle(), 6);
    friends->sortList(3);
    EXPECT_EQ(userOrder(friends), (std::vector<int>{4, 3, 2, 1})) << "by rank";
    EXPECT_EQ(friendrows::iconOf(friends->getButtonTag(0))->getStyle(), 8);

    FriendHelpList::guestList = {guest(1, 0, 100000002), guest(2), guest(3, 0, 100000002)};
    auto* helpers = makeList<CCBScenePartsListFriendHelp>();
    helpers->sortList(5);
    EXPECT_EQ(userOrder(helpers), (std::vector<int>{2, 3, 1})) << "the lower attribute first";
    EXPECT_EQ(save()->getSaveOptionData().sortTargetFriend, 5);
    EXPECT_EQ(friendrows::iconOf(helpers->getButtonTag(0))->getStyle(), 10);
}

TEST_F(FriendRowsTest, HelperTiesFallToTheKeyChainAndLastToTheLaterPosition)
{
    auto row = [](int userId, int favorite, int level, int active) {
        GuestUserData g = guest(userId, favorite);
        g.rank = 1;
        g.leader.lv = level;
        g.friend_active = active;
        return g;
    };
    FriendHelpList::guestList = {row(1, 0, 5, 50), row(2, 1, 5, 0), row(3, 0, 9, 0),
                                 row(4, 0, 5, 0),  row(5, 1, 9, 100), row(6, 0, 5, 0)};
    auto* helpers = makeList<CCBScenePartsListFriendHelp>();
    const struct {
        int target;
        std::vector<int> order;
    } cases[] = {
        {0, {5, 2, 3, 1, 6, 4}},  // favourite, then level, then activity; 4 and 6 tie throughout
        {1, {5, 1, 2, 3, 6, 4}},  // activity, then favourite
        {2, {5, 3, 2, 1, 6, 4}},  // level, then favourite
    };
    for (const auto& c : cases) {
        helpers->sortList(c.target);
        EXPECT_EQ(userOrder(helpers), c.order) << "target " << c.target;
    }
}

TEST_F(FriendRowsTest, TheMessageTakesTurnsWithTheLastActivityAndOnlyTheFirstStartCounts)
{
    CCBSceneFriendsList::m_GuestList = {guest(1)};
    auto* list = makeList<CCBScenePartsListFriendList>();
    CCBScenePartsButtonFriend* row = list->getButtonTag(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isAlternating());
    row->alternateMessageForSearch();
    EXPECT_TRUE(row->m_ccbLastPlayTime->isVisible());
    EXPECT_FALSE(row->_ccbMessage->isVisible());
    host.advance(2.1f);
    EXPECT_TRUE(row->m_ccbLastPlayTime->isVisible()) << "fading out";
    host.advance(0.2f);
    EXPECT_FALSE(row->m_ccbLastPlayTime->isVisible());
    EXPECT_TRUE(row->_ccbMessage->isVisible());
    EXPECT_TRUE(row->m_ccbFriendFriendCount->isVisible()) << "the search turns never started";
    host.advance(2.f);
    EXPECT_TRUE(row->m_ccbLastPlayTime->isVisible());
    EXPECT_FALSE(row->_ccbMessage->isVisible());
}

TEST_F(FriendRowsTest, RowAndDetailPressesReachTheDelegateOnlyWhileOneIsSet)
{
    CCBSceneFriendsList::m_GuestList = {guest(1)};
    auto* list = makeList<CCBScenePartsListFriendList>();
    CCBScenePartsButtonFriend* row = list->getButtonTag(0);
    ASSERT_NE(row, nullptr);
    row->setVisible(true);
    row->pressedButton(row->m_ccbButton, 0);
    Selections selections;
    list->setDelegate(&selections);
    row->pressedButton(row->m_ccbButton, 0);
    row->pressedButtonDetail(row->_ccbButtonDetail, 0);
    EXPECT_EQ(selections.rows, (std::vector<CCBScenePartsListButton*>{row, row}));
}

TEST_F(FriendRowsTest, RankingLabelsGoOnALayerBesideTheAverageLevel)
{
    writeStrings("\"PVPUTILS_56_0_135\" = \"No.%d\";\n\"PVPUTILS_70_0_135\" = \"%d:%dW%dL\";\n"
                 "\"PVPUTILS_84_0_135\" = \"R\";\n\"LANGUAGEFONT_S\" = \"s.fnt\";\n"
                 "\"LANGUAGEFONT_SS\" = \"ss.fnt\";\n");
    setClearFlag(true);
    res.write("icon.png", testing_support::pngBytes(24, 24));
    auto makeRow = [&] {
        CCBScenePartsButtonFriend* row = CCBScenePartsButtonFriend::readFile();
        scene->addChild(row);
        row->_ccbAveragePartyLevel->setPosition(CCPoint(40, 20));
        return row;
    };
    auto lastChild = [](CCNode* node) { return static_cast<CCNode*>(node->getChildren()->lastObject()); };
    auto labelsOf = [](CCNode* layer) {
        std::vector<CCLabelBMFont*> labels;
        for (CCObject* child : *layer->getChildren()) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(child)) {
                labels.push_back(label);
            }
        }
        return labels;
    };

    CCBScenePartsButtonFriend* plain = makeRow();
    const unsigned int before = plain->getChildrenCount();
    plain->setRankingLabel(2, 3, 1);
    ASSERT_EQ(plain->getChildrenCount(), before + 1);
    auto* layer = dynamic_cast<CCLayerColor*>(lastChild(plain));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), CCSize(0, 0));
    std::vector<CCLabelBMFont*> labels = labelsOf(layer);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_STREQ(labels[0]->getString(), "No.2");
    EXPECT_EQ(labels[0]->getPosition(), CCPoint(40, 20));
    EXPECT_EQ(labels[0]->getAnchorPoint(), CCPoint(0, 0.5f));
    EXPECT_STREQ(labels[1]->getString(), "4:3W1L");
    EXPECT_STREQ(labels[1]->getFntFile(), "s.fnt");
    EXPECT_EQ(labels[1]->getPosition(), CCPoint(129, 20));
    EXPECT_EQ(labels[1]->getAnchorPoint(), CCPoint(1, 0.5f));
    host.advance(0.3f);
    EXPECT_EQ(plain->_ccbAveragePartyLevel->getOpacity(), 255);
    EXPECT_EQ(labels[0]->getDisplayedOpacity(), 0) << "the layer passes its opacity on";
    host.advance(1.25f);
    EXPECT_EQ(plain->_ccbAveragePartyLevel->getOpacity(), 0);
    EXPECT_EQ(labels[0]->getDisplayedOpacity(), 255);

    CCBScenePartsButtonFriend* event = makeRow();
    event->setRankingLabelForEventRankingPanel(1, 2, 0, "", false, "icon.png");
    labels = labelsOf(lastChild(event));
    ASSERT_EQ(labels.size(), 3u);
    CCNode* icon = static_cast<CCNode*>(lastChild(event)->getChildren()->objectAtIndex(0));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getPosition(), CCPoint(40, 20));
    EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 64.f);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 20.f + labels[0]->getContentSize().height / 2);
    EXPECT_STREQ(labels[1]->getFntFile(), "ss.fnt");
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 20.f - labels[1]->getContentSize().height / 2);
    EXPECT_STREQ(labels[2]->getString(), "R -- ");
    EXPECT_EQ(labels[2]->getPosition(), labels[1]->getPosition());
    EXPECT_EQ(labels[1]->numberOfRunningActions(), 1u);
    EXPECT_EQ(labels[2]->numberOfRunningActions(), 1u);

    CCBScenePartsButtonFriend* total = makeRow();
    total->setRankingLabelForTotalRankingPanel(5, 0, 0, true, "icon.png");
    labels = labelsOf(lastChild(total));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 64.f);
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 20.f - labels[1]->getContentSize().height / 2 + 1.f);
    EXPECT_EQ(labels[0]->numberOfRunningActions() + labels[1]->numberOfRunningActions(), 0u);

    CCBScenePartsButtonFriend* orphan = makeRow();
    orphan->_ccbAveragePartyLevel->removeFromParent();
    const unsigned int orphanChildren = orphan->getChildrenCount();
    orphan->setRankingLabel(1, 1, 1);
    orphan->setRankingLabelForEventRankingPanel(1, 1, 1, "2", true, "icon.png");
    orphan->setRankingLabelForTotalRankingPanel(1, 1, 1, true, "icon.png");
    EXPECT_EQ(orphan->getChildrenCount(), orphanChildren);
}

} // namespace
} // namespace ccb_test
