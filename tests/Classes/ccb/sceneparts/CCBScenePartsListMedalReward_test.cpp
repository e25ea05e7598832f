// The medal exchange: the reward list's rows (placement, reuse by tag, texts, the exchange
// button, the picture and the time-limited badge, the press that selects a reward) and the
// confirm and complete panels (cost line by language, the pictures, the buttons).

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"
#include "ccb/sceneparts/CCBScenePartsListMedalReward.h"
#include "ccb/sceneparts/CCBScenePartsMedalMonsterComplete.h"
#include "ccb/sceneparts/CCBScenePartsMedalMonsterConfirm.h"
#include "ccb/sceneparts/CCBScenePartsMedalNormalComplete.h"
#include "ccb/sceneparts/CCBScenePartsMedalNormalConfirm.h"
#include "ccb/sceneparts/CCBScenePartsMedalReward.h"
#include "data/DungeonClearInfo.h"
#include "data/MedalRewardDataList.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

MedalRewardData reward(int itemType, int required = 10, int acquired = 0, int max = 0, const std::string& start = "",
                       const std::string& end = "")
{
    MedalRewardData r;
    r.reward_name = "Reward " + std::to_string(itemType);
    r.item_type = itemType;
    r.item_id = 100000001;
    r.monster_id = 100000001;
    r.rarity = 3;
    r.required_medal = required;
    r.acquired_num = acquired;
    r.max_reward = max;
    r.exchange_start_date = start;
    r.exchange_end_date = end;
    return r;
}

struct Heard : CCBScenePartsListMedalRewardDelegate, CCBScenePartsMedalConfirmDelegate, CCBScenePartsMedalCompleteDelegate {
    void eventButtonTouched(CCObject* sender) override { log.push_back(sender ? "touched" : "touched null"); }
    void completedAnimationSequenceNamed(const char* name) override { log.push_back(std::string("end ") + name); }
    void pressedItemButtonYes(CCObject*, unsigned int) override { log.push_back("yes"); }
    void pressedItemButtonNo(CCObject*, unsigned int) override { log.push_back("no"); }
    std::vector<std::string> log;
};

