// Login stamp cards: the stamp cell, the total card page, the card overview with its arrows and
// pages, the consecutive card of the login bonus scene and the two reward pop-ups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsEtcCheckLoginBonus.h"
#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"
#include "ccb/sceneparts/CCBScenePartsLoginReawardNext.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"
#include "ccb/sceneparts/CCBScenePartsStampPanel.h"
#include "ccb/sceneparts/CCBScenePartsStampScrollPart.h"
#include "data/MasterLoginBonusDataSet.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

const char* const kStampFile = "interface/sceneparts/CCBScenePartsLoginStamp.ccb";

class StampHost : public CCBScenePartsStampOverviewDelegate {
public:
    void closeStampOverview() override { ++closes; }
    void showRewardDetail(CCBScenePartsLoginStamp* stamp) override { shown.push_back(stamp); }
    int closes = 0;
    std::vector<CCBScenePartsLoginStamp*> shown;
};

// A total row: day, gold, friend points, gems, monster 1, monster 2, key.
std::string row(int day, int gold, int friends, int coin, int m1 = 0, int m2 = 0, int key = -1)
{
    return "\"" + std::to_string(day) + "\": {\"gold\": " + std::to_string(gold) +
           ", \"friend_point\": " + std::to_string(friends) + ", \"coin\": " + std::to_string(coin) +
           ", \"monster1_id\": " + std::to_string(m1) + ", \"monster2_id\": " + std::to_string(m2) +
           ", \"monster3_id\": 0, \"map_key_id\": " + std::to_string(key) + ", \"map_key_count\": 1}";
}

