// The magic-map list (entry, the tap into the helper selection, the inventory-over dialog,
// the leave with "box/check_map" and the kept scroll position) and the magic-map menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneExtraMap.h"
#include "ccb/scene/CCBSceneExtraMapList.h"
#include "ccb/scene/CCBSceneExtraMapMonsterSelect.h"
#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/sceneparts/CCBScenePartsButtonBig.h"
#include "ccb/sceneparts/CCBScenePartsExtMapSelectList.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using List = CCBSceneExtraMapList;

// Twelve maps (inventory ids 1 to 12) of kind 7, which opens quest 90090101 of area 909;
// map 3 carries the new mark. Monsters 1 to `monsters` fill a box of 20.
std::string saveJson(int monsters, bool anyNew)
{
    std::string maps;
    for (int id = 1; id <= 12; ++id) {
        maps += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": 7, \"count\": " +
                std::to_string(id) + ", \"gettime\": " + std::to_string(id) +
                (anyNew && id == 3 ? ", \"getnew\": 1" : "") + "}";
    }
    std::string box;
    for (int id = 1; id <= monsters; ++id) {
        box += std::string(id > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 1}";
    }
    return "{\"player\": {\"usrId\": 10001, \"boxMax\": 20, \"boxMapMax\": 30}, \"monster\": {" + box +
           "}, \"magicmap\": {" + maps + "}, \"questInfo\": {\"area\": 1, \"quest\": 10010101, \"team\": 2, "
           "\"selectFriend\": 5, \"extraInventryId\": -1}}";
}

class ExtraMapListTest : public SceneTest {
protected:
    ExtraMapListTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}}, \"scenario\": {\"extra_data\": {\"7\": {\"name\": \"Cave Map\", \"rarity\": 2, \"quest_id\": "
                   "90090101, \"monster_id\": 100000001}}, \"quest_data\": {\"90090101\": {\"name\": \"Cave\", "
                   "\"area_id\": 909}}}}");
        loadSave(saveJson(20, true));
        writeStrings("\"DIALOGITEMTEXT_113_0\" = \"%d of %d\";\n\"CCBSCENEEXTRAMAPLIST_159_0\" = \"%d/%d\";\n"
                     "\"CCBSCENEEXTRAMAPLIST_493_0\" = \"x%d\";\n");
        StateManager::scroll_stateSaveFlag = false;
        QuestFriendsHelpSubInfo::setBackScene("");
        http->answer("box/check_map", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        SceneFileWriter file("CCBSceneExtraMapList");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbFrame")
                            .set("position", SceneValue::point(0, 100))
                            .set("contentSize", SceneValue::size(320, 200)));
        file.root().add(SceneNode("CCBScenePartsExtMapSelectList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("position", SceneValue::point(0, 100))
                            .set("contentSize", SceneValue::size(320, 100)));
        for (const char* label : {"_ccbLabelHaveCnt", "_ccbCount", "_mapName", "_text_AllBye"}) {
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
        }
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_popupWindow"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneExtraMapList.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneShop.ccbi", "CCBSceneQuestFriendsHelp.ccbi", "CCBSceneExtraMapSkip.ccbi",
                                 "CCBSceneWarriorSell.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
    }
    ~ExtraMapListTest() override
    {
        StateManager::scroll_stateSaveFlag = false;
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }

    List* open(const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMapList.ccbi", timeline, nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount()
                          ? dynamic_cast<List*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static CCSpriteMonsterIcon* icon(List* scene, int inventoryId)
    {
        CCBScenePartsExtMapSelectList* grid = scene->getGrid();
        for (int tag = 0; tag < grid->getIconCount(); ++tag) {
            CCSpriteMonsterIcon* icon = grid->getThumbnailByTag(tag);
            if (icon && icon->getInventoryId() == inventoryId) {
                return icon;
            }
        }
        return nullptr;
    }
    // A tap on the map's icon whose touch begins at the view point.
    static void tap(List* scene, int inventoryId, float viewY = 300.f)
    {
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(0, 10.f, viewY);
        scene->eventTouchBegan(icon(scene, inventoryId), touch);
        scene->eventTouchEnd(icon(scene, inventoryId), touch);
        touch->release();
    }
    std::string runningFile() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int markedMaps()
    {
        int marked = 0;
        for (int id = 1; id <= 12; ++id) {
            ExtraQuestData map;
            marked += save()->getExtraQuestData(id, &map) && map.getnew;
        }
        return marked;
    }
};

TEST_F(ExtraMapListTest, ATapWritesTheMapsQuestAndTheHelperSelectionsWayBack)
{
    List* scene = open();
    ASSERT_NE(icon(scene, 5), nullptr);
    tap(scene, 5, 10.f);  // began above the frame: no tap
    EXPECT_TRUE(http->sent().empty());

    tap(scene, 5);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.area, 909);
    EXPECT_EQ(info.quest, 90090101);
    EXPECT_EQ(info.selectFriend, 0);
    EXPECT_EQ(info.extraInventryId, 5);
    EXPECT_EQ(info.team, 2) << "the other fields stay";
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneExtraMapList.ccbi");
    EXPECT_EQ(CCBSceneExtraMapMonsterSelect::g_mapId, 7);
    host.advance(0.5f);
    EXPECT_NE(http->lastSent("box/check_map"), nullptr);
    EXPECT_EQ(runningFile(), "CCBSceneQuestFriendsHelp.ccbi");
}

