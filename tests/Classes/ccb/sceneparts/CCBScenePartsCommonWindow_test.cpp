// The battle list window: arrows by entry count, page turns reported with no node, the
// window's own page checks, notes of empty lists, the scroll lock by kind, and setEnabled.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "engine/base/CCArray.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

namespace ccb_test {
namespace {

class Owner : public CCObject {
public:
    void picked(CCNode* node) { nodes.push_back(node); }
    std::vector<CCNode*> nodes;
};

class Pages : public CommonScrollDelegate {
public:
    void scrollEnded(int page) override { pages.push_back(page); }
    std::vector<int> pages;
};

class CommonWindowTest : public WidgetTest {
protected:
    // A window with its members bound as the reader would, shown in the scene.
    template <class T = CCBScenePartsCommonWindow>
    T* makeWindow()
    {
        T* window = T::create();
        auto* list = CCBScenePartsCommonListView::create();
        list->setViewSize(CCSize(240, 60));
        list->setDirection(kCCScrollViewDirectionHorizontal);
        const std::pair<const char*, CCNode*> members[] = {
            {"_ccbScrollView", list},
            {"_window", CCScale9Sprite::create()},
            {"_closeButton", CCControlButton::create()},
            {"_commonTextY", CCLabelTTF::create("", "Helvetica", 12)},
            {"_commonTextW", CCLabelTTF::create("", "Helvetica", 12)},
            {"_ccbSpriteLeft", CCSpriteButtonBase::create()},
            {"_ccbSpriteRight", CCSpriteButtonBase::create()},
        };
        for (const auto& [name, node] : members) {
            window->addChild(node);
            EXPECT_TRUE(window->onAssignCCBMemberVariable(window, name, node)) << name;
        }
        scene->addChild(window);
        window->setCallback(&owner, callfuncN_selector(Owner::picked));
        return window;
    }
    std::vector<CCSpriteButtonBase*> fill(CCBScenePartsCommonWindow* window, int count)
    {
        std::vector<CCSpriteButtonBase*> entries;
        window->initListItem();
        for (int i = 0; i < count; ++i) {
            entries.push_back(CCSpriteButtonBase::create());
            window->addListItem(entries.back());
        }
        return entries;
    }
    Owner owner;
    Pages pages;
};

TEST_F(CommonWindowTest, TheNextArrowShowsOnlyBeyondOnePageAndTheLockFollowsTheKind)
{
    struct Case {
        bool skills;
        int entries;
        bool next;
    } cases[] = {{false, 4, false}, {false, 5, true}, {true, 4, false}, {true, 5, true}};
    for (const Case& c : cases) {
        CCBScenePartsCommonWindow* window = makeWindow();
        fill(window, c.entries);
        if (c.skills) {
            window->initWithSkillwindow(4, CCSize(60, 50), "Skills", false);
        } else {
            window->initWithItemWindow(4, CCSize(60, 50), "Items", nullptr);
        }
        EXPECT_FALSE(window->getPreviousArrow()->isVisible());
        EXPECT_EQ(window->getNextArrow()->isVisible(), c.next) << c.entries;
        EXPECT_EQ(window->getScrollView()->isScrollLock(), c.skills) << "a skill list stays locked";
        EXPECT_STREQ(window->getTitleLabel()->getString(), c.skills ? "Skills" : "Items");
        EXPECT_EQ(window->getNextArrow()->getPosition().x, 126);
    }
}

TEST_F(CommonWindowTest, ArrowsTurnPagesAndTellTheOwnerWithNoNode)
{
    CCBScenePartsCommonWindow* window = makeWindow();
    std::vector<CCSpriteButtonBase*> entries = fill(window, 5);
    window->initWithItemWindow(4, CCSize(60, 50), "Items", &pages);
    window->setEnabled(true);

    window->eventTouchEnd(window->getPreviousArrow(), nullptr);
    EXPECT_TRUE(owner.nodes.empty()) << "a hidden arrow reaches nobody";
    EXPECT_TRUE(sounds.empty());

    window->eventTouchEnd(window->getNextArrow(), nullptr);
    EXPECT_EQ(owner.nodes, std::vector<CCNode*>{nullptr});
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
    EXPECT_EQ(window->getCurrentPage(), 1);
    EXPECT_TRUE(window->getPreviousArrow()->isVisible());
    EXPECT_FALSE(window->getNextArrow()->isVisible());
    EXPECT_EQ(pages.pages, std::vector<int>{1});

    window->scrollEnded(3);
    window->scrollEnded(-1);
    EXPECT_EQ(window->getCurrentPage(), 1) << "pages beyond the entries change nothing";
    window->scrollEnded(1);
    EXPECT_EQ(pages.pages, std::vector<int>{1}) << "an unchanged page is not passed on";

    window->eventTouchEnd(entries[4], nullptr);
    EXPECT_EQ(owner.nodes.back(), entries[4]);
    window->setPressEnabled(false);
    window->eventTouchEnd(entries[4], nullptr);
    EXPECT_EQ(owner.nodes.size(), 2u);
}

TEST_F(CommonWindowTest, NotesOfEmptyListsAndEnabling)
{
    CCBScenePartsCommonWindow* items = makeWindow();
    fill(items, 0);
    items->getNoteLabel()->setVisible(true);
    items->initWithItemWindow(4, CCSize(60, 50), "", nullptr);
    EXPECT_FALSE(items->getNoteLabel()->isVisible());
    EXPECT_EQ(items->getScrollView()->getViewSize().width, 265);
    EXPECT_EQ(items->getScrollView()->getPosition().x, -8);

    CCBScenePartsCommonWindow* skills = makeWindow();
    fill(skills, 0);
    skills->initWithSkillwindow(4, CCSize(60, 50), "Skills", true);
    EXPECT_TRUE(skills->getNoteLabel()->isVisible());
    EXPECT_STREQ(skills->getNoteLabel()->getString(), CCBScenePartsCommonWindow::kNoSkillText);
    skills->initWithSkillwindow(4, CCSize(60, 50), "Skills", false);
    EXPECT_FALSE(skills->getNoteLabel()->isVisible());

    skills->setEnabled(false);
    EXPECT_FALSE(skills->getCloseButton()->isEnabled());
    skills->setEnabled(true);
    EXPECT_TRUE(skills->getCloseButton()->isEnabled());

    skills->getCloseButton()->setPreferredSize(CCSize(20, 20));
    skills->setWindowSize(CCSize(300, 120), CCSize(280, 80));
    EXPECT_EQ(skills->getWindow()->getContentSize().width, 300);
    EXPECT_EQ(skills->getCloseButton()->getPosition().x, 140);
    EXPECT_EQ(skills->getCloseButton()->getPosition().y, 40);
}

TEST_F(CommonWindowTest, TheSelectedTacticIsDisabledAndYellowUntilEnabledAgain)
{
    auto* tactics = CCBScenePartsTacticsChange::create();
    auto* holder = CCNode::create();
    std::vector<CCControlButton*> buttons;
    std::vector<CCLabelTTF*> labels;
    for (int tactic = 0; tactic < 4; ++tactic) {
        buttons.push_back(CCControlButton::create());
        buttons.back()->setTag(tactic);
        holder->addChild(buttons.back());
        labels.push_back(CCLabelTTF::create("", "Helvetica", 12));
        labels.back()->setTag(CCBScenePartsTacticsChange::kLabelTagBase + tactic);
        labels.back()->setColor(ccColor3B{10, 10, 10});
        holder->addChild(labels.back());
    }
    tactics->addChild(holder);
    ASSERT_TRUE(tactics->onAssignCCBMemberVariable(tactics, "_ccbButtons", holder));
    scene->addChild(tactics);

    tactics->setEnabled(true);
    tactics->setSelectedButton(2);
    for (int tactic = 0; tactic < 4; ++tactic) {
        EXPECT_EQ(buttons[tactic]->isEnabled(), tactic != 2) << tactic;
        EXPECT_EQ(labels[tactic]->getColor().b, tactic == 2 ? 0 : 255) << tactic;
    }
    tactics->setEnabled(true);
    EXPECT_TRUE(buttons[2]->isEnabled());
    EXPECT_EQ(labels[2]->getColor().b, 255);

    tactics->pressed(buttons[1], 0);
    EXPECT_TRUE(owner.nodes.empty()) << "no callback yet";
    tactics->setCallback(&owner, callfuncN_selector(Owner::picked));
    tactics->pressed(buttons[1], 0);
    EXPECT_EQ(owner.nodes, std::vector<CCNode*>{buttons[1]});
}

class TargetListTest : public CommonWindowTest {
protected:
    static const int kSubstitute = 500;
    static const int kHeal = 501;
    TargetListTest()
    {
        loadMaster("{\"character\": {\"skill_data\": {\"500\": {\"id\":500,\"process_id_1\":13},"
                   " \"501\": {\"id\":501,\"process_id_1\":1}}}}");
        party->retain();
    }
    ~TargetListTest() override
    {
        BattleManager::s_IsPvpBattle = false;
        PvpActionInfoManager::deleteInstance();
        party->release();
    }
    BattleCharacter* member(bool isFriend, int partyIndex, int hp, int condition = 0)
    {
        BattleCharacter* character = BattleCharacter::create();
        savemonsterdata record;
        record.inventoryId = isFriend ? 100 + partyIndex : 200 + partyIndex;
        record.serialid = 7;
        record.now_hp = hp;
        character->setParam(record);
        character->setIsFriend(isFriend);
        character->setPartyIndex(partyIndex);
        if (condition) {
            CHARACTER_CONDITION c;
            c.value[0] = condition;
            character->setConditionList({c});
        }
        party->addObject(character);
        return character;
    }
    // The masks of the list, in order.
    std::vector<bool> masks(CCBScenePartsTargetListWindow* window)
    {
        std::vector<bool> out;
        CCArray* icons = window->getScrollView()->getThumbnailList();
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteQuestIcon*>(icons->objectAtIndex(i));
            out.push_back(icon->isMasked());
            EXPECT_EQ(icon->getTapEnable(), !icon->isMasked());
        }
        return out;
    }
    std::vector<bool> listFor(BattleCharacter* caster, int skill)
    {
        window->initList();
        window->addList(party, kTargetWindowLivingAllies, true, false, skill, caster);
        return masks(window);
    }
    CCArray* party = CCArray::create();
    CCBScenePartsTargetListWindow* window = makeWindow<CCBScenePartsTargetListWindow>();
};

TEST_F(TargetListTest, IconsByTypeAndSide)
{
    member(true, 0, 10);
    member(true, 1, 1);
    member(false, 0, 5);
    member(false, 1, 0);
    struct Case {
        int type;
        int count;
        float scale;
    } cases[] = {{kTargetWindowLivingAllies, 2, 0.95f}, {kTargetWindowFallenAllies, 0, 0},
                 {kTargetWindowLivingEnemies, 1, 1.0f}, {3, 0, 0}};
    for (const Case& c : cases) {
        window->initList();
        window->addList(party, c.type, true, false);
        EXPECT_EQ(window->getCount(), c.count) << c.type;
        if (c.count) {
            auto* icon = dynamic_cast<CCNode*>(window->getScrollView()->getThumbnailList()->objectAtIndex(0));
            EXPECT_FLOAT_EQ(icon->getScale(), c.scale) << c.type;
            EXPECT_EQ(icon->getContentSize().width, CCBScenePartsTargetListWindow::kIconSize);
        }
    }
    EXPECT_TRUE(window->getScrollView()->isScrollLock());
    CCNode* first = dynamic_cast<CCNode*>(window->getScrollView()->getThumbnailList()->objectAtIndex(0));
    window->eventTouchEnd(first, nullptr);
    EXPECT_EQ(owner.nodes, std::vector<CCNode*>{first});
}

TEST_F(TargetListTest, TheSubstituteSkillSparesItsUserAndCoveredMembers)
{
    BattleCharacter* a = member(true, 0, 10);
    member(true, 1, 10, 79);
    BattleCharacter* c = member(true, 2, 10);
    EXPECT_EQ(listFor(a, kSubstitute), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(listFor(a, kHeal), (std::vector<bool>{false, false, false})) << "other skills take anyone";

    BattleManager::s_IsPvpBattle = true;
    EXPECT_EQ(listFor(c, kSubstitute), (std::vector<bool>{false, true, true})) << "without a log";
    PvpActionInfoManager::createInstance();
    pvpactionlog::pvpcharacteractioninfo& queued = PvpActionInfoManager::getInstance()->getTempPartyActionInfo().members[1];
    queued.actorPartyIndex = 1;
    queued.targetPartyIndex = 0;
    queued.actionType = 3;
    queued.skillId = kSubstitute;
    EXPECT_EQ(listFor(c, kSubstitute), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(listFor(a, kSubstitute), (std::vector<bool>{true, true, false})) << "a later action does not count";
    queued.skillId = kHeal;
    EXPECT_EQ(listFor(c, kSubstitute), (std::vector<bool>{false, true, true}));
}

} // namespace
} // namespace ccb_test