class StampTest : public WidgetTest {
protected:
    StampTest()
    {
        for (const char* base : {"icon_login_300gem_s", "icon_login_100gem_s", "icon_login_gold_s",
                                 "icon_login_friend_s", "icon_login_key_3_s"}) {
            for (const char* form : {"", "_blank"}) {
                res.write(std::string("images/layout/") + base + form + ".png", testing_support::pngBytes(4, 4));
            }
        }
        writeStringsFile();
        writeStamp();
        writePage();
        writeOverview();
        writePanel();
    }
    void writeStringsFile()
    {
        writeStrings(R"("CCBSCENEPARTSSTAMPSCROLLPART_123_0" = "Day %d";)");
    }
    void write(const std::string& name, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(name, std::string(bytes.begin(), bytes.end()));
    }
    void writeStamp()
    {
        SceneFileWriter file("CCBScenePartsLoginStamp");
        for (const char* timeline : {"None", "Now", "Already", "AlreadySmall"}) {
            file.addSequence(timeline, 0.5f);
        }
        file.root().set("tag", SceneValue::integer(0));
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
        write("interface/sceneparts/CCBScenePartsLoginStamp.ccbi", file);
    }
    static SceneNode stampNode() { return SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile(kStampFile)); }
    void writePage()
    {
        SceneFileWriter file("CCBScenePartsStampScrollPart");
        SceneNode rewards("CCNode");
        rewards.member(kSceneTargetDocumentRoot, "_ccbRewards");
        for (int tag = 1; tag <= 10; ++tag) {
            SceneNode inner("CCNode");
            inner.set("tag", SceneValue::integer(0));
            inner.add(stampNode());
            inner.add(SceneNode("CCLabelBMFont").set("tag", SceneValue::integer(1)));
            rewards.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)).set("visible", SceneValue::check(false)).add(inner));
        }
        file.root().add(rewards);
        write(CCBScenePartsStampOverview::kPageFile, file);
    }
    // The card number (the file says "file") and the eight consecutive days.
    static void addCard(SceneFileWriter& file)
    {
        file.root().add(
            SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbIterationNum").set("string", SceneValue::text("file")));
        SceneNode rush("CCNode");
        rush.member(kSceneTargetDocumentRoot, "_ccbRushRewards");
        for (int tag = 1; tag <= 8; ++tag) {
            rush.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)).add(stampNode()));
        }
        file.root().add(rush);
    }
    void writeOverview()
    {
        SceneFileWriter file("CCBScenePartsStampOverview");
        addCard(file);
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteLeft"));
        file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteRight"));
        file.root().add(SceneNode("CCBScenePartsCommonListView").member(kSceneTargetDocumentRoot, "_ccbScrollView"));
        SceneNode paging("CCNode");
        paging.member(kSceneTargetDocumentRoot, "_ccbPagingNode");
        for (int tag = 0; tag <= 2; ++tag) {
            paging.add(SceneNode("CCNode").set("tag", SceneValue::integer(tag)));
        }
        file.root().add(paging);
        file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbCloseButton"));
        write("interface/sceneparts/CCBScenePartsStampOverview.ccbi", file);
    }
    void writePanel()
    {
        SceneFileWriter file("CCBScenePartsStampPanel");
        addCard(file);
        write("interface/sceneparts/CCBScenePartsStampPanel.ccbi", file);
    }
    // Eight consecutive days: gold, except day 3 (a key only) and day 6 (the monster).
    void loadTables(const std::string& totalRows)
    {
        std::string rush;
        for (int day = 1; day <= 8; ++day) {
            rush += (day > 1 ? ", " : "") + (day == 3   ? row(day, 0, 0, 0, 0, 0, 3)
                                             : day == 6 ? row(day, 0, 0, 0, 100000001)
                                                        : row(day, 100 * day, 0, 0));
        }
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}, \"power_up_data\": {}}, \"user\": {\"login_bonus_daily\": {" + rush +
                   "}, \"login_bonus_total\": {" + totalRows + "}}}");
    }
    static std::string totalRows(int count)
    {
        std::string rows;
        for (int day = 1; day <= count; ++day) {
            rows += (day > 1 ? ", " : "") + row(day, 10, 0, 0);
        }
        return rows;
    }
    template <class T>
    T* read(const char* file)
    {
        auto* part = dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
        if (part) {
            scene->addChild(part);
        }
        return part;
    }
    CCBScenePartsStampOverview* overview(int rushCount, int totalCount)
    {
        auto* part = read<CCBScenePartsStampOverview>("interface/sceneparts/CCBScenePartsStampOverview.ccbi");
        if (part) {
            part->setDelegate(&stampHost);
            LoginBonusData data;
            data.rushCount = rushCount;
            data.totalCount = totalCount;
            part->init(data);
        }
        return part;
    }
    static CCBScenePartsLoginStamp* rushStamp(CCBScenePartsStampOverview* part, int day)
    {
        return static_cast<CCBScenePartsLoginStamp*>(part->getRushStamps()->objectAtIndex(static_cast<unsigned>(day - 1)));
    }
    static std::string running(CCNode* node)
    {
        auto* manager = dynamic_cast<CCBAnimationManager*>(node->getUserObject());
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static std::string picture(CCBScenePartsLoginStamp* stamp)
    {
        CCSprite* icon = stamp->getIcon();
        if (!icon || !icon->isVisible() || !icon->getTexture()) {
            return "";
        }
        const std::string path = icon->getTexture()->getPath();
        return path.substr(path.find("images/"));
    }
    static std::vector<bool> markers(CCBScenePartsStampOverview* part)
    {
        std::vector<bool> out;
        for (int tag = 0; tag <= 2; ++tag) {
            out.push_back(part->getPagingNode()->getChildByTag(tag)->isVisible());
        }
        return out;
    }
    static CCSpriteMonsterIcon* monsterBeside(CCBScenePartsLoginStamp* stamp)
    {
        CCArray* children = stamp->getIcon()->getParent()->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(children->objectAtIndex(i))) {
                return icon;
            }
        }
        return nullptr;
    }

    StampHost stampHost;
};

