// The step-up base confirmation: yes, no and back, the maximum-level row, the status trip, and
// the first step-up guide where only yes leads on and the footer removes only the guide's own
// monsters.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/FooterTabsFile.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpConfirm.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvSaveDataManager.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;

class StepUpConfirmTest : public SceneTest {
protected:
    StepUpConfirmTest()
    {
        loadMonsters(testing_support::slimeJson(100000001) + "," +
                     testing_support::slimeJson(CCBSceneStepUp::kGuideKind));
        for (const char* name : {"CCBSceneStepUpBaseSelect.ccbi", "CCBSceneStepUpMatSelect.ccbi",
                                 "CCBSceneStatus.ccbi", "CCBSceneMonster.ccbi"}) {
            writeScene(name);
        }
        writeStrings("\"CCBSCENESTEPUPCONFIRM_728_0\" = \"EXP\";\n\"CCBSCENESTEPUPCONFIRM_734_0\" = \"NEXT\";\n");
        SceneFileWriter file("CCBSceneStepUpConfirm");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneOutLoad",
                                     "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        for (const char* label : {"_ccbMonsterName", "_ccbLabelHp", "_ccbLabelLv", "_ccbLabelLvMax", "_ccbLabelExp",
                                  "_ccbLabelNextExp", "_ccbTextNextExp"}) {
            file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        for (const char* button : {"_ccbButtonYes", "_ccbButtonNo"}) {
            file.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, button));
        }
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbBaseIcon"));
        file.root().add(footerTabsNode());
        writeFooterTabsFile(res);
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneStepUpConfirm.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }
    ~StepUpConfirmTest() override
    {
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        CCBSceneStepUp::removeGuideMonsters();
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }

    void loadBox(int firstStepup, int level)
    {
        loadSave("{\"player\": {\"first_stepup\": " + std::to_string(firstStepup) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": " + std::to_string(level) +
                 "}, \"0002\": {\"serialid\": 100000001, \"lv\": 1}}}");
        StepUpCompositeData data;
        data.baseInventoryId = 1;
        CCBSceneStepUp::setCompositeData(data);
    }
    CCBSceneStepUpConfirm* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneStepUpConfirm.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<CCBSceneStepUpConfirm*>(
                                static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class T> static T* member(CCNode* scene, const char* name)
    {
        return dynamic_cast<T*>(findMember(scene, name));
    }
    static CCNode* findMember(CCNode* scene, const char* name);
};

// The scene's members in the order the file adds them.
CCNode* StepUpConfirmTest::findMember(CCNode* scene, const char* name)
{
    static const char* const order[] = {"_ccbMonsterName", "_ccbLabelHp",     "_ccbLabelLv",    "_ccbLabelLvMax",
                                        "_ccbLabelExp",    "_ccbLabelNextExp", "_ccbTextNextExp", "_ccbButtonYes",
                                        "_ccbButtonNo",    "_ccbBaseIcon"};
    CCArray* children = scene->getChildren();
    for (unsigned int i = 0; i < sizeof order / sizeof order[0] && children && i < children->count(); ++i) {
        if (std::string(order[i]) == name) {
            return static_cast<CCNode*>(children->objectAtIndex(i));
        }
    }
    return nullptr;
}

TEST_F(StepUpConfirmTest, YesGoesToTheMaterialsAndNoAndBackReturnToTheBaseSelection)
{
    struct Case {
        const char* press;
        const char* next;
    };
    const Case cases[] = {{"yes", "CCBSceneStepUpMatSelect.ccbi"},
                          {"no", "CCBSceneStepUpBaseSelect.ccbi"},
                          {"back key", "CCBSceneStepUpBaseSelect.ccbi"}};
    for (const Case& c : cases) {
        loadBox(1, 10);
        CCBSceneStepUpConfirm* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->isGuide());
        const std::string press = c.press;
        if (press == "yes") {
            scene->pressedYes(nullptr, 0);
        } else if (press == "no") {
            scene->pressedNo(nullptr, 0);
        } else {
            scene->keyBackClicked();
        }
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), c.next) << c.press;
    }
}

TEST_F(StepUpConfirmTest, TheMaximumLevelShowsItsTextInYellowAndEmptiesTheNextExperience)
{
    loadBox(1, 50);
    CCBSceneStepUpConfirm* scene = open();
    ASSERT_NE(scene, nullptr);
    auto* lvMax = member<CCLabelBMFont>(scene, "_ccbLabelLvMax");
    auto* lv = member<CCLabelBMFont>(scene, "_ccbLabelLv");
    auto* next = member<CCLabelBMFont>(scene, "_ccbLabelNextExp");
    ASSERT_TRUE(lvMax && lv && next);
    EXPECT_TRUE(lvMax->isVisible());
    EXPECT_FALSE(lv->isVisible());
    EXPECT_EQ(lvMax->getColor(), (ccColor3B{255, 255, 0}));
    EXPECT_EQ(std::string(next->getString()), "");
    EXPECT_EQ(std::string(member<CCLabelBMFont>(scene, "_ccbTextNextExp")->getString()), "EXP");

    loadBox(1, 10);
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(member<CCLabelBMFont>(scene, "_ccbLabelLv")->isVisible());
    EXPECT_EQ(std::string(member<CCLabelBMFont>(scene, "_ccbLabelLv")->getString()), "10");
    EXPECT_EQ(std::string(member<CCLabelBMFont>(scene, "_ccbTextNextExp")->getString()), "NEXT");
}

TEST_F(StepUpConfirmTest, TheBaseIconOpensItsStatusOnlyAfterTheGuide)
{
    loadBox(1, 10);
    CCBSceneStepUpConfirm* scene = open();
    ASSERT_NE(scene, nullptr);
    CCNode* holder = member<CCNode>(scene, "_ccbBaseIcon");
    ASSERT_NE(holder, nullptr);
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(holder->getChildByTag(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getInventoryId(), 1);
    scene->eventTouchEnd(icon, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneStatus.ccbi");
}

TEST_F(StepUpConfirmTest, InTheGuideOnlyYesLeadsOnAndTheFooterRemovesOnlyTheGuidesMonsters)
{
    loadBox(0, 10);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(10);
    CCBSceneStepUpConfirm* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isGuide());
    EXPECT_FALSE(member<CCControlButton>(scene, "_ccbButtonNo")->isEnabled());
    ASSERT_NE(footerOf(scene), nullptr);
    EXPECT_TRUE(footerOf(scene)->isMenuItemEnabled());
    EXPECT_EQ(enabledTabs(footerOf(scene)), (std::vector<bool>{false, false, true, false, false, false}))
        << "only the monster tab";
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(member<CCNode>(scene, "_ccbBaseIcon")->getChildByTag(0));
    ASSERT_NE(icon, nullptr);
    scene->eventTouchEnd(icon, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpConfirm.ccbi") << "no status during the guide";

    // A real 9998 (the guide did not make it) survives leaving by the footer.
    savemonsterdata own;
    own.serialid = 100000001;
    save()->setMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &own);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMonster.ccbi")));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi");
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstStepupStep(), 0);
    savemonsterdata read;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));

    CCBSceneStepUp::createGuideMonsters();
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(10);
    scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMonster.ccbi")));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideMaterialInventoryId, &read));
}

} // namespace
} // namespace ccb_test
