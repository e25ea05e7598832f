// The evolution base selection: the count label, the pop-up's three ways, and the tutorial's
// pick at step 36 and its way on to the quests at step 40.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/navi/CCBNaviCharaControler.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scene/CCBSceneEvolutionBaseSelect.h"
#include "ccb/sceneparts/CCBScenePartsEvolutionBaseSelectList.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class EvolutionBaseSelectTest : public ShopFamilyTest {
protected:
    EvolutionBaseSelectTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeStrings("\"KVRESOURCESTRINGDATA_24_0_135\" = \"Pick one to evolve\";\n"
                     "\"KVRESOURCESTRINGDATA_27_0_135\" = \"Now on to the quests\";\n");
        for (const char* next : {"CCBSceneEvolution", "CCBSceneStatus", "CCBSceneMonster", "CCBSceneQuest"}) {
            writeScene(std::string(next) + ".ccbi");
        }
        CCBSceneEvolution::m_evomat = -1;
    }
    ~EvolutionBaseSelectTest() override { CCBSceneEvolution::m_evomat = -1; }
    // Twelve characters, three monsters in the box.
    void loadBox(int tutorial)
    {
        loadMonsters(testing_support::slimeJson());
        std::string characters;
        for (int i = 0; i < 12; ++i) {
            characters += (i ? ", " : "") + std::string("\"") + std::to_string(1000 + i) +
                          R"(": {"serialid": "CH0001", "lv": 1})";
        }
        loadSave(R"({"player": {"usrId": 10001, "boxMax": 50, "tutorial": )" + std::to_string(tutorial) +
                 R"(}, "character": {)" + characters + R"(}, "monster": {"0501": {"serialid": 100000001, "lv": 3},
                 "0502": {"serialid": 100000001, "lv": 5}, "0503": {"serialid": 100000001, "lv": 9}}})");
    }
    CCBSceneEvolutionBaseSelect* open() { return show<CCBSceneEvolutionBaseSelect>("CCBSceneEvolutionBaseSelect.ccbi", "SceneIn", 1.2f); }
    static CCSpriteMonsterIcon* firstIcon(CCBSceneEvolutionBaseSelect* scene)
    {
        return scene->getList() ? scene->getList()->getThumbnailByTag(0) : nullptr;
    }
    static std::string running(CCBSceneEvolutionBaseSelect* scene)
    {
        const char* name = scene->getAnimationManager() ? scene->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(EvolutionBaseSelectTest, TheCountLabelReadsCharactersOverTheBoxAndThePopUpLeadsOn)
{
    loadBox(100);
    CCBSceneEvolutionBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(scene->getHaveCount()->getString()), "12/50");
    EXPECT_EQ(scene->getNavigator(), nullptr) << "no guide after the tutorial";
    CCSpriteMonsterIcon* icon = firstIcon(scene);
    ASSERT_NE(icon, nullptr);
    const int picked = icon->getInventoryId();
    scene->eventTouchEnd(icon, nullptr);
    EXPECT_EQ(scene->getSelectedInventoryId(), picked);
    EXPECT_FALSE(scene->getList()->isTouchEnabled());
    host.advance(0.4f);
    EXPECT_TRUE(scene->getPopStatus()->isEnabled());

    scene->pressedButtonBottom();
    host.advance(0.4f);
    EXPECT_FALSE(scene->getPopStatus()->isEnabled());
    EXPECT_TRUE(scene->getList()->isTouchEnabled());

    scene->eventTouchEnd(icon, nullptr);
    host.advance(0.4f);
    scene->pressedButtonMiddle();
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneStatus.ccbi");
    auto* parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->intForKey("inventoryId"), picked);
    EXPECT_EQ(parameter->stringForKey("backScene"), "CCBSceneEvolutionBaseSelect.ccbi");
    EXPECT_EQ(CCBSceneEvolution::m_evomat, -1);
}

TEST_F(EvolutionBaseSelectTest, StepThirtySixPicksThroughThePopUpAndReachesTheEvolutionAtStepThirtyEight)
{
    loadBox(CCBSceneEvolutionBaseSelect::kTutorialStepPick);
    CCBSceneEvolutionBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getNavigator(), nullptr);
    EXPECT_FALSE(scene->isTouchEnabled()) << "the guide speaks first";
    CCSpriteMonsterIcon* icon = firstIcon(scene);
    ASSERT_NE(icon, nullptr);
    scene->eventTouchEnd(icon, nullptr);
    EXPECT_EQ(scene->getSelectedInventoryId(), -1);
    scene->eventLongTimeTouch(icon);
    EXPECT_NE(running(scene), "SceneToStatus");

    scene->pressedDialogButtonName("tutorialButton");
    settle();
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->getList()->getTutorialStep(), CCBSceneEvolutionBaseSelect::kTutorialStepPick)
        << "the list offers its guide's icon";
    scene->eventLongTimeTouch(icon);
    EXPECT_NE(running(scene), "SceneToStatus") << "no status page during the pick";
    scene->eventTouchEnd(icon, nullptr);
    host.advance(0.4f);
    scene->pressedButtonTop();
    EXPECT_EQ(scene->getTutorialStep(), CCBSceneEvolutionBaseSelect::kTutorialStepEvolve);
    EXPECT_EQ(CCBSceneEvolution::m_evomat, icon->getInventoryId());
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneEvolution.ccbi");
}

TEST_F(EvolutionBaseSelectTest, StepFortyGuidesOnAndLeavesForTheQuestsBySceneOutQuest)
{
    loadBox(CCBSceneEvolutionBaseSelect::kTutorialStepQuest);
    CCBSceneEvolutionBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getNavigator(), nullptr);
    scene->pressedDialogButtonName("tutorialButton");
    settle();
    EXPECT_EQ(running(scene), "SceneOutQuest") << "closing the guide leaves by itself";
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
}

TEST_F(EvolutionBaseSelectTest, BackLeavesForTheMonsterMenuOnce)
{
    loadBox(100);
    CCBSceneEvolutionBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    scene->pressedBack();
    scene->pressedBack();
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003", "se_00003"}));
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi");
}

} // namespace
} // namespace ccb_test
