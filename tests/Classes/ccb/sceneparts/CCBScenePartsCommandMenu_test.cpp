// The quest map's command menu: the paged item list and its arrows, the skill buttons by
// corrected cost, the target icons' marks and levels, the saved tactic, the skill-user icons
// packed side by side, the window table and the callbacks.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/CCSpriteTargetFinger.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class Owner : public CCObject {
public:
    void tapped(CCNode* node) { taps.push_back(node); }
    void closed(CCNode* node) { closes.push_back(node); }
    std::vector<CCNode*> taps;
    std::vector<CCNode*> closes;
};

const int kSlime = 100000001;

class CommandMenuTest : public WidgetTest {
protected:
    CommandMenuTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kSlime) +
                   "}, \"power_up_data\": {}, \"skill_data\": {"
                   "\"101\": {\"id\":101,\"skill_name\":\"Heal\",\"use_mp\":4,\"available_type\":1,\"bg_color\":23,"
                   "\"process_type_1\":4},"
                   "\"102\": {\"id\":102,\"skill_name\":\"Blast\",\"use_mp\":5,\"available_type\":1,\"bg_color\":23},"
                   "\"103\": {\"id\":103,\"skill_name\":\"Hidden\",\"use_mp\":1,\"available_type\":0}}}}");
        // Leader (level 9, 30 % HP), a fallen member (level 10), one at the kind's top level.
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0},
          "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
          "monster": {"0001": )" + member(9, 30, 4, "101, 102, 103") + R"(, "0002": )" + member(10, 0, 4, "101") +
                 R"(, "0003": )" + member(50, 31, 4, "101") + "}}");
        BattleManager::sharedBattleManager()->setSupportFriendID(-1);
        for (const char* picture : {"images/icon/item/get_7.png", "images/button/button_tokugi_23.png",
                                    "images/button/button_tokugi_blank_21.png", "images/battle/target_finger.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        res.write("images/icon/monster/MS_100000001_M.png", testing_support::pngBytes(51, 51));
        menu = makeMenu();
    }
    ~CommandMenuTest() override
    {
        ToolManager::sharedToolManager()->resetTools();
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
    }
    static std::string member(int level, int hp, int mp, const std::string& skills)
    {
        return R"({"serialid": 100000001, "name": "Slime", "lv": )" + std::to_string(level) + R"(, "now_hp": )" +
               std::to_string(hp) + R"(, "max_hp": 100, "now_mp": )" + std::to_string(mp) +
               R"(, "max_mp": 20, "skill_ids": [)" + skills + "]}";
    }

    CCBScenePartsCommandMenu* makeMenu()
    {
        auto* m = CCBScenePartsCommandMenu::create();
        auto label = [] { return CCLabelTTF::create("", "Helvetica", 12); };
        auto list = [] {
            auto* l = CCBScenePartsCommonListView::create();
            l->setViewSize(CCSize(280, 90));
            l->setDirection(kCCScrollViewDirectionHorizontal);
            return l;
        };
        targets = CCNode::create();
        for (int i = 0; i < CCBScenePartsCommandMenu::kPositions; ++i) {
            CCNode* holder = CCNode::create();
            holder->addChild(CCSpriteQuestIcon::create(), 0, i);
            holder->addChild(CCSprite::create(), 0, CCBScenePartsCommandMenu::kLowHpMark);
            holder->addChild(CCSprite::create(), 0, CCBScenePartsCommandMenu::kFallenMark);
            targets->addChild(holder, 0, i);
        }
        tactics = CCNode::create();
        for (int i = 0; i < 4; ++i) {
            tactics->addChild(CCControlButton::create(), 0, 10 + i);
            tactics->addChild(label(), 0, 14 + i);
        }
        CCNode* confirm = CCNode::create();
        confirm->addChild(CCControlButton::create(), 0, 1000);
        confirm->addChild(CCControlButton::create(), 0, 1001);
        const std::pair<const char*, CCNode*> members[] = {
            {"_ccbItemWindow", CCNode::create()},       {"_ccbSkillWindow", CCNode::create()},
            {"_ccbTacticsWindow", tactics},             {"_ccbTargetWindow", CCNode::create()},
            {"_ccbTargetNode", targets},                {"_ccbMessageWindow", CCNode::create()},
            {"_ccbItemIcon", CCSprite::create()},       {"_ccbItemText", label()},
            {"_ccbMessage", label()},                   {"_ccbSkillUserName", label()},
            {"_ccbSkillText", label()},                 {"_ccbExplainWindow", CCSprite::create()},
            {"_ccbBlackFilter", CCLayerColor::create()}, {"_ccbItemScrollView", list()},
            {"_ccbSkillScrollView", list()},            {"_ccbSpriteLeft", CCSpriteButtonBase::create()},
            {"_ccbSpriteRight", CCSpriteButtonBase::create()}, {"_ccbConfirmWindow", confirm},
            {"_ccbConfirmWindowMessage", label()},      {"_ccbConfirmWindowDetail", label()},
        };
        for (const auto& [name, node] : members) {
            m->addChild(node);
            node->setVisible(true);
            EXPECT_TRUE(m->onAssignCCBMemberVariable(m, name, node)) << name;
        }
        scene->addChild(m);
        m->setListener(&owner);
        return m;
    }
    CCNode* holder(int i) { return targets->getChildByTag(i); }
    bool shown(int i, int tag) { return holder(i)->getChildByTag(tag)->isVisible(); }
    std::vector<std::string> levelTexts(int i)
    {
        std::vector<std::string> out;
        CCArray* children = holder(i)->getChildren();
        for (unsigned int k = 0; k < children->count(); ++k) {
            auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(k));
            if (label && label->getTag() == CCBScenePartsCommandMenu::kLevelTag) {
                out.push_back(label->getString());
            }
        }
        return out;
    }
    BattleCharacter* character(int inventoryId)
    {
        BattleCharacter* c = BattleCharacter::create();
        savemonsterdata record;
        save()->getMonsterDataFromInventoryId(inventoryId, &record, false);
        c->setParam(record);
        c->setAppendName("B");
        return c;
    }

    Owner owner;
    CCNode* targets = nullptr;
    CCNode* tactics = nullptr;
    CCBScenePartsCommandMenu* menu = nullptr;
};