class MedalExchangeTest : public WidgetTest {
protected:
    MedalExchangeTest()
    {
        MedalRewardDataList::clear();
        MedalRewardDataList::selectedIndex = -1;
        writeFile(CCBScenePartsMedalReward::kFile, "CCBScenePartsMedalReward", [](SceneNode& root) {
            for (const char* name : {"_ccbRewardName", "_ccbCountCount", "_ccbDateDate", "_ccbMedalMedal"}) {
                root.add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, name));
            }
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbRewardIcon"));
            root.add(button("m_ccbButtonYes", "pressedConfirmYes:"));
        });
        writeFile(CCBScenePartsIconMedalLimited::kFile, "CCBScenePartsIconMedalLimited", nullptr);
        for (const char* picture : {"icon_login_gold", "icon_login_friend", "icon_login_gem", "icon_login_key_1"}) {
            res.write(std::string("images/layout/") + picture + ".png", testing_support::pngBytes(65, 65));
        }
        res.write("images/icon/mm/mm_100000001.png", testing_support::pngBytes(90, 90));
        loadMonsters(testing_support::slimeJson());
        writeStrings("\"CCBSCENEPARTSMEDALREWARD_125_0_135\" = \"Unlimited\";\n"
                     "\"CCBSCENEPARTSMEDALREWARD_132_0_135_01\" = \"Until %s\";\n"
                     "\"CCBSCENEPARTSMEDALREWARD_135_0_135\" = \"Always\";\n"
                     "\"CCBSCENEPARTSMEDALREWARD_139_0_135\" = \"%d medals\";\n"
                     "\"CCBSCENEPARTSMEDALNORMALCONFIRM_123_0_135\" = \"Cost %d\";\n"
                     "\"CCBSCENEPARTSMEDALMONSTERCONFIRM_148_0_135\" = \"Monster cost %d\";\n"
                     "\"CCBSCENEPARTSMEDALNORMALCOMPLETE_33_0_135\" = \"Exchanged\";\n");
    }
    ~MedalExchangeTest() override
    {
        MedalRewardDataList::clear();
        MedalRewardDataList::selectedIndex = -1;
        DungeonClearInfo::setCurrentLanguage(0);
    }
    // A button whose press calls the selector on the file's root; bound when a member is named.
    static SceneNode button(const char* member, const char* selector)
    {
        SceneNode node = SceneNode("CCControlButton")
                             .set("preferedSize", SceneValue::size(80, 40))
                             .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot,
                                                                          CCControlEventTouchUpInside));
        return member ? node.member(kSceneTargetDocumentRoot, member) : node;
    }
    void writeFile(const char* path, const char* cls, const std::function<void(SceneNode&)>& setUp)
    {
        SceneFileWriter file(cls);
        for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
            file.addSequence(name, 0.2f);
        }
        if (setUp) {
            setUp(file.root());
        }
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    CCBScenePartsListMedalReward* list(const std::vector<MedalRewardData>& rewards)
    {
        auto* view = CCScrollView::create();
        view->setViewSize(CCSize(320, 400));
        auto* rows = CCBScenePartsListMedalReward::create();
        rows->setContentSize(CCSize(320, 10));
        view->setContainer(rows);
        scene->addChild(view);
        rows->setDelegate(&heard);
        reload(rows, rewards);
        return rows;
    }
    static void reload(CCBScenePartsListMedalReward* rows, const std::vector<MedalRewardData>& rewards)
    {
        MedalRewardDataList::rewardList = rewards;
        rows->reloadContainer();
    }
    // A panel read from its file after the reward was chosen.
    template <class Panel>
    Panel* panel(const char* cls, const MedalRewardData& chosen, bool monster, int captions, bool noButton)
    {
        MedalRewardDataList::rewardList = {reward(1), chosen};
        MedalRewardDataList::selectedIndex = 1;
        const std::string path = std::string("interface/sceneparts/") + cls + ".ccbi";
        writeFile(path.c_str(), cls, [&](SceneNode& root) {
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbRewardIcon"));
            root.add(SceneNode("CCLabelTTF")
                         .member(kSceneTargetDocumentRoot, "_ccbName")
                         .set("position", SceneValue::position(100, 50))
                         .set("string", SceneValue::text("name")));
            if (monster) {
                root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbMonsterRank"));
            }
            for (int i = 1; i <= captions; ++i) {
                root.add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbCaption" + std::to_string(i)));
            }
            root.add(button(nullptr, "pressedConfirmYes:").set("position", SceneValue::position(100, 200)));
            if (noButton) {
                root.add(button(nullptr, "pressedConfirmNo:").set("position", SceneValue::position(220, 200)));
            }
        });
        auto* node = dynamic_cast<Panel*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path.c_str()));
        EXPECT_NE(node, nullptr);
        if (node) {
            scene->addChild(node);
        }
        return node;
    }
    static CCControlButton* buttonAt(CCNode* panel, int index)
    {
        int seen = 0;
        for (CCObject* child : *panel->getChildren()) {
            if (auto* control = dynamic_cast<CCControlButton*>(child)) {
                if (seen++ == index) {
                    return control;
                }
            }
        }
        return nullptr;
    }
    static CCNode* onlyChild(CCNode* node)
    {
        return node && node->getChildrenCount() == 1 ? static_cast<CCNode*>(node->getChildren()->objectAtIndex(0))
                                                      : nullptr;
    }

    Heard heard;
};

TEST_F(MedalExchangeTest, RowsStandOneHundredThirtyApartFromTheTopShiftedByTheWindowHeight)
{
    CCBScenePartsListMedalReward* rows = list({reward(1), reward(2), reward(3), reward(8)});
    EXPECT_EQ(rows->getContentSize().height, 670);
    const float w = 15;  // a 480-point window: 480 - 465
    const float expected[] = {790 + w, 660 + w, 530 + w, 400 + w};
    for (int i = 0; i < 4; ++i) {
        CCBScenePartsMedalReward* row = rows->getRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTag(), 1000 + i);
        EXPECT_EQ(row->getIndex(), i);
        EXPECT_EQ(row->getPosition(), CCPoint(0, expected[i]));
        EXPECT_EQ(row->getAnchorPoint(), CCPoint(-0.5f, 0.5f));
        EXPECT_EQ(row->getZOrder(), rows->getZOrder() + 1);
        EXPECT_EQ(row->getDelegate(), rows);
    }
}

