// The tutorial helper selection: the one built-in helper, the navigator's pages at step 20,
// the helper pop-up, the choice handed to the departure, and the presses it ignores.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestFriendsHelp.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/SaveQuestInfoData.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;
using Help = CCBSceneTutorialQuestFriendsHelp;

constexpr int kHelper = 999999999;
const char* const kScenario = R"(, "scenario": {"quest_data": {
    "99990101": {"name": "First Steps", "id": 99990101, "area_id": 999, "location_id": "LO9990101", "stamina_cost": 5},
    "99990201": {"name": "Second Steps", "id": 99990201, "area_id": 999, "location_id": "LO9990102", "stamina_cost": 5}}})";

class TutorialFriendsHelpTest : public SceneTest {
protected:
    TutorialFriendsHelpTest()
    {
        writeSceneFile(CCBScenePartsButtonFriend::kFile, "CCBScenePartsButtonFriend", [](SceneFileWriter& row) {
            for (const char* timeline : {"SceneIn", "SceneOut", "SceneIdle"}) {
                row.addSequence(timeline, 0.1f);
            }
            row.root().set("contentSize", SceneValue::size(280, 50));
            for (const char* name : {"m_ccbUserRank", "m_ccbUserName", "m_ccbLabelMail"}) {
                row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
            }
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
            row.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, "m_ccbButton")
                               .set("preferedSize", SceneValue::size(100, 40))
                               .set("title|1", SceneValue::string("row")));
        });
        writeSceneFile("interface/sceneparts/TestPopHelp.ccbi", "CCBScenePartsPopFriendHelp", [](SceneFileWriter& pop) {
            pop.addSequence("ScenePopIn", 0.2f);
            pop.addSequence("ScenePopOut", 0.2f);
            pop.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbNodeThumbnailPos"));
        });
        writeSceneFile("interface/sceneparts/TestTutorialHelpList.ccbi", "CCBScenePartsTutorialListFriendList", [](SceneFileWriter& list) {
            list.root().set("contentSize", SceneValue::size(320, 275));
        });
        writeSceneFile("interface/obj/CCBTutorialNavigateCursor.ccbi", "CCBTutorialNavigateCursor", nullptr);
        writeSceneFile("interface/worldmap/CCBMapArea999.ccbi", "CCBQuestArea", [](SceneFileWriter& map) {
            map.addSequence("Default Timeline", 0.1f);
            map.addSequence("SceneIdle99990201", 5.f);
            map.root().add(SceneNode("CCBQuestPointDataObj")
                               .set("position", SceneValue::position(100, 200))
                               .extra("locationId", SceneValue::string("LO9990101")));
        });
        writeSceneFile("interface/scene/CCBSceneTutorialQuestFriendsHelp.ccbi", "CCBSceneTutorialQuestFriendsHelp", [](SceneFileWriter& file) {
            for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
                file.addSequence(timeline, 0.2f);
            }
            file.chain("SceneIn", "SceneIdle");
            SceneNode& root = file.root();
            root.add(SceneNode("CCBScenePartsTutorialFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            root.add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
            root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbWorldViewNode"));
            root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
            root.add(SceneNode("CCBScenePartsListScrollView")
                         .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                         .set("position", SceneValue::position(0, 110))
                         .set("contentSize", SceneValue::size(320, 200))
                         .set("container", SceneValue::ccbFile("interface/sceneparts/TestTutorialHelpList.ccbi")));
            root.add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbScenePartsPopHelp")
                         .set("position", SceneValue::position(0, -400))
                         .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestPopHelp.ccbi")));
            SceneNode window("CCNode");
            window.set("position", SceneValue::position(160, 420));
            window.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabel"));
            window.add(SceneNode("CCBIconTap").member(kSceneTargetDocumentRoot, "_ccbIconTap"));
            root.add(window);
        });
        for (const char* leave : {"CCBSceneTutorialQuestStart", "CCBSceneQuest"}) {
            writeScene(std::string(leave) + ".ccbi");
        }
        loadMonsters(testing_support::slimeJson(210009999, "Fluffy"), kScenario);
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
    }
    Help* open(int step)
    {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": )" + std::to_string(step) +
                 R"(, "friendMax": 20}, "questInfo": {"area": 999, "quest": )" +
                 std::to_string(step == 40 ? 99990201 : 99990101) + R"(, "selectFriend": 0}})");
        CCBSceneManager::sharedCCBSceneManager()->openScene(Help::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        return current();
    }
    Help* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Help*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static CCBScenePartsButtonFriend* helperRow(Help* scene) { return scene->getList()->getButtonTag(0); }
    static bool hasCursor(Help* scene)
    {
        return helperRow(scene)->getChildByTag(CCBScenePartsTutorialListFriendList::kCursorTag) != nullptr;
    }
    void tapAnywhere(Help* scene) { testing_support::press(scene->getNavigatorWindow()); }
    static SaveQuestInfoData questInfo()
    {
        SaveQuestInfoData info;
        KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&info);
        return info;
    }
};

TEST_F(TutorialFriendsHelpTest, TheOneRowIsTheBuiltInHelperOverTheQuestsAreaMap)
{
    Help* scene = open(20);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Help::m_GuestList.size(), 1u);
    EXPECT_EQ(Help::m_GuestList[0].userId, kHelper);
    EXPECT_EQ(friendrows::rowsOf(scene->getList()).size(), 1u);
    CCBScenePartsButtonFriend* row = helperRow(scene);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(friendrows::intValue(row->getUserInfo(), "userId"), kHelper);
    EXPECT_STREQ(row->m_ccbUserName->getString(), "Fluffy");
    EXPECT_STREQ(row->m_ccbLabelMail->getString(), "Good Luck!");
    EXPECT_EQ(row->getPositionY(), scene->getList()->getContentSize().height - 50.f);
    // The quest's point stands 20 points below the window's centre.
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    ASSERT_NE(scene->getAreaMap(), nullptr);
    EXPECT_EQ(scene->getAreaMap()->getPosition(), CCPoint(win.width / 2 - 100.f, win.height / 2 - 200.f - 20.f));
    // Leaving empties the shared list.
    scene->setSeneOut("CCBSceneQuest.ccbi");
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuest.ccbi");
    EXPECT_TRUE(Help::m_GuestList.empty());
}