TEST_F(CommandMenuTest, EnteringHidesTheWindowsAndTheTableDrivesThem)
{
    EXPECT_FALSE(menu->isItemWindowOpen());
    EXPECT_FALSE(menu->isMessageWindowVisible());
    EXPECT_FALSE(menu->isVisibleConfirmWindow());
    menu->openTacticsWindow();
    EXPECT_TRUE(menu->isTacticsWindowOpen());
    EXPECT_TRUE(menu->isTargetWindowVisible());
    menu->openAllItemMessageWindow(7);
    EXPECT_TRUE(menu->isItemWindowOpen());
    EXPECT_FALSE(menu->isTacticsWindowOpen());
    EXPECT_TRUE(menu->isVisibleConfirmWindow());
    EXPECT_STREQ(menu->getConfirmMessage()->getString(), "CCBSCENEPARTSCOMMANDMENU_80_0");
    menu->closeItemWindow();
    EXPECT_FALSE(menu->isItemWindowOpen());
    EXPECT_FALSE(menu->isVisibleConfirmWindow());
    EXPECT_TRUE(menu->isMessageWindowVisible()) << "closing the item window leaves the message window";

    menu->pressedClose(menu, 0);
    EXPECT_TRUE(owner.closes.empty()) << "no close callback set";
    menu->setCloseCallback(callfuncN_selector(Owner::closed));
    menu->pressedClose(menu, 0);
    EXPECT_EQ(owner.closes, std::vector<CCNode*>{menu});
}

TEST_F(CommandMenuTest, ItemPagesOfFourAndTheArrows)
{
    struct Case {
        int tools;
        bool next;
    } cases[] = {{4, false}, {5, true}};
    for (const Case& c : cases) {
        ToolManager::sharedToolManager()->resetTools();
        for (int i = 0; i < c.tools; ++i) {
            ToolManager::sharedToolManager()->addTool(7);
        }
        menu->openItemWindow();
        EXPECT_TRUE(menu->isItemWindowOpen());
        EXPECT_EQ(menu->getItemScrollView()->getItemCount(), c.tools);
        EXPECT_FALSE(menu->getPreviousArrow()->isVisible());
        EXPECT_EQ(menu->getNextArrow()->isVisible(), c.next) << c.tools;
        EXPECT_EQ(menu->getItemScrollView()->isScrollLock(), !c.next) << c.tools;
    }
    menu->setTapCallback(callfuncN_selector(Owner::tapped));
    menu->eventTouchEnd(menu->getPreviousArrow(), nullptr);
    EXPECT_TRUE(sounds.empty()) << "a hidden arrow does nothing";
    EXPECT_TRUE(owner.taps.empty());

    menu->eventTouchEnd(menu->getNextArrow(), nullptr);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(menu->getItemPage(), 1);
    EXPECT_TRUE(menu->getPreviousArrow()->isVisible());
    EXPECT_FALSE(menu->getNextArrow()->isVisible());
    EXPECT_TRUE(owner.taps.empty()) << "an arrow is not a tap";

    CCNode* item = dynamic_cast<CCNode*>(menu->getItemScrollView()->getThumbnailList()->objectAtIndex(4));
    menu->eventTouchEnd(item, nullptr);
    EXPECT_EQ(owner.taps, std::vector<CCNode*>{item});
    menu->closeItemWindow();
    EXPECT_EQ(menu->getItemScrollView()->getItemCount(), 0);
}