TEST_F(MedalExchangeTest, RowTextsShowTheLimitTheDateAndTheCost)
{
    struct Case {
        int acquired;
        int max;
        std::string end;
        const char* count;
        bool enabled;
        const char* date;
    } cases[] = {
        {5, 0, "", "Unlimited", true, "Always"},
        {3, 3, "2026-03-15 23:59:59", "3/3", false, "Until 2026-03-15"},
        {4, 3, "2026-03-15", "4/3", false, "Until 2026-03-15"},
        {1, 3, "", "1/3", true, "Always"},
    };
    std::vector<MedalRewardData> rewards;
    for (const Case& c : cases) {
        rewards.push_back(reward(1, 1500, c.acquired, c.max, "", c.end));
    }
    CCBScenePartsListMedalReward* rows = list(rewards);
    for (int i = 0; i < 4; ++i) {
        CCBScenePartsMedalReward* row = rows->getRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->getRewardName()->getString(), "Reward 1");
        EXPECT_STREQ(row->getCountCount()->getString(), cases[i].count) << i;
        EXPECT_EQ(row->getButtonYes()->isEnabled(), cases[i].enabled) << i;
        EXPECT_STREQ(row->getDateDate()->getString(), cases[i].date) << i;
        EXPECT_STREQ(row->getMedalMedal()->getString(), "1500 medals");
    }
}

TEST_F(MedalExchangeTest, ASecondReloadRefillsTheRowsItKeepsAndRemovesTheRest)
{
    CCBScenePartsListMedalReward* rows = list({reward(1, 10, 3, 3), reward(2), reward(3), reward(8)});
    CCBScenePartsMedalReward* first = rows->getRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getButtonYes()->isEnabled());

    reload(rows, {reward(2, 7, 0, 3), reward(3)});
    EXPECT_EQ(rows->getRow(0), first) << "the row of index 0 is reused";
    EXPECT_TRUE(first->getButtonYes()->isEnabled()) << "a reused row that now holds an exchangeable reward";
    EXPECT_STREQ(first->getRewardName()->getString(), "Reward 2");
    EXPECT_STREQ(first->getMedalMedal()->getString(), "7 medals");
    EXPECT_NE(rows->getRow(1), nullptr);
    EXPECT_EQ(rows->getRow(2), nullptr);
    EXPECT_EQ(rows->getRow(3), nullptr);
    EXPECT_EQ(rows->getChildrenCount(), 2u);
    EXPECT_EQ(rows->getContentSize().height, 410);
    EXPECT_EQ(first->getPositionY(), 410 + 120 + 15);
}

TEST_F(MedalExchangeTest, ThePictureFollowsTheItemTypeAndTheBadgeNeedsAPictureAndBothDates)
{
    struct Case {
        int itemType;
        const char* file;  // null: a monster icon; "" no picture
        bool badge;
    } cases[] = {
        {1, "images/layout/icon_login_gold.png", true},   {2, "images/layout/icon_login_friend.png", true},
        {3, "images/layout/icon_login_gem.png", true},    {6, "images/layout/icon_login_gem.png", true},
        {8, "images/layout/icon_login_key_1.png", true},  {4, nullptr, true},
        {7, nullptr, true},                               {5, "", false},
    };
    std::vector<MedalRewardData> rewards;
    for (const Case& c : cases) {
        rewards.push_back(reward(c.itemType, 10, 0, 0, "2026-03-01 00:00:00", "2026-03-15 00:00:00"));
    }
    rewards.push_back(reward(1, 10, 0, 0, "", "2026-03-15"));  // an end date alone: no badge
    CCBScenePartsListMedalReward* rows = list(rewards);
    for (size_t i = 0; i < rewards.size(); ++i) {
        CCNode* icon = rows->getRow(static_cast<int>(i))->getRewardIcon();
        const Case c = i < 8 ? cases[i] : Case{1, "images/layout/icon_login_gold.png", false};
        const bool picture = !(c.file && *c.file == '\0');
        ASSERT_EQ(icon->getChildrenCount(), (picture ? 1u : 0u) + (c.badge ? 1u : 0u)) << c.itemType;
        if (!picture) {
            continue;
        }
        auto* shown = static_cast<CCNode*>(icon->getChildren()->objectAtIndex(0));
        EXPECT_EQ(shown->getPosition(), CCPoint(0, 0));
        EXPECT_EQ(shown->getAnchorPoint(), CCPoint(0, 0));
        if (c.file) {
            EXPECT_FLOAT_EQ(shown->getScale(), 0.76923f) << c.itemType;
            EXPECT_EQ(dynamic_cast<CCSpriteMonsterIcon*>(shown), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<CCSpriteMonsterIcon*>(shown), nullptr) << c.itemType;
            EXPECT_FLOAT_EQ(shown->getScale(), 1.f);
        }
        if (c.badge) {
            auto* badge = dynamic_cast<CCBScenePartsIconMedalLimited*>(icon->getChildren()->objectAtIndex(1));
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(badge->getPosition(), CCPoint(25, 0));
        }
    }
}

