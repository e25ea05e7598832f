// The step-up base selection: what a tap writes, the new-mark request on leaving, and the first
// step-up guide with its two monsters, of which only the guide base reacts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/FooterTabsFile.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scene/stepup/CCBSceneStepUpBaseSelect.h"
#include "ccb/scene/stepup/CCBSceneStepUpMatSelect.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr int kSlime = 100000001;
constexpr int kSortButtonTag = 77;
constexpr int kBackButtonTag = 78;

class StepUpSelectTest : public SceneTest {
protected:
    StepUpSelectTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kSlime) + "," +
                   testing_support::slimeJson(CCBSceneStepUp::kGuideKind) +
                   "}, \"power_up_data\": {\"0\": {\"power_adjust\": \"x0.1\"}, \"1\": {\"power_adjust\": "
                   "\"x0.1\"}}}}");
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        std::vector<unsigned char> partBytes = part.bytes();
        res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi",
                  std::string(partBytes.begin(), partBytes.end()));
        for (const char* name : {"CCBSceneStepUpConfirm.ccbi", "CCBSceneMonster.ccbi", "CCBSceneStatus.ccbi", "CCBSceneStepUp.ccbi"}) {
            writeScene(name);
        }
        writeChrome();
        writeSelectScene("CCBSceneStepUpBaseSelect", "CCBScenePartsStepUpBaseSelectList");
        writeSelectScene("CCBSceneStepUpMatSelect", "CCBScenePartsStepUpMatSelectList");
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }
    ~StepUpSelectTest() override
    {
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
        CCBSceneStepUp::removeGuideMonsters();
        TutorialManager::sharedTutorialManager()->setFirstStepupStep(-1);
    }

    // Two free copies (1, 2) and a lone kind (3); 2 may carry its new mark.
    void loadBox(int firstStepup, bool newMonster = false)
    {
        loadSave("{\"player\": {\"boxMax\": 40, \"first_stepup\": " + std::to_string(firstStepup) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 5}, \"0002\": {\"serialid\": "
                 "100000001, \"lv\": 1" +
                 (newMonster ? ", \"getnew\": 1" : "") + "}, \"0003\": {\"serialid\": 160000165, \"lv\": 1}}}");
    }
    // A footer with its six tabs and a caption with its back and sort buttons.
    void writeChrome()
    {
        writeFooterTabsFile(res);
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, "_ccbBackButton")
                               .set("tag", SceneValue::integer(kBackButtonTag)));
        caption.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, "_ccbSortButton")
                               .set("tag", SceneValue::integer(kSortButtonTag)));
        std::vector<unsigned char> bytes = caption.bytes();
        res.write("interface/obj/TestCaption.ccbi", std::string(bytes.begin(), bytes.end()));
    }
    void writeSelectScene(const char* name, const char* list)
    {
        SceneFileWriter file(name);
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode(list).member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250)));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
        file.root().add(footerTabsNode());
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbCaption")
                            .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccb")));
        std::vector<unsigned char> bytes = file.bytes();
        res.write(std::string("interface/scene/") + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    template <class T = CCBSceneStepUpBaseSelect> T* open(const char* file = "CCBSceneStepUpBaseSelect.ccbi")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr) << file;
        return scene;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The scene's first child of that class.
    template <class Part> static Part* part(CCNode* scene)
    {
        for (unsigned int i = 0; i < scene->getChildrenCount(); ++i) {
            if (auto* found = dynamic_cast<Part*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(i)))) {
                return found;
            }
        }
        return nullptr;
    }
    static CCControlButton* captionButton(CCNode* scene, int tag)
    {
        CCBScenePartsCaption* caption = part<CCBScenePartsCaption>(scene);
        return caption ? dynamic_cast<CCControlButton*>(caption->getChildByTag(tag)) : nullptr;
    }
    template <class T> static CCSpriteMonsterIcon* icon(T* scene, int inventoryId)
    {
        auto* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    static StepUpCompositeData record()
    {
        StepUpCompositeData data;
        CCBSceneStepUp::getCompositeData(&data);
        return data;
    }
    void settleFor(int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }
};