TEST_F(StampTest, TheConsecutiveCardShowsTheCardNumberAndTheTakenDaysOfTheCurrentCard)
{
    loadTables(totalRows(5));
    const struct {
        int rushCount;
        const char* card;
        int taken;
    } cases[] = {{0, "1", 0}, {8, "2", 0}, {13, "2", 5}, {3, "1", 3}};
    for (const auto& c : cases) {
        CCBScenePartsStampOverview* part = overview(c.rushCount, 1);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(std::string(part->getIterationNum()->getString()), c.card) << c.rushCount;
        ASSERT_EQ(part->getRushStamps()->count(), 8u);
        for (int day = 1; day <= 8; ++day) {
            CCBScenePartsLoginStamp* stamp = rushStamp(part, day);
            const bool taken = day <= c.taken;
            EXPECT_EQ(stamp->getKind(), 0);
            EXPECT_EQ(stamp->getData().day, day);
            EXPECT_EQ(running(stamp), taken ? "AlreadySmall" : "None") << c.rushCount << " day " << day;
            if (day == 6) {
                EXPECT_NE(monsterBeside(stamp), nullptr) << "the monster day shows the monster icon";
                EXPECT_FALSE(stamp->getIcon()->isVisible());
                continue;
            }
            const std::string base = day == 3 ? "images/layout/icon_login_key_3_s" : "images/layout/icon_login_gold_s";
            EXPECT_EQ(picture(stamp), base + (taken ? "_blank" : "") + ".png") << c.rushCount << " day " << day;
        }
        part->removeFromParentAndCleanup(true);
    }
}

TEST_F(StampTest, ThaiKeepsTheCardNumberOfTheSceneFile)
{
    loadTables(totalRows(5));
    DungeonClearInfo::setCurrentLanguage(1);
    CCBScenePartsStampOverview* part = overview(13, 1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::string(part->getIterationNum()->getString()), "file");
    auto* panel = read<CCBScenePartsStampPanel>("interface/sceneparts/CCBScenePartsStampPanel.ccbi");
    ASSERT_NE(panel, nullptr);
    panel->init(13);
    EXPECT_EQ(std::string(panel->getIterationNum()->getString()), "file");
}

TEST_F(StampTest, PagesArrowsAndMarkersFollowTheTotalCount)
{
    loadTables(totalRows(25));
    CCBScenePartsStampOverview* part = overview(1, 14);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getPageCount(), 3);
    EXPECT_EQ(part->getCurrentPage(), 1) << "the first page with today or a later day";
    EXPECT_TRUE(part->getLeftArrow()->isVisible());
    EXPECT_TRUE(part->getRightArrow()->isVisible());
    EXPECT_EQ(markers(part), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(part->getLeftArrow()->getUserData(), reinterpret_cast<void*>(1000));
    EXPECT_EQ(part->getRightArrow()->getUserData(), reinterpret_cast<void*>(1001));

    part->eventTouchEnd(part->getRightArrow(), nullptr);
    EXPECT_EQ(part->getCurrentPage(), 2);
    EXPECT_FALSE(part->getRightArrow()->isVisible()) << "the last page";
    EXPECT_EQ(markers(part), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(sounds.back(), "se_00001");
    const size_t heard = sounds.size();
    part->eventTouchEnd(part->getRightArrow(), nullptr);
    EXPECT_EQ(part->getCurrentPage(), 2) << "a hidden arrow ignores taps";
    EXPECT_EQ(sounds.size(), heard);
    host.advance(0.5f);

    // The third page holds rows 21 to 25 in cells 1 to 5; cells 6 to 10 stay as the file has them.
    auto readPage = [&] {
        auto* page = dynamic_cast<CCBScenePartsStampScrollPart*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsStampOverview::kPageFile));
        if (page) {
            scene->addChild(page);
        }
        return page;
    };
    MasterLoginBonusDataSet tables;
    master()->getMasterLoginBonusData(&tables);
    CCBScenePartsStampScrollPart* past = readPage();
    ASSERT_NE(past, nullptr);
    EXPECT_FALSE(past->init(tables.total, 0, 14)) << "every day of the page is past";
    CCBScenePartsStampScrollPart* page = readPage();
    EXPECT_TRUE(page->init(tables.total, 2, 14));
    for (int tag = 1; tag <= 10; ++tag) {
        EXPECT_EQ(page->getRewards()->getChildByTag(tag)->isVisible(), tag <= 5) << tag;
    }
    EXPECT_EQ(page->getStamp(1)->getData().day, 21);
    EXPECT_EQ(page->getStamp(5)->getData().day, 25);
    EXPECT_EQ(page->getStamp(1)->getKind(), 1);
    auto* label = dynamic_cast<CCLabelBMFont*>(page->getStamp(1)->getParent()->getChildByTag(1));
    EXPECT_EQ(std::string(label->getString()), "Day 21");
}

