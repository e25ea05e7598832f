// The endless battle condition: the block picker opens at the furthest block reached, flicks
// between the blocks within the groups, and OK stores the starting battle and opens the
// party confirmation; back before the pop-up has gone stores nothing.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleCondition.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpEndlessConditionTest : public PvpMenuTest {
protected:
    PvpEndlessConditionTest()
    {
        loadPlayer(30);
        writeStrings("\"CCBSCENEPARTSPOPPVPENDLESSBATTLECONDITION_379_0_135\" = \"%d-%d of %d\";\n"
                     "\"CCBSCENEPARTSPOPPVPENDLESSBATTLECONDITION_383_0_135\" = \"Lv %d\";\n");
        for (const char* picture : {CCBScenePartsPopPvpEndlessBattleCondition::kFlickOn,
                                    CCBScenePartsPopPvpEndlessBattleCondition::kFlickOff}) {
            res.write(picture, testing_support::pngBytes(20, 20));
        }
        writeSceneFile("interface/sceneparts/pvp/CCBScenePartsPopPvpEndlessBattleCondition.ccbi",
                       "CCBScenePartsPopPvpEndlessBattleCondition", [](SceneFileWriter& file) {
                           for (const char* name : {"ScenePopIn", "ScenePopPreOut", "ScenePopOut"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(SceneNode("CCControlButton")
                                               .member(kSceneTargetDocumentRoot, "m_ccbButtonOk")
                                               .set("preferedSize", SceneValue::size(80, 30)));
                           for (const char* name : {"_ccbSpriteButtonLeft", "_ccbSpriteButtonRight"}) {
                               file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, name));
                           }
                           for (const char* name : {"_ccbLabelCount", "_ccbLabelLv"}) {
                               file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
                           }
                       });
        writeSceneFile("interface/scene/pvp/CCBScenePvpEndlessBattleCondition.ccbi", "CCBScenePvpEndlessBattleCondition",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.1f);
                           file.addSequence("SceneOut", 0.2f);
                           file.addSequence("SceneOutQuest", 0.2f);
                           file.chain("SceneIn", "SceneIdle");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(
                               SceneNode("CCBFile")
                                   .member(kSceneTargetDocumentRoot, "_ccbPopCondition")
                                   .set("ccbFile", SceneValue::ccbFile(
                                                       "interface/sceneparts/pvp/CCBScenePartsPopPvpEndlessBattleCondition.ccb")));
                       });
        for (const char* next : {"pvp/CCBScenePvpEndlessDetailMenu.ccbi", "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"}) {
            writeScene(next);
        }
    }
    // Event 7: groups every 10 battles up to the count, difficulty = the group's streak / 10; with a
    // gap, the group of that streak is left out.
    void setEvent(int best, int groups, int gap = 0)
    {
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        pvpendlessbattledata::endlesseventdata event;
        event.campaignId = 7;
        event.highestWinChain = best;
        event.info.name = "Endless";
        for (int g = 1; g <= groups; ++g) {
            if (10 * g == gap) {
                continue;
            }
            pvprewarddata::pvprewarddatastruct reward;
            reward.kind = 1;
            reward.difficulty = g;
            event.rewards[10 * g].push_back(reward);
        }
        endless->eventList = {event};
        endless->selectedCampaignId = 7;
        endless->startBattleNum = 0;
    }
    CCBScenePvpEndlessBattleCondition* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessBattleCondition::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.4f);
        return runningAs<CCBScenePvpEndlessBattleCondition>();
    }
};

TEST_F(PvpEndlessConditionTest, ThePickerOpensAtTheFurthestBlockAndFlicksWithinTheGroups)
{
    struct Case {
        const char* what;
        int best, groups, gap;
        int lastIndex;
        const char* count;
        const char* level;
        int lefts;  // left presses
        const char* after;
        const char* levelAfter;
        bool leftOn, rightOn;
        int start;
    };
    const std::vector<Case> cases = {
        {"no streak", 0, 5, 0, 0, "1-10 of 10", "Lv 1", 0, "1-10 of 10", "Lv 1", false, false, 1},
        {"25 of five groups", 25, 5, 0, 2, "21-30 of 10", "Lv 3", 2, "1-10 of 10", "Lv 1", false, true, 1},
        {"50 of five groups", 50, 5, 0, 4, "41-50 of 10", "Lv 5", 1, "31-40 of 10", "Lv 4", true, true, 31},
        // A block whose group is missing shows no difficulty rather than a level 0.
        {"the reached block's group missing", 25, 5, 30, 2, "21-30 of 10", "", 1, "11-20 of 10", "Lv 2", true, true, 11},
        {"no group", 30, 0, 0, 0, "1-0 of 0", "", 0, "1-0 of 0", "", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEvent(c.best, c.groups, c.gap);
        CCBScenePvpEndlessBattleCondition* scene = open();
        ASSERT_NE(scene, nullptr);
        CCBScenePartsPopPvpEndlessBattleCondition* pop = scene->getPopUp();
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->getLastIndex(), c.lastIndex);
        EXPECT_EQ(std::string(pop->getCountLabel()->getString()), c.count);
        EXPECT_EQ(std::string(pop->getLevelLabel()->getString()), c.level);
        EXPECT_FALSE(pop->getRightButton()->getTapEnable());
        EXPECT_EQ(pop->getLeftButton()->getTapEnable(), c.lastIndex > 0);
        EXPECT_EQ(pop->getLeftButton()->getTag(), CCBScenePartsPopPvpEndlessBattleCondition::kLeftTag);
        for (int i = 0; i < c.lefts; ++i) {
            pop->eventTouchEnd(pop->getLeftButton(), nullptr);
        }
        EXPECT_EQ(std::string(pop->getCountLabel()->getString()), c.after);
        EXPECT_EQ(std::string(pop->getLevelLabel()->getString()), c.levelAfter);
        EXPECT_EQ(pop->getLeftButton()->getTapEnable(), c.leftOn);
        EXPECT_EQ(pop->getRightButton()->getTapEnable(), c.rightOn);
        EXPECT_EQ(pop->getStartCount(), c.start);
        host.advance(0.3f);
    }
}

TEST_F(PvpEndlessConditionTest, OkStoresTheStartAndOpensTheConfirmationWithTen)
{
    setEvent(25, 5);
    CCBScenePvpEndlessBattleCondition* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->getPopUp()->pressedOk(nullptr, 0);
    EXPECT_FALSE(scene->getPopUp()->getOkButton()->isEnabled());
    host.advance(0.25f);
    EXPECT_TRUE(scene->isPreOut());
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 0);
    host.advance(0.25f);
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 21);
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi");
    auto* parameter = dynamic_cast<CCInteger*>(runningAs<CCBSceneLayer>()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->getValue(), 10);
}

TEST_F(PvpEndlessConditionTest, BackAfterOkButBeforeThePopUpHasGoneStoresNothing)
{
    setEvent(25, 5);
    CCBScenePvpEndlessBattleCondition* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->getPopUp()->pressedOk(nullptr, 0);
    host.advance(0.25f);
    ASSERT_TRUE(scene->isPreOut());
    scene->keyBackClicked();
    EXPECT_EQ(scene->getPopUp()->getDelegate(), nullptr);
    host.advance(0.3f);
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 0);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpEndlessDetailMenu.ccbi");
}

} // namespace
} // namespace ccb_test