TEST_F(StepUpSelectTest, ATapOnACopyWithAPartnerMakesItTheBaseAndDropsItAsMaterial)
{
    loadBox(1);
    StepUpCompositeData data;
    data.materialInventoryId = 2;
    CCBSceneStepUp::setCompositeData(data);
    CCBSceneStepUpBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), CCBSceneStepUpBaseSelect::kListKind);
    EXPECT_FALSE(scene->isGuide());
    ASSERT_NE(icon(scene, 3), nullptr);
    scene->eventTouchEnd(icon(scene, 3), nullptr);
    EXPECT_EQ(record().baseInventoryId, -1) << "a lone kind is no base";
    scene->eventTouchEnd(icon(scene, 2), nullptr);
    EXPECT_EQ(record().baseInventoryId, 2);
    EXPECT_EQ(record().materialInventoryId, -1);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpConfirm.ccbi");
}

TEST_F(StepUpSelectTest, LeavingReportsNewMonstersAndAFailedReportStillLeaves)
{
    struct Case {
        bool answered;
        bool cleared;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        loadBox(1, true);
        http->clearSent();
        http->answer("box/check_monster", c.answered ? FakeHttpAnswer::respond(R"({"result_code": 1})")
                                                     : FakeHttpAnswer::failure());
        CCBSceneStepUpBaseSelect* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->backScene();
        settleFor(10);
        EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi") << c.answered;
        savemonsterdata monster;
        save()->getMonsterDataFromInventoryId(2, &monster);
        EXPECT_EQ(monster.getnew, !c.cleared) << c.answered;
    }
}

TEST_F(StepUpSelectTest, TheGuideAddsItsMonstersAndOnlyTheGuideBaseReacts)
{
    loadBox(0);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(0);
    CCBSceneStepUpBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isGuide());
    EXPECT_EQ(scene->getGuideMessageId(), CCBSceneStepUpBaseSelect::kGuideMessage);
    ASSERT_NE(footerOf(scene), nullptr);
    EXPECT_EQ(enabledTabs(footerOf(scene)), (std::vector<bool>{false, false, true, false, false, false}))
        << "only the monster tab";
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstStepupStep(), 10);
    savemonsterdata guideBase;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &guideBase));
    ASSERT_NE(icon(scene, CCBSceneStepUp::kGuideBaseInventoryId), nullptr);
    EXPECT_TRUE(icon(scene, 1)->getUnselected());
    EXPECT_FALSE(icon(scene, CCBSceneStepUp::kGuideBaseInventoryId)->getUnselected());

    scene->eventTouchEnd(icon(scene, 1), nullptr);
    scene->eventTouchEnd(icon(scene, CCBSceneStepUp::kGuideBaseInventoryId), nullptr);
    EXPECT_EQ(record().baseInventoryId, -1) << "nothing while the message shows";
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    for (int page = 0; page < 10 && scene->getSupportMessage()->isVisible(); ++page) {
        scene->ccTouchBegan(nullptr, nullptr);
    }
    EXPECT_FALSE(scene->getSupportMessage()->isVisible());
    scene->eventTouchEnd(icon(scene, 1), nullptr);
    EXPECT_EQ(record().baseInventoryId, -1);
    scene->eventTouchEnd(icon(scene, CCBSceneStepUp::kGuideBaseInventoryId), nullptr);
    EXPECT_EQ(record().baseInventoryId, CCBSceneStepUp::kGuideBaseInventoryId);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneStepUpConfirm.ccbi");
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideMaterialInventoryId, &guideBase))
        << "the guide's monsters stay on the way to the confirmation";
}

TEST_F(StepUpSelectTest, OutsideTheGuideAPlayersOwn9998SurvivesLeaving)
{
    loadBox(1);
    savemonsterdata own;
    own.serialid = kSlime;
    save()->setMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &own);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(10);
    CCBSceneStepUpBaseSelect* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->backScene();
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi");
    savemonsterdata read;
    EXPECT_TRUE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
}

// ---- Material selection ----

using MatSelect = CCBSceneStepUpMatSelect;