TEST_F(StampTest, WithNoPageForTodayOrASinglePageTheArrowsStayOnTheCard)
{
    loadTables(totalRows(25));
    CCBScenePartsStampOverview* past = overview(1, 40);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->getCurrentPage(), -1) << "no page qualifies";
    EXPECT_TRUE(past->getLeftArrow()->isVisible());
    EXPECT_TRUE(past->getRightArrow()->isVisible());
    EXPECT_EQ(markers(past), (std::vector<bool>{false, false, false}));
    past->eventTouchEnd(past->getLeftArrow(), nullptr);
    EXPECT_EQ(past->getCurrentPage(), 0) << "-1 counts as page 0, and the turn stops there";
    EXPECT_FALSE(past->getLeftArrow()->isVisible());
    past->removeFromParentAndCleanup(true);

    loadTables(totalRows(10));
    CCBScenePartsStampOverview* single = overview(1, 3);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getPageCount(), 1);
    EXPECT_FALSE(single->getLeftArrow()->isVisible());
    EXPECT_TRUE(single->getRightArrow()->isVisible());
    single->eventTouchEnd(single->getRightArrow(), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(single->getCurrentPage(), 0) << "one page: a right tap stays on page 0";
    EXPECT_EQ(single->getScrollView()->getPageNo(), 0) << "the shown page agrees";
    EXPECT_EQ(markers(single), (std::vector<bool>{true, false, false}));
}

TEST_F(StampTest, StampTapsReachTheHostUntilTheDelegateIsRemoved)
{
    loadTables(totalRows(25));
    CCBScenePartsStampOverview* part = overview(2, 14);
    ASSERT_NE(part, nullptr);
    CCBScenePartsLoginStamp* stamp = rushStamp(part, 3);
    stamp->pressedIcon(nullptr, 0);
    ASSERT_EQ(stampHost.shown.size(), 1u);
    EXPECT_EQ(stampHost.shown[0], stamp);
    part->pressedClose(nullptr, 0);
    EXPECT_EQ(stampHost.closes, 1);

    part->removeDelegate();
    stamp->pressedIcon(nullptr, 0);
    part->eventTouchEnd(stamp);
    EXPECT_EQ(stampHost.shown.size(), 1u) << "no host after removeDelegate";
    part->setVisible(true);
    part->pressedClose(nullptr, 0);
    EXPECT_FALSE(part->isVisible()) << "without a host the panel hides itself";
    part->setEnableCloseButton(false);
    EXPECT_FALSE(part->getCloseButton()->isVisible());
}

