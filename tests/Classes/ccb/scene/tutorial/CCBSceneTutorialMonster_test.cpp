// The tutorial monster menu from the sample pack: which of the eight buttons the party and
// power-up lessons leave reacting, the cursor on the marked one, where each press leads and
// with which parameter, the lesson consumed by the first visit, the spacing per design height
// and the navigator's taps.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/obj/CCBObjButtonMonster.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialMonster.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveQuestInfoData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestPaths.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kLessonQuest = 10010301;

class TutorialMonsterTest : public ShopFamilyTest {
protected:
    TutorialMonsterTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        for (const char* file : {"CCBSceneTutorialParty.ccbi", "CCBScenePowerUpBaseSelect.ccbi",
                                 "CCBSceneStepUpBaseSelect.ccbi", "CCBSceneTransmigrationBaseSelect.ccbi",
                                 "CCBSceneTutorialMyPage.ccbi"}) {
            writeScene(file);
        }
    }
    ~TutorialMonsterTest() override
    {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }
    // The player at the step, with the quest selection the router writes (quest 0: none).
    void prepare(int step, int quest, bool firstAreaComplete)
    {
        loadSave("{\"player\": {\"usrId\": 10001, \"tutorial\": " + std::to_string(step) + "}}");
        SaveQuestInfoData selection;
        save()->initQuestInfoData(&selection);
        if (quest) {
            selection.area = 1;
            selection.quest = quest;
            selection.isFirstAreaComplete = firstAreaComplete;
        }
        save()->setQuestInfoData(&selection);
    }
    CCBSceneTutorialMonster* open() { return show<CCBSceneTutorialMonster>("CCBSceneTutorialMonster.ccbi"); }
    static bool reacts(CCBSceneTutorialMonster* menu, int tag)
    {
        CCBObjButtonMonster* button = menu->getMenuButton(tag);
        return button && button->getButton()->isEnabled();
    }
    static int cursorTag(CCBSceneTutorialMonster* menu)
    {
        int found = -1;
        for (int tag = 0; tag < CCBSceneTutorialMonster::kButtonCount; ++tag) {
            if (menu->getMenuButton(tag)->getChildByTag(CCBSceneTutorialMonster::kCursorTag)) {
                EXPECT_EQ(found, -1) << "one cursor only";
                found = tag;
            }
        }
        return found;
    }
    void pressMenuButton(CCBObjButtonMonster* button) { testing_support::press(button->getButton()); }
    static int parameterOfRunning()
    {
        auto* scene = running<CCBSceneLayer>();
        auto* value = scene ? dynamic_cast<CCInteger*>(scene->getSceneParameter()) : nullptr;
        return value ? value->getValue() : 0;
    }
};

TEST_F(TutorialMonsterTest, EachLessonLeavesOnlyItsButtonReactingWithTheCursor)
{
    const struct {
        const char* name;
        int step;
        int quest;
        bool firstAreaComplete;
        unsigned reacting;  // bit per tag
        int cursor;
        bool navigator;
        bool footer;
    } cases[] = {
        {"party lesson", 30, 0, false, 1u << 7, 7, false, false},
        {"party lesson before the power-up one", 30, kLessonQuest, true, 1u << 7, 7, false, false},
        {"power-up lesson", 100, kLessonQuest, true, 1u << 6, 6, true, true},
        {"first area of another quest", 100, 10010201, true, 0u, -1, false, false},
        {"lesson quest without the first-area flag", 100, kLessonQuest, false, 0xffu, -1, false, false},
        {"no lesson", 100, 0, false, 0xffu, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.step, c.quest, c.firstAreaComplete);
        CCBSceneTutorialMonster* menu = open();
        ASSERT_NE(menu, nullptr);
        for (int tag = 0; tag < CCBSceneTutorialMonster::kButtonCount; ++tag) {
            EXPECT_EQ(reacts(menu, tag), ((c.reacting >> tag) & 1u) != 0) << "tag " << tag;
        }
        EXPECT_EQ(cursorTag(menu), c.cursor);
        EXPECT_EQ(menu->getSupportMessage()->isVisible(), c.navigator);
        EXPECT_EQ(menu->getTutorialFooter()->isMenuItemEnabled(), c.footer);
        EXPECT_TRUE(menu->getListView()->isScrollLock());
        EXPECT_FALSE(menu->getTutorialFooter()->isObserverRegistered());

        SaveQuestInfoData after;
        save()->getQuestInfoData(&after);
        EXPECT_EQ(after.quest, 0) << "the first visit clears the selection";
        EXPECT_FALSE(after.isFirstAreaComplete);
    }
}

TEST_F(TutorialMonsterTest, TheCursorFramesTheMarkedButtonAndRaisesIt)
{
    prepare(30, 0, false);
    CCBSceneTutorialMonster* menu = open();
    CCBObjButtonMonster* party = menu->getMenuButton(CCBSceneTutorialMonster::kPartyButton);
    auto* cursor = dynamic_cast<CCBTutorialNavigateCursor*>(party->getChildByTag(CCBSceneTutorialMonster::kCursorTag));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getZOrder(), 10);
    EXPECT_EQ(party->getZOrder(), 10);
    EXPECT_LT(menu->getMenuButton(5)->getZOrder(), 10);
    EXPECT_EQ(cursor->getCursorFrame()->getPosition(), CCPoint(-15, 0));
    const CCSize inner = party->getButton()->getContentSize();
    EXPECT_EQ(cursor->getCursorFrame()->getContentSize(), CCSize(inner.width + 40, inner.height + 12));
    EXPECT_FLOAT_EQ(cursor->getArrow()->getRotation(), 180.f);
}