TEST_F(MedalExchangeTest, ARowPressSelectsItsRewardAndReachesTheListsDelegate)
{
    CCBScenePartsListMedalReward* rows = list({reward(1), reward(2), reward(3)});
    CCBScenePartsMedalReward* row = rows->getRow(2);
    row->pressedButtonYes(row->getButtonYes(), CCControlEventTouchUpInside);
    EXPECT_EQ(MedalRewardDataList::selectedIndex, 2);
    EXPECT_EQ(heard.log, std::vector<std::string>{"touched"});

    MedalRewardDataList::selectedIndex = -1;
    row->setDelegate(nullptr);
    row->pressedButtonYes(row->getButtonYes(), CCControlEventTouchUpInside);
    EXPECT_EQ(MedalRewardDataList::selectedIndex, -1) << "a row without a delegate selects nothing";
}

TEST_F(MedalExchangeTest, FormattedTextsAreCutAtACharacterBoundary)
{
    std::string thai;
    for (int i = 0; i < 30; ++i) {
        thai += "\u0E01";  // three bytes each
    }
    writeStrings("\"CCBSCENEPARTSMEDALREWARD_139_0_135\" = \"x" + thai + "%d\";\n");
    CCBScenePartsListMedalReward* rows = list({reward(1)});
    const std::string shown = rows->getRow(0)->getMedalMedal()->getString();
    EXPECT_EQ(shown, "x" + thai.substr(0, 60)) << "63 bytes would end inside the 21st character";
}

TEST_F(MedalExchangeTest, TheConfirmPanelsPlaceTheCostLineByDigitsAndLanguage)
{
    struct Case {
        bool monster;
        int medals;
        int language;
        float caption1;
        float caption2;
        float caption3;
        const char* cost;
    } cases[] = {
        {false, 1500, 0, 41, 196, 241, "Cost 1500"},
        {false, 1500, 1, 41, 166, 221, nullptr},
        {true, 5, 0, -124, 26, 38, "Monster cost 5"},
        {true, 5, 1, -124, -4, 18, nullptr},
        {false, 12345, 0, 41, 196, 252, "Cost 12345"},
        {false, 99, 0, 41, 196, 219, "Cost 99"},
    };
    for (const Case& c : cases) {
        DungeonClearInfo::setCurrentLanguage(c.language);
        MedalRewardData chosen = reward(c.monster ? 7 : 1, c.medals);
        CCNode* node = nullptr;
        CCLabelTTF* captions[4] = {};
        if (c.monster) {
            auto* p = panel<CCBScenePartsMedalMonsterConfirm>("CCBScenePartsMedalMonsterConfirm", chosen, true, 4, true);
            ASSERT_NE(p, nullptr);
            node = p;
            for (int i = 0; i < 4; ++i) {
                captions[i] = p->getCaption(i + 1);
            }
        } else {
            auto* p = panel<CCBScenePartsMedalNormalConfirm>("CCBScenePartsMedalNormalConfirm", chosen, false, 4, true);
            ASSERT_NE(p, nullptr);
            node = p;
            for (int i = 0; i < 4; ++i) {
                captions[i] = p->getCaption(i + 1);
            }
        }
        for (CCLabelTTF* caption : captions) {
            ASSERT_NE(caption, nullptr);
        }
        EXPECT_EQ(captions[0]->getPositionX(), c.caption1) << c.medals;
        EXPECT_EQ(captions[1]->getPositionX(), c.caption2) << c.medals;
        EXPECT_EQ(captions[2]->getPositionX(), c.caption3) << c.medals << " " << c.language;
        if (c.cost) {
            EXPECT_STREQ(captions[1]->getString(), c.cost);
        }
        node->removeFromParent();
    }
}