TEST_F(ExtraMapListTest, EveryExitClearsTheMarksAndReportsThemOnceAndTheFirstTargetWins)
{
    for (bool anyNew : {true, false}) {
        loadSave(saveJson(20, anyNew));
        http->clearSent();
        http->hold(true);
        List* scene = open();
        scene->backScene();
        EXPECT_EQ(markedMaps(), 0) << "cleared before the request";
        scene->pressedSkip(nullptr, 0);  // ignored: already leaving
        http->hold(false);
        http->releaseAll();
        host.advance(0.5f);
        EXPECT_EQ(http->sent().size(), 1u) << anyNew;
        EXPECT_EQ(runningFile(), "CCBSceneShop.ccbi") << anyNew;
    }
}

TEST_F(ExtraMapListTest, AFailedReportKeepsTheListAndItsOkBringsItBack)
{
    http->answerOnce("box/check_map", FakeHttpAnswer::respond(R"({"result_code": 2})"));
    List* scene = open();
    scene->backScene();
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapList.ccbi");
    EXPECT_EQ(markedMaps(), 0) << "the marks stay cleared";
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_TRUE(scene->getGrid()->isTouchEnabled());
    scene->pressedSkip(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapSkip.ccbi");
}

TEST_F(ExtraMapListTest, TheInventoryOverDialogOpensPastTheBoxSize)
{
    const struct {
        int monsters;
        bool powerUpCleared;
        bool dialog;
    } cases[] = {{20, false, false}, {21, false, true}, {21, true, true}};
    for (const auto& c : cases) {
        loadSave(saveJson(c.monsters, false));
        if (c.powerUpCleared) {
            SaveQuestData quest;
            quest.state = 2;
            save()->setQuestData(10010301, &quest);
        }
        List* scene = open();
        DialogObj* dialog = scene->getInventoryOverDialog();
        ASSERT_EQ(dialog != nullptr, c.dialog) << c.monsters;
        EXPECT_EQ(scene->getGrid()->isTouchEnabled(), !c.dialog);
        if (!dialog) {
            scene->backScene();
            host.advance(0.5f);
            continue;
        }
        settle();
        EXPECT_EQ(itemText(dialog, "info_2"), "21 of 20");
        CCBDialogBtnObj* powerUp = dialog->getChildContentsByName("buttonPowerUp");
        ASSERT_NE(powerUp, nullptr);
        EXPECT_EQ(powerUp->getButtonObj()->isEnabled(), c.powerUpCleared);
        pressButton(dialog, "buttonSell");
        host.advance(0.6f);
        EXPECT_EQ(runningFile(), "CCBSceneWarriorSell.ccbi");
    }
}

TEST_F(ExtraMapListTest, TheGridHeightFollowsTheDesignHeight)
{
    const struct {
        float design;
        float height;
    } cases[] = {{480.f, 210.f}, {512.f, 245.f}, {568.f, 100.f}};
    for (const auto& c : cases) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.design, kResolutionShowAll);
        List* scene = open();
        EXPECT_FLOAT_EQ(scene->getGrid()->getViewSize().height, c.height) << c.design;
        scene->backScene();
        host.advance(0.5f);
    }
}

TEST_F(ExtraMapListTest, TheScrollPositionComesBackAfterAVisitElsewhere)
{
    List* scene = open();
    scene->getGrid()->setContentOffset(CCPoint(0, -20));
    scene->pressedSkip(nullptr, 0);
    host.advance(0.5f);
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);
    scene = open();
    EXPECT_FLOAT_EQ(scene->getGrid()->getContentOffset().y, -20);
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag);
}

TEST_F(ExtraMapListTest, ThePopUpButtonsActOnlyAtFullSize)
{
    List* scene = open();
    scene->pressedTop(nullptr, 0);
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "the pop-up is kept at scale 0";
    scene->getPopupWindow()->setScale(1.f);
    scene->pressedBottom(nullptr, 0);
    host.advance(0.5f);
    EXPECT_NE(http->lastSent("box/check_map"), nullptr);
    EXPECT_FLOAT_EQ(scene->getPopupWindow()->getScale(), 0.f);
}

TEST_F(ExtraMapListTest, TheMenuLeadsToTheDrawOrTheListOnce)
{
    SceneFileWriter file("CCBSceneExtraMap");
    file.addSequence("SceneIn", 0.2f);
    file.addSequence("SceneOut", 0.2f);
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneExtraMap.ccbi", std::string(bytes.begin(), bytes.end()));
    writeScene("CCBSceneGacha.ccbi");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMap.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(0.5f);
    CCScene* running = host.director()->getRunningScene();
    auto* menu = dynamic_cast<CCBSceneExtraMap*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(menu, nullptr);
    CCBScenePartsButtonBig* buttons[2] = {CCBScenePartsButtonBig::create(), CCBScenePartsButtonBig::create()};
    buttons[0]->setUserTag(0);
    buttons[1]->setUserTag(1);
    menu->pressedListButton(buttons[1]);
    menu->pressedListButton(buttons[0]);
    host.advance(0.5f);
    EXPECT_EQ(runningFile(), "CCBSceneExtraMapList.ccbi");
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's list over the server's save: the fixture map has its icon and the tap
// leaves for the helper selection.
TEST_F(ExtraMapListTest, TheSamplePacksListShowsTheSavedMaps)
{
    using testing_support::readTextFile;
    using testing_support::sourceDir;
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
    loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
    List* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getGrid(), nullptr);
    EXPECT_EQ(scene->getGrid()->getIconCount(), save()->getExtraQuestDataNum());
    EXPECT_NE(scene->getPopupWindow(), nullptr);
    EXPECT_FLOAT_EQ(scene->getPopupWindow()->getScale(), 0.f);
}

} // namespace
} // namespace ccb_test