TEST_F(TutorialMonsterTest, TheMarkedButtonLeadsToItsSceneWithItsParameter)
{
    const struct {
        int step;
        int quest;
        int tag;
        const char* scene;
        int parameter;
    } cases[] = {
        {30, 0, 7, "CCBSceneTutorialParty.ccbi", 1},
        {100, kLessonQuest, 6, "CCBScenePowerUpBaseSelect.ccbi", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        prepare(c.step, c.quest, c.quest != 0);
        CCBSceneTutorialMonster* menu = open();
        // A finger on every button in view: only the marked one leads anywhere.
        for (int tag = 0; tag < CCBSceneTutorialMonster::kButtonCount; ++tag) {
            if (tag != c.tag) {
                pressMenuButton(menu->getMenuButton(tag));
            }
        }
        host.advance(0.6f);
        ASSERT_EQ(currentScene(), "CCBSceneTutorialMonster.ccbi");
        sounds.clear();
        pressMenuButton(menu->getMenuButton(c.tag));
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
        host.advance(0.6f);
        EXPECT_EQ(currentScene(), c.scene);
        EXPECT_EQ(parameterOfRunning(), c.parameter);
    }
}

TEST_F(TutorialMonsterTest, TheSecondVisitOfThePowerUpLessonMarksNothing)
{
    prepare(100, kLessonQuest, true);
    open();
    CCBSceneTutorialMonster* again = open();
    for (int tag = 0; tag < CCBSceneTutorialMonster::kButtonCount; ++tag) {
        EXPECT_TRUE(reacts(again, tag)) << "tag " << tag;
    }
    EXPECT_EQ(cursorTag(again), -1);
    EXPECT_FALSE(again->getSupportMessage()->isVisible());
}

TEST_F(TutorialMonsterTest, WithoutALessonEveryButtonReactsAndOnlyFourLeadAnywhere)
{
    const struct {
        int tag;
        const char* scene;  // null: stays
        int parameter;
    } cases[] = {
        {0, nullptr, 0},
        {1, nullptr, 0},
        {2, nullptr, 0},
        {3, "CCBSceneTransmigrationBaseSelect.ccbi", 0},
        {4, nullptr, 0},
        {5, "CCBSceneStepUpBaseSelect.ccbi", 2},
        {6, "CCBScenePowerUpBaseSelect.ccbi", 2},
        {7, "CCBSceneTutorialParty.ccbi", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        prepare(100, 0, false);
        CCBSceneTutorialMonster* menu = open();
        sounds.clear();
        menu->pressedButton(menu->getMenuButton(c.tag));
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
        host.advance(0.6f);
        EXPECT_EQ(currentScene(), c.scene ? c.scene : "CCBSceneTutorialMonster.ccbi");
        if (c.scene) {
            EXPECT_EQ(parameterOfRunning(), c.parameter);
        }
    }
    // A footer target opens with no parameter.
    CCBSceneTutorialMonster* menu = open();
    menu->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneTutorialMyPage.ccbi")));
    EXPECT_FALSE(menu->getTutorialFooter()->isMenuItemEnabled());
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMyPage.ccbi");
    EXPECT_EQ(parameterOfRunning(), 0);
}

TEST_F(TutorialMonsterTest, ButtonsStand64PointsApartOnA480PointDesignElse57)
{
    prepare(100, 0, false);
    for (const auto& c : {std::pair<float, float>{480.f, 64.f}, {568.f, 57.f}, {512.f, 57.f}}) {
        SCOPED_TRACE(c.first);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.first, kResolutionShowAll);
        CCBSceneTutorialMonster* menu = open();
        // The pack's button is placed by its centre: each one lies inside the list's content.
        const CCSize list = menu->getListView()->getContentSize();
        const CCRect content(0, 0, list.width, list.height);
        for (int tag = 0; tag < CCBSceneTutorialMonster::kButtonCount; ++tag) {
            CCBObjButtonMonster* button = menu->getMenuButton(tag);
            EXPECT_EQ(button->getPosition(), CCPoint(170, 32 + c.second * tag));
            const CCRect box = button->boundingBox();
            EXPECT_TRUE(content.containsPoint(box.origin) &&
                        content.containsPoint(CCPoint(box.getMaxX(), box.getMaxY())))
                << "tag " << tag << " at " << box.origin.x << ", " << box.origin.y;
        }
    }
}

TEST_F(TutorialMonsterTest, ATapWhileTheNavigatorShowsPagesIt)
{
    prepare(100, kLessonQuest, true);
    CCBSceneTutorialMonster* menu = open();
    ASSERT_TRUE(menu->getSupportMessage()->isVisible());
    sounds.clear();
    host.tap(CCPoint(160, 240));
    EXPECT_FALSE(menu->getSupportMessage()->isVisible()) << "its one line was read";
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
    host.tap(CCPoint(160, 240));
    EXPECT_EQ(sounds.size(), 1u) << "a hidden navigator takes no tap";
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMonster.ccbi");
}

} // namespace
} // namespace ccb_test