TEST_F(StampTest, TotalDaysGatherTwoRewardsThatTakeTurns)
{
    loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
               "}, \"power_up_data\": {}}, \"user\": {\"login_bonus_total\": {" + row(1, 50, 5, 300) + ", " +
               row(2, 0, 0, 0, 100000001) + ", " + row(3, 0, 0, 0, 0, 0, 3) + ", " + row(4, 10, 0, 0, 0, 0, 3) + "}}}");
    auto* page = dynamic_cast<CCBScenePartsStampScrollPart*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsStampOverview::kPageFile));
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    MasterLoginBonusDataSet tables;
    master()->getMasterLoginBonusData(&tables);
    EXPECT_TRUE(page->init(tables.total, 0, 3)) << "day 3 is today";
    EXPECT_EQ(running(page->getStamp(2)), "AlreadySmall");
    EXPECT_EQ(running(page->getStamp(3)), "AlreadySmall");
    EXPECT_EQ(running(page->getStamp(4)), "None");

    // Gems, gold and friend points: gems and friend points alternate (gold replaced in slot 2), taken.
    CCBScenePartsLoginStamp* first = page->getStamp(1);
    ASSERT_TRUE(first->isAlternating());
    auto pictureIn = [](CCNode* holder) {
        auto* sprite = static_cast<CCSprite*>(holder->getChildren()->objectAtIndex(0));
        const std::string path = sprite->getTexture()->getPath();
        return path.substr(path.find("images/"));
    };
    EXPECT_EQ(pictureIn(first->getFirstHolder()), "images/layout/icon_login_300gem_s_blank.png");
    EXPECT_EQ(pictureIn(first->getSecondHolder()), "images/layout/icon_login_friend_s_blank.png");
    EXPECT_TRUE(first->getFirstHolder()->isVisible());
    EXPECT_FALSE(first->getSecondHolder()->isVisible());
    host.advance(2.3f);
    EXPECT_FALSE(first->getFirstHolder()->isVisible()) << "turned after 2 s";
    EXPECT_TRUE(first->getSecondHolder()->isVisible());
    CCNode* holder = first->getFirstHolder();
    first->alternateIcons(CCNode::create(), CCNode::create());
    EXPECT_EQ(first->getFirstHolder(), holder) << "a second alternateIcons changes nothing";

    // A taken monster day shows the darkened icon.
    CCSpriteMonsterIcon* monster = monsterBeside(page->getStamp(2));
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->isBlackLayerVisible());
    // Today: a key alone, taken; a later day with gold and a key alternates them.
    EXPECT_EQ(picture(page->getStamp(3)), "images/layout/icon_login_key_3_s_blank.png");
    EXPECT_TRUE(page->getStamp(4)->isAlternating());
    EXPECT_EQ(pictureIn(page->getStamp(4)->getSecondHolder()), "images/layout/icon_login_key_3_s.png");
}

TEST_F(StampTest, TheLoginCardMarksDaysBeforeTodayAndTurnsOverToTheNextCard)
{
    loadTables(totalRows(5));
    auto* panel = read<CCBScenePartsStampPanel>("interface/sceneparts/CCBScenePartsStampPanel.ccbi");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible()) << "hidden on entry";
    panel->init(8);
    EXPECT_EQ(std::string(panel->getIterationNum()->getString()), "1");
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(running(panel->getStamp(day)), "Already") << day;
        EXPECT_EQ(picture(panel->getStamp(day)), day == 3   ? "images/layout/icon_login_key_3_s.png"
                                                 : day == 6 ? ""
                                                            : "images/layout/icon_login_gold_s.png")
            << "taken days keep their pictures";
    }
    EXPECT_EQ(panel->getTodayStamp(), panel->getStamp(8));
    EXPECT_EQ(panel->getStamp(8)->getDelegate(), nullptr);
    panel->stampCurrentDay();
    EXPECT_EQ(running(panel->getStamp(8)), "Now");
    panel->init2nd(8);
    EXPECT_EQ(std::string(panel->getIterationNum()->getString()), "2");
    for (int day = 1; day <= 8; ++day) {
        EXPECT_EQ(running(panel->getStamp(day)), "None") << day;
    }

    panel->init(9);
    EXPECT_EQ(std::string(panel->getIterationNum()->getString()), "2");
    EXPECT_EQ(panel->getTodayStamp(), panel->getStamp(1));
    EXPECT_EQ(running(panel->getStamp(1)), "None");
}