TEST_F(StepUpSelectTest, OneTapWritesTheMaterialAndOpensTheStepUp)
{
    loadBox(1);
    StepUpCompositeData data;
    data.baseInventoryId = 1;
    CCBSceneStepUp::setCompositeData(data);
    MatSelect* scene = open<MatSelect>("CCBSceneStepUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), MatSelect::kListKind);
    scene->eventTouchEnd(icon(scene, 3), nullptr);
    EXPECT_EQ(record().materialInventoryId, -1) << "another kind is greyed";
    scene->eventTouchEnd(icon(scene, 2), nullptr);
    scene->eventTouchEnd(icon(scene, 2), nullptr);
    EXPECT_EQ(record().materialInventoryId, 2);
    EXPECT_EQ(record().baseInventoryId, 1);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneStepUp.ccbi");
}

TEST_F(StepUpSelectTest, MaterialGuideTakesOnlyTheGuideMaterialAfterItsMessage)
{
    loadBox(0);
    CCBSceneStepUp::createGuideMonsters();
    StepUpCompositeData data;
    data.baseInventoryId = CCBSceneStepUp::kGuideBaseInventoryId;
    CCBSceneStepUp::setCompositeData(data);
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(0);
    MatSelect* scene = open<MatSelect>("CCBSceneStepUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isGuide());
    EXPECT_EQ(scene->getGuideMessageId(), MatSelect::kGuideMessage);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstStepupStep(), 30);
    ASSERT_NE(footerOf(scene), nullptr);
    EXPECT_TRUE(footerOf(scene)->isMenuItemEnabled());
    EXPECT_EQ(enabledTabs(footerOf(scene)), (std::vector<bool>{false, false, true, false, false, false}))
        << "only the monster tab";
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    scene->eventTouchEnd(icon(scene, CCBSceneStepUp::kGuideMaterialInventoryId), nullptr);
    EXPECT_EQ(record().materialInventoryId, -1) << "nothing while the message shows";
    for (int page = 0; page < 10 && scene->getSupportMessage()->isVisible(); ++page) {
        scene->ccTouchBegan(nullptr, nullptr);
        host.advance(0.6f);
    }
    EXPECT_FALSE(scene->getSupportMessage()->isVisible());
    ASSERT_NE(captionButton(scene, kSortButtonTag), nullptr);
    EXPECT_TRUE(captionButton(scene, kSortButtonTag)->isEnabled());
    EXPECT_FALSE(captionButton(scene, kBackButtonTag)->isEnabled()) << "back stays off to the guide's end";
    scene->eventTouchEnd(icon(scene, 2), nullptr);
    EXPECT_EQ(record().materialInventoryId, -1);
    scene->eventTouchEnd(icon(scene, CCBSceneStepUp::kGuideMaterialInventoryId), nullptr);
    EXPECT_EQ(record().materialInventoryId, CCBSceneStepUp::kGuideMaterialInventoryId);
}

TEST_F(StepUpSelectTest, MaterialBackInTheGuideStepsBackAndTheFooterRemovesTheGuidesMonsters)
{
    loadBox(0);
    CCBSceneStepUp::createGuideMonsters();
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(20);
    MatSelect* scene = open<MatSelect>("CCBSceneStepUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneMonster.ccbi")));
    savemonsterdata read;
    EXPECT_FALSE(save()->getMonsterDataFromInventoryId(CCBSceneStepUp::kGuideBaseInventoryId, &read));
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstStepupStep(), 0);
    settleFor(5);
    EXPECT_EQ(currentScene(), "CCBSceneMonster.ccbi");
}

TEST_F(StepUpSelectTest, MaterialBackSoundsAndTheSortButtonComesBackWithTheSortDialog)
{
    loadBox(1);
    StepUpCompositeData data;
    data.baseInventoryId = 1;
    CCBSceneStepUp::setCompositeData(data);
    for (bool key : {false, true}) {
        MatSelect* scene = open<MatSelect>("CCBSceneStepUpMatSelect.ccbi");
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        if (key) {
            scene->keyBackClicked();
        } else {
            ASSERT_NE(part<CCBScenePartsCaption>(scene), nullptr);
            part<CCBScenePartsCaption>(scene)->pressedBack(nullptr, 0);
        }
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"}) << key;
        settleFor(5);
        EXPECT_EQ(currentScene(), "CCBSceneStepUpBaseSelect.ccbi") << key;
    }

    save()->getSaveOptionData().listArrangement = 1;
    MatSelect* scene = open<MatSelect>("CCBSceneStepUpMatSelect.ccbi");
    ASSERT_NE(scene, nullptr);
    CCControlButton* sort = captionButton(scene, kSortButtonTag);
    ASSERT_NE(sort, nullptr);
    scene->pressedSort(nullptr, 0);
    EXPECT_FALSE(sort->isEnabled()) << "the caption is off while the dialog shows";
    scene->pressedDialogButtonName("dialog_sort_level");
    EXPECT_TRUE(sort->isEnabled());
    save()->getSaveOptionData().listArrangement = 0;
}

} // namespace
} // namespace ccb_test