TEST_F(MedalExchangeTest, PanelsShowTheNameAndPictureOfTheChosenReward)
{
    auto* normal = panel<CCBScenePartsMedalNormalComplete>("CCBScenePartsMedalNormalComplete", reward(7), false, 1, false);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getRewardIcon()->getChildrenCount(), 0u) << "a monster reward has no picture on a normal panel";
    EXPECT_STREQ(normal->getCaption(1)->getString(), "Exchanged");
    EXPECT_STREQ(normal->getName()->getString(), "Reward 7");

    auto* gold = panel<CCBScenePartsMedalNormalConfirm>("CCBScenePartsMedalNormalConfirm", reward(1), false, 4, true);
    ASSERT_NE(gold, nullptr);
    CCNode* picture = onlyChild(gold->getRewardIcon());
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->getScale(), 0.76923f);

    res.write("images/icon/status/rank_D.png", testing_support::pngBytes(20, 20));
    auto* monster = panel<CCBScenePartsMedalMonsterComplete>("CCBScenePartsMedalMonsterComplete", reward(7), true, 0, false);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getName()->getString(), std::string("\u3000\u3000Reward 7"));
    CCNode* mm = onlyChild(monster->getRewardIcon());
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->getContentSize().width, 90) << "the mm picture of the monster";
    EXPECT_EQ(mm->getAnchorPoint(), CCPoint(0, 0));
    CCLabelTTF* name = monster->getName();
    EXPECT_EQ(monster->getMonsterRank()->getPosition(),
              CCPoint(name->getPositionX() - name->getContentSize().width / 2 - 10, name->getPositionY()));

    auto* other = panel<CCBScenePartsMedalMonsterConfirm>("CCBScenePartsMedalMonsterConfirm", reward(1), true, 4, true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getRewardIcon()->getChildrenCount(), 0u) << "the monster panels show the name only";
    EXPECT_EQ(other->getMonsterRank()->getChildrenCount(), 0u);
    other->setCountCountText("Three");
    EXPECT_STREQ(other->getName()->getString(), "Three");
}

TEST_F(MedalExchangeTest, PanelButtonsReachTheDelegateOnlyWhenThereIsOne)
{
    auto* confirm = panel<CCBScenePartsMedalNormalConfirm>("CCBScenePartsMedalNormalConfirm", reward(1), false, 4, true);
    ASSERT_NE(confirm, nullptr);
    testing_support::press(buttonAt(confirm, 1));
    testing_support::press(buttonAt(confirm, 0));
    EXPECT_TRUE(heard.log.empty()) << "no delegate";
    confirm->setDelegate(&heard);
    testing_support::press(buttonAt(confirm, 1));
    testing_support::press(buttonAt(confirm, 0));
    confirm->sceneOut();
    host.advance(0.5f);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"no", "yes", "end SceneOut"}));

    heard.log.clear();
    confirm->removeFromParent();
    auto* complete = panel<CCBScenePartsMedalNormalComplete>("CCBScenePartsMedalNormalComplete", reward(1), false, 1, false);
    ASSERT_NE(complete, nullptr);
    complete->setDelegate(&heard);
    testing_support::press(buttonAt(complete, 0));
    EXPECT_EQ(heard.log, std::vector<std::string>{"yes"});
}

} // namespace
} // namespace ccb_test