TEST_F(CommandMenuTest, TheItemListKeepsItsPageWhenOpenedAgainWithinItsLength)
{
    ToolManager::sharedToolManager()->resetTools();
    for (int i = 0; i < 9; ++i) {
        ToolManager::sharedToolManager()->addTool(7);
    }
    menu->openItemWindow();
    menu->eventTouchEnd(menu->getNextArrow(), nullptr);
    menu->eventTouchEnd(menu->getNextArrow(), nullptr);
    ASSERT_EQ(menu->getItemPage(), 2);
    menu->closeItemWindow();

    menu->openItemWindow();
    EXPECT_EQ(menu->getItemPage(), 2) << "the page the player left";
    EXPECT_TRUE(menu->getPreviousArrow()->isVisible());
    EXPECT_FALSE(menu->getNextArrow()->isVisible());
    auto* onPage = dynamic_cast<CCSpriteButtonBase*>(menu->getItemScrollView()->getThumbnailList()->objectAtIndex(8));
    ASSERT_NE(onPage, nullptr);
    EXPECT_TRUE(onPage->getTapEnable()) << "the kept page's buttons take taps";

    // The last tool of the last page used: the list stands on the page that is left.
    ToolManager::sharedToolManager()->resetTools();
    for (int i = 0; i < 8; ++i) {
        ToolManager::sharedToolManager()->addTool(7);
    }
    menu->closeItemWindow();
    menu->openItemWindow();
    EXPECT_EQ(menu->getItemPage(), 1);
    EXPECT_TRUE(menu->getPreviousArrow()->isVisible());
    EXPECT_FALSE(menu->getNextArrow()->isVisible());
}

TEST_F(CommandMenuTest, SkillButtonsByCorrectedCostAndListedKind)
{
    menu->openSkillWindow(character(1));
    EXPECT_TRUE(menu->isSkillWindowOpen());
    CCArray* buttons = menu->getSkillScrollView()->getThumbnailList();
    ASSERT_EQ(buttons->count(), 2u) << "a skill of available_type 0 gets no button";
    auto* heal = dynamic_cast<CCSpriteButtonSkill*>(buttons->objectAtIndex(0));
    auto* blast = dynamic_cast<CCSpriteButtonSkill*>(buttons->objectAtIndex(1));
    EXPECT_TRUE(heal->getEnabled());
    EXPECT_EQ(heal->getState(), CCSpriteButtonSkill::kStateNormal);
    EXPECT_EQ(heal->getTag(), CCBScenePartsCommandMenu::kSkillUserValue);
    EXPECT_FALSE(blast->getEnabled()) << "one MP too dear";
    EXPECT_EQ(blast->getState(), CCSpriteButtonSkill::kStateLackingMp);
    EXPECT_EQ(blast->getCost(), 5);
    EXPECT_FALSE(menu->getSkillText()->isVisible());
    EXPECT_STREQ(menu->getSkillUserName()->getString(), "SlimeB");

    menu->setTapCallback(callfuncN_selector(Owner::tapped));
    menu->eventTouchEnd(heal, nullptr);
    EXPECT_EQ(owner.taps, std::vector<CCNode*>{heal});

    menu->openSkillMessageWindow(heal);
    EXPECT_STREQ(menu->getMessage()->getString(), "CCBSCENEPARTSCOMMANDMENU_1189_0");
    EXPECT_NE(menu->getMessageWindow()->getChildByTag(100), nullptr);
    EXPECT_EQ(menu->getMessageWindow()->getChildByTag(101), nullptr) << "a recovery skill passes the fallen";
    EXPECT_NE(menu->getMessageWindow()->getChildByTag(102), nullptr);

    menu->openSkillWindow(character(2));
    EXPECT_EQ(menu->getSkillScrollView()->getItemCount(), 1);
    savemonsterdata none;
    BattleCharacter* plain = BattleCharacter::create();
    plain->setParam(none);
    menu->openSkillWindow(plain);
    EXPECT_TRUE(menu->getSkillText()->isVisible());
    EXPECT_STREQ(menu->getSkillText()->getString(), "CCBSCENEPARTSCOMMANDMENU_703_0");
}