TEST_F(StampTest, RewardPopUpsSwapPictureAndMonsterAndHideOnce)
{
    loadTables(totalRows(5));
    for (const char* cls : {"CCBScenePartsLoginReaward", "CCBScenePartsLoginReawardNext"}) {
        SceneFileWriter file(cls);
        file.addSequence("SceneIn", 0.3f);
        file.addSequence("SceneOut", 0.3f);
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbIcon"));
        write(std::string("interface/sceneparts/") + cls + ".ccbi", file);
    }
    auto* today = read<CCBScenePartsLoginReaward>("interface/sceneparts/CCBScenePartsLoginReaward.ccbi");
    auto* next = read<CCBScenePartsLoginReawardNext>("interface/sceneparts/CCBScenePartsLoginReawardNext.ccbi");
    ASSERT_NE(today, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(today->isVisible());
    for (LoginRewardPop* pop : {static_cast<LoginRewardPop*>(today), static_cast<LoginRewardPop*>(next)}) {
        pop->show(100000001);
        EXPECT_TRUE(pop->isVisible());
        EXPECT_EQ(running(pop), "SceneIn");
        ASSERT_NE(pop->getMonsterIcon(), nullptr);
        EXPECT_FALSE(pop->getIcon()->isVisible());
        host.advance(0.5f);
        pop->show("images/layout/icon_login_gold_s.png");
        EXPECT_EQ(pop->getMonsterIcon(), nullptr) << "a picture takes the monster's place";
        EXPECT_TRUE(pop->getIcon()->isVisible());
        EXPECT_EQ(running(pop), "SceneIn") << "shown again";
        host.advance(0.5f);
        pop->show(100000001);
        pop->hide();
        EXPECT_EQ(running(pop), "SceneOut");
        host.advance(0.5f);
        pop->hide();
        EXPECT_EQ(running(pop), "") << "a second hide plays nothing";
    }
    EXPECT_NE(today->getMonsterIcon(), nullptr) << "the reward given now keeps its monster until the next show";
    EXPECT_EQ(next->getMonsterIcon(), nullptr) << "the preview takes it away";
}

TEST_F(StampTest, TheOtherMenusLoginBonusCardShowsTheOverviewWithoutItsCloseButton)
{
    loadTables(totalRows(25));
    SceneFileWriter file("CCBScenePartsEtcCheckLoginBonus");
    file.root().add(SceneNode("CCBFile")
                        .member(kSceneTargetDocumentRoot, "_ccbStampOverview")
                        .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsStampOverview.ccb")));
    write("interface/sceneparts/CCBScenePartsEtcCheckLoginBonus.ccbi", file);
    auto* card = dynamic_cast<CCBScenePartsEtcCheckLoginBonus*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsEtcCheckLoginBonus.ccbi"));
    ASSERT_NE(card, nullptr);
    CCBScenePartsStampOverview* part = card->getStampOverview();
    ASSERT_NE(part, nullptr);
    auto* view = CCScrollView::create(CCSize(300, 200));
    view->setContainer(card);
    scene->addChild(view);
    EXPECT_EQ(card->getScrollView(), view) << "taken on entering";
    EXPECT_FALSE(part->isVisible());

    LoginBonusData data;
    data.rushCount = 13;
    data.totalCount = 14;
    card->initStampOverview(data, &stampHost);
    EXPECT_TRUE(part->isVisible());
    EXPECT_FALSE(part->getCloseButton()->isVisible());
    EXPECT_FALSE(part->getCloseButton()->isEnabled());
    EXPECT_EQ(std::string(part->getIterationNum()->getString()), "2");
    EXPECT_EQ(part->getCurrentPage(), 1);
    part->eventTouchEnd(rushStamp(part, 2));
    EXPECT_EQ(stampHost.shown, std::vector<CCBScenePartsLoginStamp*>{rushStamp(part, 2)}) << "the host hears the stamps";

    card->setScrollTouchEnabled(false);
    EXPECT_FALSE(part->getScrollView()->isTouchEnabled());
    card->setScrollTouchEnabled(true);
    EXPECT_TRUE(part->getScrollView()->isTouchEnabled());

    auto* bare = CCBScenePartsEtcCheckLoginBonus::create();
    bare->initStampOverview(data, &stampHost);
    bare->setScrollTouchEnabled(false);
    EXPECT_EQ(bare->getStampOverview(), nullptr) << "a file without the overview does nothing";
}

} // namespace
} // namespace ccb_test