TEST_F(TutorialFriendsHelpTest, AtStepTwentyTwoTapsPageTheNavigatorBeforeTheRowAnswers)
{
    Help* scene = open(20);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getNavigatorStage(), 1);
    EXPECT_TRUE(scene->getNavigatorWindow()->isVisible());
    for (int stage : {1, 2}) {
        scene->selectFriendList(helperRow(scene));
        host.advance(0.3f);
        EXPECT_FALSE(scene->getHelperPopUp()->isEnabled()) << "stage " << stage;
        EXPECT_FALSE(hasCursor(scene)) << "stage " << stage;
        tapAnywhere(scene);
    }
    EXPECT_EQ(scene->getNavigatorStage(), 3);
    CCBIconTap* hint = nullptr;
    for (CCObject* child : *scene->getNavigatorWindow()->getChildren()) {
        hint = hint ? hint : dynamic_cast<CCBIconTap*>(child);
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(hasCursor(scene));
    // From stage 3 the row opens the pop-up; the navigator and the cursor go.
    scene->selectFriendList(helperRow(scene));
    host.advance(0.3f);
    EXPECT_TRUE(scene->getHelperPopUp()->isEnabled());
    EXPECT_FALSE(scene->getNavigatorWindow()->isVisible());
    EXPECT_FALSE(hasCursor(scene));
    // Closing it brings the navigator back, not the cursor; further taps page nothing.
    scene->pressedButtonBottom(nullptr, 0);
    host.advance(0.3f);
    EXPECT_FALSE(scene->getHelperPopUp()->isEnabled());
    EXPECT_TRUE(scene->getNavigatorWindow()->isVisible());
    EXPECT_FALSE(hasCursor(scene));
    tapAnywhere(scene);
    EXPECT_EQ(scene->getNavigatorStage(), 3);
}

TEST_F(TutorialFriendsHelpTest, AtStepFortyTheRowIsReadyAtOnceButNotWhileTheListScrolls)
{
    Help* scene = open(40);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getNavigatorStage(), 0);
    EXPECT_FALSE(scene->getNavigatorWindow()->isVisible());
    EXPECT_TRUE(hasCursor(scene));
    auto* mapTimelines = dynamic_cast<CCBAnimationManager*>(scene->getAreaMap()->getUserObject());
    ASSERT_NE(mapTimelines, nullptr);
    EXPECT_STREQ(mapTimelines->getRunningSequenceName(), "SceneIdle99990201");

    auto* view = dynamic_cast<CCBScenePartsListScrollView*>(scene->getList()->getParent());
    ASSERT_NE(view, nullptr);
    view->setContentOffsetInDuration(CCPoint(0, view->getContentOffset().y - 40.f), 0.5f);
    host.tick();
    ASSERT_TRUE(view->getMoveFlag());
    scene->selectFriendList(helperRow(scene));
    host.advance(0.1f);
    EXPECT_FALSE(scene->getHelperPopUp()->isEnabled());
    host.advance(1.f);
    scene->selectFriendList(helperRow(scene));
    host.advance(0.3f);
    EXPECT_TRUE(scene->getHelperPopUp()->isEnabled());
}

TEST_F(TutorialFriendsHelpTest, ConfirmingStoresTheHelperAndOpensTheDeparture)
{
    Help* scene = open(40);
    ASSERT_NE(scene, nullptr);
    scene->pressedButtonTop(nullptr, 0);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), 0) << "no pop-up, no choice";
    scene->selectFriendList(helperRow(scene));
    host.advance(0.3f);
    scene->pressedButtonTop(nullptr, 0);
    host.tick();
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), kHelper);
    EXPECT_EQ(questInfo().selectFriend, kHelper);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTutorialQuestStart.ccbi");
}

TEST_F(TutorialFriendsHelpTest, ThePopUpsStatusButtonLeavesTheChoiceOpen)
{
    for (int step : {20, 40}) {
        SCOPED_TRACE(step);
        Help* scene = open(step);
        ASSERT_NE(scene, nullptr);
        for (int tap = 0; step == 20 && tap < 2; ++tap) {
            tapAnywhere(scene);
        }
        scene->selectFriendList(helperRow(scene));
        host.advance(0.3f);
        CCBScenePartsPopFriendHelp* pop = scene->getHelperPopUp();
        ASSERT_TRUE(pop->isEnabled());
        pop->pressedButtonMiddle(nullptr, 0);
        host.advance(0.3f);
        EXPECT_TRUE(pop->isEnabled());
        EXPECT_EQ(current(), scene);
        pop->pressedButtonTop(nullptr, 0);
        host.tick();
        EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), kHelper);
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTutorialQuestStart.ccbi");
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
    }
}

TEST_F(TutorialFriendsHelpTest, TheBackKeyDoesNothingAndASecondLeaveIsIgnored)
{
    Help* scene = open(40);
    ASSERT_NE(scene, nullptr);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(current(), scene);
    EXPECT_FALSE(scene->isLeaving());
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneTutorialQuestStart.ccbi")));
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuest.ccbi");
}

} // namespace
} // namespace ccb_test