TEST_F(CommandMenuTest, TargetIconsMarksAndLevels)
{
    menu->openTargetWindow();
    EXPECT_TRUE(menu->isTargetWindowVisible());
    EXPECT_TRUE(shown(0, CCBScenePartsCommandMenu::kLowHpMark)) << "exactly 30 %";
    EXPECT_FALSE(shown(0, CCBScenePartsCommandMenu::kFallenMark));
    EXPECT_TRUE(shown(1, CCBScenePartsCommandMenu::kFallenMark));
    EXPECT_FALSE(shown(1, CCBScenePartsCommandMenu::kLowHpMark));
    EXPECT_FALSE(shown(2, CCBScenePartsCommandMenu::kLowHpMark));
    EXPECT_EQ(levelTexts(0), std::vector<std::string>{"Lv:  9"});
    EXPECT_EQ(levelTexts(1), std::vector<std::string>{"Lv:10"});
    EXPECT_EQ(levelTexts(2), (std::vector<std::string>{"Lv:", "CCBSCENEPARTSCOMMANDMENU_968_0"}));
    EXPECT_EQ(holder(3)->getChildByTag(CCBScenePartsCommandMenu::kHpGaugeTag), nullptr) << "empty place";
    EXPECT_EQ(holder(5)->getChildByTag(CCBScenePartsCommandMenu::kHpGaugeTag), nullptr) << "no support friend";
    auto* icon = dynamic_cast<CCSpriteQuestIcon*>(holder(0)->getChildByTag(0));
    EXPECT_EQ(icon->getContentSize().width, 51);

    // A later opening only refreshes the gauges and marks.
    loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0},
      "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
      "monster": {"0001": )" + member(9, 80, 4, "101") + R"(, "0002": )" + member(10, 0, 4, "101") +
             R"(, "0003": )" + member(50, 31, 4, "101") + "}}");
    menu->openTargetWindow();
    EXPECT_FALSE(shown(0, CCBScenePartsCommandMenu::kLowHpMark));
    EXPECT_EQ(levelTexts(0).size(), 1u);

    menu->setTargetIconTapEnable(false);
    EXPECT_TRUE(icon->isMasked());
    EXPECT_FALSE(icon->getTapEnable());
    menu->recoveryHP(1, 5);
    EXPECT_NE(holder(1)->getChildByTag(CCBScenePartsCommandMenu::kHealPopupTag), nullptr);
}

TEST_F(CommandMenuTest, SavedTacticTwoLightsLabelSeventeen)
{
    save()->getSaveOptionData().battleTactic = 2;
    menu->openTacticsWindow();
    for (int label = 14; label < 18; ++label) {
        EXPECT_EQ(dynamic_cast<CCLabelTTF*>(tactics->getChildByTag(label))->getColor().b, label == 17 ? 0 : 255)
            << label;
    }
    menu->closeTacticsWindow();
    EXPECT_FALSE(dynamic_cast<CCControlButton*>(tactics->getChildByTag(13))->isEnabled());
}

TEST_F(CommandMenuTest, SkillUsersArePackedAndTheFingerGuidesTheLiving)
{
    menu->openTargetWindow();
    menu->openSkillMessageWindow();
    CCNode* window = menu->getMessageWindow();
    ASSERT_NE(window->getChildByTag(100), nullptr);
    EXPECT_EQ(window->getChildByTag(100)->getPosition().x, -125);
    EXPECT_EQ(window->getChildByTag(101), nullptr) << "the fallen member cannot act";
    ASSERT_NE(window->getChildByTag(102), nullptr);
    EXPECT_EQ(window->getChildByTag(102)->getPosition().x, -75) << "takes the second place";
    EXPECT_FLOAT_EQ(window->getChildByTag(102)->getScale(), 0.9f);
    EXPECT_TRUE(dynamic_cast<CCSpriteQuestIcon*>(holder(1)->getChildByTag(1))->isMasked());
    EXPECT_STREQ(menu->getMessage()->getString(), "CCBSCENEPARTSCOMMANDMENU_1344_0");

    menu->showFinger(1);
    ASSERT_NE(menu->getFinger(), nullptr);
    EXPECT_TRUE(menu->getFinger()->isVisible());
    ASSERT_NE(window->getChildByTag(101), nullptr);
    EXPECT_EQ(window->getChildByTag(101)->getPosition().x, -120);
    menu->closeMessageWindow();
    EXPECT_FALSE(menu->getFinger()->isVisible());
    EXPECT_EQ(window->getChildByTag(100), nullptr);
    EXPECT_EQ(window->getChildByTag(101), nullptr);
}

} // namespace
} // namespace ccb_test
